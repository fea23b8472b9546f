#pragma once
// The chime that marks a job done: a car part mounted, a ladder repaired, an escape. The sound is
// created where its resource places it and removes itself.
void PlayCompleteSound();

#pragma once
// The chime that marks a job done: a car part mounted, a ladder repaired, an escape. The sound is
// created where its resource places it and removes itself. It outlives a scene load, because an
// escape plays it and changes scene in the same frame: without that it would never be heard.
void PlayCompleteSound();

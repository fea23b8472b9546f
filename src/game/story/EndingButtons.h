#pragma once
// What the two buttons of every end screen do, in one place for the car, boat and bridge endings.

// Opens the store app on this game's page; the scene stays as it is.
void OpenStorePage();
// The loading panel on "Canvas", then the main menu.
void LeaveForMainMenu();

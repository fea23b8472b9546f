#pragma once
// Puts the full-screen loading panel ("PanelLoad") on the canvas just before a scene load.
// Each call makes a new panel; they all go with the scene.
void ShowLoadingOverlay();

#pragma once
// Where the player rates the game: the store's web page from the menu, the store app elsewhere.
inline constexpr const char* kStoreWebPage = "https://play.google.com/store/apps/details?id=com.velmo.Tarnwickhollow";
inline constexpr const char* kStoreAppPage = "market://details?id=com.velmo.Tarnwickhollow";

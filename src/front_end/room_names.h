#pragma once

#include <string>

inline constexpr const char* kRoomSplash = "roomSplash";
inline constexpr const char* kRoomIntro = "roomIntro";
inline constexpr const char* kRoomNewGame = "roomNewGame";
inline constexpr const char* kRoomTutorialStory = "roomTutorialStory";
inline constexpr const char* kRoomTutorialMain = "roomTutorialMain";
inline constexpr const char* kRoomMain = "roomMain";
inline constexpr const char* kRoomInGame = "roomInGame";

// The title room once it exists; until then the first room of play that the game has.
std::string firstRoomAfterSplash();

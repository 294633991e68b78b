#pragma once

#include <string>
#include <string_view>

// The scripted conversations of the four lessons. Lines outside a lesson give an empty text.

// Story lesson: the player meets Tarrowmere at his truck late at night.
inline constexpr int kDialogueTutorialStoryLines = 43;
std::string getDialogueTutorialStory(int line, std::string_view playerName);
std::string getDialogueTutorialStoryKorean(int line, std::string_view playerName);
std::string getDialogueTutorialStory(int language, int line, std::string_view playerName);

// Main-screen lesson: Tarrowmere shows the map and its panels.
inline constexpr int kDialogueTutorialMainLines = 29;
std::string getDialogueTutorialMain(int line, std::string_view playerName);
std::string getDialogueTutorialMainKorean(int line, std::string_view playerName);
std::string getDialogueTutorialMain(int language, int line, std::string_view playerName);

// First-day lessons: lines 0 to 18 open the day, 19 to 33 close it.
inline constexpr int kDialogueTutorialInGameLines = 34;
std::string getDialogueTutorialInGame(int line, std::string_view playerName);
std::string getDialogueTutorialInGameKorean(int line, std::string_view playerName);
std::string getDialogueTutorialInGame(int language, int line, std::string_view playerName);

// Who each line was written for, as a speaker number of the dialogue box (10 the mentor, 11 the
// player, 0 to 8 a market keeper); -1 outside the lesson.
int getDialogueTutorialStorySpeaker(int line);
int getDialogueTutorialMainSpeaker(int line);
int getDialogueTutorialInGameSpeaker(int line);

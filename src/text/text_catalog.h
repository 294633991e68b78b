#pragma once

#include <string>
#include <string_view>
#include <vector>

// Every dialogue line the game can show, built for one player name, for checks that draw or
// measure each line.
struct DialogueEntry {
    std::string_view table;  // "Store", "QuestMain", "QuestSub", "TutorialStory", ...
    int key;                 // store: city; quests: quest number; tutorials: -1
    int line;                // line within the key or the lesson
    int speaker;             // speaker number of the dialogue box
    int language;
    std::string text;
};

std::vector<DialogueEntry> getAllDialogueLines(std::string_view playerName);

// Every text of every string table and dialogue in both languages, as returned by the lookups
// (markers included), for the font's glyph coverage.
std::vector<std::string> getAllTableStrings();
// The same for the texts a player reads in one language.
std::vector<std::string> getAllTableStrings(int language);

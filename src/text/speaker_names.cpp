/*
 * Finds the name tag of a dialogue speaker, from a table for the game's characters and from the
 * caller for the player.
 */
#include "text/speaker_names.h"

#include <array>

#include "text/language.h"

namespace {

struct SpeakerName {
    int character;
    Bilingual name;
};

// Each row carries its own number and is found by search, as the numbers start at -1 and have a
// gap at 9.
constexpr std::array<SpeakerName, 11> kSpeakerNames = {{
    {-1, {"Default Name", "기본 이름"}},
    {0, {"Metzger", "메츠거"}},
    {1, {"Farmer", "농부"}},
    {2, {"Artisans", "장인"}},
    {3, {"Lumberjack", "나무꾼"}},
    {4, {"Mazarie", "마자리"}},
    {5, {"Miner", "광부"}},
    {6, {"Osttillverkare", "오스트틸베르카레"}},
    {7, {"Pescatore", "페스카토레"}},
    {8, {"Arbeiter", "아르바이터"}},
    {kSpeakerMentor, {"Tarrowmere", "태로미어"}},
}};

}  // namespace

std::string getNameStringNPC(int language, int character, std::string_view playerName) {
    // The player is answered before the search, since the typed name has no row and is the same in
    // both languages.
    if (character == kSpeakerPlayer) return std::string(playerName);
    for (const auto& speaker : kSpeakerNames) {
        if (speaker.character == character) return std::string(speaker.name.in(language));
    }
    return {};
}

std::string getNameStringNPC(int character, std::string_view playerName) {
    return getNameStringNPC(kLanguageEnglish, character, playerName);
}

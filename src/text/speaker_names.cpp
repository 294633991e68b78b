#include "text/speaker_names.h"

#include <array>

namespace {

struct SpeakerName {
    int character;
    std::string_view name;
};

constexpr std::array<SpeakerName, 11> kSpeakerNames = {{
    {-1, "Default Name"},
    {0, "Metzger"},
    {1, "Farmer"},
    {2, "Artisans"},
    {3, "Lumberjack"},
    {4, "Mazarie"},
    {5, "Miner"},
    {6, "Osttillverkare"},
    {7, "Pescatore"},
    {8, "Arbeiter"},
    {kSpeakerMentor, "Tarrowmere"},
}};

}  // namespace

std::string getNameStringNPC(int character, std::string_view playerName) {
    if (character == kSpeakerPlayer) return std::string(playerName);
    for (const auto& speaker : kSpeakerNames) {
        if (speaker.character == character) return std::string(speaker.name);
    }
    return {};
}

/*
 * Gives a city's name in mixed case or capitals, in English or Korean, all from one table. The
 * functions that take a language do the lookup, and the others call them with English. An unknown
 * key ends in an empty view before the language is looked at.
 */
#include "text/city_names.h"

#include <array>

#include "text/language.h"
#include "text/table_lookup.h"

namespace {

struct CityName {
    std::string_view name;
    std::string_view capitals;
    // Hangul has no capitals: the phone shows the same name.
    std::string_view korean;
};

// The first row answers to key -1, so city k stands at index k + 1: city 3, Chillwood, is at index
// 4.
constexpr std::array<CityName, 10> kCityNames = {{
    {"Default", "DEFAULT", "기본"},
    {"Aisenfelde", "AISENFELDE", "아이젠펠데"},
    {"Bradfield", "BRADFIELD", "브래드필드"},
    {"St.Chauvalis", "ST.CHAUVALIS", "세인트쇼발리스"},
    {"Chillwood", "CHILLWOOD", "칠우드"},
    {"Hernovah", "HERNOVAH", "헤르노바"},
    {"Chalestone", "CHALESTONE", "찰스톤"},
    {"Hygenstad", "HYGENSTAD", "하이겐스타드"},
    {"Monteverdio", "MONTEVERDIO", "몬테베르디오"},
    {"Richshire", "RICHSHIRE", "리치셔"},
}};

}  // namespace

std::string_view getDestinationName(int language, int city) {
    const auto* row = tableRow(kCityNames, city, -1);
    if (!row) return {};
    return isKorean(language) ? row->korean : row->name;
}

std::string_view getDestinationNameLarge(int language, int city) {
    const auto* row = tableRow(kCityNames, city, -1);
    if (!row) return {};
    return isKorean(language) ? row->korean : row->capitals;
}

std::string_view getDestinationName(int city) {
    return getDestinationName(kLanguageEnglish, city);
}

std::string_view getDestinationNameLarge(int city) {
    return getDestinationNameLarge(kLanguageEnglish, city);
}

#include "text/city_names.h"

#include <array>

#include "text/table_lookup.h"

namespace {

struct CityName {
    std::string_view name;
    std::string_view capitals;
};

constexpr std::array<CityName, 10> kCityNames = {{
    {"Default", "DEFAULT"},
    {"Aisenfelde", "AISENFELDE"},
    {"Bradfield", "BRADFIELD"},
    {"St.Chauvalis", "ST.CHAUVALIS"},
    {"Chillwood", "CHILLWOOD"},
    {"Hernovah", "HERNOVAH"},
    {"Chalestone", "CHALESTONE"},
    {"Hygenstad", "HYGENSTAD"},
    {"Monteverdio", "MONTEVERDIO"},
    {"Richshire", "RICHSHIRE"},
}};

}  // namespace

std::string_view getDestinationName(int city) {
    const auto* row = tableRow(kCityNames, city, -1);
    return row ? row->name : std::string_view{};
}

std::string_view getDestinationNameLarge(int city) {
    const auto* row = tableRow(kCityNames, city, -1);
    return row ? row->capitals : std::string_view{};
}

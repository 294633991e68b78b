#include "text/calendar_names.h"

#include <array>

#include "text/table_lookup.h"

namespace {

struct CalendarName {
    std::string_view shortName;
    std::string_view capitals;
};

constexpr std::array<CalendarName, 7> kWeekdays = {{
    {"Sun,", "SUNDAY"},
    {"Mon,", "MONDAY"},
    {"Tues,", "TUESDAY"},
    {"Wed,", "WEDNESDAY"},
    {"Thur,", "THURSDAY"},
    {"Fri,", "FRIDAY"},
    {"Sat,", "SATURDAY"},
}};

constexpr std::array<CalendarName, 12> kMonths = {{
    {"Jan.", "JANUARY"},
    {"Feb.", "FEBRUARY"},
    {"Mar.", "MARCH"},
    {"Apr.", "APRIL"},
    {"May.", "MAY"},
    {"Jun.", "JUNE"},
    {"Jul.", "JULY"},
    {"Aug.", "AUGUST"},
    {"Sep.", "SEPTEMBER"},
    {"Oct.", "OCTOBER"},
    {"Nov.", "NOVEMBER"},
    {"Dec.", "DECEMBER"},
}};

}  // namespace

std::string_view getDayString(int weekday) {
    const auto* row = tableRow(kWeekdays, weekday, 1);
    return row ? row->shortName : std::string_view{};
}

std::string_view getDayStringFullLarge(int weekday) {
    const auto* row = tableRow(kWeekdays, weekday, 1);
    return row ? row->capitals : std::string_view{};
}

std::string_view getMonthString(int month) {
    const auto* row = tableRow(kMonths, month, 1);
    return row ? row->shortName : std::string_view{};
}

std::string_view getMonthStringFullLarge(int month) {
    const auto* row = tableRow(kMonths, month, 1);
    return row ? row->capitals : std::string_view{};
}

std::string getDateLine(int year, int month, int weekday) {
    std::string line(getMonthString(month));
    line += getDayString(weekday);
    line += "Year ";
    line += std::to_string(year);
    return line;
}

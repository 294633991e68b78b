/*
 * Turns weekday, month and year numbers into the texts shown in English or Korean. English names
 * and Korean weekdays are looked up in constant tables, while a Korean month is built from its
 * number. The name functions that take a language use the English ones unless the language is
 * Korean, and the date lines join these pieces. Nothing is kept between calls.
 */
#include "text/calendar_names.h"

#include <array>

#include "text/language.h"
#include "text/table_lookup.h"

namespace {

struct CalendarName {
    std::string_view shortName;
    std::string_view capitals;
};

// Rows stand in key order from Sunday, key 1, so their order must not change. The short names
// carry their own punctuation because getDateLine adds none.
constexpr std::array<CalendarName, 7> kWeekdays = {{
    {"Sun,", "SUNDAY"},
    {"Mon,", "MONDAY"},
    {"Tues,", "TUESDAY"},
    {"Wed,", "WEDNESDAY"},
    {"Thur,", "THURSDAY"},
    {"Fri,", "FRIDAY"},
    {"Sat,", "SATURDAY"},
}};

constexpr std::array<std::string_view, 7> kWeekdaysKorean = {
    "일요일", "월요일", "화요일", "수요일", "목요일", "금요일", "토요일",
};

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

constexpr std::string_view kKoreanYear = "년";
constexpr std::string_view kKoreanMonth = "월";

// The Korean month has no table whose lookup could reject a bad key, so its range is checked here.
bool isMonth(int month) {
    return month >= 1 && month <= 12;
}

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

// The view points at constant text and stays valid after the call.
std::string_view getDayString(int language, int weekday) {
    if (!isKorean(language)) return getDayString(weekday);
    const auto* row = tableRow(kWeekdaysKorean, weekday, 1);
    return row ? *row : std::string_view{};
}

std::string_view getDayStringFullLarge(int language, int weekday) {
    return isKorean(language) ? getDayString(language, weekday) : getDayStringFullLarge(weekday);
}

// Returns an owned string because the Korean form is put together here: month 3 gives "3" + "월".
std::string getMonthString(int language, int month) {
    if (!isKorean(language)) return std::string(getMonthString(month));
    return isMonth(month) ? std::to_string(month) + std::string(kKoreanMonth) : std::string{};
}

std::string getDateLine(int year, int month, int weekday) {
    return getDateLine(kLanguageEnglish, year, month, weekday);
}

std::string getDateLine(int language, int year, int month, int weekday) {
    if (isKorean(language)) {
        return std::to_string(year) + std::string(kKoreanYear) + " " +
               getMonthString(language, month) + " " + std::string(getDayString(language, weekday));
    }
    // Year 0, month 3, weekday 1 joins "Mar.", "Sun,", "Year " and "0". An unknown month or
    // weekday simply drops out of the line.
    std::string line(getMonthString(month));
    line += getDayString(weekday);
    line += "Year ";
    line += std::to_string(year);
    return line;
}

std::string getPhoneMonthLine(int language, int year, int month) {
    if (isKorean(language))
        return std::to_string(year) + std::string(kKoreanYear) + " " +
               getMonthString(language, month);
    return std::string(getMonthStringFullLarge(month)) + "." + std::to_string(year);
}

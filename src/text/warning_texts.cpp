#include "text/warning_texts.h"

#include <array>

#include "text/table_lookup.h"

namespace {

constexpr std::array<std::string_view, 4> kWarningTexts = {
    "DEFAULT",
    "Need More%Cash.",
    "Need More%Food Play.",
    "Need Vehicle%Upgrade More.",
};

}  // namespace

std::string_view getAlarmWarningString(int code) {
    const auto* row = tableRow(kWarningTexts, code, -1);
    return row ? *row : std::string_view{};
}

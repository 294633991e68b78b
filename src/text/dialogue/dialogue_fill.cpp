#include "text/dialogue/dialogue_fill.h"

namespace {

void replaceAll(std::string& text, std::string_view placeholder, std::string_view value) {
    for (auto at = text.find(placeholder); at != std::string::npos;
         at = text.find(placeholder, at + value.size())) {
        text.replace(at, placeholder.size(), value);
    }
}

}  // namespace

std::string fillDialogueLine(std::string_view line, std::string_view playerName,
                             std::string_view city, std::string_view food) {
    std::string text(line);
    replaceAll(text, kCityPlaceholder, city);
    replaceAll(text, kFoodPlaceholder, food);
    // The name last: whatever the player typed is never read as a placeholder.
    replaceAll(text, kNamePlaceholder, playerName);
    return text;
}

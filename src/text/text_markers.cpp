/*
 * Splits a text at its first marker, or puts a value in that marker's place.
 */
#include "text/text_markers.h"

TextLines splitTextLines(std::string_view text, std::string_view marker) {
    const auto at = text.find(marker);
    if (marker.empty() || at == std::string_view::npos) return {text, {}};
    return {text.substr(0, at), text.substr(at + marker.size())};
}

std::string replaceMarker(std::string_view text, std::string_view marker, std::string_view value) {
    std::string result(text);
    const auto at = result.find(marker);
    // find places an empty marker at 0, so without this check the value would be put in front of
    // the text.
    if (!marker.empty() && at != std::string::npos) result.replace(at, marker.size(), value);
    return result;
}

#pragma once

#include <string_view>

#include "platform/graphics.h"

// A confirmation's two lines, centred one above the other on a panel `width` units wide. The
// general font when both lines fit on it; otherwise the small one, so the whole question stays
// on the panel in its full wording.
void drawQuestionLines(platform::Graphics& g, double x, double upperY, double lowerY,
                       std::string_view upper, std::string_view lower, double width);

#pragma once

// Where the date and the money sit on the bars at the top of the screen (the line's top, in the
// tiny font, whose glyphs start one to two units below it). The main screen's bar is 11 units
// tall under the banner strip; the business day's strip is 8 units tall at the very top. Both
// rows keep every glyph whole, in Latin letters and in Hangul.
inline constexpr double kTopBarTextBelowBanner = 0;
inline constexpr double kStatusBarTextY = -1;

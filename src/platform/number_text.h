#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace platform {

// The shortest text that reads back to the same double, in the form std::to_chars gives
// (fixed or scientific, whichever is shorter; fixed on a tie), so files are alike everywhere.
std::string shortestNumber(double value);
// A plain decimal number, as std::from_chars reads it: no sign "+", no blanks, no hex.
std::optional<double> readNumber(std::string_view text);

// The same without the standard library's floating-point conversions, for libraries that lack
// them (the browser build's); kept callable so tests can hold it to the standard one.
std::string shortestNumberPortable(double value);
std::optional<double> readNumberPortable(std::string_view text);

}  // namespace platform

#pragma once

#include "arithmetic/Extended.h"

#include <string>
#include <string_view>

// The shortest decimal text that a correctly rounding reader turns back into exactly `value` (at most 21
// significant digits for this format), with "." as the decimal point, no grouping, and an exponent only
// where it is shorter: what spreadsheets are handed as a cell's value beside the text it shows.
//   0.1L -> "0.1", 1000.2469135780000L -> "1000.246913578", -0.0L -> "-0", 2^64 -> "18446744073709551616"
std::string FullValueText(Extended value);

// Whether a reader of doubles gets `value` as a number near it: finite, at most the largest double in
// magnitude, and zero or at least the smallest subnormal double. A value outside that range would reach
// such a reader as an infinity, a zero or a wrong sign.
//   1.5L, -0.0L, 1e308L, 5e-324L -> true    1e309L, -1e4000L, 1e-400L, infinity, NaN -> false
bool HoldsAsDouble(Extended value);

// FullValueText, unless a correctly rounding reader of doubles would take that text to another double than
// `value` rounds to (only a value exactly halfway between two doubles can be read so): then the shortest
// longer text that both readers take right. For code that is read as doubles, and later perhaps as 80-bit.
//   1000.246913578L -> "1000.246913578"    1 + 2^-53 (halfway) -> a text that reads as 1.0 in a double
std::string FullValueTextForDoubles(Extended value);

// The FullValueText of what a correctly rounding reader makes of a decimal text ('.' as the decimal point, an
// optional exponent): a spreadsheet that holds 80-bit values writes more digits than it needs. Empty when the
// text is no such number or lies beyond the extended range.
//   "1000.24691357800000002" -> "1000.246913578"    "-1.5E-20" -> "-1.5e-20"    "1e5000", "abc", "" -> ""
std::string ShortestFullValueText(std::string_view decimal);

#pragma once

#include "transfer/PastedBlock.h"

#include <optional>
#include <string_view>

// Lines of numbers apart at blanks, as Octave and NumPy print a matrix: a row a line, blank lines left out;
// Octave's "A =" line before them and its "Columns 1 through 8:" parts, each adding columns to the same rows,
// are understood. Every field is a number in the current locale (then each goes through PastedFieldText), or
// else every field is a number as code writes it, '.' as the decimal mark (CodeNumberFieldText; Inf, NaN as
// "INF", "NAN"). Nothing otherwise, when a tab stands in the text, when every line is one number as a whole
// (a thousands separator that is a blank), or when the lines hold one number each in the locale without a
// program's name or Columns line (tab-separated text reads them the same and keeps their empty lines); TooLarge
// as soon as a row or a field lies beyond the room.
//   "   1.0000   2.5000\n  -3.0000   4.0000\n" -> {{"1.0000", "2.5000"}, {"-3.0000", "4.0000"}} (with '.')
//   with ',': "1.5 2\n" -> {{"1,5", "2"}}    "1,5 2\n" -> {{"1,5", "2"}}
std::optional<PastedBlock> ReadSpacedLines(std::string_view text, BlockRoom room, const NumberSeparators& separators);

#pragma once

#include "transfer/PastedBlock.h"

#include <optional>
#include <string_view>

// A matrix as code writes it, and as the programs print it, optionally after an assignment (`A = `) and before a
// closing ';':
//   MATLAB/Octave  [1 2.5; -3 4]    [1, 2.5
//                                     -3, 4]     {1, 'x'; -3, 4}    (rows at ';' or line breaks)
//   NumPy          np.array([[1, 2.5], [-3, 4]])    array([[ 1. ,  2.5],\n       [-3. ,  4. ]])
//                  [[ 1.   2.5]\n [-3.   4. ]]    np.array([1, 2])    (a list of lists, or one row)
//   Wolfram        {{1, 2.5}, {-3, 4}}    {{1.5*^-20, "x"}}
// Cells are apart at commas or blanks. A number is stored with the current decimal separator
// (CodeNumberFieldText); Inf, inf, np.inf, Infinity as "INF" (with '-' "-INF"), NaN, nan, np.nan, Indeterminate
// as "NAN"; a string as its text, unescaped the way its language escapes it; anything else as its text
// (PastedFieldText). Nothing when the text is not one of these, or has more after it; TooLarge as soon as a row
// or a cell lies beyond the room.
std::optional<PastedBlock> ReadBracketMatrix(std::string_view text, BlockRoom room, const NumberSeparators& separators);

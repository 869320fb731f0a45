#pragma once

#include "transfer/CopiedBlock.h"

#include <string>

// A block of cells as code that reads it: every number with its full value (FullValueTextForDoubles: '.' as the
// decimal mark, no grouping), every other cell as a string literal of its text, escaped for the language, so
// that no text is ever taken for a number. Where the language's numbers are doubles (MATLAB/Octave, NumPy), a
// value beyond the double range goes as the string of its text too, never as an infinity or a zero; an
// infinity or a NaN goes as the language's own (Inf, np.inf, Infinity; NaN, np.nan, Indeterminate).

// MATLAB/Octave: a matrix, or a cell array when some cell is a string (a matrix would turn it into
// character codes); control characters as char(n).
//   {{1, 2.5}, {-3, 4}} -> "[1 2.5; -3 4]"    {{1, "it's"}} -> "{1, 'it''s'}"    {{"a\nb"}} -> "{['a' char(10) 'b']}"
std::string WriteMatlab(const CopiedRows& rows);

// NumPy: np.array of nested lists, of dtype=object when some cell is a string (else NumPy would turn every
// number into a string); strings as Python literals.
//   {{1, 2.5}, {-3, 4}} -> "np.array([[1, 2.5], [-3, 4]])"    {{1, "x"}} -> "np.array([[1, 'x']], dtype=object)"
std::string WriteNumPy(const CopiedRows& rows);

// Wolfram: a list of lists; exponents as *^, which is how the language writes them. Its numbers have any
// precision, so every finite value goes as a number.
//   {{1, 2.5}, {-3, 4}} -> "{{1, 2.5}, {-3, 4}}"    1.5e-20 -> "1.5*^-20"    {{"a\"b"}} -> "{{\"a\\\"b\"}}"
std::string WriteWolfram(const CopiedRows& rows);

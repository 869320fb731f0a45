#pragma once

#include "arithmetic/NumberText.h"

#include <string>
#include <string_view>

// What a pasted cell text is stored as: blanks around it dropped, a number grouped the way results are
// written stored without its thousands separators, and a percentage stored as its value, the decimal
// separator moved two places in the digits (examples with '.' and ','):
//   " a " -> "a"    "1,234.5" -> "1234.5"    "12.5%" -> "0.125"    "1,234.5%" -> "12.345"
//   "50 %" -> "0.5"    "-3%" -> "-0.03"    "1e3%", "%", "x%" -> unchanged
// A minus sign U+2212 in a number is stored as "-": "\u22122.5" -> "-2.5"; in other texts it stays.
std::string PastedFieldText(std::string_view text, const NumberSeparators& separators);

// A spreadsheet's full value ("3.14159265", "-1.5E-20": digits with '.' or, from a sheet in a locale that writes
// it so, ',' as the decimal mark, an optional exponent) written with the current decimal separator; empty when
// `value` is not such a number.
//   with ',': "3.14159265" -> "3,14159265"    "1E+300" -> "1E+300"    "abc", "1.2.3", "" -> ""
//   with '.': "3,14159265" -> "3.14159265"    "-1E-020" -> "-1E-020"
std::string FullValueFieldText(std::string_view value, const NumberSeparators& separators);

// PastedFieldText of a text given up to it: a text that keeps its characters is trimmed where it is, not copied.
std::string StoredFieldText(std::string&& text, const NumberSeparators& separators);

// Whether a stored field is written as a number with these separators: an optional sign, digits with at most one
// decimal separator (at least one digit), an optional exponent; no blanks, no grouping (examples with '.'):
//   "12.5", "-.5", "1e3", "5." -> true    "", ".", "1,000", "1 2", "0x10", "INF" -> false
bool IsPastedNumber(std::string_view field, const NumberSeparators& separators);

// Whether `field` pastes as a number: IsPastedNumber of its PastedFieldText, without copying a field that holds
// nothing to take out.
bool PastesAsNumber(std::string_view field, const NumberSeparators& separators);

// A number as code writes it ('.' as the decimal mark whatever the locale, an exponent after e, E or *^, a
// precision mark after `, U+2212 or '-' as minus) stored with the current decimal separator, without a '+', a
// point or zeros that end the digits, a zero exponent, or a precision mark; empty when `token` is no such
// number. With ',':
//   "2.5" -> "2,5"    "1." -> "1"    "2.5000" -> "2,5"    ".5" -> "0,5"    "1.e+00" -> "1"
//   "-1.5e-20" -> "-1,5e-20"    "1.5*^-20" -> "1,5e-20"    "1e+300" -> "1e300"
//   "1.5`20." -> "1,5"    "+3" -> "3"    "1,5", "inf", "1e", "." -> ""
std::string CodeNumberFieldText(std::string_view token, const NumberSeparators& separators);

// `text` without the blanks (spaces, tabs, line breaks, the Unicode spaces) at either end.
std::string_view TrimmedField(std::string_view text);

/*
 * Writes copied cells as MATLAB/Octave, NumPy or Wolfram source. Each writer fills a Language
 * table with its special-value names and its string and number formatters. joined then walks the
 * rows, and cellCode writes each cell after kindOf sorts it as a number, an infinity, NaN or a
 * string; where the language uses doubles, a value a double cannot hold counts as a string.
 * anyString runs the same sorting beforehand to choose between a MATLAB matrix and a cell array,
 * and whether NumPy gets dtype=object.
 */
#include "transfer/CodeNotation.h"

#include "arithmetic/Digit.h"
#include "arithmetic/FullValue.h"

#include <cmath>
#include <cstdio>

namespace {

// What a cell is in code: a number, a special value, or a string.
enum class Kind { Number, PlusInfinity, MinusInfinity, NotANumber, String };

// A cell without a value is a string. NaN and infinities are checked before HoldsAsDouble, so they
// keep their own names even in double languages.
Kind kindOf(const CopiedCell& cell, bool doubles)
{
    if (!cell.value)
        return Kind::String;
    const Extended value = *cell.value;
    if (std::isnan(value))
        return Kind::NotANumber;
    if (std::isinf(value))
        return value > 0 ? Kind::PlusInfinity : Kind::MinusInfinity;
    if (doubles && !HoldsAsDouble(value))
        return Kind::String;
    return Kind::Number;
}

// An empty block holds no string, so it gives a plain matrix and no dtype.
bool anyString(const CopiedRows& rows, bool doubles)
{
    for (const std::vector<CopiedCell>& row : rows) {
        for (const CopiedCell& cell : row) {
            if (kindOf(cell, doubles) == Kind::String)
                return true;
        }
    }
    return false;
}

// Bytes of 0x80 and above are not control characters, so UTF-8 text passes through byte by byte.
bool isControl(char c)
{
    return static_cast<unsigned char>(c) < 0x20 || c == 0x7F;
}

// Uppercase and zero-padded: hexOf(7, 4) is "0007", as in Wolfram's \:0007.
std::string hexOf(unsigned value, int digits)
{
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%0*X", digits, value);
    return buffer;
}

std::string matlabString(const std::string& text)
{
    // A quoted piece holds no control character; those join the pieces as char(n).
    std::string pieces;
    std::string quoted;
    // count counts pieces, quoted and char(n) alike; every piece after the first is preceded by a
    // space.
    int count = 0;
    const auto flush = [&] {
        if (quoted.empty())
            return;
        pieces += (count++ ? " '" : "'") + quoted + "'";
        quoted.clear();
    };
    for (const char c : text) {
        if (isControl(c)) {
            flush();
            pieces += (count++ ? " char(" : "char(") + std::to_string(int(c)) + ")";
        } else {
            quoted += c == '\'' ? "''" : std::string(1, c);
        }
    }
    flush();
    // Empty text becomes the empty string ''. A lone quoted piece needs no brackets, while a lone
    // control character still gives [char(10)].
    if (count == 0)
        return "''";
    return count == 1 && pieces.front() == '\'' ? pieces : "[" + pieces + "]";
}

// Python and the Wolfram Language escape a quote, a backslash and the line breaks alike; they differ in the quote
// and in how any other control character is written (\xHH, \:HHHH).
std::string escapedString(const std::string& text, char quote, const char* controlEscape, int hexDigits)
{
    // Only the language's own quote is escaped, so a Python literal keeps any double quotes as
    // they are. Control characters other than \n, \r and \t take the language's escape with
    // hexDigits digits.
    std::string out(1, quote);
    for (const char c : text) {
        switch (c) {
        case '\\':
            out += "\\\\";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        case '\t':
            out += "\\t";
            break;
        default:
            if (c == quote)
                out += {'\\', quote};
            else
                out +=
                    isControl(c) ? controlEscape + hexOf(static_cast<unsigned char>(c), hexDigits) : std::string(1, c);
        }
    }
    return out + quote;
}

std::string pythonString(const std::string& text)
{
    return escapedString(text, '\'', "\\x", 2);
}

std::string wolframString(const std::string& text)
{
    return escapedString(text, '"', "\\:", 4);
}

// A whole number of more digits than a double holds stays a float in Python (an int would make an object or
// overflow NumPy's integers).
std::string pythonNumber(std::string number)
{
    // Counts the digits of the whole text: "1234567890123456" has 16 digits and no '.' or 'e', so
    // it becomes "1234567890123456.0", while 15 digits stay an int.
    std::size_t digits = 0;
    for (const char c : number)
        digits += IsDigit(c);
    if (number.find_first_of(".e") == std::string::npos && digits > 15)
        number += ".0";
    return number;
}

// 1e+300 -> 1.*^300, 1.5e-20 -> 1.5*^-20: an exponent after e would read as the constant e.
std::string wolframNumber(const std::string& number)
{
    // The mantissa gains a '.' only when it lacks one, and only a leading '+' is dropped from the
    // exponent; a '-' stays.
    const std::size_t e = number.find('e');
    if (e == std::string::npos)
        return number;
    std::string mantissa = number.substr(0, e);
    if (mantissa.find('.') == std::string::npos)
        mantissa += '.';
    std::string exponent = number.substr(e + 1);
    if (!exponent.empty() && exponent.front() == '+')
        exponent.erase(0, 1);
    return mantissa + "*^" + exponent;
}

// One per writer. doubles selects FullValueTextForDoubles and sends values a double cannot hold to
// `string`; `number`, when not null, rewrites the text of each number.
struct Language
{
    bool doubles;
    const char* plusInfinity;
    const char* minusInfinity;
    const char* notANumber;
    std::string (*string)(const std::string&);
    std::string (*number)(std::string);
};

// A String cell, whether it is text or out of range, is written from its shown text, never from
// its value.
std::string cellCode(const CopiedCell& cell, const Language& language)
{
    switch (kindOf(cell, language.doubles)) {
    case Kind::Number: {
        std::string number = language.doubles ? FullValueTextForDoubles(*cell.value) : FullValueText(*cell.value);
        return language.number ? language.number(std::move(number)) : number;
    }
    case Kind::PlusInfinity:
        return language.plusInfinity;
    case Kind::MinusInfinity:
        return language.minusInfinity;
    case Kind::NotANumber:
        return language.notANumber;
    case Kind::String:
        break;
    }
    return language.string(cell.text);
}

// rows joined by `rowGlue`, each in `open` `close` with its cells joined by `cellGlue`.
std::string joined(const CopiedRows& rows, const Language& language, const char* open, const char* cellGlue,
                   const char* close, const char* rowGlue)
{
    // MATLAB passes an empty open and close, giving "1 2.5; -3 4" for the writer to bracket; NumPy
    // and Wolfram wrap each row.
    std::string out;
    for (std::size_t r = 0; r < rows.size(); ++r) {
        out += r ? rowGlue : "";
        out += open;
        for (std::size_t c = 0; c < rows[r].size(); ++c)
            out += (c ? cellGlue : "") + cellCode(rows[r][c], language);
        out += close;
    }
    return out;
}

} // namespace

std::string WriteMatlab(const CopiedRows& rows)
{
    // MATLAB numbers need no rewriting, so `number` is null.
    const Language matlab{true, "Inf", "-Inf", "NaN", matlabString, nullptr};
    if (anyString(rows, true))
        return "{" + joined(rows, matlab, "", ", ", "", "; ") + "}";
    return "[" + joined(rows, matlab, "", " ", "", "; ") + "]";
}

std::string WriteNumPy(const CopiedRows& rows)
{
    const Language python{true, "np.inf", "-np.inf", "np.nan", pythonString, pythonNumber};
    // The dtype goes inside the call, after the outer list; an empty block gives "np.array([])".
    const char* type = anyString(rows, true) ? ", dtype=object" : "";
    return "np.array([" + joined(rows, python, "[", ", ", "]", ", ") + "]" + type + ")";
}

std::string WriteWolfram(const CopiedRows& rows)
{
    // A captureless lambda adapts wolframNumber's const reference to the by-value function pointer
    // that `number` takes. doubles is false, so every finite value goes as a number.
    const Language wolfram{false,           "Infinity",    "-Infinity",
                           "Indeterminate", wolframString, [](std::string number) { return wolframNumber(number); }};
    return "{" + joined(rows, wolfram, "{", ", ", "}", ", ") + "}";
}

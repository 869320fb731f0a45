#include "arithmetic/ResultExplanation.h"

#include "arithmetic/Digit.h"
#include "arithmetic/FullValue.h"
#include "arithmetic/NumberText.h"
#include "arithmetic/Utf8.h"

#include <string_view>

namespace {

constexpr std::string_view Times = " \xC3\x97 ";      // " × "
constexpr std::string_view Ellipsis = "\xE2\x80\xA6"; // "…"

// Characters (code points) of UTF-8 text.
std::size_t characters(std::string_view text)
{
    std::size_t count = 0;
    for (const char c : text)
        count += IsUtf8Continuation(c) ? 0 : 1;
    return count;
}

// The byte offset of the character numbered `index`, or the text's size.
std::size_t offsetOf(std::string_view text, std::size_t index)
{
    std::size_t offset = 0;
    for (std::size_t seen = 0; offset < text.size(); ++offset) {
        if (!IsUtf8Continuation(text[offset]) && seen++ == index)
            return offset;
    }
    return text.size();
}

// A factor as written, its middle left out when it is too long to read in one glance.
std::string shortened(std::string_view text)
{
    const std::size_t length = characters(text);
    if (length <= ExplanationFactorLength)
        return std::string(text);
    const std::size_t kept = (ExplanationFactorLength - 1) / 2;
    std::string out(text.substr(0, offsetOf(text, kept)));
    out += Ellipsis;
    out += text.substr(offsetOf(text, length - kept));
    return out;
}

// A decimal number as sign, significant digits and the power of ten of the first of them, from a text of
// ASCII digits with an optional "-", "." and exponent: "-0012.50" and "-1.25e1" both give (-, "125", 1).
struct Decimal
{
    bool negative = false;
    std::string digits; // no leading or trailing zeros; empty for zero
    long exponent = 0;

    bool operator==(const Decimal& other) const
    {
        return digits == other.digits && (digits.empty() || (negative == other.negative && exponent == other.exponent));
    }
};

// "+25" -> 25, "-4951" -> -4951: a full value's exponent, never more than five digits.
long exponentOf(std::string_view text)
{
    long value = 0;
    bool negative = false;
    for (const char c : text) {
        if (c == '-')
            negative = true;
        else if (IsDigit(c))
            value = value * 10 + (c - '0');
    }
    return negative ? -value : value;
}

Decimal decimalOf(std::string_view text)
{
    Decimal d;
    long pointAt = -1;
    long position = 0;
    std::size_t i = 0;
    if (i < text.size() && (text[i] == '-' || text[i] == '+'))
        d.negative = text[i++] == '-';
    std::string all;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (IsDigit(c)) {
            all += c;
            ++position;
        } else if (c == '.') {
            pointAt = position;
        } else if (c == 'e' || c == 'E') {
            d.exponent = exponentOf(text.substr(i + 1));
            break;
        }
    }
    if (pointAt < 0)
        pointAt = position;
    const std::size_t first = all.find_first_not_of('0');
    if (first == std::string::npos)
        return {};
    const std::size_t last = all.find_last_not_of('0');
    d.digits = all.substr(first, last - first + 1);
    d.exponent += pointAt - static_cast<long>(first) - 1;
    return d;
}

// A result as shown, in plain ASCII: the thousands separators left out, the decimal separator as ".".
std::string plainOf(const std::string& shown, const NumberSeparators& separators)
{
    const std::string decimal = Utf8Of(separators.decimal);
    const std::string thousands = separators.thousands ? Utf8Of(separators.thousands) : std::string();
    std::string out;
    for (std::size_t i = 0; i < shown.size();) {
        if (!thousands.empty() && shown.compare(i, thousands.size(), thousands) == 0) {
            i += thousands.size();
        } else if (shown.compare(i, decimal.size(), decimal) == 0) {
            out += '.';
            i += decimal.size();
        } else {
            out += shown[i++];
        }
    }
    return out;
}

// The full value with the decimal separator the results are shown with.
std::string shownFullValue(const std::string& full, const NumberSeparators& separators)
{
    std::string out;
    for (const char c : full) {
        if (c == '.')
            out += Utf8Of(separators.decimal);
        else
            out += c;
    }
    return out;
}

} // namespace

std::string ExplainResultCell(const std::vector<std::string>& aRow, const std::vector<std::string>& bColumn,
                              Extended value, bool outOfDate)
{
    std::string out;
    if (outOfDate)
        out += "Out of date\n";
    const NumberSeparators separators = CurrentNumberSeparators();
    const std::string shown = FormatResult(value);
    const std::string full = FullValueText(value);
    // A result rounded for showing says so, rather than set an equals sign beside a longer full value.
    const bool exact = decimalOf(plainOf(shown, separators)) == decimalOf(full);
    std::string line = shown + (exact ? " =" : " \xE2\x89\x88"); // " ≈"
    std::size_t lineLength = characters(line);
    const std::size_t n = aRow.size() < bColumn.size() ? aRow.size() : bColumn.size();
    for (std::size_t k = 0; k < n; ++k) {
        const std::string term = shortened(aRow[k]) + std::string(Times) + shortened(bColumn[k]);
        const std::size_t termLength = characters(term);
        const std::string_view joint = k == 0 ? " " : " + ";
        if (k > 0 && lineLength + joint.size() + termLength > ExplanationLineWidth) {
            out += line;
            out += '\n';
            line = "+ " + term;
            lineLength = 2 + termLength;
            continue;
        }
        line += joint;
        line += term;
        lineLength += joint.size() + termLength;
    }
    out += line;
    out += "\nFull value: ";
    out += shownFullValue(full, separators);
    return out;
}

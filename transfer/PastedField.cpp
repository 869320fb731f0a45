#include "transfer/PastedField.h"

#include "arithmetic/Digit.h"
#include "arithmetic/GroupedNumber.h"
#include "arithmetic/Utf8.h"

#include <algorithm>

namespace {

// The byte length of the blank that starts `text`, or 0.
std::size_t blankAtStart(std::string_view text)
{
    const auto [point, length] = DecodeUtf8(text);
    const bool blank = point == ' ' || (point >= '\t' && point <= '\r') || point == 0x85 || point == 0xA0
                       || point == 0x1680 || (point >= 0x2000 && point <= 0x200A) || point == 0x2028 || point == 0x2029
                       || point == 0x202F || point == 0x205F || point == 0x3000;
    return blank ? length : 0;
}

// The byte length of the blank that ends `text`, or 0.
std::size_t blankAtEnd(std::string_view text)
{
    for (const std::size_t length : {std::size_t(1), std::size_t(2), std::size_t(3)}) {
        if (text.size() >= length && blankAtStart(text.substr(text.size() - length)) == length)
            return length;
    }
    return 0;
}

// `number` (digits with at most one decimal separator, an optional minus) divided by a hundred, by moving the
// separator; empty when `number` is not of that form.
std::string hundredthOf(std::string_view number, const std::string& decimal)
{
    std::string sign;
    if (!number.empty() && number.front() == '-') {
        sign = "-";
        number.remove_prefix(1);
    }
    std::string digits;
    std::size_t whole = number.size();
    for (std::size_t i = 0; i < number.size();) {
        if (IsDigit(number[i])) {
            digits += number[i++];
        } else if (whole == number.size() && number.substr(i, decimal.size()) == decimal) {
            whole = digits.size();
            i += decimal.size();
        } else {
            return std::string();
        }
    }
    if (digits.empty())
        return std::string();
    whole = std::min(whole, digits.size());
    // Two more fraction digits; zeros in front where the whole part is shorter than two digits.
    if (whole < 2) {
        digits.insert(0, 2 - whole, '0');
        whole = 2;
    }
    whole -= 2;
    std::string integer = digits.substr(0, whole);
    std::string fraction = digits.substr(whole);
    integer.erase(0, std::min(integer.find_first_not_of('0'), integer.size()));
    if (integer.empty())
        integer = "0";
    fraction.erase(std::min(fraction.find_last_not_of('0') + 1, fraction.size()));
    return sign + integer + (fraction.empty() ? std::string() : decimal + fraction);
}

// Only a text holding a thousands separator can lose one: any other is taken as it is, in one copy.
std::string ungrouped(std::string_view text, const NumberSeparators& separators)
{
    if (separators.thousands == 0 || text.find(Utf8Of(separators.thousands)) == std::string_view::npos)
        return std::string(text);
    return WithoutThousandsSeparators(text, separators);
}

// The stored text of a trimmed field: a percentage as its value, a grouped number without its grouping.
std::string storedField(std::string_view field, const NumberSeparators& separators)
{
    if (field.size() > 1 && field.back() == '%') {
        const std::string number = ungrouped(TrimmedField(field.substr(0, field.size() - 1)), separators);
        std::string value = hundredthOf(number, Utf8Of(separators.decimal));
        if (!value.empty())
            return value;
    }
    return ungrouped(field, separators);
}

const std::string MinusSign = Utf8Of(U'\u2212');

// `text` with each minus sign U+2212 replaced by the hyphen-minus that numbers are written with.
std::string withHyphenMinus(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        if (text.compare(i, MinusSign.size(), MinusSign) == 0) {
            out += '-';
            i += MinusSign.size();
        } else {
            out += text[i++];
        }
    }
    return out;
}

// The digits at the start of `text`, counted and skipped.
std::size_t skipDigits(std::string_view text, std::size_t& at)
{
    const std::size_t start = at;
    while (at < text.size() && IsDigit(text[at]))
        ++at;
    return at - start;
}

// A trimmed field that pasting would store as it is: nothing in it is taken out or rewritten.
bool storedAsItIs(std::string_view field, const NumberSeparators& separators)
{
    return field.find('%') == std::string_view::npos && field.find(MinusSign) == std::string_view::npos
           && (separators.thousands == 0 || field.find(Utf8Of(separators.thousands)) == std::string_view::npos);
}

} // namespace

std::string_view TrimmedField(std::string_view text)
{
    while (const std::size_t n = blankAtStart(text))
        text.remove_prefix(n);
    while (const std::size_t n = blankAtEnd(text))
        text.remove_suffix(n);
    return text;
}

std::string PastedFieldText(std::string_view text, const NumberSeparators& separators)
{
    const std::string_view field = TrimmedField(text);
    if (field.find(MinusSign) != std::string_view::npos) {
        std::string stored = storedField(withHyphenMinus(field), separators);
        if (IsPastedNumber(stored, separators))
            return stored;
    }
    return storedField(field, separators);
}

std::string StoredFieldText(std::string&& text, const NumberSeparators& separators)
{
    const std::string_view field = TrimmedField(text);
    if (!storedAsItIs(field, separators))
        return PastedFieldText(field, separators);
    const std::size_t start = std::size_t(field.data() - text.data());
    text.resize(start + field.size());
    text.erase(0, start);
    return std::move(text);
}

bool IsPastedNumber(std::string_view field, const NumberSeparators& separators)
{
    const std::string decimal = Utf8Of(separators.decimal);
    std::size_t at = 0;
    if (at < field.size() && (field[at] == '-' || field[at] == '+'))
        ++at;
    std::size_t digits = skipDigits(field, at);
    if (field.compare(at, decimal.size(), decimal) == 0) {
        at += decimal.size();
        digits += skipDigits(field, at);
    }
    if (digits == 0)
        return false;
    if (at < field.size() && (field[at] == 'e' || field[at] == 'E')) {
        ++at;
        if (at < field.size() && (field[at] == '-' || field[at] == '+'))
            ++at;
        skipDigits(field, at);
    }
    return at == field.size();
}

bool PastesAsNumber(std::string_view field, const NumberSeparators& separators)
{
    const std::string_view trimmed = TrimmedField(field);
    return storedAsItIs(trimmed, separators) ? IsPastedNumber(trimmed, separators)
                                             : IsPastedNumber(PastedFieldText(field, separators), separators);
}

std::string CodeNumberFieldText(std::string_view token, const NumberSeparators& separators)
{
    const std::string text = withHyphenMinus(TrimmedField(token));
    std::string number;
    std::size_t at = 0;
    if (at < text.size() && (text[at] == '-' || text[at] == '+'))
        number += text[at++] == '-' ? "-" : "";
    const std::size_t wholeStart = at;
    const std::size_t whole = skipDigits(text, at);
    number += whole ? text.substr(wholeStart, whole) : "0";
    if (at < text.size() && text[at] == '.') {
        const std::size_t fractionStart = ++at;
        const std::size_t fraction = skipDigits(text, at);
        if (whole + fraction == 0)
            return std::string();
        // Zeros that end the fraction are the printer's padding: "2.5000" is 2.5.
        std::string digits = text.substr(fractionStart, fraction);
        digits.erase(std::min(digits.find_last_not_of('0') + 1, digits.size()));
        if (!digits.empty())
            number += "." + digits;
    } else if (whole == 0) {
        return std::string();
    }
    // A precision mark (1.5`20.) says how exact the number is, not what it is.
    if (at < text.size() && text[at] == '`') {
        at += text.compare(at, 2, "``") == 0 ? 2 : 1;
        skipDigits(text, at);
        if (at < text.size() && text[at] == '.') {
            ++at;
            skipDigits(text, at);
        }
    }
    std::size_t exponentMark = 0;
    if (at < text.size() && (text[at] == 'e' || text[at] == 'E'))
        exponentMark = 1;
    else if (text.compare(at, 2, "*^") == 0)
        exponentMark = 2;
    if (exponentMark) {
        at += exponentMark;
        const bool negative = at < text.size() && text[at] == '-';
        if (at < text.size() && (text[at] == '-' || text[at] == '+'))
            ++at;
        const std::size_t exponentStart = at;
        if (skipDigits(text, at) == 0)
            return std::string();
        std::string exponent = text.substr(exponentStart, at - exponentStart);
        exponent.erase(0, std::min(exponent.find_first_not_of('0'), exponent.size()));
        if (!exponent.empty())
            number += (negative ? "e-" : "e") + exponent;
    }
    if (at != text.size())
        return std::string();
    return FullValueFieldText(number, separators);
}

std::string FullValueFieldText(std::string_view value, const NumberSeparators& separators)
{
    value = TrimmedField(value);
    std::size_t i = 0;
    if (i < value.size() && (value[i] == '-' || value[i] == '+'))
        ++i;
    std::size_t mantissa = skipDigits(value, i);
    const std::size_t point = i;
    // A sheet writes the value with the decimal mark of its own locale, and never groups it.
    if (i < value.size() && (value[i] == '.' || value[i] == ',')) {
        ++i;
        mantissa += skipDigits(value, i);
    }
    if (mantissa == 0)
        return std::string();
    if (i < value.size() && (value[i] == 'e' || value[i] == 'E')) {
        ++i;
        if (i < value.size() && (value[i] == '-' || value[i] == '+'))
            ++i;
        if (skipDigits(value, i) == 0)
            return std::string();
    }
    if (i != value.size())
        return std::string();
    std::string out(value);
    if (point < out.size() && (out[point] == '.' || out[point] == ','))
        out.replace(point, 1, Utf8Of(separators.decimal));
    if (out.front() == '+')
        out.erase(0, 1);
    return out;
}

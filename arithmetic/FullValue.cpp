#include "arithmetic/FullValue.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>

namespace {

// `value` written with `precision` significant digits, correctly rounded; empty when it does not fit.
std::string textWithDigits(Extended value, int precision)
{
    char buffer[1200];
    const std::to_chars_result result =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, precision);
    if (result.ec != std::errc())
        return std::string();
    return std::string(buffer, result.ptr);
}

template <typename Number>
bool readsAs(const std::string& text, Number expected)
{
    Number read = 0;
    const std::from_chars_result result = std::from_chars(text.data(), text.data() + text.size(), read);
    return result.ec == std::errc() && result.ptr == text.data() + text.size() && read == expected;
}

} // namespace

std::string FullValueText(Extended value)
{
    // Sign, 21 digits, point, "e-4951": well inside the buffer.
    char buffer[64];
    const std::to_chars_result result = std::to_chars(buffer, buffer + sizeof buffer, value);
    if (result.ec != std::errc())
        return std::string();
    return std::string(buffer, result.ptr);
}

bool HoldsAsDouble(Extended value)
{
    using Double = std::numeric_limits<double>;
    const Extended magnitude = std::fabs(value);
    return magnitude <= Extended(Double::max()) && (magnitude == 0 || magnitude >= Extended(Double::denorm_min()));
}

std::string FullValueTextForDoubles(Extended value)
{
    std::string text = FullValueText(value);
    if (!HoldsAsDouble(value))
        return text;
    const double nearest = double(value);
    if (readsAs(text, nearest))
        return text;
    // A halfway value: each further digit may land the rounded text on the even double's side; the exact
    // decimal, at the latest, is read as the value itself and rounds to even as `value` does.
    for (int precision = 22; precision <= 800; ++precision) {
        std::string longer = textWithDigits(value, precision);
        if (readsAs(longer, nearest) && readsAs(longer, value))
            return longer;
    }
    return text;
}

std::string ShortestFullValueText(std::string_view decimal)
{
    Extended value = 0;
    const std::from_chars_result read = std::from_chars(decimal.data(), decimal.data() + decimal.size(), value);
    if (read.ec != std::errc() || read.ptr != decimal.data() + decimal.size() || !std::isfinite(value))
        return std::string();
    return FullValueText(value);
}

/*
 * Tests of the texts that hold an Extended value in full: each must read back bit for bit through
 * strtold in at most 21 significant digits, with no group separators. Other tests check the
 * variant that also reads as the right double, including at the halfway points between two
 * doubles, check which values a double can hold, and check the shortening of a longer text, which
 * gives an empty text for anything it cannot read.
 */
#include "arithmetic/FullValue.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <vector>

namespace {

// Significant digits of a decimal text: from its first non-zero digit to the end of the mantissa.
int significantDigits(const std::string& text)
{
    // Only the mantissa counts, and leading zeros are not significant: "-1.23e-05" gives 3,
    // "0.00012" gives 2, "-0" gives 0.
    const std::string mantissa = text.substr(0, text.find('e'));
    int digits = 0;
    bool started = false;
    for (const char c : mantissa) {
        started = started || (c >= '1' && c <= '9');
        digits += started && c >= '0' && c <= '9';
    }
    return digits;
}

// Only the ten bytes of the 80-bit format are compared, so equal values in different padding still
// match.
bool sameBits(Extended a, Extended b)
{
    // The ten bytes of the format; the padding after them is not part of the value.
    return std::memcmp(&a, &b, 10) == 0;
}

} // namespace

TEST(FullValueText, ReadsBackBitForBitInAtMostTwentyOneDigits)
{
    using Limits = std::numeric_limits<Extended>;
    struct Case
    {
        Extended value;
        const char* expected; // the exact text where it is short enough to state, else null
        int digits;           // its significant digits, where they are the point of the row
    };
    // A digits value of 0 means the count is not checked for that row, only the limit of 21.
    const Case cases[] = {
        {0.1L, "0.1", 1},
        {1.0L / 3.0L, nullptr, 20},
        {18446744073709551616.0L, "18446744073709551616", 20},
        {1000.246913578L, "1000.246913578", 13},
        {-0.0L, "-0", 0},
        {0.0L, "0", 0},
        {Limits::denorm_min(), nullptr, 0},
        {Limits::min() / 3, nullptr, 0}, // a subnormal with many bits
        {Limits::min(), nullptr, 0},
        {Limits::max(), nullptr, 0},
        {-Limits::max(), nullptr, 0},
        {10.5818199131768385796L, "10.5818199131768385796", 21},
        {0.000121691807258277678743L, nullptr, 21},
    };
    // Under the "C" locale strtold reads '.' as the decimal point; the previous locale is put back
    // after the loop.
    const std::string previousLocale = std::setlocale(LC_NUMERIC, nullptr);
    std::setlocale(LC_NUMERIC, "C");
    for (const Case& c : cases) {
        const std::string text = FullValueText(c.value);
        SCOPED_TRACE(text);
        if (c.expected) {
            EXPECT_EQ(text, c.expected);
        }
        if (c.digits) {
            EXPECT_EQ(significantDigits(text), c.digits);
        }
        EXPECT_LE(significantDigits(text), 21);
        EXPECT_EQ(text.find_first_of(",_ "), std::string::npos);
        char* end = nullptr;
        const Extended back = std::strtold(text.c_str(), &end);
        // The whole text must be consumed by strtold, with nothing after the number.
        EXPECT_EQ(*end, '\0');
        EXPECT_TRUE(sameBits(back, c.value)) << "read back differs";
    }
    std::setlocale(LC_NUMERIC, previousLocale.c_str());
}

TEST(FullValueText, ForDoublesReadsAsTheNearestDoubleEvenHalfway)
{
    using Double = std::numeric_limits<double>;
    // Values halfway between two doubles whose shortest 80-bit text lies on the odd double's side.
    const auto halfwayAbove = [](double d) { return (Extended(d) + Extended(std::nextafter(d, HUGE_VAL))) / 2; };
    const Extended halfway[] = {halfwayAbove(29.163457533157658), halfwayAbove(4.1062946126419961e-05),
                                -halfwayAbove(29.163457533157658)};
    for (const Extended value : halfway)
        EXPECT_NE(std::strtod(FullValueText(value).c_str(), nullptr), double(value)) << FullValueText(value);
    const Extended others[] = {1000.246913578L, 0.1L, Extended(Double::max()), Extended(Double::denorm_min())};
    std::vector<Extended> values(std::begin(halfway), std::end(halfway));
    values.insert(values.end(), std::begin(others), std::end(others));
    for (const Extended value : values) {
        // One text serves both readings: strtod gives the value's nearest double, and strtold
        // gives the value bit for bit.
        const std::string text = FullValueTextForDoubles(value);
        SCOPED_TRACE(text);
        EXPECT_EQ(std::strtod(text.c_str(), nullptr), double(value));
        EXPECT_TRUE(sameBits(std::strtold(text.c_str(), nullptr), value));
    }
    EXPECT_EQ(FullValueTextForDoubles(1000.246913578L), "1000.246913578");
}

TEST(FullValueText, HoldsAsDoubleOnlyWhereADoubleReadsTheValueBack)
{
    using Double = std::numeric_limits<double>;
    const Extended max = Double::max();
    const Extended tiny = Double::denorm_min();
    // Out of a double's range, below its smallest subnormal, infinite or NaN: none of these holds
    // as a double.
    const std::pair<Extended, bool> cases[] = {
        {0.0L, true},
        {-0.0L, true},
        {1.5L, true},
        {max, true},
        {-max, true},
        {tiny, true},
        {max * 1.0000001L, false},
        {-1e4000L, false},
        {tiny / 2, false},
        {-tiny / 3, false},
        {HUGE_VALL, false},
        {std::numeric_limits<Extended>::quiet_NaN(), false},
    };
    for (const auto& [value, holds] : cases)
        EXPECT_EQ(HoldsAsDouble(value), holds) << double(value);
}

TEST(FullValueText, ShortestOfASheetsLongerText)
{
    // Texts that cannot be read, run out of range, carry trailing characters or are empty all give
    // an empty result.
    const std::pair<const char*, const char*> cases[] = {
        {"1000.24691357800000002", "1000.246913578"},
        {"0.333333333333333333342", "0.33333333333333333334"},
        {"-1.23456788999999999996e-05", "-1.23456789e-05"},
        {"3", "3"},
        {"1e5000", ""},
        {"abc", ""},
        {"1.5x", ""},
        {"", ""},
    };
    for (const auto& [sheet, shortest] : cases)
        EXPECT_EQ(ShortestFullValueText(sheet), shortest) << sheet;
}

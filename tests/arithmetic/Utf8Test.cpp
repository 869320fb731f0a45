#include "arithmetic/Utf8.h"

#include <gtest/gtest.h>

#include <string_view>

namespace {

struct DecodeCase
{
    std::string_view text;
    char32_t point;
    std::size_t length;
};

// A scan over any bytes moves on by at least one byte and never reads a broken sequence as a character.
TEST(Utf8, DecodesValidSequencesAndReadsAnyOtherByteAsOneReplacement)
{
    const DecodeCase cases[] = {
        {"a", U'a', 1},
        {"\xC2\xA0x", U'\u00A0', 2},
        {"\xE2\x88\x92", U'\u2212', 3},
        {"\xF0\x9F\x98\x80", U'\U0001F600', 4},
        {"\x80", U'\uFFFD', 1}, // a continuation byte alone
        {"\xC2", U'\uFFFD', 1}, // cut short
        {"\xE2\x88"
         "5",
         U'\uFFFD', 1},                     // cut by another character
        {"\xC0\xAE", U'\uFFFD', 1},         // overlong "."
        {"\xED\xA0\x80", U'\uFFFD', 1},     // a surrogate
        {"\xF4\x90\x80\x80", U'\uFFFD', 1}, // beyond U+10FFFF
        {"\xFF", U'\uFFFD', 1},
    };
    for (const DecodeCase& c : cases) {
        const DecodedPoint decoded = DecodeUtf8(c.text);
        EXPECT_EQ(decoded.point, c.point) << c.text;
        EXPECT_EQ(decoded.length, c.length) << c.text;
    }
}

TEST(Utf8, EncodesWhatItDecodes)
{
    for (const char32_t point : {U'.', U'\u00A0', U'\u202F', U'\u2212', U'\U0001F44D'}) {
        const std::string bytes = Utf8Of(point);
        EXPECT_EQ(DecodeUtf8(bytes).point, point);
        EXPECT_EQ(DecodeUtf8(bytes).length, bytes.size());
    }
}

} // namespace

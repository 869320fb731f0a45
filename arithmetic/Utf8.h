#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// The program's one reader and writer of UTF-8, the encoding of every cell text.

// The UTF-8 bytes of one code point (a scalar value): U'.' -> ".", U'\u00A0' -> "\xC2\xA0",
// U'\u202F' -> "\xE2\x80\xAF".
inline std::string Utf8Of(char32_t c)
{
    std::string out;
    const auto put = [&out](char32_t byte) { out += static_cast<char>(byte); };
    if (c < 0x80) {
        put(c);
    } else if (c < 0x800) {
        put(0xC0 | (c >> 6));
        put(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        put(0xE0 | (c >> 12));
        put(0x80 | ((c >> 6) & 0x3F));
        put(0x80 | (c & 0x3F));
    } else {
        put(0xF0 | (c >> 18));
        put(0x80 | ((c >> 12) & 0x3F));
        put(0x80 | ((c >> 6) & 0x3F));
        put(0x80 | (c & 0x3F));
    }
    return out;
}

// A byte that continues a character rather than starting one.
constexpr bool IsUtf8Continuation(char c)
{
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

// The code point at the start of `text` and the bytes it takes. A byte that starts no valid sequence (a stray
// continuation byte, an overlong or cut sequence, a surrogate, beyond U+10FFFF) reads as U+FFFD and takes one
// byte, so a scan always moves on; an empty text reads as U+FFFD taking nothing.
//   "a" -> {'a', 1}    "\xC2\xA0" -> {U+00A0, 2}    "\xE2\x88\x92" -> {U+2212, 3}    "\xC2" -> {U+FFFD, 1}
struct DecodedPoint
{
    char32_t point;
    std::size_t length;
};

constexpr DecodedPoint DecodeUtf8(std::string_view text)
{
    constexpr DecodedPoint Invalid{U'\uFFFD', 1};
    if (text.empty())
        return {U'\uFFFD', 0};
    const auto byte = [&text](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(0);
    if (lead < 0x80)
        return {lead, 1};
    std::size_t length = 0;
    char32_t point = 0;
    char32_t least = 0;
    if ((lead & 0xE0) == 0xC0) {
        length = 2;
        point = lead & 0x1F;
        least = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3;
        point = lead & 0x0F;
        least = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4;
        point = lead & 0x07;
        least = 0x10000;
    } else {
        return Invalid;
    }
    if (text.size() < length)
        return Invalid;
    for (std::size_t i = 1; i < length; ++i) {
        if (!IsUtf8Continuation(text[i]))
            return Invalid;
        point = (point << 6) | (byte(i) & 0x3F);
    }
    if (point < least || point > 0x10FFFF || (point >= 0xD800 && point <= 0xDFFF))
        return Invalid;
    return {point, length};
}

// Windows-1252 → UTF-8, and UTF-16 → Windows-1252.
#include "kernel/text_encoding.h"

#include <cstdint>

namespace {

// Code points of 0x80–0x9F, where Windows-1252 differs from Latin-1.
constexpr char16_t highControlRow[32] = {0x20AC, 0xFFFD, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                         0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0xFFFD, 0x017D, 0xFFFD,
                                         0xFFFD, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                         0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0xFFFD, 0x017E, 0x0178};

// Writes one code point as one, two or three UTF-8 bytes; for example 0xE9 is below 0x800, so it
// becomes 0xC0|(0xE9>>6)=0xC3 followed by 0x80|(0xE9&0x3F)=0xA9.
void appendUtf8(std::string &out, char32_t codePoint) {
    if (codePoint < 0x80) {
        out += static_cast<char>(codePoint);
    } else if (codePoint < 0x800) {
        out += static_cast<char>(0xC0 | (codePoint >> 6));
        out += static_cast<char>(0x80 | (codePoint & 0x3F));
    } else {
        // Every code point of the table is in the Basic Multilingual Plane.
        out += static_cast<char>(0xE0 | (codePoint >> 12));
        out += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (codePoint & 0x3F));
    }
}

} // namespace

namespace dzhost {

std::string utf8FromWindows1252(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        auto byte = static_cast<uint8_t>(c);
        // Only bytes 0x80–0x9F go through the table (byte 0x85 reads entry 5); every other byte is
        // taken as the code point of the same number.
        appendUtf8(out, byte >= 0x80 && byte < 0xA0 ? highControlRow[byte - 0x80] : char32_t(byte));
    }
    return out;
}

char windows1252FromUtf16(char16_t unit) {
    if (unit < 0x80 || (unit >= 0xA0 && unit <= 0xFF))
        return static_cast<char>(unit);
    // Anything else is looked up in the table; U+FFFD is skipped so a unit never maps back to an
    // undefined slot, and units 0x80–0x9F, which no entry holds, end as '?'.
    for (int i = 0; i < 32; ++i)
        if (highControlRow[i] == unit && unit != 0xFFFD)
            return static_cast<char>(0x80 + i);
    return '?';
}

} // namespace dzhost

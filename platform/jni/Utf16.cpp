/*
 * Converts between UTF-8 and UTF-16 one code point at a time. One decoder reads UTF-8 for both
 * conversion and repair, moving the caller's position as it goes, and one encoder writes UTF-8 for
 * both, so a repair is simply a decode followed by an encode. Malformed input turns into U+FFFD in
 * the output, and the functions have no separate error result.
 */
#include "Utf16.h"

namespace jni {

namespace {
constexpr char32_t kReplacement = 0xFFFD;

// Takes `cp` as a valid code point and does not check it; the callers have already replaced
// surrogates and bad sequences. U+72FC, for example, takes the three-byte branch and gives E7 8B
// BC.
void appendUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

// Decodes the code point at `pos` and advances past it. A malformed sequence
// yields U+FFFD and advances past its longest valid start (at least one byte),
// so that the next character is not swallowed. Overlong forms, encoded
// surrogates and values above U+10FFFF are malformed.
char32_t decodeUtf8(const std::string& text, size_t& pos) {
    // Plain char may be signed, and bytes from 0x80 up would then compare as negative.
    const auto byte = [&](size_t i) { return static_cast<unsigned char>(text[i]); };
    unsigned char lead = byte(pos);
    if (lead < 0x80) {
        ++pos;
        return lead;
    }
    size_t length;
    char32_t cp;
    unsigned char low = 0x80, high = 0xBF;  // allowed range of the second byte
    // C0 and C1 could only start overlong forms of ASCII, so they fall to the last branch together
    // with stray continuation bytes and F5 to FF.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        cp = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        cp = lead & 0x0F;
        // E0 with a second byte under A0 would encode a value below U+0800, and ED with one over
        // 9F a surrogate.
        if (lead == 0xE0) low = 0xA0;
        if (lead == 0xED) high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        cp = lead & 0x07;
        // F0 with a second byte under 90 would encode a value below U+10000, and F4 with one over
        // 8F a value above U+10FFFF.
        if (lead == 0xF0) low = 0x90;
        if (lead == 0xF4) high = 0x8F;
    } else {
        ++pos;
        return kReplacement;
    }
    size_t i = 1;
    for (; i < length; ++i) {
        if (pos + i >= text.size()) break;
        unsigned char next = byte(pos + i);
        unsigned char min = i == 1 ? low : 0x80, max = i == 1 ? high : 0xBF;
        // The byte that does not fit stays unread: E4 BD 62 stops at i = 2, giving one U+FFFD, and
        // 62 is then decoded as "b".
        if (next < min || next > max) break;
        cp = (cp << 6) | (next & 0x3F);
    }
    // `i` is at least 1 here, so the callers' loops always move forward.
    pos += i;
    return i == length ? cp : kReplacement;
}
}  // namespace

std::u16string utf8ToUtf16(const std::string& text) {
    std::u16string out;
    out.reserve(text.size());
    size_t pos = 0;
    while (pos < text.size()) {
        char32_t cp = decodeUtf8(text, pos);
        if (cp >= 0x10000) {
            // U+1F600 leaves 0xF600: its upper bits 0x3D give D83D and its low ten bits 0x200 give
            // DE00.
            cp -= 0x10000;
            out += static_cast<char16_t>(0xD800 + (cp >> 10));
            out += static_cast<char16_t>(0xDC00 + (cp & 0x3FF));
        } else {
            out += static_cast<char16_t>(cp);
        }
    }
    return out;
}

std::string utf16ToUtf8(const char16_t* units, size_t count) {
    std::string out;
    // Three bytes per unit is the most needed, since a pair makes four bytes out of two units.
    out.reserve(count * 3);
    for (size_t i = 0; i < count; ++i) {
        char32_t unit = units[i];
        // Of two high surrogates in a row the first is replaced alone, and the second can still
        // form a pair with what follows.
        if (unit >= 0xD800 && unit <= 0xDBFF && i + 1 < count && units[i + 1] >= 0xDC00 && units[i + 1] <= 0xDFFF) {
            appendUtf8(out, 0x10000 + ((unit - 0xD800) << 10) + (units[i + 1] - 0xDC00));
            ++i;
        } else if (unit >= 0xD800 && unit <= 0xDFFF) {
            appendUtf8(out, kReplacement);
        } else {
            appendUtf8(out, unit);
        }
    }
    return out;
}

std::string repairUtf8(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    size_t pos = 0;
    while (pos < text.size()) appendUtf8(out, decodeUtf8(text, pos));
    return out;
}

}  // namespace jni

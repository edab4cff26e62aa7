/*
 * Walks UTF-8 text one code point at a time to find, name or replace characters that would be
 * invisible or alter the display. The three scans share one strict decoder and step by the length
 * it returns, keeping no state between calls. They part at bytes it rejects: one reports U+FFFD
 * with a character position, one returns the byte offset, and one writes the byte in hex and
 * carries on.
 */
#include "core/HiddenCharacters.h"

#include <cstdint>
#include <cstdio>

namespace tpcalc {
namespace {

// The code point at `i` and its length in bytes; nothing when the bytes there are not UTF-8.
std::optional<std::pair<char32_t, std::size_t>> Decode(std::string_view text, std::size_t i) {
    const auto c = static_cast<unsigned char>(text[i]);
    std::size_t length = 0;
    std::uint32_t min = 0;
    if (c < 0x80) return std::pair<char32_t, std::size_t>{c, 1};
    if ((c & 0xE0) == 0xC0)
        length = 2, min = 0x80;
    else if ((c & 0xF0) == 0xE0)
        length = 3, min = 0x800;
    else if ((c & 0xF8) == 0xF0)
        length = 4, min = 0x10000;
    else
        return std::nullopt;
    // Checked before the continuation bytes are read, so a sequence cut off by the end of the text
    // is rejected, not read past.
    if (i + length > text.size()) return std::nullopt;
    // The shift leaves the lead byte's payload: 5, 4 or 3 bits for lengths 2, 3 and 4. E2 80 AE
    // starts as 2, then becomes 0x80 and 0x202E.
    std::uint32_t code = c & (0x7F >> length);
    for (std::size_t k = 1; k < length; ++k) {
        const auto next = static_cast<unsigned char>(text[i + k]);
        if ((next & 0xC0) != 0x80) return std::nullopt;
        code = code << 6 | (next & 0x3F);
    }
    // `min` rejects overlong forms: C0 80 would otherwise decode to 0, a second spelling of NUL.
    if (code < min || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return std::nullopt;
    return std::pair<char32_t, std::size_t>{code, length};
}

}  // namespace

bool IsHiddenCharacter(char32_t c) {
    return c < 0x20 || (c >= 0x7F && c <= 0x9F) || c == 0x061C || c == 0x200E || c == 0x200F ||
           (c >= 0x2028 && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069);
}

std::optional<HiddenCharacter> FirstHiddenCharacter(std::string_view text) {
    std::size_t position = 1;
    for (std::size_t i = 0; i < text.size(); ++position) {
        const auto decoded = Decode(text, i);
        if (!decoded) return HiddenCharacter{position, 0xFFFD};
        if (IsHiddenCharacter(decoded->first)) return HiddenCharacter{position, decoded->first};
        i += decoded->second;
    }
    return std::nullopt;
}

std::optional<std::size_t> FirstInvalidUtf8Byte(std::string_view text) {
    for (std::size_t i = 0; i < text.size();) {
        const auto decoded = Decode(text, i);
        if (!decoded) return i;
        i += decoded->second;
    }
    return std::nullopt;
}

std::string CodeText(char32_t code) {
    char text[16];
    std::snprintf(text, sizeof text, "U+%04X", static_cast<unsigned>(code));
    return text;
}

std::string HiddenCharacterText(const HiddenCharacter& hidden) {
    return "управляющий символ " + CodeText(hidden.code) + " (знак " + std::to_string(hidden.position) + ")";
}

std::string ShownSafely(std::string_view text) {
    std::string shown;
    shown.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const auto decoded = Decode(text, i);
        if (!decoded) {
            char byte[8];
            std::snprintf(byte, sizeof byte, "<0x%02X>", static_cast<unsigned>(static_cast<unsigned char>(text[i])));
            shown += byte;
            // One byte only, so a valid character right after a broken lead byte is still decoded.
            ++i;
        } else if (IsHiddenCharacter(decoded->first)) {
            shown.append(1, '<').append(CodeText(decoded->first)).append(1, '>');
            i += decoded->second;
        } else {
            shown.append(text.substr(i, decoded->second));
            i += decoded->second;
        }
    }
    return shown;
}

}  // namespace tpcalc

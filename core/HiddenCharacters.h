#pragma once
// Characters a one-line text from a file must not hold: they are invisible where it is shown
// or change how it reads (a terminal's escape sequence, a NUL that cuts it, a right-to-left
// override that reverses it). One rule for the tariff's texts and the saved calculation's.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace tpcalc {

// The C0 and C1 controls, DEL, the bidirectional marks, embeddings, overrides and isolates,
// and the line and paragraph separators.
bool IsHiddenCharacter(char32_t code);

struct HiddenCharacter {
    std::size_t position;  // in characters, from 1
    char32_t code;
};

// The first hidden character of UTF-8 `text`; nothing when there is none. A byte that is
// not UTF-8 counts as one, with U+FFFD as its code.
std::optional<HiddenCharacter> FirstHiddenCharacter(std::string_view text);

// The byte offset (from 0) of the first byte that is not UTF-8; nothing when `text` is UTF-8.
std::optional<std::size_t> FirstInvalidUtf8Byte(std::string_view text);

// "U+202E".
std::string CodeText(char32_t code);

// What names the character for a reader: "управляющий символ U+001B (знак 3)".
std::string HiddenCharacterText(const HiddenCharacter& hidden);

// The text with every hidden character written as its code in angle brackets ("<U+001B>"),
// and every byte that is not UTF-8 as "<0xFF>": safe to write to a terminal or a window.
std::string ShownSafely(std::string_view text);

}  // namespace tpcalc

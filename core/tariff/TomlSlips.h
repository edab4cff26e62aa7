#pragma once
// What a file that does not parse as TOML most likely got wrong, said as what to write: a
// date written the Russian way (01.01.2027), a number with a decimal comma (371,32), a
// text without quotes. No Qt.
#include <string>
#include <string_view>

namespace tpcalc {

struct TomlSlip {
    std::string russian, english;
};

// The message for a parse error on `line` (1-based) of `bytes`; `parser` is the parser's
// own description, kept where no slip is recognised.
TomlSlip SlipAt(std::string_view bytes, int line, const std::string& parser);

}  // namespace tpcalc

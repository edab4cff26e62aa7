/*
 * Turns the line number of a TOML parse error into advice by looking again at that one line of
 * text. The line is split at its first equals sign, and the value is tested for a dotted date,
 * then for a decimal comma. A match quotes the key with a corrected value in Russian and English;
 * otherwise the parser's own description is passed on.
 */
#include "core/tariff/TomlSlips.h"

#include <cctype>

namespace tpcalc {
namespace {

// Lines count from 1; a number past the last line gives an empty view, which then holds no equals
// sign.
std::string_view LineOf(std::string_view bytes, int line) {
    std::size_t at = 0;
    for (int n = 1; n < line && at != std::string_view::npos; ++n) {
        at = bytes.find('\n', at);
        if (at != std::string_view::npos) ++at;
    }
    if (at == std::string_view::npos || at > bytes.size()) return {};
    const std::size_t end = bytes.find('\n', at);
    return bytes.substr(at, end == std::string_view::npos ? std::string_view::npos : end - at);
}

// Dropping '\r' matters for files with CRLF endings: left on, it would make a date 11 characters
// long and miss the size test.
std::string_view Trimmed(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
    return s;
}

// A count of 0 passes, so callers must rule out empty runs themselves.
bool Digits(std::string_view s, std::size_t from, std::size_t count) {
    if (from + count > s.size()) return false;
    for (std::size_t i = from; i < from + count; ++i)
        if (!std::isdigit(static_cast<unsigned char>(s[i]))) return false;
    return true;
}

}  // namespace

TomlSlip SlipAt(std::string_view bytes, int line, const std::string& parser) {
    const std::string_view text = LineOf(bytes, line);
    const std::size_t equals = text.find('=');
    if (equals != std::string_view::npos) {
        const std::string_view key = Trimmed(text.substr(0, equals));
        std::string_view value = Trimmed(text.substr(equals + 1));
        // Cutting at a '#' inside quotes does no harm here, since a value starting with a quote
        // matches neither pattern.
        if (const std::size_t hash = value.find('#'); hash != std::string_view::npos)
            value = Trimmed(value.substr(0, hash));
        const std::string k(key);
        // 01.01.2027: a date as the windows write it.
        if (value.size() == 10 && Digits(value, 0, 2) && value[2] == '.' && Digits(value, 3, 2) && value[5] == '.' &&
            Digits(value, 6, 4)) {
            // 31.12.2027 becomes 2027-12-31.
            const std::string iso = std::string(value.substr(6, 4)) + "-" + std::string(value.substr(3, 2)) + "-" +
                                    std::string(value.substr(0, 2));
            return {"«" + k + "»: дата пишется в виде ГГГГ-ММ-ДД без кавычек: " + k + " = " + iso,
                    "'" + k + "': a date is written YYYY-MM-DD without quotes: " + k + " = " + iso};
        }
        // 371,32: a number with a decimal comma.
        const std::size_t comma = value.find(',');
        // Both sides of the comma need a digit: 371,32 passes, while ",5", "5," and "1,234,5" go
        // to the parser's message.
        if (comma != std::string_view::npos && comma > 0 && Digits(value, 0, comma) &&
            Digits(value, comma + 1, value.size() - comma - 1) && comma + 1 < value.size()) {
            std::string fixed(value);
            fixed[comma] = '.';
            return {"«" + k + "»: число пишется строкой в кавычках с десятичной точкой: " + k + " = \"" + fixed + "\"",
                    "'" + k + "': a number is written as a quoted string with a decimal point: " + k + " = \"" + fixed +
                        "\""};
        }
    }
    return {"файл не разбирается как TOML: " + parser, "the file does not parse as TOML: " + parser};
}

}  // namespace tpcalc

/*
 * Converts between a literal report text and its placeholder template, working on the rate's
 * decimal text throughout. ReportTemplate looks for the one place where the rate stands, doubles
 * the braces around it and keeps the result only if ExpandReport turns it back into the same text.
 * Both take the per-km form from PerKmText, so what one replaces the other writes identically.
 * StaleRate goes another way: it normalizes the numbers that follow the word for rate and compares
 * them with the row's own.
 */
#include "core/tariff/ReportTemplate.h"

#include <algorithm>
#include <array>
#include <utility>

namespace tpcalc {
namespace {

constexpr std::string_view kRate = "rate", kRateKm = "rate_km";

bool Digit(char c) { return c >= '0' && c <= '9'; }

// Where `number` stands in `text` as a number of its own (no digit, point or comma
// joined to it), if it does exactly once.
std::optional<std::size_t> OnlyPlace(std::string_view text, std::string_view number) {
    std::optional<std::size_t> found;
    for (std::size_t at = text.find(number); at != std::string_view::npos; at = text.find(number, at + 1)) {
        const std::size_t end = at + number.size();
        // The two sides differ on purpose: a point or comma before the number always joins it, but
        // one after it joins only if a digit follows. So "46.37" is found in "46.37." at the end
        // of a sentence, but not in "146.37" or "46.375".
        const bool before = at > 0 && (Digit(text[at - 1]) || text[at - 1] == '.' || text[at - 1] == ',');
        const bool after = end < text.size() && (Digit(text[end]) || ((text[end] == '.' || text[end] == ',') &&
                                                                      end + 1 < text.size() && Digit(text[end + 1])));
        if (before || after) continue;
        // A second standalone occurrence makes the place ambiguous, so neither is used.
        if (found) return std::nullopt;
        found = at;
    }
    return found;
}

// Doubles each brace, so that ExpandReport reads it as text and not as the start or end of a
// placeholder.
std::string Braced(std::string_view text) {
    std::string out;
    for (char c : text) {
        if (c == '{' || c == '}') out += c;
        out += c;
    }
    return out;
}

// A decimal's digits without leading zeros and, after the point, trailing ones.
std::string Normal(std::string text) {
    for (char& c : text)
        if (c == ',') c = '.';
    // Trailing zeros are dropped only after a point; in "7001500" they carry value. "0371,50"
    // becomes "371.5", and "0.00" shrinks to "0." and then to "0".
    if (text.find('.') != std::string::npos) {
        while (!text.empty() && text.back() == '0') text.pop_back();
        if (!text.empty() && text.back() == '.') text.pop_back();
    }
    const std::size_t first = text.find_first_not_of('0');
    if (first == std::string::npos) return "0";
    return text[first] == '.' ? "0" + text.substr(first) : text.substr(first);
}

}  // namespace

std::string PerKmText(std::string_view rate) {
    std::string km = ShiftedThousand(rate);
    const std::size_t point = km.find('.');
    if (point == std::string::npos) return km + ".00";
    // A single decimal gets one zero; longer fractions stay as they are and are not rounded.
    if (km.size() - point - 1 < 2) km += '0';
    return km;
}

std::optional<std::string> StaleRate(std::string_view text, std::string_view rate) {
    // An empty rate normalizes to "0" in both forms, so a non-zero number stated in the text then
    // counts as stale.
    const std::string own = Normal(std::string(rate)), km = Normal(ShiftedThousand(rate));
    // "тавка": "Ставка" and "ставка" alike; the number comes within a few characters
    // (" руб/км: ", " : ").
    for (std::size_t at = text.find("тавка"); at != std::string_view::npos; at = text.find("тавка", at + 1)) {
        std::size_t i = at + std::string_view("тавка").size();
        // The window is counted in bytes, and a Cyrillic letter takes two in UTF-8. Only the first
        // digit must lie inside it; the number may run past.
        const std::size_t limit = std::min(text.size(), i + 24);
        while (i < limit && !Digit(text[i])) ++i;
        // No number near this mention; a later one may still state the rate.
        if (i >= limit) continue;
        std::size_t end = i;
        while (end < text.size() && (Digit(text[end]) || ((text[end] == '.' || text[end] == ',') &&
                                                          end + 1 < text.size() && Digit(text[end + 1]))))
            ++end;
        const std::string stated(text.substr(i, end - i));
        const std::string normal = Normal(stated);
        if (normal != own && normal != km) return stated;
    }
    return std::nullopt;
}

std::string ShiftedThousand(std::string_view decimal) {
    const std::size_t point = decimal.find('.');
    std::string whole(decimal.substr(0, point));
    // Padding the fraction to three digits guarantees there are three to move. "371.32203" splits
    // into "371" and "32203", giving "371322" and "03"; "0.05" gives "0050", whose leading zeros
    // are then cut to "50". The separator must be a point.
    std::string fraction(point == std::string_view::npos ? std::string_view() : decimal.substr(point + 1));
    while (fraction.size() < 3) fraction += '0';
    whole += fraction.substr(0, 3);
    fraction.erase(0, 3);
    const std::size_t first = whole.find_first_not_of('0');
    whole = first == std::string::npos ? "0" : whole.substr(first);
    return fraction.empty() ? whole : whole + "." + fraction;
}

ExpandedReport ExpandReport(std::string_view text, std::string_view rate) {
    ExpandedReport out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        // Doubled braces are taken before placeholders, so "{{rate}}" comes out as the literal
        // "{rate}".
        if ((c == '{' || c == '}') && i + 1 < text.size() && text[i + 1] == c) {
            out.text += c;
            ++i;
            continue;
        }
        if (c == '}') {
            // On a problem the text holds only what was expanded so far, so callers must look at
            // the problem first.
            out.problem = "одиночная «}»: фигурная скобка в тексте пишется двумя: }}";
            out.problemEnglish = "a lone '}': a brace in the text is written twice: }}";
            return out;
        }
        if (c != '{') {
            out.text += c;
            continue;
        }
        const std::size_t close = text.find('}', i);
        const std::string_view name =
            close == std::string_view::npos ? text.substr(i + 1) : text.substr(i + 1, close - i - 1);
        if (close == std::string_view::npos || (name != kRate && name != kRateKm)) {
            // The name is cut to 20 bytes, because without a closing brace it would run to the end
            // of the text.
            const std::string unknown =
                "{" + std::string(name.substr(0, 20)) + (close == std::string_view::npos ? "" : "}");
            out.problem = "неизвестная подстановка «" + unknown +
                          "»: допустимы {rate} (ставка, как написана) и {rate_km} (ставка, сдвинутая на три "
                          "знака: за км), фигурная скобка пишется двумя: {{";
            out.problemEnglish = "unknown placeholder '" + unknown +
                                 "': known are {rate} (the rate as written) and {rate_km} (the rate shifted by three "
                                 "places: per km); a brace is written twice: {{";
            return out;
        }
        if (rate.empty()) {
            out.problem = "у строки без ставки нет {" + std::string(name) + "}";
            out.problemEnglish = "a row without a rate has no {" + std::string(name) + "}";
            return out;
        }
        out.text += name == kRate ? std::string(rate) : PerKmText(rate);
        // Lands on the closing brace; the loop's own increment steps past it.
        i = close;
    }
    return out;
}

std::optional<std::string> ReportTemplate(std::string_view text, std::string_view rate) {
    if (rate.empty()) return std::nullopt;
    // Kept in a local variable because the pairs below hold views into it.
    const std::string km = PerKmText(rate);
    // The per-km form is tried first and at most one placeholder is written: where a text states
    // both forms, the plain rate stays literal.
    for (const auto& [number, name] : std::array{std::pair<std::string_view, std::string_view>(km, kRateKm),
                                                 std::pair<std::string_view, std::string_view>(rate, kRate)}) {
        const auto at = OnlyPlace(text, number);
        if (!at) continue;
        std::string braced =
            Braced(text.substr(0, *at)) + "{" + std::string(name) + "}" + Braced(text.substr(*at + number.size()));
        const ExpandedReport back = ExpandReport(braced, rate);
        // A template that does not expand back exactly is dropped, and the next form is tried.
        if (back.problem.empty() && back.text == text) return braced;
    }
    return std::nullopt;
}

}  // namespace tpcalc

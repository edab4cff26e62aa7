/*
 * Writes a tariff's dates, validity and decision as text, and looks up the variants it prices.
 * Date texts take a fast path for fields that fit their widths and fall back to snprintf for the
 * rest. MissingVariants runs the program's table through Variant, so both agree on what the tariff
 * has.
 */
#include "core/tariff/Tariff.h"

#include <cstdio>
#include <ctime>

#include "core/tariff/Measures.h"

namespace tpcalc {
namespace {

bool Leap(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

std::string Format(const char* format, int a, int b, int c) {
    // Room for 15 characters and the terminator; snprintf cuts off whatever goes beyond.
    char text[16];
    std::snprintf(text, sizeof text, format, a, b, c);
    return text;
}

// Fields of `widths` digits each, zero-padded, `separator` between: snprintf costs
// 1.6 k instructions a date, and start-up writes two for every expired file.
std::string Digits(const int (&fields)[3], const int (&widths)[3], char separator) {
    std::string text;
    for (int f = 0; f < 3; ++f) {
        if (f) text.push_back(separator);
        const std::size_t at = text.size();
        text.append(widths[f], '0');
        // Fills the zeros from the right, so 7 in width 2 gives "07". Digits beyond the width
        // would be lost, which is why callers ask Writable first.
        for (int k = widths[f] - 1, value = fields[f]; k >= 0; --k, value /= 10) text[at + k] = char('0' + value % 10);
    }
    return text;
}

// Asks only whether the fields fit, not whether the day exists: an all-zero date passes and is
// written as "00.00.0000".
bool Writable(const Date& d) {
    return d.year >= 0 && d.year <= 9999 && d.month >= 0 && d.month <= 99 && d.day >= 0 && d.day <= 99;
}

}  // namespace

bool Date::Valid() const {
    static constexpr int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // The month is checked before it indexes kDays.
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1) return false;
    // February gains a day in leap years: 29 in 2028 and 2000, but 28 in 2100, which divides by
    // 100 and not by 400.
    return day <= kDays[month - 1] + (month == 2 && Leap(year) ? 1 : 0);
}

std::string Date::Text() const {
    return Writable(*this) ? Digits({day, month, year}, {2, 2, 4}, '.') : Format("%02d.%02d.%04d", day, month, year);
}

std::string Date::Iso() const {
    return Writable(*this) ? Digits({year, month, day}, {4, 2, 2}, '-') : Format("%04d-%02d-%02d", year, month, day);
}

Date Today() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // The C library counts years from 1900 and months from 0.
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
}

bool TariffIdentity::ValidOn(const Date& day) const {
    // Both ends are inclusive. Dates compare by year, month and day, in the order the fields are
    // declared. A tariff without a first day is valid on no day here, although ValidityText calls
    // it unlimited.
    return validFrom && *validFrom <= day && (!validTo || day <= *validTo);
}

std::string TariffIdentity::ValidityText() const {
    if (!validFrom) return "не ограничен";
    if (!validTo) return "с " + validFrom->Text() + ", без окончания";
    return "с " + validFrom->Text() + " по " + validTo->Text();
}

std::string TariffIdentity::ValidityEnglish() const {
    if (!validFrom) return "unlimited";
    if (!validTo) return "from " + validFrom->Iso() + ", no end";
    return "from " + validFrom->Iso() + " to " + validTo->Iso();
}

std::string TariffIdentity::DecisionText() const {
    if (decision.name.empty() && decision.number.empty() && !decision.date) return "Решение не указано";
    std::string text = decision.name;
    if (decision.date) text += " от " + decision.date->Text();
    if (!decision.number.empty()) text += " № " + decision.number;
    return text;
}

const MeasureVariant* Tariff::Variant(std::string_view dialog, int variant) const {
    // The pointer returned leads into this tariff's own vector, so it must not be kept past a
    // change to the variants or the tariff's end.
    for (const MeasureVariant& v : variants)
        if (v.dialog == dialog && v.variant == variant) return &v;
    return nullptr;
}

std::vector<std::string> Tariff::MissingVariants() const {
    std::vector<std::string> missing;
    for (const ProgramVariant& v : ProgramVariants())
        if (!Variant(v.dialog, v.variant))
            missing.push_back(std::string(v.dialog) + ", вариант " + std::to_string(v.variant) + " (" + v.about + ")");
    return missing;
}

std::size_t Tariff::RowCount() const {
    std::size_t count = 0;
    for (const MeasureVariant& v : variants) count += v.rows.size();
    return count;
}

}  // namespace tpcalc

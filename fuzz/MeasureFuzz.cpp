// libFuzzer target for one add of a measure: a length or power text of up to a few
// thousand bytes through the one reader the edits use, the row's cost, its report line
// and the accumulation. The reader is checked against a plain reading of the same text
// by the C library; the amounts against the money rules' bounds.
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include "core/Errors.h"
#include "core/Money.h"
#include "core/NumberText.h"
#include "core/RateRow.h"
#include "core/tariff/CalculationState.h"
#include "fuzz/Check.h"
#include "tests/core/ExtendedTesting.h"

using fuzz::Check;

namespace {

constexpr const char* kReportText = "Тип: проверочный.  Стоимость нужного участка: ";

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// What a reader of numbers makes of the text, read plainly: blanks, a sign, digits with
// at most one separator, point or comma (digits or the separator must be there), an exponent whose digits
// may be missing, blanks; the value from the C library. An exponent is read while it is
// below 500, so more than four significant exponent digits, or four from 5000 up, are
// refused.
struct Reading {
    bool number = false;
    long double value = 0;
};

Reading ReadPlainly(std::string_view s, char separator) {
    std::size_t i = 0;
    const auto skip = [&](auto accept) {
        const std::size_t from = i;
        while (i < s.size() && accept(s[i])) ++i;
        return s.substr(from, i - from);
    };
    const auto sign = [&] { return i < s.size() && (s[i] == '+' || s[i] == '-') ? s[i++] : '+'; };
    skip([](char c) { return c == ' '; });
    std::string c(1, sign());
    const std::string_view whole = skip(IsDigit);
    c += whole.empty() ? "0" : whole;
    bool separated = false;
    if (i < s.size() && (s[i] == '.' || s[i] == ',' || s[i] == separator)) {
        ++i;
        separated = true;
        c += '.';
        c += skip(IsDigit);
    }
    if (whole.empty() && !separated) return {};
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        ++i;
        c += 'e';
        c += sign();
        skip([](char d) { return d == '0'; });
        const std::string_view digits = skip(IsDigit);
        if (digits.size() > 4 || (digits.size() == 4 && digits.substr(0, 3) >= "500")) return {};
        c += digits.empty() ? "0" : digits;
    }
    skip([](char d) { return d == ' '; });
    if (i != s.size()) return {};
    return {true, std::strtold(c.c_str(), nullptr)};
}

enum class Outcome { Read, Conversion, Overflow, Negative };

Outcome ReadWithTheReader(std::string_view text, double& value) {
    try {
        value = tpcalc::ReadAmount(text);
        return Outcome::Read;
    } catch (const tpcalc::ConversionError&) {
        return Outcome::Conversion;
    } catch (const tpcalc::OverflowError&) {
        return Outcome::Overflow;
    } catch (const tpcalc::NegativeValueError&) {
        return Outcome::Negative;
    }
}

// The reader and the plain reading agree: on whether the text is a number, on the value
// to within a double's precision (only the first 19 digits are exact in extended), and on
// the refusal of a value a double cannot hold or that is below zero. Values on the edge of
// the extended or double range, or below the smallest extended, may fall either way.
void CompareReadings(std::string_view text, const Reading& plain, Outcome outcome, double value) {
    if (!plain.number) {
        Check(outcome == Outcome::Conversion, "not a number is refused", text);
        return;
    }
    const long double v = plain.value;
    const long double magnitude = std::fabs(v);
    const bool edgeOfExtended = magnitude > LDBL_MAX / 2;
    const bool edgeOfDouble = magnitude > DBL_MAX * (1 - 1e-15L) && magnitude < DBL_MAX * (1 + 1e-15L);
    const bool belowExtended = magnitude < LDBL_MIN * 1e-10L;
    if (edgeOfExtended) return;
    if (std::isinf(v)) {
        Check(outcome == Outcome::Conversion, "beyond the extended range is refused", text);
    } else if (magnitude > DBL_MAX && !edgeOfDouble) {
        Check(outcome == Outcome::Overflow, "beyond a double is an overflow", text);
    } else if (v < 0 && !belowExtended && !edgeOfDouble) {
        Check(outcome == Outcome::Negative, "a negative value is refused", text);
    } else if (!edgeOfDouble && !belowExtended) {
        Check(outcome == Outcome::Read, "a number is read", text);
        const double expected = static_cast<double>(v);
        const double ulp = std::nextafter(std::fabs(expected), INFINITY) - std::fabs(expected);
        Check(std::fabs(value - expected) <= ulp, "value within a double's precision", text);
    }
}

// The rate: up to 12 digits with up to 8 decimals, as the rate tables write them, read as
// the extended nearest to that decimal (the tables' constants are such literals).
struct Rate {
    tpcalc::Extended extended;
    long double plain;
};

Rate MakeRate(const std::uint8_t* bytes) {
    std::uint64_t digits = 0;
    for (int i = 0; i < 5; ++i) digits = digits << 8 | bytes[i];
    const int decimals = bytes[5] % 9;
    std::string text = std::to_string(digits % 1000000000000);
    if (text.size() <= static_cast<std::size_t>(decimals)) text.insert(0, decimals + 1 - text.size(), '0');
    std::string plain = text;
    plain.insert(plain.size() - decimals, ".");
    text.insert(text.size() - decimals, 1, tpcalc::DecimalSeparator());
    return {tpcalc::TextToAmount(text), std::strtold(plain.c_str(), nullptr)};
}

// A cost is a whole number of kopecks within half a kopeck of its product, or the
// rounding refuses a product of 2^63 kopecks or more; a product beyond a double overflows.
// The cost, when there is one.
std::optional<double> CheckCost(const tpcalc::RateRow& row, double basis, long double product, std::string_view text) {
    const long double kopecks = std::fabs(product) * 100;
    double cost = 0;
    try {
        cost = tpcalc::RowCost(row, basis, basis);
    } catch (const tpcalc::OverflowError&) {
        Check(std::fabs(product) > DBL_MAX * (1 - 1e-15L), "overflow only beyond a double", text);
        return std::nullopt;
    } catch (const tpcalc::InvalidOperationError&) {
        Check(kopecks > 9.2233720368e18L, "invalid operation only from 2^63 kopecks", text);
        return std::nullopt;
    }
    Check(kopecks < 9.2233720369e18L, "2^63 kopecks are refused", text);
    const long double stored = static_cast<double>(product);
    Check(std::fabs(cost - stored) <= 0.005L * (1 + 1e-15L) + std::fabs(stored) * 0x1p-52L, "within half a kopeck",
          text);
    const long double inKopecks = static_cast<long double>(cost) * 100;
    Check(std::fabs(inKopecks - std::rint(inKopecks)) <= std::fabs(inKopecks) * 0x1p-51L, "whole kopecks", text);

    const std::string line = tpcalc::ReportLine(row, cost);
    const std::string amount = tpcalc::AmountToText(cost);
    if (row.basis == tpcalc::Basis::Fixed) {
        Check(line == kReportText, "a lump sum writes its text alone", line);
    } else {
        Check(line == kReportText + amount, "report text, then the cost", line);
    }
    const std::size_t point = amount.find(tpcalc::DecimalSeparator());
    if (cost < 1e13) {
        Check(point == std::string::npos || amount.size() - point - 1 <= 2, "at most two decimals", amount);
        const double back = static_cast<double>(tpcalc::TextToAmount(amount));
        const double ulp = std::nextafter(cost, INFINITY) - cost;
        Check(std::fabs(back - cost) <= ulp, "the cost's text reads back", amount);
    }
    return cost;
}

// Adding the same cost n times: the VAT is within half a kopeck of the factor's share, and
// the totals are the sums to within a double's rounding per add.
void CheckAccumulation(double cost, bool cable, int adds, std::string_view text) {
    const tpcalc::Extended factor = cable ? tpcalc::kVat18 : tpcalc::kVat20;
    const long double share = cable ? 0.18L : 0.2L;
    tpcalc::CalculationState state;
    for (int i = 0; i < adds; ++i) state.AddMeasure(cost, factor);
    const double vat = tpcalc::VatOf(cost, factor);
    Check(std::fabs(vat - share * cost) <= 0.005L * (1 + 1e-15L) + cost * 0x1p-52L, "VAT within half a kopeck", text);
    const long double n = adds;
    const long double slack = n * n * 0x1p-52L;
    const auto near = [&](double total, long double sum) { return std::fabs(total - sum) <= std::fabs(sum) * slack; };
    Check(near(state.lastMile.withoutVat, n * cost), "last-mile net", text);
    Check(near(state.lastMile.vat, n * vat), "last-mile VAT", text);
    Check(near(state.lastMile.withVat, n * (static_cast<long double>(cost) + vat)), "last-mile gross", text);
    Check(state.total.withoutVat == state.lastMile.withoutVat && state.total.vat == state.lastMile.vat &&
              state.total.withVat == state.lastMile.withVat,
          "the totals add what the last mile adds", text);
}

const tpcalc::Basis kBases[] = {tpcalc::Basis::PerMetre, tpcalc::Basis::PerKw, tpcalc::Basis::Fixed,
                                tpcalc::Basis::CablePerMetre};

}  // namespace

// The input: a byte of choices (bit 0 the separator, bits 1-2 the basis, bits 4-7 the
// number of adds less one), six bytes of the rate, then the text.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 7) return 0;
    const char separator = (data[0] & 1) ? ',' : '.';
    tpcalc::SetDecimalSeparator(separator);
    const tpcalc::Basis basis = kBases[(data[0] >> 1) & 3];
    const int adds = (data[0] >> 4) + 1;
    const Rate rate = MakeRate(data + 1);
    Check(tpcalc::ToLongDouble(rate.extended) == rate.plain, "a rate of up to 12 digits reads exactly", "rate");
    const std::string_view text(reinterpret_cast<const char*>(data) + 7, size - 7);

    double value = 0;
    const Outcome outcome = ReadWithTheReader(text, value);
    CompareReadings(text, ReadPlainly(text, separator), outcome, value);
    if (outcome != Outcome::Read) return 0;
    Check(value >= 0 && std::isfinite(value), "a read value is a length or a power", text);

    const tpcalc::RateRow row{"проверочный", rate.extended, basis, kReportText};
    const bool cable = basis == tpcalc::Basis::CablePerMetre;
    long double product = basis == tpcalc::Basis::Fixed ? rate.plain : value * rate.plain;
    if (cable) product *= static_cast<long double>(tpcalc::kCableFactor);
    if (const std::optional<double> cost = CheckCost(row, value, product, text))
        CheckAccumulation(*cost, cable, adds, text);
    return 0;
}

// Fuzz target: any bytes as an installed tariff file. Either the file is refused, with
// each problem at a place in it and said in words, or every figure it yields is one the
// file states plainly: every variant the program has, in order, each row with its texts,
// a positive rate read exactly from its decimal (a lump sum to the double), VAT factors
// below 1, the validity in order. A bad file never charges.
#include <algorithm>
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/ExtendedLiteral.h"
#include "core/tariff/Measures.h"
#include "core/tariff/TariffReader.h"
#include "fuzz/Check.h"

using fuzz::Check;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const tpcalc::TariffReading reading = tpcalc::ReadTariff(text, "fuzz.toml");
    Check(reading.Good() != !reading.problems.empty(), "a tariff xor problems", text);
    for (const tpcalc::TariffProblem& p : reading.problems) {
        Check(p.file == "fuzz.toml" && p.line >= 1 && p.column >= 1 && !p.message.empty(), "a placed problem", text);
        Check(p.line <= 1 + static_cast<int>(std::count(text.begin(), text.end(), '\n')) + 1, "a line of the file",
              text);
    }
    if (!reading.tariff) return 0;
    const tpcalc::Tariff& t = *reading.tariff;
    Check(!t.identity.title.empty() && !t.identity.gridCompany.empty() && t.identity.digest.size() == 64, "identity",
          text);
    Check(t.identity.validFrom.has_value() && t.identity.validFrom->Valid(), "valid_from", text);
    Check(!t.identity.validTo || (t.identity.validTo->Valid() && *t.identity.validFrom <= *t.identity.validTo),
          "validity in order", text);
    Check(t.organisational.rate > 0 && t.organisational.rate < 1e300, "organisational rate", text);
    Check(t.organisational.vatFactor >= tpcalc::Extended{0} && t.organisational.vatFactor < tpcalc::Extended{1},
          "organisational VAT", text);
    const auto program = tpcalc::ProgramVariants();
    Check(t.variants.size() == program.size(), "every variant", text);
    for (std::size_t i = 0; i < program.size(); ++i) {
        const tpcalc::MeasureVariant& v = t.variants[i];
        Check(v.dialog == program[i].dialog && v.variant == program[i].variant, "the program's order", text);
        Check(!v.rows.empty(), "rows", text);
        Check(v.vatFactor >= tpcalc::Extended{0} && v.vatFactor < tpcalc::Extended{1}, "variant VAT", text);
        for (const tpcalc::RateRow& row : v.rows) {
            Check(!row.listText.empty(), "list text", text);
            if (row.vatFactor)
                Check(*row.vatFactor >= tpcalc::Extended{0} && *row.vatFactor < tpcalc::Extended{1}, "row VAT", text);
            if (row.basis == tpcalc::Basis::NoRate) {
                Check(row.rateText.empty(), "no rate, no rate text", text);
                continue;
            }
            Check(!row.reportText.empty(), "report text", text);
            Check(row.rate > tpcalc::Extended{0} && row.rate.IsFinite(), "a positive rate", text);
            if (row.basis == tpcalc::Basis::Fixed) {
                double d = 0;
                std::from_chars(row.rateText.data(), row.rateText.data() + row.rateText.size(), d);
                Check(row.rate == tpcalc::Extended{d}, "a lump sum is its double", text);
            } else {
                Check(row.rate == tpcalc::NearestExtended(row.rateText), "a rate is its decimal", text);
            }
        }
    }
    return 0;
}

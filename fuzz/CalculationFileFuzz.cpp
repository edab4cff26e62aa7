// libFuzzer target for the calculation a PDF carries: any bytes up to the size limit
// through the reader. Nothing but CalculationFileError may come out of it; what it
// accepts writes a document that reads back to the same bytes, and every number text it
// passes on holds only what a numeric edit can take.
#include <cstdint>
#include <string>
#include <string_view>

#include "core/tariff/CalculationFile.h"
#include "fuzz/Check.h"

using fuzz::Check;

namespace {

bool Typeable(const std::string& s) {
    for (char c : s)
        if (!((c >= '0' && c <= '9') || c == '.' || c == ' ' || c == 'e' || c == 'E' || c == '+' || c == '-'))
            return false;
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    tpcalc::SavedCalculation c;
    try {
        c = tpcalc::ReadCalculation(text);
    } catch (const tpcalc::CalculationFileError&) {
        return 0;
    }
    Check(c.steps.method >= 0 && c.steps.method < 2 && c.steps.voltage >= 0 && c.steps.voltage < 2 &&
              c.steps.category >= 0 && c.steps.category < 3,
          "the steps are items of their groups", text);
    Check(Typeable(c.steps.power) && !c.steps.power.empty(), "the power is typeable", text);
    Check(c.measureAmounts.size() == c.measures.size(), "one amount per measure", text);
    for (const tpcalc::MeasureInput& m : c.measures) {
        Check(m.measure >= 0 && m.row >= 0 && m.variant >= 1 && m.variant <= 4, "a measure's numbers in range", text);
        Check(Typeable(m.length), "a length is typeable", text);
    }
    const std::string written = tpcalc::WriteCalculation(c);
    const std::string again = tpcalc::WriteCalculation(tpcalc::ReadCalculation(written));
    Check(again == written, "what is accepted writes a document that reads back the same", text);
    return 0;
}

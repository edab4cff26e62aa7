#pragma once
// The calculation a sheet's PDF carries as an attachment: a JSON document with its format's
// name and version, the inputs in the order given, the tariff it was computed by and the
// amounts the sheet states. What is read back comes from a file anyone can edit: every
// field is checked before any of it is used.
#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/Amounts.h"
#include "core/Errors.h"
#include "core/Journal.h"

namespace tpcalc {

inline constexpr const char* kCalculationFormat = "tpcalc-calculation";
inline constexpr int kCalculationVersion = 1;
// The attachment's name inside the PDF.
inline constexpr const char* kCalculationFileName = "calculation.json";
// Far above any real calculation (a thousand measures take some 150 KB).
inline constexpr std::size_t kCalculationMaxBytes = 1024 * 1024;

// Which rates a calculation was computed by, as the document names them.
struct SavedTariff {
    std::string title;
    std::string company;
    std::string decision;   // the decision that approved the rates
    std::string validFrom;  // "ГГГГ-ММ-ДД"; empty for the built-in rates, which state no dates
    std::string validTo;    // "ГГГГ-ММ-ДД", empty while open-ended
    std::string digest;     // of the tariff's contents: the same name with other rates differs
    bool operator==(const SavedTariff&) const = default;
};

struct SavedCalculation {
    std::string madeAt;  // "ГГГГ-ММ-ДДTЧЧ:ММ:СС", the sheet's date and time
    StepInputs steps;
    std::vector<MeasureInput> measures;
    SavedTariff tariff;
    std::string tariffWarning;                // the sheet's warning when its rates were not in force; empty: they were
    std::vector<AmountTexts> measureAmounts;  // one per measure, in order
    std::array<AmountTexts, 3> results;       // organisational, last mile, estimated total
    // Once the comparison of methods was opened: what the clerk confirmed there.
    std::optional<PreferentialChoice> compared = std::nullopt;
};

struct CalculationState;
struct Tariff;

// The identity of a tariff as the document names it.
SavedTariff SavedTariffOf(const Tariff& tariff);

// The document of a calculation as it stands: its journal, its amounts as the panels write
// them (with '.' whatever the separator), the sheet's date and the tariff in force.
SavedCalculation SavedOf(const CalculationState& state, std::string madeAt, SavedTariff tariff);

// The nine amounts and every measure's agree.
bool SameAmounts(const SavedCalculation& a, const SavedCalculation& b);

// A calculation that cannot be read; what() says why in Russian, naming no file.
class CalculationFileError : public CalcError {
public:
    using CalcError::CalcError;
};

// The document: UTF-8, pretty-printed, keys in a fixed order.
std::string WriteCalculation(const SavedCalculation& calculation);

// Reads and checks the document: its size, its format's name and version, each field's
// type and range. Whether a row or a variant exists is for the tariff to say: the caller
// checks that before replaying. Throws CalculationFileError.
SavedCalculation ReadCalculation(std::string_view json);

}  // namespace tpcalc

#pragma once
// Reading a tariff file (TOML, see tariffs/builtin.toml) into the model, checking
// everything a bad file could get wrong: a file with any problem is not used. No Qt.
#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/tariff/Tariff.h"

namespace tpcalc {

// One thing wrong with a file, where it is.
struct TariffProblem {
    std::string file;
    int line = 1;              // 1-based; 1 when the problem is the whole file (too large, unreadable)
    int column = 1;            // 1-based, in characters
    std::string message;       // Russian
    std::string english = {};  // the same for the command line under another locale; empty: as message

    // "FILE:LINE:COLUMN: message", as --check-tariff prints it.
    std::string Text() const;
};

enum class TariffOrigin {
    Builtin,    // the program's own file: states no decision and no validity
    Installed,  // a file an administrator wrote: the decision and valid_from are required
};

// Where a value was written: "vat", "organisational.rate", "organisational.vat",
// "Form2.1.vat", "Form2.1.row0.rate", "Form2.1.row0.report" (rows from 0).
using TariffPlaces = std::map<std::string, std::pair<int, int>>;

struct TariffReading {
    std::optional<Tariff> tariff;         // only when there is no problem
    std::vector<TariffProblem> problems;  // in the order of the file
    std::vector<TariffProblem> warnings;  // slips a good file may hold: a report text that
                                          // states another rate than its row's
    TariffPlaces places;

    bool Good() const { return tariff.has_value(); }
};

// Larger files are refused unread.
inline constexpr std::size_t kMaxTariffBytes = 1024 * 1024;

// Reads a file's bytes; `file` names it in problems. The digest is the SHA-256 of `bytes`:
// `knownDigest` when given (the built-in file's, computed by the build), else computed here.
TariffReading ReadTariff(std::string_view bytes, const std::string& file, TariffOrigin origin = TariffOrigin::Installed,
                         std::string_view knownDigest = {});

// Reads the file at `path` (at most kMaxTariffBytes) and then as ReadTariff.
TariffReading ReadTariffFile(const std::string& path, TariffOrigin origin = TariffOrigin::Installed);

// The basis names a file writes: "per_metre", "per_kw", "lump_sum", "cable_per_metre", "no_rate".
const char* BasisName(Basis basis);

}  // namespace tpcalc

#pragma once
// Every tariff the program knows and the one a new calculation uses: the built-in one, and
// the installed files, chosen by date. The composition builds one at start and hands it to
// the windows; a calculation keeps the tariff it started with. No Qt: the UI lists the
// folders (ui/tariffs/TariffFiles.h) and supplies the built-in file's bytes.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/tariff/Tariff.h"
#include "core/tariff/TariffReader.h"

namespace tpcalc {

// What `--tariff` takes to name the built-in tariff.
inline constexpr const char* kBuiltinTariffArgument = "builtin";

enum class TariffState {
    InForce,   // "в силе": its validity holds today (the built-in one: no installed one does)
    Expired,   // "истек"
    NotYet,    // "еще не вступил"
    Error,     // "ошибка": refused, or tied with another one
    Standby,   // "не применяется": the built-in one while an installed one is in force; an
               // installed one in force by its dates that a later one has taken over from
};

// The state as the "Тарифы" window writes it.
const char* StateText(TariffState state);

struct TariffEntry {
    std::string source;   // the file's path; for the built-in one, "встроенный"
    bool builtin = false;
    std::shared_ptr<const Tariff> tariff;  // null when the file was refused
    std::vector<TariffProblem> problems;   // why it was refused
    TariffState state = TariffState::Error;
    std::string reason;   // Russian: the first problem, the tie, or what the dates say; may be empty
    bool used = false;    // the tariff of this calculation
};

// An installed file as read.
struct InstalledTariff {
    std::string path;
    TariffReading reading;
};

// Reads each file (ReadTariffFile, as an installed one).
std::vector<InstalledTariff> ReadInstalledTariffs(const std::vector<std::string>& paths);

class Tariffs {
public:
    // The built-in file's bytes (tariffs/builtin.toml, whose digest the build computes),
    // read (and parsed) only when first needed: start-up does not pay for it.
    using BuiltinBytes = std::function<std::string()>;

    // `installed` in the folders' order; `today` decides which one is in force. `chosen`:
    // the tariff named on the command line, kBuiltinTariffArgument or a file's path (read
    // here, installed or not); nothing: the choice by date.
    Tariffs(BuiltinBytes builtin, std::vector<InstalledTariff> installed, Date today,
            std::optional<std::string> chosen = std::nullopt);

    // Only the built-in one (the tests' composition).
    static std::shared_ptr<const Tariffs> BuiltinOnly(BuiltinBytes builtin);

    // The tariff of this calculation.
    const Tariff& InForce() const;
    std::shared_ptr<const Tariff> InForceShared() const;
    // Its entry in All().
    const TariffEntry& InForceEntry() const;

    // The built-in one first, then every installed file in the folders' order, then the
    // chosen file when it is not one of them.
    const std::vector<TariffEntry>& All() const;

    // The date the states were decided by.
    Date Today() const { return today_; }

    // What start-up says once, plainly: a file was refused, or tariffs are installed and none
    // is in force today (so the built-in rates are used), or the chosen file was refused.
    // Empty when there is nothing to say.
    std::string StartupNotice() const;

    // The problems of the chosen file when it was refused (the program then does not start).
    const std::vector<TariffProblem>& ChosenProblems() const { return chosenProblems_; }
    // The tariff named on the command line, as it was named; nothing: chosen by the date.
    const std::optional<std::string>& ChosenArgument() const { return chosenArgument_; }

private:
    void ReadBuiltin() const;

    BuiltinBytes builtinBytes_;
    Date today_;
    mutable std::vector<TariffEntry> entries_;  // [0] the built-in one, read when first needed
    mutable bool builtinRead_ = false;
    std::size_t inForce_ = 0;                   // index into entries_
    bool installedPresent_ = false;
    bool chosen_ = false;
    std::optional<std::string> chosenArgument_;
    std::vector<TariffProblem> chosenProblems_;
};

}  // namespace tpcalc

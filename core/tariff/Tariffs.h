#pragma once
// Every tariff the program knows and the one a new calculation uses: the built-in one, and
// the installed files, chosen by date. The composition builds one at start and hands it to
// the windows; a calculation keeps the tariff it started with, and On() chooses again for
// another day (the window left open across midnight). No Qt: the UI lists the folders
// (ui/tariffs/TariffFiles.h) and supplies the built-in file's bytes.
#include <cstddef>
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
    Error,     // "ошибка": refused, or tied with another one in its folder
    Standby,   // "не применяется": the built-in one while an installed one is used; an
               // installed one taken over by a later one, a copy of another, or one that a
               // file of an earlier folder starting the same day overrides
    Shadowed,  // "перекрыт": a file of the same name in an earlier folder is read instead
};

// The state as the "Тарифы" window writes it.
const char* StateText(TariffState state);
const char* StateEnglish(TariffState state);  // for the command line

struct TariffEntry {
    std::string source;  // the file's path; for the built-in one, "встроенный"
    bool builtin = false;
    int folder = -1;                        // the data folder's place in the search order; -1: not installed
    std::shared_ptr<const Tariff> tariff;   // null when the file was refused or not read
    std::optional<TariffIdentity> scanned;  // its head, while only that has been read (ScanTariffHead)
    bool unread = false;                    // neither read yet nor its head scanned
    std::vector<TariffProblem> problems;    // why it was refused
    std::string shadowedBy;                 // the file of the same name read instead
    TariffState state = TariffState::Error;
    std::string reason;         // Russian: the first problem, the tie, or what the dates say; may be empty
    std::string reasonEnglish;  // the same for the command line
    bool used = false;          // the tariff of this calculation
    bool candidate = false;     // installed, good, no copy, not overridden: its dates decide
};

// A *.toml file in a tariffs folder; `folder` is its folder's place in the search order.
struct TariffFile {
    std::string path;
    int folder = 0;
};

// An installed file as read; a shadowed one is not read. At start-up only its head is
// scanned (`scanned`; reading empty): the full read follows after the first paint.
struct InstalledTariff {
    std::string path;
    TariffReading reading;
    int folder = 0;
    std::string shadowedBy = {};
    std::optional<TariffIdentity> scanned = {};
    bool headOnly = false;  // only the head was looked at
};

// Something in the data folders the program sees and does not read as a tariff: an
// unreadable folder, a file without the .toml ending, a tpcalc/tariff folder. Russian.
struct FolderNote {
    std::string path;
    std::string message;
    std::string english = {};  // for the command line under another locale
    bool error = false;        // tariffs there are not seen at all
};

// Reads each file (ReadTariffFile, as an installed one). A file whose name an earlier
// folder also holds is shadowed by that one and not read.
std::vector<InstalledTariff> ReadInstalledTariffs(const std::vector<TariffFile>& files);
// Files of one folder.
std::vector<InstalledTariff> ReadInstalledTariffs(const std::vector<std::string>& paths);
// Only each file's head (ScanTariffFile), as ReadInstalledTariffs shadows them; files whose
// day of taking over another one shares are hashed, so that copies are told at once.
std::vector<InstalledTariff> ScanInstalledTariffs(const std::vector<TariffFile>& files);
// That hashing: each scanned file's `digest(path)` where another one starts the same day.
void HashSameDayHeads(std::vector<InstalledTariff>& files,
                      const std::function<std::string(const std::string&)>& digest);

// What the main window's status bar and the sheet say about a calculation's tariff.
struct TariffStatus {
    bool warning = false;  // its rates are not those in force today
    std::string text;      // Russian, one line
};

class Tariffs {
public:
    // The built-in file's bytes (tariffs/builtin.toml, whose digest the build computes),
    // read (and parsed) only when first needed: start-up does not pay for it.
    using BuiltinBytes = std::function<std::string()>;

    // `installed` in the folders' order; `today` decides which one is in force. `chosen`:
    // the tariff named on the command line, kBuiltinTariffArgument or a file's path (read
    // here, installed or not); nothing: the choice by date. `notes`: what the folders hold
    // besides tariff files.
    Tariffs(BuiltinBytes builtin, std::vector<InstalledTariff> installed, Date today,
            std::optional<std::string> chosen = std::nullopt, std::vector<FolderNote> notes = {});

    // Only the built-in one (the tests' composition).
    static std::shared_ptr<const Tariffs> BuiltinOnly(BuiltinBytes builtin, Date today = tpcalc::Today());

    // The same files chosen among again by another day; the tariffs themselves are shared.
    std::shared_ptr<const Tariffs> On(Date day) const;

    // Whether every file has been read in full (start-up chooses by the heads alone, and
    // the full read follows off the GUI thread: TariffsToday).
    bool Read() const;
    // The same tariffs read in full, the built-in one included, chosen by the same day;
    // safe to run on another thread.
    using FullRead = std::function<std::shared_ptr<const Tariffs>(Date day)>;
    void SetFullRead(FullRead read) { fullRead_ = std::move(read); }
    std::shared_ptr<const Tariffs> ReadInFull() const;

    // The tariff of a calculation started now: the one in force, or when none is, the one
    // most recently in force, or the built-in one. Only of tariffs Read().
    const Tariff& InForce() const;
    std::shared_ptr<const Tariff> InForceShared() const;
    // Its entry in All().
    const TariffEntry& InForceEntry() const;
    // The tariff, built in or read from a file, whose file had these bytes (its SHA-256):
    // what an old calculation was charged by, if this desk still has it. The one of a new
    // calculation first; null when none.
    std::shared_ptr<const Tariff> WithDigest(const std::string& digest) const;

    // The built-in one first, then every installed file in the folders' order, then the
    // chosen file when it is not one of them.
    const std::vector<TariffEntry>& All() const;
    const std::vector<FolderNote>& Notes() const { return notes_; }

    // The date the states were decided by.
    Date Today() const { return today_; }

    // Whether the tariff of a new calculation is in force today: false for an expired or
    // future one, and for the built-in rates while installed tariffs exist.
    bool UsedIsInForce() const;

    // The state of a calculation charged by `calculation` (none: not charged yet, the
    // tariff of a new one), as of Today().
    TariffStatus Status(const Tariff* calculation = nullptr) const;

    // The problems of the chosen file when it was refused (the program then does not start).
    const std::vector<TariffProblem>& ChosenProblems() const { return chosenProblems_; }
    // The tariff named on the command line, as it was named; nothing: chosen by the date.
    const std::optional<std::string>& ChosenArgument() const { return chosenArgument_; }

private:
    struct Builtin;
    void Decide();
    void ReadBuiltin() const;
    // The identity of the tariff a new calculation takes, from its head while unread.
    const TariffIdentity& UsedIdentity() const;
    // That tariff when read; null while not.
    const Tariff* UsedTariff() const;
    std::string RefusedText() const;

    std::shared_ptr<Builtin> builtin_;  // shared by every day's copy
    Date today_;
    mutable std::vector<TariffEntry> entries_;  // [0] the built-in one, read when first needed
    std::vector<FolderNote> notes_;
    std::size_t used_ = 0;               // index into entries_
    std::optional<std::size_t> byDate_;  // the one in force today by the dates
    bool installedPresent_ = false;
    std::optional<std::string> chosenArgument_;
    std::vector<TariffProblem> chosenProblems_;
    FullRead fullRead_;
};

}  // namespace tpcalc

#include "core/tariff/Tariffs.h"

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <set>
#include <stdexcept>
#include <system_error>

#include "core/Language.h"
#include "core/RegularFile.h"
#include "core/tariff/BuiltinTariffDigest.h"
#include "core/tariff/Sha256.h"
#include "core/tariff/TariffScan.h"

namespace tpcalc {
namespace {

constexpr const char* kBuiltinSource = "встроенный";

std::string SameFile(const std::string& path) {
    std::error_code error;
    const auto canonical = std::filesystem::weakly_canonical(path, error);
    return error ? path : canonical.string();
}

std::string FileName(const std::string& path) { return std::filesystem::path(path).filename().string(); }

// A file read in full, or only its head so far.
const TariffIdentity& Identity(const TariffEntry& entry) {
    return entry.tariff ? entry.tariff->identity : *entry.scanned;
}

// The state of a good tariff by its dates; what the dates say only when `explain`.
void StateByDate(TariffEntry& entry, const Date& today, bool explain) {
    const TariffIdentity& id = Identity(entry);
    if (id.ValidOn(today)) {
        entry.state = TariffState::InForce;
    } else if (id.validFrom && today < *id.validFrom) {
        entry.state = TariffState::NotYet;
        if (!explain) return;
        entry.reason = "вступает в силу " + id.validFrom->Text();
        entry.reasonEnglish = "takes effect on " + id.validFrom->Iso();
    } else {
        entry.state = TariffState::Expired;
        if (!explain) return;
        entry.reason = id.validTo ? "действовал по " + id.validTo->Text() : "";
        entry.reasonEnglish = id.validTo ? "was in force to " + id.validTo->Iso() : "";
    }
}

std::string ProblemReason(const std::vector<TariffProblem>& problems, Language language = Language::Russian) {
    if (problems.empty()) return {};
    const TariffProblem& p = problems.front();
    const std::string line = std::to_string(p.line), column = std::to_string(p.column);
    const std::string more = std::to_string(problems.size() - 1);
    if (language == Language::English)
        return "line " + line + ", column " + column + ": " + (p.english.empty() ? p.message : p.english) +
               (problems.size() > 1 ? " (and " + more + " more)" : "");
    return "строка " + line + ", позиция " + column + ": " + p.message +
           (problems.size() > 1 ? " (и еще " + more + ")" : "");
}

// `entry` (a fresh one) filled in place from `file`: a hundred of them at start-up.
void FillEntry(TariffEntry& entry, InstalledTariff&& file) {
    entry.source = std::move(file.path);
    entry.folder = file.folder;
    entry.shadowedBy = std::move(file.shadowedBy);
    entry.problems = std::move(file.reading.problems);
    if (file.headOnly && file.shadowedBy.empty()) {
        entry.scanned = std::move(file.scanned);
        entry.unread = !entry.scanned;
    }
    if (file.reading.tariff) entry.tariff = std::make_shared<const Tariff>(std::move(*file.reading.tariff));
}

std::string Quoted(const std::string& text) { return "«" + text + "»"; }

// "Тариф: «…». Решение …. Срок действия: …."
std::string Describe(const TariffIdentity& id) {
    return "Тариф: " + Quoted(id.title) + ". " + id.DecisionText() + ". Срок действия: " + id.ValidityText() + ".";
}

constexpr const char* kAskAdministrator = "; обратитесь к администратору, подробнее — «Тарифы» (Ctrl+T).";

}  // namespace

struct Tariffs::Builtin {
    BuiltinBytes bytes;
    std::shared_ptr<const Tariff> tariff;  // once read
    std::optional<TariffIdentity> head;    // its head, scanned for a status before it is read
};

const char* StateEnglish(TariffState state) {
    switch (state) {
        case TariffState::InForce:
            return "in force";
        case TariffState::Expired:
            return "expired";
        case TariffState::NotYet:
            return "not yet in force";
        case TariffState::Error:
            return "error";
        case TariffState::Standby:
            return "not used";
        case TariffState::Shadowed:
            return "shadowed";
    }
    return "";
}

const char* StateText(TariffState state) {
    switch (state) {
        case TariffState::InForce:
            return "в силе";
        case TariffState::Expired:
            return "истек";
        case TariffState::NotYet:
            return "еще не вступил";
        case TariffState::Error:
            return "ошибка";
        case TariffState::Standby:
            return "не применяется";
        case TariffState::Shadowed:
            return "перекрыт";
    }
    return "";
}

namespace {

// Each run of two or more items that share a date, in the order of their second: files
// that take over on the same day. A map of every date cost two allocations a file.
template <class T, class Each>
void ForEachSameDay(std::vector<std::pair<Date, T>>& items, const Each& each) {
    std::sort(items.begin(), items.end());
    std::vector<T> group;
    for (std::size_t i = 0, end = 0; i < items.size(); i = end) {
        for (end = i + 1; end < items.size() && items[end].first == items[i].first;) ++end;
        if (end - i < 2) continue;
        group.clear();
        for (std::size_t k = i; k < end; ++k) group.push_back(items[k].second);
        each(items[i].first, group);
    }
}

// What follows a path's last '/'.
std::string_view NameOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string_view(path) : std::string_view(path).substr(slash + 1);
}

// `read(file, into)` of every file but those whose name an earlier folder holds: the first
// folder to hold a name is the one read, the user's copy over the desk's. Names of one
// folder differ, so names are looked up only once a second folder comes (start-up lists
// every file).
template <class Read>
std::vector<InstalledTariff> Unshadowed(const std::vector<TariffFile>& files, const Read& read) {
    std::vector<InstalledTariff> result;
    result.reserve(files.size());
    std::map<std::string_view, const std::string*> byName;  // from the second folder on
    for (std::size_t i = 0; i < files.size(); ++i) {
        const TariffFile& file = files[i];
        if (byName.empty() && file.folder != files.front().folder)
            for (std::size_t k = 0; k < i; ++k) byName.emplace(NameOf(files[k].path), &files[k].path);
        if (!byName.empty()) {
            const auto [first, fresh] = byName.emplace(NameOf(file.path), &file.path);
            if (!fresh && *first->second != file.path) {
                result.push_back({file.path, {}, file.folder, *first->second});
                continue;
            }
        }
        read(file, result.emplace_back());
    }
    return result;
}

std::string FileDigest(const std::string& path) {
    const OpenedFile file = OpenRegularFile(path);
    if (file.fd < 0) return {};
    std::string bytes;
    const bool read = ReadUpTo(file.fd, kMaxTariffBytes + 1, bytes);
    close(file.fd);
    if (!read) return {};
    try {
        return Sha256Hex(bytes);
    } catch (const HashLibraryError&) {
        return {};  // not known to be a copy: the full read refuses it and says why
    }
}

}  // namespace

std::vector<InstalledTariff> ReadInstalledTariffs(const std::vector<TariffFile>& files) {
    return Unshadowed(files, [](const TariffFile& file, InstalledTariff& into) {
        into = {file.path, ReadTariffFile(file.path, TariffOrigin::Installed), file.folder, {}};
    });
}

void HashSameDayHeads(std::vector<InstalledTariff>& files,
                      const std::function<std::string(const std::string&)>& digest) {
    // Only files that take over on the same day can be copies of each other.
    std::vector<std::pair<Date, InstalledTariff*>> byStart;
    for (InstalledTariff& file : files)
        if (file.scanned) byStart.emplace_back(*file.scanned->validFrom, &file);
    ForEachSameDay(byStart, [&digest](const Date&, const std::vector<InstalledTariff*>& group) {
        for (InstalledTariff* file : group) file->scanned->digest = digest(file->path);
    });
}

std::vector<InstalledTariff> ScanInstalledTariffs(const std::vector<TariffFile>& files) {
    std::vector<InstalledTariff> scanned = Unshadowed(files, [](const TariffFile& file, InstalledTariff& into) {
        into.path = file.path;
        into.folder = file.folder;
        into.scanned = ScanTariffFile(file.path, TariffOrigin::Installed);
        into.headOnly = true;
    });
    HashSameDayHeads(scanned, FileDigest);
    return scanned;
}

std::vector<InstalledTariff> ReadInstalledTariffs(const std::vector<std::string>& paths) {
    std::vector<TariffFile> files;
    for (const std::string& path : paths) files.push_back({path, 0});
    return ReadInstalledTariffs(files);
}

Tariffs::Tariffs(BuiltinBytes builtin, std::vector<InstalledTariff> installed, Date today,
                 std::optional<std::string> chosen, std::vector<FolderNote> notes)
    : builtin_(std::make_shared<Builtin>(Builtin{std::move(builtin), nullptr, std::nullopt})),
      today_(today),
      notes_(std::move(notes)) {
    TariffEntry builtinEntry;
    builtinEntry.source = kBuiltinSource;
    builtinEntry.builtin = true;
    entries_.reserve(installed.size() + 2);
    entries_.push_back(std::move(builtinEntry));
    installedPresent_ = !installed.empty() || !notes_.empty();
    for (InstalledTariff& file : installed) FillEntry(entries_.emplace_back(), std::move(file));

    if (chosen) {
        chosenArgument_ = chosen;
        if (*chosen != kBuiltinTariffArgument) {
            std::size_t found = 0;
            const std::string wanted = SameFile(*chosen);
            for (std::size_t i = 1; i < entries_.size() && found == 0; ++i)
                if (SameFile(entries_[i].source) == wanted && entries_[i].shadowedBy.empty()) found = i;
            if (found == 0) {
                FillEntry(entries_.emplace_back(), {*chosen, ReadTariffFile(*chosen, TariffOrigin::Installed), -1, {}});
                found = entries_.size() - 1;
            } else if (!entries_[found].tariff) {
                // The file named on the command line is read at once: a bad one stops the start.
                const int folder = entries_[found].folder;
                std::string source = std::move(entries_[found].source);
                TariffReading reading = ReadTariffFile(source, TariffOrigin::Installed);
                entries_[found] = {};
                FillEntry(entries_[found], {std::move(source), std::move(reading), folder, {}});
            }
            if (!entries_[found].tariff) chosenProblems_ = entries_[found].problems;
        }
    }
    Decide();
}

std::shared_ptr<const Tariffs> Tariffs::On(Date day) const {
    auto other = std::make_shared<Tariffs>(*this);
    other->today_ = day;
    other->Decide();
    return other;
}

void Tariffs::Decide() {
    const auto good = [](const TariffEntry& e) {
        return (e.tariff || e.scanned) && e.folder >= 0 && e.shadowedBy.empty();
    };
    // Only a choice read in full lists its files (All()): the heads' is never explained, and
    // a hundred expired files are two texts each.
    const bool explain = Read();
    for (std::size_t i = 1; i < entries_.size(); ++i) {
        TariffEntry& e = entries_[i];
        e.reason.clear();
        e.reasonEnglish.clear();
        e.used = false;
        if (!e.shadowedBy.empty()) {
            e.state = TariffState::Shadowed;
            e.reason = "вместо него читается файл с тем же именем " + e.shadowedBy;
            e.reasonEnglish = "the file of the same name " + e.shadowedBy + " is read instead";
        } else if (e.unread) {
            // Its head says nothing this scan reads: the full read tells what it is.
            e.state = TariffState::Error;
            e.reason = "файл еще читается";
            e.reasonEnglish = "the file is still being read";
        } else if (!e.tariff && !e.scanned) {
            e.state = TariffState::Error;
            e.reason = ProblemReason(e.problems);
            e.reasonEnglish = ProblemReason(e.problems, Language::English);
        } else {
            StateByDate(e, today_, explain);
        }
    }
    // The same bytes twice (a copy in the user's folder, one for every desk) are one
    // tariff: the first found counts.
    std::vector<bool> candidate(entries_.size(), false);
    for (std::size_t i = 1; i < entries_.size(); ++i) {
        TariffEntry& e = entries_[i];
        if (!good(e)) continue;
        candidate[i] = true;
        // A head scanned but not hashed is told from the others only by the full read.
        const std::string& digest = Identity(e).digest;
        for (std::size_t j = 1; j < i && !digest.empty(); ++j) {
            if (!candidate[j] || Identity(entries_[j]).digest != digest) continue;
            e.state = TariffState::Standby;
            e.reason = "копия файла " + entries_[j].source;
            e.reasonEnglish = "a copy of " + entries_[j].source;
            candidate[i] = false;
            break;
        }
    }
    // Two tariffs that take over on the same day: the one of the earlier folder (the
    // user's first) overrides; inside one folder the choice is open, and both are refused,
    // whichever has come or is still to come.
    std::vector<std::pair<Date, std::size_t>> byStart;
    for (std::size_t i = 1; i < entries_.size(); ++i)
        if (candidate[i]) byStart.emplace_back(*Identity(entries_[i]).validFrom, i);
    ForEachSameDay(byStart, [&](const Date& start, const std::vector<std::size_t>& group) {
        const int first = entries_[group.front()].folder;  // the folders' order is the files' order
        std::vector<std::size_t> firstFolder;
        for (std::size_t i : group)
            if (entries_[i].folder == first) firstFolder.push_back(i);
        for (std::size_t i : group) {
            TariffEntry& e = entries_[i];
            if (e.folder != first) {
                e.state = TariffState::Standby;
                e.reason = "с того же дня (" + start.Text() + ") применяется " + entries_[group.front()].source +
                           " из папки, которая просматривается раньше";
                e.reasonEnglish = "from the same day (" + start.Iso() + ") " + entries_[group.front()].source +
                                  " is used, from a folder searched earlier";
                candidate[i] = false;
            } else if (firstFolder.size() > 1) {
                const std::size_t other = firstFolder[firstFolder[0] == i ? 1 : 0];
                e.state = TariffState::Error;
                e.reason = "с тем же днем начала действия (" + start.Text() + "), что и " + entries_[other].source +
                           ": неясно, какой применять";
                e.reasonEnglish = "takes effect on the same day (" + start.Iso() + ") as " + entries_[other].source +
                                  ": which one to use is unclear";
                candidate[i] = false;
            }
        }
    });
    for (std::size_t i = 1; i < entries_.size(); ++i) entries_[i].candidate = candidate[i];
    // The one in force: the latest to have taken over.
    byDate_.reset();
    for (std::size_t i = 1; i < entries_.size(); ++i) {
        if (!candidate[i] || entries_[i].state != TariffState::InForce) continue;
        if (!byDate_ || *Identity(entries_[*byDate_]).validFrom < *Identity(entries_[i]).validFrom) byDate_ = i;
    }
    for (std::size_t i = 1; i < entries_.size(); ++i) {
        TariffEntry& e = entries_[i];
        if (!byDate_ || !candidate[i] || i == *byDate_ || e.state != TariffState::InForce) continue;
        e.state = TariffState::Standby;
        e.reason =
            "заменен тарифом " + entries_[*byDate_].source + " с " + Identity(entries_[*byDate_]).validFrom->Text();
        e.reasonEnglish =
            "replaced by " + entries_[*byDate_].source + " from " + Identity(entries_[*byDate_]).validFrom->Iso();
    }
    // None in force: the one in force most recently, never older rates than that.
    used_ = 0;
    if (byDate_) {
        used_ = *byDate_;
    } else {
        for (std::size_t i = 1; i < entries_.size(); ++i) {
            if (!candidate[i] || entries_[i].state != TariffState::Expired) continue;
            const auto key = [&](std::size_t k) {
                const TariffIdentity& id = Identity(entries_[k]);
                return std::pair(*id.validTo, *id.validFrom);
            };
            if (used_ == 0 || key(used_) < key(i)) used_ = i;
        }
        if (used_ != 0) {
            entries_[used_].reason += "; применяется, пока нет действующего";
            entries_[used_].reasonEnglish += "; used while none is in force";
        }
    }
    TariffEntry& b = entries_[0];
    b.used = false;
    if (used_ == 0) {
        b.state = TariffState::InForce;
        b.reason = installedPresent_ ? "ни один установленный тариф не действует на " + today_.Text() : "";
        b.reasonEnglish = installedPresent_ ? "no installed tariff is in force on " + today_.Iso() : "";
    } else {
        b.state = TariffState::Standby;
        b.reason = "применяется установленный тариф";
        b.reasonEnglish = "an installed tariff is used";
    }

    if (chosenArgument_) {
        std::size_t chosen = 0;
        const std::string wanted = SameFile(*chosenArgument_);
        if (*chosenArgument_ != kBuiltinTariffArgument)
            for (std::size_t i = 1; i < entries_.size() && chosen == 0; ++i)
                if ((entries_[i].tariff || entries_[i].scanned) && SameFile(entries_[i].source) == wanted &&
                    entries_[i].shadowedBy.empty())
                    chosen = i;
        if (chosen != 0 || *chosenArgument_ == kBuiltinTariffArgument) used_ = chosen;
    }
    entries_[used_].used = true;
}

std::shared_ptr<const Tariffs> Tariffs::BuiltinOnly(BuiltinBytes builtin, Date today) {
    return std::make_shared<const Tariffs>(std::move(builtin), std::vector<InstalledTariff>{}, today);
}

void Tariffs::ReadBuiltin() const {
    if (!builtin_->tariff) {
        // The bytes are the program's own file, whose digest the build has computed.
        TariffReading reading = ReadTariff(builtin_->bytes ? builtin_->bytes() : std::string(), kBuiltinSource,
                                           TariffOrigin::Builtin, kBuiltinTariffDigest);
        if (!reading.tariff) {
            // The program's own file is checked by its tests: this is a broken build.
            std::string what = "the built-in tariff does not read:";
            for (const TariffProblem& p : reading.problems) what.append("\n").append(p.Text());
            throw std::logic_error(what);
        }
        builtin_->tariff = std::make_shared<const Tariff>(std::move(*reading.tariff));
    }
    entries_[0].tariff = builtin_->tariff;
}

bool Tariffs::Read() const {
    return std::none_of(entries_.begin(), entries_.end(), [](const TariffEntry& e) { return e.scanned || e.unread; });
}

std::shared_ptr<const Tariffs> Tariffs::ReadInFull() const {
    std::shared_ptr<const Tariffs> full;
    if (fullRead_ && !Read()) {
        full = fullRead_(today_);
    } else {
        auto copy = std::make_shared<Tariffs>(*this);
        // Read on another thread into a built-in record of its own, unless already read.
        if (!builtin_->tariff)
            copy->builtin_ = std::make_shared<Builtin>(Builtin{builtin_->bytes, nullptr, std::nullopt});
        full = copy;
    }
    full->All();
    return full;
}

namespace {

void RequireRead(const Tariffs& tariffs) {
    if (!tariffs.Read()) throw std::logic_error("a tariff was asked for before the files were read in full");
}

}  // namespace

const Tariff& Tariffs::InForce() const { return *InForceShared(); }

std::shared_ptr<const Tariff> Tariffs::InForceShared() const {
    RequireRead(*this);
    if (used_ == 0) ReadBuiltin();
    return entries_[used_].tariff;
}

const TariffEntry& Tariffs::InForceEntry() const {
    RequireRead(*this);
    if (used_ == 0) ReadBuiltin();
    return entries_[used_];
}

std::shared_ptr<const Tariff> Tariffs::WithDigest(const std::string& digest) const {
    if (digest.empty()) return nullptr;
    if (const auto used = InForceShared(); used->identity.digest == digest) return used;
    for (const TariffEntry& e : All())
        if (e.tariff && e.tariff->identity.digest == digest) return e.tariff;
    return nullptr;
}

const std::vector<TariffEntry>& Tariffs::All() const {
    RequireRead(*this);
    ReadBuiltin();
    return entries_;
}

const TariffIdentity& Tariffs::UsedIdentity() const {
    if (used_ != 0) return Identity(entries_[used_]);
    if (builtin_->tariff) return builtin_->tariff->identity;
    if (!builtin_->head && builtin_->bytes) builtin_->head = ScanTariffHead(builtin_->bytes(), TariffOrigin::Builtin);
    if (builtin_->head) return *builtin_->head;
    ReadBuiltin();
    return builtin_->tariff->identity;
}

const Tariff* Tariffs::UsedTariff() const { return used_ == 0 ? builtin_->tariff.get() : entries_[used_].tariff.get(); }

bool Tariffs::UsedIsInForce() const {
    if (used_ == 0) return !byDate_ && !installedPresent_;
    const TariffIdentity& id = Identity(entries_[used_]);
    if (byDate_) return used_ == *byDate_ || (!id.digest.empty() && id.digest == Identity(entries_[*byDate_]).digest);
    return id.ValidOn(today_);  // a file named on the command line, none installed in force
}

std::string Tariffs::RefusedText() const {
    std::vector<std::string> names;
    for (std::size_t i = 1; i < entries_.size(); ++i)
        if (entries_[i].state == TariffState::Error && !entries_[i].unread)
            names.push_back(FileName(entries_[i].source));
    if (names.empty()) return {};
    std::string text = names.size() == 1 ? " Не принят файл " : " Не приняты файлы ";
    for (std::size_t i = 0; i < names.size(); ++i) text += (i ? ", " : "") + names[i];
    return text + " — см. «Тарифы» (Ctrl+T).";
}

TariffStatus Tariffs::Status(const Tariff* calculation) const {
    // Before the full read, what the heads say: a calculation is charged only once it is in.
    const TariffIdentity& now = UsedIdentity();
    const std::string today = today_.Text();
    TariffStatus status;
    if (calculation && calculation != UsedTariff()) {
        // Charged by the choice of an earlier day, or an old calculation opened by its own
        // tariff: it keeps its rates.
        const TariffIdentity& t = calculation->identity;
        // The one in force by the dates, while the command line named another for new ones.
        if (byDate_ && t.digest == Identity(entries_[*byDate_]).digest) {
            status.text = Describe(t) + RefusedText();
            return status;
        }
        status.warning = true;
        if (UsedIsInForce() && now.validFrom)
            status.text = "Внимание: этот расчет идет по тарифу " + Quoted(t.title) + ", а с " + now.validFrom->Text() +
                          " действует тариф " + Quoted(now.title) + " — по нему посчитает «Новый расчет».";
        else
            status.text = "Внимание: этот расчет идет по тарифу " + Quoted(t.title) + ", который на " + today +
                          " не действует" + kAskAdministrator;
        return status;
    }
    if (UsedIsInForce()) {
        status.text = Describe(now) + RefusedText();
        return status;
    }
    status.warning = true;
    const TariffIdentity& id = now;
    const TariffEntry& used = entries_[used_];
    if (used.builtin && !byDate_) {
        status.text = "Внимание: на " + today +
                      " не действует ни один установленный тариф — расчет идет по ставкам, встроенным в программу, "
                      "решение не указано" +
                      kAskAdministrator;
    } else if (id.validFrom && today_ < *id.validFrom) {
        status.text = "Внимание: тариф " + Quoted(id.title) + " вступает в силу " + id.validFrom->Text() + ", на " +
                      today + " он еще не действует" + kAskAdministrator;
    } else if (id.validTo && *id.validTo < today_) {
        status.text = "Внимание: тариф " + Quoted(id.title) + " действовал по " + id.validTo->Text() + ", на " + today +
                      " действующего тарифа нет — расчет идет по истекшим ставкам" + kAskAdministrator;
    } else {
        status.text = "Внимание: расчет идет по тарифу " + Quoted(id.title) + ", а на " + today + " действует тариф " +
                      Quoted(Identity(entries_[*byDate_]).title) + kAskAdministrator;
    }
    status.text += RefusedText();
    return status;
}

}  // namespace tpcalc

#include "core/tariff/Tariffs.h"

#include <filesystem>
#include <stdexcept>
#include <system_error>

#include "core/tariff/BuiltinTariffDigest.h"

namespace tpcalc {
namespace {

constexpr const char* kBuiltinSource = "встроенный";

std::string SameFile(const std::string& path) {
    std::error_code error;
    const auto canonical = std::filesystem::weakly_canonical(path, error);
    return error ? path : canonical.string();
}

// The state of a good installed tariff by its dates.
void StateByDate(TariffEntry& entry, const Date& today) {
    const TariffIdentity& id = entry.tariff->identity;
    if (id.ValidOn(today)) {
        entry.state = TariffState::InForce;
    } else if (id.validFrom && today < *id.validFrom) {
        entry.state = TariffState::NotYet;
        entry.reason = "вступает в силу " + id.validFrom->Text();
    } else {
        entry.state = TariffState::Expired;
        entry.reason = id.validTo ? "действовал по " + id.validTo->Text() : "";
    }
}

TariffEntry EntryOf(InstalledTariff file, const Date& today) {
    TariffEntry entry;
    entry.source = std::move(file.path);
    entry.problems = std::move(file.reading.problems);
    if (file.reading.tariff) {
        entry.tariff = std::make_shared<const Tariff>(std::move(*file.reading.tariff));
        StateByDate(entry, today);
    } else {
        entry.state = TariffState::Error;
        if (!entry.problems.empty()) {
            const TariffProblem& p = entry.problems.front();
            entry.reason = "строка " + std::to_string(p.line) + ", позиция " + std::to_string(p.column) + ": " +
                           p.message;
            if (entry.problems.size() > 1)
                entry.reason += " (и еще " + std::to_string(entry.problems.size() - 1) + ")";
        }
    }
    return entry;
}

}  // namespace

const char* StateText(TariffState state) {
    switch (state) {
        case TariffState::InForce: return "в силе";
        case TariffState::Expired: return "истек";
        case TariffState::NotYet: return "еще не вступил";
        case TariffState::Error: return "ошибка";
        case TariffState::Standby: return "не применяется";
    }
    return "";
}

std::vector<InstalledTariff> ReadInstalledTariffs(const std::vector<std::string>& paths) {
    std::vector<InstalledTariff> files;
    for (const std::string& path : paths) files.push_back({path, ReadTariffFile(path, TariffOrigin::Installed)});
    return files;
}

Tariffs::Tariffs(BuiltinBytes builtin, std::vector<InstalledTariff> installed, Date today,
                 std::optional<std::string> chosen)
    : builtinBytes_(std::move(builtin)), today_(today) {
    TariffEntry builtinEntry;
    builtinEntry.source = kBuiltinSource;
    builtinEntry.builtin = true;
    entries_.push_back(std::move(builtinEntry));
    installedPresent_ = !installed.empty();
    for (InstalledTariff& file : installed) entries_.push_back(EntryOf(std::move(file), today_));

    // Two tariffs that take over on the same day leave the choice open: both are refused,
    // whichever has come or is still to come. The same file twice (one copy in the user's
    // folder, one for every desk) is one tariff: the first found counts.
    for (std::size_t i = 1; i < entries_.size(); ++i) {
        TariffEntry& a = entries_[i];
        if (!a.tariff || a.state == TariffState::Expired) continue;
        for (std::size_t j = i + 1; j < entries_.size(); ++j) {
            TariffEntry& b = entries_[j];
            if (!b.tariff || b.state == TariffState::Expired) continue;
            if (a.tariff->identity.validFrom != b.tariff->identity.validFrom) continue;
            if (a.tariff->identity.digest == b.tariff->identity.digest) continue;
            for (auto [self, other] : {std::pair(&a, &b), std::pair(&b, &a)}) {
                self->state = TariffState::Error;
                self->reason = "с тем же днем начала действия (" + self->tariff->identity.validFrom->Text() +
                               "), что и " + other->source + ": неясно, какой применять";
            }
        }
    }
    // The one in force: the latest to have taken over.
    inForce_ = 0;
    for (std::size_t i = 1; i < entries_.size(); ++i) {
        const TariffEntry& e = entries_[i];
        if (e.state != TariffState::InForce) continue;
        if (inForce_ == 0 || *entries_[inForce_].tariff->identity.validFrom < *e.tariff->identity.validFrom)
            inForce_ = i;
    }
    // The other good ones in force today have been taken over by it.
    for (std::size_t i = 1; i < entries_.size(); ++i) {
        TariffEntry& e = entries_[i];
        if (i == inForce_ || e.state != TariffState::InForce) continue;
        if (e.tariff->identity.digest == entries_[inForce_].tariff->identity.digest) {
            e.state = TariffState::Standby;
            e.reason = "копия файла " + entries_[inForce_].source;
        } else {
            e.state = TariffState::Standby;
            e.reason = "заменен тарифом " + entries_[inForce_].source + " с " +
                       entries_[inForce_].tariff->identity.validFrom->Text();
        }
    }
    TariffEntry& b = entries_[0];
    if (inForce_ == 0) {
        b.state = TariffState::InForce;
        if (installedPresent_) b.reason = "ни один установленный тариф не действует на " + today_.Text();
    } else {
        b.state = TariffState::Standby;
        b.reason = "в силе установленный тариф";
    }

    if (chosen) {
        if (*chosen == kBuiltinTariffArgument) {
            inForce_ = 0;
        } else {
            std::size_t found = 0;
            const std::string wanted = SameFile(*chosen);
            for (std::size_t i = 1; i < entries_.size() && found == 0; ++i)
                if (SameFile(entries_[i].source) == wanted) found = i;
            if (found == 0) {
                entries_.push_back(EntryOf({*chosen, ReadTariffFile(*chosen, TariffOrigin::Installed)}, today_));
                found = entries_.size() - 1;
            }
            if (entries_[found].tariff)
                inForce_ = found;
            else
                chosenProblems_ = entries_[found].problems;
        }
        chosen_ = true;
        chosenArgument_ = chosen;
    }
    entries_[inForce_].used = true;
}

std::shared_ptr<const Tariffs> Tariffs::BuiltinOnly(BuiltinBytes builtin) {
    return std::make_shared<const Tariffs>(std::move(builtin), std::vector<InstalledTariff>{}, tpcalc::Today());
}

void Tariffs::ReadBuiltin() const {
    if (builtinRead_) return;
    builtinRead_ = true;
    // The bytes are the program's own file, whose digest the build has computed.
    TariffReading reading = ReadTariff(builtinBytes_ ? builtinBytes_() : std::string(), kBuiltinSource,
                                       TariffOrigin::Builtin, kBuiltinTariffDigest);
    if (!reading.tariff) {
        // The program's own file is checked by its tests: this is a broken build.
        std::string what = "the built-in tariff does not read:";
        for (const TariffProblem& p : reading.problems) what.append("\n").append(p.Text());
        throw std::logic_error(what);
    }
    entries_[0].tariff = std::make_shared<const Tariff>(std::move(*reading.tariff));
}

const Tariff& Tariffs::InForce() const { return *InForceShared(); }

std::shared_ptr<const Tariff> Tariffs::InForceShared() const {
    if (inForce_ == 0) ReadBuiltin();
    return entries_[inForce_].tariff;
}

const TariffEntry& Tariffs::InForceEntry() const {
    if (inForce_ == 0) ReadBuiltin();
    return entries_[inForce_];
}

const std::vector<TariffEntry>& Tariffs::All() const {
    ReadBuiltin();
    return entries_;
}

std::string Tariffs::StartupNotice() const {
    std::string notice;
    for (std::size_t i = 1; i < entries_.size(); ++i) {
        const TariffEntry& e = entries_[i];
        if (e.state != TariffState::Error) continue;
        notice += "Тариф не принят: " + e.source;
        if (!e.problems.empty())
            notice.append(":").append(std::to_string(e.problems.front().line)).append(":").append(
                std::to_string(e.problems.front().column));
        notice.append(" — ").append(e.problems.empty() ? e.reason : e.problems.front().message).append("\n");
    }
    if (!notice.empty() && inForce_ != 0)
        notice.append("Расчет идет по тарифу «").append(entries_[inForce_].tariff->identity.title).append("» (")
            .append(entries_[inForce_].source).append(").\n");
    if (!chosen_ && installedPresent_ && inForce_ == 0)
        notice += "Ни один установленный тариф не действует на " + today_.Text() +
                  ": расчет идет по ставкам, встроенным в программу.\n";
    if (!notice.empty()) notice.pop_back();
    return notice;
}

}  // namespace tpcalc

#pragma once
// Where the program finds its tariffs: the built-in file, compiled in as the resource
// :/tariffs/builtin.toml, and the installed ones, tpcalc/tariffs/*.toml under the XDG data
// folders in QStandardPaths::GenericDataLocation order (the user's first).
#include <QString>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/tariff/Tariffs.h"

namespace tpcalc {

// The resource path of the built-in file.
inline constexpr const char* kBuiltinTariffResource = ":/tariffs/builtin.toml";

// The built-in file's bytes.
std::string BuiltinTariffBytes();

// The built-in tariff, read once; the program's own file is never bad (its tests see to it).
std::shared_ptr<const Tariff> BuiltinTariff();

// The folders searched, in order: each data folder's tpcalc/tariffs.
QStringList TariffFolders();

// What the folders hold: the *.toml files, folder by folder, each folder's by name, and
// what is there and not read (a folder that cannot be read, a file without the .toml
// ending, a tpcalc/tariff folder beside tpcalc/tariffs).
struct InstalledListing {
    std::vector<TariffFile> files;
    std::vector<FolderNote> notes;
};
InstalledListing ListInstalledTariffs();

// Every tariff as the program sees them at start: the installed files' heads scanned (the
// file `chosen` on the command line read), the choice by `today`; ReadInFull() reads them
// whole (TariffsToday does so off the GUI thread).
std::shared_ptr<const Tariffs> LoadTariffs(Date today, std::optional<std::string> chosen = std::nullopt);

}  // namespace tpcalc

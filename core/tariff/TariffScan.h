#pragma once
// What choosing a tariff by date needs, read from the head of a file instead of the whole
// of it: the title, the grid company, the validity and the [decision] table, which a tariff
// file states before its first table of rates (TOML puts a file's own keys before its
// tables). Start-up chooses by this; the full read (ReadTariffFile) decides in the end,
// after the first paint. No Qt.
#include <optional>
#include <string>
#include <string_view>

#include "core/tariff/Tariff.h"
#include "core/tariff/TariffReader.h"

namespace tpcalc {

// The identity the head of `text` states (no digest), or nothing when the head holds
// anything this scan does not read (a key it does not know, an escape other than \" and
// \\, no valid_from in an installed file, no end of the head): then only the full read tells.
std::optional<TariffIdentity> ScanTariffHead(std::string_view text, TariffOrigin origin = TariffOrigin::Installed);

// The head of the file at `path` (its first 4 KB) scanned; nothing when it cannot be read.
std::optional<TariffIdentity> ScanTariffFile(const std::string& path, TariffOrigin origin = TariffOrigin::Installed);

}  // namespace tpcalc

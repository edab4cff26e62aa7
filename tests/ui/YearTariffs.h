#pragma once
// Installed tariffs of two years for the widget tests: the fixture tariff with another
// title, validity and organisational rate each.
#include <string>
#include <vector>

#include "core/tariff/TariffReader.h"
#include "core/tariff/Tariffs.h"
#include "tests/core/BuiltinTariffFile.h"

namespace tpcalc::test {

inline InstalledTariff Year(const std::string& title, const std::string& from, const std::string& to,
                            const std::string& orgRate) {
    std::string text = FixtureTariffText();
    const auto replace = [&](const std::string& a, const std::string& b) { text.replace(text.find(a), a.size(), b); };
    replace("title = \"Тестовый тариф на 2027 год\"", "title = \"" + title + "\"");
    replace("valid_from = 2027-01-01\nvalid_to = 2027-12-31\n", "valid_from = " + from + "\nvalid_to = " + to + "\n");
    replace("rate = \"52.18\"", "rate = \"" + orgRate + "\"");
    const std::string path = "/data/tpcalc/tariffs/" + title + ".toml";
    return {path, ReadTariff(text, path)};
}

// «y2026» for 2026 (50 roubles per kW), «y2027» for 2027 (60).
inline std::vector<InstalledTariff> TwoYears() {
    std::vector<InstalledTariff> files;
    files.push_back(Year("y2026", "2026-01-01", "2026-12-31", "50"));
    files.push_back(Year("y2027", "2027-01-01", "2027-12-31", "60"));
    return files;
}

}  // namespace tpcalc::test

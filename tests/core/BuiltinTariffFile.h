#pragma once
// The tests' tariff files: the built-in one read from the source tree (the core's tests
// have no Qt resources, and the file is the very one compiled into the program), and the
// installed one for 2027 that the build makes from it (tests/tariffs/fixture-2027.sh).
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>

#include "core/tariff/TariffReader.h"

namespace tpcalc {

inline std::string FileText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error(std::string("cannot read ").append(path));  // no +: as below
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

inline std::string SourceFile(const std::string& relative) {
    std::string path = TPCALC_SOURCE_DIR;  // appended to, not added: GCC 12 warns on + here
    path += '/';
    path += relative;
    return FileText(path);
}

inline const std::string& BuiltinTariffText() {
    static const std::string text = SourceFile("tariffs/builtin.toml");
    return text;
}

inline const std::string& FixtureTariffText() {
    static const std::string text = FileText(TPCALC_FIXTURE_TARIFF);
    return text;
}

// The built-in tariff, read as the program reads it.
inline const Tariff& BuiltinTariffFromSource() {
    static const Tariff tariff = *ReadTariff(BuiltinTariffText(), "builtin", TariffOrigin::Builtin).tariff;
    return tariff;
}

// The built-in organisational figures as the program once had them compiled in: what the
// built-in file must say. The organisational rate, roubles per kW, a double; the first
// category, up to 15 kW, is the one whose charge states the preferential rate.
inline constexpr double kOrgRate = 46.37;
constexpr bool StatesPreferentialRate(int categoryItem) { return categoryItem == 0; }
inline constexpr const char* kPreferentialRateLine =
    "Льготная ставка, при 1 обращении в 3 года - 550 рублей, если без строительства";

}  // namespace tpcalc

#pragma once
// The built-in tariff's text, read from the source tree: the core's tests have no Qt
// resources, and the file is the very one compiled into the program.
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>

namespace tpcalc {

inline std::string SourceFile(const std::string& relative) {
    std::ifstream in(std::string(TPCALC_SOURCE_DIR) + "/" + relative, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + relative);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

inline const std::string& BuiltinTariffText() {
    static const std::string text = SourceFile("tariffs/builtin.toml");
    return text;
}

}  // namespace tpcalc

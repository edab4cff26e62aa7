#pragma once
// The command line, handled before the application is built: the options that need no
// display end the program here (--help, --version, --print-tariff, --check-tariff), and
// --tariff names the tariff of the calculation. Qt's own options pass on to Qt.
#include <memory>
#include <optional>
#include <string>

#include "core/tariff/Tariffs.h"

namespace tpcalc {

struct CommandLine {
    std::optional<int> exit;                 // end now with this status
    std::shared_ptr<const Tariffs> tariffs;  // otherwise: the windows' tariffs
    std::optional<std::string> open{};       // and the saved calculation (a PDF) to open
};

CommandLine HandleCommandLine(int argc, char** argv);

}  // namespace tpcalc

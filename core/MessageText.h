#pragma once
#include <string>

namespace tpcalc {

// The error box text: the message, with a period appended when it is not empty
// and its last character sorts after '.'.
std::string MessageBoxText(const std::string& message);

// The application title: the executable's file name (no directory) up to its first
// point, every letter after the first in lower case; the first is kept as it is.
std::string ApplicationTitle(const std::string& executableFileName);

}  // namespace tpcalc

#pragma once
#include <string>

namespace tpcalc {

// The error box text: the message with its control characters made visible, and a
// period appended when it is not empty and its last character sorts after '.'.
std::string MessageBoxText(const std::string& message);

// The text with each control character (U+0000 to U+001F, U+007F) replaced by its
// visible picture (␀ … ␟, ␡): a NUL or a line break typed or pasted into an edit can
// neither cut a message nor change its shape.
std::string VisibleText(const std::string& text);

// The application title: the executable's file name (no directory) up to its first
// point, every letter after the first in lower case; the first is kept as it is.
std::string ApplicationTitle(const std::string& executableFileName);

}  // namespace tpcalc

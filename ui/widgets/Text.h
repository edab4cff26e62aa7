#pragma once
// The program's texts are UTF-8, in its tables and from the core; the widgets take QStrings.
#include <QString>
#include <string>

namespace tpcalc {

inline QString Text(const char* utf8) { return QString::fromUtf8(utf8); }
inline QString Text(const std::string& utf8) { return QString::fromStdString(utf8); }

}  // namespace tpcalc

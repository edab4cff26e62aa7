#include "core/MessageText.h"

#include <cctype>

namespace tpcalc {

std::string MessageBoxText(const std::string& message) {
    if (message.empty()) return message;
    // Bytes of a UTF-8 letter sort after '.' too, as the letters themselves do.
    const unsigned char last = static_cast<unsigned char>(message.back());
    return last > static_cast<unsigned char>('.') ? message + "." : message;
}

std::string ApplicationTitle(const std::string& executableFileName) {
    std::string name = executableFileName;
    const auto slash = name.find_last_of('/');
    if (slash != std::string::npos) name.erase(0, slash + 1);
    const auto point = name.find('.');
    if (point != std::string::npos) name.erase(point);
    for (std::size_t i = 1; i < name.size(); ++i)
        name[i] = static_cast<char>(std::tolower(static_cast<unsigned char>(name[i])));
    return name;
}

}  // namespace tpcalc

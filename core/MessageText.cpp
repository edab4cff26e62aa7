#include "core/MessageText.h"

namespace tpcalc {
namespace {

bool IsContinuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

// Lower case without the C library's locale: the ASCII, Latin-1 and Cyrillic
// capitals, all of one or two bytes in UTF-8, as their small letters are.
char32_t ToLower(char32_t c) {
    if (c >= U'A' && c <= U'Z') return c + 0x20;
    if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return c + 0x20;
    if (c >= 0x410 && c <= 0x42F) return c + 0x20;
    if (c >= 0x400 && c <= 0x40F) return c + 0x50;
    return c;
}

}  // namespace

std::string VisibleText(const std::string& text) {
    std::string visible;
    visible.reserve(text.size());
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= 0x20 && byte != 0x7F) {
            visible += c;
            continue;
        }
        // U+2400 + the code, U+2421 for DEL: three bytes of UTF-8 each.
        const char32_t picture = byte == 0x7F ? 0x2421 : 0x2400 + byte;
        visible += static_cast<char>(0xE0 | (picture >> 12));
        visible += static_cast<char>(0x80 | ((picture >> 6) & 0x3F));
        visible += static_cast<char>(0x80 | (picture & 0x3F));
    }
    return visible;
}

std::string MessageBoxText(const std::string& raw) {
    const std::string message = VisibleText(raw);
    if (message.empty()) return message;
    // The last byte of a UTF-8 letter sorts after '.' as the letter itself does.
    const unsigned char last = static_cast<unsigned char>(message.back());
    return last > static_cast<unsigned char>('.') ? message + "." : message;
}

std::string ApplicationTitle(const std::string& executableFileName) {
    std::string name = executableFileName;
    const auto slash = name.find_last_of('/');
    if (slash != std::string::npos) name.erase(0, slash + 1);
    const auto point = name.find('.');
    if (point != std::string::npos) name.erase(point);

    // The first character, however many bytes it takes, is kept as it is.
    std::size_t i = name.empty() ? 0 : 1;
    while (i < name.size() && IsContinuation(static_cast<unsigned char>(name[i]))) ++i;
    std::string title = name.substr(0, i);
    while (i < name.size()) {
        const auto lead = static_cast<unsigned char>(name[i]);
        if (lead < 0x80) {
            title += static_cast<char>(ToLower(lead));
            i += 1;
        } else if (lead >= 0xC2 && lead <= 0xDF && i + 1 < name.size() &&
                   IsContinuation(static_cast<unsigned char>(name[i + 1]))) {
            const char32_t c = ToLower(char32_t(lead & 0x1F) << 6 | (name[i + 1] & 0x3F));
            title += static_cast<char>(0xC0 | (c >> 6));
            title += static_cast<char>(0x80 | (c & 0x3F));
            i += 2;
        } else {
            title += name[i];  // a byte of a longer character: no letter of ours
            i += 1;
        }
    }
    return title;
}

}  // namespace tpcalc

/*
 * Reads the environment afresh on each call and keeps no result, so Say follows the variables as
 * they stand.
 */
#include "core/Language.h"

#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <initializer_list>

namespace tpcalc {

Language CommandLineLanguage() {
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(name);
        if (!value || !*value) continue;
        // "ru", "ru_RU.UTF-8", "ru_UA@…": the language is what stands before '_', '.' or '@'.
        const std::size_t length = std::strcspn(value, "_.@");
        // The first non-empty variable settles it, Russian or not: LC_ALL=C gives English even
        // with LANG=ru_RU.UTF-8.
        return length == 2 && std::strncmp(value, "ru", 2) == 0 ? Language::Russian : Language::English;
    }
    return Language::English;
}

const char* Say(const char* english, const char* russian) {
    return CommandLineLanguage() == Language::Russian ? russian : english;
}

}  // namespace tpcalc

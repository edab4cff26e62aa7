#pragma once
// What a fuzz target does when a property fails: name it, show the text, abort so that
// libFuzzer keeps the input.
#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace fuzz {

[[noreturn]] inline void Fail(const char* what, std::string_view text) {
    std::fprintf(stderr, "property failed: %s: '%.*s'\n", what, static_cast<int>(text.size()), text.data());
    std::abort();
}

inline void Check(bool ok, const char* what, std::string_view text) {
    if (!ok) Fail(what, text);
}

}  // namespace fuzz

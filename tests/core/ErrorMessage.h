#pragma once
#include <string>

namespace tpcalc {

// The message of the error of type Error that f throws, or "<no error>".
template <class Error, class F>
std::string MessageOf(F f) {
    try {
        f();
    } catch (const Error& e) {
        return e.what();
    }
    return "<no error>";
}

}  // namespace tpcalc

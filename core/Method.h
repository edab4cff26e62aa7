#pragma once
// The calculation method: one type wherever the method matters. The main window's method
// list counts it as an item (0 the rate per kW, 1 the standardized rate), and so do the
// journal of the inputs and the saved calculation; they convert here.
#include <cstdint>

namespace tpcalc {

enum class Method : std::int32_t {
    None = 0,          // not chosen yet
    Standardized = 1,  // the standardized rate
    PerKw = 2,         // the rate per unit of power
};

// The method list's item as the method; None for an item that is none of the two.
constexpr Method MethodOfItem(int item) {
    return item == 1 ? Method::Standardized : item == 0 ? Method::PerKw : Method::None;
}

// The method's item in the method list; -1 for None.
constexpr int ItemOf(Method method) { return method == Method::Standardized ? 1 : method == Method::PerKw ? 0 : -1; }

}  // namespace tpcalc

#include "core/Pow10.h"

#include <array>

#include "core/BigInt.h"

namespace tpcalc {
namespace {

// 5^n × 2^n, that is 10^n, rounded once from the exact integer 5^n.
std::array<Extended, kMaxPow10 + 1> BuildTable() {
    std::array<Extended, kMaxPow10 + 1> table{};
    BigInt five(1);  // 5^n
    table[0] = 1;
    for (int n = 1; n <= kMaxPow10; ++n) {
        five.MultiplyAdd(5, 0);
        table[n] = five.TimesPowerOfTwo(n);
    }
    return table;
}

}  // namespace

Extended Pow10(int n) {
    static const std::array<Extended, kMaxPow10 + 1> table = BuildTable();
    return table[n];
}

}  // namespace tpcalc

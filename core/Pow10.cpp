#include "core/Pow10.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <cstdint>
#include <vector>

namespace tpcalc {
namespace {

// A non-negative integer as little-endian 32-bit limbs.
using BigInt = std::vector<std::uint32_t>;

void MultiplyBy5(BigInt& v) {
    std::uint64_t carry = 0;
    for (auto& limb : v) {
        const std::uint64_t p = std::uint64_t{limb} * 5 + carry;
        limb = static_cast<std::uint32_t>(p);
        carry = p >> 32;
    }
    if (carry != 0) v.push_back(static_cast<std::uint32_t>(carry));
}

bool Bit(const BigInt& v, std::size_t i) { return (v[i / 32] >> (i % 32)) & 1u; }

// The x87 extended format in memory: the significand with its explicit leading bit,
// then sign and biased exponent.
struct ExtendedBits {
    std::uint64_t significand;
    std::uint16_t signAndExponent;
};

// 5^n × 2^n, that is 10^n, rounded to a 64-bit significand, ties to even, with exact
// integer arithmetic and assembled bit by bit: no floating-point operation takes part,
// so the table comes out the same whatever state the FPU is in when it is built.
Extended TimesPowerOfTwo(const BigInt& v, int n) {
    std::size_t bits = v.size() * 32;
    while (bits > 0 && !Bit(v, bits - 1)) --bits;
    const std::size_t shift = bits > 64 ? bits - 64 : 0;
    std::uint64_t top = 0;
    for (std::size_t i = bits; i-- > shift;) top = (top << 1) | (Bit(v, i) ? 1u : 0u);
    int exponent = static_cast<int>(bits) - 1 + n;  // of the leading bit
    if (shift > 0 && Bit(v, shift - 1)) {
        const std::size_t below = shift - 1;  // any bit under the rounding bit
        bool sticky = (v[below / 32] & ((std::uint32_t{1} << (below % 32)) - 1)) != 0;
        for (std::size_t i = 0; i < below / 32 && !sticky; ++i) sticky = v[i] != 0;
        if (sticky || (top & 1u)) {
            if (++top == 0) {  // carried out of 64 bits
                top = std::uint64_t{1} << 63;
                ++exponent;
            }
        }
    }
    top <<= 64 - std::min<std::size_t>(bits, 64);  // leading bit to bit 63
    const ExtendedBits raw{top, static_cast<std::uint16_t>(exponent + 16383)};
    Extended value = 0;
    static_assert(sizeof(Extended) >= 10);
    std::memcpy(&value, &raw, 10);
    return value;
}

std::array<Extended, kMaxPow10 + 1> BuildTable() {
    std::array<Extended, kMaxPow10 + 1> table{};
    BigInt five{1};  // 5^n; 10^n = 5^n * 2^n
    table[0] = 1;
    for (int n = 1; n <= kMaxPow10; ++n) {
        MultiplyBy5(five);
        table[n] = TimesPowerOfTwo(five, n);
    }
    return table;
}

}  // namespace

Extended Pow10(int n) {
    static const std::array<Extended, kMaxPow10 + 1> table = BuildTable();
    return table[n];
}

}  // namespace tpcalc

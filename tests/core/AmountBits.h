#pragma once
// Amounts bit for bit: two lists compare equal only where every stored double is the same.
#include <bit>
#include <cstdint>
#include <initializer_list>
#include <vector>

#include "core/Amounts.h"

namespace tpcalc {

// Without VAT, VAT and with VAT of each, in order.
inline std::vector<std::uint64_t> AmountBits(std::initializer_list<Amounts> amounts) {
    std::vector<std::uint64_t> bits;
    for (const Amounts& a : amounts)
        for (double x : {a.withoutVat, a.vat, a.withVat}) bits.push_back(std::bit_cast<std::uint64_t>(x));
    return bits;
}

}  // namespace tpcalc

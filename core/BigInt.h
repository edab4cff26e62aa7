#pragma once
// A non-negative integer of up to 12 288 bits, enough for 5^5100 and the extended range's
// decimals; constexpr, so that the compiler can form constants with it.
#include <array>
#include <compare>
#include <cstdint>

#include "core/Extended.h"

namespace tpcalc {

class BigInt {
public:
    static constexpr int kLimbs = 192;

    constexpr BigInt() = default;
    constexpr explicit BigInt(std::uint64_t v) {
        limbs_[0] = v;
        size_ = v != 0 ? 1 : 0;
    }

    // *this × factor + addend. False when the result does not fit.
    constexpr bool MultiplyAdd(std::uint64_t factor, std::uint64_t addend) {
        extended_detail::U128 carry = addend;
        for (int i = 0; i < size_; ++i) {
            const extended_detail::U128 p = extended_detail::U128{limbs_[i]} * factor + carry;
            limbs_[i] = static_cast<std::uint64_t>(p);
            carry = p >> 64;
        }
        if (carry != 0) {
            if (size_ == kLimbs) return false;
            limbs_[size_++] = static_cast<std::uint64_t>(carry);
        }
        return true;
    }

    constexpr int BitLength() const { return size_ == 0 ? 0 : 64 * size_ - std::countl_zero(limbs_[size_ - 1]); }
    constexpr bool Bit(int i) const { return i / 64 < size_ && ((limbs_[i / 64] >> (i % 64)) & 1) != 0; }
    constexpr bool AnyBitBelow(int n) const {
        for (int i = 0; i < n / 64 && i < size_; ++i)
            if (limbs_[i] != 0) return true;
        return n % 64 != 0 && n / 64 < size_ && (limbs_[n / 64] & ((std::uint64_t{1} << (n % 64)) - 1)) != 0;
    }

    // *this × 2^bits. False when the result does not fit.
    constexpr bool ShiftLeft(int bits) {
        if (size_ == 0) return true;
        if (BitLength() + bits > 64 * kLimbs) return false;
        const int limbs = bits / 64, shift = bits % 64;
        const int size = (BitLength() + bits + 63) / 64;
        for (int i = size - 1; i >= 0; --i) {
            const int from = i - limbs;
            const std::uint64_t high = from >= 0 && from < size_ ? limbs_[from] : 0;
            const std::uint64_t low = from - 1 >= 0 && from - 1 < size_ ? limbs_[from - 1] : 0;
            limbs_[i] = shift == 0 ? high : high << shift | low >> (64 - shift);
        }
        size_ = size;
        return true;
    }

    // *this / 2^bits, rounded down.
    constexpr BigInt ShiftedRight(int bits) const {
        BigInt r;
        const int limbs = bits / 64, shift = bits % 64;
        for (int i = 0; i + limbs < size_; ++i) {
            const std::uint64_t low = limbs_[i + limbs];
            const std::uint64_t high = i + limbs + 1 < size_ ? limbs_[i + limbs + 1] : 0;
            r.limbs_[i] = shift == 0 ? low : low >> shift | high << (64 - shift);
        }
        r.size_ = size_ > limbs ? size_ - limbs : 0;
        r.Trim();
        return r;
    }

    friend constexpr std::strong_ordering operator<=>(const BigInt& a, const BigInt& b) {
        if (a.size_ != b.size_) return a.size_ <=> b.size_;
        for (int i = a.size_ - 1; i >= 0; --i)
            if (a.limbs_[i] != b.limbs_[i]) return a.limbs_[i] <=> b.limbs_[i];
        return std::strong_ordering::equal;
    }

    // *this − smaller, for smaller <= *this.
    constexpr void Subtract(const BigInt& smaller) {
        std::uint64_t borrow = 0;
        for (int i = 0; i < size_; ++i) {
            const std::uint64_t s = i < smaller.size_ ? smaller.limbs_[i] : 0;
            const std::uint64_t d = limbs_[i] - s - borrow;
            borrow = (limbs_[i] < s || (limbs_[i] == s && borrow != 0)) ? 1 : 0;
            limbs_[i] = d;
        }
        Trim();
    }

    // ⌊x / divisor⌋ where that quotient is known to be below 2^128, and whether a
    // remainder is left: bit by bit, after the divisor's width of leading bits at once.
    friend constexpr extended_detail::U128 Divide(const BigInt& x, const BigInt& divisor, bool& remainder) {
        const int width = x.BitLength(), start = width - divisor.BitLength() + 1;
        BigInt r = start > 0 ? x.ShiftedRight(start) : x;
        extended_detail::U128 q = 0;
        for (int i = start - 1; i >= 0; --i) {
            r.MultiplyAdd(2, x.Bit(i) ? 1 : 0);
            q <<= 1;
            if (r >= divisor) {
                r.Subtract(divisor);
                q |= 1;
            }
        }
        remainder = r.size_ != 0;
        return q;
    }

    // The extended value nearest to *this × 2^e.
    constexpr Extended TimesPowerOfTwo(int e) const {
        const int drop = BitLength() > 128 ? BitLength() - 128 : 0;
        const BigInt top = ShiftedRight(drop);
        extended_detail::U128 m = 0;
        for (int i = top.size_ - 1; i >= 0; --i) m = m << 64 | top.limbs_[i];
        return Extended::Nearest(false, m, e + drop, AnyBitBelow(drop));
    }

private:
    constexpr void Trim() {
        while (size_ > 0 && limbs_[size_ - 1] == 0) --size_;
    }

    std::array<std::uint64_t, kLimbs> limbs_{};
    int size_ = 0;
};

}  // namespace tpcalc

#pragma once
// Random extended operands for the differential tests, with the shapes that find rounding
// faults: exact halfway results and their neighbours, overflow and subnormal results.
#include <algorithm>
#include <cstdint>
#include <random>
#include <utility>

#include "core/Extended.h"
#include "tests/core/ExtendedTesting.h"

namespace tpcalc::test {

// Operands of every shape: any encoding of a finite value; neighbours of 1 whose sums
// and differences interact; near the top and the bottom of the range; and the
// constructions below that put an exact result halfway between two neighbours.
class Operands {
public:
    explicit Operands(std::uint64_t seed) : engine_(seed) {}
    std::uint64_t Bits() { return engine_(); }
    std::uint64_t Below(std::uint64_t n) { return std::uniform_int_distribution<std::uint64_t>(0, n - 1)(engine_); }
    std::uint16_t Sign() { return Below(2) ? 0x8000 : 0; }

    Extended WithField(int field) {
        if (field <= 0) return Extended::FromBits(Sign(), Bits() >> (1 - field > 63 ? 63 : 1 - field) >> 1);
        if (field >= 0x7FFF) field = 0x7FFE;
        return Extended::FromBits(static_cast<std::uint16_t>(Sign() | field), Bits() | 1ull << 63);
    }
    Extended Any() {
        switch (Below(4)) {
            case 0:
                return WithField(static_cast<int>(Below(0x7FFF)));
            case 1:
                return WithField(16383 + static_cast<int>(Below(160)) - 80);
            case 2:
                return WithField(0x7FFE - static_cast<int>(Below(70)));
            default:
                return WithField(static_cast<int>(Below(70)));
        }
    }
    // One unit of the last place up or down, or none.
    Extended Nudge(Extended x) {
        switch (Below(3)) {
            case 0:
                return NextAfter(x, Extended::Infinity());
            case 1:
                return NextAfter(x, -Extended::Infinity());
            default:
                return x;
        }
    }

private:
    std::mt19937_64 engine_;
};

inline int Field(Extended x) { return x.SignExponent() & 0x7FFF; }

// One unit of x's last place divided by 2^(1 + shift): with shift 0, half a unit.
inline Extended BelowLastPlace(Operands& r, Extended x, int shift) {
    const int field = Field(x) - 64 - shift;
    return field >= 1 ? Extended::FromBits(static_cast<std::uint16_t>(r.Sign() | field),
                                           1ull << 63 | (r.Below(4) == 0 ? r.Bits() : 0))
                      : r.WithField(field);
}

// Significands whose product has 65 bits with the last one set: exactly halfway.
inline std::pair<Extended, Extended> HalfwayProduct(Operands& r, int fieldA, int fieldB) {
    const std::uint64_t x = (1ull << 32) | r.Below(1ull << 32) | 1, y = (1ull << 31) | r.Below(1ull << 31) | 1;
    return {Extended::FromBits(static_cast<std::uint16_t>(r.Sign() | fieldA), x << 31),
            Extended::FromBits(static_cast<std::uint16_t>(r.Sign() | fieldB), y << 32)};
}

// a and b for a sum or a difference: any two; b half a unit of a's last place (an exact
// tie) or smaller, one unit either side; near the largest value, where the sum overflows.
inline std::pair<Extended, Extended> SumOperands(Operands& r) {
    const Extended a = r.Any();
    switch (r.Below(4)) {
        case 0:
            return {a, r.Any()};
        case 1:
            return {a, r.Nudge(BelowLastPlace(r, a, 0))};
        case 2:
            return {a, r.Nudge(BelowLastPlace(r, a, static_cast<int>(r.Below(70))))};
        default: {
            const Extended big = Extended::FromBits(static_cast<std::uint16_t>(0x7FFE | (a.SignExponent() & 0x8000)),
                                                    a.Significand() | 1ull << 63);
            return {big, r.Nudge(r.Below(2) ? BelowLastPlace(r, big, 0) : big)};
        }
    }
}

// a and b for a product: exact ties, one unit either side, around 1, the overflow and the
// subnormal range.
inline std::pair<Extended, Extended> ProductOperands(Operands& r) {
    if (r.Below(4) == 0) return {r.Any(), r.Any()};
    const int around = static_cast<int>(r.Below(3));
    const int fieldA = around == 0 ? 16383 + static_cast<int>(r.Below(40)) - 20 : static_cast<int>(r.Below(0x7FFE)) + 1;
    const int target = around == 0 ? 16383 : around == 1 ? 0x7FFE : 0;
    const int fieldB = std::clamp(target - fieldA + 16383 + static_cast<int>(r.Below(130)) - 65, 1, 0x7FFE);
    const auto [a, b] = HalfwayProduct(r, fieldA, fieldB);
    return {r.Nudge(a), b};
}

// a and b for a quotient: a = b × c rounded, so that a / b lies next to c (a quotient of
// two 64-bit significands is never an exact tie, but comes as close as this); near the top
// and the bottom of the range the quotient overflows or is a subnormal.
inline std::pair<Extended, Extended> QuotientOperands(Operands& r) {
    if (r.Below(4) == 0) return {r.Any(), r.Any()};
    const Extended b = r.Any();
    const int target = r.Below(3) == 0 ? 16383 + static_cast<int>(r.Below(200)) - 100
                                       : (r.Below(2) ? 0x7FFE : 0) + static_cast<int>(r.Below(130)) - 65;
    const Extended c = r.WithField(target);
    return {r.Nudge(b * c), b};
}

// An extended value on its way to a double: halfway between two doubles (the top one of the
// 11 bits a double drops set, the rest clear), near the largest double, among the subnormal
// doubles; one unit either side.
inline Extended ToDoubleOperand(Operands& r) {
    Extended x = r.Any();
    switch (r.Below(4)) {
        case 0:
            x = Extended::FromBits(x.SignExponent(), (x.Significand() & ~0x7FFull) | 0x400);
            break;
        case 1:
            x = Extended::FromBits(
                static_cast<std::uint16_t>(r.Sign() | (16383 + 1023 + static_cast<int>(r.Below(3)) - 1)),
                ~0ull << r.Below(13));
            break;
        case 2:
            x = r.WithField(16383 - 1022 - static_cast<int>(r.Below(60)));
            break;
    }
    return r.Nudge(x);
}

// An extended value on its way to an integer: k + 1/2 and its neighbours, the ends of the
// 64-bit range, anything.
inline Extended ToIntegerOperand(Operands& r) {
    Extended y = Extended{static_cast<std::int64_t>(r.Bits() >> r.Below(64))} + Extended{0.5};
    if (r.Below(4) == 0)
        y = Extended::FromBits(static_cast<std::uint16_t>(r.Sign() | (16383 + 62 + static_cast<int>(r.Below(3)))),
                               r.Bits() | 1ull << 63);
    if (r.Below(8) == 0) y = r.Any();
    return r.Nudge(r.Below(2) ? -y : y);
}

}  // namespace tpcalc::test

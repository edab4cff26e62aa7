#pragma once
// An independent model of the calculator's arithmetic: GNU MPFR at a 64-bit significand
// with the extended format's exponent range and subnormals, round to nearest, and the
// double format likewise. Every function rounds exactly once, as one x87 operation does.
#include <mpfr.h>
#include <stdint.h>  // before mpfr.h, for mpfr_get_sj

#include <cstdint>
#include <optional>
#include <string>

#include "core/Extended.h"

namespace model {

// An MPFR number that frees itself.
class Mp {
public:
    explicit Mp(mpfr_prec_t precision = 64) { mpfr_init2(v_, precision); }
    ~Mp() { mpfr_clear(v_); }
    Mp(const Mp&) = delete;
    Mp& operator=(const Mp&) = delete;
    mpfr_ptr get() { return v_; }
    operator mpfr_ptr() { return v_; }

private:
    mpfr_t v_;
};

struct Format {
    mpfr_prec_t precision;
    mpfr_exp_t emin;  // of the smallest subnormal, MPFR's convention 0.5 <= m < 1
    mpfr_exp_t emax;
};
inline constexpr Format kExtended{64, -16444, 16384};
inline constexpr Format kDouble{53, -1073, 1024};

// r := op rounded into the format, subnormals included; op(r, rnd) returns its ternary.
template <class Op>
void RoundInto(mpfr_ptr r, const Format& f, Op op) {
    const mpfr_exp_t emin = mpfr_get_emin(), emax = mpfr_get_emax();
    mpfr_set_prec(r, f.precision);
    mpfr_set_emin(f.emin);
    mpfr_set_emax(f.emax);
    int t = op(r, MPFR_RNDN);
    t = mpfr_check_range(r, t, MPFR_RNDN);
    mpfr_subnormalize(r, t, MPFR_RNDN);
    mpfr_set_emin(emin);
    mpfr_set_emax(emax);
}

// An extended value into MPFR, exactly (r has at least 64 bits).
inline void SetExtended(mpfr_ptr r, tpcalc::Extended x) {
    if (x.IsNaN()) {
        mpfr_set_nan(r);
    } else if (x.IsInf()) {
        mpfr_set_inf(r, x.SignBit() ? -1 : 1);
    } else if (x.IsZero()) {
        mpfr_set_zero(r, x.SignBit() ? -1 : 1);
    } else {
        const int field = x.SignExponent() & 0x7FFF;
        mpfr_set_uj_2exp(r, x.Significand(), (field == 0 ? 1 : field) - 16383 - 63, MPFR_RNDN);
        if (x.SignBit()) mpfr_neg(r, r, MPFR_RNDN);
    }
}

// An MPFR number that the extended format holds exactly, as an extended value.
inline tpcalc::Extended GetExtended(mpfr_ptr r) {
    if (mpfr_nan_p(r)) return tpcalc::Extended::DefaultNaN();
    if (mpfr_inf_p(r)) return tpcalc::Extended::Infinity(mpfr_signbit(r) != 0);
    const std::uint16_t sign = mpfr_signbit(r) ? 0x8000 : 0;
    if (mpfr_zero_p(r)) return tpcalc::Extended::FromBits(sign, 0);
    // |r| = 0.1… × 2^e: 64 bits from the leading one, then the biased exponent of that bit.
    const mpfr_exp_t e = mpfr_get_exp(r);
    Mp scaled(64);
    mpfr_mul_2si(scaled, r, 64 - e, MPFR_RNDN);
    mpfr_abs(scaled, scaled, MPFR_RNDN);
    std::uint64_t significand = mpfr_get_uj(scaled, MPFR_RNDN);
    const long field = static_cast<long>(e) - 1 + 16383;
    if (field >= 1) return tpcalc::Extended::FromBits(static_cast<std::uint16_t>(sign | field), significand);
    significand >>= 1 - field;  // a subnormal: exact, RoundInto put it on the grid
    return tpcalc::Extended::FromBits(sign, significand);
}

template <class Op>
tpcalc::Extended Ext(Op op) {
    Mp r;
    RoundInto(r, kExtended, op);
    return GetExtended(r);
}

// One extended operation on exact operands.
template <class MpfrOp>
tpcalc::Extended Binary(tpcalc::Extended a, tpcalc::Extended b, MpfrOp mpfrOp) {
    Mp x, y;
    SetExtended(x, a);
    SetExtended(y, b);
    return Ext([&](mpfr_ptr r, mpfr_rnd_t rnd) { return mpfrOp(r, x, y, rnd); });
}
inline tpcalc::Extended Mul(tpcalc::Extended a, tpcalc::Extended b) { return Binary(a, b, mpfr_mul); }
inline tpcalc::Extended Div(tpcalc::Extended a, tpcalc::Extended b) { return Binary(a, b, mpfr_div); }
inline tpcalc::Extended Add(tpcalc::Extended a, tpcalc::Extended b) { return Binary(a, b, mpfr_add); }

// An extended value stored as a double.
inline double ToDouble(tpcalc::Extended a) {
    Mp x, r;
    SetExtended(x, a);
    RoundInto(r, kDouble, [&](mpfr_ptr out, mpfr_rnd_t rnd) { return mpfr_set(out, x, rnd); });
    return mpfr_get_d(r, MPFR_RNDN);
}

// The extended value nearest to a decimal text, as the compiler forms a constant.
inline tpcalc::Extended ExtendedOf(const std::string& decimal) {
    return Ext([&](mpfr_ptr r, mpfr_rnd_t rnd) { return mpfr_strtofr(r, decimal.c_str(), nullptr, 10, rnd); });
}

// The double nearest to a decimal text, read once.
inline double DoubleOf(const std::string& decimal) {
    Mp r;
    RoundInto(r, kDouble,
              [&](mpfr_ptr out, mpfr_rnd_t rnd) { return mpfr_strtofr(out, decimal.c_str(), nullptr, 10, rnd); });
    return mpfr_get_d(r, MPFR_RNDN);
}

inline const double kKopeckStep = ToDouble(Div(1, 100));

// RoundMoney: nullopt where the kopecks do not fit a signed 64-bit integer.
inline std::optional<double> RoundMoney(double x) {
    const tpcalc::Extended q = Div(x, kKopeckStep);
    Mp n(80);
    SetExtended(n, q);
    mpfr_rint(n, n, MPFR_RNDN);  // ties to even
    Mp limit(80);
    mpfr_set_ui_2exp(limit, 1, 63, MPFR_RNDN);
    if (mpfr_cmpabs(n, limit) > 0 || (mpfr_cmp(n, limit) == 0)) return std::nullopt;
    // Through a 64-bit integer, which has no negative zero.
    const auto kopecks = static_cast<std::int64_t>(mpfr_get_sj(n, MPFR_RNDN));
    return ToDouble(Mul(tpcalc::Extended{kopecks}, kKopeckStep));
}

}  // namespace model

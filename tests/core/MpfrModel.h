#pragma once
// An independent model of the calculator's arithmetic: GNU MPFR at a 64-bit significand
// with the extended format's exponent range and subnormals, round to nearest, and the
// double format likewise. Every function rounds exactly once, as one x87 operation does.
#include <stdint.h>  // before mpfr.h, for mpfr_get_sj
#include <mpfr.h>

#include <cstdint>
#include <optional>
#include <string>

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

template <class Op>
long double Ext(Op op) {
    Mp r;
    RoundInto(r, kExtended, op);
    return mpfr_get_ld(r, MPFR_RNDN);
}

// One extended operation on exact operands.
inline long double Mul(long double a, long double b) {
    Mp x, y;
    mpfr_set_ld(x, a, MPFR_RNDN);
    mpfr_set_ld(y, b, MPFR_RNDN);
    return Ext([&](mpfr_ptr r, mpfr_rnd_t rnd) { return mpfr_mul(r, x, y, rnd); });
}
inline long double Div(long double a, long double b) {
    Mp x, y;
    mpfr_set_ld(x, a, MPFR_RNDN);
    mpfr_set_ld(y, b, MPFR_RNDN);
    return Ext([&](mpfr_ptr r, mpfr_rnd_t rnd) { return mpfr_div(r, x, y, rnd); });
}
inline long double Add(long double a, long double b) {
    Mp x, y;
    mpfr_set_ld(x, a, MPFR_RNDN);
    mpfr_set_ld(y, b, MPFR_RNDN);
    return Ext([&](mpfr_ptr r, mpfr_rnd_t rnd) { return mpfr_add(r, x, y, rnd); });
}

// An extended value stored as a double.
inline double ToDouble(long double a) {
    Mp x, r;
    mpfr_set_ld(x, a, MPFR_RNDN);
    RoundInto(r, kDouble, [&](mpfr_ptr out, mpfr_rnd_t rnd) { return mpfr_set(out, x, rnd); });
    return mpfr_get_d(r, MPFR_RNDN);
}

// The extended value nearest to a decimal text, as the compiler forms a constant.
inline long double ExtendedOf(const std::string& decimal) {
    return Ext([&](mpfr_ptr r, mpfr_rnd_t rnd) {
        return mpfr_strtofr(r, decimal.c_str(), nullptr, 10, rnd);
    });
}

// The double nearest to a decimal text, read once.
inline double DoubleOf(const std::string& decimal) {
    Mp r;
    RoundInto(r, kDouble, [&](mpfr_ptr out, mpfr_rnd_t rnd) {
        return mpfr_strtofr(out, decimal.c_str(), nullptr, 10, rnd);
    });
    return mpfr_get_d(r, MPFR_RNDN);
}

inline const double kKopeckStep = ToDouble(Div(1, 100));

// RoundMoney: nullopt where the kopecks do not fit a signed 64-bit integer.
inline std::optional<double> RoundMoney(double x) {
    const long double q = Div(x, kKopeckStep);
    Mp n(80);
    mpfr_set_ld(n, q, MPFR_RNDN);
    mpfr_rint(n, n, MPFR_RNDN);  // ties to even
    Mp limit(80);
    mpfr_set_ui_2exp(limit, 1, 63, MPFR_RNDN);
    if (mpfr_cmpabs(n, limit) > 0 || (mpfr_cmp(n, limit) == 0)) return std::nullopt;
    // Through a 64-bit integer, which has no negative zero.
    const auto kopecks = static_cast<std::int64_t>(mpfr_get_sj(n, MPFR_RNDN));
    return ToDouble(Mul(static_cast<long double>(kopecks), kKopeckStep));
}

}  // namespace model

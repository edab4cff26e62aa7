/*
 * Finds where a rate stops being chargeable by running CalculationState's own charging on scratch
 * calculations and watching for a CalcError, so the limits follow the same arithmetic and rounding
 * as a real charge. Fails makes one such probe and FirstFailing searches with it for the smallest
 * failing quantity. The UnchargeableRate overloads probe once at the permitted bound and search
 * only to word a message, while ChargeLimitsOf searches rate by rate and keeps the smallest result
 * for power and for length. An empty optional means that no quantity fails, and an empty message
 * that the rate is accepted.
 */
#include "core/tariff/ChargeBounds.h"

#include <algorithm>
#include <bit>
#include <cfloat>
#include <cstdint>
#include <cstdio>
#include <functional>

#include "core/Errors.h"
#include "core/tariff/CalculationState.h"
#include "core/tariff/Tariff.h"

namespace tpcalc {
namespace {

// Each probe gets a new CalculationState, so nothing adds up between probes and the answer holds
// for one charge by itself, not for several measures summed. Only a CalcError counts as a failure;
// another exception passes through to the caller.
bool Fails(const std::function<void(CalculationState&, double)>& charge, double quantity) {
    CalculationState scratch;
    try {
        charge(scratch, quantity);
        return false;
    } catch (const CalcError&) {
        return true;
    }
}

// The charge fails from some quantity on and never below it (every product grows with its
// basis): the smallest failing double, found over the doubles' ordered bit patterns.
std::optional<double> FirstFailing(const std::function<void(CalculationState&, double)>& charge) {
    // A lump sum costs the same at every quantity, so it is settled without a search: by 0 here,
    // or by nothing once DBL_MAX passes.
    if (Fails(charge, 0)) return 0.0;
    std::uint64_t pass = 0;
    std::uint64_t fail = std::bit_cast<std::uint64_t>(DBL_MAX);
    if (!Fails(charge, DBL_MAX)) return std::nullopt;
    // The charge passes at pass and fails at fail throughout. Bit patterns of non-negative doubles
    // sort as the doubles do, so halving the gap between patterns ends at two neighbouring doubles
    // after at most 63 probes, and fail is then the smallest that fails.
    while (fail - pass > 1) {
        const std::uint64_t mid = pass + (fail - pass) / 2;
        (Fails(charge, std::bit_cast<double>(mid)) ? fail : pass) = mid;
    }
    return std::bit_cast<double>(fail);
}

const ReportSink kNoReport = [](const std::string&) {};

// An empty value means no limit, so the other one wins: nothing and 5 give 5, 7 and 5 give 5.
std::optional<double> Smaller(std::optional<double> a, std::optional<double> b) {
    if (!a) return b;
    if (!b) return a;
    return std::min(*a, *b);
}

}  // namespace

std::optional<double> FirstFailingQuantity(const RateRow& row, Extended vatFactor) {
    if (row.basis == Basis::NoRate) return std::nullopt;
    return FirstFailing([&](CalculationState& s, double q) {
        // The quantity is given both as power and as length, since AddRow takes whichever the
        // row's basis calls for.
        s.RequestedPower = q;
        s.AddRow(&row, q, vatFactor, kNoReport, {});
    });
}

std::optional<double> FirstFailingPower(const OrganisationalRate& rate) {
    Tariff tariff;
    tariff.organisational = rate;
    return FirstFailing([&](CalculationState& s, double q) {
        s.RequestedPower = q;
        // The category item bears on the notice line, which kNoReport drops, and not on the
        // amount, so probing item 0 is enough.
        s.ChargeOrganisational(0, kNoReport, tariff);
    });
}

std::string QuantityText(double quantity, char separator) {
    char text[32];
    // Rounds to ten significant digits and drops trailing zeros: 12345.678912 becomes
    // "12345,67891" and 100000 stays "100000". From 1e10 up the exponent form appears, which still
    // fits the buffer.
    std::snprintf(text, sizeof text, "%.10g", quantity);
    std::string s = text;
    std::replace(s.begin(), s.end(), '.', separator);
    return s;
}

std::string UnchargeableRate(const RateRow& row, Extended vatFactor, Language language) {
    const bool ru = language == Language::Russian;
    if (row.basis == Basis::NoRate) return "";
    const bool perKw = row.basis == Basis::PerKw;
    const double bound = perKw ? kMaxChargedPower : kMaxChargedLength;
    // One charge at the bound tells; the search runs only to say where it fails.
    const auto charge = [&](CalculationState& s, double q) {
        s.RequestedPower = q;
        s.AddRow(&row, q, vatFactor, kNoReport, {});
    };
    if (!Fails(charge, row.basis == Basis::Fixed ? 0 : bound)) return "";
    if (row.basis == Basis::Fixed)
        return ru ? "сумма слишком велика: ее стоимость с НДС не выражается в копейках; проверьте, нет ли в ней "
                    "лишних цифр"
                  : "the sum is too large: its cost with VAT cannot be written in kopecks; check it for extra digits";
    // The probe at the bound has failed, and larger quantities fail too, so the search finds a
    // value and value_or's 0 is not reached.
    const auto first = FirstFailing(charge);
    if (!ru)
        return std::string("the rate is too large: its cost cannot be written in kopecks from ") +
               (perKw ? "a power of " : "a length of ") + QuantityText(first.value_or(0), '.') +
               (perKw ? " kW" : " m") + " on, and must be at any up to " + QuantityText(bound, '.') +
               (perKw ? " kW" : " m") + "; check the rate for extra digits";
    const char* unit = perKw ? " кВт" : " м";
    return std::string("ставка слишком велика: ее стоимость не выражается в копейках уже при ") +
           (perKw ? "мощности " : "длине ") + QuantityText(first.value_or(0)) + unit + ", а должна — при любой до " +
           QuantityText(bound) + unit + "; проверьте, нет ли в ставке лишних цифр";
}

std::string UnchargeableRate(const OrganisationalRate& rate, Language language) {
    Tariff tariff;
    tariff.organisational = rate;
    const auto charge = [&](CalculationState& s, double q) {
        s.RequestedPower = q;
        s.ChargeOrganisational(0, kNoReport, tariff);
    };
    if (!Fails(charge, kMaxChargedPower)) return "";
    const auto first = FirstFailing(charge);
    if (language != Language::Russian)
        return "the rate is too large: the organisational charge cannot be written in kopecks from a power of " +
               QuantityText(first.value_or(0), '.') + " kW on, and must be at any up to " +
               QuantityText(kMaxChargedPower, '.') + " kW; check the rate for extra digits";
    return "ставка слишком велика: плата за организационные мероприятия не выражается в копейках уже при мощности " +
           QuantityText(first.value_or(0)) + " кВт, а должна — при любой до " + QuantityText(kMaxChargedPower) +
           " кВт; проверьте, нет ли в ставке лишних цифр";
}

ChargeLimits ChargeLimitsOf(const Tariff& tariff) {
    ChargeLimits limits;
    limits.power = FirstFailingPower(tariff.organisational);
    for (const MeasureVariant& v : tariff.variants)
        for (const RateRow& row : v.rows) {
            // A lump sum has no quantity to limit; if it failed, its 0 would wrongly become the
            // limit on length.
            if (row.basis == Basis::NoRate || row.basis == Basis::Fixed) continue;
            auto& limit = row.basis == Basis::PerKw ? limits.power : limits.length;
            // The row's own VAT factor goes before its variant's, as the VAT is part of what may
            // not fit.
            limit = Smaller(limit, FirstFailingQuantity(row, row.vatFactor.value_or(v.vatFactor)));
        }
    return limits;
}

}  // namespace tpcalc

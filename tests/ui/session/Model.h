#pragma once
// The long random session's oracle: what the totals must hold after every action,
// worked out from the rows' rates and bases with the core's rounding alone, and the
// texts a user types or pastes.
#include <QString>
#include <bit>
#include <cmath>
#include <cstdint>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "core/Errors.h"
#include "core/Money.h"
#include "core/tariff/CalculationState.h"
#include "ui/dialogs/DialogTable.h"
#include "ui/widgets/Text.h"

namespace tpcalc::test::session {

// x stored as a double: OverflowError where it lies beyond the largest one.
inline double Stored(Extended x) {
    const double d = static_cast<double>(x);
    if (std::isinf(d)) throw OverflowError();
    return d;
}

// The nine amounts of the result grid, kept apart from the program's state.
struct Model {
    bool charged = false;
    double power = 0;  // RequestedPower, read at the category step
    double orgNet = 0, orgVat = 0, orgGross = 0;
    double lastMileNet = 0, lastMileVat = 0, lastMileGross = 0;
    double totalNet = 0, totalVat = 0, totalGross = 0;
    // The charged rows in the order added, with their report lines.
    struct Added {
        double cost;
        Extended vatFactor;
        QString line;
    };
    std::vector<Added> added;

    // The power read, then the organisational charge at 46.37 roubles per kW; throws
    // where the product's store overflows (a product too large for a double is an overflow
    // before any rounding) or where RoundMoney fails, with only the power changed.
    void Charge(double requested) {
        power = requested;
        const double net = RoundMoney(Stored(Extended{46.37} * Extended{power}));
        const double vat = RoundMoney(static_cast<double>(0.2_ext * Extended{net}));
        const double gross = RoundMoney(static_cast<double>(Extended{net} + Extended{vat}));
        const double tNet = RoundMoney(net), tVat = RoundMoney(vat), tGross = RoundMoney(gross);
        charged = true;
        orgNet = net, orgVat = vat, orgGross = gross;
        totalNet = tNet, totalVat = tVat, totalGross = tGross;
    }

    // A charged row: its cost added, and kept for taking it back.
    void AddRow(double cost, Extended vatFactor, const QString& line) {
        Add(cost, vatFactor);
        added.push_back({cost, vatFactor, line});
    }

    // The last row dropped: the totals of a calculation that never had it, from the charge on.
    void TakeBack() {
        if (added.empty()) return;
        added.pop_back();
        lastMileNet = lastMileVat = lastMileGross = 0;
        totalNet = RoundMoney(orgNet), totalVat = RoundMoney(orgVat), totalGross = RoundMoney(orgGross);
        for (const Added& a : added) Add(a.cost, a.vatFactor);
    }

    // One added cost and its VAT, each sum formed in extended and stored once.
    void Add(double cost, Extended vatFactor) {
        const double v = RoundMoney(static_cast<double>(vatFactor * Extended{cost}));
        const auto sum = [](double a, double b) { return static_cast<double>(Extended{a} + Extended{b}); };
        const auto sum3 = [](double a, double b, double c) {
            return static_cast<double>((Extended{a} + Extended{b}) + Extended{c});
        };
        lastMileVat = sum(lastMileVat, v);
        lastMileNet = sum(lastMileNet, cost);
        lastMileGross = sum3(lastMileGross, cost, v);
        totalNet = sum(totalNet, cost);
        totalVat = sum(totalVat, v);
        totalGross = sum3(totalGross, cost, v);
    }
};

// A row's cost by its basis; throws MissingRateError for a row without a rate,
// OverflowError where the product does not fit a double and InvalidOperationError where
// the kopecks do not fit.
inline double RowCostModel(const RateRow& row, double length, double power) {
    switch (row.basis) {
        case Basis::PerMetre:
            return RoundMoney(Stored(row.rate * Extended{length}));
        case Basis::PerKw:
            return RoundMoney(Stored(row.rate * Extended{power}));
        case Basis::Fixed:
            return RoundMoney(static_cast<double>(row.rate));
        case Basis::CablePerMetre:
            return RoundMoney(Stored((row.rate * Extended{length}) * Extended{5.05}));
        case Basis::NoRate:
            break;
    }
    throw MissingRateError();
}

// Bit for bit, since the kopeck rule must come out the same in every last bit.
inline bool Same(double a, double b) { return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b); }

// "name: program 1.2345 model 1.2346" for every amount that differs.
inline std::vector<std::string> Differences(const Model& m, const CalculationState& s) {
    std::vector<std::string> out;
    const auto check = [&](const char* name, double program, double model) {
        if (Same(program, model)) return;
        std::ostringstream line;
        line.precision(17);
        line << name << ": program " << program << ", model " << model;
        out.push_back(line.str());
    };
    check("RequestedPower", s.RequestedPower, m.power);
    if (m.charged) {
        check("organisational.withoutVat", s.organisational.withoutVat, m.orgNet);
        check("organisational.vat", s.organisational.vat, m.orgVat);
        check("organisational.withVat", s.organisational.withVat, m.orgGross);
    }
    check("lastMile.withoutVat", s.lastMile.withoutVat, m.lastMileNet);
    check("lastMile.vat", s.lastMile.vat, m.lastMileVat);
    check("lastMile.withVat", s.lastMile.withVat, m.lastMileGross);
    check("total.withoutVat", s.total.withoutVat, m.totalNet);
    check("total.vat", s.total.vat, m.totalVat);
    check("total.withVat", s.total.withVat, m.totalGross);
    return out;
}

// Texts a user types or pastes: numbers good and bad, letters, signs, separators,
// blanks, exponents past the double and the extended range, negatives, nothing.
inline QString RandomText(std::mt19937_64& rng) {
    static const char* const kPieces[] = {
        "0",  "1",  "5",    "10", "100", "250",   "1000",   "0.5",    "12.75", "0.001", ".",    ",",
        "-",  "+",  " ",    "E",  "e",   "1E400", "1E5000", "1E-400", "1e308", "2e308", "9e15", "3e14",
        "-5", "-0", "1..2", "Ж",  "кВт", "x",     "\t",     "00",     "7,5",   "1e",    "1E+3", "99999999999999999999",
    };
    std::uniform_int_distribution<int> pieces(0, 3), piece(0, std::size(kPieces) - 1), digits(1, 12), digit(0, 9);
    QString text;
    if (rng() % 4 == 0) {  // a plain number of random length
        for (int n = digits(rng); n > 0; --n) text += QChar('0' + digit(rng));
        if (rng() % 3 == 0) text += QStringLiteral(".") + QChar('0' + digit(rng));
        return text;
    }
    for (int n = pieces(rng); n > 0; --n) text += Text(kPieces[piece(rng)]);
    return text;
}

}  // namespace tpcalc::test::session

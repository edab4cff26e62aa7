#pragma once
#include "core/Extended.h"
#include "core/ExtendedLiteral.h"

namespace tpcalc {

// The double nearest to 0.01, formed as 1/100 in extended and rounded to double: a hair
// above 0.01 (0x3F847AE147AE147B).
inline constexpr double kKopeckStep = static_cast<double>(Extended{1} / Extended{100});

// VAT factors, each the extended value nearest to its decimal.
inline constexpr Extended kVat20 = 0.2_ext;
inline constexpr Extended kVat18 = 0.18_ext;

// Cable-brand rows multiply by this factor, held as a double.
inline constexpr double kCableFactor = 5.05;

// x stored as a double; OverflowError when it lies beyond the largest double.
double StoreDouble(Extended x);

// x rounded to whole kopecks: x / kKopeckStep in extended, to int64 ties-to-even,
// times kKopeckStep in extended, to double. Throws InvalidOperationError when the
// kopecks do not fit a signed 64-bit integer. Since the step lies a hair above 0.01, a
// halfway case goes towards zero: RoundMoney(0.125) is 0.12, RoundMoney(73210.875) is
// 73210.87, RoundMoney(-0.125) is -0.12.
double RoundMoney(double x);

// RoundMoney(StoreDouble(basis × rate)): the product in extended, stored to double once.
double CostOf(double basis, Extended rate);

// RoundMoney(StoreDouble((rate × length) × 5.05)): both products in extended, one store.
double CableCostOf(double length, Extended rate);

// RoundMoney(StoreDouble(factor × cost)).
double VatOf(double cost, Extended factor);

}  // namespace tpcalc

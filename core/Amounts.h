#pragma once
// An amount of money as the result grid states it: without VAT, the VAT, with VAT. One
// template for the stored values and for the texts they are written as (the saved
// calculation's, the sheet's).
#include <string>

namespace tpcalc {

template <class T>
struct BasicAmounts {
    T withoutVat{}, vat{}, withVat{};

    bool operator==(const BasicAmounts&) const = default;

    // The three each written (or rounded) by `f`.
    template <class F>
    auto Map(F f) const -> BasicAmounts<decltype(f(withoutVat))> {
        return {f(withoutVat), f(vat), f(withVat)};
    }
};

// As stored: doubles, each rounded where it was stored.
using Amounts = BasicAmounts<double>;
// As a saved calculation writes them: to the kopeck, '.' as the separator.
using AmountTexts = BasicAmounts<std::string>;

// A charged cost and its VAT; with VAT is their sum in extended, stored to double once.
Amounts Charged(double cost, double vat);

// Adds a charged cost and its VAT to running sums, each sum formed in extended and stored
// once; with VAT grows by the cost first, then by the VAT, never by their rounded sum.
void AddCharge(Amounts& sums, double cost, double vat);

}  // namespace tpcalc

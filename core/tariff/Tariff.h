#pragma once
// A tariff: everything a calculation charges, and what identifies it. The built-in one and
// every installed one are TOML files read by core/tariff/TariffReader.h into this model.
// No Qt: the core's tests (native, arm64, sanitizers) check every rate.
#include <array>
#include <compare>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/Extended.h"
#include "core/RateRow.h"

namespace tpcalc {

// A calendar day.
struct Date {
    int year = 0;
    int month = 0;  // 1..12
    int day = 0;    // 1..31

    friend constexpr auto operator<=>(const Date&, const Date&) = default;

    // Whether it is a day of the Gregorian calendar (years 1..9999).
    bool Valid() const;
    // "01.01.2027", as the windows and the sheet write it.
    std::string Text() const;
    // "2027-01-01", as TOML writes it.
    std::string Iso() const;
};

// Today by the machine's clock, in local time.
Date Today();

// The regulator's decision the rates come from.
struct Decision {
    std::string name;  // "Постановление Государственного комитета ... по тарифам"
    std::string number;        // "45-э/2"
    std::optional<Date> date;  // the day it was adopted
};

// What identifies a tariff.
struct TariffIdentity {
    std::string title;  // "Ставки платы за технологическое присоединение на 2027 год"
    std::string gridCompany;        // "АО ТАЛМИР"
    Decision decision;              // every field empty in the built-in tariff
    std::optional<Date> validFrom;  // absent only in the built-in tariff
    std::optional<Date> validTo;    // the last day, inclusive; absent: open-ended
    std::string digest;             // SHA-256 of the file's bytes, 64 lowercase hex digits

    // Whether `day` lies in [validFrom, validTo]; false without validFrom.
    bool ValidOn(const Date& day) const;
    // "с 01.01.2027 по 31.12.2027", "с 01.01.2027, без окончания", "не ограничен" (the built-in).
    std::string ValidityText() const;
    std::string ValidityEnglish() const;  // the command line's, dates as YYYY-MM-DD
    // "Постановление ... от 20.12.2026 № 45-э/2"; "Решение не указано" when none is named.
    std::string DecisionText() const;
};

// The organisational measures: roubles per kW, the same at every voltage and category.
struct OrganisationalRate {
    double rate = 0;       // the double nearest to rateText (the built-in: 46.37)
    Extended vatFactor;    // the extended nearest to vatText (the built-in: 0.2)
    std::string rateText;  // the decimal as written in the file
    std::string vatText;
};

// A social category of applicants with a preferential rate of its own.
struct SocialCategory {
    std::string text;  // as the comparison window lists it
    Extended rate;     // roubles per kW, as the rule's rate
    std::string rateText;
};

// The preferential rule: an applicant within the power limit, at a voltage named, who
// meets every condition pays the lower of the standardized total with VAT and the
// preferential rate times the requested power.
struct PreferentialRule {
    Extended rate;  // roubles per kW: the extended nearest to rateText
    std::string rateText;
    bool includesVat = true;  // the rate is quoted with VAT
    Extended vatFactor;       // the rule's own, or the organisational one
    std::string vatText;
    double powerLimit = 0;  // kW, inclusive
    std::string powerLimitText;
    std::array<bool, 2> voltages{};       // per voltage item: 0 "0,4 кВ", 1 "6-10 кВ"
    std::vector<std::string> conditions;  // what the clerk confirms, each a check box
    std::vector<SocialCategory> social;
};

// The line the category step writes before the organisational charge, and the rule where
// the tariff states it.
struct PreferentialNotice {
    std::string text;
    // Per category item: 0 up to 15 kW, 1 above 15 up to 150 kW, 2 above 150 kW.
    std::array<bool, 3> shows{};
    std::optional<PreferentialRule> rule = std::nullopt;  // none: the line is all the tariff says

    bool ShowsFor(int categoryItem) const {
        return categoryItem >= 0 && categoryItem < 3 && shows[static_cast<std::size_t>(categoryItem)];
    }
};

// The rows one group of a measure dialog lists: a measure variant, named by the dialog's
// object name and the VariantCode that shows the group.
struct MeasureVariant {
    std::string dialog;  // "Form2"
    int variant = 0;     // 1..4
    Extended vatFactor;  // the variant's VAT factor: of every row that states none of its
                         // own, and of the nothing charged when Add is pressed with no row
    std::string vatText;
    std::vector<RateRow> rows;  // in list order; each row's rate, basis, VAT factor and texts
};

struct Tariff {
    TariffIdentity identity;
    OrganisationalRate organisational;
    PreferentialNotice preferential;
    // The variants of ProgramVariants() (core/tariff/Measures.h) the file has, in that
    // order; one it lacks is not offered by this tariff (Variant() gives nullptr).
    std::vector<MeasureVariant> variants;

    // The variant of that dialog and VariantCode; nullptr when there is none.
    const MeasureVariant* Variant(std::string_view dialog, int variant) const;
    // The rows of every variant.
    std::size_t RowCount() const;
    // The program's variants this tariff lacks, as "Form2, вариант 1 (…)"; empty: none.
    std::vector<std::string> MissingVariants() const;
};

}  // namespace tpcalc

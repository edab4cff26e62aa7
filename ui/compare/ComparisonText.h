#pragma once
// The comparison of methods in words, as its window and the calculation sheet write it:
// the figures' names, the lowest and by how much, the rule and why it does not apply.
#include <QString>
#include <QStringList>

#include "core/tariff/Comparison.h"

namespace tpcalc {

struct Tariff;

namespace compare {
inline constexpr const char* kTitle = "Сравнение способов";
inline constexpr const char* kSheetHeading = "Сравнение способов расчета";
inline constexpr const char* kStandardized = "По стандартизированной ставке";
inline constexpr const char* kPerKw = "По ставке за единицу мощности";
inline constexpr const char* kPreferential = "По льготной ставке";
inline constexpr const char* kRows[3] = {"Организационные мероприятия", "Мероприятия «последней мили»", "Итого"};
inline constexpr const char* kLowestMark = "наименьшая";
}  // namespace compare

// The name of a figure: the calculation's own method, the other, the preferential.
QString FigureName(const Comparison& comparison, Lowest which);

// "Дешевле всего — по ставке за единицу мощности: дешевле на 12345,67 руб., чем по
// стандартизированной ставке."; for a calculation with nothing beside it, why.
QString VerdictText(const Comparison& comparison);

// The preferential rate and its basis: "3600,55 руб. за кВт с НДС", and the decision.
QString RuleText(const Comparison& comparison, const Tariff& tariff, int social);

// Why the rule does not give the figure; empty when it does.
QString UnmetText(const Comparison& comparison);

// An amount as the panels write it.
QString Money(double amount);

}  // namespace tpcalc

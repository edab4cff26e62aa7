#pragma once
// The calculation sheet: what is handed to the applicant, as data. Print, PDF and the
// clipboard all write this one model; every amount in it is the text the panels show.
#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <array>
#include <optional>
#include <vector>

#include "core/tariff/CalculationState.h"

namespace tpcalc {

// Amounts as the panels write them.
using SheetAmounts = BasicAmounts<QString>;

struct SheetMeasure {
    int number;            // 1 for the first added
    QString construction;  // the measure's item as the main window's list writes it
    QString text;          // the report text without its amount or the caption before it
    QString quantity;      // what it was charged for: "100 м", "10 кВт"; empty for a lump sum
    SheetAmounts amounts;
};

struct SheetResult {
    QString label;  // the result grid's row label
    SheetAmounts amounts;
};

// The totals of the calculation this one was reopened from, once they differ from its own.
struct SheetEarlier {
    QString date;                         // "дд.мм.гггг"
    std::array<SheetAmounts, 3> results;  // organisational, last mile, estimated total
};

// The comparison of methods, once it was opened for the calculation.
struct SheetComparison {
    std::vector<QStringList> rows;  // a figure: its name, without VAT, VAT, with VAT, the lowest's mark
    QStringList lines;              // the preferential rule with its decision, the conditions, the verdict
};

struct CalculationSheet {
    QString title;
    QString madeAt;      // "дд.мм.гггг чч:мм"
    QString warning;     // the rates are not those in force on the day: why, and what to do
    QStringList inputs;  // as the report states them, in its order: method, power, voltage,
                         // the preferential-rate notice where the charge states it, category
    QString tariff;      // the tariff it was computed by: title, decision, validity
    std::vector<SheetMeasure> measures;
    std::array<SheetResult, 3> results;  // organisational, last mile, estimated total
    QString disclaimer;
    std::optional<SheetEarlier> earlier;
    std::optional<SheetComparison> comparison;
    QByteArray calculation;  // the calculation's document that a PDF of the sheet carries
};

// Headings of the sheet's parts and of its tables' columns.
namespace sheet {
inline constexpr const char* kMadeAt = "Дата и время расчета: ";
// The running head of every page, and the PDF's subject.
inline constexpr const char* kShortTitle = "Расчет стоимости технологического присоединения к сетям АО ТАЛМИР";
inline constexpr const char* kCompany = "АО ТАЛМИР";  // the PDF's author
inline constexpr const char* kPage = "Страница %1 из %2";
// The foot of every page: which program, which version.
inline constexpr const char* kMadeBy = "Рассчитано программой ";
inline constexpr const char* kInputsHeading = "Исходные данные";
inline constexpr const char* kMeasuresHeading = "Мероприятия последней мили";
inline constexpr const char* kNoMeasures = "Мероприятия не добавлены";
inline constexpr const char* kResultsHeading = "Результат расчета";
// The first column of the earlier totals' table, with the earlier calculation's date.
inline constexpr const char* kEarlierColumn = "по расчету от %1";
inline constexpr const char* kComparisonHeading = "Сравнение способов расчета";
inline constexpr const char* kComparisonColumn = "Способ расчета, итого";
// The number, text and quantity columns; the amount columns take the result grid's titles.
inline constexpr const char* kMeasureColumns[3] = {"№", "Мероприятие", "Объем"};
// The units of a quantity, after a blank: a length, a power.
inline constexpr const char* kMetres = " м";
inline constexpr const char* kKilowatts = " кВт";
}  // namespace sheet

// The sheet of a charged calculation; the items are those chosen in the voltage and
// power-category groups of the main window.
CalculationSheet MakeSheet(const CalculationState& state, int voltageItem, int categoryItem, const QDateTime& madeAt);

}  // namespace tpcalc

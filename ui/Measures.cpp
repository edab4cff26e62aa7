/*
 * Keeps the measures in one constant table and derives the list contents and the dialog order from
 * it. The order of the rows decides both results, so moving a row moves its item in the list and
 * may change when its dialog is created. Results are a view of the table or pointers into it,
 * which stay valid for the whole run and have no owner to free them.
 */
#include "ui/Measures.h"

#include <algorithm>

#include "ui/dialogs/Unit10.h"
#include "ui/dialogs/Unit11.h"
#include "ui/dialogs/Unit12.h"
#include "ui/dialogs/Unit16.h"
#include "ui/dialogs/Unit2.h"
#include "ui/dialogs/Unit20.h"
#include "ui/dialogs/Unit3.h"
#include "ui/dialogs/Unit4.h"
#include "ui/dialogs/Unit5.h"
#include "ui/dialogs/Unit6.h"
#include "ui/dialogs/Unit7.h"
#include "ui/dialogs/Unit8.h"
#include "ui/dialogs/Unit9.h"

namespace tpcalc {
namespace {

using enum MeasureList;

// Variants: 0,4 kV up to 150 kW, 0,4 kV above, 6-10 kV up to 150 kW, 6-10 kV above.
constexpr Measure kMeasures[] = {
    {Standardized, "Строительство воздушной линии по существующим опорам", Form2Spec, {1, 2, 3, 4}},
    {Standardized, "Строительство воздушной линии на деревянных опорах", Form6Spec, {1, 2, 0, 0}},
    {Standardized, "Строительство воздушной линии на металлических опорах", Form8Spec, {1, 2, 0, 0}},
    {Standardized, "Строительство воздушной линии на железобетонных опорах", Form10Spec, {1, 1, 2, 2}},
    {Standardized, "Строительство кабельной линии в траншее", Form12Spec, {1, 1, 2, 2}},
    {Standardized, "Строительство кабельной линии в блоках", Form16Spec, {1, 1, 2, 2}},
    {Standardized, "Строительство кабельной линии в каналах", Form20Spec, {1, 1, 2, 2}},
    {Standardized, "Строительстов кабельной линии в туннелях и коллекторах", Form20Spec, {3, 3, 0, 0}},
    {Standardized, "Строительство кабельно линии в галлереях и эстакадах", Form3Spec, {1, 1, 2, 2}},
    {Standardized, "Строительство кабельной линии методом горизонтального наклонного бурения (прокол)", Form3Spec,
     {3, 3, 4, 4}},
    {Standardized, "Строительство реклоузеров", Form4Spec, {0, 0, 2, 2}},
    {Standardized, "Строительство распределительных пунктов", Form4Spec, {3, 3, 4, 4}},
    {Standardized, "Строительство ТП", Form5Spec, {1, 1, 1, 1}},
    {Standardized, "Строительство РТП с уровнем напряжения до 35 кВ (руб/кВт)  и ТП выше 35 кВ", Form5Spec,
     {2, 2, 2, 2}},
    {PerKw, "Строительство линий электропередачи", Form7Spec, {1, 2, 3, 4}},
    {PerKw, "Строительство пунктов секционирования (СП, РП)", Form9Spec, {1, 2, 3, 4}},
    {PerKw, "Строительство ТП, РТП, ПС", Form11Spec, {1, 2, 3, 4}},
};

}  // namespace

std::span<const Measure> Measures() { return kMeasures; }

// Positions in the result count within one list, not within the table: the first PerKw row has
// index 14 in kMeasures but index 0 here.
std::vector<const Measure*> MeasuresOf(MeasureList list) {
    std::vector<const Measure*> measures;
    for (const Measure& m : kMeasures)
        if (m.list == list) measures.push_back(&m);
    return measures;
}

// Dialogs are told apart by address, so this relies on each Spec function returning the same
// object at every call. Form20Spec stands in two rows and is added at the first; the second finds
// it already there.
std::vector<const DialogSpec*> DialogsInStartupOrder() {
    std::vector<const DialogSpec*> dialogs;
    for (const Measure& m : kMeasures)
        if (std::find(dialogs.begin(), dialogs.end(), &m.dialog()) == dialogs.end()) dialogs.push_back(&m.dialog());
    return dialogs;
}

}  // namespace tpcalc

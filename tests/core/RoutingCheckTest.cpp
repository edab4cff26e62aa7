// A saved measure is accepted only as the windows could have added it: the route of its
// item at the file's steps, or the group another item's route shows in that open dialog,
// the item the windows write for it, and a rated row of the group.
#include <gtest/gtest.h>

#include "core/tariff/CalculationFile.h"
#include "core/tariff/Measures.h"
#include "core/tariff/Routing.h"
#include "core/tariff/RoutingCheck.h"
#include "core/tariff/Tariff.h"
#include "tests/core/BuiltinTariffFile.h"

namespace tpcalc {
namespace {

const StepInputs k04Upto15{1, "10", 0, 0};

TEST(RoutingCheck, EveryRoutedItemAcceptsEveryRatedRowOfItsGroupAndNoOther) {
    const Tariff& tariff = BuiltinTariffFromSource();
    for (int method : {0, 1})
        for (int voltage : {0, 1})
            for (int category : {0, 1, 2}) {
                const StepInputs steps{method, "10", voltage, category};
                const auto list = MeasuresOf(method == 1 ? MeasureList::Standardized : MeasureList::PerKw);
                for (int item = 0; item < static_cast<int>(list.size()); ++item) {
                    SCOPED_TRACE(testing::Message() << method << voltage << category << " item " << item);
                    MeasureChoice choice{MethodOfItem(method), -1, -1, voltage, category};
                    (method == 1 ? choice.standardized : choice.perKw) = item;
                    const auto route = RouteMeasureByName(choice);
                    if (!route || (method == 1 && !StandardizedMeasureExists(item, voltage))) {
                        EXPECT_TRUE(RoutingRefusal(steps, {item, 1, 0, ""}, tariff).has_value());
                        continue;
                    }
                    const MeasureVariant* rates = tariff.Variant(route->dialog, route->variant);
                    ASSERT_NE(rates, nullptr);
                    for (int row = 0; row <= static_cast<int>(rates->rows.size()); ++row) {
                        const bool rated =
                            row < static_cast<int>(rates->rows.size()) && rates->rows[row].basis != Basis::NoRate;
                        EXPECT_EQ(!RoutingRefusal(steps, {item, route->variant, row, "1"}, tariff), rated) << row;
                    }
                }
            }
}

// 0,4 kV up to 15 kW, standardized: item 0 opens Form2 with group 1; items 7, 9 and 11
// write 3 and item 13 writes 2, so an open Form2 activated after them shows its group 3 or
// 2 too (and the windows then write item 0, the first that opens Form2); nothing writes 4.
TEST(RoutingCheck, AMeasureTheWindowsCouldNotHaveAddedIsRefusedWithItsNumberAndWhy) {
    const Tariff& tariff = BuiltinTariffFromSource();
    const struct {
        StepInputs steps;
        MeasureInput input;
        const char* why;  // empty: accepted
    } cases[] = {
        {k04Upto15, {0, 1, 0, "100"}, ""},
        {k04Upto15, {0, 3, 0, "100"}, ""},  // Form2 open, then item 9 routed, Form2 activated again
        {k04Upto15, {0, 2, 0, "100"}, ""},  // the same after item 13
        {k04Upto15,
         {0, 4, 0, "100"},
         "«Строительство воздушной линии по существующим опорам» при 0,4 кВ и мощности до 15 кВт (включительно) "
         "открывает группу 1, а группу 4 его окна не показывает ни один пункт"},
        {k04Upto15, {14, 1, 0, ""}, "в списке мероприятий нет пункта 15"},
        {k04Upto15, {10, 2, 0, ""}, "пункт «Строительство реклоузеров» при 0,4 кВ не выбирается"},
        {{1, "10", 1, 0},
         {1, 1, 0, "100"},
         "пункт «Строительство воздушной линии на деревянных опорах» при 6-10 кВ не выбирается"},
        {k04Upto15, {12, 3, 0, ""}, "в окне пункта «Строительство ТП» нет группы 3"},
        // Form20's group 1 is item 6's route; item 7 opens the same window with group 3.
        {k04Upto15,
         {7, 1, 0, "10"},
         "группу 1 окна пункта «Строительстов кабельной линии в туннелях и коллекторах» главное окно при 0,4 кВ и "
         "мощности до 15 кВт (включительно) открывает пунктом «Строительство кабельной линии в каналах»"},
        {k04Upto15,
         {0, 1, 40, "100"},
         "в списке группы 1 пункта «Строительство воздушной линии по существующим опорам» нет строки 41"},
        // Form8's sixth row carries no rate.
        {k04Upto15,
         {2, 1, 5, "100"},
         "строка 6 списка группы 1 пункта «Строительство воздушной линии на металлических опорах» без ставки"},
        {{0, "10", 0, 0}, {3, 1, 0, ""}, "в списке мероприятий нет пункта 4"},
        {{0, "200", 1, 2},
         {0, 3, 0, ""},
         "«Строительство линий электропередачи» при 6-10 кВ и мощности более 150 кВт открывает группу 4, а группу 3 "
         "его окна не показывает ни один пункт"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        const auto why = RoutingRefusal(c.steps, c.input, tariff);
        EXPECT_EQ(why.value_or(""), c.why);
    }
    // The whole file is refused by its first such measure, counted from 1.
    try {
        CheckAgainstRouting(k04Upto15, {{0, 1, 0, "100"}, {0, 3, 0, "1"}, {0, 4, 0, "100"}}, tariff);
        ADD_FAILURE() << "accepted";
    } catch (const CalculationFileError& e) {
        EXPECT_EQ(std::string(e.what()).rfind("мероприятие 3 сохраненного расчета не могло быть добавлено в окнах "
                                              "программы: «Строительство",
                                              0),
                  0u)
            << e.what();
    }
}

}  // namespace
}  // namespace tpcalc

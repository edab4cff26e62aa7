/*
 * Replays the choices the windows offer to decide whether a saved measure could have come from
 * them. CheckAgainstRouting puts the measures to RoutingRefusal in order and throws at the first
 * refusal. RoutingRefusal works down from the steps to the list item, its route, the group, the
 * item that stands for that group and finally the tariff's row, and the later checks rely on the
 * earlier ones having passed. RouteOfItem supplies the routes for this, and MeasureItemFor picks
 * the item from them.
 */
#include "core/tariff/RoutingCheck.h"

#include <algorithm>
#include <cstring>

#include "core/tariff/CalculationFile.h"
#include "core/tariff/Measures.h"
#include "core/tariff/Routing.h"
#include "core/tariff/Tariff.h"

namespace tpcalc {
namespace {

constexpr const char* kVoltages[2] = {"0,4 кВ", "6-10 кВ"};
constexpr const char* kCategories[3] = {"до 15 кВт (включительно)", "свыше 15 до 150 кВт (включительно)",
                                        "более 150 кВт"};

// Must hold before the steps index kVoltages and kCategories, and before ListOf, which takes every
// method but the standardized one as per kW.
bool ValidSteps(const StepInputs& s) {
    return MethodOfItem(s.method) != Method::None && (s.voltage == 0 || s.voltage == 1) && s.category >= 0 &&
           s.category <= 2;
}

std::vector<const Measure*> ListOf(const StepInputs& steps) {
    return MeasuresOf(MethodOfItem(steps.method) == Method::Standardized ? MeasureList::Standardized
                                                                         : MeasureList::PerKw);
}

// The route "Добавить мероприятие" takes with `item` chosen; nothing where the item is
// disabled or absent.
std::optional<MeasureRoute> RouteOfItem(int item, const StepInputs& steps) {
    // The list not in use stays at -1, so RouteMeasureByName cannot fall through from a
    // standardized item to a per-kW route.
    MeasureChoice choice{MethodOfItem(steps.method), -1, -1, steps.voltage, steps.category};
    if (choice.method == Method::Standardized) {
        if (!StandardizedMeasureExists(item, steps.voltage)) return std::nullopt;
        choice.standardized = item;
    } else {
        choice.perKw = item;
    }
    return RouteMeasureByName(choice);
}

// Compares the characters, since equal names from different tables need not share an address.
bool SameDialog(const char* a, const char* b) { return std::strcmp(a, b) == 0; }

bool DialogHasGroup(const char* dialog, int variant) {
    const auto variants = ProgramVariants();
    return std::any_of(variants.begin(), variants.end(),
                       [&](const ProgramVariant& v) { return SameDialog(v.dialog, dialog) && v.variant == variant; });
}

// Some item's route writes this VariantCode: an open dialog activated after it shows its group.
bool SomeRouteWrites(int variant, const StepInputs& steps) {
    const int items = static_cast<int>(ListOf(steps).size());
    for (int i = 0; i < items; ++i)
        if (const auto route = RouteOfItem(i, steps); route && route->variant == variant) return true;
    return false;
}

std::string Quoted(const char* text) { return std::string("«") + text + "»"; }

}  // namespace

int MeasureItemFor(const char* dialog, int variant, const StepInputs& steps) {
    if (!ValidSteps(steps)) return -1;
    const int items = static_cast<int>(ListOf(steps).size());
    int first = -1;
    for (int i = 0; i < items; ++i) {
        const auto route = RouteOfItem(i, steps);
        if (!route || !SameDialog(route->dialog, dialog)) continue;
        // An exact variant wins even after an earlier item opened the same dialog. If items 2 and
        // 5 open it with variants 1 and 3, asking for 3 gives 5, while asking for 4 gives 2, the
        // first that opens it.
        if (route->variant == variant) return i;
        if (first < 0) first = i;
    }
    return first;
}

std::optional<std::string> RoutingRefusal(const StepInputs& steps, const MeasureInput& m, const Tariff& tariff) {
    if (!ValidSteps(steps)) return "шаги расчета не заданы";
    const auto list = ListOf(steps);
    // Checked before the item indexes the list. Items and rows count from 0 here and from 1 in the
    // messages.
    if (m.measure < 0 || static_cast<std::size_t>(m.measure) >= list.size())
        return "в списке мероприятий нет пункта " + std::to_string(m.measure + 1);
    const std::string item = Quoted(list[m.measure]->itemText);
    const std::string setting =
        std::string("при ") + kVoltages[steps.voltage] + " и мощности " + kCategories[steps.category];
    const auto route = RouteOfItem(m.measure, steps);
    if (!route) return "пункт " + item + " при " + kVoltages[steps.voltage] + " не выбирается";
    const std::string group = "группу " + std::to_string(m.variant);
    if (!DialogHasGroup(route->dialog, m.variant))
        return "в окне пункта " + item + " нет группы " + std::to_string(m.variant);
    // A group other than the route's own passes if any item's route at these steps writes its
    // code, whichever dialog that item opens.
    if (m.variant != route->variant && !SomeRouteWrites(m.variant, steps))
        return item + " " + setting + " открывает группу " + std::to_string(route->variant) + ", а " + group +
               " его окна не показывает ни один пункт";
    // The measure's own item opens this dialog, so the search finds at least that one and the
    // result is never -1 here. Where two items lead to the same group, only the first in the list
    // is accepted.
    if (const int canonical = MeasureItemFor(route->dialog, m.variant, steps); canonical != m.measure)
        return group + " окна пункта " + item + " главное окно " + setting + " открывает пунктом " +
               Quoted(list[canonical]->itemText);
    // The program having the group does not mean that this tariff prices it.
    const MeasureVariant* rates = tariff.Variant(route->dialog, m.variant);
    if (!rates) return "в тарифе нет строк для группы " + std::to_string(m.variant) + " пункта " + item;
    if (m.row < 0 || static_cast<std::size_t>(m.row) >= rates->rows.size())
        return "в списке группы " + std::to_string(m.variant) + " пункта " + item + " нет строки " +
               std::to_string(m.row + 1);
    // A row may be listed without a rate; such a row cannot be charged, so it is refused although
    // its index is in range.
    if (rates->rows[m.row].basis == Basis::NoRate)
        return "строка " + std::to_string(m.row + 1) + " списка группы " + std::to_string(m.variant) + " пункта " +
               item + " без ставки";
    return std::nullopt;
}

void CheckAgainstRouting(const StepInputs& steps, const std::vector<MeasureInput>& measures, const Tariff& tariff) {
    // An empty list passes without the steps being looked at.
    for (std::size_t i = 0; i < measures.size(); ++i)
        if (const auto why = RoutingRefusal(steps, measures[i], tariff))
            throw CalculationFileError("мероприятие " + std::to_string(i + 1) +
                                       " сохраненного расчета не могло быть добавлено в окнах программы: " + *why);
}

}  // namespace tpcalc

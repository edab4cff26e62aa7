#include "ui/dialogs/Measures.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "core/tariff/Tariff.h"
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

constexpr const DialogSpec& (*kDialogs[])() = {
    Form2Spec, Form3Spec,  Form4Spec,  Form5Spec,  Form6Spec,  Form7Spec, Form8Spec,
    Form9Spec, Form10Spec, Form11Spec, Form12Spec, Form16Spec, Form20Spec,
};

}  // namespace

const DialogSpec* DialogSpecNamed(std::string_view objectName) {
    for (const auto dialog : kDialogs)
        if (objectName == dialog().objectName) return &dialog();
    return nullptr;
}

std::vector<const DialogSpec*> DialogsInStartupOrder() {
    std::vector<const DialogSpec*> dialogs;
    for (const char* name : DialogNamesInStartupOrder()) dialogs.push_back(DialogSpecNamed(name));
    return dialogs;
}

DialogSpec WithTariffRows(const DialogSpec& layout, const Tariff& tariff) {
    DialogSpec bound = layout;
    // A dialog no tariff prices (a test's own) keeps the rows its data has.
    if (std::none_of(tariff.variants.begin(), tariff.variants.end(),
                     [&](const MeasureVariant& v) { return v.dialog == layout.objectName; }))
        return bound;
    for (GroupSpec& group : bound.groups) {
        const MeasureVariant* variant = tariff.Variant(layout.objectName, group.variant);
        if (!variant) {
            // Never rows of another tariff: the group shows with nothing to choose.
            group.rows = {};
            group.unavailable = "В тарифе «" + tariff.identity.title +
                                "» нет расценок этой группы: обратитесь к администратору";
            continue;
        }
        group.rows = variant->rows;
        group.vatFactor = variant->vatFactor;
    }
    return bound;
}

}  // namespace tpcalc

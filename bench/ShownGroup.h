#pragma once
// How the bench programs go through a measure dialog: the group its variant shows and
// the rows of that group that have a rate.
#include <cstddef>
#include <vector>

#include "ui/dialogs/MeasureDialog.h"

namespace tpcalc {

// The group the dialog shows at this variant; nullptr if it has none.
inline const ControlGroup* ShownGroup(const MeasureDialog& dialog, int variant) {
    const ControlGroup* group = nullptr;
    for (const ControlGroup& g : dialog.table().groups)
        if (g.variant == variant) group = &g;
    return group;
}

inline std::vector<int> RatedRows(const ControlGroup& group) {
    std::vector<int> rated;
    for (std::size_t r = 0; r < group.rows.size(); ++r)
        if (group.rows[r].basis != Basis::NoRate) rated.push_back(static_cast<int>(r));
    return rated;
}

}  // namespace tpcalc

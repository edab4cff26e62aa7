#pragma once
// The user's inputs of one calculation in the order given: enough to replay it through the
// windows and come to the same report and totals.
#include <string>
#include <string_view>
#include <vector>

namespace tpcalc {

// The three steps of the main window, as the items chosen and the power as typed.
struct StepInputs {
    int method = -1;    // the method list's item: 0 rate per kW, 1 standardized rate
    std::string power;  // the power edit's text at the voltage step, its separator written as '.'
    int voltage = -1;   // the voltage list's item
    int category = -1;  // the category list's item
};

// One charged measure: the list item that leads to its dialog, the group it was added in,
// the row chosen and the length typed. What a measure dialog's Add returns and the
// calculation applies.
struct MeasureInput {
    int measure = -1;    // item of the method's measure list
    int variant = 0;     // the group's VariantCode
    int row = -1;        // index in the group's list; out of it: no row chosen
    std::string length;  // the group's edit, separator '.'; empty where the group has none
    // The dialog's object name ("Form2"): the routing of `measure` gives it, so a saved
    // calculation does not write it.
    std::string dialog = {};
};

// What the clerk confirmed in the comparison of methods: its record in the calculation.
struct PreferentialChoice {
    std::vector<bool> confirmed;  // one per condition of the tariff's rule, in its order
    int social = -1;              // the social category chosen, -1: none
    bool operator==(const PreferentialChoice&) const = default;
};

// A number's text as typed, with either decimal separator (the edits read both), and back
// with the user's: the journal writes '.', so a calculation typed under one locale
// replays under another.
std::string PortableNumber(std::string_view typed);
std::string LocalNumber(std::string_view portable, char separator);

}  // namespace tpcalc

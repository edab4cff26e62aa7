#pragma once
// What a screen reader speaks for Form1's controls, by the rules in
// ui/desktop/Accessibility.h.

namespace tpcalc {

struct Form1Ui;

// Names Form1's logo, inputs, value panels and report; call once its controls exist.
void NameForm1Controls(const Form1Ui& ui);

}  // namespace tpcalc

#pragma once
// The fourteen windows of the program, one instance each, reachable by name.
#include <vector>

namespace tpcalc {

class TForm1;
class MeasureDialog;

struct Windows {
    TForm1* Form1 = nullptr;
    MeasureDialog* Form2 = nullptr;
    MeasureDialog* Form3 = nullptr;
    MeasureDialog* Form4 = nullptr;
    MeasureDialog* Form5 = nullptr;
    MeasureDialog* Form6 = nullptr;
    MeasureDialog* Form7 = nullptr;
    MeasureDialog* Form8 = nullptr;
    MeasureDialog* Form9 = nullptr;
    MeasureDialog* Form10 = nullptr;
    MeasureDialog* Form11 = nullptr;
    MeasureDialog* Form12 = nullptr;
    MeasureDialog* Form16 = nullptr;
    MeasureDialog* Form20 = nullptr;
};

Windows& App();

// When the dialogs build their controls. Nothing in a dialog can be seen or used before
// it is shown, so the program leaves each to build its own when first shown: start-up
// stays quick and a dialog never opened costs no memory. Tests, which look into hidden
// dialogs at once, build them all at once.
enum class DialogControls { Now, WhenShown };

// Creates Form1 (shown by the caller) and the thirteen dialogs hidden, in start-up order;
// every window gets the program's icon.
void CreateWindows(DialogControls when = DialogControls::Now);
// Destroys every window (tests create a fresh set per case).
void DestroyWindows();

// The thirteen dialogs in start-up order (empty before CreateWindows).
std::vector<MeasureDialog*> Dialogs();

}  // namespace tpcalc

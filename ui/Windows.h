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
// the user has gone through Form1's steps, so the program builds them once Form1 has
// first been painted; tests, which look into hidden dialogs at once, build them at once.
// Either way a dialog builds its controls before it is first shown.
enum class DialogControls { Now, AfterFirstPaint };

// Creates Form1 (shown by the caller) and the thirteen dialogs hidden, in start-up order;
// every window gets the program's icon.
void CreateWindows(DialogControls when = DialogControls::Now);
// Destroys every window (tests create a fresh set per case).
void DestroyWindows();

// The thirteen dialogs in start-up order (empty before CreateWindows).
std::vector<MeasureDialog*> Dialogs();

}  // namespace tpcalc

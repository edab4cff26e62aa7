#pragma once
// What a screen reader speaks for the main window's controls, by the rules in
// ui/desktop/Accessibility.h.

class QLabel;
class QString;
class QWidget;

namespace tpcalc {

struct MainWindowControls;

// Names the main window's logo, inputs, value panels and report; call once its controls exist.
void NameMainWindowControls(const MainWindowControls& ui);

// The line of the status bar that says the estimated total when it changes: a
// notification, which a screen reader speaks as it is shown (Orca presents a shown
// notification's text), away from wherever the focus is.
QLabel* MakeTotalNotice(QWidget* statusBar);
// Says the total `gross` there, and has it spoken, when it differs from what it said.
void AnnounceTotal(QLabel* notice, const QString& gross);

}  // namespace tpcalc

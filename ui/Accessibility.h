#pragma once
// What a screen reader speaks for the controls, given without changing anything visible.
//
// The rules, in one place:
//  - An input is named by the text that names it on screen: Form1's power edit by the
//    label beside it (which becomes its buddy), each radio group by the static text that
//    serves as its caption, the report memo "Отчет". Radio items and buttons speak
//    their own text, as the toolkit gives it.
//  - A value panel of the result grid is named "<row>, <column>": the text of its row's
//    static text and of its column's header panel. Its shown amount is its accessible
//    value, and its description too, since the desktop bridge on Linux passes no value
//    text for static text.
//  - In a measure dialog a group's list is named "<title>: Выбирете из списка" and its
//    length edit "<title>: Укажите длину, м". The title is the one label among the controls
//    the group shows whose text is neither of those two; without one the name is the label
//    text alone. The shown list and length labels become the buddies of the list and edit
//    and speak the same name: on Linux the toolkit speaks a list's chosen row as its name
//    and takes what the list is for from the label that labels it.
#include <functional>

class QWidget;

namespace tpcalc {

struct DialogSpec;
struct Form1Ui;

// Names Form1's inputs, value panels and report; call once its controls exist.
void NameForm1Controls(const Form1Ui& ui);

// Names the lists and length edits of every group of a dialog; `control` finds a
// control by its objectName (nullptr if the dialog has none of that name).
void NameDialogControls(const DialogSpec& table, const std::function<QWidget*(const char*)>& control);

}  // namespace tpcalc

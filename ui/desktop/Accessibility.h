#pragma once
// What a screen reader speaks for the controls, given without changing anything visible.
// The main window's own names are in ui/mainwindow/MainWindowAccessibility.*.
//
// The rules, in one place:
//  - The main window is spoken as a frame, a measure dialog and the About box as dialogs
//    (Qt speaks a plain widget window as a "filler"); the logo is "Логотип АО ТАЛМИР".
//  - An input is named by the text that names it on screen: the main window's power edit by the
//    label beside it (which becomes its buddy), each radio group by the static text that
//    serves as its caption, the report memo "Отчет". Radio items and buttons speak
//    their own text, as the toolkit gives it.
//  - A value panel of the result grid is named "<row>, <column>": the text of its row's
//    static text and of its column's header panel. Its shown amount is its accessible
//    value, and its description too, since the desktop bridge on Linux passes no value
//    text for static text.
//  - In a measure dialog a group's list is named "<title>: Выбирете из списка" and its
//    length edit "<title>: Укажите длину, м", the title being the label the group names as
//    its title; without one the name is the label text alone. The shown list and length
//    labels become the buddies of the list and edit and speak the same name: on Linux the
//    toolkit speaks a list's chosen row as its name and takes what the list is for from the
//    label that labels it.
#include <QAccessible>

class QLabel;
class QString;
class QWidget;

namespace tpcalc {

// The role a top-level window of the program's own class is spoken as: QAccessible::Window
// (a frame) or QAccessible::Dialog. Call first thing in its constructor.
void SetWindowRole(QWidget* window, QAccessible::Role role);

// Marks a value panel: spoken with its shown amount as value and description.
void MarkValuePanel(QLabel* panel);

// Names an input of a measure dialog's group "<title>: <what>", or <what> alone without a
// title; the label shown beside it, if any, becomes its buddy and speaks the same name.
void NameDialogInput(QWidget* input, const QLabel* title, const QString& what, QLabel* label);

}  // namespace tpcalc

#include "ui/Windows.h"

#include <QApplication>

#include "ui/Logo.h"
#include "ui/Unit1.h"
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

template <class Form>
MeasureDialog* Create() {
    return new Form;
}

struct DialogSlot {
    MeasureDialog* Windows::*form;
    MeasureDialog* (*create)();
};

// The order in which the dialogs are created at start-up.
constexpr DialogSlot kStartupOrder[] = {
    {&Windows::Form2, Create<TForm2>},   {&Windows::Form6, Create<TForm6>},
    {&Windows::Form8, Create<TForm8>},   {&Windows::Form10, Create<TForm10>},
    {&Windows::Form12, Create<TForm12>}, {&Windows::Form16, Create<TForm16>},
    {&Windows::Form20, Create<TForm20>}, {&Windows::Form3, Create<TForm3>},
    {&Windows::Form4, Create<TForm4>},   {&Windows::Form5, Create<TForm5>},
    {&Windows::Form7, Create<TForm7>},   {&Windows::Form9, Create<TForm9>},
    {&Windows::Form11, Create<TForm11>},
};

}  // namespace

Windows& App() {
    static Windows windows;
    return windows;
}

void CreateWindows(DialogControls when) {
    QApplication::setWindowIcon(WindowIcon());
    Windows& w = App();
    w.Form1 = new TForm1;
    for (const DialogSlot& slot : kStartupOrder) w.*slot.form = slot.create();
    if (when == DialogControls::Now)
        for (MeasureDialog* dialog : Dialogs()) dialog->BuildControls();
}

void DestroyWindows() {
    Windows& w = App();
    for (MeasureDialog* dialog : Dialogs()) delete dialog;
    delete w.Form1;
    w = Windows{};
}

std::vector<MeasureDialog*> Dialogs() {
    std::vector<MeasureDialog*> dialogs;
    for (const DialogSlot& slot : kStartupOrder)
        if (MeasureDialog* dialog = App().*slot.form) dialogs.push_back(dialog);
    return dialogs;
}

}  // namespace tpcalc

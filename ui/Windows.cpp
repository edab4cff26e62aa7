#include "ui/Windows.h"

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

Windows& App() {
    static Windows windows;
    return windows;
}

void CreateWindows() {
    Windows& w = App();
    w.Form1 = new TForm1;
    w.Form2 = new TForm2;
    w.Form6 = new TForm6;
    w.Form8 = new TForm8;
    w.Form10 = new TForm10;
    w.Form12 = new TForm12;
    w.Form16 = new TForm16;
    w.Form20 = new TForm20;
    w.Form3 = new TForm3;
    w.Form4 = new TForm4;
    w.Form5 = new TForm5;
    w.Form7 = new TForm7;
    w.Form9 = new TForm9;
    w.Form11 = new TForm11;
}

void DestroyWindows() {
    Windows& w = App();
    for (QWidget* dialog : {static_cast<QWidget*>(w.Form2), static_cast<QWidget*>(w.Form3),
                            static_cast<QWidget*>(w.Form4), static_cast<QWidget*>(w.Form5),
                            static_cast<QWidget*>(w.Form6), static_cast<QWidget*>(w.Form7),
                            static_cast<QWidget*>(w.Form8), static_cast<QWidget*>(w.Form9),
                            static_cast<QWidget*>(w.Form10), static_cast<QWidget*>(w.Form11),
                            static_cast<QWidget*>(w.Form12), static_cast<QWidget*>(w.Form16),
                            static_cast<QWidget*>(w.Form20)})
        delete dialog;
    delete w.Form1;
    w = Windows{};
}

}  // namespace tpcalc

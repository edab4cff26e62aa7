#include <QApplication>
#include <QLocale>

#include "core/NumberText.h"
#include "ui/DisplayCheck.h"
#include "ui/QtTranslations.h"
#include "ui/StartHandshake.h"
#include "ui/Unit1.h"
#include "ui/Windows.h"

int main(int argc, char* argv[]) {
    tpcalc::RequireDisplay();
    QApplication app(argc, argv);
    // Desktops match the window to the installed desktop entry and its icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("ru.talmir.tpcalc"));
    tpcalc::ReadDecimalSeparator();
    tpcalc::LoadQtTranslations(QLocale::system());
    tpcalc::Windows windows(tpcalc::DialogControls::WhenShown);
    // The instance that started this one ends once the window is on screen.
    tpcalc::ReportShownToStarter(windows.Form1());
    windows.Form1()->show();
    return app.exec();
}

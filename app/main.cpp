#include <QApplication>
#include <QLocale>

#include "app/CommandLine.h"
#include "core/NumberText.h"
#include "ui/QtTranslations.h"
#include "ui/Unit1.h"
#include "ui/Windows.h"

int main(int argc, char* argv[]) {
    const tpcalc::CommandLine command = tpcalc::HandleCommandLine(argc, argv);
    if (command.exit) return *command.exit;
    QApplication app(argc, argv);
    // Desktops match the window to the installed desktop entry and its icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("ru.talmir.tpcalc"));
    tpcalc::ReadDecimalSeparator();
    tpcalc::LoadQtTranslations(QLocale::system());
    tpcalc::Windows windows(tpcalc::DialogControls::WhenShown, tpcalc::DefaultProgramControl(), command.tariffs);
    windows.Form1()->show();
    return app.exec();
}

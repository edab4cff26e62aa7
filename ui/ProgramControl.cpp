#include "ui/ProgramControl.h"

#include <QCoreApplication>
#include <QProcess>

namespace tpcalc {

ProgramControl& Program() {
    static ProgramControl control{
        [](const QString& executable) { QProcess::startDetached(executable, {}); },
        [] { QCoreApplication::quit(); },
    };
    return control;
}

ProgramControl SetProgramControl(ProgramControl control) {
    ProgramControl previous = std::move(Program());
    Program() = std::move(control);
    return previous;
}

}  // namespace tpcalc

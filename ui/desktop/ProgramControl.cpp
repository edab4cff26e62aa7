#include "ui/desktop/ProgramControl.h"

#include <QCoreApplication>

namespace tpcalc {

namespace {
constexpr std::chrono::seconds kShownWithin{10};
}  // namespace

ProgramControl DefaultProgramControl() {
    return {
        [](const QString& executable, const QStringList& arguments) {
            return StartAndWaitUntilShown(executable, arguments, kShownWithin);
        },
        // exit(), not quit(): the dialogs refuse their close events (they only hide),
        // and quit() would ask them first and give up.
        [] { QCoreApplication::exit(0); },
    };
}

std::string WhyNotStarted(StartResult result) {
    switch (result) {
        case StartResult::Ended:
            return "завершилась, не открыв окна";
        case StartResult::NotShownInTime:
            return "не открыла окно за 10 секунд и остановлена";
        default:
            return "не запускается";
    }
}

}  // namespace tpcalc

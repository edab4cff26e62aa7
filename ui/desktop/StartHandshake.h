#pragma once
// Starting a fresh instance and knowing that it is up. The new process inherits the write
// end of a pipe, its number in the environment; it writes one byte there once its main
// window is on screen. The end closing without that byte means the process has ended.
#include <QString>
#include <QStringList>
#include <chrono>

class QWidget;

namespace tpcalc {

enum class StartResult {
    Shown,           // the new instance has shown its main window
    NotStarted,      // the executable could not be run
    Ended,           // it ended before showing a window
    NotShownInTime,  // no window within the time given; it has been stopped
};

// The variable that carries the pipe's number to the new instance.
inline constexpr char kShownFdVariable[] = "TPCALC_SHOWN_FD";

// Runs `executable` by its path with `arguments` (no shell) and waits until it has shown
// its main window, it has ended, or `within` has passed (then it is killed).
StartResult StartAndWaitUntilShown(const QString& executable, const QStringList& arguments,
                                   std::chrono::milliseconds within);

// The new instance's half: takes the pipe from the environment (so that no process this
// one starts inherits it) and writes the byte once `window` has first painted. Without
// the variable it does nothing.
void ReportShownToStarter(QWidget* window);

}  // namespace tpcalc

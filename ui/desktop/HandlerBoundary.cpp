/*
 * Turns exceptions thrown by user interface handlers into a message and a false return value.
 * RunHandler catches the exception, keeps its text and passes that, with a title derived from the
 * executable's file name, to the current presenter. The presenter is one shared function object,
 * ShowCriticalBox until SetErrorPresenter swaps it.
 */
#include "ui/desktop/HandlerBoundary.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMessageBox>
#include <QScreen>
#include <QWidget>
#include <exception>

#include "core/MessageText.h"
#include "ui/desktop/MessageBoxFit.h"
#include "ui/widgets/Text.h"

namespace tpcalc {
namespace {

// Returned by reference so that SetErrorPresenter can replace it in place. Being a local static,
// it is set up on first use, whatever the order in which other files' globals are initialised.
ErrorPresenter& Presenter() {
    static ErrorPresenter presenter = ShowCriticalBox;
    return presenter;
}

QString Title() {
    const QString file = QFileInfo(QCoreApplication::applicationFilePath()).fileName();
    return Text(ApplicationTitle(file.toStdString()));
}

}  // namespace

void ShowCriticalBox(QWidget* parent, const QString& title, const QString& text) {
    // The box starts with empty text because SetTextToFit must set the plain text format and
    // measure the lines first. Without a parent the primary screen gives the room, and without any
    // screen a 640 by 480 area does.
    QMessageBox box(QMessageBox::Critical, title, QString(), QMessageBox::Ok, parent);
    // The text may hold what the user typed or pasted: never markup, never a picture,
    // never a box taller than the screen.
    const QScreen* screen = parent ? parent->screen() : QGuiApplication::primaryScreen();
    SetTextToFit(box, text, screen ? screen->availableGeometry() : QRect(0, 0, 640, 480));
    box.exec();
}

ErrorPresenter SetErrorPresenter(ErrorPresenter presenter) {
    // The old presenter is moved out before the new one is moved in; a caller restores it by
    // passing the returned value back.
    ErrorPresenter previous = std::move(Presenter());
    Presenter() = std::move(presenter);
    return previous;
}

bool RunHandler(QWidget* window, const std::function<void()>& handler) {
    std::string message;
    try {
        handler();
        return true;
    } catch (const std::exception& e) {
        message = e.what();
    } catch (...) {
        message = "Unknown error";
    }
    // Called after the catch blocks have ended, with the text already copied, so the exception
    // object is gone before a modal box starts its own event loop.
    Presenter()(window, Title(), Text(MessageBoxText(message)));
    return false;
}

}  // namespace tpcalc

/*
 * Runs a window's event handler so that a thrown exception ends as one error box and a false
 * result instead of passing into Qt's event loop.
 */
#include "ui/HandlerBoundary.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QMessageBox>
#include <exception>

#include "core/MessageText.h"

namespace tpcalc {
namespace {

void ShowCriticalBox(QWidget* parent, const QString& title, const QString& text) {
    QMessageBox::critical(parent, title, text, QMessageBox::Ok);
}

ErrorPresenter& Presenter() {
    static ErrorPresenter presenter = ShowCriticalBox;
    return presenter;
}

QString Title() {
    const QString file = QFileInfo(QCoreApplication::applicationFilePath()).fileName();
    return QString::fromStdString(ApplicationTitle(file.toStdString()));
}

}  // namespace

ErrorPresenter SetErrorPresenter(ErrorPresenter presenter) {
    // The old presenter is handed back so that the caller can restore it later.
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
    // The box opens after the catch blocks have ended, so the exception is gone before the
    // presenter runs, which may spin its own event loop.
    Presenter()(window, Title(), QString::fromStdString(MessageBoxText(message)));
    return false;
}

}  // namespace tpcalc

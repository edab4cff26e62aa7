#pragma once
// Every event handler of every window runs through RunHandler: the core's errors
// stop the handler and are shown in the error box; nothing unwinds through Qt.
#include <QString>
#include <functional>

class QWidget;

namespace tpcalc {

// Shows one error: by default the modal critical box with one OK button.
using ErrorPresenter = std::function<void(QWidget* parent, const QString& title, const QString& text)>;

// The default presenter: the modal critical box, its text shown as plain text.
void ShowCriticalBox(QWidget* parent, const QString& title, const QString& text);

// Runs handler; on an exception shows its message (period rule applied) and returns false.
bool RunHandler(QWidget* window, const std::function<void()>& handler);

// Tests replace the modal box; returns the previous presenter.
ErrorPresenter SetErrorPresenter(ErrorPresenter presenter);

}  // namespace tpcalc

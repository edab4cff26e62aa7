#pragma once
// A window of its own that shows a text to read: the help and the About box. Scrolls,
// selects and copies; links open in the desktop's browser; "Закрыть" or Escape hides it.
// Built only when first asked for, and kept for the next time.
#include <QWidget>

class QTextBrowser;

namespace tpcalc {

class InfoWindow : public QWidget {
    Q_OBJECT
public:
    // `owner`: the main window, which the window stays with; `dialog` gives it a dialog's frame
    // (the About box) instead of a plain window's (the help). The size is at 96 dpi.
    InfoWindow(QWidget* owner, const QString& title, const QString& html, QSize size, bool dialog);

    // Shows it, or brings it to the front, with the focus on the text.
    void Present();
    QTextBrowser* text() const { return text_; }

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    QTextBrowser* text_;
    bool placed_ = false;
};

}  // namespace tpcalc

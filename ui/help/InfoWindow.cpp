/*
 * Wraps a read-only text browser and a close button in a separate window that can be shown
 * repeatedly. The constructor builds everything but shows nothing; Present then places, shows and
 * focuses it. The button and Escape both end in close(), which hides the window and keeps the
 * object for the next Present.
 */
#include "ui/help/InfoWindow.h"

#include <QDialogButtonBox>
#include <QKeyEvent>
#include <QPushButton>
#include <QTextBrowser>
#include <QVBoxLayout>

#include "ui/desktop/Accessibility.h"
#include "ui/desktop/ScreenFit.h"
#include "ui/widgets/Text.h"

namespace tpcalc {

InfoWindow::InfoWindow(QWidget* owner, const QString& title, const QString& html, QSize size, bool dialog)
    : QWidget(owner, (dialog ? Qt::Dialog : Qt::Window) | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                         Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                         (dialog ? Qt::WindowFlags() : Qt::WindowMinMaxButtonsHint)) {
    SetWindowRole(this, dialog ? QAccessible::Dialog : QAccessible::Window);
    setWindowTitle(title);
    setObjectName(dialog ? QStringLiteral("AboutBox") : QStringLiteral("HelpWindow"));
    text_ = new QTextBrowser(this);
    text_->setOpenExternalLinks(true);
    // A caret the arrows move, line by line: a screen reader reads where it stands.
    text_->setTextInteractionFlags(Qt::TextBrowserInteraction | Qt::TextSelectableByKeyboard);
    text_->setHtml(html);
    text_->setAccessibleName(title);
    auto* buttons = new QDialogButtonBox(this);
    QPushButton* close = buttons->addButton(Text("Закрыть"), QDialogButtonBox::RejectRole);
    connect(close, &QPushButton::clicked, this, &QWidget::close);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(text_);
    layout->addWidget(buttons);
    resize(size);
    KeepOnScreen(this);
}

void InfoWindow::Present() {
    // The first time over the middle of the main window; after that where the user left it.
    if (!placed_ && parentWidget()) {
        placed_ = true;
        // Lines up the two centres: with the owner's at (700, 500) and a 640 by 600 window, whose
        // own centre is (319, 299), the corner goes to (381, 201).
        move(parentWidget()->geometry().center() - rect().center());
    }
    if (!isVisible()) {
        // Rewinds only a hidden window, so a reader whose window is already open keeps their
        // place.
        text_->moveCursor(QTextCursor::Start);
        show();
    }
    raise();
    activateWindow();
    text_->setFocus(Qt::ActiveWindowFocusReason);
}

void InfoWindow::keyPressEvent(QKeyEvent* event) {
    // Escape with a modifier held is left to QWidget.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

}  // namespace tpcalc

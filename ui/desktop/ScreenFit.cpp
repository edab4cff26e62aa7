#include "ui/desktop/ScreenFit.h"

#include <QEvent>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <algorithm>

namespace tpcalc {

QPoint FitOnScreen(const QRect& frame, const QRect& available) {
    const auto axis = [](int start, int length, int areaStart, int areaLength) {
        start = std::min(start, areaStart + areaLength - length);
        return std::max(start, areaStart);
    };
    return {axis(frame.x(), frame.width(), available.x(), available.width()),
            axis(frame.y(), frame.height(), available.y(), available.height())};
}

QMargins FrameMargins(const QWidget* window) {
    return window->windowHandle() ? window->windowHandle()->frameMargins() : QMargins();
}

namespace {

// Watches one window: fits it when first shown, with the frame the main window has if
// its own is not known yet, and once more after its first activation, when the window
// manager has framed it. After that the window is the user's to move.
class ScreenFit : public QObject {
public:
    explicit ScreenFit(QWidget* window) : QObject(window), window_(window) { window->installEventFilter(this); }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != window_) return false;
        if (event->type() == QEvent::Show && !shown_) {
            shown_ = true;
            given_ = window_->pos();
            Fit();
        } else if (event->type() == QEvent::WindowActivate && shown_) {
            // Once the activation has run (a dialog fits its outer size there).
            QTimer::singleShot(0, this, [this] {
                Fit();
                deleteLater();
            });
            window_->removeEventFilter(this);
        }
        return false;
    }

private:
    QWidget* Owner() const { return window_->parentWidget() ? window_->parentWidget()->window() : window_; }

    void Fit() {
        QMargins frame = FrameMargins(window_);
        if (frame.isNull()) frame = FrameMargins(Owner());
        const QRect framed(given_, window_->size().grownBy(frame));
        const QPoint fitted = FitOnScreen(framed, Owner()->screen()->availableGeometry());
        if (fitted == window_->pos()) return;
        // The frame's corner goes there, as with the position a window is created at.
        if (QWindow* handle = window_->windowHandle(); handle && FrameMargins(window_).isNull())
            handle->setFramePosition(fitted);
        else
            window_->move(fitted);
    }

    QWidget* window_;
    QPoint given_;
    bool shown_ = false;
};

}  // namespace

void KeepOnScreen(QWidget* window) { new ScreenFit(window); }

}  // namespace tpcalc

#include "ui/widgets/BuildInFont.h"

#include <QApplication>
#include <QEvent>
#include <QFontDatabase>
#include <QWindow>

namespace tpcalc {
namespace {

// Qt has refreshed the desktop's fonts before it tells the windows of a theme change.
class DesktopFontFollower final : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::ThemeChange && watched->isWindowType()) {
            const QFont desktop = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
            if (QGuiApplication::font() != desktop) QGuiApplication::setFont(desktop);
        }
        return false;
    }
};

}  // namespace

void FollowDesktopFont() {
    static DesktopFontFollower* follower = nullptr;
    if (follower) return;
    follower = new DesktopFontFollower(qApp);
    qApp->installEventFilter(follower);
}

void BuildInFont(const QFont& font, const std::function<void()>& build) {
    FollowDesktopFont();
    // Only Qt's own application font, not the per-class fonts of QApplication::setFont.
    const QFont desktop = QGuiApplication::font();
    QGuiApplication::setFont(font);
    build();
    QGuiApplication::setFont(desktop);
}

}  // namespace tpcalc

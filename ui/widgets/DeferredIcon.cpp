/*
 * Puts off making an icon until Qt asks for its pixels, sizes or nullness: each such query goes
 * through one accessor, which runs the loader first if it is still held.
 */
#include "ui/widgets/DeferredIcon.h"

#include <QIconEngine>
#include <QPainter>
#include <memory>

namespace tpcalc {
namespace {

class DeferredEngine : public QIconEngine {
public:
    explicit DeferredEngine(std::function<QIcon()> load) : load_(std::move(load)) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
        Icon().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return Icon().pixmap(size, mode, state);
    }
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state, qreal scale) override {
        return Icon().pixmap(size, scale, mode, state);
    }
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return Icon().actualSize(size, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
        return Icon().availableSizes(mode, state);
    }
    bool isNull() override { return Icon().isNull(); }
    QString key() const override { return QStringLiteral("tpcalc-deferred"); }
    // Cloned before the first load, the copy runs the loader for itself; afterwards it shares the
    // loaded icon.
    QIconEngine* clone() const override { return new DeferredEngine(*this); }

private:
    const QIcon& Icon() {
        if (load_) {
            icon_ = load_();
            // Dropped only once it has returned: if it throws, the next query tries again.
            load_ = nullptr;
        }
        return icon_;
    }

    std::function<QIcon()> load_;
    QIcon icon_;
};

}  // namespace

// The QIcon owns the engine. `load` may run long after this returns, so it must not refer to the
// caller's locals.
QIcon DeferredIcon(std::function<QIcon()> load) { return QIcon(new DeferredEngine(std::move(load))); }

}  // namespace tpcalc

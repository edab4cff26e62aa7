#include "ui/widgets/Logo.h"

#include <QHash>
#include <QIconEngine>
#include <QImageReader>
#include <QPainter>
#include <QPixmap>

#include <algorithm>
#include <array>

#include "ui/widgets/Predecoded.h"

namespace tpcalc {

QImage FitDown(const QImage& image, QSize box) {
    if (image.isNull() || box.isEmpty()) return {};
    if (image.width() <= box.width() && image.height() <= box.height()) return image;
    return image.scaled(box, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

QImage LogoImage() { return Predecoded("logo"); }

namespace {

// The installed icons. Qt hands the window system every size an icon offers each time it
// creates a window (twice per window under X11): the icon offers the sizes window managers
// show (16, 32 and 48 px), and a larger screen scale takes them from the 256 px picture.
// The three small pictures (14 KB) were decoded when the program was built; the 256 px one
// is decoded once, as PNG without asking the image plugins, and kept.
class InstalledIconEngine final : public QIconEngine {
public:
    QIconEngine* clone() const override { return new InstalledIconEngine; }

    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override {
        QList<QSize> sizes;
        for (const int side : kOffered) sizes << QSize(side, side);
        return sizes;
    }

    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override {
        const int side = std::min({size.width(), size.height(), kInstalled.back()});
        return {side, side};
    }

    // The smallest picture at least as large as asked for, scaled down to fit.
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        const int side = actualSize(size, mode, state).width();
        if (side <= 0) return {};
        const int source = *std::lower_bound(kInstalled.begin(), kInstalled.end() - 1, side);
        const QPixmap& picture = Picture(source);
        if (picture.width() <= side) return picture;
        return picture.scaled(side, side, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
        painter->drawPixmap(rect, pixmap(rect.size(), mode, state));
    }

private:
    static constexpr std::array<int, 4> kInstalled{16, 32, 48, 256};
    static constexpr std::array<int, 3> kOffered{16, 32, 48};

    // Kept as the PNG decodes them (ARGB32): the window system takes that format as it is.
    static const QPixmap& Picture(int side) {
        static QHash<int, QPixmap> pictures;
        auto picture = pictures.find(side);
        if (picture == pictures.end()) {
            QImage image = Predecoded(QStringLiteral("icon%1").arg(side).toLatin1().constData());
            if (image.isNull()) {
                QImageReader reader(QStringLiteral(":/icons/%1.png").arg(side), "png");
                reader.setAutoDetectImageFormat(false);
                image = reader.read();
            }
            picture = pictures.insert(side, QPixmap::fromImage(image, Qt::NoFormatConversion));
        }
        return *picture;
    }
};

}  // namespace

QIcon WindowIcon() { return QIcon(new InstalledIconEngine); }

}  // namespace tpcalc

#include "ui/widgets/GroupBoxFrame.h"

#include <QtWidgets/qdrawutil.h>
#include <QImage>
#include <QImageReader>
#include <QPainter>
#include <QPixmap>

#include <optional>

#include "ui/widgets/Predecoded.h"

namespace tpcalc {
namespace {

// The picture's border, as Fusion hands it to qDrawBorderPixmap.
constexpr int kBorder = 6;

struct Picture {
    QPixmap pixmap;
    // The one colour of every pixel inside the border, if it is one, as a colour the
    // painter fills with exactly (premultiplied, it converts back to the same pixel).
    std::optional<QColor> middle;
};

std::optional<QColor> MiddleColour(const QImage& picture) {
    const QImage image = picture.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const QRect middle = image.rect().adjusted(kBorder, kBorder, -kBorder, -kBorder);
    if (middle.isEmpty()) return {};
    const QRgb first = image.pixel(middle.topLeft());
    for (int y = middle.top(); y <= middle.bottom(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = middle.left(); x <= middle.right(); ++x)
            if (line[x] != first) return {};
    }
    if (qPremultiply(qUnpremultiply(first)) != first) return {};
    return QColor::fromRgba(qUnpremultiply(first));
}

// Fusion loads it by file name at every frame, which asks every image plugin (jpeg, gif,
// ico...) whether it reads the file (2.1 M instructions at start-up); the build decoded it
// from Qt's resources (0.5 M more), and without that it is decoded once as the PNG it is.
const Picture& GroupBoxPicture() {
    static const Picture picture = [] {
        QImage image = Predecoded("groupbox");
        if (image.isNull()) {
            QImageReader reader(QStringLiteral(":/qt-project.org/styles/commonstyle/images/fusion_groupbox.png"),
                                "png");
            reader.setAutoDetectImageFormat(false);
            image = reader.read();
        }
        return Picture{QPixmap::fromImage(image), MiddleColour(image)};
    }();
    return picture;
}

}  // namespace

const QPixmap& FusionGroupBoxPicture() { return GroupBoxPicture().pixmap; }

// Stretched, the middle goes through the painter's transformed path pixel by pixel (1.4 M
// instructions for the main window's four groups): one colour, it is filled. Each border
// strip is drawn on its own, with only the margins of its pieces, so that qDrawBorderPixmap
// places and stretches them as for the whole frame.
void DrawFusionGroupBoxFrame(QPainter* painter, const QRect& rect) {
    const Picture& picture = GroupBoxPicture();
    const QPixmap& pixmap = picture.pixmap;
    constexpr int b = kBorder;
    const QMargins border(b, b, b, b);
    const QRect middle = rect.marginsRemoved(border);
    if (!picture.middle || middle.isEmpty()) {
        qDrawBorderPixmap(painter, rect, border, pixmap);
        return;
    }
    const int w = pixmap.width(), h = pixmap.height();
    const QMargins top(b, b, b, 0), bottom(b, 0, b, b), left(b, 0, 0, 0), right(0, 0, b, 0);
    qDrawBorderPixmap(painter, QRect(rect.left(), rect.top(), rect.width(), b), top, pixmap, QRect(0, 0, w, b), top);
    qDrawBorderPixmap(painter, QRect(rect.left(), middle.bottom() + 1, rect.width(), b), bottom, pixmap,
                      QRect(0, h - b, w, b), bottom);
    qDrawBorderPixmap(painter, QRect(rect.left(), middle.top(), b, middle.height()), left, pixmap,
                      QRect(0, b, b, h - 2 * b), left);
    qDrawBorderPixmap(painter, QRect(middle.right() + 1, middle.top(), b, middle.height()), right, pixmap,
                      QRect(w - b, b, b, h - 2 * b), right);
    painter->fillRect(middle, *picture.middle);
}

}  // namespace tpcalc

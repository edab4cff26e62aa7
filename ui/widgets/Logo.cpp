#include "ui/widgets/Logo.h"

#include <QFile>
#include <QHash>
#include <QImageReader>
#include <QIconEngine>
#include <QPainter>
#include <QPixmap>

#include <algorithm>
#include <array>

#include <csetjmp>
#include <cstdio>

#include <jpeglib.h>

namespace tpcalc {
namespace {

// libjpeg's default error handler ends the process; this one jumps back instead.
struct ErrorManager {
    jpeg_error_mgr base;
    std::jmp_buf jump;
};

[[noreturn]] void JumpBack(j_common_ptr info) {
    std::longjmp(reinterpret_cast<ErrorManager*>(info->err)->jump, 1);
}

void Silent(j_common_ptr) {}

// Only C objects live between setjmp and any longjmp here; `out` belongs to the caller.
bool DecodeInto(const unsigned char* data, unsigned long size, QImage& out) {
    jpeg_decompress_struct info;
    ErrorManager errors;
    info.err = jpeg_std_error(&errors.base);
    errors.base.error_exit = JumpBack;
    errors.base.output_message = Silent;
    if (setjmp(errors.jump)) {
        jpeg_destroy_decompress(&info);
        return false;
    }
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, data, size);
    jpeg_read_header(&info, TRUE);
    info.out_color_space = JCS_RGB;
    jpeg_start_decompress(&info);
    out = QImage(static_cast<int>(info.output_width), static_cast<int>(info.output_height),
                 QImage::Format_RGB888);
    if (out.isNull()) {
        jpeg_destroy_decompress(&info);
        return false;
    }
    while (info.output_scanline < info.output_height) {
        JSAMPROW row = out.scanLine(static_cast<int>(info.output_scanline));
        jpeg_read_scanlines(&info, &row, 1);
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    return true;
}

}  // namespace

QImage DecodeJpeg(const QByteArray& data) {
    if (data.isEmpty()) return {};
    QImage image;
    if (!DecodeInto(reinterpret_cast<const unsigned char*>(data.constData()),
                    static_cast<unsigned long>(data.size()), image))
        return {};
    return image;
}

QImage FitDown(const QImage& image, QSize box) {
    if (image.isNull() || box.isEmpty()) return {};
    if (image.width() <= box.width() && image.height() <= box.height()) return image;
    return image.scaled(box, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

QImage LogoImage() {
    QFile file(QStringLiteral(":/logo.jpg"));
    if (!file.open(QIODevice::ReadOnly)) return {};
    return DecodeJpeg(file.readAll());
}

namespace {

// The installed icons. Qt hands the window system every size an icon offers each time it
// creates a window (twice per window under X11): the icon offers the sizes window managers
// show (16, 32 and 48 px), and a larger screen scale takes them from the 256 px picture.
// Each picture is decoded once, as PNG without asking the image plugins, and kept: the
// three small ones are 14 KB.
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
            QImageReader reader(QStringLiteral(":/icons/%1.png").arg(side), "png");
            reader.setAutoDetectImageFormat(false);
            picture = pictures.insert(side, QPixmap::fromImage(reader.read(), Qt::NoFormatConversion));
        }
        return *picture;
    }
};

}  // namespace

QIcon WindowIcon() { return QIcon(new InstalledIconEngine); }

}  // namespace tpcalc

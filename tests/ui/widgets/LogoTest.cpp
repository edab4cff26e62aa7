// The logo picture: decoded with libjpeg, refused when it is not one, fitted into its box;
// the pictures of the first paint, decoded by the build, are pixel for pixel what decoding
// the files gives.
#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QImageReader>

#include "ui/widgets/Jpeg.h"
#include "ui/widgets/Logo.h"
#include "ui/widgets/Predecoded.h"

namespace tpcalc {
namespace {

QByteArray SourceBytes(const char* relative) {
    QFile file(QStringLiteral(TPCALC_SOURCE_DIR "/") + QLatin1String(relative));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

TEST(Logo, DecodesJpegAndRefusesWhatIsNot) {
    const QByteArray jpeg = SourceBytes("resources/logo.jpg");
    const QImage image = DecodeJpeg(jpeg);
    ASSERT_FALSE(image.isNull());
    EXPECT_GE(image.width(), 105);
    EXPECT_TRUE(DecodeJpeg({}).isNull());
    EXPECT_TRUE(DecodeJpeg("not a picture at all").isNull());
    EXPECT_TRUE(DecodeJpeg(jpeg.left(20)).isNull());  // the header is cut short
    EXPECT_EQ(FitDown(QImage(50, 40, QImage::Format_RGB888), {105, 97}).size(), QSize(50, 40));
    EXPECT_EQ(FitDown(QImage(420, 200, QImage::Format_RGB888), {105, 97}).size(), QSize(105, 50));
}

TEST(Logo, ThePicturesDecodedByTheBuildAreTheFilesPixels) {
    EXPECT_EQ(LogoImage(), DecodeJpeg(SourceBytes("resources/logo.jpg")));
    for (const int side : {16, 32, 48}) {
        QImageReader reader(QStringLiteral(TPCALC_SOURCE_DIR "/packaging/icons/%1.png").arg(side), "png");
        const QImage decoded = reader.read();
        const QImage built = Predecoded(QStringLiteral("icon%1").arg(side).toLatin1().constData());
        ASSERT_FALSE(built.isNull()) << side;
        EXPECT_EQ(built.format(), decoded.format()) << side;
        EXPECT_EQ(built, decoded) << side;
    }
    EXPECT_TRUE(Predecoded("none").isNull());
}

}  // namespace
}  // namespace tpcalc

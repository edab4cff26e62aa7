// The logo picture: decoded with libjpeg, refused when it is not one, fitted into its box.
#include <gtest/gtest.h>

#include <QFile>
#include <QImage>

#include "ui/widgets/Logo.h"

namespace tpcalc {
namespace {

TEST(Logo, DecodesJpegAndRefusesWhatIsNot) {
    QFile file(":/logo.jpg");
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray jpeg = file.readAll();
    const QImage image = DecodeJpeg(jpeg);
    ASSERT_FALSE(image.isNull());
    EXPECT_GE(image.width(), 105);
    EXPECT_TRUE(DecodeJpeg({}).isNull());
    EXPECT_TRUE(DecodeJpeg("not a picture at all").isNull());
    EXPECT_TRUE(DecodeJpeg(jpeg.left(20)).isNull());  // the header is cut short
    EXPECT_EQ(FitDown(QImage(50, 40, QImage::Format_RGB888), {105, 97}).size(), QSize(50, 40));
    EXPECT_EQ(FitDown(QImage(420, 200, QImage::Format_RGB888), {105, 97}).size(), QSize(105, 50));
}

}  // namespace
}  // namespace tpcalc

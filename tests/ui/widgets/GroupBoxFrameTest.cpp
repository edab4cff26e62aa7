// The group frame drawn with its middle filled is Fusion's stretched picture pixel for
// pixel: on every background level, with and without smooth scaling, clipped or not; and
// the picture the build decoded is the one in Qt's resources.
#include <QtWidgets/qdrawutil.h>
#include <QImage>
#include <QImageReader>
#include <QPainter>

#include "tests/ui/Fixture.h"
#include "ui/widgets/GroupBoxFrame.h"
#include "ui/widgets/Predecoded.h"

namespace tpcalc::test {
namespace {

class GroupBoxFrameTest : public UiFixture {};

QImage Framed(int level, bool smooth, const QRegion& clip, bool ours) {
    QImage image(560, 240, QImage::Format_RGB32);
    image.fill(QColor(level, 255 - level, (level * 7) % 256));
    QPainter painter(&image);
    painter.translate(13, 17);  // as a child widget is painted into its window
    painter.setRenderHint(QPainter::SmoothPixmapTransform, smooth);
    if (!clip.isEmpty()) painter.setClipRegion(clip);
    const QRect frame(2, 2, 513, 196);
    if (ours)
        DrawFusionGroupBoxFrame(&painter, frame);
    else
        qDrawBorderPixmap(&painter, frame, QMargins(6, 6, 6, 6), FusionGroupBoxPicture());
    return image;
}

TEST_F(GroupBoxFrameTest, SameAsFusionsStretchedPicture) {
    ASSERT_FALSE(FusionGroupBoxPicture().isNull());
    // A caption over the frame's top takes its place out of the group's paint.
    const QRegion clips[] = {QRegion(), QRegion(0, 0, 480, 170), QRegion(0, 0, 530, 220) - QRegion(20, 0, 200, 12)};
    for (int level = 0; level < 256; ++level)
        for (const bool smooth : {false, true})
            for (const QRegion& clip : clips)
                ASSERT_EQ(Framed(level, smooth, clip, true), Framed(level, smooth, clip, false))
                    << "level " << level << (smooth ? ", smooth" : "") << ", clip " << clip.boundingRect().width();
}

TEST_F(GroupBoxFrameTest, ThePictureDecodedByTheBuildIsQtsOwn) {
    QImageReader reader(QStringLiteral(":/qt-project.org/styles/commonstyle/images/fusion_groupbox.png"), "png");
    const QImage decoded = reader.read();
    const QImage built = Predecoded("groupbox");
    ASSERT_FALSE(built.isNull());
    EXPECT_EQ(built.format(), decoded.format());
    EXPECT_EQ(built, decoded);
}

}  // namespace
}  // namespace tpcalc::test

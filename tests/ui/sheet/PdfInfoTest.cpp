// The document's creation date as readers show it: the Info dictionary's, read back with
// pdfinfo, and the XMP stream's, the same moment at every offset from UTC.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QPainter>
#include <QPdfWriter>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimeZone>

#include "ui/sheet/PdfInfo.h"

namespace tpcalc::test {
namespace {

QString Pdfinfo(const QStringList& arguments) {
    QProcess pdfinfo;
    pdfinfo.start(QStringLiteral("pdfinfo"), arguments);
    if (!pdfinfo.waitForFinished(30000) || pdfinfo.exitCode() != 0) return QStringLiteral("<pdfinfo failed>");
    return QString::fromUtf8(pdfinfo.readAllStandardOutput());
}

TEST(PdfInfo, TheCreationDateIsTheMomentItWasMadeAtEveryOffset) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const PdfInfo info{QStringLiteral("T"), QStringLiteral("A"), QStringLiteral("S"), QStringLiteral("C")};
    struct Case {
        int offsetSeconds;
        const char* shown;  // as pdfinfo -isodates prints the Info dictionary's date (whole hours without minutes)
    };
    const Case cases[] = {
        {3 * 3600, "2026-12-31T15:24:16+03"},
        {-(5 * 3600 + 30 * 60), "2026-12-31T15:24:16-05:30"},
        {0, "2026-12-31T15:24:16Z"},
        {5 * 3600 + 45 * 60, "2026-12-31T15:24:16+05:45"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shown);
        const QDateTime made(QDate(2026, 12, 31), QTime(15, 24, 16), QTimeZone(c.offsetSeconds));
        QByteArray pdf;
        {
            QBuffer buffer(&pdf);
            buffer.open(QIODevice::WriteOnly);
            QPdfWriter writer(&buffer);
            writer.setDocumentXmpMetadata(XmpMetadata(info, made));
            QPainter(&writer).drawText(QPointF(100, 100), QStringLiteral("1"));
        }
        ASSERT_TRUE(AddDocumentInfo(pdf, info, made));
        const QString path = dir.filePath(QStringLiteral("dated.pdf"));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(pdf);
        file.close();

        const QString shown = Pdfinfo({QStringLiteral("-isodates"), path});
        EXPECT_EQ(shown.section(QStringLiteral("CreationDate:"), 1).section(u'\n', 0, 0).trimmed(),
                  QString::fromLatin1(c.shown));
        const QString xmp = Pdfinfo({QStringLiteral("-meta"), path});
        const QString xmpDate = xmp.section(QStringLiteral("<xmp:CreateDate>"), 1).section(u'<', 0, 0);
        const QDateTime read = QDateTime::fromString(xmpDate, Qt::ISODate);
        ASSERT_TRUE(read.isValid()) << xmpDate.toStdString();
        EXPECT_EQ(read.toSecsSinceEpoch(), made.toSecsSinceEpoch());
        EXPECT_EQ(read.offsetFromUtc(), c.offsetSeconds);
    }
}

}  // namespace
}  // namespace tpcalc::test

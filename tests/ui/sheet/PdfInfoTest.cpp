// The document's creation date as readers show it: the Info dictionary's, read back with
// pdfinfo, and the XMP stream's, the same moment at every offset from UTC.
#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimeZone>

#include "ui/sheet/PdfFile.h"
#include "ui/sheet/PdfInfo.h"

namespace tpcalc::test {
namespace {

// Four PDFs, one per UTC offset, are built in memory, written to a temporary folder and read back
// through the external tool. The table pairs each offset with the text expected from the Info
// dictionary, while the XMP date is parsed and compared as a time. This helper turns a timeout or
// nonzero exit into a marker string that contains neither date field, so a failed run ends in a
// failed check.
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
        // The wall clock stays the same while the offset varies, so each case is a different
        // instant: 15:24:16 at +03 is 12:24:16 UTC, at -05:30 it is 20:54:16 UTC.
        const QDateTime made(QDate(2026, 12, 31), QTime(15, 24, 16), QTimeZone(c.offsetSeconds));
        // A page, the metadata stream and the Info dictionary, as the sheet's PDF has them.
        PdfFile writer;
        // All numbers are taken before any object is written because the objects refer to each
        // other: the tree lists the page and the page names the tree as its parent.
        const int tree = writer.NewObject(), page = writer.NewObject(), metadata = writer.NewObject(),
                  root = writer.NewObject(), document = writer.NewObject();
        writer.Object(tree, "<</Type/Pages/Kids[" + std::to_string(page) + " 0 R]/Count 1>>");
        writer.Object(page, "<</Type/Page/Parent " + std::to_string(tree) + " 0 R/MediaBox[0 0 100 100]>>");
        writer.Stream(metadata, "/Type/Metadata/Subtype/XML", XmpMetadata(info, made).toStdString(), false);
        writer.Object(root, "<</Type/Catalog/Pages " + std::to_string(tree) + " 0 R/Metadata " +
                                std::to_string(metadata) + " 0 R>>");
        writer.Object(document, InfoDictionary(info, made));
        const std::string pdf = writer.Finish(root, document);
        const QString path = dir.filePath(QStringLiteral("dated.pdf"));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(pdf.data(), static_cast<qint64>(pdf.size()));
        // Closing flushes the buffered bytes; pdfinfo, a separate process, could otherwise read an
        // incomplete file.
        file.close();

        const QString shown = Pdfinfo({QStringLiteral("-isodates"), path});
        // Without the label the first section is empty, so a missing date fails here too.
        EXPECT_EQ(shown.section(QStringLiteral("CreationDate:"), 1).section(u'\n', 0, 0).trimmed(),
                  QString::fromLatin1(c.shown));
        const QString xmp = Pdfinfo({QStringLiteral("-meta"), path});
        const QString xmpDate = xmp.section(QStringLiteral("<xmp:CreateDate>"), 1).section(u'<', 0, 0);
        const QDateTime read = QDateTime::fromString(xmpDate, Qt::ISODate);
        ASSERT_TRUE(read.isValid()) << xmpDate.toStdString();
        // Both checks are needed: equal seconds would accept the same instant written with another
        // offset, and an equal offset would accept a shifted time.
        EXPECT_EQ(read.toSecsSinceEpoch(), made.toSecsSinceEpoch());
        EXPECT_EQ(read.offsetFromUtc(), c.offsetSeconds);
    }
}

}  // namespace
}  // namespace tpcalc::test

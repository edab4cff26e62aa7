// A calculation opened from outside the program, a PDF dropped on the main window, goes
// the way Ctrl+O goes: the same checks, the same box for a file that is refused.
#include <QMimeData>
#include <QTemporaryDir>
#include <QUrl>

#include "tests/ui/Fixture.h"
#include "ui/mainwindow/CalculationCommands.h"

namespace tpcalc::test {
namespace {

using OpenFromOutside = UiFixture;

QMimeData* Files(const QStringList& paths) {
    auto* data = new QMimeData;
    QList<QUrl> urls;
    for (const QString& p : paths) urls << QUrl::fromLocalFile(p);
    data->setUrls(urls);
    return data;
}

TEST_F(OpenFromOutside, ADroppedPdfIsCheckedAsCtrlOChecksIt) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString pdf = dir.filePath(QStringLiteral("чужой.pdf"));
    QFile file(pdf);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("%PDF-1.4\nnot a calculation sheet\n");
    file.close();

    // Ctrl+O with that file chosen: the box it gets.
    const SheetDialogs previous = SetSheetDialogs({{}, {}, [&](QWidget*, const QString&) { return pdf; }, {}, {}});
    mainWindow()->commands().open->trigger();
    const QStringList byCtrlO = TakeErrors();
    ASSERT_EQ(byCtrlO.size(), 1);
    SetSheetDialogs(previous);

    // Dragged in: a single PDF is taken, anything else is not.
    const struct {
        QStringList files;
        bool taken;
    } drags[] = {{{pdf}, true}, {{dir.filePath("a.txt")}, false}, {{pdf, pdf}, false}};
    for (const auto& d : drags) {
        std::unique_ptr<QMimeData> data(Files(d.files));
        QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, data.get(), Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(mainWindow(), &enter);
        EXPECT_EQ(enter.isAccepted(), d.taken) << d.files.join(' ').toStdString();
    }
    std::unique_ptr<QMimeData> data(Files({pdf}));
    QDropEvent drop(QPointF(10, 10), Qt::CopyAction, data.get(), Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(mainWindow(), &drop);
    QStringList byDrop;
    ASSERT_TRUE(WaitUntil([&] { return !(byDrop += TakeErrors()).isEmpty(); }));
    EXPECT_EQ(byDrop, byCtrlO);
    // Refused: the calculation in progress is as it was.
    EXPECT_TRUE(State().Measures.empty());
    EXPECT_TRUE(ReportLines().isEmpty());
}

}  // namespace
}  // namespace tpcalc::test

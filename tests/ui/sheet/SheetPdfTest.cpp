// The sheet on paper: a PDF through the save command, read back with poppler's tools, and
// the print command into a PDF printer.
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QPrintDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QProcess>
#include <QProgressDialog>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTimer>
#include <functional>
#include <optional>

#include "core/tariff/CalculationFile.h"
#include "tests/ui/MeasureFixture.h"
#include "tests/ui/sheet/FileFaults.h"
#include "ui/mainwindow/CalculationCommands.h"
#include "ui/sheet/CalculationSheet.h"
#include "ui/sheet/SheetFonts.h"
#include "ui/sheet/SheetPdf.h"
#include "ui/widgets/Text.h"

namespace tpcalc::test {
namespace {

QString Tool(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(30000) || process.exitCode() != 0)
        return QStringLiteral("<%1 failed: %2>").arg(program, Text(process.readAllStandardError()));
    return Text(process.readAllStandardOutput());
}

// Every figure and every short text of the sheet; the long texts wrap on paper.
QStringList Figures(const CalculationSheet& sheet) {
    QStringList figures = sheet.inputs;
    for (const SheetMeasure& m : sheet.measures) figures << m.amounts.withoutVat << m.amounts.vat << m.amounts.withVat;
    for (const SheetResult& r : sheet.results) figures << r.amounts.withoutVat << r.amounts.vat << r.amounts.withVat;
    figures << Text(sheet::kMadeAt) + sheet.madeAt;
    return figures;
}

// pdftotext breaks lines where the page does: compare with single blanks.
QString Flat(QString text) { return text.simplified(); }

const QString kNoSuchPrinter = QStringLiteral("tpcalc-no-such-printer");

class SheetPdfTest : public MeasureFixture {
protected:
    void SetUp() override {
        MeasureFixture::SetUp();
        previousDialogs_ = SetSheetDialogs({
            [this](QWidget*, const QString& proposed) {
                proposed_ = proposed;
                return savePath_;
            },
            [this](QWidget*, QPrinter& printer) {
                printFolder_ = QDir::currentPath();
                printDocName_ = printer.docName();
                if (printTo_ == kNoSuchPrinter) {
                    printer.setOutputFormat(QPrinter::NativeFormat);
                    printer.setPrinterName(printTo_);
                    return true;
                }
                if (printTo_.isEmpty()) return false;
                printer.setOutputFormat(QPrinter::PdfFormat);
                printer.setOutputFileName(printTo_);
                return true;
            },
            {},
            {},
            {},
            {},
            [this](QDialog& preview) {
                // The pages it shows, counted while it is up; closed without printing.
                auto* pages = preview.findChild<QPrintPreviewWidget*>();
                if (pages) pages->updatePreview();
                previewPages_ = pages ? pages->pageCount() : -1;
                return false;
            },
        });
    }
    void TearDown() override {
        SetSheetDialogs(previousDialogs_);
        MeasureFixture::TearDown();
    }

    // Standardized, 10 kW, 0,4 kV, up to 15 kW, and `count` lines on existing poles.
    void Calculate(int count) {
        Steps(1, "10", 0, 0);
        for (int i = 0; i < count; ++i) AddMeasure(4, 0, i % 5, QString::number(10 + i));
    }
    // The sheet names the minute it was made: the clock may pass a minute while a key
    // runs, so the minutes before and after the last press are both right.
    void Press(const QKeySequence& keys) {
        pressedAt_ = QDateTime::currentDateTime();
        QTest::keySequence(mainWindow(), keys);
        returnedAt_ = QDateTime::currentDateTime();
    }
    bool MadeByLastPress(const std::function<bool(const QDateTime&)>& holds) const {
        return holds(pressedAt_) || holds(returnedAt_);
    }
    // The PDF's text, checked for every figure of the sheet the window holds now.
    void ExpectEveryFigure(const QString& pdf) {
        const QString text = Flat(Tool(QStringLiteral("pdftotext"),
                                       {QStringLiteral("-enc"), QStringLiteral("UTF-8"), pdf, QStringLiteral("-")}));
        QStringList figures = Figures(mainWindow()->commands().Sheet());
        figures.removeLast();  // the minute it was made
        for (const QString& figure : figures) EXPECT_TRUE(text.contains(Flat(figure))) << figure.toStdString();
        EXPECT_TRUE(MadeByLastPress([&](const QDateTime& t) {
            return text.contains(Flat(Text(sheet::kMadeAt) + mainWindow()->commands().Sheet(t).madeAt));
        }));
        EXPECT_TRUE(text.contains(Flat(mainWindow()->commands().Sheet().measures.front().text)));
    }

    // The keys pressed with the progress shown after `delayMs`; true when it showed, as a
    // window-modal dialog over the main window, and was cancelled.
    bool ProgressShownOn(const QKeySequence& keys, int delayMs) {
        bool shown = false;
        QTimer watch;
        QObject::connect(&watch, &QTimer::timeout, [&] {
            for (QWidget* w : QApplication::topLevelWidgets()) {
                auto* dialog = qobject_cast<QProgressDialog*>(w);
                if (!dialog || !dialog->isVisible()) continue;
                shown = true;
                EXPECT_EQ(dialog->windowTitle(), Text("Сохранение расчета"));
                EXPECT_EQ(dialog->windowModality(), Qt::WindowModal);
                EXPECT_EQ(dialog->parentWidget(), mainWindow());
                dialog->cancel();
            }
        });
        watch.start(0);
        SetSaveProgressDelay(delayMs);
        Press(keys);
        SetSaveProgressDelay(kSaveProgressDelayMs);
        return shown;
    }
    void WriteEarlierSheet(const QString& path) {
        QFile old(path);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("the earlier sheet");
    }
    // The earlier file as it was, and no temporary one beside it.
    void ExpectOnlyTheEarlierSheet(const QString& path) {
        QFile kept(path);
        ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
        EXPECT_EQ(kept.readAll(), QByteArray("the earlier sheet"));
        EXPECT_EQ(QDir(dir_.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QFileInfo(path).fileName()});
    }

    QTemporaryDir dir_;
    QString savePath_, printTo_, proposed_, printFolder_, printDocName_;
    QDateTime pressedAt_, returnedAt_;
    SheetDialogs previousDialogs_;
    int previewPages_ = 0;
};

TEST_F(SheetPdfTest, SavedPdfHoldsEveryFigureInEmbeddedFonts) {
    Calculate(4);
    savePath_ = dir_.filePath(QStringLiteral("расчет.pdf"));
    Press(QKeySequence(QStringLiteral("Ctrl+S")));
    ASSERT_TRUE(QFile::exists(savePath_));
    EXPECT_TRUE(MadeByLastPress([&](const QDateTime& t) {
        return QFileInfo(proposed_).fileName() == ProposedPdfName(t);
    })) << proposed_.toStdString();
    EXPECT_TRUE(QFileInfo(proposed_).fileName().startsWith(Text("Расчет ТП ")));
    // In the documents folder, or at home where there is none.
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    EXPECT_EQ(QFileInfo(proposed_).absolutePath(), QDir(documents).exists() ? documents : QDir::homePath());
    ExpectEveryFigure(savePath_);

    // Every font is embedded (the "emb" column of pdffonts), and there is one at least.
    const QStringList fonts = Tool(QStringLiteral("pdffonts"), {savePath_}).split(u'\n', Qt::SkipEmptyParts).mid(2);
    ASSERT_FALSE(fonts.isEmpty());
    for (const QString& font : fonts) {
        const QStringList columns = font.split(u' ', Qt::SkipEmptyParts);
        ASSERT_GE(columns.size(), 5) << font.toStdString();
        EXPECT_EQ(columns[columns.size() - 5], QStringLiteral("yes")) << font.toStdString();
    }
    // Page one draws: poppler renders it.
    const QString png = dir_.filePath(QStringLiteral("page"));
    Tool(QStringLiteral("pdftoppm"),
         {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("50"), QStringLiteral("-f"), QStringLiteral("1"),
          QStringLiteral("-singlefile"), savePath_, png});
    EXPECT_GT(QFileInfo(png + QStringLiteral(".png")).size(), 5000);
}

// The calculation rides along as an attachment that any PDF tool lists and extracts: the
// document the code writes for the window's calculation.
TEST_F(SheetPdfTest, SavedPdfCarriesTheCalculationAsAnAttachment) {
    Calculate(2);
    savePath_ = dir_.filePath(QStringLiteral("расчет.pdf"));
    Press(QKeySequence(QStringLiteral("Ctrl+S")));
    EXPECT_TRUE(
        Tool(QStringLiteral("pdfdetach"), {QStringLiteral("-list"), savePath_}).contains(Text(kCalculationFileName)));
    const QString json = dir_.filePath(QStringLiteral("calculation.json"));
    Tool(QStringLiteral("pdfdetach"),
         {QStringLiteral("-save"), QStringLiteral("1"), QStringLiteral("-o"), json, savePath_});
    QFile file(json);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const std::string attached = file.readAll().toStdString();
    const SavedCalculation saved = ReadCalculation(attached);
    EXPECT_EQ(attached, WriteCalculation(SavedOf(State(), saved.madeAt, SavedTariffOf(*State().tariff))));
    EXPECT_EQ(saved.measures.size(), 2u);
}

TEST_F(SheetPdfTest, ALongTableRunsOverPagesWithItsHeaderOnEach) {
    Calculate(60);
    savePath_ = dir_.filePath(QStringLiteral("long.pdf"));
    Press(QKeySequence(QStringLiteral("Ctrl+S")));
    const QString info = Tool(QStringLiteral("pdfinfo"), {savePath_});
    const int pages = info.section(QStringLiteral("Pages:"), 1).section(u'\n', 0, 0).trimmed().toInt();
    ASSERT_GE(pages, 2) << info.toStdString();
    const QString header = Text(sheet::kMeasureColumns[1]);
    for (int page = 1; page <= pages; ++page) {
        const QString text =
            Tool(QStringLiteral("pdftotext"), {QStringLiteral("-f"), QString::number(page), QStringLiteral("-l"),
                                               QString::number(page), savePath_, QStringLiteral("-")});
        // Each page says which calculation it belongs to, which page it is, which program made it.
        const QString flat = Flat(text);
        EXPECT_TRUE(MadeByLastPress([&](const QDateTime& t) {
            return flat.contains(
                Flat(Text(sheet::kShortTitle) + QStringLiteral(", ") + mainWindow()->commands().Sheet(t).madeAt));
        })) << "page "
            << page;
        EXPECT_TRUE(flat.contains(Text("Страница %1 из %2").arg(page).arg(pages))) << "page " << page;
        EXPECT_TRUE(flat.contains(QStringLiteral("tpcalc " TPCALC_VERSION))) << "page " << page;
        // Every measure's text names its rate; the last page may hold only the result grid.
        if (text.contains(Text("Ставка руб/км"))) {
            EXPECT_TRUE(text.contains(header)) << "page " << page;
        }
    }
    ExpectEveryFigure(savePath_);
}

// A save past the delay shows a window-modal progress dialog; Cancel there writes nothing:
// the old file stays, and no temporary one is left. Before the delay no dialog shows.
TEST_F(SheetPdfTest, ALongSaveShowsItsProgressAndCancelledWritesNothing) {
    Calculate(60);
    savePath_ = dir_.filePath(QStringLiteral("kept.pdf"));
    WriteEarlierSheet(savePath_);
    EXPECT_TRUE(ProgressShownOn(QKeySequence(QStringLiteral("Ctrl+S")), 0));
    ExpectOnlyTheEarlierSheet(savePath_);

    ActivateMainWindow();
    EXPECT_FALSE(ProgressShownOn(QKeySequence(QStringLiteral("Ctrl+S")), 3'600'000));
    EXPECT_TRUE(Tool(QStringLiteral("pdfinfo"), {savePath_}).contains(QStringLiteral("Pages:")));
}

// A long print to a file shows the same progress as Ctrl+S; cancelled, it writes nothing
// and says nothing was saved.
TEST_F(SheetPdfTest, ALongPrintToAFileShowsTheSavesProgressAndCancelledWritesNothing) {
    Calculate(60);
    printTo_ = dir_.filePath(QStringLiteral("kept.pdf"));
    WriteEarlierSheet(printTo_);
    EXPECT_TRUE(ProgressShownOn(QKeySequence(QStringLiteral("Ctrl+P")), 0));
    ExpectOnlyTheEarlierSheet(printTo_);
    EXPECT_FALSE(mainWindow()->statusBar()->currentMessage().startsWith(Text("Сохранено")));
}

TEST_F(SheetPdfTest, AFailedOrCancelledSaveWritesNothingAndSaysWhyInRussian) {
    Calculate(1);
    savePath_.clear();  // cancelled in the dialog
    Press(QKeySequence(QStringLiteral("Ctrl+S")));
    EXPECT_TRUE(QDir(dir_.path()).isEmpty());

    savePath_ = dir_.filePath(QStringLiteral("нет такой папки/расчет.pdf"));
    Press(QKeySequence(QStringLiteral("Ctrl+S")));
    const QStringList errors = TakeErrors();
    ASSERT_EQ(errors.size(), 1);
    EXPECT_TRUE(errors[0].startsWith(Text("Расчет не сохранен в файл «%1»: ").arg(savePath_)))
        << errors[0].toStdString();
    EXPECT_TRUE(QDir(dir_.path()).isEmpty());

    // A folder where the file should go: the write fails, the folder is as it was.
    savePath_ = dir_.filePath(QStringLiteral("папка"));
    QDir(dir_.path()).mkdir(QStringLiteral("папка"));
    Press(QKeySequence(QStringLiteral("Ctrl+S")));
    EXPECT_EQ(TakeErrors().size(), 1);
    EXPECT_EQ(QDir(dir_.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
              QStringList{QStringLiteral("папка")});
    EXPECT_TRUE(QDir(savePath_).isEmpty());
}

TEST_F(SheetPdfTest, SavingOverAFileReplacesItWhole) {
    Calculate(2);
    savePath_ = dir_.filePath(QStringLiteral("расчет.pdf"));
    QFile old(savePath_);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write(QByteArray(200000, 'x'));
    old.close();
    Press(QKeySequence(QStringLiteral("Ctrl+S")));
    QFile saved(savePath_);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    EXPECT_TRUE(saved.readAll().startsWith("%PDF-"));
    EXPECT_EQ(QDir(dir_.path()).entryList(QDir::Files), QStringList{QStringLiteral("расчет.pdf")});
}

// The Info dictionary pdfinfo shows and the XMP stream, for the figures that name the document.
QStringList DocumentInformation(const QString& pdf) {
    QStringList fields;
    const QString info = Tool(QStringLiteral("pdfinfo"), {pdf});
    for (const char* key : {"Title:", "Subject:", "Author:", "Creator:"})
        fields << info.section(QString::fromLatin1(key), 1).section(u'\n', 0, 0).trimmed();
    const QString xmp = Tool(QStringLiteral("pdfinfo"), {QStringLiteral("-meta"), pdf});
    for (const char* tag : {"dc:title", "dc:description", "dc:creator", "xmp:CreatorTool"}) {
        const QString open = QStringLiteral("<%1>").arg(QLatin1String(tag));
        QString value = xmp.section(open, 1).section(QStringLiteral("</%1>").arg(QLatin1String(tag)), 0, 0);
        value.remove(QRegularExpression(QStringLiteral("<[^>]*>")));
        fields << value.trimmed();
    }
    return fields;
}

TEST_F(SheetPdfTest, SavedAndPrintedToAFileTheDocumentNamesItselfAlike) {
    Calculate(1);
    savePath_ = dir_.filePath(QStringLiteral("saved.pdf"));
    printTo_ = dir_.filePath(QStringLiteral("printed.pdf"));
    // Both within one minute: a second go when the clock turned over between them.
    QString title;
    for (int attempt = 0; attempt < 2; ++attempt) {
        title = Text("Расчет ТП ") + mainWindow()->commands().Sheet().madeAt;
        Press(QKeySequence(QStringLiteral("Ctrl+S")));
        Press(QKeySequence(QStringLiteral("Ctrl+P")));
        if (title == Text("Расчет ТП ") + mainWindow()->commands().Sheet().madeAt) break;
    }
    const QString subject = Text(sheet::kShortTitle), author = Text("АО ТАЛМИР");
    const QString creator = QStringLiteral("tpcalc " TPCALC_VERSION);
    const QStringList saved = DocumentInformation(savePath_);
    EXPECT_EQ(saved, (QStringList{title, subject, author, creator, title, subject, author, creator}));
    EXPECT_EQ(DocumentInformation(printTo_), saved);
}

TEST_F(SheetPdfTest, PrintingDrawsTheSameSheetOnThePrinter) {
    Calculate(3);
    Press(QKeySequence(QStringLiteral("Ctrl+P")));  // the print dialog cancelled
    EXPECT_TRUE(QDir(dir_.path()).isEmpty());
    printTo_ = dir_.filePath(QStringLiteral("printed.pdf"));
    Press(QKeySequence(QStringLiteral("Ctrl+P")));
    ASSERT_TRUE(QFile::exists(printTo_));
    ExpectEveryFigure(printTo_);
}

// Each failure of Ctrl+S names its real cause; nothing is left behind.
TEST_F(SheetPdfTest, EverySaveFailureNamesItsCause) {
    Calculate(1);
    QDir(dir_.path()).mkdir(QStringLiteral("папка"));
    const struct {
        QString path;
        const char* cause;
    } cases[] = {
        {dir_.filePath(QString(260, u'д') + QStringLiteral(".pdf")), "слишком длинное имя файла"},
        {dir_.filePath(QStringLiteral("нет такой папки/расчет.pdf")), "такой папки нет"},
        {dir_.filePath(QStringLiteral("папка")), "на этом месте папка с таким же именем"},
    };
    for (const auto& c : cases) {
        savePath_ = c.path;
        Press(QKeySequence(QStringLiteral("Ctrl+S")));
        EXPECT_EQ(TakeErrors(), QStringList{Text("Расчет не сохранен в файл «%1»: %2.").arg(c.path, Text(c.cause))});
    }
    EXPECT_EQ(QDir(dir_.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList{QStringLiteral("папка")});
}

// Print to a file goes through the same writer: onto a full disk it says so and the
// earlier PDF stays whole (it used to be cut or emptied with no word).
TEST_F(SheetPdfTest, PrintToAFileOntoAFullDiskKeepsTheEarlierFileAndSaysWhy) {
    Calculate(3);
    Tmpfs disk("16k");
    const QString folder = disk.mounted() ? disk.path() : dir_.path();
    printTo_ = folder + QStringLiteral("/printed.pdf");
    QFile old(printTo_);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("%PDF-old");
    old.close();
    {
        std::optional<FileSizeLimit> limit;
        if (!disk.mounted()) limit.emplace(4096);
        Press(QKeySequence(QStringLiteral("Ctrl+P")));
    }
    const QString cause = Text(disk.mounted() ? "на диске нет места" : "файл больше, чем разрешено записывать");
    EXPECT_EQ(TakeErrors(), QStringList{Text("Расчет не сохранен в файл «%1»: %2.").arg(printTo_, cause)});
    ASSERT_TRUE(old.open(QIODevice::ReadOnly));
    EXPECT_EQ(old.readAll(), "%PDF-old");
    EXPECT_EQ(QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList{QStringLiteral("printed.pdf")});
}

// The system's print dialog, asked to print to a file that cannot be written: the program
// says why in its own words before the dialog's own check, and the dialog stays open for
// another name; a good name then prints.
TEST_F(SheetPdfTest, ThePrintDialogsPrintToAFileSaysTheProgramsCause) {
    Calculate(1);
    SheetDialogs real = SetSheetDialogs({});
    const QString missing = dir_.filePath(QStringLiteral("нет такой папки/лист.pdf"));
    const QString tooLong = dir_.filePath(QString(264, QLatin1Char('x')) + QStringLiteral(".pdf"));
    const QString good = dir_.filePath(QStringLiteral("в файл.pdf"));
    QStringList shown;
    bool sawDialog = false;
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
        if (!dialog) return;
        sawDialog = true;
        auto* printers = dialog->findChild<QComboBox*>(QStringLiteral("printers"));
        auto* file = dialog->findChild<QLineEdit*>(QStringLiteral("filename"));
        if (!printers || !file) return dialog->reject();
        printers->setCurrentIndex(printers->count() - 1);  // "Print to File (PDF)"
        for (const QString& path : {missing, tooLong}) {
            file->setText(path);
            dialog->accept();
            shown << TakeErrors();
            if (!dialog->isVisible()) return;
        }
        file->setText(good);
        dialog->accept();
    });
    Press(QKeySequence(QStringLiteral("Ctrl+P")));
    SetSheetDialogs(real);
    ASSERT_TRUE(sawDialog);
    EXPECT_EQ(shown, QStringList({Text("Расчет не сохранен в файл «%1»: такой папки нет.").arg(missing),
                                  Text("Расчет не сохранен в файл «%1»: слишком длинное имя файла.").arg(tooLong)}));
    EXPECT_TRUE(TakeErrors().isEmpty());
    EXPECT_TRUE(QFile::exists(good));
}

// A printer that does not take the job is no success.
TEST_F(SheetPdfTest, AFailedPrintJobIsReported) {
    Calculate(1);
    printTo_ = kNoSuchPrinter;
    Press(QKeySequence(QStringLiteral("Ctrl+P")));
    EXPECT_EQ(TakeErrors(), QStringList{Text("Расчет не напечатан: принтер сообщил об ошибке.")});
}

// The print dialog's print to a file proposes what Ctrl+S proposes: Qt's dialog takes the
// document's name less its extension, in the current folder.
TEST_F(SheetPdfTest, ThePrintDialogProposesTheSaveCommandsNameAndFolder) {
    Calculate(1);
    const QString before = QDir::currentPath();
    Press(QKeySequence(QStringLiteral("Ctrl+S")));  // cancelled: only the proposal is kept
    Press(QKeySequence(QStringLiteral("Ctrl+P")));
    EXPECT_EQ(QFileInfo(proposed_).absolutePath(), printFolder_);
    EXPECT_EQ(QFileInfo(proposed_).fileName(), printDocName_);
    EXPECT_TRUE(printDocName_.endsWith(QStringLiteral(".pdf")));
    EXPECT_EQ(QDir::currentPath(), before);
}

// A sheet no installed font can draw is neither saved nor printed; the box names the font.
TEST_F(SheetPdfTest, ASheetTheFontsCannotDrawIsNotWritten) {
    EXPECT_TRUE(FirstUndrawable(Text("Расчет ТП: 12,5 руб. №")).isEmpty());
    const char32_t unassigned = 0x10FFFD;  // a private-use character no font has
    EXPECT_EQ(FirstUndrawable(Text("Цена ") + QString::fromUcs4(&unassigned, 1)), QString::fromUcs4(&unassigned, 1));

    Calculate(1);
    CalculationSheet sheet = mainWindow()->commands().Sheet();
    sheet.title += QString::fromUcs4(&unassigned, 1);
    const QString path = dir_.filePath(QStringLiteral("расчет.pdf"));
    try {
        SavePdf(sheet, path);
        ADD_FAILURE() << "saved";
    } catch (const SaveError& e) {
        const QString message = Text(e.what());
        EXPECT_TRUE(
            message.startsWith(Text("Расчетный лист не записан: ни один установленный шрифт не рисует символ «")))
            << e.what();
        EXPECT_TRUE(message.contains(Text("«Liberation Sans» (пакет fonts-liberation2)"))) << e.what();
    }
    EXPECT_FALSE(QFile::exists(path));
}

}  // namespace
}  // namespace tpcalc::test

namespace tpcalc::test {
namespace {

// The preview shows the pages the printer gets: as many as the saved PDF has; closed
// without printing, nothing is said to have been printed.
TEST_F(SheetPdfTest, ThePreviewShowsEveryPageOfTheSheet) {
    Calculate(12);
    mainWindow()->commands().preview->trigger();
    EXPECT_TRUE(mainWindow()->statusBar()->currentMessage().isEmpty());
    savePath_ = dir_.filePath(QStringLiteral("same.pdf"));
    Press(QKeySequence(QStringLiteral("Ctrl+S")));
    const QString info = Tool(QStringLiteral("pdfinfo"), {savePath_});
    const int pdfPages = info.section(QStringLiteral("Pages:"), 1).section(u'\n', 0, 0).trimmed().toInt();
    EXPECT_GE(pdfPages, 2);
    EXPECT_EQ(previewPages_, pdfPages);
}

}  // namespace
}  // namespace tpcalc::test

// The windows with an installed tariff in force (the fixture, other rates and texts): the
// dialogs' lists show its rows, the charges and report lines follow its rates as MPFR
// computes them, the sheet names it; Ctrl+T lists it beside the built-in one and choosing
// that one starts a fresh calculation with it; start-up says once what it refused.
#include <QAccessible>
#include <QComboBox>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeWidget>

#include <QStatusBar>
#include "core/NumberText.h"
#include "core/tariff/Measures.h"
#include "core/tariff/TariffScan.h"
#include "tests/core/BuiltinTariffFile.h"
#include "tests/core/MpfrModel.h"
#include "tests/ui/MeasureFixture.h"
#include "ui/mainwindow/CalculationCommands.h"
#include "ui/mainwindow/TariffStatusLine.h"
#include "ui/sheet/CalculationSheet.h"
#include "ui/sheet/SheetText.h"
#include "ui/tariffs/TariffFiles.h"
#include "ui/tariffs/TariffsWindow.h"
#include "ui/widgets/RadioGroup.h"
#include "ui/widgets/Text.h"

namespace tpcalc::test {
namespace {

const char* kFixture = "/data/tpcalc/tariffs/2027.toml";

std::shared_ptr<const Tariffs> WithFixture(std::vector<InstalledTariff> more = {}) {
    std::vector<InstalledTariff> files;
    files.push_back({kFixture, ReadTariff(FixtureTariffText(), kFixture)});
    for (InstalledTariff& f : more) files.push_back(std::move(f));
    return std::make_shared<const Tariffs>(BuiltinTariffBytes, std::move(files), Date{2027, 3, 1});
}

QString Amount(double x) { return Text(AmountToText(x)); }

class TariffInForce : public MeasureFixture {
protected:
    void SetUp() override {
        MeasureFixture::SetUp();
        Start(WithFixture());
    }
    void Start(std::shared_ptr<const Tariffs> tariffs) {
        tariffs_ = tariffs;
        NewWindows(std::move(tariffs));
        mainWindow()->show();
        ActivateMainWindow();
    }
    const Tariff& Fixture() const { return tariffs_->InForce(); }
    std::shared_ptr<const Tariffs> tariffs_;
};

TEST_F(TariffInForce, EveryListShowsTheTariffsRows) {
    ASSERT_EQ(Fixture().identity.title, "Тестовый тариф на 2027 год");
    int lists = 0;
    for (MeasureDialog* dialog : App().Dialogs()) {
        for (const ControlGroup& group : dialog->table().groups) {
            const MeasureVariant* v = Fixture().Variant(dialog->objectName().toStdString(), group.variant);
            ASSERT_NE(v, nullptr);
            QStringList want;
            for (const RateRow& row : v->rows) want << Text(row.listText);
            auto* combo = dialog->findChild<QComboBox*>(Text(group.combo()));
            ASSERT_NE(combo, nullptr);
            QStringList shown;
            for (int i = 0; i < combo->count(); ++i) shown << combo->itemText(i);
            EXPECT_EQ(shown, want) << dialog->objectName().toStdString() << " " << group.variant;
            ++lists;
        }
    }
    EXPECT_EQ(lists, std::ssize(ProgramVariants()));
    // The fixture's changes: a row added to Form7's first list, one removed from Form5's.
    EXPECT_EQ(Fixture().Variant("Form7", 1)->rows.size(), 9u);
    EXPECT_EQ(Fixture().Variant("Form5", 1)->rows.size(), 10u);
    EXPECT_EQ(DialogNamed("Form7")->findChild<QComboBox*>("ComboBox1")->itemText(8),
              Text("строительство КЛЭ методом прокола под дорогой"));
}

TEST_F(TariffInForce, ChargesAndReportLinesFollowItsRates) {
    Steps(1, "10", 0, 1);
    // The organisational rate per kW and the notice, which this tariff shows for category 2 too.
    const double org = *model::RoundMoney(model::ToDouble(model::Mul(model::DoubleOf("52.18"), 10.0)));
    EXPECT_EQ(State().organisational.withoutVat, org);
    EXPECT_EQ(PanelText(6), Amount(org));
    EXPECT_EQ(PanelText(6), "521.8");
    EXPECT_TRUE(ReportLines().contains(Text("Льготная ставка 2027 года: 1000 рублей, если без строительства")));

    AddMeasure(4, 0, 0, "100");  // Form2, variant 1, the changed first row
    const RateRow& row = Fixture().Variant("Form2", 1)->rows[0];
    const double cost = *model::RoundMoney(model::ToDouble(model::Mul(model::ExtendedOf("402.11871"), 100.0)));
    EXPECT_EQ(ReportLines().last(), Text(row.reportText) + Amount(cost));
    EXPECT_EQ(State().lastMile.withoutVat, cost);
    EXPECT_EQ(PanelText(10), "40211.87");

    // The row added to the per-kW list.
    Start(WithFixture());
    Steps(0, "10", 0, 0);
    AddMeasure(5, 0, 8);
    EXPECT_EQ(ReportLines().last(),
              Text("Тип: строительство КЛЭ методом прокола под дорогой.  Ставка руб/км: 7001.50  Стоимость нужного "
                   "участка: ") +
                  Amount(*model::RoundMoney(model::ToDouble(model::Mul(model::ExtendedOf("7001.5"), 10.0)))));
}

TEST_F(TariffInForce, TheSheetNamesTheTariff) {
    Steps(1, "10", 0, 1);
    const CalculationSheet sheet = mainWindow()->commands().Sheet();
    EXPECT_EQ(sheet.tariff, Text("Тариф: Тестовый тариф на 2027 год. Постановление Тестового комитета по "
                                 "тарифам от 20.12.2026 № 99-э/1. Срок действия: с 01.01.2027 по 31.12.2027."));
    EXPECT_TRUE(SheetPlainText(sheet).contains(sheet.tariff));
    // The tariff's own notice, where the report has it: just before the category line.
    ASSERT_GE(sheet.inputs.size(), 2);
    EXPECT_EQ(sheet.inputs[sheet.inputs.size() - 2],
              Text("Льготная ставка 2027 года: 1000 рублей, если без строительства"));
    EXPECT_EQ(sheet.inputs, ReportLines().mid(0, sheet.inputs.size()));
}

TariffsWindow* OpenTariffs(QWidget* mainWindow) {
    QTest::keyClick(mainWindow, Qt::Key_T, Qt::ControlModifier);
    TariffsWindow* window = nullptr;
    const bool shown = QTest::qWaitFor(
        [&] { return (window = mainWindow->findChild<TariffsWindow*>()) && window->isVisible(); }, 5000);
    return shown ? window : nullptr;
}

TEST_F(TariffInForce, CtrlTListsItBesideTheBuiltInOneAndChoosingThatStartsAFreshCalculation) {
    TariffsWindow* window = OpenTariffs(mainWindow());
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->windowTitle(), Text("Тарифы"));
    QTreeWidget* list = window->list();
    ASSERT_EQ(list->topLevelItemCount(), 2);
    EXPECT_EQ(list->topLevelItem(0)->text(0), Text("Ставки, встроенные в программу"));
    EXPECT_EQ(list->topLevelItem(0)->text(4), Text("встроен в программу"));
    EXPECT_TRUE(list->topLevelItem(0)->text(1).startsWith(Text("не применяется")));
    EXPECT_EQ(list->topLevelItem(1)->text(0), Text("Тестовый тариф на 2027 год"));
    EXPECT_EQ(list->topLevelItem(1)->text(3),
              Text("Постановление Тестового комитета по тарифам от 20.12.2026 № 99-э/1"));
    EXPECT_EQ(list->topLevelItem(1)->text(2), Text("с 01.01.2027 по 31.12.2027"));
    EXPECT_EQ(list->topLevelItem(1)->text(4), Text(kFixture));
    EXPECT_EQ(list->topLevelItem(1)->text(1), Text("этот расчет; в силе"));
    // The one in use is where the choice starts: nothing new to start with it.
    EXPECT_EQ(list->currentItem(), list->topLevelItem(1));
    EXPECT_FALSE(window->startButton()->isEnabled());

    list->setCurrentItem(list->topLevelItem(0));
    EXPECT_TRUE(window->startButton()->isEnabled());
    QTest::mouseClick(window->startButton(), Qt::LeftButton);
    ASSERT_EQ(StartedArguments().size(), 1);
    EXPECT_EQ(StartedArguments()[0], (QStringList{QStringLiteral("--tariff"), QStringLiteral("builtin")}));
    EXPECT_EQ(Quits(), 1);
}

// Every cell's whole text is on screen: the columns share the list's width (nothing to
// scroll sideways) and a row is as tall as its cells' text wrapped in their columns, also
// after the window is narrowed.
TEST_F(TariffInForce, TheTariffsWindowWrapsEveryCellInsideItsWidth) {
    std::vector<InstalledTariff> bad;
    const std::string path =
        "/home/clerk/.local/share/tpcalc/tariffs/a-long-file-name-for-the-tariff-of-next-year.toml";
    bad.push_back({path, ReadTariff("title = \"x\"\nvalid_from = 2027-01-01\n", path)});
    Start(WithFixture(std::move(bad)));
    TariffsWindow* window = OpenTariffs(mainWindow());
    ASSERT_NE(window, nullptr);
    QTreeWidget* list = window->list();
    const int margin = list->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, list) + 1;
    int tallest[2] = {0, 0};
    for (int pass = 0; pass < 2; ++pass) {
        window->resize(pass == 0 ? 1100 : 700, 420);
        QTest::qWait(50);
        SCOPED_TRACE(window->width());
        int widths = 0;
        for (int c = 0; c < list->columnCount(); ++c) widths += list->columnWidth(c);
        EXPECT_LE(widths, list->viewport()->width());
        for (int r = 0; r < list->topLevelItemCount(); ++r) {
            QTreeWidgetItem* item = list->topLevelItem(r);
            for (int c = 0; c < list->columnCount(); ++c) {
                const QRect cell = list->visualItemRect(item);
                const QRect text = QFontMetrics(item->font(c))
                                       .boundingRect(QRect(0, 0, list->columnWidth(c) - 2 * margin, 10000),
                                                     Qt::TextWordWrap | Qt::TextWrapAnywhere, item->text(c));
                EXPECT_GE(cell.height(), text.height()) << item->text(c).toStdString();
                tallest[pass] = std::max(tallest[pass], cell.height());
            }
        }
    }
    EXPECT_GT(tallest[1], tallest[0]);
}

// A screen reader reads the list as a table, every cell by its row and column under its
// column's header, without one warning from the toolkit's accessibility (an index asked
// beyond a table's range warns, and the reader gets nothing).
QStringList g_warnings;
void Collect(QtMsgType type, const QMessageLogContext&, const QString& text) {
    if (type != QtDebugMsg && type != QtInfoMsg &&
        (text.contains(QLatin1String("ccessib")) || text.contains(QLatin1String("nvalid"), Qt::CaseInsensitive)))
        g_warnings << text;
}

TEST_F(TariffInForce, AScreenReaderReadsTheTariffsTableWithoutAWarning) {
    std::vector<InstalledTariff> bad;
    bad.push_back(
        {"/data/tpcalc/tariffs/broken.toml", ReadTariff("title = \"x\n", "/data/tpcalc/tariffs/broken.toml")});
    Start(WithFixture(std::move(bad)));
    // A reader running all along: told of every change, it looks up what changed.
    g_warnings.clear();
    const QtMessageHandler previous = qInstallMessageHandler(Collect);
    const QAccessible::UpdateHandler bridge = QAccessible::installUpdateHandler([](QAccessibleEvent* event) {
        if (QAccessibleInterface* about = event->accessibleInterface()) (void)about->text(QAccessible::Name);
    });
    QAccessible::setActive(true);
    TariffsWindow* window = OpenTariffs(mainWindow());
    ASSERT_NE(window, nullptr);
    QTreeWidget* list = window->list();
    QAccessibleInterface* table = QAccessible::queryAccessibleInterface(list);
    ASSERT_NE(table, nullptr);
    ASSERT_NE(table->tableInterface(), nullptr);
    QAccessibleTableInterface* cells = table->tableInterface();
    EXPECT_EQ(cells->rowCount(), list->topLevelItemCount());
    EXPECT_EQ(cells->columnCount(), list->columnCount());
    // As a reader walks the tree: every child, its place and what it says.
    for (int i = 0; i < table->childCount(); ++i) {
        QAccessibleInterface* child = table->child(i);
        ASSERT_NE(child, nullptr) << i;
        EXPECT_EQ(table->indexOfChild(child), i);
        (void)child->text(QAccessible::Name), (void)child->state(), (void)child->rect();
    }
    // As it reads a cell: by row and column, with its column's header.
    for (int r = 0; r < cells->rowCount(); ++r)
        for (int c = 0; c < cells->columnCount(); ++c) {
            QAccessibleInterface* cell = cells->cellAt(r, c);
            ASSERT_NE(cell, nullptr);
            ASSERT_NE(cell->tableCellInterface(), nullptr);
            EXPECT_EQ(cell->text(QAccessible::Name), list->topLevelItem(r)->text(c));
            EXPECT_EQ(cell->tableCellInterface()->rowIndex(), r);
            const auto headers = cell->tableCellInterface()->columnHeaderCells();
            ASSERT_EQ(headers.size(), 1);
            EXPECT_EQ(headers[0]->text(QAccessible::Name), list->headerItem()->text(c));
            // The toolkit makes it anew for each question and leaves it to the asker.
            QAccessible::deleteAccessibleInterface(QAccessible::registerAccessibleInterface(headers[0]));
            EXPECT_GE(table->indexOfChild(cell), 0);
        }
    for (QAccessibleInterface* selected : cells->selectedCells()) EXPECT_NE(selected, nullptr);
    // The keys move the current row, which the reader is told of.
    for (Qt::Key key : {Qt::Key_End, Qt::Key_Up, Qt::Key_Home, Qt::Key_Down}) QTest::keyClick(list, key);
    window->resize(700, 420);
    QTest::qWait(50);
    QAccessible::setActive(false);
    QAccessible::installUpdateHandler(bridge);
    qInstallMessageHandler(previous);
    EXPECT_TRUE(g_warnings.isEmpty()) << g_warnings.join(u'\n').toStdString();
}

TEST_F(TariffInForce, TheReportsMenuHasTariffs) {
    emit mainWindow()->ui().report->customContextMenuRequested(QPoint(5, 5));
    QMenu* menu = nullptr;
    ASSERT_TRUE(WaitUntil([&] { return (menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())); }));
    QAction* tariffs = nullptr;
    for (QAction* a : menu->actions())
        if (a->text() == Text("Тарифы…")) tariffs = a;
    ASSERT_NE(tariffs, nullptr);
    EXPECT_EQ(tariffs->shortcut(), QKeySequence(QStringLiteral("Ctrl+T")));
    EXPECT_TRUE(tariffs->isEnabled());
    menu->close();
}

TEST_F(TariffInForce, NewCalculationKeepsATariffChosenOnTheCommandLine) {
    // Chosen by date: the fresh instance chooses by date again.
    QTest::mouseClick(mainWindow()->ui().newCalculation, Qt::LeftButton);
    ASSERT_EQ(StartedArguments().size(), 1);
    EXPECT_EQ(StartedArguments()[0], QStringList{});
    Start(std::make_shared<const Tariffs>(BuiltinTariffBytes, std::vector<InstalledTariff>{}, Date{2027, 3, 1},
                                          std::string("builtin")));
    QTest::mouseClick(mainWindow()->ui().newCalculation, Qt::LeftButton);
    ASSERT_EQ(StartedArguments().size(), 2);
    EXPECT_EQ(StartedArguments()[1], (QStringList{QStringLiteral("--tariff"), QStringLiteral("builtin")}));
}

// No box at start: the status bar names the tariff and the refused file, and a command's
// message shows beside it.
TEST_F(TariffInForce, TheStatusBarNamesItAndARefusedFile) {
    std::vector<InstalledTariff> bad;
    bad.push_back(
        {"/data/tpcalc/tariffs/broken.toml", ReadTariff("title = \"x\n", "/data/tpcalc/tariffs/broken.toml")});
    Start(WithFixture(std::move(bad)));
    QTest::qWait(50);
    EXPECT_EQ(mainWindow()->findChild<QMessageBox*>(), nullptr);
    TariffStatusLine* line = mainWindow()->tariffStatus();
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->text(), Text("Тариф: «Тестовый тариф на 2027 год». Постановление Тестового комитета по тарифам от "
                                 "20.12.2026 № 99-э/1. Срок действия: с 01.01.2027 по 31.12.2027. Не принят файл "
                                 "broken.toml — см. «Тарифы» (Ctrl+T)."));
    EXPECT_FALSE(line->Warning());
    mainWindow()->statusBar()->showMessage(QStringLiteral("Расчет скопирован"));
    EXPECT_TRUE(line->isVisible());
    EXPECT_EQ(mainWindow()->statusBar()->currentMessage(), QStringLiteral("Расчет скопирован"));
    Steps(1, "10", 0, 1);
    EXPECT_TRUE(mainWindow()->commands().Sheet().warning.isEmpty());
}

// Start-up chooses by the files' heads; read in full after the first paint, a file whose
// head reads but whose rates do not is refused, and the status line says so.
TEST_F(TariffInForce, TheFullReadAfterTheFirstPaintDecides) {
    const std::string broken = FixtureTariffText() + "\nbroken = [\n";
    std::vector<InstalledTariff> heads;
    heads.push_back({kFixture, {}, 0, {}, ScanTariffHead(broken), true});
    ASSERT_TRUE(heads.back().scanned);
    auto scanned = std::make_shared<Tariffs>(BuiltinTariffBytes, std::move(heads), Date{2027, 3, 1});
    scanned->SetFullRead([broken](Date day) {
        std::vector<InstalledTariff> files;
        files.push_back({kFixture, ReadTariff(broken, kFixture)});
        return std::make_shared<const Tariffs>(BuiltinTariffBytes, std::move(files), day);
    });
    NewWindows(scanned);
    TariffStatusLine* line = mainWindow()->tariffStatus();
    ASSERT_NE(line, nullptr);
    EXPECT_TRUE(line->text().startsWith(Text("Тариф: «Тестовый тариф на 2027 год»"))) << line->text().toStdString();
    mainWindow()->show();
    ASSERT_TRUE(WaitUntil([line] { return line->text().contains(Text("Не принят файл 2027.toml")); }))
        << line->text().toStdString();
    EXPECT_TRUE(line->Warning());
    Steps(1, "10", 0, 1);
    EXPECT_TRUE(State().tariff->identity.title.find("встроенные") != std::string::npos);
}

// A tariff of an earlier release lacks Form2's first variant: its measure is not offered,
// and the dialog shown at that variant lists nothing and charges nothing.
TEST_F(TariffInForce, AMeasureTheTariffLacksIsNotOffered) {
    std::string text = FixtureTariffText();
    const std::string head = "[[variant]]\ndialog = \"Form2\"\nvariant = 1\n";
    const auto begin = text.find(head);
    text.erase(begin, text.find("\n[[variant]]", begin + 1) + 1 - begin);
    std::vector<InstalledTariff> files;
    files.push_back({kFixture, ReadTariff(text, kFixture)});
    ASSERT_TRUE(files[0].reading.Good());
    Start(std::make_shared<const Tariffs>(BuiltinTariffBytes, std::move(files), Date{2027, 3, 1}));
    Steps(1, "10", 0, 0);
    QRadioButton* item = mainWindow()->ui().standardizedMeasures->Item(0);
    EXPECT_FALSE(item->isEnabled());
    EXPECT_TRUE(item->toolTip().contains(Text("нет расценок этого мероприятия"))) << item->toolTip().toStdString();
    EXPECT_TRUE(mainWindow()->ui().standardizedMeasures->Item(1)->isEnabled());

    MeasureDialog* dialog = DialogNamed("Form2");
    OpenDialog(dialog, 1);
    auto* list = dialog->findChild<QComboBox*>(QStringLiteral("ComboBox1"));
    ASSERT_NE(list, nullptr);
    EXPECT_TRUE(list->isVisible());
    EXPECT_FALSE(list->isEnabled());
    EXPECT_EQ(list->count(), 0);
    EXPECT_TRUE(list->placeholderText().contains(Text("нет расценок этой группы")))
        << list->placeholderText().toStdString();
    const double before = State().total.withoutVat;
    for (QPushButton* button : dialog->findChildren<QPushButton*>()) {
        if (button->isVisible()) {
            EXPECT_FALSE(button->isEnabled()) << button->objectName().toStdString();
        }
    }
    EXPECT_EQ(State().total.withoutVat, before);
    EXPECT_TRUE(State().Measures.empty());
}

}  // namespace
}  // namespace tpcalc::test

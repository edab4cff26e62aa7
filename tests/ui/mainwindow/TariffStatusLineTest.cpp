// The tariff's state in the status bar across dates, with the clock injected: a table of
// installed sets with the status line and the sheet's warning; the window left open across
// midnight, before and after the charge; the warning's contrast under both palettes; the
// line sized and drawn as a plain QLabel sizes and draws the same text.
#include <QImage>
#include <QPalette>

#include "core/tariff/CalculationFile.h"
#include "tests/core/BuiltinTariffFile.h"
#include "tests/ui/MeasureFixture.h"
#include "tests/ui/YearTariffs.h"
#include "ui/mainwindow/CalculationCommands.h"
#include "ui/mainwindow/TariffStatusLine.h"
#include "ui/sheet/CalculationSheet.h"
#include "ui/sheet/SheetText.h"
#include "ui/tariffs/TariffFiles.h"
#include "ui/widgets/Text.h"

namespace tpcalc::test {
namespace {

class TariffStatusLineTest : public MeasureFixture {
protected:
    void Start(std::vector<InstalledTariff> files) {
        NewWindows(std::make_shared<const Tariffs>(BuiltinTariffBytes, std::move(files), today_),
                   [this] { return today_; });
        mainWindow()->show();
        ActivateMainWindow();
    }
    TariffStatusLine* Line() const { return mainWindow()->tariffStatus(); }
    QString Shown() const { return Line()->text(); }
    Date today_{2026, 12, 31};
};

struct StatusCase {
    const char* name;
    std::vector<InstalledTariff> (*files)();
    Date today;
    const char* status;  // the start of the status line
    bool warning;
    double orgNet;  // 10 kW charged
};

const StatusCase kStatusCases[] = {
    {"None",
     [] { return std::vector<InstalledTariff>{}; },
     {2027, 3, 1},
     "Тариф: «Ставки, встроенные в программу». Решение не указано. Срок действия: не ограничен.",
     false,
     463.7},
    {"InForce", TwoYears, {2027, 3, 1}, "Тариф: «y2027». Постановление", false, 600},
    {"ExpiredWithNoSuccessor",
     TwoYears,
     {2028, 1, 1},
     "Внимание: тариф «y2027» действовал по 31.12.2027, на 01.01.2028 действующего тарифа нет",
     true,
     600},
    {"NotYetInForce",
     TwoYears,
     {2025, 6, 1},
     "Внимание: на 01.06.2025 не действует ни один установленный тариф — расчет идет по ставкам, встроенным в "
     "программу",
     true,
     463.7},
};

class TariffStatusCases : public TariffStatusLineTest, public ::testing::WithParamInterface<StatusCase> {};

TEST_P(TariffStatusCases, TheLineAndTheSheet) {
    const StatusCase& c = GetParam();
    today_ = c.today;
    Start(c.files());
    EXPECT_TRUE(Shown().startsWith(Text(c.status))) << Shown().toStdString();
    EXPECT_EQ(Line()->Warning(), c.warning);
    Steps(1, "10", 0, 0);
    EXPECT_EQ(State().organisational.withoutVat, c.orgNet);
    const CalculationSheet sheet = mainWindow()->commands().Sheet();
    EXPECT_EQ(sheet.warning.isEmpty(), !c.warning);
    if (c.warning) {
        // At the top, above the inputs; the attached calculation keeps it.
        const QString text = SheetPlainText(sheet);
        EXPECT_LT(text.indexOf(sheet.warning), text.indexOf(Text(sheet::kInputsHeading)));
        EXPECT_EQ(ReadCalculation(sheet.calculation.toStdString()).tariffWarning, sheet.warning.toStdString());
    } else {
        EXPECT_EQ(ReadCalculation(sheet.calculation.toStdString()).tariffWarning, "");
    }
}

INSTANTIATE_TEST_SUITE_P(Dates, TariffStatusCases, ::testing::ValuesIn(kStatusCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TariffStatusLineTest, BeforeAnyChargeTheNewDayTakesTheNewTariff) {
    Start(TwoYears());
    EXPECT_TRUE(Shown().startsWith(Text("Тариф: «y2026»"))) << Shown().toStdString();
    QTest::keyClicks(mainWindow()->ui().power, QStringLiteral("10"));
    ClickRadio(3, 1);
    ClickRadio(1, 0);
    today_ = {2027, 1, 1};  // midnight before the category step
    ClickRadio(2, 0);
    EXPECT_EQ(State().organisational.withoutVat, 600);
    EXPECT_TRUE(Shown().startsWith(Text("Тариф: «y2027»"))) << Shown().toStdString();
    EXPECT_FALSE(Line()->Warning());
    EXPECT_TRUE(mainWindow()->commands().Sheet().warning.isEmpty());
}

TEST_F(TariffStatusLineTest, InProgressItKeepsItsRatesAndSaysSo) {
    Start(TwoYears());
    Steps(1, "10", 0, 0);
    EXPECT_EQ(State().organisational.withoutVat, 500);
    today_ = {2027, 1, 1};
    // The window becomes active again after midnight: a dialog was in front.
    OpenDialog(DialogNamed("Form2"), 1);
    DialogNamed("Form2")->close();
    ActivateMainWindow();
    const QString said = Text(
        "Внимание: этот расчет идет по тарифу «y2026», а с 01.01.2027 действует тариф «y2027» — "
        "по нему посчитает «Новый расчет».");
    EXPECT_EQ(Shown(), said);
    EXPECT_TRUE(Line()->Warning());
    AddMeasure(4, 0, 0, "100");
    EXPECT_EQ(State().organisational.withoutVat, 500);
    EXPECT_EQ(State().tariff->identity.title, "y2026");
    // The dialog listed the calculation's own rows.
    EXPECT_EQ(State().Measures.back().text, State().tariff->Variant("Form2", 1)->rows[0].reportText);
    const CalculationSheet sheet = mainWindow()->commands().Sheet();
    EXPECT_EQ(sheet.warning, said);
    // «Новый расчет» chooses by the date again (the measure is not saved: asked first).
    AnswerDiscard(Discard::Go);
    QTest::mouseClick(mainWindow()->ui().newCalculation, Qt::LeftButton);
    EXPECT_EQ(DiscardQuestions(), 1);
    ASSERT_EQ(StartedArguments().size(), 1);
    EXPECT_EQ(StartedArguments()[0], QStringList{});
}

// The line lays its text out once for its size and its picture: the same size and pixels as
// a QLabel set up alike answers and draws, on one line and wrapped, plain and as a warning,
// with and without a selection.
TEST(TariffStatusLineLayout, SizedAndDrawnAsTheLabel) {
    const QString one = Text(
        "Тариф: «Тариф 2026 года». Постановление Тестового комитета по тарифам № 99-э/1 от 20.12.2026. "
        "Срок действия: с 01.01.2026 по 31.12.2026.");
    const QString texts[] = {
        Text("Тариф: «a»."),
        Text("Тариф: «Ставки, встроенные в программу». Решение не указано. Срок действия: не ограничен."),
        one,
        one + Text(" Не приняты файлы a.toml, b.toml — см. «Тарифы» (Ctrl+T)."),
        one + " " + one + " " + one,
    };
    constexpr int kMaxWidth = 731;  // the main window's
    QWidget bar;
    QFont font = bar.font();
    font.setPixelSize(12);
    bar.setFont(font);
    for (const QString& text : texts) {
        for (const bool warning : {false, true}) {
            SCOPED_TRACE(text.toStdString() + (warning ? " (warning)" : ""));
            TariffStatusLine line(kMaxWidth, &bar);
            line.Show({warning, text.toStdString()});
            QLabel label(&bar);
            label.setWordWrap(true);
            label.setTextFormat(Qt::PlainText);
            label.setContentsMargins(line.contentsMargins());
            label.setTextInteractionFlags(Qt::TextSelectableByMouse);
            label.setFont(line.font());
            label.setPalette(line.palette());
            label.setAutoFillBackground(line.autoFillBackground());
            label.setText(text);
            const int width = std::min(label.fontMetrics().horizontalAdvance(text) + 10, kMaxWidth);
            label.setFixedSize(width, label.heightForWidth(width));
            EXPECT_EQ(line.size(), label.size());
            const QImage drawn = line.grab().toImage();
            EXPECT_EQ(drawn, label.grab().toImage());
            line.setSelection(0, 5);
            label.setSelection(0, 5);
            EXPECT_EQ(line.selectedText(), label.selectedText());
            EXPECT_EQ(line.grab().toImage(), label.grab().toImage());
            EXPECT_NE(line.grab().toImage(), drawn);
            line.setSelection(0, 0);
            EXPECT_EQ(line.grab().toImage(), drawn);
        }
    }
}

TEST(TariffStatusColours, TheWarningReadsAt45To1UnderLightAndDarkPalettes) {
    QPalette light;
    light.setColor(QPalette::Window, QColor(0xEF, 0xEF, 0xEF));
    QPalette dark;
    dark.setColor(QPalette::Window, QColor(0x2A, 0x2A, 0x2A));
    for (const QPalette& palette : {light, dark}) {
        const WarningColours c = WarningColoursFor(palette);
        EXPECT_GE(ContrastRatio(c.text, c.background), 4.5);
    }
    EXPECT_NE(WarningColoursFor(light).background, WarningColoursFor(dark).background);
    EXPECT_NEAR(ContrastRatio(Qt::black, Qt::white), 21.0, 1e-9);
}

}  // namespace
}  // namespace tpcalc::test

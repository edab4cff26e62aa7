// The main window as created: its windows, frame, controls, tab order, logo, and the
// ways the program ends.
#include <QCoreApplication>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>

#include "core/Errors.h"
#include "core/MessageText.h"
#include "core/NumberText.h"
#include "core/tariff/Measures.h"
#include "tests/ui/Fixture.h"
#include "ui/widgets/Fonts.h"
#include "ui/widgets/Logo.h"
#include "ui/widgets/RadioGroup.h"
#include "ui/widgets/Text.h"

namespace tpcalc::test {
namespace {

using MainWindowTest = UiFixture;

// Checks the windows as the program creates them, before any step: which are visible, how the
// dialogs are named and ordered, and what the icon delivers.
TEST_F(MainWindowTest, TheMainWindowShownTheDialogsHiddenAllWithTheIcon) {
    const std::vector<MeasureDialog*> dialogs = App().Dialogs();
    QStringList names;
    for (MeasureDialog* d : dialogs) {
        names << d->objectName();
        EXPECT_FALSE(d->isVisible()) << d->objectName().toStdString();
        EXPECT_FALSE(d->windowIcon().pixmap(16, 16).isNull());
    }
    // The comparison includes the order in which the application lists its dialogs, which is not
    // that of their numbers.
    EXPECT_EQ(names, QStringList({"Form2", "Form6", "Form8", "Form10", "Form12", "Form16", "Form20", "Form3", "Form4",
                                  "Form5", "Form7", "Form9", "Form11"}));
    EXPECT_TRUE(mainWindow()->isVisible());
    // The sizes window managers show; a doubled screen scale gets them from the largest picture.
    const QIcon icon = WindowIcon();
    EXPECT_EQ(icon.availableSizes(), QList<QSize>({{16, 16}, {32, 32}, {48, 48}}));
    // 64, 96 and 256 exceed the largest stored picture. An icon made of plain pixmaps would return
    // 48 for them, so this one must scale up itself. The ratio 1.0 keeps the sizes in real pixels.
    for (const int side : {16, 24, 32, 48, 64, 96, 256})
        EXPECT_EQ(icon.pixmap(QSize(side, side), 1.0).size(), QSize(side, side)) << side;
    EXPECT_FALSE(mainWindow()->windowIcon().isNull());
}

TEST_F(MainWindowTest, FrameCaptionSizeAndPosition) {
    EXPECT_EQ(mainWindow()->windowTitle(), "Калькулятор  Технологического Присоединения АО ТАЛМИР");
    // The client area keeps its size; the window grows by the menu bar and the status bar.
    EXPECT_EQ(mainWindow()->clientArea()->size(), QSize(1097, 625));
    EXPECT_EQ(mainWindow()->clientArea()->pos(), QPoint(0, mainWindow()->menuBar()->height()));
    // Bar heights depend on the style and font, so they are read from the window instead of being
    // written as numbers.
    EXPECT_EQ(mainWindow()->size(),
              QSize(1097, 625 + mainWindow()->menuBar()->height() + mainWindow()->statusBar()->height()));
    EXPECT_GT(mainWindow()->statusBar()->height(), 0);
    // Equal limits make the window impossible to resize, which the fixed geometry of the controls
    // relies on.
    EXPECT_EQ(mainWindow()->minimumSize(), mainWindow()->maximumSize());
    const Qt::WindowFlags flags = mainWindow()->windowFlags();
    EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
    EXPECT_TRUE(flags & Qt::WindowSystemMenuHint);
    EXPECT_FALSE(flags & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint);
    EXPECT_EQ(mainWindow()->palette().color(QPalette::Window), mainWindow()->palette().color(QPalette::Button));
}

// Expected look of one control, found by its object name. An empty text is still compared, as for
// the group boxes, whose captions are separate labels; only nullptr skips the check.
struct ControlCase {
    const char* name;
    // Left, top, width and height, relative to the control's parent widget.
    QRect geometry;
    // Character height in pixels; -1 leaves the font unchecked, as for the picture.
    int fontPx;
    const char* text;  // nullptr: not checked here
};

// Geometry, character height and text of every control (the radio items and panels
// are checked by their own tests and the grid test below).
const ControlCase kControls[] = {
    {"Image1", {8, 7, 105, 97}, -1, nullptr},
    {"Label3", {120, 8, 929, 40}, 16, nullptr},
    {"Label4", {120, 58, 939, 26}, 8, nullptr},
    {"RadioGroup3", {8, 82, 513, 55}, 16, ""},
    {"Label1", {8, 142, 246, 40}, 16, "Значение максимальной присоединяемой мощности, кВт"},
    {"Edit1", {256, 140, 265, 32}, 21, "0"},
    {"Label2",
     {256, 171, 258, 26},
     11,
     "* без учета ранее присоединенных в данной точке присоединения энергопринимающих устройств"},
    {"RadioGroup1", {7, 200, 514, 48}, 16, ""},
    {"RadioGroup2", {8, 256, 513, 75}, 15, ""},
    {"RadioGroup4", {8, 346, 513, 199}, 11, ""},
    {"RadioGroup5", {8, 360, 513, 185}, 15, ""},
    {"Button2", {8, 554, 255, 65}, 21, "Новый расчет"},
    {"Button1", {265, 554, 255, 65}, 21, "Добавить мероприятие"},
    {"Memo1", {525, 333, 568, 284}, 11, ""},
    {"StaticText4",
     {527, 137, 178, 81},
     11,
     "Стоимость организационных мероприятий, не включающих в себя расходы на строительство объектов "
     "электросетевого хозяйства"},
    {"StaticText5",
     {527, 223, 178, 65},
     11,
     "Стоимость мероприятий, связанных со строительством \"последней мили\", выполняемых сетевой организацией"},
    {"StaticText6", {526, 294, 179, 31}, 11, "Ориентировочная стоимость технологического присоединения"},
};

// Reads the text through whichever Qt class the widget is. A type not handled here yields "<no
// text>", which equals no expected text, so such a control fails instead of passing unnoticed.
QString TextOf(QWidget* w) {
    if (auto* l = qobject_cast<QLabel*>(w)) return l->text();
    if (auto* e = qobject_cast<QLineEdit*>(w)) return e->text();
    if (auto* b = qobject_cast<QPushButton*>(w)) return b->text();
    if (auto* g = qobject_cast<QGroupBox*>(w)) return g->title();
    if (auto* m = qobject_cast<QPlainTextEdit*>(w)) return m->toPlainText();
    return "<no text>";
}

TEST_F(MainWindowTest, EveryControlWhereTheLayoutPutsIt) {
    for (const ControlCase& c : kControls) {
        SCOPED_TRACE(c.name);
        // The search goes through nested children too, so a control is found whatever its parent
        // is.
        auto* w = mainWindow()->findChild<QWidget*>(c.name);
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->geometry(), c.geometry);
        if (c.fontPx > 0) {
            EXPECT_EQ(w->font().pixelSize(), c.fontPx);
        }
        if (c.text) {
            EXPECT_EQ(TextOf(w), Text(c.text));
        }
    }
    // The captions lie on the frame of the group they name, on top of it.
    for (const char* name : {"StaticText1", "StaticText2", "StaticText3", "StaticText7"}) {
        auto* caption = mainWindow()->findChild<QLabel*>(name);
        ASSERT_NE(caption, nullptr);
        // The caption must paint its own background, or the group's frame line would run through
        // its letters.
        EXPECT_TRUE(caption->autoFillBackground());
        EXPECT_GE(caption->width(), caption->sizeHint().width()) << name << " clipped";
    }
    // Items count from 0, so this is the second category and the next check reads the fourteenth
    // measure.
    EXPECT_EQ(mainWindow()->ui().category->Item(1)->text(), "свыше 15 до 150 кВт (включительно)");
    EXPECT_EQ(mainWindow()->ui().standardizedMeasures->Item(13)->text(),
              "Строительство РТП с уровнем напряжения до 35 кВ (руб/кВт)  и ТП выше 35 кВ");
    EXPECT_EQ(mainWindow()->ui().perKwMeasures->Item(1)->text(), "Строительство пунктов секционирования (СП, РП)");
}

// Panels are numbered row by row from 1. Row 2, column 1 gives 2 * 4 + 1 + 1 = 10, so Panel10 must
// lie at (710, 216) and measure 130 by 75.
TEST_F(MainWindowTest, ResultGridOfSixteenBoxedPanels) {
    const int left[4] = {524, 710, 837, 964}, width[4] = {189, 130, 130, 130};
    const int top[4] = {92, 130, 216, 288}, height[4] = {41, 89, 75, 43};
    const QString headers[4] = {"Итого", "без НДС, руб.", "НДС, руб.", "с НДС, руб."};
    for (int row = 0; row < 4; ++row)
        for (int col = 0; col < 4; ++col) {
            const int n = row * 4 + col + 1;
            auto* panel = mainWindow()->findChild<QLabel*>(QStringLiteral("Panel%1").arg(n));
            ASSERT_NE(panel, nullptr) << n;
            EXPECT_EQ(panel->geometry(), QRect(left[col], top[row], width[col], height[row])) << n;
            EXPECT_EQ(panel->frameShape(), QFrame::Box) << n;
            if (row == 0) {
                // Headers keep 21 px unless the stand-in font would clip one: then all step down.
                EXPECT_EQ(panel->text(), headers[col]);
                // Every header is compared with the first one, so a single header shrunk alone
                // would fail.
                EXPECT_EQ(panel->font().pixelSize(),
                          mainWindow()->ui().resultPanels[kHeaderRow][kCaptionColumn]->font().pixelSize())
                    << n;
                EXPECT_LE(panel->font().pixelSize(), 21) << n;
                EXPECT_LE(QFontMetrics(panel->font()).horizontalAdvance(panel->text()), panel->contentsRect().width())
                    << n;
            } else {
                // Below the headers the first column holds captions at 21 px and the other three
                // hold amounts at 16 px.
                EXPECT_EQ(panel->font().pixelSize(), col > 0 ? 16 : 21) << n;
            }
        }
    // The largest size that fits: one pixel more would clip a header.
    const int px = mainWindow()->ui().resultPanels[kHeaderRow][kCaptionColumn]->font().pixelSize();
    // 21 px is the upper limit, so at that size there is nothing larger to try and the check is
    // met from the start.
    bool largerClips = px == 21;
    for (const QLabel* panel : mainWindow()->ui().resultPanels[kHeaderRow]) {
        // Two pixels are kept free here, unlike in the fit check above. With 128 px inside, a
        // header 127 px wide at the next size counts as clipped, since 127 > 126. One such header
        // is enough to hold all four down.
        largerClips |=
            QFontMetrics(SansFont(px + 1)).horizontalAdvance(panel->text()) > panel->contentsRect().width() - 2;
    }
    EXPECT_TRUE(largerClips) << px;
}

// Walks the focus chain once around from the power edit. Only the focus policy is looked at, so
// disabled and hidden controls are part of the order too.
TEST_F(MainWindowTest, TabOrderFromThePower) {
    QStringList order;
    QWidget* w = mainWindow()->ui().power;
    // The chain is a ring that ends where it starts, so the condition must be tested after the
    // first move.
    do {
        // Labels and containers are in the chain as well; without this filter they would appear
        // among the tab stops.
        if (w->focusPolicy() & Qt::TabFocus) order << w->objectName();
        w = w->nextInFocusChain();
    } while (w != mainWindow()->ui().power);
    // The order is not that of the screen: RadioGroup3 lies above the power edit but comes after
    // the first two groups.
    QStringList expected{"Edit1",
                         "RadioGroup1Item0",
                         "RadioGroup1Item1",
                         "RadioGroup2Item0",
                         "RadioGroup2Item1",
                         "RadioGroup2Item2",
                         "RadioGroup3Item0",
                         "RadioGroup3Item1"};
    // Item names are built from the measure tables, so a measure added there lengthens the
    // expected order by itself.
    const auto items = [&](int group, MeasureList list) {
        for (std::size_t i = 0; i < MeasuresOf(list).size(); ++i)
            expected << QStringLiteral("RadioGroup%1Item%2").arg(group).arg(i);
    };
    items(4, MeasureList::Standardized);
    expected << "Button2"
             << "Button1"
             << "Memo1";
    // The per-kW list comes last, after the buttons and the report, and not beside the
    // standardized one.
    items(5, MeasureList::PerKw);
    EXPECT_EQ(order, expected);
}

TEST_F(MainWindowTest, LogoScaledDownProportionallyIntoItsBox) {
    const QPixmap logo = mainWindow()->ui().logo->pixmap();
    ASSERT_FALSE(logo.isNull());
    // The size is divided by the pixmap's device pixel ratio, so the limits also hold on a scaled
    // screen.
    const QSizeF shown = logo.deviceIndependentSize();
    EXPECT_LE(shown.width(), 105);
    EXPECT_LE(shown.height(), 97);
    // One side must reach the box; a logo smaller both ways would fit but be scaled down too far.
    EXPECT_TRUE(qRound(shown.width()) == 105 || qRound(shown.height()) == 97);
    const QImage original = LogoImage();
    // The margin allows for rounding to whole pixels: half a pixel on a 97 px side moves a ratio
    // near 1.08 by about 0.006.
    EXPECT_NEAR(shown.width() / shown.height(), double(original.width()) / original.height(), 0.02);
}

TEST_F(MainWindowTest, NewCalculationStartsTheOwnExecutableThenEnds) {
    Steps(1, "10", 0, 0);
    // A measure dialog is left open to show that it does not hold up the restart. No measure is
    // added, so no question comes first.
    OpenDialog(DialogNamed("Form2"), 1);
    ActivateMainWindow();
    QTest::mouseClick(mainWindow()->ui().newCalculation, Qt::LeftButton);
    EXPECT_EQ(Started(), QStringList{QCoreApplication::applicationFilePath()});
    EXPECT_EQ(Quits(), 1);
}

// Clicks queued while the program is busy (the event loop held) restart it once.
TEST_F(MainWindowTest, QueuedNewCalculationClicksStartOneInstance) {
    QPushButton* button = mainWindow()->ui().newCalculation;
    const QPoint centre = button->rect().center();
    // Events are posted, not sent, so all five presses and releases wait in the queue until
    // processEvents delivers them in one run. The first release completes a click and starts the
    // instance; the four clicks behind it must do nothing.
    for (int i = 0; i < 5; ++i)
        for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease})
            QCoreApplication::postEvent(
                button,
                new QMouseEvent(type, QPointF(centre), QPointF(button->mapToGlobal(centre)), Qt::LeftButton,
                                type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier));
    QCoreApplication::processEvents();
    EXPECT_EQ(Started().size(), 1);
    EXPECT_EQ(Quits(), 1);
}

// A fresh instance that cannot start, ends at once or shows no window in time must not
// cost the calculation: the box says what happened, this one goes on as it was, and
// "Новый расчет" can be tried again.
TEST_F(MainWindowTest, NewCalculationThatDoesNotComeUpKeepsTheCalculation) {
    Steps(1, "10", 0, 0);
    const QStringList report = ReportLines();
    const std::string executable = QCoreApplication::applicationFilePath().toStdString();
    const struct {
        StartResult result;
        const char* why;
    } cases[] = {
        {StartResult::NotStarted, "не запускается"},
        {StartResult::Ended, "завершилась, не открыв окна"},
        {StartResult::NotShownInTime, "не открыла окно за 10 секунд и остановлена"},
    };
    // One window goes through all three failures in turn, so the second and third clicks also
    // prove that the button works again after a failure.
    for (const auto& c : cases) {
        FailStarts(c.result);
        QTest::mouseClick(mainWindow()->ui().newCalculation, Qt::LeftButton);
        EXPECT_EQ(TakeErrors(), QStringList{Text(MessageBoxText(NewCalculationError(executable, c.why).what()))});
    }
    // Failed attempts are recorded too, hence three starts but no quit.
    EXPECT_EQ(Started().size(), 3);
    EXPECT_EQ(Quits(), 0);
    EXPECT_TRUE(mainWindow()->isVisible());
    EXPECT_EQ(ReportLines(), report);
    // The total with VAT for 10 kW: 463.7 + 92.74 = 556.44, unchanged by the failures.
    EXPECT_EQ(PanelText(16), "556.44");
    // Without a reason the error reads as for a program that does not start.
    EXPECT_EQ(Text(NewCalculationError(executable).what()),
              Text("Не удалось начать новый расчет: программа «%1» не запускается. Текущий расчет сохранен")
                  .arg(Text(executable)));
}

TEST_F(MainWindowTest, ClosingTheMainWindowEndsTheProgramWithAnOpenDialog) {
    // With this dialog open the main window is not the last one, so the end must come from closing
    // the main window itself.
    OpenDialog(DialogNamed("Form2"), 1);
    mainWindow()->close();
    EXPECT_EQ(Quits(), 1);
    // Closing ends the program without starting another, unlike "Новый расчет".
    EXPECT_TRUE(Started().isEmpty());
}

TEST_F(MainWindowTest, LocaleChangeReadsTheDecimalSeparatorAgain) {
    SetDecimalSeparator(',');
    // sendEvent delivers before it returns, so the event may live on the stack and the separator
    // can be compared at once.
    QEvent change(QEvent::LocaleChange);
    QCoreApplication::sendEvent(mainWindow(), &change);
    EXPECT_EQ(DecimalSeparator(), SeparatorFromUserLocale());
    // The separator is shared by the whole program, so the point is put back for the tests that
    // follow. EXPECT_EQ does not leave the test, so this runs even after a mismatch.
    SetDecimalSeparator('.');
}

}  // namespace
}  // namespace tpcalc::test

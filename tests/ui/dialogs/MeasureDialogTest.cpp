// The shape every measure dialog shares, driven through real widgets: on the
// existing-poles dialog, and on a small dialog of its own for the odd rows and lists.
#include <QAbstractItemView>
#include <QAccessible>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <array>

#include "core/Errors.h"
#include "core/MessageText.h"
#include "core/NumberText.h"
#include "tests/ui/Fixture.h"
#include "tests/ui/dialogs/DialogDriver.h"
#include "ui/dialogs/ExistingPolesLineDialog.h"
#include "ui/dialogs/Measures.h"
#include "ui/widgets/Fonts.h"
#include "ui/widgets/Text.h"

namespace tpcalc::test {
namespace {

using K = ControlKind;

// Three lists for the drop-down rule: the first item widest; the widest item less than
// a margin wider than the first; a later item more than a margin wider than the first.
const std::array<RateRow, 3> kWidestFirst{{
    {"Самый широкий пункт этого списка", 1.5_ext, Basis::PerMetre, "Первый: "},
    {"Узкий", 2.5_ext, Basis::PerMetre, "Второй: "},
    {"Средний пункт", 3.5_ext, Basis::PerMetre, "Третий: "},
}};
const std::array<RateRow, 2> kLumpSums{{
    {"Пункт", 1000.5, Basis::Fixed, "Разовая сумма : 1000.5"},
    {"Пункт подлиннее первого", 0, Basis::NoRate, ""},
}};
const std::array<RateRow, 2> kPerKw{{
    {"а", 10.5_ext, Basis::PerKw, "За кВт: "},
    {"очень длинный пункт, много шире первого вместе с его запасом ширины", 2.0_ext, Basis::PerKw, "Второй за кВт: "},
}};

constexpr const char* kFirstCaption = "Испытательный диалог";
constexpr const char* kSecondCaption = "Разовые суммы";

const DialogTable& TestDialog() {
    static const DialogTable table{
        .objectName = "FormTest",
        .caption = kFirstCaption,
        .left = 100,
        .top = 100,
        .width = 600,
        .height = 250,
        .resizable = true,
        .outerSize = true,
        .groups =
            {
                {.variant = 1,
                 .dropDownMargin = 300,
                 .controls =
                     {
                         {.name = "ComboBox1",
                          .kind = K::ComboBox,
                          .rect = {10, 10, 300, 32},
                          .fontPx = 21,
                          .tabOrder = 0,
                          .itemHeight = 24},
                         {.name = "Edit1", .kind = K::Edit, .rect = {10, 50, 300, 32}, .fontPx = 21, .tabOrder = 1},
                         {.name = "Button1",
                          .kind = K::Button,
                          .rect = {10, 90, 300, 32},
                          .fontPx = 19,
                          .text = kAdd,
                          .tabOrder = 2},
                     },
                 .rows = kWidestFirst},
                {.variant = 2,
                 .dropDownMargin = 300,
                 .caption = kSecondCaption,
                 .controls =
                     {
                         {.name = "ComboBox2",
                          .kind = K::ComboBox,
                          .rect = {10, 10, 300, 32},
                          .fontPx = 21,
                          .tabOrder = 3,
                          .itemHeight = 24},
                         {.name = "Edit2",
                          .kind = K::Edit,
                          .rect = {10, 400, 300, 32},
                          .fontPx = 21,
                          .tabOrder = 4,
                          .keyFilter = false,
                          .staysHidden = true},
                         {.name = "Button2",
                          .kind = K::Button,
                          .rect = {10, 90, 300, 32},
                          .fontPx = 19,
                          .text = kAdd,
                          .tabOrder = 5},
                     },
                 .rows = kLumpSums},
                {.variant = 3,
                 .dropDownMargin = 220,
                 .controls =
                     {
                         {.name = "ComboBox3",
                          .kind = K::ComboBox,
                          .rect = {10, 10, 300, 32},
                          .fontPx = 16,
                          .tabOrder = 6,
                          .itemHeight = 20},
                         {.name = "Button3",
                          .kind = K::Button,
                          .rect = {10, 90, 300, 32},
                          .fontPx = 19,
                          .text = kAdd,
                          .tabOrder = 7},
                     },
                 .rows = kPerKw,
                 .vatFactor = kVat18},
            },
        .resetEdits = {"Edit1"},
        .resetCombos = {"ComboBox1", "ComboBox3"},
    };
    return table;
}

// The test dialog's groups, as its data names them.
constexpr Group kTestGroups[] = {
    {"ComboBox1", "Edit1", "Button1"}, {"ComboBox2", "Edit2", "Button2"}, {"ComboBox3", nullptr, "Button3"}};

class MeasureDialogTest : public DialogTest {
protected:
    static QString Message(const CalcError& e) { return Text(MessageBoxText(e.what())); }

    void ExpectNothingAdded() {
        EXPECT_TRUE(ReportLines().isEmpty());
        EXPECT_EQ(State().lastMile.withoutVat, 0);
        EXPECT_EQ(State().lastMile.vat, 0);
        EXPECT_EQ(State().lastMile.withVat, 0);
        EXPECT_EQ(State().total.withoutVat, 0);
        EXPECT_EQ(State().total.withVat, 0);
    }

    MeasureDialog* existingPolesLine() const { return DialogNamed("Form2"); }
};

TEST_F(MeasureDialogTest, NoRowChosenAddsNothingAndCloses) {
    OpenDialog(existingPolesLine(), 1);
    TypeLength(existingPolesLine(), GroupOf4(1), "100");
    PressAdd(existingPolesLine(), GroupOf4(1));
    EXPECT_FALSE(existingPolesLine()->isVisible());
    ExpectNothingAdded();
    QTRY_VERIFY(mainWindow()->isActiveWindow());
}

// A length that does not convert stops Add before anything is written or added,
// whether a row is chosen or not; the dialog stays open with what was typed.
TEST_F(MeasureDialogTest, LengthThatDoesNotConvertKeepsTheDialogOpenAsTyped) {
    struct Case {
        int row;
        const char* typed;   // through the key filter
        const char* pasted;  // set as a paste would, past the key filter
        QString message;
    };
    const Case cases[] = {
        {0, "", nullptr, Message(ConversionError(""))},
        {-1, "", nullptr, Message(ConversionError(""))},
        {2, "1..5", nullptr, Message(ConversionError("1..5"))},
        {2, nullptr, "-5", Message(NegativeValueError("-5"))},
        {1, nullptr, "12м", Message(ConversionError("12м"))},
        // the product is too large for a double / only its kopecks are too many
        {0, nullptr, "1E307", Message(OverflowError())},
        {0, nullptr, "1E300", Message(InvalidOperationError())},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed ? c.typed : c.pasted);
        OpenDialog(existingPolesLine(), 1);
        Choose(existingPolesLine(), GroupOf4(1), c.row);
        if (c.typed)
            TypeLength(existingPolesLine(), GroupOf4(1), Text(c.typed));
        else
            Find<QLineEdit>(existingPolesLine(), GroupOf4(1).edit)->setText(Text(c.pasted));
        PressAdd(existingPolesLine(), GroupOf4(1));

        EXPECT_EQ(TakeErrors(), QStringList{c.message});
        EXPECT_TRUE(existingPolesLine()->isVisible());
        EXPECT_TRUE(Find<QWidget>(existingPolesLine(), GroupOf4(1).edit)->isVisible());
        EXPECT_EQ(ChosenRow(existingPolesLine(), GroupOf4(1)), c.row);
        EXPECT_EQ(EditText(existingPolesLine(), GroupOf4(1)), Text(c.typed ? c.typed : c.pasted));
        ExpectNothingAdded();
        existingPolesLine()->close();
    }
}

TEST_F(MeasureDialogTest, CloseBoxAddsNothingAndResetsLikeAdd) {
    OpenDialog(existingPolesLine(), 2);
    Choose(existingPolesLine(), GroupOf4(2), 3);
    TypeLength(existingPolesLine(), GroupOf4(2), "40");
    ActivateMainWindow();
    OpenDialog(existingPolesLine(), 1);
    Choose(existingPolesLine(), GroupOf4(1), 2);
    TypeLength(existingPolesLine(), GroupOf4(1), "55");

    existingPolesLine()->close();
    EXPECT_FALSE(existingPolesLine()->isVisible());
    EXPECT_EQ(VisibleControls(existingPolesLine()), QStringList{});
    ExpectNothingAdded();
    // The dialog gives the focus back to the main window by itself.
    QTRY_VERIFY(mainWindow()->isActiveWindow());

    EXPECT_EQ(EditText(existingPolesLine(), GroupOf4(1)), "0");
    EXPECT_EQ(ChosenRow(existingPolesLine(), GroupOf4(1)), -1);
    EXPECT_EQ(EditText(existingPolesLine(), GroupOf4(2)), "40");
    EXPECT_EQ(ChosenRow(existingPolesLine(), GroupOf4(2)), 3);
}

// Left open while the main window writes another code, the dialog shows that group
// too when it is active again; each button charges its own group's row and length.
TEST_F(MeasureDialogTest, TwoVariantCodesShowBothGroupsAndEachAddChargesItsOwn) {
    const auto& low = WithBuiltinRows(ExistingPolesLineDialog()).groups[0].rows;
    const auto& high = WithBuiltinRows(ExistingPolesLineDialog()).groups[2].rows;
    const QStringList group1{"Button2", "ComboBox1", "Edit1", "Label1", "Label2", "Label3"};
    const QStringList group3{"Button3", "ComboBox3", "Edit3", "Label7", "Label8", "Label9"};
    auto openWithBoth = [&] {
        OpenDialog(existingPolesLine(), 1);
        ActivateMainWindow();
        OpenDialog(existingPolesLine(), 3);
        QStringList both = group1 + group3;
        both.sort();
        EXPECT_EQ(VisibleControls(existingPolesLine()), both);
        Choose(existingPolesLine(), GroupOf4(1), 0);
        TypeLength(existingPolesLine(), GroupOf4(1), "100");
        Choose(existingPolesLine(), GroupOf4(3), 2);
        TypeLength(existingPolesLine(), GroupOf4(3), "250");
    };

    openWithBoth();
    PressAdd(existingPolesLine(), GroupOf4(3));
    EXPECT_EQ(ReportLines(), QStringList{Text(high[2].reportText) + "12718.61"});
    EXPECT_EQ(VisibleControls(existingPolesLine()), QStringList{});

    openWithBoth();
    PressAdd(existingPolesLine(), GroupOf4(1));
    EXPECT_EQ(ReportLines().size(), 2);
    EXPECT_EQ(ReportLines().value(1), Text(low[0].reportText) + "37132.2");
    EXPECT_EQ(AmountToText(State().lastMile.withoutVat), "49850.81");
    EXPECT_EQ(AmountToText(State().lastMile.vat), "9970.16");
}

TEST_F(MeasureDialogTest, ACodeWithoutAGroupShowsNothing) {
    for (int code : {0, 5}) {
        OpenDialog(existingPolesLine(), code);
        EXPECT_EQ(VisibleControls(existingPolesLine()), QStringList{});
        existingPolesLine()->close();
    }
}

// The dialog only writes the amounts; the panels change when the main window is
// active again, not while the dialog runs its handler.
TEST_F(MeasureDialogTest, PanelsChangeOnlyOnceTheMainWindowIsActiveAgain) {
    ASSERT_EQ(PanelText(10), "0");
    OpenDialog(existingPolesLine(), 1);
    Choose(existingPolesLine(), GroupOf4(1), 0);
    TypeLength(existingPolesLine(), GroupOf4(1), "100");
    PressAdd(existingPolesLine(), GroupOf4(1));
    EXPECT_EQ(AmountToText(State().lastMile.withoutVat), "37132.2");
    EXPECT_EQ(PanelText(10), "0");
    EXPECT_EQ(PanelText(16), "0");
    QTRY_VERIFY(mainWindow()->isActiveWindow());
    EXPECT_EQ(PanelText(10), "37132.2");
    EXPECT_EQ(PanelText(11), "7426.44");
    EXPECT_EQ(PanelText(12), "44558.64");
    EXPECT_EQ(PanelText(16), "44558.64");
}

TEST_F(MeasureDialogTest, DropDownWidthIsMeasuredInTheDialogFontFromTheStoredWidth) {
    MeasureDialog dialog(TestDialog(), App().Context());
    const QFontMetrics dialogFont(SansFont(11));
    auto w = [&](const auto& text) { return dialogFont.horizontalAdvance(Text(text)); };
    // The premises of the cases, in the dialog's font.
    ASSERT_LT(w(kLumpSums[1].listText) - w(kLumpSums[0].listText), 300);
    ASSERT_GT(w(kPerKw[1].listText), w(kPerKw[0].listText) + 220);

    // A list drops down only where its group is shown.
    ReopenDialog(&dialog, 1);
    EXPECT_EQ(DroppedDownWidth(&dialog, kTestGroups[0]), w(kWidestFirst[0].listText) + 300);
    ReopenDialog(&dialog, 2);
    EXPECT_EQ(DroppedDownWidth(&dialog, kTestGroups[1]), w(kLumpSums[0].listText) + 300);
    ReopenDialog(&dialog, 3);
    EXPECT_EQ(DroppedDownWidth(&dialog, kTestGroups[2]), w(kPerKw[1].listText) + 220);

    // On real data: every item of these lists is less than a margin wider than the first.
    ReopenDialog(existingPolesLine(), 1);
    EXPECT_EQ(DroppedDownWidth(existingPolesLine(), GroupOf4(1)),
              w(WithBuiltinRows(ExistingPolesLineDialog()).groups[0].rows[0].listText) + 350);
    ReopenDialog(existingPolesLine(), 3);
    EXPECT_EQ(DroppedDownWidth(existingPolesLine(), GroupOf4(3)),
              w(WithBuiltinRows(ExistingPolesLineDialog()).groups[2].rows[0].listText) + 450);
    dialog.close();
}

TEST_F(MeasureDialogTest, DropDownIsNeverNarrowerThanTheList) {
    MeasureDialog dialog(TestDialog(), App().Context());
    OpenDialog(&dialog, 1);
    auto* combo = List(&dialog, kTestGroups[0]);
    combo->resize(2000, combo->height());
    EXPECT_EQ(ShownDropDownWidth(combo), 2000);
    dialog.close();
}

// A group's edit is converted on Add even when it is never shown and the row is a
// lump sum; the lump sum's line is its report text alone.
TEST_F(MeasureDialogTest, HiddenEditIsConvertedAndALumpSumWritesItsTextAlone) {
    MeasureDialog dialog(TestDialog(), App().Context());
    OpenDialog(&dialog, 2);
    EXPECT_EQ(dialog.windowTitle(), Text(kSecondCaption));
    auto* hidden = Find<QLineEdit>(&dialog, kTestGroups[1].edit);
    EXPECT_FALSE(hidden->isVisible());
    // Nobody can type into it; an accessibility client can still give it a text.
    QAccessible::queryAccessibleInterface(hidden)->setText(QAccessible::Value, QStringLiteral("0x"));
    EXPECT_EQ(hidden->text(), "0x");
    Choose(&dialog, kTestGroups[1], 0);
    PressAdd(&dialog, kTestGroups[1]);
    EXPECT_EQ(TakeErrors(), QStringList{Message(ConversionError("0x"))});
    EXPECT_TRUE(dialog.isVisible());
    ExpectNothingAdded();

    hidden->setText("0");
    PressAdd(&dialog, kTestGroups[1]);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(ReportLines(), QStringList{Text(kLumpSums[0].reportText)});
    EXPECT_EQ(State().lastMile.withoutVat, 1000.5);
    EXPECT_EQ(AmountToText(State().lastMile.vat), "200.1");
    // The caption set on activation stays after the dialog closes.
    EXPECT_EQ(dialog.windowTitle(), Text(kSecondCaption));
}

TEST_F(MeasureDialogTest, RowWithoutRateShowsTheErrorAndKeepsTheDialogOpen) {
    MeasureDialog dialog(TestDialog(), App().Context());
    OpenDialog(&dialog, 2);
    Choose(&dialog, kTestGroups[1], 1);
    PressAdd(&dialog, kTestGroups[1]);
    EXPECT_EQ(TakeErrors(), QStringList{Text("Для выбранного типа провода ставка не установлена.")});
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(ChosenRow(&dialog, kTestGroups[1]), 1);
    ExpectNothingAdded();
    dialog.close();
}

// A per-kW row charges the requested power, with the group's own VAT factor.
TEST_F(MeasureDialogTest, PerKwRowChargesTheRequestedPower) {
    MeasureDialog dialog(TestDialog(), App().Context());
    State().RequestedPower = 15.5;
    OpenDialog(&dialog, 3);
    EXPECT_EQ(dialog.windowTitle(), Text(kFirstCaption));
    Choose(&dialog, kTestGroups[2], 0);
    PressAdd(&dialog, kTestGroups[2]);
    EXPECT_EQ(ReportLines(), QStringList{Text(kPerKw[0].reportText) + "162.75"});
    EXPECT_EQ(AmountToText(State().lastMile.vat), "29.3");  // 0.18 × 162.75 = 29.295
}

TEST_F(MeasureDialogTest, EveryControlStartsHiddenAndTheListsWithoutARow) {
    ASSERT_EQ(App().Dialogs().size(), DialogsInStartupOrder().size());
    for (MeasureDialog* dialog : App().Dialogs()) {
        SCOPED_TRACE(dialog->objectName().toStdString());
        EXPECT_EQ(dialog->findChildren<QWidget*>(Qt::FindDirectChildrenOnly).size(),
                  static_cast<qsizetype>(dialog->table().controls().size()));
        for (QWidget* w : dialog->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            EXPECT_TRUE(w->isHidden()) << w->objectName().toStdString();
        for (QComboBox* combo : dialog->findChildren<QComboBox*>())
            EXPECT_EQ(combo->currentIndex(), -1) << combo->objectName().toStdString();
    }
}

TEST_F(MeasureDialogTest, FixedDialogCannotBeResizedAndTheResizableOneKeepsTheUsersSize) {
    EXPECT_EQ(existingPolesLine()->minimumSize(), QSize(520, 219));
    EXPECT_EQ(existingPolesLine()->maximumSize(), QSize(520, 219));
    EXPECT_FALSE(existingPolesLine()->windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(existingPolesLine()->windowFlags() & Qt::WindowCloseButtonHint);

    MeasureDialog dialog(TestDialog(), App().Context());
    EXPECT_TRUE(dialog.windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(dialog.windowFlags() & Qt::WindowMinimizeButtonHint);
    OpenDialog(&dialog, 1);
    // No frame offscreen: the outer size is the client size.
    EXPECT_EQ(dialog.frameGeometry().size(), QSize(600, 250));
    dialog.resize(700, 300);
    dialog.close();
    OpenDialog(&dialog, 1);
    EXPECT_EQ(dialog.size(), QSize(700, 300));
    dialog.close();
}

}  // namespace
}  // namespace tpcalc::test

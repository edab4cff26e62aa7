#pragma once
// Driving a dialog charged per kW of the requested power: every group is a list and
// its Add button (group N: ComboBoxN, ButtonN), and closing clears every list.
#include <QAbstractItemView>
#include <QComboBox>
#include <QPushButton>
#include <QTest>
#include <algorithm>
#include <initializer_list>
#include <span>
#include <stdexcept>
#include <string>

#include "core/NumberText.h"
#include "tests/ui/Fixture.h"

namespace tpcalc::test {

// One addition and what the user then sees. Net, VAT and gross are the last-mile
// panels; with no organisational charge the total row shows the same.
struct PowerCase {
    int variant;
    int row;           // -1: no row chosen
    double power;      // RequestedPower, kW
    const char* line;  // the report line written, nullptr: none
    const char* net;
    const char* vat;
    const char* gross;
};

class PowerDialogTest : public UiFixture {
protected:
    template <class W>
    static W* Find(QWidget* dialog, const QString& name) {
        auto* w = dialog->findChild<W*>(name);
        if (!w) throw std::runtime_error("no control " + name.toStdString());
        return w;
    }
    static QComboBox* List(QWidget* dialog, int variant) {
        return Find<QComboBox>(dialog, QStringLiteral("ComboBox%1").arg(variant));
    }
    static QPushButton* AddButton(QWidget* dialog, int variant) {
        return Find<QPushButton>(dialog, QStringLiteral("Button%1").arg(variant));
    }
    static void PressAdd(QWidget* dialog, int variant) {
        QTest::mouseClick(AddButton(dialog, variant), Qt::LeftButton);
    }


    QStringList Panels(std::initializer_list<int> numbers) const {
        QStringList texts;
        for (int n : numbers) texts << PanelText(n);
        return texts;
    }

    // Each case on a fresh report and fresh totals: the power set, the row picked, Add
    // pressed; the dialog closes and the panels follow once Form1 is active again.
    void ExpectAdded(MeasureDialog* dialog, std::span<const PowerCase> cases) {
        for (const PowerCase& c : cases) {
            SCOPED_TRACE(testing::Message() << "variant " << c.variant << " row " << c.row << " power " << c.power);
            form1()->ui().Memo1->clear();
            State() = CalculationState{};
            State().RequestedPower = c.power;
            OpenDialog(dialog, c.variant);
            List(dialog, c.variant)->setCurrentIndex(c.row);
            PressAdd(dialog, c.variant);
            EXPECT_FALSE(dialog->isVisible());
            EXPECT_EQ(ReportLines(), c.line ? QStringList{QString::fromUtf8(c.line)} : QStringList{});
            EXPECT_EQ(AmountToText(State().LastMileNet), c.net);
            EXPECT_EQ(AmountToText(State().LastMileVat), c.vat);
            ActivateForm1();
            const QStringList row{c.net, c.vat, c.gross};
            EXPECT_EQ(Panels({10, 11, 12}), row);
            EXPECT_EQ(Panels({14, 15, 16}), row);
        }
    }

    // Activation shows exactly the variant's controls and leaves the caption alone; the
    // focus moves from the list to its button; closing hides everything.
    void ExpectEachVariantShowsItsGroup(MeasureDialog* dialog, std::span<const QStringList> shows,
                                        const QString& caption) {
        for (std::size_t i = 0; i < shows.size(); ++i) {
            const int variant = static_cast<int>(i) + 1;
            SCOPED_TRACE(variant);
            OpenDialog(dialog, variant);
            QStringList expected = shows[i];
            expected.sort();
            EXPECT_EQ(VisibleControls(dialog), expected);
            EXPECT_EQ(dialog->windowTitle(), caption);
            List(dialog, variant)->setFocus();
            QTest::keyClick(List(dialog, variant), Qt::Key_Tab);
            EXPECT_TRUE(AddButton(dialog, variant)->hasFocus());
            dialog->close();
            EXPECT_TRUE(VisibleControls(dialog).isEmpty());
            ActivateForm1();
        }
    }

    // Every showing starts with no row chosen, whether the dialog was closed by its close
    // box (which adds nothing) or by Add; Add pressed at once then adds nothing either.
    void ExpectEveryShowingStartsWithoutARow(MeasureDialog* dialog, int variants) {
        for (int variant = 1; variant <= variants; ++variant) {
            SCOPED_TRACE(variant);
            form1()->ui().Memo1->clear();
            State() = CalculationState{};
            State().RequestedPower = 10;
            OpenDialog(dialog, variant);
            List(dialog, variant)->setCurrentIndex(0);
            dialog->close();
            EXPECT_EQ(List(dialog, variant)->currentIndex(), -1);
            EXPECT_TRUE(ReportLines().isEmpty());
            EXPECT_EQ(State().LastMileNet, 0);
            ActivateForm1();

            OpenDialog(dialog, variant);
            EXPECT_EQ(List(dialog, variant)->currentIndex(), -1);
            List(dialog, variant)->setCurrentIndex(0);
            PressAdd(dialog, variant);
            ASSERT_EQ(ReportLines().size(), 1);
            const double net = State().LastMileNet, vat = State().LastMileVat, gross = State().TotalGross;
            ActivateForm1();

            OpenDialog(dialog, variant);
            EXPECT_EQ(List(dialog, variant)->currentIndex(), -1);
            PressAdd(dialog, variant);
            EXPECT_FALSE(dialog->isVisible());
            EXPECT_EQ(ReportLines().size(), 1);
            EXPECT_EQ(State().LastMileNet, net);
            EXPECT_EQ(State().LastMileVat, vat);
            EXPECT_EQ(State().TotalGross, gross);
            ActivateForm1();
        }
    }

    // Left open while another code is written, the dialog shows that group as well; each
    // button charges its own list's row, whichever Add is pressed.
    struct Pick {
        int variant;
        int row;
        const char* line;  // the report line its Add writes, nullptr: none
    };
    void ExpectTwoGroupsChargeTheirOwn(MeasureDialog* dialog, Pick first, Pick second, const QStringList& both) {
        for (const Pick& pressed : {second, first}) {
            SCOPED_TRACE(pressed.variant);
            form1()->ui().Memo1->clear();
            OpenDialog(dialog, first.variant);
            ActivateForm1();
            OpenDialog(dialog, second.variant);
            QStringList expected = both;
            expected.sort();
            EXPECT_EQ(VisibleControls(dialog), expected);
            List(dialog, first.variant)->setCurrentIndex(first.row);
            List(dialog, second.variant)->setCurrentIndex(second.row);
            PressAdd(dialog, pressed.variant);
            EXPECT_FALSE(dialog->isVisible());
            EXPECT_TRUE(VisibleControls(dialog).isEmpty());
            EXPECT_EQ(ReportLines(), pressed.line ? QStringList{QString::fromUtf8(pressed.line)} : QStringList{});
            ActivateForm1();
        }
    }

    // The width each list's dropped-down part is shown at: its first item's width in the
    // dialog's own font plus the margin (no later item is a margin wider), never less
    // than the list box.
    void ExpectDropDownAtFirstItemPlus(MeasureDialog* dialog, int variant, int margin) {
        OpenDialog(dialog, variant);
        QComboBox* list = List(dialog, variant);
        const QFontMetrics dialogFont(dialog->font());
        const int first = dialogFont.horizontalAdvance(list->itemText(0));
        for (int i = 1; i < list->count(); ++i)
            ASSERT_LT(dialogFont.horizontalAdvance(list->itemText(i)), first + margin) << i;
        EXPECT_EQ(ShownDropDownWidth(list), std::max(first + margin, list->width()));
        dialog->close();
        ActivateForm1();
    }
};

}  // namespace tpcalc::test

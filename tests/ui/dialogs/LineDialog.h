#pragma once
// Driving the two length groups of an overhead-line dialog through its real widgets.
#include <QAbstractItemView>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <stdexcept>
#include <string>

#include "tests/ui/Fixture.h"

namespace tpcalc::test {

// In these dialogs group 1 adds with Button2 and group 2 with Button1.
struct LengthGroup {
    const char* combo;
    const char* edit;
    const char* button;
};
inline constexpr LengthGroup kGroup1{"ComboBox1", "Edit1", "Button2"};
inline constexpr LengthGroup kGroup2{"ComboBox2", "Edit2", "Button1"};
inline const LengthGroup& GroupOf(int variant) { return variant == 1 ? kGroup1 : kGroup2; }

template <class W>
W* Find(QWidget* dialog, const char* name) {
    auto* w = dialog->findChild<W*>(QString::fromUtf8(name));
    if (!w) throw std::runtime_error(std::string("no control ") + name);
    return w;
}

inline void Choose(QWidget* dialog, const LengthGroup& g, int row) {
    Find<QComboBox>(dialog, g.combo)->setCurrentIndex(row);
}

// Picks the row with the keyboard, as a user would: Home, then Down row times.
inline void ChooseWithKeys(QWidget* dialog, const LengthGroup& g, int row) {
    auto* combo = Find<QComboBox>(dialog, g.combo);
    QTest::keyClick(combo, Qt::Key_Home);
    for (int i = 0; i < row; ++i) QTest::keyClick(combo, Qt::Key_Down);
}

// Clears the edit and types the text key by key, so a key filter judges it.
inline void TypeLength(QWidget* dialog, const LengthGroup& g, const QString& text) {
    auto* edit = Find<QLineEdit>(dialog, g.edit);
    edit->clear();
    QTest::keyClicks(edit, text);
}

inline void PressAdd(QWidget* dialog, const LengthGroup& g) {
    QTest::mouseClick(Find<QPushButton>(dialog, g.button), Qt::LeftButton);
}

inline void AddThrough(QWidget* dialog, const LengthGroup& g, int row, const QString& length) {
    Choose(dialog, g, row);
    TypeLength(dialog, g, length);
    PressAdd(dialog, g);
}

inline QString EditText(QWidget* dialog, const LengthGroup& g) { return Find<QLineEdit>(dialog, g.edit)->text(); }
inline int ChosenRow(QWidget* dialog, const LengthGroup& g) { return Find<QComboBox>(dialog, g.combo)->currentIndex(); }

// The width the list's dropped-down part is shown at.
inline int DroppedDownWidth(QWidget* dialog, const LengthGroup& g) {
    return ShownDropDownWidth(Find<QComboBox>(dialog, g.combo));
}

// One addition through a group and what the user then sees.
struct AddCase {
    int variant;
    int row;
    const char* length;  // typed into the group's edit
    const char* line;    // the report line written
    const char* net;     // the last-mile panels after Form1 is active again
    const char* vat;
    const char* gross;
};

class LineDialogTest : public UiFixture, public ::testing::WithParamInterface<AddCase> {
protected:
    void ExpectAdded(MeasureDialog* dialog) {
        const AddCase& c = GetParam();
        OpenDialog(dialog, c.variant);
        AddThrough(dialog, GroupOf(c.variant), c.row, QString::fromUtf8(c.length));
        EXPECT_FALSE(dialog->isVisible());
        EXPECT_EQ(ReportLines(), QStringList{QString::fromUtf8(c.line)});
        ActivateForm1();
        EXPECT_EQ(PanelText(10), c.net);
        EXPECT_EQ(PanelText(11), c.vat);
        EXPECT_EQ(PanelText(12), c.gross);
    }

    // Group 1 starts every showing afresh; group 2 keeps its row and length, whether the
    // dialog was closed by Add or by the close box, which adds nothing.
    void ExpectGroup1ResetGroup2Kept(MeasureDialog* dialog) {
        for (int variant : {1, 2}) {
            SCOPED_TRACE(variant);
            const LengthGroup& g = GroupOf(variant);
            const bool kept = variant == 2;
            const qsizetype lines = ReportLines().size();
            const double net = State().LastMileNet;

            OpenDialog(dialog, variant);
            Choose(dialog, g, 1);
            TypeLength(dialog, g, "40");
            dialog->close();
            EXPECT_FALSE(dialog->isVisible());
            EXPECT_EQ(ReportLines().size(), lines);
            EXPECT_EQ(State().LastMileNet, net);

            OpenDialog(dialog, variant);
            EXPECT_EQ(EditText(dialog, g), kept ? "40" : "0");
            EXPECT_EQ(ChosenRow(dialog, g), kept ? 1 : -1);
            AddThrough(dialog, g, 0, "10");
            ASSERT_EQ(ReportLines().size(), lines + 1);
            const double added = State().LastMileNet - net;

            OpenDialog(dialog, variant);
            EXPECT_EQ(EditText(dialog, g), kept ? "10" : "0");
            EXPECT_EQ(ChosenRow(dialog, g), kept ? 0 : -1);
            PressAdd(dialog, g);  // group 2 adds the same section again
            EXPECT_FALSE(dialog->isVisible());
            if (kept) {
                ASSERT_EQ(ReportLines().size(), lines + 2);
                EXPECT_EQ(ReportLines()[lines + 1], ReportLines()[lines]);
                EXPECT_DOUBLE_EQ(State().LastMileNet, net + 2 * added);
            } else {
                EXPECT_EQ(ReportLines().size(), lines + 1);
                EXPECT_DOUBLE_EQ(State().LastMileNet, net + added);
            }
        }
    }

    // No row chosen: the length is still read, nothing is written or added, the dialog closes.
    void ExpectNoRowAddsNothing(MeasureDialog* dialog, int variant) {
        OpenDialog(dialog, variant);
        AddThrough(dialog, GroupOf(variant), -1, "35");
        EXPECT_FALSE(dialog->isVisible());
        EXPECT_TRUE(ReportLines().isEmpty());
        EXPECT_EQ(State().LastMileNet, 0);
        EXPECT_EQ(State().LastMileVat, 0);
        EXPECT_EQ(State().TotalGross, 0);
    }

    // Activation shows the group of the variant; the caption stays as it is.
    void ExpectEachVariantShowsItsGroup(MeasureDialog* dialog, const QString& caption) {
        OpenDialog(dialog, 1);
        EXPECT_EQ(VisibleControls(dialog),
                  (QStringList{"Button2", "ComboBox1", "Edit1", "Label1", "Label2", "Label3"}));
        dialog->close();
        EXPECT_TRUE(VisibleControls(dialog).isEmpty());
        OpenDialog(dialog, 2);
        EXPECT_EQ(VisibleControls(dialog),
                  (QStringList{"Button1", "ComboBox2", "Edit2", "Label4", "Label5", "Label6"}));
        EXPECT_EQ(dialog->windowTitle(), caption);
    }

    // Every item of these lists is less than a margin wider than the first.
    void ExpectDropDownAtFirstItemPlus(MeasureDialog* dialog, int margin) {
        const QFontMetrics dialogFont(dialog->font());
        for (int variant : {1, 2}) {
            const LengthGroup& g = GroupOf(variant);
            ReopenDialog(dialog, variant);  // a list drops down only where its group is shown
            const QString first = Find<QComboBox>(dialog, g.combo)->itemText(0);
            EXPECT_EQ(DroppedDownWidth(dialog, g), dialogFont.horizontalAdvance(first) + margin) << g.combo;
        }
    }

    // A refused Add: the error box, nothing written or added, the dialog open as it was.
    void ExpectRefused(MeasureDialog* dialog, int variant, int row, const QString& length,
                       const QString& message) {
        const LengthGroup& g = GroupOf(variant);
        OpenDialog(dialog, variant);
        AddThrough(dialog, g, row, length);
        EXPECT_EQ(TakeErrors(), QStringList{message});
        EXPECT_TRUE(dialog->isVisible());
        EXPECT_EQ(ChosenRow(dialog, g), row);
        EXPECT_EQ(EditText(dialog, g), length);
        EXPECT_TRUE(ReportLines().isEmpty());
        EXPECT_EQ(State().LastMileNet, 0);
        EXPECT_EQ(State().LastMileGross, 0);
    }
};

}  // namespace tpcalc::test

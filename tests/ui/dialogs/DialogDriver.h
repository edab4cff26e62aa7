#pragma once
// The one way the tests drive a measure dialog through its real widgets: a group by the
// names of its list, edit and Add button; one addition as a case; the fixture that checks
// what the user then sees.
#include <QAbstractItemView>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <cstddef>
#include <span>
#include <stdexcept>
#include <string>

#include "core/NumberText.h"
#include "tests/ui/Fixture.h"
#include "ui/widgets/Text.h"

namespace tpcalc::test {

// A group's controls by name.
struct Group {
    const char* combo;
    const char* edit;  // nullptr: the group has none
    const char* button;
};

// The overhead-line dialogs: group 1 adds with Button2, group 2 with Button1.
inline constexpr Group kGroup1{"ComboBox1", "Edit1", "Button2"};
inline constexpr Group kGroup2{"ComboBox2", "Edit2", "Button1"};
inline const Group& GroupOf(int variant) { return variant == 1 ? kGroup1 : kGroup2; }

// The four-group dialogs: as above, then groups 3 and 4 with Button3 and Button4.
inline constexpr Group kFourGroups[] = {
    kGroup1, kGroup2, {"ComboBox3", "Edit3", "Button3"}, {"ComboBox4", "Edit4", "Button4"}};
inline const Group& GroupOf4(int variant) { return kFourGroups[variant - 1]; }

// The dialogs charged per kW: group N is ComboBoxN and ButtonN, without an edit.
inline constexpr Group kPerKwGroups[] = {{"ComboBox1", nullptr, "Button1"},
                                         {"ComboBox2", nullptr, "Button2"},
                                         {"ComboBox3", nullptr, "Button3"},
                                         {"ComboBox4", nullptr, "Button4"}};
inline const Group& PerKwGroupOf(int variant) { return kPerKwGroups[variant - 1]; }

using GroupLookup = const Group& (*)(int variant);

// The group the dialog's own data shows at `variant`, for tests that add through the main
// window and do not care which dialog opens.
inline Group GroupShownAt(const MeasureDialog* dialog, int variant) {
    for (const ControlGroup& g : dialog->table().groups)
        if (g.variant == variant) return {g.combo(), g.edit(), g.button()};
    throw std::runtime_error("no group of variant " + std::to_string(variant) + " in " +
                             dialog->objectName().toStdString());
}

template <class W>
W* Find(QWidget* dialog, const char* name) {
    auto* w = dialog->findChild<W*>(Text(name));
    if (!w) throw std::runtime_error(std::string("no control ") + name);
    return w;
}

inline QComboBox* List(QWidget* dialog, const Group& g) { return Find<QComboBox>(dialog, g.combo); }
inline QPushButton* AddButton(QWidget* dialog, const Group& g) { return Find<QPushButton>(dialog, g.button); }

inline void Choose(QWidget* dialog, const Group& g, int row) { List(dialog, g)->setCurrentIndex(row); }

// Picks the row with the keyboard, as a user would: Home, then Down row times.
inline void ChooseWithKeys(QWidget* dialog, const Group& g, int row) {
    auto* combo = List(dialog, g);
    QTest::keyClick(combo, Qt::Key_Home);
    for (int i = 0; i < row; ++i) QTest::keyClick(combo, Qt::Key_Down);
}

// Clears the edit and types the text key by key, so a key filter judges it.
inline void TypeLength(QWidget* dialog, const Group& g, const QString& text) {
    auto* edit = Find<QLineEdit>(dialog, g.edit);
    edit->clear();
    QTest::keyClicks(edit, text);
}

inline void PressAdd(QWidget* dialog, const Group& g) { QTest::mouseClick(AddButton(dialog, g), Qt::LeftButton); }

inline void AddThrough(QWidget* dialog, const Group& g, int row, const QString& length) {
    Choose(dialog, g, row);
    TypeLength(dialog, g, length);
    PressAdd(dialog, g);
}

inline QString EditText(QWidget* dialog, const Group& g) { return Find<QLineEdit>(dialog, g.edit)->text(); }
inline int ChosenRow(QWidget* dialog, const Group& g) { return List(dialog, g)->currentIndex(); }

// The width the list's dropped-down part is shown at.
inline int DroppedDownWidth(QWidget* dialog, const Group& g) { return ShownDropDownWidth(List(dialog, g)); }

// What a case enters: the length typed into the group's edit (nullptr: the edit left as it
// is), or, for a dialog charged per kW, the requested power.
struct Entry {
    Entry(std::nullptr_t) {}
    Entry(const char* typed) : length(typed) {}
    Entry(int kw) : power(kw) {}
    Entry(double kw) : power(kw) {}
    const char* length = nullptr;
    double power = 0;
};

// One addition through a group and what the user then sees.
struct AddCase {
    int variant;
    int row;  // -1: no row chosen
    Entry entry;
    const char* line;  // the report line written, nullptr: none
    // The last-mile panels once the main window is active again; with no organisational charge the
    // total row shows the same.
    const char* net;
    const char* vat;
    const char* gross;
};

// A length Add refuses, and the error box's text.
struct Refusal {
    int variant;
    const char* length;
    const char* message;
};

class DialogTest : public UiFixture, public ::testing::WithParamInterface<AddCase> {
protected:
    // Each case on a fresh report and fresh totals at the case's power: the row chosen, the
    // length typed, Add pressed; the dialog closes and the panels follow once the main window is
    // active again.
    void ExpectAdded(MeasureDialog* dialog, GroupLookup groupOf, std::span<const AddCase> cases) {
        for (const AddCase& c : cases) {
            SCOPED_TRACE(testing::Message()
                         << "variant " << c.variant << " row " << c.row << " power " << c.entry.power);
            mainWindow()->ui().report->clear();
            State() = CalculationState{};
            State().RequestedPower = c.entry.power;
            const Group& g = groupOf(c.variant);
            OpenDialog(dialog, c.variant);
            Choose(dialog, g, c.row);
            if (c.entry.length) TypeLength(dialog, g, Text(c.entry.length));
            PressAdd(dialog, g);
            EXPECT_FALSE(dialog->isVisible());
            EXPECT_EQ(ReportLines(), c.line ? QStringList{Text(c.line)} : QStringList{});
            ExpectCharged(c);
        }
    }

    // The case's amounts in the state, and on the panels once the main window is active again.
    void ExpectCharged(const AddCase& c) {
        EXPECT_EQ(AmountToText(State().lastMile.withoutVat), c.net);
        EXPECT_EQ(AmountToText(State().lastMile.vat), c.vat);
        ActivateMainWindow();
        const QStringList amounts{c.net, c.vat, c.gross};
        EXPECT_EQ(Panels(kGridPanels.lastMile), amounts);
        EXPECT_EQ(Panels(kGridPanels.total), amounts);
    }
};

}  // namespace tpcalc::test

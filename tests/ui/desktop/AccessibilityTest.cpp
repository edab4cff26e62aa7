// What a screen reader is told about each control: name, role and value, read through
// the toolkit's accessibility interface as an assistive technology reads them.
#include <QAbstractItemView>
#include <QAccessible>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <span>

#include "tests/ui/Fixture.h"
#include "ui/widgets/Text.h"

namespace tpcalc::test {
namespace {

// What one control is expected to tell a screen reader. Tests list these in tables and pass them
// to ExpectSpoken together with the window that holds the controls.
struct Spoken {
    // The object name, looked up inside one window only, since names such as Edit1 occur in the
    // main window and in the dialogs alike.
    const char* control;
    QAccessible::Role role;
    // Owns its bytes, because some names are put together at run time by Cell and a bare pointer
    // to such a temporary would dangle.
    QByteArray name;
    const char* value = nullptr;  // nullptr: not checked
};

class Accessibility : public UiFixture {
protected:
    // Checks each entry through the accessibility interface and not through the widget's own
    // getters. A failed ASSERT leaves only this function: the rest of the table is skipped, but
    // the calling test goes on with its next table.
    static void ExpectSpoken(QWidget* window, std::span<const Spoken> table) {
        for (const Spoken& c : table) {
            SCOPED_TRACE(window->objectName().toStdString() + "." + c.control);
            auto* widget = window->findChild<QWidget*>(Text(c.control));
            ASSERT_NE(widget, nullptr);
            QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(widget);
            ASSERT_NE(iface, nullptr);
            EXPECT_EQ(iface->role(), c.role);
            EXPECT_EQ(iface->text(QAccessible::Name), Text(c.name));
            // An empty string is a real expectation, that the value is blank; only a null pointer
            // skips the check.
            if (c.value) {
                EXPECT_EQ(iface->text(QAccessible::Value), Text(c.value));
            }
            // A label that labels the control speaks the same name; on Linux a list is
            // named only through it.
            const auto labels = iface->relations(QAccessible::Label);
            // A list must have at least one label. Other controls may have none, and then the loop
            // below has nothing to check, but a label that does exist has to carry the control's
            // name.
            if (c.role == QAccessible::ComboBox) {
                EXPECT_FALSE(labels.isEmpty());
            }
            for (const auto& [label, relation] : labels) {
                EXPECT_EQ(label->text(QAccessible::Name), Text(c.name));
            }
        }
    }

    static QString SpokenText(QWidget* widget, QAccessible::Text text) {
        return QAccessible::queryAccessibleInterface(widget)->text(text);
    }

    // Gives null when the window has no child of that name or when the child is not a W. Without a
    // type it finds any widget.
    template <class W = QWidget>
    static W* Find(QWidget* window, const char* name) {
        return window->findChild<W*>(Text(name));
    }
};

// The row titles of the result grid, each the first half of the names of three cells.
constexpr const char* kOrganisational =
    "Стоимость организационных мероприятий, не включающих в себя расходы на строительство объектов "
    "электросетевого хозяйства";
constexpr const char* kLastMile =
    "Стоимость мероприятий, связанных со строительством \"последней мили\", выполняемых сетевой организацией";
constexpr const char* kTotal = "Ориентировочная стоимость технологического присоединения";

// A cell is named by its row and its column, as in a table read aloud: the row title, a comma,
// then the column title.
QByteArray Cell(const char* row, const char* column) { return QByteArray(row) + ", " + column; }

// Reads the main window twice, first untouched and then after the steps, so that both the starting
// values and the charged ones are checked as spoken.
TEST_F(Accessibility, MainWindowInputsPanelsReportAndButtons) {
    // Row by row, three columns each, so a cell's index is row * 3 + column: the total with VAT is
    // 2 * 3 + 2 = 8.
    const QByteArray cells[9] = {
        Cell(kOrganisational, "без НДС, руб."),
        Cell(kOrganisational, "НДС, руб."),
        Cell(kOrganisational, "с НДС, руб."),
        Cell(kLastMile, "без НДС, руб."),
        Cell(kLastMile, "НДС, руб."),
        Cell(kLastMile, "с НДС, руб."),
        Cell(kTotal, "без НДС, руб."),
        Cell(kTotal, "НДС, руб."),
        Cell(kTotal, "с НДС, руб."),
    };
    // Compares one composed name with the text written out in full, so that a mistake in Cell
    // cannot hide in both the expected names and the check.
    ASSERT_EQ(cells[8], "Ориентировочная стоимость технологического присоединения, с НДС, руб.");
    using enum QAccessible::Role;
    const Spoken before[] = {
        {"Edit1", EditableText, "Значение максимальной присоединяемой мощности, кВт", "0"},
        {"RadioGroup3", Grouping, "Способ расчета"},
        {"RadioGroup3Item0", RadioButton, "ставка за единицу мощности"},
        {"RadioGroup3Item1", RadioButton, "стандартизированная ставка"},
        {"RadioGroup1", Grouping, "Выбирите уровень напряжения"},
        {"RadioGroup1Item1", RadioButton, "6-10 кВ"},
        {"RadioGroup2", Grouping, "Максимальная мощность энергопринимающих устройств заявителя"},
        {"RadioGroup2Item2", RadioButton, "более 150 кВт"},
        {"RadioGroup4", Grouping, "Мероприятия связанные со строительством последней мили"},
        {"RadioGroup4Item0", RadioButton, "Строительство воздушной линии по существующим опорам"},
        {"RadioGroup5", Grouping, "Мероприятия связанные со строительством последней мили"},
        {"RadioGroup5Item2", RadioButton, "Строительство ТП, РТП, ПС"},
        {"Memo1", EditableText, "Отчет", ""},
        {"Button1", Button, "Добавить мероприятие"},
        {"Button2", Button, "Новый расчет"},
        // Blank until the category is charged; the last-mile and total rows show 0 on activation.
        {"Panel6", StaticText, cells[0], ""},
        {"Panel10", StaticText, cells[3], "0"},
        {"Panel16", StaticText, cells[8], "0"},
    };
    ExpectSpoken(mainWindow(), before);
    // The footnote under the power field is given as its description, so its name stays short.
    EXPECT_EQ(SpokenText(mainWindow()->ui().power, QAccessible::Description),
              "* без учета ранее присоединенных в данной точке присоединения энергопринимающих устройств");
    EXPECT_EQ(Find<QLabel>(mainWindow(), "Label1")->buddy(), mainWindow()->ui().power);

    Steps(1, "10", 0, 0);
    // The charge itself is checked first. If it were wrong, the test would stop here and not
    // report every spoken amount as an accessibility failure.
    ASSERT_EQ(PanelText(6), "463.7");
    // VAT is 20 %: 463.7 * 0.2 = 92.74, together 556.44. No measure has been added, so the
    // last-mile row stays at 0 and the total row repeats the organisational one.
    const Spoken after[] = {
        {"Edit1", EditableText, "Значение максимальной присоединяемой мощности, кВт", "10"},
        {"Panel6", StaticText, cells[0], "463.7"},
        {"Panel7", StaticText, cells[1], "92.74"},
        {"Panel8", StaticText, cells[2], "556.44"},
        {"Panel10", StaticText, cells[3], "0"},
        {"Panel11", StaticText, cells[4], "0"},
        {"Panel12", StaticText, cells[5], "0"},
        {"Panel14", StaticText, cells[6], "463.7"},
        {"Panel15", StaticText, cells[7], "92.74"},
        {"Panel16", StaticText, cells[8], "556.44"},
    };
    ExpectSpoken(mainWindow(), after);
    // The bridge on Linux passes descriptions, not value texts, of static text.
    EXPECT_EQ(SpokenText(mainWindow()->ui().resultPanels[kTotalRow][kGrossColumn], QAccessible::Description), "556.44");
}

// Several groups in a dialog have the same labels, so the label alone would not tell their lists
// apart. Each name is therefore the group's title, a colon and the label.
TEST_F(Accessibility, DialogListsAndEditsAreNamedByTheirGroup) {
    using enum QAccessible::Role;
    // The empty value of ComboBox1 holds only while no row is chosen, so this table has to be
    // checked before the test selects one further down.
    const Spoken existingPolesLine[] = {
        {"ComboBox1", ComboBox, "Строительство ВЛ по существующим опорам 0.4: Выбирете из списка", ""},
        {"Edit1", EditableText, "Строительство ВЛ по существующим опорам 0.4: Укажите длину, м", "0"},
        {"Button2", Button, "Добавить"},
        {"ComboBox3", ComboBox, "Строительство ВЛ по существующим опорам 6-10: Выбирете из списка"},
        {"Edit4", EditableText, "Строительство ВЛ по существующим опорам 6-10: Укажите длину, м"},
    };
    // Per kW, no length edits.
    const Spoken perKwLine[] = {
        {"ComboBox1", ComboBox, "Строительство линий электропередачи (ЛЭП) 0,4 кВ до 150 кВт: Выбирете из списка"},
        {"ComboBox4", ComboBox, "Строительство линий электропередачи (ЛЭП) 6-10 кВ свыше 150 кВт: Выбирете из списка"},
        {"Button4", Button, "Добавить"},
    };
    // Titles listed after the list label, a title below the window, edits that are never shown.
    const Spoken recloserDistributionPoint[] = {
        {"ComboBox1", ComboBox,
         "Прокладка кабельной линии методом горизонтально- направленного бурения (прокол) 0,4 до 150 кВт: "
         "Выбирете из списка"},
        {"Edit1", EditableText,
         "Прокладка кабельной линии методом горизонтально- направленного бурения (прокол) 0,4 до 150 кВт: "
         "Укажите длину, м"},
        {"ComboBox2", ComboBox, "Строительство реклоузеров 6-10: Выбирете из списка"},
        {"Edit2", EditableText, "Строительство реклоузеров 6-10: Укажите длину, м"},
        {"ComboBox4", ComboBox, "Строительство распределительных пунктов 6-10: Выбирете из списка"},
    };
    // The length label listed before the title.
    const Spoken galleryDrillingCable[] = {
        {"ComboBox1", ComboBox, "Строительство кабельно линии в галлереях и эстакадах 0,4: Выбирете из списка"},
        {"Edit1", EditableText, "Строительство кабельно линии в галлереях и эстакадах 0,4: Укажите длину, м"},
    };
    // Each table stands for another layout of titles and labels, and the names must come out in
    // the same form from all of them.
    ExpectSpoken(DialogNamed("Form2"), existingPolesLine);
    ExpectSpoken(DialogNamed("Form7"), perKwLine);
    ExpectSpoken(DialogNamed("Form4"), recloserDistributionPoint);
    ExpectSpoken(DialogNamed("Form3"), galleryDrillingCable);

    // A chosen row is the list's value; its label still says what the list is for.
    auto* combo = Find<QComboBox>(DialogNamed("Form2"), "ComboBox1");
    combo->setCurrentIndex(0);
    QAccessibleInterface* list = QAccessible::queryAccessibleInterface(combo);
    EXPECT_EQ(list->text(QAccessible::Value), "изолированный стальной провод сечением до 50 мм2");
    // Exactly one label, asserted before the first entry is read.
    ASSERT_EQ(list->relations(QAccessible::Label).size(), 1);
    EXPECT_EQ(list->relations(QAccessible::Label)[0].first->text(QAccessible::Name),
              "Строительство ВЛ по существующим опорам 0.4: Выбирете из списка");
    // The buddies are what tie a visible label to its list or edit: the first label belongs to the
    // list, the second to the length.
    EXPECT_EQ(Find<QLabel>(DialogNamed("Form2"), "Label1")->buddy(), Find(DialogNamed("Form2"), "ComboBox1"));
    EXPECT_EQ(Find<QLabel>(DialogNamed("Form2"), "Label2")->buddy(), Find(DialogNamed("Form2"), "Edit1"));
}

// Every group of every dialog names its list and edit after a title of its own, and its
// shown list label names the list.
TEST_F(Accessibility, EveryGroupHasATitledListAndEdit) {
    for (MeasureDialog* dialog : App().Dialogs())
        for (const ControlGroup& group : dialog->table().groups) {
            SCOPED_TRACE(dialog->objectName().toStdString() + " variant " + std::to_string(group.variant));
            // Each control is paired with the ending its name must have. A group can lack one of
            // the two, as the per-kW groups have no length edit; its name is then null and the
            // loop passes over it.
            const std::pair<const char*, const char*> inputs[] = {{group.combo(), ": Выбирете из списка"},
                                                                  {group.edit(), ": Укажите длину, м"}};
            for (const auto& [control, label] : inputs) {
                if (!control) continue;
                QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(Find(dialog, control));
                const QString name = iface->text(QAccessible::Name);
                EXPECT_TRUE(name.endsWith(Text(label))) << name.toStdString();
                // The ending alone would satisfy the check above, so more than ten characters of
                // title must stand before it. The list's ending has 20 characters, so its full
                // name needs at least 31.
                EXPECT_GT(name.size(), Text(label).size() + 10) << name.toStdString();
                // Compares the pointers, not the texts, to tell the list from the edit. The label
                // check that follows is for lists only.
                if (control != group.combo()) continue;
                const auto labels = iface->relations(QAccessible::Label);
                ASSERT_EQ(labels.size(), 1) << name.toStdString();
                EXPECT_EQ(labels[0].first->text(QAccessible::Name), name);
            }
        }
}

// At 0,4 kV Form2 shows group 1; the 6-10 kV group 3 is there but hidden. Driven through the
// accessibility interface as a client would (drop its list down and click a row, give its
// edit a text, press its button), it neither chooses nor charges, and the client is told
// it is hidden and greyed.
TEST_F(Accessibility, AHiddenGroupNeitherChoosesNorCharges) {
    Steps(1, "10", 0, 0);
    MeasureDialog* existingPolesLine = DialogNamed("Form2");
    // Set before the dialog is shown, so that the group shown is the one for variant 1.
    State().VariantCode = 1;
    existingPolesLine->show();
    existingPolesLine->activateWindow();
    ASSERT_TRUE(WaitUntil([existingPolesLine] { return existingPolesLine->isActiveWindow(); }));
    // Taken after the dialog is open and before the hidden controls are driven, so any difference
    // found later comes from them.
    const QStringList reportBefore = ReportLines();
    const double totalBefore = State().total.withoutVat;

    auto* list = Find<QComboBox>(existingPolesLine, "ComboBox3");
    QAccessibleInterface* listIface = QAccessible::queryAccessibleInterface(list);
    listIface->actionInterface()->doAction(QAccessibleActionInterface::showMenuAction());
    // The hidden list may refuse to drop down at all, and then there is no row to click. If it
    // does open, row 2 is clicked, and either way nothing may be chosen.
    if (list->view()->isVisible()) {
        const QRect row = list->view()->visualRect(list->model()->index(2, 0));
        QTest::mouseClick(list->view()->viewport(), Qt::LeftButton, {}, row.center());
    }
    // An index of -1 means that no row is selected.
    EXPECT_EQ(list->currentIndex(), -1);
    QAccessible::queryAccessibleInterface(Find<QLineEdit>(existingPolesLine, "Edit3"))
        ->setText(QAccessible::Value, QStringLiteral("100"));
    QAccessibleInterface* add = QAccessible::queryAccessibleInterface(Find<QPushButton>(existingPolesLine, "Button3"));
    add->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    // Lets queued events run first, so a charge that arrived late would still be seen by the
    // checks below.
    QCoreApplication::processEvents();

    EXPECT_EQ(ReportLines(), reportBefore);
    // Compared exactly, without a tolerance, because the total must not have been touched at all.
    EXPECT_EQ(State().total.withoutVat, totalBefore);
    EXPECT_TRUE(State().Measures.empty());
    // The press on the hidden button has not closed the dialog either.
    EXPECT_TRUE(existingPolesLine->isVisible());
    for (const char* name : {"ComboBox3", "Edit3", "Button3", "Label7"}) {
        // Both flags are required, and for the label as well as the inputs: a control that is
        // merely disabled would still be presented as part of the window.
        const QAccessible::State state = QAccessible::queryAccessibleInterface(Find(existingPolesLine, name))->state();
        EXPECT_TRUE(state.invisible && state.disabled) << name;
    }
    // The shown group still works, and a shown group stays usable after another is shown.
    const QAccessible::State shown = QAccessible::queryAccessibleInterface(Find(existingPolesLine, "Button2"))->state();
    // The counterpart from the visible group: neither flag may be set, or a screen reader would
    // pass over a button that works.
    EXPECT_FALSE(shown.invisible || shown.disabled);
}

}  // namespace
}  // namespace tpcalc::test

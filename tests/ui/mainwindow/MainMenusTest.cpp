// The main window's menu bar: every item with its key, enabled exactly when its command
// works, running that command; F10 opens the menus; the menu registers no key itself.
#include <QAction>
#include <QContextMenuEvent>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSignalSpy>

#include "tests/ui/MeasureFixture.h"
#include "ui/mainwindow/CalculationCommands.h"
#include "ui/widgets/Text.h"

namespace tpcalc::test {
namespace {

using MainMenusTest = MeasureFixture;

struct ItemCase {
    const char* menu;
    const char* item;  // as shown, without its mnemonic
    const char* keys;  // shown after it; "" none
    QAction* CalculationCommands::*command;
    // Enabled in a fresh window, once the category is charged, once a measure is added.
    bool fresh, charged, added;
};
const ItemCase kItems[] = {
    {"Файл", "Открыть расчет…", "Ctrl+O", &CalculationCommands::open, true, true, true},
    {"Файл", "Сохранить PDF…", "Ctrl+S", &CalculationCommands::savePdf, false, true, true},
    {"Файл", "Печать…", "Ctrl+P", &CalculationCommands::print, false, true, true},
    {"Файл", "Предварительный просмотр…", "", &CalculationCommands::preview, false, true, true},
    {"Файл", "Копировать", "Ctrl+Shift+C", &CalculationCommands::copy, false, true, true},
    {"Файл", "Выход", "Ctrl+Q", &CalculationCommands::quit, true, true, true},
    {"Правка", "Отменить последнее мероприятие", "Ctrl+Z", &CalculationCommands::takeBack, false, false, true},
    {"Расчет", "Новый расчет", "Ctrl+N", &CalculationCommands::newCalculation, true, true, true},
    {"Расчет", "Сравнение способов…", "Ctrl+M", &CalculationCommands::compare, false, true, true},
    {"Расчет", "Тарифы…", "Ctrl+T", &CalculationCommands::tariffs, true, true, true},
    {"Справка", "Справка", "F1", &CalculationCommands::help, true, true, true},
    {"Справка", "О программе", "", &CalculationCommands::about, true, true, true},
};

QString Plain(QString text) { return text.remove(QLatin1Char('&')); }

QAction* Item(QMenuBar* bar, const char* menu, const char* item) {
    for (QAction* title : bar->actions())
        if (Plain(title->text()) == Text(menu))
            for (QAction* a : title->menu()->actions())
                if (Plain(a->text().section(QLatin1Char('\t'), 0, 0)) == Text(item)) return a;
    return nullptr;
}

TEST_F(MainMenusTest, EveryItemShowsItsKeyIsEnabledWhenItsCommandWorksAndRunsIt) {
    QStringList titles;
    for (QAction* title : mainWindow()->menuBar()->actions()) titles << Plain(title->text());
    EXPECT_EQ(titles, (QStringList{Text("Файл"), Text("Правка"), Text("Расчет"), Text("Справка")}));
    const auto expectEnabled = [&](bool ItemCase::*stage, const char* when) {
        for (const ItemCase& c : kItems) {
            QAction* item = Item(mainWindow()->menuBar(), c.menu, c.item);
            ASSERT_NE(item, nullptr) << c.item;
            EXPECT_EQ(item->isEnabled(), c.*stage) << c.item << ' ' << when;
            EXPECT_EQ(item->isEnabled(), (mainWindow()->commands().*c.command)->isEnabled()) << c.item << ' ' << when;
        }
    };
    expectEnabled(&ItemCase::fresh, "fresh");
    Steps(1, "10", 0, 1);
    expectEnabled(&ItemCase::charged, "charged");
    AddMeasure(4, 0, 0, "100");
    expectEnabled(&ItemCase::added, "added");

    CalculationCommands& commands = mainWindow()->commands();
    for (const ItemCase& c : kItems) {
        SCOPED_TRACE(c.item);
        QAction* item = Item(mainWindow()->menuBar(), c.menu, c.item);
        QAction* command = commands.*c.command;
        // The key is the command's own; the item shows it and registers none.
        EXPECT_EQ(command->shortcut(), QKeySequence(QString::fromLatin1(c.keys)));
        EXPECT_TRUE(item->shortcut().isEmpty());
        EXPECT_EQ(item->text().section(QLatin1Char('\t'), 1), command->shortcut().toString(QKeySequence::NativeText));
        // Its command runs, and nothing else: the command's own work is taken out here.
        QObject::disconnect(command, &QAction::triggered, nullptr, nullptr);
        QSignalSpy ran(command, &QAction::triggered);
        item->trigger();
        EXPECT_EQ(ran.count(), 1);
    }
}

TEST_F(MainMenusTest, F10OpensTheFirstMenuAndEveryTitleHasItsLetter) {
    QTest::keyClick(mainWindow(), Qt::Key_F10);
    QMenu* open = nullptr;
    ASSERT_TRUE(WaitUntil([&] { return (open = qobject_cast<QMenu*>(QApplication::activePopupWidget())); }));
    EXPECT_EQ(open, mainWindow()->menus().file);
    open->close();
    for (QAction* title : mainWindow()->menuBar()->actions()) {
        EXPECT_FALSE(QKeySequence::mnemonic(title->text()).isEmpty()) << title->text().toStdString();
        for (QAction* a : title->menu()->actions()) {
            if (a->isSeparator()) continue;
            EXPECT_FALSE(QKeySequence::mnemonic(a->text()).isEmpty()) << a->text().toStdString();
        }
    }
}

}  // namespace
}  // namespace tpcalc::test

namespace tpcalc::test {
namespace {

// A right click on the result grid, the window's background or the report, or Shift+F10
// on a control with no menu of its own, shows the menu bar's commands, all of them, in
// its order; the buttons say what they do.
TEST_F(MainMenusTest, TheGridAndTheWindowHaveTheCommandsMenuTheButtonsTheirTips) {
    const MainWindowControls& ui = mainWindow()->ui();
    QList<QAction*> bar;
    for (const ItemCase& c : kItems) bar << mainWindow()->commands().*c.command;
    for (QWidget* at :
         std::initializer_list<QWidget*>{ui.resultPanels[kOrganisationalRow][kNetColumn], ui.totalRowLabel,
                                         ui.addMeasure, mainWindow()->clientArea(), ui.report->viewport()}) {
        SCOPED_TRACE(at->objectName().toStdString());
        QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(2, 2), at->mapToGlobal(QPoint(2, 2)));
        QApplication::sendEvent(at, &event);
        QMenu* menu = nullptr;
        ASSERT_TRUE(WaitUntil([&] { return (menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())); }));
        QList<QAction*> commands;
        for (QAction* a : menu->actions())
            if (!a->isSeparator()) commands << a;
        // The report's own text commands come first.
        EXPECT_EQ(commands.mid(commands.size() - bar.size()), bar);
        if (at != ui.report->viewport()) {
            EXPECT_EQ(commands.size(), bar.size());
        }
        menu->close();
    }
    for (QPushButton* button : {mainWindow()->ui().addMeasure, mainWindow()->ui().newCalculation}) {
        EXPECT_FALSE(button->toolTip().isEmpty());
        EXPECT_EQ(button->accessibleDescription(), button->toolTip());
    }
}

}  // namespace
}  // namespace tpcalc::test

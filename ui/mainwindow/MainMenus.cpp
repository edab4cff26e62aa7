#include "ui/mainwindow/MainMenus.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QShortcut>

#include "ui/mainwindow/CalculationCommands.h"
#include "ui/widgets/Text.h"

namespace tpcalc {
namespace {

// A menu's item: its text and the command it runs; no command, a separator.
struct MenuItemRow {
    const char* text;
    QAction* CalculationCommands::*command;
};
constexpr MenuItemRow kSeparator{nullptr, nullptr};

struct MenuRow {
    const char* title;
    QMenu* MainMenus::*menu;
    std::initializer_list<MenuItemRow> items;
};

const MenuRow kMenus[] = {
    {"&Файл",
     &MainMenus::file,
     {{"&Открыть расчет…", &CalculationCommands::open},
      kSeparator,
      {"&Сохранить PDF…", &CalculationCommands::savePdf},
      {"&Печать…", &CalculationCommands::print},
      {"Пр&едварительный просмотр…", &CalculationCommands::preview},
      {"&Копировать", &CalculationCommands::copy},
      kSeparator,
      {"В&ыход", &CalculationCommands::quit}}},
    {"&Правка", &MainMenus::edit, {{"&Отменить последнее мероприятие", &CalculationCommands::takeBack}}},
    {"&Расчет",
     &MainMenus::calculation,
     {{"&Новый расчет", &CalculationCommands::newCalculation},
      {"&Сравнение способов…", &CalculationCommands::compare},
      {"&Тарифы…", &CalculationCommands::tariffs}}},
    {"&Справка",
     &MainMenus::help,
     {{"&Справка", &CalculationCommands::help}, {"&О программе", &CalculationCommands::about}}},
};

}  // namespace

QAction* AddCommandItem(QMenu& menu, const char* text, QAction* command) {
    // The key is shown after a tab, as the menu shows an item's own shortcut: the command
    // keeps the key, and the window's controls keep theirs.
    QString label = Text(text);
    if (!command->shortcut().isEmpty())
        label += QLatin1Char('\t') + command->shortcut().toString(QKeySequence::NativeText);
    QAction* item = menu.addAction(label);
    item->setEnabled(command->isEnabled());
    QObject::connect(command, &QAction::enabledChanged, item, &QAction::setEnabled);
    QObject::connect(item, &QAction::triggered, command, [command] {
        if (command->isEnabled()) command->trigger();
    });
    return item;
}

namespace {

void AddItems(QMenu& menu, const MenuRow& row, const CalculationCommands& commands) {
    for (const MenuItemRow& item : row.items)
        if (!item.command)
            menu.addSeparator();
        else
            AddCommandItem(menu, item.text, commands.*item.command);
}

}  // namespace

void AddEveryCommand(QMenu& menu, const CalculationCommands& commands) {
    // The commands themselves: a context menu shows each with its key.
    for (const MenuRow& row : kMenus) {
        if (!menu.isEmpty()) menu.addSeparator();
        for (const MenuItemRow& item : row.items)
            if (!item.command)
                menu.addSeparator();
            else
                menu.addAction(commands.*item.command);
    }
}

void ShowCommandsMenu(CalculationCommands& commands, const QPoint& at) {
    commands.Update();
    auto* menu = new QMenu;
    menu->setAttribute(Qt::WA_DeleteOnClose);
    AddEveryCommand(*menu, commands);
    menu->popup(at);
}

MainMenus BuildMainMenus(QMenuBar& bar, QWidget& window, const CalculationCommands& commands) {
    MainMenus menus;
    for (const MenuRow& row : kMenus) {
        QMenu* menu = bar.addMenu(Text(row.title));
        menu->setFont(bar.font());  // a menu is a window of its own: it inherits no font
        AddItems(*menu, row, commands);
        menus.*row.menu = menu;
    }
    // As on other desktops: F10 opens the first menu, arrows walk on from there.
    auto* f10 = new QShortcut(QKeySequence(Qt::Key_F10), &window);
    QObject::connect(f10, &QShortcut::activated, &bar,
                     [&bar, first = menus.file] { bar.setActiveAction(first->menuAction()); });
    return menus;
}

}  // namespace tpcalc

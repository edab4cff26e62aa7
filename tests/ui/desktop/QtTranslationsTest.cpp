// Qt's own texts follow the user's language; the program's texts do not change with it.
#include <QAction>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>

#include "tests/ui/Fixture.h"
#include "ui/desktop/QtTranslations.h"
#include "ui/widgets/Text.h"

namespace tpcalc::test {
namespace {

class Translations : public UiFixture {
protected:
    void TearDown() override {
        LoadQtTranslations(QLocale(QLocale::English));  // none: Qt's own English
        UiFixture::TearDown();
    }

    static QStringList MenuTexts(QMenu* menu) {
        QStringList texts;
        for (QAction* a : menu->actions())
            if (!a->isSeparator()) texts << a->text().remove('&').section('\t', 0, 0);
        delete menu;
        return texts;
    }
};

TEST_F(Translations, ContextMenusAndTheBoxButtonInRussian) {
    ASSERT_TRUE(LoadQtTranslations(QLocale(QLocale::Russian, QLocale::Russia)));
    const QStringList edit = MenuTexts(mainWindow()->ui().power->createStandardContextMenu());
    const QStringList report = MenuTexts(mainWindow()->ui().report->createStandardContextMenu());
    for (const QStringList& menu : {edit, report}) {
        SCOPED_TRACE(menu.join(" | ").toStdString());
        for (const char* start : {"Отменить", "Вырезать", "Копировать", "Вставить", "Выделить вс"})
            EXPECT_EQ(menu.filter(QRegularExpression(QStringLiteral("^") + Text(start))).size(), 1) << start;
    }
    // Qt's Russian for the box's button is "OK" as well; the Cancel it never shows is not.
    QMessageBox box(QMessageBox::Critical, QStringLiteral("tpcalc"), QStringLiteral("x."),
                    QMessageBox::Ok | QMessageBox::Cancel);
    EXPECT_EQ(box.button(QMessageBox::Cancel)->text().remove('&'), "Отмена");
    // The program's own texts stay as they are.
    EXPECT_EQ(mainWindow()->ui().newCalculation->text(), "Новый расчет");
}

TEST_F(Translations, EnglishLocaleKeepsQtsOwnTexts) {
    LoadQtTranslations(QLocale(QLocale::English));
    EXPECT_TRUE(MenuTexts(mainWindow()->ui().power->createStandardContextMenu()).contains("Copy"));
}

}  // namespace
}  // namespace tpcalc::test

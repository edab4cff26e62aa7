// A screen reader hears the estimated total when it changes: the status bar's notice (a
// notification, which Orca speaks when it is shown) is shown again with the new total,
// and only then. (Shown, Qt tells the accessibility bus "showing"; offscreen there is no
// bus, so the test counts the showings.)
#include <QAccessible>
#include <QStatusBar>

#include "tests/ui/MeasureFixture.h"

namespace tpcalc::test {
namespace {

class Showings : public QObject {
public:
    QStringList texts;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show) texts << static_cast<QLabel*>(watched)->text();
        return false;
    }
};

using TotalNoticeTest = MeasureFixture;

TEST_F(TotalNoticeTest, TheTotalIsAnnouncedWhenItChangesAndOnlyThen) {
    QLabel* notice = mainWindow()->statusBar()->findChild<QLabel*>(QStringLiteral("TotalNotice"));
    ASSERT_NE(notice, nullptr);
    QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(notice);
    ASSERT_NE(reader, nullptr);
    EXPECT_EQ(reader->role(), QAccessible::Notification);
    Showings shown;
    notice->installEventFilter(&shown);
    const auto total = [this] { return Text("Ориентировочная стоимость с НДС: %1 руб.").arg(PanelText(16)); };
    ActivateMainWindow();
    EXPECT_TRUE(shown.texts.isEmpty()) << "a fresh calculation's zero";
    Steps(1, "10", 0, 0);
    const QString charged = total();
    AddMeasure(4, 0, 0, "100");
    ActivateMainWindow();  // again, nothing changed: nothing said
    EXPECT_EQ(shown.texts, (QStringList{charged, total()}));
    EXPECT_EQ(reader->text(QAccessible::Name), total());
    notice->removeEventFilter(&shown);
}

}  // namespace
}  // namespace tpcalc::test

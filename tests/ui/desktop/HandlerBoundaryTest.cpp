// The real error box, once: plain text whatever was pasted, the application's title,
// one button; closing it lets the program go on.
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTimer>

#include "tests/ui/Fixture.h"
#include "ui/desktop/MessageBoxFit.h"
#include "ui/widgets/Text.h"

namespace tpcalc::test {
namespace {

class ErrorBox : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        previous_ = SetErrorPresenter(ShowCriticalBox);
    }
    void TearDown() override {
        SetErrorPresenter(previous_);
        UiFixture::TearDown();
    }

    struct Seen {
        QString title, text, label, button;
        Qt::TextFormat format = Qt::AutoText;
        Qt::TextFormat labelFormat = Qt::AutoText;
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        int buttons = 0;
        QRect frame, buttonRect;  // the button's within the box
    };

    // Once the next box is up: reads it, then presses its button as a user would.
    void ReadAndCloseTheNextBox() {
        auto* poll = new QTimer(mainWindow());
        QObject::connect(poll, &QTimer::timeout, poll, [this, poll] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box) return;
            poll->deleteLater();
            poll->stop();
            seen_.title = box->windowTitle();
            seen_.text = box->text();
            seen_.format = box->textFormat();
            seen_.icon = box->icon();
            seen_.buttons = static_cast<int>(box->buttons().size());
            seen_.frame = box->frameGeometry();
            if (auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"))) {
                seen_.label = label->text();
                seen_.labelFormat = label->textFormat();
            }
            QAbstractButton* ok = box->button(QMessageBox::Ok);
            if (!ok) return box->reject();
            seen_.button = ok->text();
            seen_.buttonRect = QRect(ok->mapTo(box, QPoint(0, 0)), ok->size());
            QTest::keyClick(ok, Qt::Key_Space);
        });
        poll->start(10);
    }

    Seen seen_;

private:
    ErrorPresenter previous_;
};

TEST_F(ErrorBox, ShowsPastedMarkupAsPlainText) {
    ClickRadio(3, 1);
    mainWindow()->ui().power->setText(QStringLiteral("<b>5</b><img src=\"/etc/passwd\">"));
    ReadAndCloseTheNextBox();
    ClickRadio(1, 0);  // the box runs modal inside the click and is closed by the timer

    const QString expected = QStringLiteral("'<b>5</b><img src=\"/etc/passwd\">' is not a valid floating point value.");
    EXPECT_EQ(seen_.text, expected);
    EXPECT_EQ(seen_.label, expected);
    EXPECT_EQ(seen_.format, Qt::PlainText);
    EXPECT_EQ(seen_.labelFormat, Qt::PlainText);
    EXPECT_EQ(seen_.icon, QMessageBox::Critical);
    EXPECT_EQ(seen_.buttons, 1);
    EXPECT_FALSE(seen_.button.isEmpty());
    EXPECT_FALSE(seen_.title.isEmpty());
    // Closed, the program goes on: the power can be corrected and the step taken.
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    mainWindow()->ui().power->setText(QStringLiteral("5"));
    ClickRadio(1, 0);
    EXPECT_FALSE(mainWindow()->ui().power->isEnabled());
}

// A message that quotes a whole pasted edit (some 32 760 characters) fits the screen's free area with
// its button; it says it was shortened. On a smaller screen too.
TEST_F(ErrorBox, ALongMessageFitsTheScreenWithItsButton) {
    ClickRadio(3, 1);
    const QString pasted = QString(32760, u'0') + QStringLiteral("1x");
    mainWindow()->ui().power->setText(pasted);
    ReadAndCloseTheNextBox();
    ClickRadio(1, 0);
    const QRect screen = mainWindow()->screen()->availableGeometry();
    EXPECT_LE(seen_.frame.width(), screen.width());
    EXPECT_LE(seen_.frame.height(), screen.height());
    EXPECT_TRUE(QRect(QPoint(0, 0), seen_.frame.size()).contains(seen_.buttonRect)) << seen_.buttonRect.y();
    EXPECT_TRUE(seen_.text.startsWith(QStringLiteral("'000"))) << seen_.text.left(20).toStdString();
    EXPECT_TRUE(seen_.text.contains(Text("[сообщение сокращено, показано знаков: ")))
        << seen_.text.right(80).toStdString();
    EXPECT_TRUE(seen_.text.endsWith(
        Text(" из %1]").arg(QStringLiteral("'%1' is not a valid floating point value.").arg(pasted).size())))
        << seen_.text.right(80).toStdString();

    for (const QRect room : {QRect(0, 0, 640, 400), QRect(0, 0, 1600, 1000)}) {
        QMessageBox box(QMessageBox::Critical, QStringLiteral("tpcalc"), QString(), QMessageBox::Ok);
        SetTextToFit(box, pasted, room);
        box.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&box));
        EXPECT_LE(box.frameGeometry().height(), room.height()) << room.width();
        EXPECT_LE(box.frameGeometry().width(), room.width()) << room.width();
        const QAbstractButton* ok = box.button(QMessageBox::Ok);
        EXPECT_TRUE(box.rect().contains(QRect(ok->mapTo(&box, QPoint(0, 0)), ok->size()))) << room.width();
    }
    // A message that fits is shown as it is.
    QMessageBox box;
    const QString usual =
        Text("Не удалось начать новый расчет: программа «/usr/bin/tpcalc» не запускается. Текущий расчет сохранен.");
    SetTextToFit(box, usual, QRect(0, 0, 1366, 768));
    EXPECT_EQ(box.text(), usual);
}

}  // namespace
}  // namespace tpcalc::test

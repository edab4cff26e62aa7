// The real error box, once: plain text whatever was pasted, the application's title,
// one button; closing it lets the program go on.
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include "tests/ui/Fixture.h"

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
    };

    // Once the next box is up: reads it, then presses its button as a user would.
    void ReadAndCloseTheNextBox() {
        auto* poll = new QTimer(form1());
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
            if (auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"))) {
                seen_.label = label->text();
                seen_.labelFormat = label->textFormat();
            }
            QAbstractButton* ok = box->button(QMessageBox::Ok);
            if (!ok) return box->reject();
            seen_.button = ok->text();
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
    form1()->ui().Edit1->setText(QStringLiteral("<b>5</b><img src=\"/etc/passwd\">"));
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
    form1()->ui().Edit1->setText(QStringLiteral("5"));
    ClickRadio(1, 0);
    EXPECT_FALSE(form1()->ui().Edit1->isEnabled());
}

}  // namespace
}  // namespace tpcalc::test

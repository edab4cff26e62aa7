#pragma once
// Shared fixture of the widget tests: a fresh set of the fourteen windows per test,
// error boxes captured instead of shown (one nobody expected fails the test).
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QGroupBox>
#include <QTest>

#include "ui/HandlerBoundary.h"
#include "ui/Unit1.h"
#include "ui/Windows.h"
#include "ui/dialogs/MeasureDialog.h"

namespace tpcalc::test {

class UiFixture : public ::testing::Test {
protected:
    void SetUp() override {
        State() = CalculationState{};
        previous_ = SetErrorPresenter([this](QWidget*, const QString& title, const QString& text) {
            errorTitles_.push_back(title);
            errors_.push_back(text);
        });
        CreateWindows();
        form1()->show();
        form1()->activateWindow();
        QTRY_VERIFY(form1()->isActiveWindow());
    }

    void TearDown() override {
        DestroyWindows();
        SetErrorPresenter(previous_);
        EXPECT_TRUE(errors_.isEmpty()) << "unexpected error box: " << errors_.join(" | ").toStdString();
    }

    TForm1* form1() const { return App().Form1; }

    // The error box texts shown since the last call; the test has expected them.
    QStringList TakeErrors() {
        QStringList taken = errors_;
        errors_.clear();
        return taken;
    }

    QStringList ReportLines() const {
        const QString text = form1()->Memo1->toPlainText();
        return text.isEmpty() ? QStringList{} : text.split('\n');
    }

    QString PanelText(int n) const {
        auto* panel = form1()->findChild<QLabel*>(QStringLiteral("Panel%1").arg(n));
        return panel ? panel->text() : QStringLiteral("<no Panel%1>").arg(n);
    }

    // Clicks item `item` of Form1's RadioGroupN with the mouse (items are the group's
    // radio buttons in creation order).
    void ClickRadio(int group, int item) {
        auto* box = form1()->findChild<QGroupBox*>(QStringLiteral("RadioGroup%1").arg(group));
        ASSERT_NE(box, nullptr);
        const auto buttons = box->findChildren<QRadioButton*>(Qt::FindDirectChildrenOnly);
        ASSERT_LT(item, buttons.size());
        QTest::mouseClick(buttons[item], Qt::LeftButton);
    }

    // Types the power into Edit1, then answers the three steps.
    // method: 0 per kW, 1 standardized; voltage: 0 "0,4 кВ", 1 "6-10 кВ".
    void Steps(int method, const QString& power, int voltage, int category) {
        auto* edit = form1()->findChild<QLineEdit*>(QStringLiteral("Edit1"));
        ASSERT_NE(edit, nullptr);
        edit->clear();
        QTest::keyClicks(edit, power);
        ClickRadio(3, method);
        ClickRadio(1, voltage);
        ClickRadio(2, category);
    }

    // Writes the variant and shows the dialog as the routing does, then waits for activation.
    void OpenDialog(MeasureDialog* dialog, int variant) {
        State().VariantCode = variant;
        dialog->show();
        dialog->raise();
        dialog->activateWindow();
        QTRY_VERIFY(dialog->isActiveWindow());
    }

    // Brings Form1 back to the front and waits until its activation has run.
    void ActivateForm1() {
        form1()->activateWindow();
        QTRY_VERIFY(form1()->isActiveWindow());
    }

private:
    ErrorPresenter previous_;
    QStringList errors_;
    QStringList errorTitles_;
};

}  // namespace tpcalc::test

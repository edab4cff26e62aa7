#pragma once
// Shared fixture of the widget tests: a fresh set of the program's windows per test,
// error boxes captured instead of shown (one nobody expected fails the test), and
// starting or ending the program recorded instead of done.
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTest>
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <span>

#include "tests/ui/BuiltinRows.h"
#include "ui/Windows.h"
#include "ui/desktop/HandlerBoundary.h"
#include "ui/desktop/ProgramControl.h"
#include "ui/dialogs/MeasureDialog.h"
#include "ui/mainwindow/CalculationCommands.h"
#include "ui/mainwindow/MainWindow.h"
#include "ui/widgets/Text.h"

// Failures show texts, not code units.
inline void PrintTo(const QString& text, std::ostream* out) { *out << '"' << text.toStdString() << '"'; }
// ... and places and sizes, not bytes.
inline void PrintTo(const QPoint& p, std::ostream* out) { *out << '(' << p.x() << ", " << p.y() << ')'; }
inline void PrintTo(const QSize& s, std::ostream* out) { *out << s.width() << " x " << s.height(); }
inline void PrintTo(const QRect& r, std::ostream* out) {
    *out << '(' << r.x() << ", " << r.y() << ' ' << r.width() << " x " << r.height() << ')';
}

namespace tpcalc::test {

// The result grid's value panels by row, each net, VAT and gross: the numbers of their
// object names (Panel6 ...).
struct GridPanels {
    std::array<int, 3> organisational, lastMile, total;
};
inline constexpr GridPanels kGridPanels{{6, 7, 8}, {10, 11, 12}, {14, 15, 16}};

// Names of the dialog's visible controls, sorted.
inline QStringList VisibleControls(QWidget* dialog) {
    QStringList names;
    for (QWidget* w : dialog->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (w->isVisible() && !w->objectName().isEmpty()) names << w->objectName();
    names.sort();
    return names;
}

// Opens the list's drop-down part and reads the width it is shown at; closes it again.
inline int ShownDropDownWidth(QComboBox* list) {
    list->showPopup();
    QWidget* popup = list->view()->window();
    const int width = popup->isVisible() && popup != list->window() ? popup->width() : -1;
    list->hidePopup();
    return width;
}

// Types text key by key; characters outside ASCII have no key code and arrive as text, as
// from a keyboard layout.
inline void TypeText(QWidget* widget, const QString& text) {
    for (const QChar ch : text) {
        if (ch.unicode() < 128)
            QTest::keyClick(widget, static_cast<char>(ch.unicode()));
        else
            QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(ch), Qt::NoModifier);
    }
}

class UiFixture : public ::testing::Test {
protected:
    void SetUp() override {
        previous_ = SetErrorPresenter([this](QWidget*, const QString& title, const QString& text) {
            errorTitles_.push_back(title);
            errors_.push_back(text);
        });
        // The question before measures not saved go: a test that expects it answers it
        // (AnswerDiscard); else it fails the test, and never waits for a user.
        previousDialogs_ = SetSheetDialogs({});
        SheetDialogs dialogs = previousDialogs_;
        dialogs.confirmDiscard = [this](QWidget*, Leaving) {
            ++discardQuestions_;
            if (!discardAnswer_) errors_.push_back(QStringLiteral("unexpected question: measures not saved"));
            return discardAnswer_.value_or(Discard::Stay);
        };
        SetSheetDialogs(dialogs);
        NewWindows();
        mainWindow()->show();
        mainWindow()->activateWindow();
        ASSERT_TRUE(WaitUntil([this] { return mainWindow()->isActiveWindow(); }))
            << "the main window never became active";
    }

    void TearDown() override {
        app_.reset();
        SetSheetDialogs(previousDialogs_);
        SetErrorPresenter(previous_);
        EXPECT_TRUE(errors_.isEmpty()) << "unexpected error box: " << errors_.join(" | ").toStdString();
    }

    // A fresh set of the program's windows with a fresh calculation, as a new process has;
    // starting or ending the program is recorded instead of done. `tariffs`: as the
    // program's start-up finds them; none: the built-in one alone. `clock`: today as the
    // windows ask for it; none: the day the tariffs were chosen on, for good.
    void NewWindows(std::shared_ptr<const Tariffs> tariffs = nullptr, TariffsToday::Clock clock = {}) {
        app_.reset();
        if (!clock) clock = [day = tariffs ? tariffs->Today() : Today()] { return day; };
        app_ = std::make_unique<Windows>(DialogControls::Now,
                                         ProgramControl{
                                             [this](const QString& executable, const QStringList& arguments) {
                                                 started_.push_back(executable);
                                                 startedArguments_.push_back(arguments);
                                                 return startResult_;
                                             },
                                             [this] { ++quits_; },
                                         },
                                         std::move(tariffs), std::move(clock));
    }

    Windows& App() const { return *app_; }
    CalculationState& State() const { return app_->State(); }
    MainWindow* mainWindow() const { return app_->Main(); }
    MeasureDialog* DialogNamed(const char* name) const { return app_->Dialog(Text(name)); }

    // Runs the event loop until the condition holds (activation arrives through it);
    // false after five seconds. Use with ASSERT_TRUE/EXPECT_TRUE: QTRY_* fail silently here.
    static bool WaitUntil(const std::function<bool()>& condition) { return QTest::qWaitFor(condition, 5000); }

    // The error box texts shown since the last call; the test has expected them.
    QStringList TakeErrors() {
        QStringList taken = errors_;
        errors_.clear();
        return taken;
    }

    // The titles of the error boxes shown since the last call.
    QStringList TakeErrorTitles() {
        QStringList taken = errorTitles_;
        errorTitles_.clear();
        return taken;
    }

    // Executables started as new processes, and how often the program was ended.
    const QStringList& Started() const { return started_; }
    // The arguments each was started with.
    const QList<QStringList>& StartedArguments() const { return startedArguments_; }
    // From now on the fresh instance fails to start, or does what `result` says.
    void FailStarts(StartResult result = StartResult::NotStarted) { startResult_ = result; }
    int Quits() const { return quits_; }

    QStringList ReportLines() const {
        const QString text = mainWindow()->ui().report->toPlainText();
        return text.isEmpty() ? QStringList{} : text.split('\n');
    }

    QString PanelText(int n) const {
        auto* panel = mainWindow()->findChild<QLabel*>(QStringLiteral("Panel%1").arg(n));
        return panel ? panel->text() : QStringLiteral("<no Panel%1>").arg(n);
    }

    // The texts of these panels in order: a row of kGridPanels.
    QStringList Panels(std::span<const int> numbers) const {
        QStringList texts;
        for (int n : numbers) texts << PanelText(n);
        return texts;
    }

    // The nine value panels, row by row.
    QStringList Grid() const {
        return Panels(kGridPanels.organisational) + Panels(kGridPanels.lastMile) + Panels(kGridPanels.total);
    }

    // Clicks item `item` of the main window's RadioGroupN with the mouse (items are the group's
    // radio buttons in creation order).
    void ClickRadio(int group, int item) {
        auto* box = mainWindow()->findChild<QGroupBox*>(QStringLiteral("RadioGroup%1").arg(group));
        ASSERT_NE(box, nullptr);
        const auto buttons = box->findChildren<QRadioButton*>(Qt::FindDirectChildrenOnly);
        ASSERT_LT(item, buttons.size());
        QTest::mouseClick(buttons[item], Qt::LeftButton);
    }

    // Types the power into the power edit, then answers the three steps.
    // method: 0 per kW, 1 standardized; voltage: 0 "0,4 кВ", 1 "6-10 кВ".
    void Steps(int method, const QString& power, int voltage, int category) {
        auto* edit = mainWindow()->findChild<QLineEdit*>(QStringLiteral("Edit1"));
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
        ASSERT_TRUE(WaitUntil([dialog] { return dialog->isActiveWindow(); }))
            << dialog->objectName().toStdString() << " never became active";
    }

    // Shows the dialog afresh at `variant`, closed first if it is open: only a group its
    // activation shows can be used.
    void ReopenDialog(MeasureDialog* dialog, int variant) {
        if (dialog->isVisible()) dialog->close();
        OpenDialog(dialog, variant);
    }

    // From now on "Добавленные мероприятия не сохранены" is answered so; how often it was asked.
    void AnswerDiscard(Discard answer) { discardAnswer_ = answer; }
    int DiscardQuestions() const { return discardQuestions_; }

    // Brings the main window back to the front and waits until its activation has run.
    void ActivateMainWindow() {
        mainWindow()->activateWindow();
        ASSERT_TRUE(WaitUntil([this] { return mainWindow()->isActiveWindow(); }))
            << "the main window never became active";
    }

private:
    std::unique_ptr<Windows> app_;
    ErrorPresenter previous_;
    SheetDialogs previousDialogs_;
    std::optional<Discard> discardAnswer_;
    int discardQuestions_ = 0;
    QStringList started_;
    QList<QStringList> startedArguments_;
    StartResult startResult_ = StartResult::Shown;
    int quits_ = 0;
    QStringList errors_;
    QStringList errorTitles_;
};

}  // namespace tpcalc::test

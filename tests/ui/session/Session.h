#pragma once
// The long random session's fixture, declared once and defined in its parts beside it:
// Actions.cpp (what a user does to what is on screen), Expectations.cpp (what each action
// must leave behind), Checks.cpp (what is checked after it). The loop and the test are
// tests/ui/RandomSessionTest.cpp; the oracle of the totals and the typed texts, Model.h.
#include <QAbstractButton>
#include <QAbstractItemView>
#include <QClipboard>
#include <QComboBox>
#include <QDialog>
#include <QGuiApplication>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QPushButton>
#include <QTimer>
#include <deque>
#include <iostream>
#include <optional>
#include <random>

#include "core/KeyFilter.h"
#include "core/MessageText.h"
#include "core/NumberText.h"
#include "tests/ui/Fixture.h"
#include "tests/ui/session/Model.h"
#include "ui/dialogs/Routing.h"
#include "ui/mainwindow/CalculationCommands.h"
#include "ui/widgets/RadioGroup.h"

namespace tpcalc::test::session {

// What one action must leave behind.
struct Expect {
    enum class Memo { Unchanged, Appended, OneLine, LosesLine, Free } memo = Memo::Unchanged;
    QString line;                     // the one line of Memo::OneLine and Memo::LosesLine
    QStringList errors;               // the error box texts, in order
    Model model;                      // the totals after the action
    MeasureDialog* closes = nullptr;  // hidden, reset, and the main window active again
    MeasureDialog* staysOpen = nullptr;
    MeasureDialog* opens = nullptr;  // shown and active with the group of `variant`
    int variant = 0;
    bool quits = false;  // the program ends (and maybe starts anew)
    bool starts = false;
    bool fromCloseBox = false;
    bool copyPressed = false;  // Ctrl+Shift+C: with `copies`, the clipboard gets the sheet,
    bool copies = false;       // without, it keeps what it held
};

struct Stats {
    int lines = 0, noRow = 0, errors = 0, closeBoxes = 0, restarts = 0, mostOpen = 0, popups = 0, takenBack = 0,
        copies = 0;
};

inline QString Printable(QString text) {
    return text.replace('\t', QStringLiteral("\\t")).replace('\b', QStringLiteral("\\b"));
}

inline std::string NameOf(const QWidget* w) {
    return (w->window()->objectName() + '.' + w->objectName()).toStdString();
}

class RandomSessionTest : public UiFixture {
protected:
    void SetUp() override;
    void TearDown() override;
    void Run(std::uint64_t seed, long long actions);
    Stats stats_;

private:
    static void QuietHandler(QtMsgType type, const QMessageLogContext& context, const QString& message);
    static inline QtMessageHandler previousHandler_ = nullptr;
    enum Action {
        Click,
        PickMeasure,
        FillAndAdd,
        Type,
        Paste,
        Choose,
        CloseBox,
        Activate,
        TypeInMemo,
        NewCalculation,
        CloseMain,
        TakeBack,
        Copy
    };
    Expect Act(std::string& action);

    // What is on screen (Actions.cpp).
    std::vector<QWidget*> VisibleWindows() const;
    // The program's own controls (named, not Qt's inner parts) a user can reach now.
    template <class W>
    std::vector<W*> Usable() const {
        std::vector<W*> found;
        for (QWidget* window : VisibleWindows())
            for (W* w : window->findChildren<W*>())
                if (!w->objectName().isEmpty() && !w->objectName().startsWith("qt_") && w->isVisible() &&
                    w->isEnabled())
                    found.push_back(w);
        return found;
    }
    template <class T>
    T* AnyOf(const std::vector<T*>& items) {
        if (items.empty()) return nullptr;
        return items[std::uniform_int_distribution<std::size_t>(0, items.size() - 1)(rng_)];
    }
    int Between(int low, int high) { return std::uniform_int_distribution<int>(low, high)(rng_); }
    void Focus(QWidget* w);

    // The actions (Actions.cpp).
    Expect ClickAny(std::string& action);
    Expect ClickOn(QWidget* target, std::string& action);
    std::optional<Expect> PickAndRoute(std::string& action);
    std::optional<Expect> FillGroupAndAdd(std::string& action);
    std::optional<Expect> TypeInto(std::string& action);
    std::optional<Expect> PasteInto(std::string& action);
    std::optional<Expect> ChooseRow(std::string& action);
    std::optional<Expect> CloseDialog(std::string& action);
    Expect ActivateAny(std::string& action);
    Expect TypeMemo(std::string& action);
    Expect PressNewCalculation(std::string& action);
    Expect CloseMainWindow(std::string& action);
    Expect TakeBackLast(std::string& action);
    Expect CopyCalculation(std::string& action);

    // The expectations (Expectations.cpp).
    Expect Unchanged() const;
    Expect ExpectClick(QWidget* target);
    Expect ExpectAdd(MeasureDialog* dialog, const ControlGroup& group);
    static QLineEdit* Edit(MeasureDialog* dialog, const char* name);
    static int Refused(const QString& text);
    static bool HasKeyFilter(QLineEdit* edit);
    static int MarginOf(QComboBox* combo);

    // After the action (Checks.cpp).
    void Settle(const Expect& e);
    void Check(const Expect& e, const QString& memoBefore, std::vector<std::string>& problems);
    void CheckPanels(std::vector<std::string>& problems) const;
    void CheckReport(const Expect& e, const QString& before, const QString& now, std::vector<std::string>& problems);
    void CheckCopy(const Expect& e, std::vector<std::string>& problems) const;
    void StartOver();

    std::uint64_t seed_ = 0;
    std::mt19937_64 rng_;
    Model model_;
    std::deque<std::string> trace_;
    std::vector<std::string> strays_;
    QTimer watchdog_;
    int quitsSeen_ = 0;
    int startsSeen_ = 0;
    bool memoTyped_ = false;  // the user has typed into this calculation's report
};

}  // namespace tpcalc::test::session

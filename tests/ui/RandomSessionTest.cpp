// A long session of random user actions through the real windows, checked after every
// action against an independent model of the totals and the report. The seed and the
// number of actions come from TPCALC_SESSION_SEED and TPCALC_SESSION_ACTIONS (2000);
// a failure prints both for a replay.
#include <QAbstractButton>
#include <QAbstractItemView>
#include <QComboBox>
#include <QDialog>
#include <QMessageBox>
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
#include "tests/ui/RandomSession.h"
#include "ui/RadioGroup.h"
#include "ui/Routing.h"

namespace tpcalc::test {
namespace {

using session::Model;

constexpr std::uint64_t kDefaultSeed = 20250611;
constexpr long long kDefaultActions = 2000;

long long EnvNumber(const char* name, long long fallback) {
    const QByteArray value = qgetenv(name);
    bool ok = false;
    const long long n = value.toLongLong(&ok);
    return ok ? n : fallback;
}

// What one action must leave behind.
struct Expect {
    enum class Memo { Unchanged, Appended, OneLine, Free } memo = Memo::Unchanged;
    QString line;                       // the one line of Memo::OneLine
    QStringList errors;                 // the error box texts, in order
    Model model;                        // the totals after the action
    MeasureDialog* closes = nullptr;    // hidden, reset, and Form1 active again
    MeasureDialog* staysOpen = nullptr;
    MeasureDialog* opens = nullptr;     // shown and active with the group of `variant`
    int variant = 0;
    bool quits = false;                 // the program ends (and maybe starts anew)
    bool starts = false;
    bool fromCloseBox = false;
};

struct Stats {
    int lines = 0, noRow = 0, errors = 0, closeBoxes = 0, restarts = 0, mostOpen = 0, popups = 0;
};

QString Printable(QString text) {
    return text.replace('\t', QStringLiteral("\\t")).replace('\b', QStringLiteral("\\b"));
}

std::string NameOf(const QWidget* w) {
    return (w->window()->objectName() + '.' + w->objectName()).toStdString();
}

// Characters outside ASCII have no key code: they arrive as text, as from a keyboard layout.
void TypeText(QWidget* widget, const QString& text) {
    for (const QChar ch : text) {
        if (ch.unicode() < 128)
            QTest::keyClick(widget, static_cast<char>(ch.unicode()));
        else
            QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(ch), Qt::NoModifier);
    }
}

class RandomSessionTest : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        // A box shown past the captured presenter would wait for a user: close it and fail.
        watchdog_.setInterval(50);
        QObject::connect(&watchdog_, &QTimer::timeout, [this] {
            if (QWidget* modal = QApplication::activeModalWidget()) {
                strays_.push_back(std::string("modal window ") + modal->metaObject()->className());
                modal->close();
            }
        });
        watchdog_.start();
        previousHandler_ = qInstallMessageHandler(QuietHandler);
    }

    void TearDown() override {
        qInstallMessageHandler(previousHandler_);
        watchdog_.stop();
        UiFixture::TearDown();
    }

    void Run(std::uint64_t seed, long long actions) {
        seed_ = seed;
        rng_.seed(seed);
        for (long long i = 0; i < actions; ++i) {
            std::string action;
            Expect expect;
            const QString memoBefore = form1()->ui().Memo1->toPlainText();
            std::vector<std::string> problems;
            try {
                expect = Act(action);
                Settle(expect);
            } catch (const std::exception& e) {
                problems.push_back(std::string("exception escaped: ") + e.what());
            } catch (...) {
                problems.push_back("exception escaped");
            }
            trace_.push_back(action);
            if (trace_.size() > 25) trace_.pop_front();
            Check(expect, memoBefore, problems);
            if (!problems.empty()) {
                std::string report;
                for (const std::string& p : problems) report += "\n  " + p;
                std::string recent;
                for (const std::string& a : trace_) recent += "\n  " + a;
                ADD_FAILURE() << "seed " << seed_ << ", action " << i << " (" << action << "):" << report
                              << "\nlast actions:" << recent << "\nreplay: TPCALC_SESSION_SEED=" << seed_
                              << " TPCALC_SESSION_ACTIONS=" << i + 1;
                return;
            }
            if (expect.quits) StartOver();
        }
    }

    Stats stats_;

private:
    // The offscreen platform can neither raise a window nor grab the keyboard for a
    // drop-down, and says so each time.
    static void QuietHandler(QtMsgType type, const QMessageLogContext& context, const QString& message) {
        if (message == QLatin1String("This plugin does not support raise()") ||
            message == QLatin1String("This plugin does not support grabbing the keyboard"))
            return;
        if (previousHandler_)
            previousHandler_(type, context, message);
        else
            std::cerr << message.toStdString() << std::endl;
    }
    static inline QtMessageHandler previousHandler_ = nullptr;

    enum Action {
        Click, PickMeasure, FillAndAdd, Type, Paste, Choose, CloseBox, Activate, TypeInMemo, NewCalculation, CloseMain
    };

    Expect Act(std::string& action) {
        static const std::vector<double> kWeights{30, 10, 8, 10, 10, 12, 6, 8, 2, 0.3, 0.1};
        std::discrete_distribution<int> pick(kWeights.begin(), kWeights.end());
        switch (pick(rng_)) {
            case PickMeasure: if (auto e = PickAndRoute(action)) return *e; break;
            case FillAndAdd: if (auto e = FillGroupAndAdd(action)) return *e; break;
            case Type: if (auto e = TypeInto(action)) return *e; break;
            case Paste: if (auto e = PasteInto(action)) return *e; break;
            case Choose: if (auto e = ChooseRow(action)) return *e; break;
            case CloseBox: if (auto e = CloseDialog(action)) return *e; break;
            case Activate: return ActivateAny(action);
            case TypeInMemo: return TypeMemo(action);
            case NewCalculation: return PressNewCalculation(action);
            case CloseMain: return CloseMainWindow(action);
            default: break;
        }
        return ClickAny(action);
    }

    // --- what is on screen ---

    std::vector<QWidget*> VisibleWindows() const {
        std::vector<QWidget*> windows{form1()};
        for (MeasureDialog* d : App().Dialogs()) windows.push_back(d);
        std::erase_if(windows, [](QWidget* w) { return !w->isVisible(); });
        return windows;
    }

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

    // A click or a key goes to the active window: bring its window to the front first.
    void Focus(QWidget* w) {
        QWidget* window = w->window();
        if (window->isActiveWindow()) return;
        window->raise();
        window->activateWindow();
        if (!QTest::qWaitFor([window] { return window->isActiveWindow(); }, 2000))
            strays_.push_back(window->objectName().toStdString() + " never became active");
    }

    // --- the actions ---

    Expect ClickAny(std::string& action) {
        std::vector<QWidget*> buttons, others;
        for (QWidget* w : Usable<QWidget>()) {
            if (qobject_cast<QComboBox*>(w) || w == static_cast<QWidget*>(form1()->ui().Button2)) continue;  // their own actions
            (qobject_cast<QAbstractButton*>(w) ? buttons : others).push_back(w);
        }
        QWidget* target = (Between(0, 99) < 85 && !buttons.empty()) ? AnyOf(buttons) : AnyOf(others);
        return ClickOn(target, action);
    }

    Expect ClickOn(QWidget* target, std::string& action) {
        action = "click " + NameOf(target);
        Focus(target);
        Expect e = ExpectClick(target);
        QTest::mouseClick(target, Qt::LeftButton);
        return e;
    }

    // A measure of the enabled list, then "Добавить мероприятие".
    std::optional<Expect> PickAndRoute(std::string& action) {
        std::vector<QRadioButton*> items;
        for (RadioGroup* group : {form1()->ui().RadioGroup4, form1()->ui().RadioGroup5})
            for (int i = 0; i < group->Count(); ++i)
                if (group->Item(i)->isVisible() && group->Item(i)->isEnabled()) items.push_back(group->Item(i));
        QRadioButton* item = AnyOf(items);
        if (!item) return std::nullopt;
        Focus(form1());
        QTest::mouseClick(item, Qt::LeftButton);
        std::string route;
        Expect e = ClickOn(form1()->ui().Button1, route);
        action = "click " + NameOf(item) + ", then " + route;
        return e;
    }

    // A row chosen in a shown group, often a plain length, then the group's "Добавить".
    std::optional<Expect> FillGroupAndAdd(std::string& action) {
        std::vector<std::pair<MeasureDialog*, const GroupSpec*>> shown;
        for (MeasureDialog* d : App().Dialogs())
            for (const GroupSpec& group : d->table().groups)
                if (auto* button = d->findChild<QPushButton*>(QString::fromUtf8(group.button));
                    button && button->isVisible() && button->isEnabled())
                    shown.emplace_back(d, &group);
        if (shown.empty()) return std::nullopt;
        const auto [dialog, group] = shown[Between(0, static_cast<int>(shown.size()) - 1)];
        Focus(dialog);
        auto* combo = dialog->findChild<QComboBox*>(QString::fromUtf8(group->combo));
        const int row = Between(0, combo->count() - 1);
        combo->setCurrentIndex(row);
        action = "choose row " + std::to_string(row) + " of " + NameOf(combo);
        if (QLineEdit* edit = group->edit ? Edit(dialog, group->edit) : nullptr; edit && Between(0, 1) == 0) {
            edit->setText(QString::number(Between(0, 5000)));
            action += ", paste '" + edit->text().toStdString() + "' into " + NameOf(edit);
        }
        std::string click;
        Expect e = ClickOn(dialog->findChild<QPushButton*>(QString::fromUtf8(group->button)), click);
        action += ", then " + click;
        return e;
    }

    std::optional<Expect> TypeInto(std::string& action) {
        QLineEdit* edit = AnyOf(Usable<QLineEdit>());
        if (!edit) return std::nullopt;
        Focus(edit);
        edit->setFocus();
        static const Qt::Key kMoves[] = {Qt::Key_Home, Qt::Key_End, Qt::Key_Left, Qt::Key_Right, Qt::Key_Delete,
                                         Qt::Key_Backspace};
        if (Between(0, 3) == 0) QTest::keyClick(edit, kMoves[Between(0, std::size(kMoves) - 1)]);
        const QString text = session::RandomText(rng_) + (Between(0, 5) == 0 ? QStringLiteral("\b") : QString());
        action = "type '" + Printable(text).toStdString() + "' into " + NameOf(edit);
        const int refusedBefore = Refused(edit->text());
        TypeText(edit, text);
        // Typing adds no character the key filter refuses (a paste may have put some there).
        if (HasKeyFilter(edit) && Refused(edit->text()) > refusedBefore)
            strays_.push_back("the key filter let a character into " + NameOf(edit) + ": '" +
                              edit->text().toStdString() + "'");
        return Unchanged();
    }

    // As a paste would: the whole text replaced, or inserted at the cursor; no key filter.
    std::optional<Expect> PasteInto(std::string& action) {
        QLineEdit* edit = AnyOf(Usable<QLineEdit>());
        if (!edit) return std::nullopt;
        Focus(edit);
        const QString text = session::RandomText(rng_);
        if (Between(0, 1) == 0) {
            action = "paste over all '" + Printable(text).toStdString() + "' into " + NameOf(edit);
            edit->setText(text);
        } else {
            edit->setCursorPosition(Between(0, static_cast<int>(edit->text().size())));
            action = "paste at " + std::to_string(edit->cursorPosition()) + " '" + Printable(text).toStdString() +
                     "' into " + NameOf(edit);
            edit->insert(text);
        }
        return Unchanged();
    }

    std::optional<Expect> ChooseRow(std::string& action) {
        QComboBox* combo = AnyOf(Usable<QComboBox>());
        if (!combo) return std::nullopt;
        Focus(combo);
        const int row = Between(-1, combo->count() - 1);
        action = "choose row " + std::to_string(row) + " of " + NameOf(combo);
        if (Between(0, 3) == 0) {
            action += " after a drop-down";
            ++stats_.popups;
            QStringList items;
            for (int i = 0; i < combo->count(); ++i) items << combo->itemText(i);
            const int margin = MarginOf(combo);
            const int expected = std::max(DropDownWidth(items, QFontMetrics(combo->window()->font()), margin),
                                          combo->width());
            if (const int shown = ShownDropDownWidth(combo); shown != expected)
                strays_.push_back(NameOf(combo) + " dropped down " + std::to_string(shown) + " wide, not " +
                                  std::to_string(expected));
        }
        combo->setCurrentIndex(row);
        return Unchanged();
    }

    std::optional<Expect> CloseDialog(std::string& action) {
        std::vector<MeasureDialog*> open;
        for (MeasureDialog* d : App().Dialogs())
            if (d->isVisible()) open.push_back(d);
        MeasureDialog* dialog = AnyOf(open);
        if (!dialog) return std::nullopt;
        action = "close box of " + dialog->objectName().toStdString();
        ++stats_.closeBoxes;
        dialog->close();
        Expect e = Unchanged();
        e.closes = dialog;
        e.fromCloseBox = true;
        return e;
    }

    Expect ActivateAny(std::string& action) {
        QWidget* window = AnyOf(VisibleWindows());
        action = "activate " + window->objectName().toStdString();
        Focus(window);
        return Unchanged();
    }

    // The user may type into the report; nothing depends on its text.
    Expect TypeMemo(std::string& action) {
        Focus(form1());
        const QString text = session::RandomText(rng_);
        action = "type '" + Printable(text).toStdString() + "' into the report";
        TypeText(form1()->ui().Memo1, text);
        Expect e = Unchanged();
        e.memo = Expect::Memo::Free;
        return e;
    }

    Expect PressNewCalculation(std::string& action) {
        Focus(form1());
        QTest::mouseClick(form1()->ui().Button2, Qt::LeftButton);
        action = "click Form1.Button2 (new calculation)";
        Expect e = Unchanged();
        e.quits = e.starts = true;
        return e;
    }

    Expect CloseMainWindow(std::string& action) {
        action = "close box of Form1";
        form1()->close();
        Expect e = Unchanged();
        e.quits = true;
        return e;
    }

    // --- the expectations ---

    // An action that must change nothing the model follows.
    Expect Unchanged() const {
        Expect e;
        e.model = model_;
        return e;
    }

    Expect ExpectClick(QWidget* target) {
        Expect e = Unchanged();
        if (auto* dialog = qobject_cast<MeasureDialog*>(target->window())) {
            for (const GroupSpec& group : dialog->table().groups)
                if (target->objectName() == QString::fromUtf8(group.button)) return ExpectAdd(dialog, group);
            return e;
        }
        const Form1Ui& f = form1()->ui();
        if (target == f.Button1) {
            const MeasureChoice choice{f.RadioGroup3->ItemIndex(), f.RadioGroup4->ItemIndex(),
                                       f.RadioGroup5->ItemIndex(), f.RadioGroup1->ItemIndex(),
                                       f.RadioGroup2->ItemIndex()};
            if (const auto route = RouteMeasure(choice)) {
                e.opens = App().Dialog(*route->dialog);
                e.variant = route->variant;
            }
            return e;
        }
        const QWidget* group = target->parentWidget();
        const auto fails = [&e](const std::function<void()>& step) {
            try {
                step();
            } catch (const CalcError& error) {
                e.errors << QString::fromStdString(MessageBoxText(error.what()));
            }
        };
        const std::string power = f.Edit1->text().toStdString();
        if (group == f.RadioGroup3) {
            e.memo = Expect::Memo::Appended;
        } else if (group == f.RadioGroup1) {
            e.memo = Expect::Memo::Appended;
            fails([&] { ReadAmount(power); });
        } else if (group == f.RadioGroup2) {
            e.memo = Expect::Memo::Appended;
            fails([&] { e.model.Charge(ReadAmount(power)); });
        }
        return e;
    }

    // The Add algorithm worked out by the model: the length, the row, its cost, one line.
    Expect ExpectAdd(MeasureDialog* dialog, const GroupSpec& group) {
        Expect e = Unchanged();
        try {
            double length = 0;
            if (group.edit) length = ReadAmount(Edit(dialog, group.edit)->text().toStdString());
            const int index = dialog->findChild<QComboBox*>(QString::fromUtf8(group.combo))->currentIndex();
            double cost = 0;
            if (index >= 0 && static_cast<std::size_t>(index) < group.rows.size()) {
                const RateRow& row = group.rows[index];
                cost = session::RowCostModel(row, length, model_.power);
                e.memo = Expect::Memo::OneLine;
                e.line = QString::fromUtf8(row.reportText);
                if (row.basis != Basis::Fixed) e.line += QString::fromStdString(AmountToText(cost));
            }
            e.model.Add(cost, group.vatFactor);
            e.closes = dialog;
        } catch (const CalcError& error) {
            e = Unchanged();
            e.errors << QString::fromStdString(MessageBoxText(error.what()));
            e.staysOpen = dialog;
        }
        return e;
    }

    static QLineEdit* Edit(MeasureDialog* dialog, const char* name) {
        return dialog->findChild<QLineEdit*>(QString::fromUtf8(name));
    }

    static int Refused(const QString& text) {
        return static_cast<int>(std::count_if(text.begin(), text.end(),
                                              [](QChar ch) { return !KeyFilterPasses(ch.unicode(), DecimalSeparator()); }));
    }

    static bool HasKeyFilter(QLineEdit* edit) {
        auto* dialog = qobject_cast<MeasureDialog*>(edit->window());
        if (!dialog) return true;  // the power edit
        for (const ControlSpec& c : dialog->table().controls)
            if (edit->objectName() == QString::fromUtf8(c.name)) return c.keyFilter;
        return false;
    }

    static int MarginOf(QComboBox* combo) {
        auto* dialog = qobject_cast<MeasureDialog*>(combo->window());
        for (const GroupSpec& group : dialog->table().groups)
            if (combo->objectName() == QString::fromUtf8(group.combo)) return group.dropDownMargin;
        return 0;
    }

    // --- after the action ---

    // Activation arrives through the event loop; wait for the one the action must bring.
    void Settle(const Expect& e) {
        for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
        if (e.closes && form1()->isVisible())
            (void)QTest::qWaitFor([this] { return form1()->isActiveWindow(); }, 2000);
        if (e.opens) (void)QTest::qWaitFor([&e] { return e.opens->isActiveWindow(); }, 2000);
    }

    void Check(const Expect& e, const QString& memoBefore, std::vector<std::string>& problems) {
        problems.insert(problems.end(), strays_.begin(), strays_.end());
        strays_.clear();
        if (QApplication::activeModalWidget()) problems.push_back("a modal window is open");
        if (QApplication::activePopupWidget()) problems.push_back("a drop-down is left open");
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible() && (qobject_cast<QMessageBox*>(w) || qobject_cast<QDialog*>(w)))
                problems.push_back("a box is left open: " + w->windowTitle().toStdString());

        const QStringList errors = TakeErrors();
        stats_.errors += errors.size();
        if (errors != e.errors)
            problems.push_back("error boxes [" + errors.join(" | ").toStdString() + "], expected [" +
                               e.errors.join(" | ").toStdString() + "]");

        const QString memo = form1()->ui().Memo1->toPlainText();
        switch (e.memo) {
            case Expect::Memo::Unchanged:
                if (memo != memoBefore) problems.push_back("the report changed: " + memo.mid(memoBefore.size()).toStdString());
                break;
            case Expect::Memo::Appended:
                if (!memo.startsWith(memoBefore)) problems.push_back("the report changed other than at its end");
                break;
            case Expect::Memo::OneLine: {
                const QString expected = memoBefore.isEmpty() ? e.line : memoBefore + '\n' + e.line;
                if (memo != expected)
                    problems.push_back("report got '" + memo.mid(memoBefore.size()).toStdString() +
                                       "', expected one line '" + e.line.toStdString() + "'");
                ++stats_.lines;
                break;
            }
            case Expect::Memo::Free: break;
        }
        for (const std::string& d : session::Differences(e.model, State())) problems.push_back(d);
        model_ = e.model;

        if (MeasureDialog* d = e.closes) {
            if (d->isVisible()) problems.push_back(d->objectName().toStdString() + " did not close");
            for (const char* name : d->table().resetEdits)
                if (Edit(d, name)->text() != "0") problems.push_back(NameOf(Edit(d, name)) + " not reset to 0");
            for (const char* name : d->table().resetCombos)
                if (d->findChild<QComboBox*>(QString::fromUtf8(name))->currentIndex() != -1)
                    problems.push_back(d->objectName().toStdString() + "." + name + " kept its row");
            for (QWidget* w : d->findChildren<QWidget*>())
                if (!w->objectName().isEmpty() && !w->objectName().startsWith("qt_") && w->isVisibleTo(d))
                    problems.push_back(NameOf(w) + " still shown after close");
            if (form1()->isVisible() && !form1()->isActiveWindow())
                problems.push_back("Form1 not active after " + d->objectName().toStdString() + " closed");
            if (e.memo == Expect::Memo::Unchanged && !e.fromCloseBox) ++stats_.noRow;
        }
        if (MeasureDialog* d = e.staysOpen; d && !d->isVisible())
            problems.push_back(d->objectName().toStdString() + " closed after an error");
        if (MeasureDialog* d = e.opens) {
            if (!d->isVisible() || !d->isActiveWindow())
                problems.push_back(d->objectName().toStdString() + " did not open and activate");
            if (State().VariantCode != e.variant)
                problems.push_back("VariantCode " + std::to_string(State().VariantCode) + ", expected " +
                                   std::to_string(e.variant));
            for (const GroupSpec& group : d->table().groups)
                if (group.variant == e.variant)
                    for (const char* name : group.shows)
                        if (QWidget* w = d->findChild<QWidget*>(QString::fromUtf8(name)); !w || !w->isVisibleTo(d))
                            problems.push_back(d->objectName().toStdString() + "." + name + " not shown");
        }
        int open = 0;
        for (MeasureDialog* d : App().Dialogs()) open += d->isVisible();
        stats_.mostOpen = std::max(stats_.mostOpen, open);

        if (form1()->isActiveWindow()) CheckPanels(problems);

        const int quits = Quits() - quitsSeen_;
        const int starts = static_cast<int>(Started().size()) - startsSeen_;
        if (quits != (e.quits ? 1 : 0)) problems.push_back("the program ended " + std::to_string(quits) + " times");
        if (starts != (e.starts ? 1 : 0))
            problems.push_back("a new instance started " + std::to_string(starts) + " times");
        else if (e.starts && Started().back() != QCoreApplication::applicationFilePath())
            problems.push_back("started " + Started().back().toStdString());
    }

    // The nine panels show the state's amounts; the organisational row once charged.
    void CheckPanels(std::vector<std::string>& problems) const {
        const CalculationState& s = State();
        const auto text = [](double x) { return QString::fromStdString(AmountToText(x)); };
        const std::pair<int, QString> panels[] = {
            {6, model_.charged ? text(s.OrgNet) : QString()},
            {7, model_.charged ? text(s.OrgVat) : QString()},
            {8, model_.charged ? text(s.OrgGross) : QString()},
            {10, text(s.LastMileNet)}, {11, text(s.LastMileVat)}, {12, text(s.LastMileGross)},
            {14, text(s.TotalNet)},    {15, text(s.TotalVat)},    {16, text(s.TotalGross)},
        };
        for (const auto& [n, expected] : panels)
            if (PanelText(n) != expected)
                problems.push_back("Panel" + std::to_string(n) + " shows '" + PanelText(n).toStdString() +
                                   "', expected '" + expected.toStdString() + "'");
    }

    // "Новый расчет" and the main window's close box end the program; here the next
    // instance is a fresh set of windows and a fresh state, as a new process would have.
    void StartOver() {
        ++stats_.restarts;
        NewWindows();
        model_ = Model{};
        form1()->show();
        Focus(form1());
        quitsSeen_ = Quits();
        startsSeen_ = static_cast<int>(Started().size());
    }

    std::uint64_t seed_ = 0;
    std::mt19937_64 rng_;
    Model model_;
    std::deque<std::string> trace_;
    std::vector<std::string> strays_;
    QTimer watchdog_;
    int quitsSeen_ = 0;
    int startsSeen_ = 0;
};

TEST_F(RandomSessionTest, EveryActionKeepsTheTotalsTheReportAndThePanelsRight) {
    const auto seed = static_cast<std::uint64_t>(EnvNumber("TPCALC_SESSION_SEED", kDefaultSeed));
    const long long actions = EnvNumber("TPCALC_SESSION_ACTIONS", kDefaultActions);
    std::cout << "seed " << seed << ", " << actions << " actions" << std::endl;
    Run(seed, actions);
    const Stats& s = stats_;
    std::cout << s.lines << " measures written, " << s.noRow << " adds without a row, " << s.errors
              << " error boxes, " << s.closeBoxes << " close boxes, " << s.popups << " drop-downs, " << s.restarts
              << " new calculations, at most " << s.mostOpen << " dialogs open at once" << std::endl;
    // A session this long must have reached every kind of outcome, or it proves little.
    if (actions >= kDefaultActions && !HasFailure()) {
        EXPECT_GT(s.lines, 20);
        EXPECT_GT(s.noRow, 5);
        EXPECT_GT(s.errors, 5);
        EXPECT_GT(s.restarts, 2);
        EXPECT_GE(s.mostOpen, 3);
    }
}

}  // namespace
}  // namespace tpcalc::test

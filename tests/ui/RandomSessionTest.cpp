// A long session of random user actions through the real windows, checked after every
// action against an independent model of the totals and the report. The seed and the
// number of actions come from TPCALC_SESSION_SEED and TPCALC_SESSION_ACTIONS (2000);
// a failure prints both for a replay.
#include <iostream>

#include "tests/ui/session/Session.h"

namespace tpcalc::test::session {
namespace {

// A fixed default rather than a clock value, so that runs without the variables all take the same
// path.
constexpr std::uint64_t kDefaultSeed = 20250611;
constexpr long long kDefaultActions = 2000;

// An unset variable reads as an empty array, which fails to parse just as "12x" does, so both give
// the fallback. A negative number parses and is returned; as a count of actions it makes Run do
// nothing.
long long EnvNumber(const char* name, long long fallback) {
    const QByteArray value = qgetenv(name);
    bool ok = false;
    const long long n = value.toLongLong(&ok);
    return ok ? n : fallback;
}

}  // namespace

void RandomSessionTest::SetUp() {
    UiFixture::SetUp();
    // A box shown past the captured presenter would wait for a user: close it and fail.
    watchdog_.setInterval(50);
    // A modal box runs its own event loop inside the action that opened it, and this timer keeps
    // firing there. Closing the box lets that action return; the class name is kept in strays_.
    QObject::connect(&watchdog_, &QTimer::timeout, [this] {
        if (QWidget* modal = QApplication::activeModalWidget()) {
            strays_.push_back(std::string("modal window ") + modal->metaObject()->className());
            modal->close();
        }
    });
    watchdog_.start();
    // Kept so that QuietHandler can pass other messages on and TearDown can put it back.
    previousHandler_ = qInstallMessageHandler(QuietHandler);
    AnswerDiscard(Discard::Go);
}

void RandomSessionTest::TearDown() {
    qInstallMessageHandler(previousHandler_);
    watchdog_.stop();
    UiFixture::TearDown();
}

// Stops at the first action with problems, since everything after it would start from a state
// already wrong.
void RandomSessionTest::Run(std::uint64_t seed, long long actions) {
    seed_ = seed;
    rng_.seed(seed);
    for (long long i = 0; i < actions; ++i) {
        std::string action;
        Expect expect;
        // Read before the action, so that Check can compare the report with what it was.
        const QString memoBefore = mainWindow()->ui().report->toPlainText();
        std::vector<std::string> problems;
        try {
            expect = Act(action);
            Settle(expect);
        } catch (const std::exception& e) {
            // An exception becomes a problem like the others, so the seed and trace are still
            // printed. If Act itself threw, expect is still the default one.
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
            // i counts from zero: a failure at action 41 needs 42 actions to be reached again.
            ADD_FAILURE() << "seed " << seed_ << ", action " << i << " (" << action << "):" << report
                          << "\nlast actions:" << recent << "\nreplay: TPCALC_SESSION_SEED=" << seed_
                          << " TPCALC_SESSION_ACTIONS=" << i + 1;
            return;
        }
        // Only after Check has looked at the state the quitting action left.
        if (expect.quits) StartOver();
    }
}

// The offscreen platform can neither raise a window nor grab the keyboard for a
// drop-down, and says so each time.
void RandomSessionTest::QuietHandler(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    // The whole text must match; a message that differs by one character is passed on.
    if (message == QLatin1String("This plugin does not support raise()") ||
        message == QLatin1String("This plugin does not support grabbing the keyboard"))
        return;
    if (previousHandler_)
        previousHandler_(type, context, message);
    else
        std::cerr << message.toStdString() << std::endl;
}

Expect RandomSessionTest::Act(std::string& action) {
    // Weights are relative and matched by position to the enumerators' values. They sum to 100.9,
    // so 30 is picked about 30% of the time and 0.1 about twice in 2000 actions.
    static const std::vector<double> kWeights{30, 10, 8, 10, 10, 12, 6, 8, 2, 0.3, 0.1, 3, 1.5};
    std::discrete_distribution<int> pick(kWeights.begin(), kWeights.end());
    switch (pick(rng_)) {
        case PickMeasure:
            // An empty optional leads to ClickAny below, so a pick that could not be carried out
            // still ends in an action.
            if (auto e = PickAndRoute(action)) return *e;
            break;
        case FillAndAdd:
            if (auto e = FillGroupAndAdd(action)) return *e;
            break;
        case Type:
            if (auto e = TypeInto(action)) return *e;
            break;
        case Paste:
            if (auto e = PasteInto(action)) return *e;
            break;
        case Choose:
            if (auto e = ChooseRow(action)) return *e;
            break;
        case CloseBox:
            if (auto e = CloseDialog(action)) return *e;
            break;
        case Activate:
            return ActivateAny(action);
        case TypeInMemo:
            return TypeMemo(action);
        case NewCalculation:
            return PressNewCalculation(action);
        case CloseMain:
            return CloseMainWindow(action);
        case TakeBack:
            return TakeBackLast(action);
        case Copy:
            return CopyCalculation(action);
        default:
            break;
    }
    return ClickAny(action);
}

TEST_F(RandomSessionTest, EveryActionKeepsTheTotalsTheReportAndThePanelsRight) {
    // Parsed as signed, so a seed above 9223372036854775807 falls back to the default.
    const auto seed = static_cast<std::uint64_t>(EnvNumber("TPCALC_SESSION_SEED", kDefaultSeed));
    const long long actions = EnvNumber("TPCALC_SESSION_ACTIONS", kDefaultActions);
    // Printed before the run, so the seed is known even if the process dies midway.
    std::cout << "seed " << seed << ", " << actions << " actions" << std::endl;
    Run(seed, actions);
    const Stats& s = stats_;
    std::cout << s.lines << " measures written, " << s.noRow << " adds without a row, " << s.errors << " error boxes, "
              << s.closeBoxes << " close boxes, " << s.popups << " drop-downs, " << s.restarts
              << " new calculations, at most " << s.mostOpen << " dialogs open at once, " << s.takenBack
              << " measures taken back, " << s.copies << " copies" << std::endl;
    // A session this long must have reached every kind of outcome, or it proves little.
    if (actions >= kDefaultActions && !HasFailure()) {
        // Low floors, not expected values. They are skipped for short replays and after a failure,
        // when Run returned early and the counts could fall short for that reason alone.
        EXPECT_GT(s.lines, 20);
        EXPECT_GT(s.noRow, 5);
        EXPECT_GT(s.errors, 5);
        EXPECT_GT(s.restarts, 2);
        EXPECT_GE(s.mostOpen, 3);
        EXPECT_GT(s.takenBack, 5);
        EXPECT_GT(s.copies, 5);
    }
}

}  // namespace tpcalc::test::session

// After each action: what the windows, the report and the totals must show.
#include "tests/ui/session/Session.h"
#include "ui/widgets/Text.h"

namespace tpcalc::test::session {

// Activation arrives through the event loop; wait for the one the action must bring.
void RandomSessionTest::Settle(const Expect& e) {
    // Several rounds, because handling one event can post others.
    for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
    // A hidden main window cannot become active, so waiting for it would only lose two seconds.
    // The results of both waits are dropped because Check tests the activation itself and words
    // the problem.
    if (e.closes && mainWindow()->isVisible())
        (void)QTest::qWaitFor([this] { return mainWindow()->isActiveWindow(); }, 2000);
    if (e.opens) (void)QTest::qWaitFor([&e] { return e.opens->isActiveWindow(); }, 2000);
}

void RandomSessionTest::Check(const Expect& e, const QString& memoBefore, std::vector<std::string>& problems) {
    // Moved over and cleared, so each stray is reported once, with the action that caused it.
    problems.insert(problems.end(), strays_.begin(), strays_.end());
    strays_.clear();
    if (QApplication::activeModalWidget()) problems.push_back("a modal window is open");
    if (QApplication::activePopupWidget()) problems.push_back("a drop-down is left open");
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && (qobject_cast<QMessageBox*>(w) || qobject_cast<QDialog*>(w)))
            problems.push_back("a box is left open: " + w->windowTitle().toStdString());

    const QStringList errors = TakeErrors();
    stats_.errors += errors.size();
    // The lists are compared whole, so the number and the order of the boxes count as well as
    // their texts.
    if (errors != e.errors)
        problems.push_back("error boxes [" + errors.join(" | ").toStdString() + "], expected [" +
                           e.errors.join(" | ").toStdString() + "]");

    const QString memo = mainWindow()->ui().report->toPlainText();
    switch (e.memo) {
        case Expect::Memo::Unchanged:
            if (memo != memoBefore)
                problems.push_back("the report changed: " + memo.mid(memoBefore.size()).toStdString());
            break;
        case Expect::Memo::Appended:
            // Only the earlier text is compared; what was added after it is left open.
            if (!memo.startsWith(memoBefore)) problems.push_back("the report changed other than at its end");
            break;
        case Expect::Memo::OneLine: {
            // The line break goes between lines, not after them: "A" plus line "B" must give
            // "A\nB", while an empty report must give just "B".
            const QString expected = memoBefore.isEmpty() ? e.line : memoBefore + '\n' + e.line;
            if (memo != expected)
                problems.push_back("report got '" + memo.mid(memoBefore.size()).toStdString() +
                                   "', expected one line '" + e.line.toStdString() + "'");
            ++stats_.lines;
            break;
        }
        case Expect::Memo::LosesLine:
            CheckReport(e, memoBefore, memo, problems);
            break;
        case Expect::Memo::Free:
            break;
    }
    CheckCopy(e, problems);
    // Compared bit for bit, so a difference in the last binary digit is a problem even where the
    // shown kopecks agree.
    for (const std::string& d : session::Differences(e.model, State())) problems.push_back(d);
    // The model takes the expected values, never the program's, so a wrong total is not absorbed
    // and keeps showing up. This has to come before CheckPanels, which reads model_.charged: after
    // the first charge the old model would still expect empty organisational panels.
    model_ = e.model;

    if (MeasureDialog* d = e.closes) {
        if (d->isVisible()) problems.push_back(d->objectName().toStdString() + " did not close");
        // A closed dialog must be ready for its next opening: the listed edits back at "0" and the
        // listed combos without a row.
        for (const char* name : d->table().resetEdits)
            if (Edit(d, name)->text() != "0") problems.push_back(NameOf(Edit(d, name)) + " not reset to 0");
        for (const char* name : d->table().resetCombos)
            if (d->findChild<QComboBox*>(Text(name))->currentIndex() != -1)
                problems.push_back(d->objectName().toStdString() + "." + name + " kept its row");
        for (QWidget* w : d->findChildren<QWidget*>())
            if (!w->objectName().isEmpty() && !w->objectName().startsWith("qt_") && w->isVisibleTo(d))
                problems.push_back(NameOf(w) + " still shown after close");
        if (mainWindow()->isVisible() && !mainWindow()->isActiveWindow())
            problems.push_back("Form1 not active after " + d->objectName().toStdString() + " closed");
        // What remains here is an Add pressed with no row chosen: the dialog closed, but no line
        // was written.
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
        // Every group of the opened variant must have its controls shown; groups of other variants
        // are not looked at.
        for (const ControlGroup& group : d->table().groups)
            if (group.variant == e.variant)
                for (const char* name : group.shows())
                    if (QWidget* w = d->findChild<QWidget*>(Text(name)); !w || !w->isVisibleTo(d))
                        problems.push_back(d->objectName().toStdString() + "." + name + " not shown");
    }
    int open = 0;
    for (MeasureDialog* d : App().Dialogs()) open += d->isVisible();
    // A running maximum over the session, not the number open now.
    stats_.mostOpen = std::max(stats_.mostOpen, open);

    // With a dialog in front the panels are not compared; they are checked after an action that
    // leaves the main window active.
    if (mainWindow()->isActiveWindow()) CheckPanels(problems);

    // Counted from the marks StartOver sets. They are not moved here, so an action that ends the
    // program needs a StartOver before the next Check, or its end would be counted again.
    const int quits = Quits() - quitsSeen_;
    const int starts = static_cast<int>(Started().size()) - startsSeen_;
    if (quits != (e.quits ? 1 : 0)) problems.push_back("the program ended " + std::to_string(quits) + " times");
    // Started().back() is read below only when exactly one start was expected and seen, so the
    // list is not empty there.
    if (starts != (e.starts ? 1 : 0))
        problems.push_back("a new instance started " + std::to_string(starts) + " times");
    else if (e.starts && Started().back() != QCoreApplication::applicationFilePath())
        problems.push_back("started " + Started().back().toStdString());
}

// The nine panels show the state's amounts; the organisational row once charged.
void RandomSessionTest::CheckPanels(std::vector<std::string>& problems) const {
    // The expected texts come from the program's own state; Differences ties that state to the
    // model, so together the two checks tie the panels to the model.
    const CalculationState& s = State();
    const auto text = [](double x) { return Text(MoneyText(x)); };
    const std::pair<int, QString> panels[] = {
        {6, model_.charged ? text(s.organisational.withoutVat) : QString()},
        {7, model_.charged ? text(s.organisational.vat) : QString()},
        {8, model_.charged ? text(s.organisational.withVat) : QString()},
        {10, text(s.lastMile.withoutVat)},
        {11, text(s.lastMile.vat)},
        {12, text(s.lastMile.withVat)},
        {14, text(s.total.withoutVat)},
        {15, text(s.total.vat)},
        {16, text(s.total.withVat)},
    };
    for (const auto& [n, expected] : panels)
        if (PanelText(n) != expected)
            problems.push_back("Panel" + std::to_string(n) + " shows '" + PanelText(n).toStdString() + "', expected '" +
                               expected.toStdString() + "'");
}

// A take-back removes its measure's line, the last line of a report nobody typed into;
// in one the user typed into, that line or nothing (a line the user changed is theirs).
void RandomSessionTest::CheckReport(const Expect& e, const QString& before, const QString& now,
                                    std::vector<std::string>& problems) {
    // Splitting an empty report still gives one empty string, so last() and removeLast() have
    // something to work on.
    QStringList lines = before.split(u'\n');
    if (!memoTyped_) {
        if (lines.last() != e.line) problems.push_back("the report's last line is not the measure's");
        lines.removeLast();
        // For "A\nB" with the line "B" the report must now be "A"; a report of one line must
        // become empty.
        if (now != lines.join(u'\n')) problems.push_back("take-back left the report '" + now.toStdString() + "'");
        return;
    }
    if (now == before) return;
    // Equal lines may occur more than once, so each is tried in turn: taking "A" out of "A\nB\nA"
    // may leave "B\nA" or "A\nB".
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (lines[i] != e.line) continue;
        QStringList without = lines;
        without.removeAt(i);
        if (now == without.join(u'\n')) return;
    }
    problems.push_back("take-back changed the report other than by the measure's line");
}

// The copied tables hold the model's measures and amounts, as the program writes amounts.
void RandomSessionTest::CheckCopy(const Expect& e, std::vector<std::string>& problems) const {
    if (!e.copyPressed) return;
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    if (!e.copies) {
        // Still "-", the text CopyCalculation put there before the keys.
        if (!data || data->text() != QStringLiteral("-"))
            problems.push_back("the clipboard changed without a calculation");
        return;
    }
    std::vector<QStringList> rows;
    for (const QString& row : Text(data->data(QStringLiteral("text/tab-separated-values"))).split(u'\n'))
        rows.push_back(row.split(u'\t'));
    const auto text = [](double x) { return Text(MoneyText(x)); };
    std::vector<QStringList> expected{{}};  // the header, not compared
    for (const Model::Added& a : model_.added) {
        // The VAT is rounded first and the gross is formed from the rounded value: a cost of 100
        // with a factor of 0.2 gives 20 and 120.
        const double vat = RoundMoney(static_cast<double>(a.vatFactor * Extended{a.cost}));
        expected.push_back({text(a.cost), text(vat), text(static_cast<double>(Extended{a.cost} + Extended{vat}))});
    }
    // Two rows that are not compared, kept so that the indexes of the sums below match the copied
    // rows.
    expected.push_back({});
    expected.push_back({});
    expected.push_back({text(model_.orgNet), text(model_.orgVat), text(model_.orgGross)});
    expected.push_back({text(model_.lastMileNet), text(model_.lastMileVat), text(model_.lastMileGross)});
    expected.push_back({text(model_.totalNet), text(model_.totalVat), text(model_.totalGross)});
    // The extra row is the empty piece that split leaves after a final line break. With two
    // measures, 1 header, 2 measures, 2 uncompared rows and 3 sums make 8, so 9 are expected. The
    // equal size also keeps rows[r] in range below.
    if (rows.size() != expected.size() + 1) {
        problems.push_back("copied " + std::to_string(rows.size()) + " rows, expected " +
                           std::to_string(expected.size() + 1));
        return;
    }
    // Only the last three cells, the amounts, are compared; whatever a row holds before them is
    // free.
    for (std::size_t r = 0; r < expected.size(); ++r)
        if (!expected[r].isEmpty() && rows[r].mid(rows[r].size() - 3) != expected[r])
            problems.push_back("copied row " + std::to_string(r) + " '" + rows[r].join(u'|').toStdString() + "'");
}

// "Новый расчет" and the main window's close box end the program; here the next
// instance is a fresh set of windows and a fresh state, as a new process would have.
void RandomSessionTest::StartOver() {
    ++stats_.restarts;
    NewWindows();
    model_ = Model{};
    memoTyped_ = false;
    mainWindow()->show();
    Focus(mainWindow());
    // The marks are taken last, so the end and the start that led here are not charged to the next
    // action.
    quitsSeen_ = Quits();
    startsSeen_ = static_cast<int>(Started().size());
}

}  // namespace tpcalc::test::session

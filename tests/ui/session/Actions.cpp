// What the random user does, to what is on screen.
#include "tests/ui/session/Session.h"
#include "ui/widgets/Text.h"

namespace tpcalc::test::session {

// Each action here picks something on screen at random, writes what it did into the caller's text,
// drives the widgets and returns the Expect that Check later compares with the program. Actions
// that may find nothing to work on return nullopt instead. The model is only read here: an
// expectation carries its own copy, and Check adopts that copy afterwards. Trouble met on the way,
// such as a window that would not activate, goes into strays_, which the next Check reports, so an
// action carries on rather than stopping.
std::vector<QWidget*> RandomSessionTest::VisibleWindows() const {
    std::vector<QWidget*> windows{mainWindow()};
    for (MeasureDialog* d : App().Dialogs()) windows.push_back(d);
    std::erase_if(windows, [](QWidget* w) { return !w->isVisible(); });
    return windows;
}

// A click or a key goes to the active window: bring its window to the front first.
void RandomSessionTest::Focus(QWidget* w) {
    QWidget* window = w->window();
    if (window->isActiveWindow()) return;
    window->raise();
    window->activateWindow();
    // A window that stays inactive for two seconds is noted, and the action still goes on.
    if (!QTest::qWaitFor([window] { return window->isActiveWindow(); }, 2000))
        strays_.push_back(window->objectName().toStdString() + " never became active");
}

Expect RandomSessionTest::ClickAny(std::string& action) {
    std::vector<QWidget*> buttons, others;
    for (QWidget* w : Usable<QWidget>()) {
        // Choosing a row is left to ChooseRow, and Button2 to PressNewCalculation, which expects
        // the program to end; a plain click expectation would not cover that.
        if (qobject_cast<QComboBox*>(w) || w == static_cast<QWidget*>(mainWindow()->ui().newCalculation))
            continue;  // their own actions
        (qobject_cast<QAbstractButton*>(w) ? buttons : others).push_back(w);
    }
    // 85 of the 100 possible draws, 0 to 84, go to a button; the other 15 go to the remaining
    // widgets, as does every draw when no button is usable.
    QWidget* target = (Between(0, 99) < 85 && !buttons.empty()) ? AnyOf(buttons) : AnyOf(others);
    return ClickOn(target, action);
}

Expect RandomSessionTest::ClickOn(QWidget* target, std::string& action) {
    action = "click " + NameOf(target);
    Focus(target);
    // Worked out before the click, because ExpectClick reads the edits and the combo's row, and an
    // Add that closes the dialog resets them.
    Expect e = ExpectClick(target);
    QTest::mouseClick(target, Qt::LeftButton);
    return e;
}

// A measure of the enabled list, then "Добавить мероприятие".
std::optional<Expect> RandomSessionTest::PickAndRoute(std::string& action) {
    std::vector<QRadioButton*> items;
    for (RadioGroup* group : {mainWindow()->ui().standardizedMeasures, mainWindow()->ui().perKwMeasures})
        for (int i = 0; i < group->Count(); ++i)
            if (group->Item(i)->isVisible() && group->Item(i)->isEnabled()) items.push_back(group->Item(i));
    // AnyOf gives null for an empty list, so with no enabled measure the action is not done.
    QRadioButton* item = AnyOf(items);
    if (!item) return std::nullopt;
    Focus(mainWindow());
    QTest::mouseClick(item, Qt::LeftButton);
    std::string route;
    // The expectation is formed after the measure is clicked, since ExpectClick reads both groups'
    // ItemIndex to find the route. The two clicks are checked as one action.
    Expect e = ClickOn(mainWindow()->ui().addMeasure, route);
    action = "click " + NameOf(item) + ", then " + route;
    return e;
}

// A row chosen in a shown group, often a plain length, then the group's "Добавить".
std::optional<Expect> RandomSessionTest::FillGroupAndAdd(std::string& action) {
    std::vector<std::pair<MeasureDialog*, const ControlGroup*>> shown;
    // Only groups whose Add button is visible and enabled count, so the click at the end has a
    // real target.
    for (MeasureDialog* d : App().Dialogs())
        for (const ControlGroup& group : d->table().groups)
            if (auto* button = d->findChild<QPushButton*>(Text(group.button()));
                button && button->isVisible() && button->isEnabled())
                shown.emplace_back(d, &group);
    if (shown.empty()) return std::nullopt;
    const auto [dialog, group] = shown[Between(0, static_cast<int>(shown.size()) - 1)];
    Focus(dialog);
    auto* combo = dialog->findChild<QComboBox*>(Text(group->combo()));
    // Starts at 0, so this action always picks a real row; ChooseRow is the one that also tries
    // -1, no row.
    const int row = Between(0, combo->count() - 1);
    combo->setCurrentIndex(row);
    action = "choose row " + std::to_string(row) + " of " + NameOf(combo);
    // Groups without a length have a null edit() and skip this. Otherwise half the draws leave the
    // edit as earlier actions left it, good or bad.
    if (QLineEdit* edit = group->edit() ? Edit(dialog, group->edit()) : nullptr; edit && Between(0, 1) == 0) {
        edit->setText(QString::number(Between(0, 5000)));
        action += ", paste '" + edit->text().toStdString() + "' into " + NameOf(edit);
    }
    std::string click;
    // ClickOn reaches ExpectAdd, which reads back the row and the length just set, so they must be
    // in place by now.
    Expect e = ClickOn(dialog->findChild<QPushButton*>(Text(group->button())), click);
    action += ", then " + click;
    return e;
}

std::optional<Expect> RandomSessionTest::TypeInto(std::string& action) {
    QLineEdit* edit = AnyOf(Usable<QLineEdit>());
    if (!edit) return std::nullopt;
    Focus(edit);
    edit->setFocus();
    static const Qt::Key kMoves[] = {Qt::Key_Home,  Qt::Key_End,    Qt::Key_Left,
                                     Qt::Key_Right, Qt::Key_Delete, Qt::Key_Backspace};
    // One time in four a key first moves the cursor or deletes, so typing also starts in the
    // middle of a text.
    if (Between(0, 3) == 0) QTest::keyClick(edit, kMoves[Between(0, std::size(kMoves) - 1)]);
    // One time in six the text ends with a backspace.
    const QString text = session::RandomText(rng_) + (Between(0, 5) == 0 ? QStringLiteral("\b") : QString());
    action = "type '" + Printable(text).toStdString() + "' into " + NameOf(edit);
    // Counted after the key above, which may itself have deleted a refused character. If a paste
    // left two such characters, typing may keep two or remove some, but a third means the filter
    // let one through.
    const int refusedBefore = Refused(edit->text());
    TypeText(edit, text);
    // Typing adds no character the key filter refuses (a paste may have put some there).
    if (HasKeyFilter(edit) && Refused(edit->text()) > refusedBefore)
        strays_.push_back("the key filter let a character into " + NameOf(edit) + ": '" + edit->text().toStdString() +
                          "'");
    // Typing alone moves no amount: the model takes in the power at a category click and the
    // length at an Add click.
    return Unchanged();
}

// As a paste would: the whole text replaced, or inserted at the cursor; no key filter.
std::optional<Expect> RandomSessionTest::PasteInto(std::string& action) {
    QLineEdit* edit = AnyOf(Usable<QLineEdit>());
    if (!edit) return std::nullopt;
    Focus(edit);
    const QString text = session::RandomText(rng_);
    if (Between(0, 1) == 0) {
        action = "paste over all '" + Printable(text).toStdString() + "' into " + NameOf(edit);
        edit->setText(text);
    } else {
        // The upper bound is the size itself, so the end counts as a position: "250" allows 0 to
        // 3.
        edit->setCursorPosition(Between(0, static_cast<int>(edit->text().size())));
        action = "paste at " + std::to_string(edit->cursorPosition()) + " '" + Printable(text).toStdString() +
                 "' into " + NameOf(edit);
        edit->insert(text);
    }
    return Unchanged();
}

std::optional<Expect> RandomSessionTest::ChooseRow(std::string& action) {
    QComboBox* combo = AnyOf(Usable<QComboBox>());
    if (!combo) return std::nullopt;
    Focus(combo);
    // -1 clears the choice; a later Add then goes down ExpectAdd's branch without a row.
    const int row = Between(-1, combo->count() - 1);
    action = "choose row " + std::to_string(row) + " of " + NameOf(combo);
    if (Between(0, 3) == 0) {
        action += " after a drop-down";
        ++stats_.popups;
        QStringList items;
        for (int i = 0; i < combo->count(); ++i) items << combo->itemText(i);
        const int margin = MarginOf(combo);
        // The list is never expected narrower than its combo: if the texts and margin need 180 and
        // the combo is 240 wide, 240 is expected.
        const int expected =
            std::max(DropDownWidth(items, QFontMetrics(combo->window()->font()), margin), combo->width());
        if (const int shown = ShownDropDownWidth(combo); shown != expected)
            strays_.push_back(NameOf(combo) + " dropped down " + std::to_string(shown) + " wide, not " +
                              std::to_string(expected));
    }
    combo->setCurrentIndex(row);
    return Unchanged();
}

std::optional<Expect> RandomSessionTest::CloseDialog(std::string& action) {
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
    // Keeps Check from counting this as an Add without a row, which also closes the dialog and
    // leaves the report unchanged.
    e.fromCloseBox = true;
    return e;
}

Expect RandomSessionTest::ActivateAny(std::string& action) {
    QWidget* window = AnyOf(VisibleWindows());
    action = "activate " + window->objectName().toStdString();
    Focus(window);
    return Unchanged();
}

// The user may type into the report; nothing depends on its text.
Expect RandomSessionTest::TypeMemo(std::string& action) {
    Focus(mainWindow());
    const QString text = session::RandomText(rng_);
    action = "type '" + Printable(text).toStdString() + "' into the report";
    TypeText(mainWindow()->ui().report, text);
    // Stays set until StartOver, and makes CheckReport accept more outcomes of a take-back.
    memoTyped_ = true;
    Expect e = Unchanged();
    e.memo = Expect::Memo::Free;
    return e;
}

Expect RandomSessionTest::PressNewCalculation(std::string& action) {
    Focus(mainWindow());
    // Several clicks in a row start one instance and end this one once.
    const int clicks = Between(1, 3);
    // Measures added (the session never saves) are asked about once, and the answer goes on.
    const int asked = DiscardQuestions() + (State().Measures.empty() ? 0 : 1);
    for (int i = 0; i < clicks; ++i) QTest::mouseClick(mainWindow()->ui().newCalculation, Qt::LeftButton);
    action = "click Form1.Button2 (new calculation) " + std::to_string(clicks) + " times";
    // Checked at once, as Expect has no part in counting questions. With measures added and 4
    // questions so far, three clicks must still give 5.
    EXPECT_EQ(DiscardQuestions(), asked) << action;
    Expect e = Unchanged();
    e.quits = e.starts = true;
    return e;
}

Expect RandomSessionTest::CloseMainWindow(std::string& action) {
    action = "close box of Form1";
    // Read before the close, so that the question it raises is not already in the count.
    const int asked = DiscardQuestions() + (State().Measures.empty() ? 0 : 1);
    mainWindow()->close();
    EXPECT_EQ(DiscardQuestions(), asked) << action;
    Expect e = Unchanged();
    e.quits = true;
    return e;
}

// Ctrl+Z wherever the focus is in the main window, or the report's context menu.
Expect RandomSessionTest::TakeBackLast(std::string& action) {
    Focus(mainWindow());
    Expect e = Unchanged();
    if (!e.model.added.empty()) {
        e.memo = Expect::Memo::LosesLine;
        // The line must be copied before TakeBack below drops the row that holds it.
        e.line = e.model.added.back().line;
        ++stats_.takenBack;
    }
    // With no row added this does nothing, and the program too must then change nothing.
    e.model.TakeBack();
    if (Between(0, 1) == 0) {
        QWidget* focus = QApplication::focusWidget() ? QApplication::focusWidget() : mainWindow();
        action = "Ctrl+Z in " + NameOf(focus);
        QTest::keyClick(focus, Qt::Key_Z, Qt::ControlModifier);
        return e;
    }
    action = "take back from the report's menu";
    emit mainWindow()->ui().report->customContextMenuRequested(QPoint(4, 4));
    // The menu is looked for straight after the signal, so its handler has to return while the
    // menu is still open; one that waited for a choice would block here.
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    QAction* item = mainWindow()->commands().takeBack;
    if (!menu || !menu->actions().contains(item)) {
        strays_.emplace_back("the report's menu did not open with the take-back");
        return e;
    }
    // A greyed item closes nothing: the menu is left for Escape.
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(item).center());
    // A popup left open would be reported by Check.
    if (QApplication::activePopupWidget() == menu) menu->close();
    return e;
}

Expect RandomSessionTest::CopyCalculation(std::string& action) {
    Focus(mainWindow());
    // A known text, so that CheckCopy can tell an untouched clipboard from a copied one.
    QGuiApplication::clipboard()->setText(QStringLiteral("-"));
    QWidget* focus = QApplication::focusWidget() ? QApplication::focusWidget() : mainWindow();
    action = "Ctrl+Shift+C in " + NameOf(focus);
    QTest::keySequence(focus, QKeySequence(QStringLiteral("Ctrl+Shift+C")));
    Expect e = Unchanged();
    e.copyPressed = true;
    // Only a charged calculation is copied; before that the clipboard must keep its "-".
    e.copies = model_.charged;
    stats_.copies += e.copies;
    return e;
}

}  // namespace tpcalc::test::session

// What each action must leave behind, worked out before it is done.
#include "tests/ui/session/Session.h"
#include "ui/widgets/Text.h"

namespace tpcalc::test::session {

// An action that must change nothing the model follows.
Expect RandomSessionTest::Unchanged() const {
    Expect e;
    // A copy, so callers can apply an action to e.model while model_ keeps the values from before
    // it.
    e.model = model_;
    return e;
}

Expect RandomSessionTest::ExpectClick(QWidget* target) {
    Expect e = Unchanged();
    if (auto* dialog = qobject_cast<MeasureDialog*>(target->window())) {
        // In a dialog only a group's Add button has an effect to work out; a click elsewhere in it
        // must change nothing.
        for (const ControlGroup& group : dialog->table().groups)
            if (target->objectName() == Text(group.button())) return ExpectAdd(dialog, group);
        return e;
    }
    const MainWindowControls& f = mainWindow()->ui();
    if (target == f.addMeasure) {
        const MeasureChoice choice{MethodOfItem(f.method->ItemIndex()), f.standardizedMeasures->ItemIndex(),
                                   f.perKwMeasures->ItemIndex(), f.voltage->ItemIndex(), f.category->ItemIndex()};
        // Without a route for the chosen combination no dialog is expected to open.
        if (const auto route = RouteMeasure(choice)) {
            e.opens = App().Dialog(*route->dialog);
            e.variant = route->variant;
        }
        return e;
    }
    // A radio button is recognised by its parent, the group it sits in.
    const QWidget* group = target->parentWidget();
    // Runs a step as the model would and turns its CalcError into the text of the expected box.
    // Changes made to e.model before the throw are kept, which Charge relies on when it fails
    // after setting the power.
    const auto fails = [&e](const std::function<void()>& step) {
        try {
            step();
        } catch (const CalcError& error) {
            e.errors << Text(MessageBoxText(error.what()));
        }
    };
    const std::string power = f.power->text().toStdString();
    if (group == f.method) {
        e.memo = Expect::Memo::Appended;
    } else if (group == f.voltage) {
        e.memo = Expect::Memo::Appended;
        // The power is read only for the error it may raise; the model keeps its old value until a
        // category click.
        fails([&] { ReadAmount(power); });
    } else if (group == f.category) {
        e.memo = Expect::Memo::Appended;
        // For a power of 100 the net charge is 4637, the VAT 927.40 and the gross 5564.40.
        fails([&] { e.model.Charge(ReadAmount(power)); });
    }
    return e;
}

// The Add algorithm worked out by the model: the length, the row, its cost, one line.
Expect RandomSessionTest::ExpectAdd(MeasureDialog* dialog, const ControlGroup& group) {
    Expect e = Unchanged();
    try {
        // Stays 0 for a group without a length edit.
        double length = 0;
        if (group.edit()) length = ReadAmount(Edit(dialog, group.edit())->text().toStdString());
        const int index = dialog->findChild<QComboBox*>(Text(group.combo()))->currentIndex();
        if (index >= 0 && static_cast<std::size_t>(index) < group.rows.size()) {
            const RateRow& row = group.rows[index];
            // Uses the power stored at the last category click, not what the power edit holds now.
            const double cost = session::RowCostModel(row, length, model_.power);
            e.memo = Expect::Memo::OneLine;
            e.line = Text(row.reportText);
            // A fixed row's text stands alone; for the others the cost is written after it.
            if (row.basis != Basis::Fixed) e.line += Text(AmountToText(cost));
            e.model.AddRow(cost, group.vatFactor, e.line);
        } else {
            // No row chosen: a zero cost is added and the dialog still closes, but no line is
            // written and nothing is kept for a take-back.
            e.model.Add(0, group.vatFactor);
        }
        e.closes = dialog;
    } catch (const CalcError& error) {
        // Starts afresh, since the line or part of the amounts may already have been set when the
        // error came.
        e = Unchanged();
        e.errors << Text(MessageBoxText(error.what()));
        e.staysOpen = dialog;
    }
    return e;
}

QLineEdit* RandomSessionTest::Edit(MeasureDialog* dialog, const char* name) {
    return dialog->findChild<QLineEdit*>(Text(name));
}

int RandomSessionTest::Refused(const QString& text) {
    return static_cast<int>(
        std::count_if(text.begin(), text.end(), [](QChar ch) { return !KeyFilterPasses(ch.unicode()); }));
}

bool RandomSessionTest::HasKeyFilter(QLineEdit* edit) {
    auto* dialog = qobject_cast<MeasureDialog*>(edit->window());
    if (!dialog) return true;  // the power edit
    for (const DialogControl& c : dialog->table().controls())
        if (edit->objectName() == Text(c.name)) return c.keyFilter;
    // An edit the dialog's table does not list is taken to have no filter.
    return false;
}

int RandomSessionTest::MarginOf(QComboBox* combo) {
    // The combo must sit in a MeasureDialog, as the cast is used without a check.
    auto* dialog = qobject_cast<MeasureDialog*>(combo->window());
    for (const ControlGroup& group : dialog->table().groups)
        if (combo->objectName() == Text(group.combo())) return group.dropDownMargin;
    return 0;
}

}  // namespace tpcalc::test::session

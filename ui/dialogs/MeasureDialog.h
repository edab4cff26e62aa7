#pragma once
// The one shape every measure dialog shares; each dialog's data file supplies its DialogTable.
#include <QFontMetrics>
#include <QHash>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <functional>
#include <memory>
#include <vector>

#include "core/tariff/CalculationState.h"
#include "ui/dialogs/DialogTable.h"

namespace tpcalc {

struct Tariff;

// What a dialog works with, handed to it when it is built.
struct DialogContext {
    CalculationState& state;       // VariantCode and RequestedPower read, measures added
    ReportSink report;             // appends one line to the main window's report
    std::function<void()> closed;  // the dialog has hidden: the main window takes the focus back
    // The tariff whose rows the lists show, asked for when the controls are built; none:
    // the rows the dialog's data holds.
    std::function<const Tariff&()> tariff = {};
};

// The width the drop-down part of a list takes: each item's text width in the
// dialog's own font, compared against the stored width that already holds the margin.
int DropDownWidth(const QStringList& items, const QFontMetrics& dialogFont, int margin);

class MeasureDialog : public QWidget {
    Q_OBJECT
public:
    // Only the window itself: caption, size, position, border, font.
    MeasureDialog(const DialogTable& table, DialogContext context, QWidget* parent = nullptr);

    // The dialog's data; once the controls are built, with the rows of the context's tariff.
    const DialogTable& table() const { return *table_; }

    // Creates the controls, their tab order and the Add buttons' handlers; once, with the
    // rows of the context's tariff. Showing the dialog builds them first if nobody has yet.
    void BuildControls();

    void setVisible(bool visible) override;

    // A saved measure added again as the user added it: the group shown as its activation
    // shows it (with its VariantCode, as after a route to another of the dialog's groups),
    // the row chosen, the length typed, the group's "Добавить" pressed.
    void AddAgain(const ControlGroup& group, int row, const QString& length);

protected:
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void CreateControl(const DialogControl& control, const ControlGroup& group);
    void SetTabOrder();
    void NameGroupInputs();
    void FormActivate();
    void FormClose();
    void Add(const ControlGroup& group);
    // What the user chose in the group: the row, the length as typed (refused here when
    // the edit would refuse it), the measure that leads here.
    MeasureInput Chosen(const ControlGroup& group) const;
    void FitOuterSize();
    void FocusFirstVisibleList();

    QWidget* Control(const char* name) const;
    template <class W>
    W* ControlAs(const char* name) const;

    const DialogTable* table_;
    std::unique_ptr<const DialogTable> bound_;  // with the tariff's rows, once built
    DialogContext context_;
    QHash<QString, QWidget*> controls_;
    std::vector<const ControlGroup*> shown_;  // the groups shown since the dialog opened
    bool built_ = false;
    bool outerSizeFitted_ = false;
    bool opening_ = false;  // shown and not yet activated
};

}  // namespace tpcalc

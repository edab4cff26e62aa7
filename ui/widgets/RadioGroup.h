#pragma once
// A captionless radio group: its items are its direct-child radio buttons, in item
// order, laid out in columns of equal rows; a click reports the item's index.
#include <QGroupBox>
#include <QStringList>

class QButtonGroup;
class QStyle;
class QRadioButton;

namespace tpcalc {

class RadioGroup : public QGroupBox {
    Q_OBJECT
public:
    RadioGroup(QWidget* parent, const QString& name, const QStringList& items, int columns);

    // The checked item, -1 when none.
    int ItemIndex() const;
    // Leaves no item checked (an exclusive group refuses that to a plain setChecked).
    void ClearItemIndex();
    QRadioButton* Item(int index) const;
    // Gives the keyboard focus to the checked item, or else the first enabled one.
    void FocusFirstEnabledItem();
    int Count() const;

signals:
    void ItemClicked(int index);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void ArrangeItems();
    void FitIndicators(int itemHeight);

    QButtonGroup* buttons_;
    QStyle* rowStyle_ = nullptr;  // the items' style where rows are lower than the circle
    int columns_;
};

}  // namespace tpcalc

#pragma once
// Adding a measure the way a user does: the measure in Form1's list, "Добавить
// мероприятие", then the row, the length and "Добавить" in the dialog that opens.
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include "tests/ui/Fixture.h"

namespace tpcalc::test {

template <class W>
W* VisibleChild(QWidget* dialog) {
    for (W* w : dialog->findChildren<W*>())
        if (w->isVisible()) return w;
    return nullptr;
}

class MeasureFixture : public UiFixture {
protected:
    // `list` is 4 (standardized) or 5 (per kW); `length` is typed where the group has an edit.
    void AddMeasure(int list, int item, int row, const QString& length = QStringLiteral("0")) {
        ClickRadio(list, item);
        QTest::mouseClick(form1()->ui().Button1, Qt::LeftButton);
        MeasureDialog* dialog = nullptr;
        ASSERT_TRUE(WaitUntil([&] { return (dialog = qobject_cast<MeasureDialog*>(QApplication::activeWindow())); }));
        auto* combo = VisibleChild<QComboBox>(dialog);
        ASSERT_NE(combo, nullptr);
        combo->setCurrentIndex(row);
        if (auto* edit = VisibleChild<QLineEdit>(dialog)) {
            edit->selectAll();
            QTest::keyClicks(edit, length);
        }
        QTest::mouseClick(VisibleChild<QPushButton>(dialog), Qt::LeftButton);
        ASSERT_TRUE(WaitUntil([this] { return form1()->isActiveWindow(); }));
    }

    // The nine value panels, row by row.
    QStringList Grid() const {
        QStringList texts;
        for (int n : {6, 7, 8, 10, 11, 12, 14, 15, 16}) texts << PanelText(n);
        return texts;
    }
};

}  // namespace tpcalc::test

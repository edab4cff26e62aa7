#pragma once
// Adding a measure the way a user does: the measure in the main window's list, "Добавить
// мероприятие", then the row, the length and "Добавить" in the dialog that opens.
#include <QApplication>

#include "tests/ui/dialogs/DialogDriver.h"

namespace tpcalc::test {

class MeasureFixture : public UiFixture {
protected:
    // `list` is 4 (standardized) or 5 (per kW); `length` is typed where the group shows an edit.
    void AddMeasure(int list, int item, int row, const QString& length = QStringLiteral("0")) {
        ClickRadio(list, item);
        QTest::mouseClick(mainWindow()->ui().addMeasure, Qt::LeftButton);
        MeasureDialog* dialog = nullptr;
        ASSERT_TRUE(WaitUntil([&] { return (dialog = qobject_cast<MeasureDialog*>(QApplication::activeWindow())); }));
        const Group g = GroupShownAt(dialog, State().VariantCode);
        Choose(dialog, g, row);
        if (g.edit && Find<QLineEdit>(dialog, g.edit)->isVisible()) TypeLength(dialog, g, length);
        PressAdd(dialog, g);
        ASSERT_TRUE(WaitUntil([this] { return mainWindow()->isActiveWindow(); }));
    }
};

}  // namespace tpcalc::test

// What the user must see is not covered or clipped: the radio circles of the main
// window, and a chosen list row longer than its box.
#include <QComboBox>
#include <QHelpEvent>
#include <QPainter>
#include <QRadioButton>
#include <QStyleOptionButton>
#include <QToolTip>

#include "tests/ui/Fixture.h"
#include "ui/widgets/RadioGroup.h"

namespace tpcalc::test {
namespace {

using NothingHidden = UiFixture;

// Where an item's circle is drawn, in the client area's coordinates.
QRect Circle(QRadioButton* item, QWidget* form) {
    QStyleOptionButton option;
    option.initFrom(item);
    const QRect circle = item->style()->subElementRect(QStyle::SE_RadioButtonIndicator, &option, item);
    return QRect(item->mapTo(form, circle.topLeft()), circle.size());
}

// The region a caption paints, in the client area's coordinates.
QRegion Painted(QWidget* caption) {
    const QRegion own = caption->mask().isEmpty() ? QRegion(caption->rect()) : caption->mask();
    return own.translated(caption->pos());
}

void ExpectCirclesWholeUncoveredAndApart(const MainWindowControls& ui, QWidget* form) {
    const std::vector<QLabel*> captions{ui.methodCaption, ui.voltageCaption, ui.categoryCaption, ui.measuresCaption};
    for (RadioGroup* group : {ui.voltage, ui.category, ui.method, ui.standardizedMeasures, ui.perKwMeasures}) {
        if (!group->isVisible()) continue;
        QRect previous;
        for (int i = 0; i < group->Count(); ++i) {
            QRadioButton* item = group->Item(i);
            SCOPED_TRACE(item->objectName().toStdString());
            const QRect circle = Circle(item, form);
            EXPECT_TRUE(QRect(item->mapTo(form, QPoint()), item->size()).contains(circle)) << "clipped";
            EXPECT_GE(circle.height(), 9) << "too small to see";
            for (QLabel* caption : captions)
                EXPECT_FALSE(Painted(caption).intersects(circle)) << "under " << caption->objectName().toStdString();
            if (!previous.isNull() && previous.left() == circle.left()) {
                EXPECT_GT(circle.top(), previous.bottom() + 1) << "touches the circle above";
            }
            previous = circle;
        }
    }
}

TEST_F(NothingHidden, EveryRadioCircleIsWholeUncoveredAndApartFromTheNext) {
    ExpectCirclesWholeUncoveredAndApart(mainWindow()->ui(), mainWindow()->clientArea());
    ClickRadio(3, 0);  // the per-kW method shows its own measure list
    ExpectCirclesWholeUncoveredAndApart(mainWindow()->ui(), mainWindow()->clientArea());
}

// A chosen row wider than its box shows as the row's text cut short with an ellipsis:
// exactly what a plain list shows given that shortened text; the whole row shows under
// the pointer.
TEST_F(NothingHidden, AChosenRowTooLongForItsBoxEndsInAnEllipsis) {
    MeasureDialog* existingPolesLine = DialogNamed("Form2");
    OpenDialog(existingPolesLine, 3);
    auto* list = existingPolesLine->findChild<QComboBox*>("ComboBox3");
    ASSERT_NE(list, nullptr);
    list->setCurrentIndex(1);
    const QString row = list->currentText();
    ASSERT_GT(list->fontMetrics().horizontalAdvance(row), list->width()) << "the premise: a row wider than its box";

    QComboBox plain(existingPolesLine);
    plain.setGeometry(list->geometry());
    plain.setFont(list->font());
    QStyleOptionComboBox option;
    option.initFrom(&plain);
    const int room =
        plain.style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, &plain).width() - 2;
    const QString elided = plain.fontMetrics().elidedText(row, Qt::ElideRight, room);
    ASSERT_TRUE(elided.endsWith(QChar(0x2026)));
    plain.addItem(elided);
    plain.show();
    list->clearFocus();  // the dialog opened with the focus on it: drawn with no focus, as the plain one
    EXPECT_EQ(list->grab().toImage(), plain.grab().toImage());

    // The whole row shows under the pointer, in the box and in the drop-down part.
    QHelpEvent hover(QEvent::ToolTip, QPoint(5, 5), list->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(list, &hover);
    EXPECT_EQ(QToolTip::text(), row);
    QToolTip::hideText();
    list->showPopup();
    list->hidePopup();
    for (int i = 0; i < list->count(); ++i) EXPECT_EQ(list->itemData(i, Qt::ToolTipRole).toString(), list->itemText(i));
    existingPolesLine->close();
}

}  // namespace
}  // namespace tpcalc::test

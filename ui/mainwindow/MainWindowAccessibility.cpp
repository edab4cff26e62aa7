/*
 * Gives the main window's controls the names and descriptions a screen reader speaks, and speaks
 * the estimated total when it changes. Names are mostly copied from the captions already on
 * screen, through tables of member pointers into MainWindowControls, so the spoken and visible
 * wording agree. The total goes through a label made hidden at first, whose own text is the only
 * record of what was last said.
 */
#include "ui/mainwindow/MainWindowAccessibility.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <utility>

#include "ui/desktop/Accessibility.h"
#include "ui/mainwindow/MainWindowControls.h"
#include "ui/widgets/RadioGroup.h"
#include "ui/widgets/Text.h"

namespace tpcalc {
namespace {

// The main window's lists and the static text that serves as each one's caption.
struct Caption {
    RadioGroup* MainWindowControls::*group;
    QLabel* MainWindowControls::*staticText;
};
// Both measure lists share one caption, so they get the same spoken name.
const Caption kGroupCaptions[] = {
    {&MainWindowControls::method, &MainWindowControls::methodCaption},
    {&MainWindowControls::voltage, &MainWindowControls::voltageCaption},
    {&MainWindowControls::category, &MainWindowControls::categoryCaption},
    {&MainWindowControls::standardizedMeasures, &MainWindowControls::measuresCaption},
    {&MainWindowControls::perKwMeasures, &MainWindowControls::measuresCaption},
};
constexpr const char* kReportName = "Отчет";
constexpr const char* kLogoName = "Логотип АО ТАЛМИР";
constexpr const char* kAddTip = "Открыть окно мероприятия, выбранного в списке, чтобы добавить его в расчет";
constexpr const char* kNewTip = "Начать новый расчет (Ctrl+N)";

// The result grid: its three value rows named by their static texts, its three value
// columns by their header panels.
constexpr std::pair<GridRow, QLabel * MainWindowControls::*> kRowLabels[3] = {
    {kOrganisationalRow, &MainWindowControls::organisationalRowLabel},
    {kLastMileRow, &MainWindowControls::lastMileRowLabel},
    {kTotalRow, &MainWindowControls::totalRowLabel},
};

constexpr const char* kTotalNotice = "Ориентировочная стоимость с НДС: %1 руб.";

}  // namespace

QLabel* MakeTotalNotice(QWidget* statusBar) {
    auto* notice = new QLabel(statusBar);
    notice->setObjectName(QStringLiteral("TotalNotice"));
    SetWindowRole(notice, QAccessible::Notification);
    notice->hide();
    return notice;
}

// With nothing said yet, "0" is passed over; a first "1200" is spoken, a repeated "1200" is not,
// and a later return to "0" is spoken, since the label is no longer empty.
void AnnounceTotal(QLabel* notice, const QString& gross) {
    const QString text = Text(kTotalNotice).arg(gross);
    // The fresh calculation's zero is no news.
    if (text == notice->text() || (notice->text().isEmpty() && gross == QLatin1String("0"))) return;
    notice->setText(text);
    notice->setAccessibleName(text);
    // Showing a visible label changes nothing, so it is hidden first; the text is set before that,
    // so the new one is there when it appears.
    notice->hide();
    notice->show();  // shown again: the reader hears the new text
}

// The texts are copied once, so the captions and grid headers must be filled before this call, and
// a later change to them does not reach the names.
void NameMainWindowControls(const MainWindowControls& ui) {
    ui.logo->setAccessibleName(Text(kLogoName));
    ui.power->setAccessibleName(ui.powerLabel->text());
    ui.power->setAccessibleDescription(ui.powerNote->text());
    ui.powerLabel->setBuddy(ui.power);
    for (const Caption& caption : kGroupCaptions)
        (ui.*caption.group)->setAccessibleName((ui.*caption.staticText)->text());
    ui.report->setAccessibleName(Text(kReportName));
    for (const auto& [button, tip] : {std::pair{ui.addMeasure, kAddTip}, std::pair{ui.newCalculation, kNewTip}}) {
        button->setToolTip(Text(tip));
        button->setAccessibleDescription(Text(tip));
    }

    for (const auto& [row, label] : kRowLabels)
        for (int column = kNetColumn; column <= kGrossColumn; ++column) {
            QLabel* panel = ui.resultPanels[row][column];
            // A cell is named by row, then column: the total row's last panel gets the total
            // label's text, a comma and the fourth header.
            panel->setAccessibleName((ui.*label)->text() + QStringLiteral(", ") +
                                     ui.resultPanels[kHeaderRow][column]->text());
            MarkValuePanel(panel);
        }
}

}  // namespace tpcalc

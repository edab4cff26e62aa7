/*
 * Gives the main window's controls the names and descriptions a screen reader speaks, and
 * announces a changed total. The names are mostly put together from texts the window already
 * shows, found through tables of member pointers into Form1Ui. The total goes through a separate
 * status bar label: created hidden and empty, then filled and shown again whenever its text
 * changes.
 */
#include "ui/mainwindow/Form1Accessibility.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include "ui/desktop/Accessibility.h"
#include "ui/mainwindow/Form1Ui.h"
#include "ui/widgets/RadioGroup.h"
#include "ui/widgets/Text.h"

namespace tpcalc {
namespace {

// Form1's radio groups and the static text that serves as each one's caption.
struct Caption {
    RadioGroup* Form1Ui::*group;
    QLabel* Form1Ui::*staticText;
};
const Caption kGroupCaptions[] = {
    {&Form1Ui::RadioGroup3, &Form1Ui::StaticText1}, {&Form1Ui::RadioGroup1, &Form1Ui::StaticText2},
    {&Form1Ui::RadioGroup2, &Form1Ui::StaticText3}, {&Form1Ui::RadioGroup4, &Form1Ui::StaticText7},
    {&Form1Ui::RadioGroup5, &Form1Ui::StaticText7},
};
constexpr const char* kReportName = "Отчет";
constexpr const char* kLogoName = "Логотип АО ТАЛМИР";
constexpr const char* kAddTip = "Открыть окно мероприятия, выбранного в списке, чтобы добавить его в расчет";
constexpr const char* kNewTip = "Начать новый расчет (Ctrl+N)";

// The result grid: its three value rows (kGridPanels) named by their static texts, its
// three value columns by their header panels.
QLabel* const Form1Ui::*const kRowLabels[3] = {&Form1Ui::StaticText4, &Form1Ui::StaticText5,
                                              &Form1Ui::StaticText6};
// Indexed by the same row as kRowLabels, so the order of both must match.
constexpr const std::array<int, 3>* kValueRows[3] = {&kGridPanels.organisational, &kGridPanels.lastMile,
                                                     &kGridPanels.total};
// In the column order of GridPanels: net, VAT, gross.
constexpr int kHeaderPanels[3] = {2, 3, 4};

constexpr const char* kTotalNotice = "Ориентировочная стоимость с НДС: %1 руб.";

}  // namespace

QLabel* MakeTotalNotice(QWidget* statusBar) {
    auto* notice = new QLabel(statusBar);
    notice->setObjectName(QStringLiteral("TotalNotice"));
    SetWindowRole(notice, QAccessible::Notification);
    notice->hide();
    return notice;
}

// An empty notice means nothing has been announced yet, so only then is "0" skipped: after a total
// of 500, a return to "0" is announced. A repeated total leaves the notice untouched.
void AnnounceTotal(QLabel* notice, const QString& gross) {
    const QString text = Text(kTotalNotice).arg(gross);
    // The fresh calculation's zero is no news.
    if (text == notice->text() || (notice->text().isEmpty() && gross == QLatin1String("0"))) return;
    notice->setText(text);
    notice->setAccessibleName(text);
    notice->hide();
    notice->show();  // shown again: the reader hears the new text
}

// Captions are read once, here: the controls must already exist and carry their texts, and a
// caption changed later does not reach the names.
void NameForm1Controls(const Form1Ui& ui) {
    ui.Image1->setAccessibleName(Text(kLogoName));
    ui.Edit1->setAccessibleName(ui.Label1->text());
    ui.Edit1->setAccessibleDescription(ui.Label2->text());
    ui.Label1->setBuddy(ui.Edit1);
    for (const Caption& caption : kGroupCaptions)
        (ui.*caption.group)->setAccessibleName((ui.*caption.staticText)->text());
    ui.Memo1->setAccessibleName(Text(kReportName));
    for (const auto& [button, tip] : {std::pair{ui.Button1, kAddTip}, std::pair{ui.Button2, kNewTip}}) {
        button->setToolTip(Text(tip));
        button->setAccessibleDescription(Text(tip));
    }

    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 3; ++column) {
            // Row 1, column 2 gives lastMile[2], that is Panel[12], named by StaticText5 and the
            // header in Panel[4].
            QLabel* panel = ui.Panel[(*kValueRows[row])[column]];
            panel->setAccessibleName((ui.*kRowLabels[row])->text() + QStringLiteral(", ") +
                                     ui.Panel[kHeaderPanels[column]]->text());
            MarkValuePanel(panel);
        }
}

}  // namespace tpcalc

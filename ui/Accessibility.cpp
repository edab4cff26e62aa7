#include "ui/Accessibility.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

#include "ui/Form1Ui.h"
#include "ui/RadioGroup.h"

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

// The result grid: its three value rows named by their static texts, its three value
// columns by their header panels; row r, column c (from 0) is Panel(4r + c + 6).
QLabel* const Form1Ui::*const kRowLabels[3] = {&Form1Ui::StaticText4, &Form1Ui::StaticText5,
                                              &Form1Ui::StaticText6};
constexpr int kHeaderPanels[3] = {2, 3, 4};

// Marks a value panel, for the factory below.
constexpr const char* kValuePanel = "tpcalcValuePanel";

// A value panel: spoken as its place in the grid, its amount as value and description.
class ValuePanelAccessible : public QAccessibleWidget {
public:
    explicit ValuePanelAccessible(QWidget* panel) : QAccessibleWidget(panel, QAccessible::StaticText) {}

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Value || t == QAccessible::Description)
            return static_cast<const QLabel*>(widget())->text();
        return QAccessibleWidget::text(t);
    }
};

QAccessibleInterface* ValuePanelFactory(const QString& className, QObject* object) {
    if (className == QLatin1String("QLabel") && object && object->property(kValuePanel).toBool())
        return new ValuePanelAccessible(static_cast<QWidget*>(object));
    return nullptr;
}

// An interface queried before the panel was marked (a screen reader already running
// while the window was built) is dropped, so the next query makes the panel's own.
void MarkValuePanel(QLabel* panel) {
    static const bool factoryInstalled = [] {
        QAccessible::installFactory(&ValuePanelFactory);
        return true;
    }();
    (void)factoryInstalled;
    panel->setProperty(kValuePanel, true);
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(panel);
    if (iface && !dynamic_cast<ValuePanelAccessible*>(iface))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(iface));
}

}  // namespace

void NameForm1Controls(const Form1Ui& ui) {
    ui.Edit1->setAccessibleName(ui.Label1->text());
    ui.Edit1->setAccessibleDescription(ui.Label2->text());
    ui.Label1->setBuddy(ui.Edit1);
    for (const Caption& caption : kGroupCaptions)
        (ui.*caption.group)->setAccessibleName((ui.*caption.staticText)->text());
    ui.Memo1->setAccessibleName(QString::fromUtf8(kReportName));

    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 3; ++column) {
            QLabel* panel = ui.Panel[4 * row + column + 6];
            panel->setAccessibleName((ui.*kRowLabels[row])->text() + QStringLiteral(", ") +
                                     ui.Panel[kHeaderPanels[column]]->text());
            MarkValuePanel(panel);
        }
}

void NameDialogInput(QWidget* input, const QLabel* title, const QString& what, QLabel* label) {
    if (!input) return;
    const QString name = title ? title->text() + QStringLiteral(": ") + what : what;
    input->setAccessibleName(name);
    if (!label) return;
    label->setBuddy(input);
    label->setAccessibleName(name);
}

}  // namespace tpcalc

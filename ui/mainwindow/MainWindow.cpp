#include "ui/mainwindow/MainWindow.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMenuBar>
#include <QMimeData>
#include <QPalette>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QTimer>
#include <QUrl>

#include "core/Errors.h"
#include "core/NumberText.h"
#include "core/tariff/StepLines.h"
#include "core/tariff/Tariffs.h"
#include "core/tariff/TariffsToday.h"
#include "ui/desktop/Accessibility.h"
#include "ui/desktop/HandlerBoundary.h"
#include "ui/desktop/ProgramControl.h"
#include "ui/dialogs/Routing.h"
#include "ui/mainwindow/CalculationCommands.h"
#include "ui/mainwindow/MainWindowAccessibility.h"
#include "ui/mainwindow/MainWindowLayout.h"
#include "ui/mainwindow/ReportMarks.h"
#include "ui/mainwindow/TariffStatusLine.h"
#include "ui/tariffs/AboutTariff.h"
#include "ui/tariffs/TariffFiles.h"
#include "ui/tariffs/TariffsWindow.h"
#include "ui/widgets/Fonts.h"
#include "ui/widgets/LockedEdit.h"
#include "ui/widgets/RadioGroup.h"
#include "ui/widgets/Text.h"

namespace tpcalc {
namespace {

// The menu bar's and the status bar's text, as the rest of the window in a fixed size:
// the bars are as high on every desktop.
constexpr int kBarFontPx = 12;
// How long the status bar says what a command did.
constexpr int kStatusMs = 15000;

// The one local PDF file dragged in; empty for anything else.
QString DraggedPdf(const QMimeData* data) {
    if (!data || !data->hasUrls() || data->urls().size() != 1 || !data->urls().first().isLocalFile()) return {};
    const QString path = data->urls().first().toLocalFile();
    return path.endsWith(QLatin1String(".pdf"), Qt::CaseInsensitive) ? path : QString();
}

}  // namespace

MainWindow::MainWindow(CalculationState& state, DialogLookup dialogs, ProgramControl program,
                       std::shared_ptr<TariffsToday> tariffs, QWidget* parent)
    : QMainWindow(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                              Qt::WindowCloseButtonHint),
      state_(state),
      dialogs_(std::move(dialogs)),
      program_(std::move(program)),
      tariffs_(tariffs ? std::move(tariffs)
                       : std::make_shared<TariffsToday>(Tariffs::BuiltinOnly(BuiltinTariffBytes), Today)) {
    SetWindowRole(this, QAccessible::Window);
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(Text(kMainWindow.caption));
    QPalette colours = palette();
    colours.setColor(QPalette::Window, colours.color(QPalette::Button));
    setPalette(colours);
    setFont(SansFont(11));
    auto* client = new QWidget(this);
    client->setObjectName(QStringLiteral("ClientArea"));
    client->setFixedSize(kMainWindow.width, kMainWindow.height);
    setCentralWidget(client);
    ui_ = LayOutMainWindow(*client);
    NameMainWindowControls(ui_);

    const auto guard = [this](auto handler) {
        return [this, handler](auto... args) { RunHandler(this, [&] { (this->*handler)(args...); }); };
    };
    connect(ui_.method, &RadioGroup::ItemClicked, this, guard(&MainWindow::MethodClick));
    connect(ui_.voltage, &RadioGroup::ItemClicked, this, guard(&MainWindow::VoltageClick));
    connect(ui_.category, &RadioGroup::ItemClicked, this, guard(&MainWindow::CategoryClick));
    connect(ui_.addMeasure, &QPushButton::clicked, this, [this] { RunHandler(this, [this] { AddMeasureClick(); }); });
    connect(ui_.newCalculation, &QPushButton::clicked, this,
            [this] { RunHandler(this, [this] { NewCalculationClick(); }); });
    commands_ = new CalculationCommands(*this, state_, ui_, [this] { FormActivate(); });
    commands_->showTariffs = [this] { ShowTariffs(); };
    commands_->aboutTariff = [this] { return AboutTariff(state_.tariff ? *state_.tariff : tariffs_->Now().InForce()); };
    commands_->tariffsNow = [this]() -> const Tariffs& {
        RecheckTariff();
        return tariffs_->Now();
    };
    commands_->tariffStatus = [this] {
        RecheckTariff();
        return tariffs_->Now().Status(state_.tariff);
    };
    commands_->startNew = [this] { NewCalculationClick(); };
    commands_->showStatus = [this](const QString& text) { statusBar()->showMessage(text, kStatusMs); };
    BuildFrame();
    RunHandler(this, [this] { FormCreate(); });
}

// The window is as large as the client area and its bars, and no larger or smaller.
void MainWindow::BuildFrame() {
    menuBar()->setFont(SansFont(kBarFontPx));
    menus_ = BuildMainMenus(*menuBar(), *this, *commands_);
    statusBar()->setFont(SansFont(kBarFontPx));
    statusBar()->setSizeGripEnabled(false);
    setAcceptDrops(true);
    // A right click on the grid, a caption or the background, or Shift+F10 on a control
    // without a menu of its own: the commands.
    clientArea()->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(clientArea(), &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { ShowCommandsMenu(*commands_, clientArea()->mapToGlobal(at)); });
    // Beside the messages a command leaves, never under them.
    totalNotice_ = MakeTotalNotice(statusBar());
    statusBar()->addWidget(totalNotice_);
    tariffStatus_ = new TariffStatusLine(kMainWindow.width * 2 / 3, statusBar());
    statusBar()->addPermanentWidget(tariffStatus_);
    tariffStatus_->Show(tariffs_->AtHand().Status(state_.tariff));
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    // The client area keeps its place on the screen: the frame begins a menu bar higher.
    move(kMainWindow.left, kMainWindow.top - menuBar()->sizeHint().height());
}

void MainWindow::OpenFile(const QString& path) {
    RunHandler(this, [&] { commands_->OpenFile(path); });
}

void MainWindow::dragEnterEvent(QDragEnterEvent* event) {
    if (!DraggedPdf(event->mimeData()).isEmpty() && commands_->open->isEnabled()) event->acceptProposedAction();
}

// A dropped PDF opens as Ctrl+O opens it, once the drop is over: its questions are boxes.
void MainWindow::dropEvent(QDropEvent* event) {
    const QString path = DraggedPdf(event->mimeData());
    if (path.isEmpty()) return;
    event->acceptProposedAction();
    QTimer::singleShot(0, commands_, [this, path] { OpenFile(path); });
}

void MainWindow::AppendReportLine(const QString& line) { ui_.report->appendPlainText(line); }

void MainWindow::AppendMeasureLine(const QString& line) {
    tpcalc::AppendMeasureLine(*ui_.report, line, static_cast<int>(state_.Measures.size()));
    commands_->MeasureAdded();
}

void MainWindow::AppendMeasureLines(const MeasureLines& lines) {
    if (lines.empty()) return;
    tpcalc::AppendMeasureLines(*ui_.report, lines);
    commands_->MeasureAdded();
    FormActivate();
}

void MainWindow::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        RunHandler(this, [this] { FormActivate(); });
    else if (event->type() == QEvent::LocaleChange)
        RunHandler(this, [] { ReadDecimalSeparator(); });
}

void MainWindow::paintEvent(QPaintEvent* event) {
    QMainWindow::paintEvent(event);
    if (painted_) return;
    painted_ = true;
    // Once this paint is on the screen: the files read whole, and the status line told when
    // they are in (a charge before then waits for them).
    QTimer::singleShot(0, this, [this] {
        tariffs_->StartFullRead();
        auto* poll = new QTimer(this);
        connect(poll, &QTimer::timeout, this, [this, poll] {
            bool done = true;  // also when the read failed: the error box has said so
            RunHandler(this, [&] {
                done = tariffs_->TakeFullRead(false);
                if (done) tariffStatus_->Show(tariffs_->AtHand().Status(state_.tariff));
            });
            if (done) poll->deleteLater();
        });
        poll->start(20);
    });
}

// Closing the main window ends the program, open dialogs included; measures not saved
// are not lost without asking.
void MainWindow::closeEvent(QCloseEvent* event) {
    bool go = restarting_;
    if (!go) RunHandler(this, [&] { go = commands_->MayDiscard(Leaving::Closing); });
    if (!go) {
        event->ignore();
        return;
    }
    restarting_ = true;  // asked once: the end that follows asks nothing more
    event->accept();
    RunHandler(this, [this] { program_.quit(); });
}

void MainWindow::FormCreate() { state_.ZeroTotals(); }

void MainWindow::RecheckTariff() {
    tariffs_->Recheck();
    tariffStatus_->Show(tariffs_->AtHand().Status(state_.tariff));
}

void MainWindow::FormActivate() {
    RecheckTariff();
    ShowPanels(kLastMileRow, state_.ActivationPanelTexts());
    commands_->Update();
}

void MainWindow::MethodClick(int item) {
    state_.CalcMethod = MethodOfItem(item);
    state_.Inputs.method = item;
    const bool standardized = state_.CalcMethod == Method::Standardized;
    ui_.method->setEnabled(false);
    ui_.voltage->setEnabled(true);
    ui_.standardizedMeasures->setVisible(standardized);
    ui_.perKwMeasures->setVisible(!standardized);
    AppendReportLine(Text(MethodLine(item)));
    ui_.power->setFocus();  // the power is the next thing to answer
}

void MainWindow::VoltageClick(int item) {
    // The power is read before anything is locked: a mistyped power can be corrected.
    double power = 0;
    try {
        power = ReadAmount(ui_.power->text().toStdString());
    } catch (...) {
        ui_.voltage->ClearItemIndex();
        throw;
    }
    LockEdit(ui_.power);
    ui_.voltage->setEnabled(false);
    ui_.category->setEnabled(true);
    state_.EchoedPower = power;
    state_.Inputs.power = PortableNumber(ui_.power->text().toStdString());
    state_.Inputs.voltage = item;
    AppendReportLine(Text(PowerLine(state_.EchoedPower)));
    AppendReportLine(Text(VoltageLine(item)));
    ui_.category->FocusFirstEnabledItem();
}

void MainWindow::CategoryClick(int item) {
    try {
        state_.RequestedPower = ReadAmount(ui_.power->text().toStdString());
        // The charge takes the tariff in force at this moment, which the calculation keeps.
        tariffs_->Recheck();
        state_.ChargeOrganisational(
            item, [this](const std::string& line) { AppendReportLine(Text(line)); },
            chargeBy_ ? *chargeBy_ : tariffs_->Now().InForce());
    } catch (...) {
        ui_.category->ClearItemIndex();  // so that the category can be clicked again
        throw;
    }
    ShowPanels(kOrganisationalRow, state_.OrganisationalPanelTexts());
    AppendReportLine(Text(CategoryLine(item)));
    state_.Inputs.category = item;
    ui_.category->setEnabled(false);
    commands_->SetCharged();
    RecheckTariff();
    EnableMeasureList();
    (state_.CalcMethod == Method::Standardized ? ui_.standardizedMeasures : ui_.perKwMeasures)->FocusFirstEnabledItem();
}

void MainWindow::EnableMeasureList() {
    const bool standardized = state_.CalcMethod == Method::Standardized;
    RadioGroup* list = standardized ? ui_.standardizedMeasures : ui_.perKwMeasures;
    list->setEnabled(true);
    const int voltage = ui_.voltage->ItemIndex();
    for (int i = 0; i < list->Count(); ++i) {
        bool exists = !standardized || StandardizedMeasureExists(i, voltage);
        // A measure the calculation's tariff has no rates for is not offered: never
        // another tariff's rows.
        QString why;
        const MeasureChoice choice{state_.CalcMethod, standardized ? i : -1, standardized ? -1 : i, voltage,
                                   ui_.category->ItemIndex()};
        if (exists && state_.tariff)
            if (const auto route = RouteMeasureByName(choice);
                route && !state_.tariff->Variant(route->dialog, route->variant)) {
                exists = false;
                why = Text("В тарифе «" + state_.tariff->identity.title +
                           "» нет расценок этого мероприятия: обратитесь к администратору");
            }
        list->Item(i)->setEnabled(exists);
        list->Item(i)->setToolTip(why);
    }
}

void MainWindow::AddMeasureClick() {
    RecheckTariff();
    const MeasureChoice choice{MethodOfItem(ui_.method->ItemIndex()), ui_.standardizedMeasures->ItemIndex(),
                               ui_.perKwMeasures->ItemIndex(), ui_.voltage->ItemIndex(), ui_.category->ItemIndex()};
    if (const auto route = RouteMeasure(choice))
        if (QWidget* dialog = dialogs_(*route->dialog)) ShowDialog(dialog, route->variant);
}

// Shows a dialog modeless and brings it to the front; its activation shows the group.
void MainWindow::ShowDialog(QWidget* dialog, int variant) {
    state_.VariantCode = variant;
    if (!dialog->isVisible()) dialog->show();
    dialog->raise();
    dialog->activateWindow();
}

// The fresh instance keeps the tariff this one was started with; without one it chooses
// by the date again.
void MainWindow::NewCalculationClick() {
    if (restarting_ || !commands_->MayDiscard(Leaving::NewCalculation)) return;
    QStringList arguments;
    if (const auto& chosen = tariffs_->Now().ChosenArgument()) arguments << QStringLiteral("--tariff") << Text(*chosen);
    StartFresh(arguments);
}

void MainWindow::StartFresh(const QStringList& arguments) {
    // Clicks queued while the fresh instance came up, or after the end was asked for, are
    // not new requests: one restart per calculation.
    if (restarting_) return;
    restarting_ = true;
    const QString executable = QCoreApplication::applicationFilePath();
    // This instance ends only once the new one shows its window: ending without it would
    // lose the calculation with no word.
    const StartResult result = program_.start(executable, arguments);
    if (result != StartResult::Shown) {
        restarting_ = false;
        throw NewCalculationError(executable.toStdString(), WhyNotStarted(result));
    }
    program_.quit();
}

// A calculation in progress keeps its rates: another tariff is a new calculation.
void MainWindow::ShowTariffs() {
    RecheckTariff();
    auto* window = new TariffsWindow(
        tariffs_->Shared(),
        [this](const QString& argument) {
            if (!restarting_ && commands_->MayDiscard(Leaving::NewCalculation))
                StartFresh({QStringLiteral("--tariff"), argument});
        },
        this);
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->open();
}

// A step shows its own row of the grid and the total row: the texts net, VAT, gross of each.
void MainWindow::ShowPanels(GridRow row, const std::array<std::string, 6>& texts) {
    std::size_t next = 0;
    for (GridRow shown : {row, kTotalRow})
        for (int column = kNetColumn; column <= kGrossColumn; ++column)
            ui_.resultPanels[shown][column]->setText(Text(texts[next++]));
    AnnounceTotal(totalNotice_, ui_.resultPanels[kTotalRow][kGrossColumn]->text());
}

}  // namespace tpcalc

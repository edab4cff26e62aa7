#include "ui/mainwindow/CalculationCommands.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFileDialog>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QPageLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSettings>
#include <QStandardPaths>

#include "core/NumberText.h"
#include "core/tariff/CalculationFile.h"
#include "core/tariff/CalculationState.h"
#include "core/tariff/Tariffs.h"
#include "ui/compare/ComparisonSheet.h"
#include "ui/compare/ComparisonWindow.h"
#include "ui/desktop/HandlerBoundary.h"
#include "ui/desktop/Version.h"
#include "ui/mainwindow/MainMenus.h"
#include "ui/mainwindow/MainWindowControls.h"
#include "ui/mainwindow/ReportMarks.h"
#include "ui/module/SheetModule.h"
#include "ui/reopen/Reopening.h"
#include "ui/sheet/CalculationSheet.h"
#include "ui/sheet/SheetFonts.h"
#include "ui/sheet/SheetHtml.h"
#include "ui/sheet/SheetPdf.h"
#include "ui/sheet/SheetText.h"
#include "ui/widgets/RadioGroup.h"
#include "ui/widgets/Text.h"

namespace tpcalc {
namespace {

// Qt's file dialogs keep their history and last folder in the user's settings; the program
// keeps nothing: its settings live in a folder that cannot exist, so none is read or written.
void KeepNoSettings() {
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("/dev/null"));
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("/dev/null"));
}

QString AskSavePath(QWidget* parent, const QString& proposedPath) {
    QFileDialog dialog(parent, Text("Сохранить расчет в PDF"), proposedPath, Text("Документ PDF (*.pdf)"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(QStringLiteral("pdf"));
    dialog.selectFile(proposedPath);
    return dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty() ? dialog.selectedFiles().first()
                                                                                   : QString();
}

QString AskOpenPath(QWidget* parent, const QString& folder) {
    return QFileDialog::getOpenFileName(parent, Text("Открыть расчет"), folder, Text("Документ PDF (*.pdf)"));
}

bool AskStartStandardized(QWidget* parent) {
    QMessageBox box(QMessageBox::Question, Text("Сравнение способов"),
                    Text("Начать расчет по стандартизированной ставке с той же мощностью, уровнем напряжения и "
                         "категорией мощности? Текущий расчет закроется; если он нужен, сначала сохраните его в PDF."),
                    QMessageBox::NoButton, parent);
    QPushButton* start = box.addButton(Text("Начать"), QMessageBox::AcceptRole);
    box.addButton(Text("Отмена"), QMessageBox::RejectRole);
    box.setDefaultButton(start);
    box.exec();
    return box.clickedButton() == start;
}

ReopenAnswer AskReplay(QWidget* parent, const ReopenQuestion& question) {
    QMessageBox box(QMessageBox::Question, Text("Открыть расчет"), question.text, QMessageBox::NoButton, parent);
    // The tariff's names come from the file: never markup.
    box.setTextFormat(Qt::PlainText);
    QPushButton* own =
        question.byOwnTariff ? box.addButton(Text("Открыть по его тарифу"), QMessageBox::AcceptRole) : nullptr;
    QPushButton* replay = question.recompute ? box.addButton(Text("Пересчитать"), QMessageBox::AcceptRole) : nullptr;
    QPushButton* cancel = box.addButton(Text("Отмена"), QMessageBox::RejectRole);
    // Looking at it as it was changes nothing: that comes first where it can be had.
    box.setDefaultButton(own ? own : replay);
    box.setEscapeButton(cancel);
    box.exec();
    if (own && box.clickedButton() == own) return ReopenAnswer::OwnTariff;
    if (replay && box.clickedButton() == replay) return ReopenAnswer::Recompute;
    return ReopenAnswer::Cancel;
}

// The question and the button that lets the measures go, by why they would go.
struct LeavingTexts {
    const char* question;
    const char* go;
};
constexpr LeavingTexts kLeaving[] = {
    {"Начать новый расчет? Добавленные мероприятия не сохранены.", "Начать новый"},
    {"Закрыть расчет? Добавленные мероприятия не сохранены.", "Закрыть"},
    {"Открыть расчет из файла вместо текущего? Добавленные мероприятия не сохранены.", "Открыть"},
};

Discard AskDiscard(QWidget* parent, Leaving why) {
    const LeavingTexts& texts = kLeaving[static_cast<int>(why)];
    QMessageBox box(QMessageBox::Question, Text("Калькулятор"), Text(texts.question), QMessageBox::NoButton, parent);
    QPushButton* save = box.addButton(Text("Сохранить…"), QMessageBox::AcceptRole);
    QPushButton* go = box.addButton(Text(texts.go), QMessageBox::DestructiveRole);
    QPushButton* stay = box.addButton(Text("Отмена"), QMessageBox::RejectRole);
    // Enter keeps the work: the measures are lost only by choosing so.
    box.setDefaultButton(save);
    box.setEscapeButton(stay);
    box.exec();
    return box.clickedButton() == save ? Discard::Save : box.clickedButton() == go ? Discard::Go : Discard::Stay;
}

SheetDialogs& Dialogs() {
    // Set once, when a command first needs a dialog (the print dialog's "Print to file"
    // asks for its file with a file dialog too); start-up does not pay for it.
    static SheetDialogs dialogs =
        (KeepNoSettings(), SheetDialogs{AskSavePath, {}, AskOpenPath, AskReplay, AskDiscard, AskStartStandardized});
    return dialogs;
}

// The user's documents folder; the home folder where there is none.
QString DocumentsFolder() {
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return !documents.isEmpty() && QDir(documents).exists() ? documents : QDir::homePath();
}

}  // namespace

SheetDialogs SetSheetDialogs(SheetDialogs dialogs) {
    SheetDialogs previous = std::move(Dialogs());
    Dialogs() = std::move(dialogs);
    return previous;
}

CalculationCommands::CalculationCommands(QWidget& window, CalculationState& state, const MainWindowControls& ui,
                                         std::function<void()> refreshPanels)
    : QObject(&window),
      window_(window),
      state_(state),
      ui_(ui),
      refreshPanels_(std::move(refreshPanels)),
      helpWindows_(window, [this] { return aboutTariff ? aboutTariff() : TariffAbout{}; }) {
    print = AddAction("Печать…", QKeySequence(Qt::CTRL | Qt::Key_P), &CalculationCommands::Print);
    preview = AddAction("Предварительный просмотр…", QKeySequence(), &CalculationCommands::Preview);
    savePdf = AddAction("Сохранить расчет в PDF…", QKeySequence(Qt::CTRL | Qt::Key_S), &CalculationCommands::SavePdf);
    copy = AddAction("Копировать расчет", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C), &CalculationCommands::Copy);
    takeBack =
        AddAction("Отменить последнее мероприятие", QKeySequence(Qt::CTRL | Qt::Key_Z), &CalculationCommands::TakeBack);
    open = AddAction("Открыть расчет…", QKeySequence(Qt::CTRL | Qt::Key_O), &CalculationCommands::Open);
    tariffs = AddAction("Тарифы…", QKeySequence(Qt::CTRL | Qt::Key_T), &CalculationCommands::ShowTariffs);
    newCalculation = AddAction("Новый расчет", QKeySequence(Qt::CTRL | Qt::Key_N), &CalculationCommands::StartNew);
    quit = AddAction("Выход", QKeySequence(Qt::CTRL | Qt::Key_Q), &CalculationCommands::Quit);
    compare =
        AddAction("Сравнение способов…", QKeySequence(Qt::CTRL | Qt::Key_M), &CalculationCommands::ShowComparison);
    help = AddAction("Справка", QKeySequence(Qt::Key_F1), &CalculationCommands::ShowHelp);
    help->setShortcutContext(Qt::ApplicationShortcut);  // in the measure dialogs too
    about = AddAction("О программе", QKeySequence(), &CalculationCommands::ShowAbout);
    ui_.report->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(ui_.report, &QWidget::customContextMenuRequested, this, &CalculationCommands::ShowReportMenu);
    qApp->installEventFilter(this);
    Update();
}

QAction* CalculationCommands::AddAction(const char* text, const QKeySequence& keys,
                                        void (CalculationCommands::*handler)()) {
    auto* action = new QAction(Text(text), this);
    action->setShortcut(keys);
    action->setShortcutContext(Qt::WindowShortcut);
    connect(action, &QAction::triggered, this, [this, handler] { RunHandler(&window_, [&] { (this->*handler)(); }); });
    window_.addAction(action);
    return action;
}

// The report keeps no undo history, so its own Ctrl+Z would do nothing: the window's
// take-back gets the key there too. A modal window blocks the help's shortcut: F1 there
// opens the help over it.
bool CalculationCommands::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        QWidget* modal = QApplication::activeModalWidget();
        if (modal && key->key() == Qt::Key_F1 && key->modifiers() == Qt::NoModifier) {
            RunHandler(modal, [&] { helpWindows_.ShowHelpOver(modal); });
            return true;
        }
    }
    if (watched == ui_.report && event->type() == QEvent::ShortcutOverride &&
        static_cast<QKeyEvent*>(event)->keyCombination() == takeBack->shortcut()[0]) {
        event->ignore();
        return true;
    }
    return QObject::eventFilter(watched, event);
}

void CalculationCommands::MeasureAdded() {
    unsaved_ = true;
    Update();
}

void CalculationCommands::MarkSaved() { unsaved_ = false; }

bool CalculationCommands::MayDiscard(Leaving why) {
    if (!unsaved_ || state_.Measures.empty()) return true;
    switch (Dialogs().confirmDiscard(&window_, why)) {
        case Discard::Save:
            return SaveAsked();
        case Discard::Go:
            return true;
        case Discard::Stay:
            break;
    }
    return false;
}

void CalculationCommands::Say(const QString& text) {
    if (showStatus && !text.isEmpty()) showStatus(text);
}

void CalculationCommands::SetCharged() {
    charged_ = true;
    Update();
}

void CalculationCommands::Update() {
    for (QAction* action : {print, preview, savePdf, copy, compare}) action->setEnabled(charged_);
    // The comparison follows the calculation: a measure added or taken back.
    if (comparison_ && comparison_->isVisible()) comparison_->Refresh();
    takeBack->setEnabled(!state_.Measures.empty());
    open->setEnabled(static_cast<bool>(reopen_));
}

void CalculationCommands::SetEarlier(const SavedCalculation& saved) {
    earlier_ = std::make_shared<const SavedCalculation>(saved);
}

void CalculationCommands::SetReopen(std::function<void(const Reopening&)> reopen) {
    reopen_ = std::move(reopen);
    Update();
}

// Everything is read and checked first: a file that cannot be opened, or a question
// answered no, leaves the calculation in progress as it is.
void CalculationCommands::Open() {
    // Without its reader nothing can be opened: said before a file is chosen.
    LoadSheetModule();
    const QString path = Dialogs().openPath(&window_, DocumentsFolder());
    if (!path.isEmpty()) OpenFile(path);
}

void CalculationCommands::OpenFile(const QString& path) {
    const SheetModule& module = LoadSheetModule();
    if (!reopen_) return;
    const ReopenChoice choice = PrepareReopening(path, module.readAttachment, tariffsNow());
    const Reopening* chosen = choice.Plain() ? &*choice.recomputed : nullptr;
    if (!chosen) {
        const ReopenAnswer answer = Dialogs().confirmReplay(
            &window_, {ReopenText(choice), choice.own.has_value(), choice.recomputed.has_value()});
        if (answer == ReopenAnswer::OwnTariff && choice.own) chosen = &*choice.own;
        if (answer == ReopenAnswer::Recompute && choice.recomputed) chosen = &*choice.recomputed;
        if (!chosen) return;
    }
    // The calculation in progress goes only now that the other one is sure to come, and
    // not unasked.
    if (!MayDiscard(Leaving::Opening)) return;
    reopen_(*chosen);
}

CalculationSheet CalculationCommands::Sheet(const QDateTime& madeAt) const {
    CalculationSheet sheet = MakeSheet(state_, ui_.voltage->ItemIndex(), ui_.category->ItemIndex(), madeAt);
    const std::string when = madeAt.toString(Qt::ISODate).left(19).toStdString();
    SavedCalculation now = SavedOf(state_, when, state_.tariff ? SavedTariffOf(*state_.tariff) : SavedTariff{});
    // Rates not in force on the day: said at the sheet's top and kept in its document.
    if (const TariffStatus status = tariffStatus ? tariffStatus() : TariffStatus{}; status.warning) {
        sheet.warning = Text(status.text);
        now.tariffWarning = status.text;
    }
    sheet.comparison = ComparisonOnSheet(state_);
    // Only a charged calculation has every step answered: the sheet is not handed over before.
    if (charged_) sheet.calculation = QByteArray::fromStdString(WriteCalculation(now));
    if (earlier_ && earlier_->results != now.results) {
        const auto local = [](const std::string& amount) { return Text(LocalNumber(amount, DecimalSeparator())); };
        SheetEarlier e{SavedDate(*earlier_), {}};
        for (std::size_t i = 0; i < e.results.size(); ++i) e.results[i] = earlier_->results[i].Map(local);
        sheet.earlier = e;
    }
    return sheet;
}

// Each command reads the clock once: the sheet's date and the document's name agree.
// (The actions are disabled until they apply, so a handler never runs before then.)
void CalculationCommands::Print() { PrintOrPreview(false); }

void CalculationCommands::Preview() { PrintOrPreview(true); }

void CalculationCommands::PrintOrPreview(bool preview) {
    const QDateTime now = QDateTime::currentDateTime();
    const CalculationSheet sheet = Sheet(now);
    RequireFontsFor(sheet);
    PrintJob job{ProposedPdfName(now),
                 DocumentsFolder(),
                 DocumentTitle(sheet),
                 Text(kProgramAndVersion),
                 Dialogs().print,
                 [this, &sheet](const QString& path, const QPageLayout& layout) {
                     return tpcalc::SavePdfWithProgress(sheet, path, &window_, &layout);
                 },
                 [](QWidget* dialog, const QString& path) {
                     // The same causes as Ctrl+S gives, in the same box.
                     return !RunHandler(dialog, [&] { RequireWritable(path); });
                 },
                 Dialogs().preview};
    const SheetModule& module = LoadSheetModule();
    const QString done = (preview ? module.preview : module.print)(sheet, &window_, job);
    if (done.isEmpty()) return;
    unsaved_ = false;
    Say(done);
}

void CalculationCommands::SavePdf() { SaveAsked(); }

// True once the sheet is in the file the user chose; false when cancelled.
bool CalculationCommands::SaveAsked() {
    const QDateTime now = QDateTime::currentDateTime();
    const CalculationSheet sheet = Sheet(now);
    const QString proposed = QDir(DocumentsFolder()).filePath(ProposedPdfName(now));
    const QString path = Dialogs().savePath(&window_, proposed);
    if (path.isEmpty()) return false;
    if (!tpcalc::SavePdfWithProgress(sheet, path, &window_)) return false;  // cancelled: nothing written
    unsaved_ = false;
    Say(Text("Сохранено: ") + QDir::toNativeSeparators(path));
    return true;
}

void CalculationCommands::Copy() {
    const CalculationSheet sheet = Sheet();
    auto* data = new QMimeData;
    data->setText(SheetPlainText(sheet));
    data->setHtml(SheetHtml(sheet));
    data->setData(QStringLiteral("text/tab-separated-values"), SheetTables(sheet).toUtf8());
    QGuiApplication::clipboard()->setMimeData(data);
    Say(Text("Расчет скопирован в буфер обмена"));
}

void CalculationCommands::TakeBack() {
    if (state_.Measures.empty()) return;
    const int number = static_cast<int>(state_.Measures.size());
    const QString line = Text(state_.Measures.back().line);
    state_.TakeBackLastMeasure();
    unsaved_ = true;
    RemoveMeasureLine(*ui_.report, line, number);
    refreshPanels_();
    Update();
}

void CalculationCommands::ShowTariffs() {
    if (showTariffs) showTariffs();
}
void CalculationCommands::StartNew() {
    if (startNew) startNew();
}

// As the close box: the window's close path decides.
void CalculationCommands::Quit() { window_.close(); }

// One window a calculation, beside the main window; it reads the calculation as it stands.
void CalculationCommands::ShowComparison() {
    if (!comparison_) {
        comparison_ = new ComparisonWindow(
            state_,
            [this] {
                const auto& ask = Dialogs().confirmStartStandardized;
                if (startStandardized && (!ask || ask(comparison_))) startStandardized(state_.Inputs);
            },
            &window_);
    }
    comparison_->Refresh();
    comparison_->show();
    comparison_->raise();
    comparison_->activateWindow();
}

void CalculationCommands::ShowHelp() { helpWindows_.ShowHelp(); }

void CalculationCommands::ShowAbout() { helpWindows_.ShowAbout(); }

void CalculationCommands::ShowReportMenu(const QPoint& at) {
    Update();
    QMenu* menu = ui_.report->createStandardContextMenu(at);
    // The report keeps no undo history: its undo and redo would stay greyed, the first
    // under the take-back's Ctrl+Z.
    const QList<QAction*> items = menu->actions();
    for (qsizetype i = 0; i < items.size(); ++i) {
        const QString name = items[i]->objectName();
        if (name != QLatin1String("edit-undo") && name != QLatin1String("edit-redo")) continue;
        menu->removeAction(items[i]);
        if (i + 1 < items.size() && items[i + 1]->isSeparator() && name == QLatin1String("edit-redo"))
            menu->removeAction(items[i + 1]);
    }
    menu->addSeparator();
    AddEveryCommand(*menu, *this);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(ui_.report->viewport()->mapToGlobal(at));
}

}  // namespace tpcalc

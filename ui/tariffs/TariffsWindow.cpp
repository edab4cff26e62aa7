#include "ui/tariffs/TariffsWindow.h"

#include <QClipboard>
#include <QDialogButtonBox>
#include <QEvent>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QShortcut>
#include <QStyledItemDelegate>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <numeric>

#include "core/tariff/Tariffs.h"
#include "ui/desktop/HandlerBoundary.h"
#include "ui/widgets/Text.h"

namespace tpcalc {
namespace {

enum Column { kTitle, kState, kValidity, kDecision, kSource, kColumns };

// Each column's share of the list's width: every text wraps inside its column, so no
// column is cut and nothing scrolls sideways, at any width the window gets.
constexpr int kShares[kColumns] = {18, 28, 15, 17, 22};

// A cell wraps its text at the width of its column. A tree view asks a row's height
// without that width (so one line), and keeps it until it lays its rows out again: the
// width is given here, and the rows laid out anew whenever a column's width changes.
class WrappingCells : public QStyledItemDelegate {
public:
    explicit WrappingCells(QTreeView* view) : QStyledItemDelegate(view), view_(view) {}

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        QStyleOptionViewItem sized(option);
        // The style wraps only inside a valid rectangle: any height will do.
        sized.rect.setSize({view_->columnWidth(index.column()), 1});
        return QStyledItemDelegate::sizeHint(sized, index);
    }

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override {
        QStyledItemDelegate::initStyleOption(option, index);
        // A path has no blank to wrap at: it may break after a slash (a zero-width space,
        // shown only; the cell's text stays the path).
        option->text.replace(u'/', QStringLiteral("/\u200B"));
    }

private:
    QTreeView* view_;
};

// Gives the columns their shares of the list's width whenever it changes.
class ColumnShares : public QObject {
public:
    explicit ColumnShares(QTreeView* view) : QObject(view), view_(view) {
        view->viewport()->installEventFilter(this);
        // Dragging a column's edge: the rows take their new heights.
        connect(
            view->header(), &QHeaderView::sectionResized, view, [view] { view->doItemsLayout(); },
            Qt::QueuedConnection);
    }

    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Resize) Fit();
        return false;
    }

private:
    void Fit() {
        const int width = view_->viewport()->width();
        const int total = std::accumulate(std::begin(kShares), std::end(kShares), 0);
        int given = 0;
        for (int c = 0; c + 1 < kColumns; ++c) {
            view_->setColumnWidth(c, width * kShares[c] / total);
            given += view_->columnWidth(c);
        }
        view_->setColumnWidth(kColumns - 1, std::max(0, width - given));
        view_->doItemsLayout();
    }

    QTreeView* view_;
};

}  // namespace

TariffsWindow::TariffsWindow(std::shared_ptr<const Tariffs> tariffs, std::function<void(const QString&)> start,
                             QWidget* parent)
    : QDialog(parent), tariffs_(std::move(tariffs)), startWith_(std::move(start)) {
    setObjectName(QStringLiteral("Tariffs"));
    setWindowTitle(Text("Тарифы"));
    auto* layout = new QVBoxLayout(this);
    auto* caption = new QLabel(Text("Тарифы, найденные программой, на %1. Расчет идет по отмеченному; "
                                    "новый расчет начинается с выбранного.")
                                   .arg(Text(tariffs_->Today().Text())),
                               this);
    caption->setWordWrap(true);
    layout->addWidget(caption);

    list_ = new QTreeWidget(this);
    list_->setObjectName(QStringLiteral("TariffList"));
    list_->setRootIsDecorated(false);
    list_->setColumnCount(kColumns);
    list_->setHeaderLabels({Text("Тариф"), Text("Состояние"), Text("Срок действия"), Text("Решение"), Text("Откуда")});
    list_->setAccessibleName(Text("Тарифы"));
    const auto& entries = tariffs_->All();
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const TariffEntry& e = entries[i];
        auto* item = new QTreeWidgetItem(list_);
        QString state = Text(StateText(e.state));
        if (!e.reason.empty()) state += QStringLiteral(": ") + Text(e.reason);
        if (e.used) state = Text("этот расчет; ") + state;
        if (e.tariff) {
            const TariffIdentity& id = e.tariff->identity;
            item->setText(kTitle, Text(id.title));
            item->setText(kDecision, Text(id.DecisionText()));
            item->setText(kValidity, Text(id.ValidityText()));
        } else {
            item->setText(kTitle, Text("(не прочитан)"));
        }
        item->setText(kSource, e.builtin ? Text("встроен в программу") : Text(e.source));
        item->setText(kState, state);
        item->setToolTip(kState, state);
        item->setToolTip(kSource, item->text(kSource));
        item->setData(kTitle, Qt::UserRole, static_cast<int>(i));
        if (e.used) {
            QFont bold = item->font(kTitle);
            bold.setBold(true);
            for (int c = 0; c < kColumns; ++c) item->setFont(c, bold);
        }
        if (!e.tariff) item->setFlags(item->flags() & ~Qt::ItemIsSelectable);
    }
    // What the folders hold and the program does not read: said where the tariffs are.
    for (const FolderNote& note : tariffs_->Notes()) {
        auto* item = new QTreeWidgetItem(list_);
        item->setText(kTitle, Text("(не читается)"));
        item->setText(kState, Text(note.message));
        item->setToolTip(kState, Text(note.message));
        item->setText(kSource, Text(note.path));
        item->setToolTip(kSource, Text(note.path));
        item->setData(kTitle, Qt::UserRole, -1);
    }
    // Long reasons and paths wrap in their columns; the current row's whole text is also
    // below the list.
    list_->setWordWrap(true);
    list_->setTextElideMode(Qt::ElideNone);
    list_->setItemDelegate(new WrappingCells(list_));
    list_->header()->setStretchLastSection(false);
    new ColumnShares(list_);
    layout->addWidget(list_);
    details_ = new QLabel(this);
    details_->setObjectName(QStringLiteral("TariffDetails"));
    details_->setWordWrap(true);
    details_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    layout->addWidget(details_);

    auto* buttons = new QDialogButtonBox(this);
    start_ = buttons->addButton(Text("Новый расчет с выбранным тарифом"), QDialogButtonBox::AcceptRole);
    start_->setObjectName(QStringLiteral("StartWithTariff"));
    QPushButton* close = buttons->addButton(QDialogButtonBox::Close);
    close->setText(Text("Закрыть"));
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(start_, &QPushButton::clicked, this, [this] { RunHandler(this, [this] { StartChosen(); }); });
    connect(list_, &QTreeWidget::currentItemChanged, this, [this] {
        UpdateButton();
        ShowDetails();
    });
    connect(list_, &QTreeWidget::itemActivated, this, [this] { RunHandler(this, [this] { StartChosen(); }); });
    // The tariff of this calculation is where the choice starts.
    for (int i = 0; i < list_->topLevelItemCount(); ++i)
        if (entries[static_cast<std::size_t>(i)].used) list_->setCurrentItem(list_->topLevelItem(i));
    // The list as text, to pass on to whoever looks after the tariffs.
    auto* copy = new QShortcut(QKeySequence::Copy, this);
    connect(copy, &QShortcut::activated, this, [this] { QGuiApplication::clipboard()->setText(ListText()); });
    list_->setFocus();
    UpdateButton();
    ShowDetails();
    resize(1100, 420);
}

QString TariffsWindow::ListText() const {
    QString text;
    for (int i = 0; i < list_->topLevelItemCount(); ++i) {
        QStringList cells;
        for (int c = 0; c < kColumns; ++c) cells << list_->topLevelItem(i)->text(c);
        text += cells.join(u'\t') + u'\n';
    }
    return text;
}

// The current row in full: where it was read from, its state and why, every problem.
void TariffsWindow::ShowDetails() {
    const QTreeWidgetItem* item = list_->currentItem();
    if (!item) {
        details_->clear();
        return;
    }
    const int index = item->data(kTitle, Qt::UserRole).toInt();
    if (index < 0) {
        details_->setText(item->text(kSource) + QStringLiteral(": ") + item->text(kState));
        return;
    }
    const auto& e = tariffs_->All()[static_cast<std::size_t>(index)];
    QString text = item->text(kSource) + QStringLiteral(": ") + item->text(kState);
    if (e.tariff && !e.builtin) text += Text("\nSHA-256: ") + Text(e.tariff->identity.digest);
    if (e.tariff)
        if (const std::vector<std::string> missing = e.tariff->MissingVariants(); !missing.empty()) {
            text += Text("\nНет расценок, эти мероприятия по тарифу недоступны:");
            for (const std::string& m : missing) text += u'\n' + Text(m);
        }
    constexpr std::size_t kShown = 8;
    for (std::size_t i = 0; i < e.problems.size() && i < kShown; ++i) text += u'\n' + Text(e.problems[i].Text());
    if (e.problems.size() > kShown) text += Text("\n… и еще %1").arg(static_cast<int>(e.problems.size() - kShown));
    details_->setText(text);
}

void TariffsWindow::UpdateButton() {
    const QTreeWidgetItem* item = list_->currentItem();
    bool startable = false;
    if (item && item->data(kTitle, Qt::UserRole).toInt() >= 0) {
        const auto& e = tariffs_->All()[static_cast<std::size_t>(item->data(kTitle, Qt::UserRole).toInt())];
        startable = e.tariff && !e.used;
    }
    start_->setEnabled(startable);
    start_->setDefault(startable);
}

void TariffsWindow::StartChosen() {
    const QTreeWidgetItem* item = list_->currentItem();
    if (!item || item->data(kTitle, Qt::UserRole).toInt() < 0) return;
    const auto& e = tariffs_->All()[static_cast<std::size_t>(item->data(kTitle, Qt::UserRole).toInt())];
    // Enter both activates the row and presses the default button: one start.
    if (!e.tariff || e.used || started_) return;
    started_ = true;
    try {
        startWith_(e.builtin ? Text(kBuiltinTariffArgument) : Text(e.source));
    } catch (...) {
        started_ = false;  // it did not start: it may be tried again
        throw;
    }
}

}  // namespace tpcalc

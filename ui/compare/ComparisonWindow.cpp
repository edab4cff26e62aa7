/*
 * Shows the comparison of methods in a scrolling window: totals, verdict, counterpart rows, the
 * preferential rule, and the cost by power as chart and table. The constructor only lays out the
 * widgets; Refresh() compares and fills them all. A ticked condition or a chosen category goes
 * through ChoiceChanged(), which stores the answers in the shared state and refreshes, so the
 * state and not the widgets is what the figures are computed from. The rule's widgets depend on
 * the tariff and are rebuilt when the state points to another one.
 */
#include "ui/compare/ComparisonWindow.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "core/Journal.h"
#include "core/MainWindowTexts.h"
#include "core/NumberText.h"
#include "core/tariff/CostCurve.h"
#include "core/tariff/Tariff.h"
#include "ui/compare/ComparisonText.h"
#include "ui/compare/CostChart.h"
#include "ui/desktop/Accessibility.h"
#include "ui/desktop/HandlerBoundary.h"
#include "ui/desktop/ScreenFit.h"
#include "ui/widgets/Fonts.h"
#include "ui/widgets/Text.h"

namespace tpcalc {
namespace {

QTableWidget* NewTable(const QStringList& columns, const QString& name, QWidget* parent) {
    auto* table = new QTableWidget(0, static_cast<int>(columns.size()), parent);
    table->setObjectName(name);
    // Only the name "Totals" gets the totals' spoken name; a table made under another name is
    // announced as the measures.
    table->setAccessibleName(name == QLatin1String("Totals") ? Text("Итоги по способам") : Text("Мероприятия"));
    table->setHorizontalHeaderLabels(columns);
    table->verticalHeader()->hide();
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setWordWrap(true);
    // The first column takes the spare width and wraps; the others stay as wide as their contents.
    table->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    for (int i = 1; i < columns.size(); ++i)
        table->horizontalHeader()->setSectionResizeMode(i, QHeaderView::ResizeToContents);
    // Each row as high as its wrapped text, at every width.
    table->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    // The page scrolls, not the table: it grows to its contents and has no vertical bar of its
    // own.
    table->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
    table->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    return table;
}

// Amounts stand right-aligned; texts (the first column, a counterpart's name) left.
void SetRow(QTableWidget* table, int row, const QStringList& cells, bool bold = false, int textColumn = 0) {
    // The row must exist already, so callers set the row count first. The table owns the new items
    // and deletes those they replace, so refilling needs no clearing, and bold type from an
    // earlier filling does not linger.
    for (int col = 0; col < cells.size(); ++col) {
        auto* item = new QTableWidgetItem(cells[col]);
        if (col > 0 && col != textColumn) item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        if (bold) {
            QFont font = item->font();
            font.setBold(true);
            item->setFont(font);
        }
        table->setItem(row, col, item);
    }
}

// Five cells, one for each column of the totals table; the last holds the mark of the lowest
// figure or stays empty.
QStringList Cells(const QString& label, const Amounts& a, const QString& mark = {}) {
    return {label, Money(a.withoutVat), Money(a.vat), Money(a.withVat), mark};
}

// Takes a number in its stored form and writes it with the machine's decimal separator.
QString Kw(const std::string& portable) { return Text(LocalNumber(portable, DecimalSeparator())); }

}  // namespace

ComparisonWindow::ComparisonWindow(CalculationState& state, std::function<void()> startStandardized, QWidget* parent)
    : QWidget(parent, Qt::Window), state_(state), startStandardized_(std::move(startStandardized)) {
    setObjectName(QStringLiteral("ComparisonWindow"));
    setWindowTitle(Text(compare::kTitle));
    SetWindowRole(this, QAccessible::Window);
    setFont(SansFont(12));

    auto* scroll = new QScrollArea(this);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    auto* page = new QWidget(scroll);
    content_ = new QVBoxLayout(page);
    scroll->setWidget(page);

    heading_ = new QLabel(page);
    heading_->setWordWrap(true);
    content_->addWidget(heading_);

    const QStringList amountColumns{Text(mainTexts::kGridHeaders[1]), Text(mainTexts::kGridHeaders[2]),
                                    Text(mainTexts::kGridHeaders[3])};
    // The last header is blank because its column holds only the mark of the lowest total.
    totals_ = NewTable(QStringList{Text("Способ и строка")} + amountColumns + QStringList{QString()},
                       QStringLiteral("Totals"), page);
    content_->addWidget(totals_);

    verdict_ = new QLabel(page);
    verdict_->setObjectName(QStringLiteral("Verdict"));
    verdict_->setWordWrap(true);
    QFont bold = verdict_->font();
    bold.setBold(true);
    verdict_->setFont(bold);
    verdict_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    content_->addWidget(verdict_);

    perKwNote_ = new QLabel(page);
    perKwNote_->setWordWrap(true);
    start_ = new QPushButton(Text("Начать расчет по стандартизированной ставке…"), page);
    start_->setObjectName(QStringLiteral("StartStandardized"));
    // The callback may be empty, and the button then does nothing. An exception from it ends in
    // RunHandler's error box.
    connect(start_, &QPushButton::clicked, this, [this] {
        RunHandler(this, [this] {
            if (startStandardized_) startStandardized_();
        });
    });
    auto* startRow = new QHBoxLayout;
    startRow->addWidget(start_);
    startRow->addStretch();
    content_->addWidget(perKwNote_);
    content_->addLayout(startRow);

    measures_ =
        NewTable({Text("Мероприятие"), Text("с НДС, руб."), Text("По ставке за единицу мощности"), Text("с НДС, руб.")},
                 QStringLiteral("Measures"), page);
    content_->addWidget(measures_);

    rule_ = new QGroupBox(Text("Льготная ставка"), page);
    rule_->setObjectName(QStringLiteral("PreferentialRule"));
    content_->addWidget(rule_);
    // The rule's widgets must exist before the first Refresh(), which writes into them and
    // rebuilds them only when the tariff differs from the one remembered here.
    BuildRule();

    chartCaption_ = new QLabel(page);
    chartCaption_->setWordWrap(true);
    content_->addWidget(chartCaption_);
    chartTabs_ = new QTabWidget(page);
    chart_ = new CostChart(chartTabs_);
    chart_->setObjectName(QStringLiteral("CostChart"));
    // Not made by NewTable(): this table shares its width equally among the columns and keeps its
    // own scroll bars, as it may have many points.
    curveTable_ = new QTableWidget(0, 4, chartTabs_);
    curveTable_->setObjectName(QStringLiteral("CurveTable"));
    curveTable_->setAccessibleName(Text("Стоимость с НДС по мощности"));
    curveTable_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    curveTable_->verticalHeader()->hide();
    curveTable_->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    chartTabs_->addTab(chart_, Text("График"));
    chartTabs_->addTab(curveTable_, Text("Таблица"));
    content_->addWidget(chartTabs_);
    crossings_ = new QLabel(page);
    crossings_->setObjectName(QStringLiteral("Crossings"));
    crossings_->setWordWrap(true);
    crossings_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    content_->addWidget(crossings_);

    auto* close = new QPushButton(Text("Закрыть"), page);
    close->setObjectName(QStringLiteral("Close"));
    connect(close, &QPushButton::clicked, this, &QWidget::close);
    auto* closeRow = new QHBoxLayout;
    closeRow->addStretch();
    closeRow->addWidget(close);
    content_->addLayout(closeRow);

    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(scroll);
    // As large as its figures want, within the screen at any scale: the rest scrolls.
    const QRect screen = (parent ? parent->screen() : this->screen())->availableGeometry();
    // On a free area of 1366 by 700 the width is min(900, 1229) = 900 and the height min(760, 630)
    // = 630.
    resize(std::min(900, screen.width() * 9 / 10), std::min(760, screen.height() * 9 / 10));
    KeepOnScreen(this);
}

// The check boxes and the social categories of the tariff the calculation was charged by.
void ComparisonWindow::BuildRule() {
    // A widget takes only one layout, so the old one has to go before the new one is installed
    // below. At the first call there is none, and deleting null does nothing.
    delete rule_->layout();
    for (QObject* child : rule_->children())
        if (child->isWidgetType()) delete child;
    // ChoiceChanged() reads both members, so they must not keep pointers to the former widgets.
    // Without social categories social_ stays null.
    conditions_.clear();
    social_ = nullptr;
    const Tariff* tariff = state_.tariff;
    // Remembered before the early return below, so a tariff without a rule, or no tariff, is not
    // rebuilt at every Refresh().
    ruleOf_ = tariff;
    auto* layout = new QVBoxLayout(rule_);
    ruleText_ = new QLabel(rule_);
    ruleText_->setWordWrap(true);
    layout->addWidget(ruleText_);
    unmet_ = new QLabel(rule_);
    unmet_->setObjectName(QStringLiteral("Unmet"));
    unmet_->setWordWrap(true);
    // The two branches have different types, so this is a copy of the rule, kept alive by the
    // reference until the method ends.
    const auto& rule = tariff ? tariff->preferential.rule : std::nullopt;
    // Without a rule there are no boxes and no category list; Refresh() then leaves this text as
    // it is.
    if (!rule) {
        ruleText_->setText(
            tariff ? Text("Тариф не устанавливает льготную ставку за кВт: «%1».").arg(Text(tariff->preferential.text))
                   : QString());
        return;
    }
    // Answers already given for this calculation are shown again, so a rebuild does not lose them.
    const PreferentialChoice choice = state_.Compared.value_or(PreferentialChoice{});
    for (std::size_t i = 0; i < rule->conditions.size(); ++i) {
        auto* box = new QCheckBox(Text(rule->conditions[i]), rule_);
        box->setObjectName(QStringLiteral("Condition%1").arg(i + 1));
        // Set before the signal is connected; otherwise restoring a tick would call
        // ChoiceChanged() while later boxes are still missing, and overwrite the stored answers.
        box->setChecked(i < choice.confirmed.size() && choice.confirmed[i]);
        connect(box, &QCheckBox::toggled, this, [this] { RunHandler(this, [this] { ChoiceChanged(); }); });
        layout->addWidget(box);
        conditions_.push_back(box);
    }
    if (!rule->social.empty()) {
        auto* row = new QHBoxLayout;
        auto* label = new QLabel(Text("Категория заявителя:"), rule_);
        social_ = new QComboBox(rule_);
        social_->setObjectName(QStringLiteral("SocialCategory"));
        social_->addItem(Text("без льготной категории"));
        for (const SocialCategory& c : rule->social) social_->addItem(Text(c.text));
        // Item 0 means no category, so items run one ahead of the tariff's index: social -1
        // selects item 0, and social 2 selects item 3. ChoiceChanged() subtracts the one again.
        social_->setCurrentIndex(choice.social + 1);
        label->setBuddy(social_);
        connect(social_, &QComboBox::currentIndexChanged, this,
                [this] { RunHandler(this, [this] { ChoiceChanged(); }); });
        row->addWidget(label);
        row->addWidget(social_, 1);
        layout->addLayout(row);
    }
    layout->addWidget(unmet_);
}

// Collects every answer anew instead of only the changed one. The boxes stand in the order of the
// tariff's conditions, so position i in confirmed belongs to condition i.
void ComparisonWindow::ChoiceChanged() {
    PreferentialChoice choice;
    for (QCheckBox* box : conditions_) choice.confirmed.push_back(box->isChecked());
    choice.social = social_ ? social_->currentIndex() - 1 : -1;
    // Must be stored before Refresh(), which compares from the state.
    state_.Compared = choice;
    Refresh();
}

// Brings the whole window up to date with the state. The order matters: the rule's widgets first,
// as their number sizes the default answers, then the comparison, then the parts that read
// comparison_.
void ComparisonWindow::Refresh() {
    if (ruleOf_ != state_.tariff) BuildRule();
    // Opened for this calculation: its sheet and its file carry the comparison from now on.
    if (!state_.Compared) {
        PreferentialChoice choice;
        // One unconfirmed entry for each check box, so nothing counts as confirmed until it is
        // ticked.
        choice.confirmed.assign(conditions_.size(), false);
        state_.Compared = choice;
    }
    comparison_ = Compare(state_, *state_.Compared);
    const Comparison& c = comparison_;
    heading_->setText(
        Text("Расчет на %1 кВт: %2.").arg(Kw(state_.Inputs.power), FigureName(c, Lowest::Calculation).toLower()));
    FillTotals();
    verdict_->setText(VerdictText(c));
    // A per-kW calculation holds no line lengths to price by the other method, so the note and the
    // button to start a standardized one take the place of the measures table.
    const bool perKw = c.method == Method::PerKw;
    perKwNote_->setVisible(perKw);
    start_->setVisible(perKw);
    if (perKw)
        perKwNote_->setText(
            Text("Для сравнения нужен расчет по стандартизированной ставке с длинами линий. Его можно "
                 "начать с той же мощностью, напряжением и категорией; текущий расчет при этом "
                 "закроется, сохраните его, если он нужен."));
    measures_->setVisible(!perKw);
    // Filled even while hidden, so no rows of an earlier comparison remain in it.
    FillMeasures();
    if (state_.tariff && state_.tariff->preferential.rule) {
        ruleText_->setText(Text("Льготная ставка: %1. Плата — меньшая из стоимости по стандартизированным ставкам с "
                                "НДС и льготной ставки, умноженной на запрошенную мощность, если выполнены все "
                                "условия:")
                               .arg(RuleText(c, *state_.tariff, state_.Compared->social)));
        unmet_->setText(UnmetText(c));
        // UnmetText() is empty when the rate applies, and the label is hidden rather than left as
        // a gap.
        unmet_->setVisible(!c.preferentialApplies);
    }
    FillCurve();
}

// Rows are gathered first because their number varies: three for the calculation, three for the
// other method if there is one, and one for the preferential rate, so between three and seven.
void ComparisonWindow::FillTotals() {
    const Comparison& c = comparison_;
    const QString mark = Text(compare::kLowestMark);
    std::vector<std::pair<QStringList, bool>> rows;
    const auto grid = [&](Lowest which, const MethodGrid& g) {
        const QString name = FigureName(c, which);
        const Amounts* a[3] = {&g.organisational, &g.lastMile, &g.total};
        for (int i = 0; i < 3; ++i) {
            // Only the total, the third row of a grid, can be the lowest; its parts are never
            // marked.
            const bool lowest = i == 2 && !c.alone && c.lowest == which;
            rows.emplace_back(Cells(name + QStringLiteral(": ") + Text(compare::kRows[i]).toLower(), *a[i],
                                    lowest ? mark : QString()),
                              lowest);
        }
    };
    grid(Lowest::Calculation, c.calculation);
    if (c.other) grid(Lowest::OtherMethod, *c.other);
    // The preferential rate gives one sum without parts, hence a single row. It is listed even
    // when it does not apply, with a note saying so.
    if (c.preferential) {
        const bool lowest = !c.alone && c.lowest == Lowest::Preferential;
        QString label = FigureName(c, Lowest::Preferential) + QStringLiteral(": ") + Text(compare::kRows[2]).toLower();
        if (!c.preferentialApplies) label += Text(" (не применяется)");
        rows.emplace_back(Cells(label, *c.preferential, lowest ? mark : QString()), lowest);
    }
    // Set before the cells are written; a smaller number also drops the rows left from an earlier
    // filling.
    totals_->setRowCount(static_cast<int>(rows.size()));
    for (std::size_t i = 0; i < rows.size(); ++i) SetRow(totals_, static_cast<int>(i), rows[i].first, rows[i].second);
}

void ComparisonWindow::FillMeasures() {
    const Comparison& c = comparison_;
    measures_->setRowCount(static_cast<int>(c.counterparts.size()));
    for (std::size_t i = 0; i < c.counterparts.size(); ++i) {
        const CounterpartLine& l = c.counterparts[i];
        QString counterpart = Text(l.counterpart);
        QString amount = Money(l.amounts.withVat);
        // No counterpart in the tariff: the amount is left blank, since a zero would read as free
        // of charge.
        if (l.counterpart.empty()) {
            counterpart = Text("тариф не называет");
            amount = QString();
        } else if (!l.charged) {
            // This counterpart is not charged on this line, so words replace the amount and the
            // column does not seem to count it twice.
            amount = Text("учтено выше");
        }
        // Column 2 holds the counterpart's name and so stays left-aligned. The measure's text is
        // filled in last, so a per cent sign in it is not taken for a place marker.
        SetRow(measures_, static_cast<int>(i),
               {QStringLiteral("%1. %2").arg(i + 1).arg(Text(l.measure)), Money(l.measureAmounts.withVat), counterpart,
                amount},
               false, 2);
    }
}

// Computes the curve from the state and the stored answers, and gives the same points to the chart
// and the table, so the two agree.
void ComparisonWindow::FillCurve() {
    const CostCurve curve = CostCurveOf(state_, *state_.Compared);
    const Comparison& c = comparison_;
    chartCaption_->setText(Text("Стоимость с НДС в зависимости от запрашиваемой мощности от %1 до %2 кВт: "
                                "мероприятия и строки этого расчета неизменны, меняется только мощность.")
                               .arg(Text(AmountToText(curve.from)), Text(AmountToText(curve.to))));
    // The names follow the order of the table's columns below: calculation, other method,
    // preferential.
    chart_->SetCurve(
        curve,
        {FigureName(c, Lowest::Calculation), FigureName(c, Lowest::OtherMethod), FigureName(c, Lowest::Preferential)},
        state_.RequestedPower);
    // Set at each filling, because the names of the first two methods swap with the calculation's
    // own method.
    curveTable_->setHorizontalHeaderLabels({Text("Мощность, кВт"), FigureName(c, Lowest::Calculation),
                                            FigureName(c, Lowest::OtherMethod), FigureName(c, Lowest::Preferential)});
    curveTable_->setRowCount(static_cast<int>(curve.points.size()));
    for (std::size_t i = 0; i < curve.points.size(); ++i) {
        const CostPoint& p = curve.points[i];
        // A method without a figure at this power gets an empty cell, not a zero.
        const auto cell = [](const std::optional<double>& v) { return v ? Money(*v) : QString(); };
        SetRow(curveTable_, static_cast<int>(i),
               {Kw(p.power), Money(p.calculation), cell(p.other), cell(p.preferential)});
    }
    // Each crossing becomes one phrase: at 150 kW, with the other method cheaper below and the
    // calculation above, it names the other method up to 150 kW and the calculation beyond.
    QStringList words;
    for (const Crossing& x : curve.crossings)
        words << Text("до %1 кВт дешевле %2, свыше — %3")
                     .arg(Kw(x.power), FigureName(c, x.below).toLower(), FigureName(c, x.above).toLower());
    crossings_->setText(words.isEmpty()
                            ? Text("Во всем диапазоне способы не меняются местами.")
                            : Text("Где способы меняются местами: %1.").arg(words.join(QStringLiteral("; "))));
}

}  // namespace tpcalc

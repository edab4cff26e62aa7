#include "ui/mainwindow/MainWindowLayout.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRawFont>
#include <cmath>

#include "core/MainWindowTexts.h"
#include "ui/desktop/EditLimit.h"
#include "ui/dialogs/Measures.h"
#include "ui/widgets/BuildInFont.h"
#include "ui/widgets/Fonts.h"
#include "ui/widgets/Logo.h"
#include "ui/widgets/NumericKeyFilter.h"
#include "ui/widgets/RadioGroup.h"
#include "ui/widgets/Text.h"

namespace tpcalc {
namespace {

struct LabelRow {
    QLabel* MainWindowControls::*control;
    const char* name;
    int left, top, width, height;
    int fontPx;
    const char* text;
};

// Labels lie under every other control.
const LabelRow kLabels[] = {
    {&MainWindowControls::title, "Label3", 120, 8, 929, 40, 16, mainTexts::kTitle},
    {&MainWindowControls::disclaimer, "Label4", 120, 58, 939, 26, 8, mainTexts::kDisclaimer},
    {&MainWindowControls::powerLabel, "Label1", 8, 142, 246, 40, 16,
     "Значение максимальной присоединяемой мощности, кВт"},
    {&MainWindowControls::powerNote, "Label2", 256, 171, 258, 26, 11,
     "* без учета ранее присоединенных в данной точке присоединения энергопринимающих устройств"},
};

// Captions of the radio groups: they lie on the group's frame and sized themselves to
// their text where they were laid out, so a wider font widens them rather than clip.
const LabelRow kCaptions[] = {
    {&MainWindowControls::methodCaption, "StaticText1", 176, 82, 148, 28, 21, "Способ расчета"},
    {&MainWindowControls::voltageCaption, "StaticText2", 124, 198, 289, 28, 21, "Выбирите уровень напряжения"},
    {&MainWindowControls::categoryCaption, "StaticText3", 39, 252, 448, 20, 15,
     "Максимальная мощность энергопринимающих устройств заявителя"},
    {&MainWindowControls::measuresCaption, "StaticText7", 26, 335, 474, 24, 16,
     "Мероприятия связанные со строительством последней мили"},
};

// Row labels of the result grid: fixed size, word-wrapped, over the blank panels.
const LabelRow kRowLabels[] = {
    {&MainWindowControls::organisationalRowLabel, "StaticText4", 527, 137, 178, 81, 11, mainTexts::kGridRows[0]},
    {&MainWindowControls::lastMileRowLabel, "StaticText5", 527, 223, 178, 65, 11, mainTexts::kGridRows[1]},
    {&MainWindowControls::totalRowLabel, "StaticText6", 526, 294, 179, 31, 11, mainTexts::kGridRows[2]},
};

// The result grid: four columns (left, width) by four rows (top, height).
constexpr int kGridColumns[4][2] = {{524, 189}, {710, 130}, {837, 130}, {964, 130}};
constexpr int kGridRows[4][2] = {{92, 41}, {130, 89}, {216, 75}, {288, 43}};

QLabel* MakeText(QWidget* parent, const LabelRow& table, bool wrap) {
    auto* label = new QLabel(Text(table.text), parent);
    label->setObjectName(Text(table.name));
    label->setFont(SansFont(table.fontPx));
    label->setGeometry(table.left, table.top, table.width, table.height);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setWordWrap(wrap);
    return label;
}

// The width QLabel::sizeHint gives a one-line text label without a margin or frame, from one
// layout of its text: the hint lays it out three times (its minimum size as well).
int NaturalWidth(const QLabel& label) {
    return label.fontMetrics()
        .boundingRect(QRect(0, 0, 2000, 2000), Qt::AlignLeft | Qt::AlignTop, label.text())
        .width();
}

RadioGroup* MakeGroup(QWidget* parent, const char* name, QRect geometry, int fontPx, int columns,
                      const QStringList& items) {
    auto* group = new RadioGroup(parent, Text(name), items, columns);
    // Sized first: the font change lays the items out, and at Qt's default size that
    // would be thrown away (and its radio indicators fitted) only to be done again.
    group->setGeometry(geometry);
    group->setFont(SansFont(fontPx));
    return group;
}

QStringList ItemTexts(MeasureList list) {
    QStringList items;
    for (const Measure* m : MeasuresOf(list)) items << Text(m->itemText);
    return items;
}

QPushButton* MakeButton(QWidget* parent, const char* name, QRect geometry, const char* text) {
    auto* button = new QPushButton(Text(text), parent);
    button->setObjectName(Text(name));
    button->setFont(SansFont(21));
    button->setGeometry(geometry);
    return button;
}

QLabel* MakeLogo(QWidget& form) {
    auto* image = new QLabel(&form);
    image->setObjectName(QStringLiteral("Image1"));
    image->setGeometry(8, 7, 105, 97);
    image->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    const qreal ratio = form.devicePixelRatioF();
    QImage picture = FitDown(LogoImage(), image->size() * ratio);
    if (picture.isNull()) return image;  // an unreadable picture leaves the box empty
    picture.setDevicePixelRatio(ratio);
    image->setPixmap(QPixmap::fromImage(picture));
    return image;
}

// The header captions were drawn in a font narrower than the stand-in one: the largest
// size up to 21 px at which every caption fits inside its panel's border. A size is
// measured for real only where its estimate, the glyphs' advances without kerning, lies
// within 2 px of the room: a font loaded only to learn that it is too wide costs 2 M
// instructions at start-up. The estimate takes the advances of the 21 px font (loaded for
// the grid anyway); where they are design metrics (fractions of a pixel, the light and no
// hinting of most desktops) a smaller size's are the same scaled, and only hinted ones
// need the glyphs of that size.
int HeaderFontPx(const QList<QLabel*>& headers) {
    constexpr int kLargest = 21;
    constexpr qreal kEstimateSlack = 2;
    const QRawFont largest = QRawFont::fromFont(SansFont(kLargest));
    QRawFont sized = largest;
    const auto estimate = [&](const QString& text, int px) {
        const QList<QPointF> advances = largest.advancesForGlyphIndexes(largest.glyphIndexesForString(text));
        qreal width = 0;
        bool design = false;
        for (const QPointF& advance : advances) {
            width += advance.x();
            design = design || advance.x() != std::floor(advance.x());
        }
        if (px == kLargest) return width;
        // Scaled, each advance may lie up to 2/64 px above the size's own (both are cut to
        // 1/64 px): the estimate stays at or below the one that size's font would give.
        if (design) return width * px / kLargest - advances.size() * 2.0 / 64;
        sized.setPixelSize(px);
        width = 0;
        for (const QPointF& advance : sized.advancesForGlyphIndexes(sized.glyphIndexesForString(text)))
            width += advance.x();
        return width;
    };
    int px = kLargest;
    for (QLabel* panel : headers) {
        const int room = panel->contentsRect().width() - 2;
        while (px > 8 && ((largest.isValid() && estimate(panel->text(), px) > room + kEstimateSlack) ||
                          QFontMetrics(SansFont(px)).horizontalAdvance(panel->text()) > room))
            --px;
    }
    return px;
}

void MakeGrid(QWidget& form, MainWindowControls& ui) {
    for (int row = 0; row < 4; ++row)
        for (int column = 0; column < 4; ++column) {
            const int n = row * 4 + column + 1;
            auto* panel = new QLabel(&form);
            panel->setObjectName(QStringLiteral("Panel%1").arg(n));
            panel->setFrameStyle(QFrame::Box | QFrame::Plain);
            panel->setAlignment(Qt::AlignCenter);
            const bool value = row > 0 && column > 0;
            panel->setFont(SansFont(value ? 16 : 21));
            panel->setGeometry(kGridColumns[column][0], kGridRows[row][0], kGridColumns[column][1], kGridRows[row][1]);
            if (row == 0) panel->setText(Text(mainTexts::kGridHeaders[column]));
            ui.resultPanels[row][column] = panel;
        }
    const auto& headers = ui.resultPanels[kHeaderRow];
    const int headerPx = HeaderFontPx({headers.begin(), headers.end()});
    for (QLabel* header : headers) header->setFont(SansFont(headerPx));
}

}  // namespace

MainWindowControls LayOutMainWindow(QWidget& form) {
    MainWindowControls ui;
    ui.logo = MakeLogo(form);
    for (const LabelRow& table : kLabels) ui.*table.control = MakeText(&form, table, true);
    MakeGrid(form, ui);

    ui.method = MakeGroup(&form, "RadioGroup3", {8, 82, 513, 55}, 16, 2,
                          {Text("ставка за единицу мощности"), Text("стандартизированная ставка")});
    ui.voltage = MakeGroup(&form, "RadioGroup1", {7, 200, 514, 48}, 16, 2, {Text("0,4 кВ"), Text("6-10 кВ")});
    ui.category = MakeGroup(
        &form, "RadioGroup2", {8, 256, 513, 75}, 15, 1,
        {Text("до 15 кВт (включительно)"), Text("свыше 15 до 150 кВт (включительно)"), Text("более 150 кВт")});
    ui.standardizedMeasures =
        MakeGroup(&form, "RadioGroup4", {8, 346, 513, 199}, 11, 1, ItemTexts(MeasureList::Standardized));
    ui.perKwMeasures = MakeGroup(&form, "RadioGroup5", {8, 360, 513, 185}, 15, 1, ItemTexts(MeasureList::PerKw));
    ui.voltage->setEnabled(false);
    ui.category->setEnabled(false);
    ui.standardizedMeasures->setEnabled(false);
    ui.perKwMeasures->setEnabled(false);
    ui.perKwMeasures->hide();

    for (const LabelRow& table : kCaptions) {
        QLabel* caption = ui.*table.control = MakeText(&form, table, false);
        caption->setAutoFillBackground(true);
        caption->resize(std::max(table.width, NaturalWidth(*caption)), table.height);
        // Its background is painted only as high as its text: below the text lies the
        // group's first row (the "6-10 кВ" circle under "Выбирите уровень напряжения").
        caption->setMask(QRect(0, 0, caption->width(), caption->fontMetrics().height()));
    }
    for (const LabelRow& table : kRowLabels) ui.*table.control = MakeText(&form, table, true);

    // Its font before its text: a text given to the constructor is laid out in the
    // application's font first.
    BuildInFont(SansFont(21), [&] { ui.power = new QLineEdit(&form); });
    ui.power->setObjectName(QStringLiteral("Edit1"));
    ui.power->setFont(SansFont(21));
    ui.power->setText(QStringLiteral("0"));
    ui.power->setGeometry(256, 140, 265, 32);
    NumericKeyFilter::Install(ui.power);
    RefuseTextThatDoesNotFit(ui.power);

    ui.newCalculation = MakeButton(&form, "Button2", {8, 554, 255, 65}, "Новый расчет");
    ui.addMeasure = MakeButton(&form, "Button1", {265, 554, 255, 65}, "Добавить мероприятие");

    BuildInFont(SansFont(11), [&] { ui.report = new QPlainTextEdit(&form); });
    ui.report->setObjectName(QStringLiteral("Memo1"));
    ui.report->setFont(SansFont(11));
    ui.report->setGeometry(525, 333, 568, 284);
    ui.report->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    ui.report->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    ui.report->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    // Undo would record every appended line (memory per line) and let Ctrl+Z take back
    // the calculator's own report lines.
    ui.report->setUndoRedoEnabled(false);
    // The report is only read: Tab moves the focus on instead of typing a tab.
    ui.report->setTabChangesFocus(true);

    // Tab order: power, voltage, category, method, standardized measures, new calculation,
    // add measure, report, per-kW measures.
    QList<QWidget*> chain{ui.power};
    for (RadioGroup* group : {ui.voltage, ui.category, ui.method, ui.standardizedMeasures})
        for (int i = 0; i < group->Count(); ++i) chain << group->Item(i);
    chain << ui.newCalculation << ui.addMeasure << ui.report;
    for (int i = 0; i < ui.perKwMeasures->Count(); ++i) chain << ui.perKwMeasures->Item(i);
    for (qsizetype i = 1; i < chain.size(); ++i) QWidget::setTabOrder(chain[i - 1], chain[i]);
    ui.power->setFocus();
    return ui;
}

}  // namespace tpcalc

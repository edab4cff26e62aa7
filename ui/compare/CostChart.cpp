/*
 * Draws up to three cost lines against power on one shared pair of axes. SetCurve stores the
 * points, the series names and the requested power, then schedules a repaint; paintEvent works
 * everything else out from those stored values and the current widget size and font. It first
 * finds the largest cost to fix the scale, then draws grid, labels, series with their legend, and
 * lastly the marker for the requested power. Until a curve with points has been set, only the
 * background shows.
 */
#include "ui/compare/CostChart.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

#include "core/NumberText.h"
#include "ui/widgets/Text.h"

namespace tpcalc {
namespace {

// Each figure its colour and its dash, so the lines part without colour too.
struct Pen {
    QColor colour;
    Qt::PenStyle style;
};
// Indexed by the series number in paintEvent: calculation, other, preferential. The names given to
// SetCurve follow the same order.
const Pen kPens[3] = {
    {QColor(0, 90, 180), Qt::SolidLine}, {QColor(200, 80, 0), Qt::DashLine}, {QColor(0, 140, 60), Qt::DotLine}};

// A round step for an axis of this span: 1, 2 or 5 times a power of ten.
double Step(double span, int ticks) {
    // The span must be above zero, since the logarithm below has no finite value otherwise; both
    // callers clamp it. For a span of 1230000 and 5 ticks, raw is 246000 and magnitude 100000, so
    // 1 and 2 are too small and the step is 500000.
    const double raw = span / std::max(ticks, 1);
    const double magnitude = std::pow(10.0, std::floor(std::log10(raw)));
    for (double m : {1.0, 2.0, 5.0, 10.0})
        if (m * magnitude >= raw) return m * magnitude;
    return 10 * magnitude;
}

QString Label(double value) { return Text(AmountToText(value)); }

}  // namespace

CostChart::CostChart(QWidget* parent) : QWidget(parent) {
    setMinimumHeight(fontMetrics().height() * 14);
    setAccessibleName(Text("График стоимости с НДС по мощности"));
    setBackgroundRole(QPalette::Base);
    setAutoFillBackground(true);
}

QSize CostChart::sizeHint() const { return {fontMetrics().averageCharWidth() * 90, fontMetrics().height() * 20}; }

void CostChart::SetCurve(CostCurve curve, QStringList names, double requested) {
    curve_ = std::move(curve);
    names_ = std::move(names);
    requested_ = requested;
    setAccessibleDescription(Text("Подробно — на вкладке «Таблица»."));
    update();
}

void CostChart::paintEvent(QPaintEvent*) {
    if (curve_.points.empty()) return;
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QFontMetrics fm = fontMetrics();
    double top = 0;
    for (const CostPoint& pt : curve_.points) {
        top = std::max(top, pt.calculation);
        if (pt.other) top = std::max(top, *pt.other);
        if (pt.preferential) top = std::max(top, *pt.preferential);
    }
    // The floor of 1 keeps a scale when every cost is zero. Rounding up to whole steps puts the
    // top grid line at the axis maximum: 1230000 gives 1500000.
    const double yStep = Step(std::max(top, 1.0), 5);
    const double yMax = std::ceil(std::max(top, 1.0) / yStep) * yStep;
    const int left = fm.horizontalAdvance(Label(yMax) + QStringLiteral("00"));
    const int legend = fm.height() * 2;
    const QRect plot(left, fm.height() + legend, width() - left - fm.averageCharWidth() * 3,
                     height() - fm.height() * 3 - legend);
    if (plot.width() < 10 || plot.height() < 10) return;
    // Keeps the division in x() finite when the curve starts and ends at the same power.
    const double span = std::max(curve_.to - curve_.from, 0.1);
    const auto x = [&](double kw) { return plot.left() + (kw - curve_.from) / span * plot.width(); };
    const auto y = [&](double rub) { return plot.bottom() - rub / yMax * plot.height(); };

    const QColor text = palette().color(QPalette::Text);
    p.setPen(QPen(palette().color(QPalette::Mid), 1));
    // The half step of slack keeps the last grid line despite rounding built up by repeated
    // addition, without admitting another.
    for (double v = 0; v <= yMax + yStep / 2; v += yStep) {
        p.drawLine(QPointF(plot.left(), y(v)), QPointF(plot.right(), y(v)));
        p.setPen(text);
        p.drawText(QRectF(0, y(v) - fm.height() / 2.0, left - fm.averageCharWidth(), fm.height()),
                   Qt::AlignRight | Qt::AlignVCenter, Label(v));
        p.setPen(QPen(palette().color(QPalette::Mid), 1));
    }
    const double xStep = Step(span, 8);
    // Ticks fall on multiples of the step, not on the curve's start: from 15 to 150 the step is 20
    // and the first label 20.
    for (double v = std::ceil(curve_.from / xStep) * xStep; v <= curve_.to + xStep / 1000; v += xStep) {
        p.setPen(text);
        p.drawText(QRectF(x(v) - 40, plot.bottom() + 2, 80, fm.height()), Qt::AlignHCenter | Qt::AlignTop, Label(v));
    }
    p.drawText(QRectF(plot.left(), plot.bottom() + fm.height(), plot.width(), fm.height() + 2), Qt::AlignRight,
               Text("кВт"));
    p.drawRect(plot);

    // A line per figure, broken where the figure is not given.
    for (int series = 0; series < 3; ++series) {
        QPainterPath path;
        bool drawing = false;
        for (const CostPoint& pt : curve_.points) {
            const std::optional<double> v = series == 0   ? std::optional<double>(pt.calculation)
                                            : series == 1 ? pt.other
                                                          : pt.preferential;
            if (!v) {
                // The next given value then starts with moveTo, so no line bridges the gap.
                drawing = false;
                continue;
            }
            const QPointF at(x(pt.kw), y(*v));
            if (drawing)
                path.lineTo(at);
            else
                path.moveTo(at);
            drawing = true;
        }
        // A path holding just one moveTo also counts as empty, so a series with a single value
        // gets neither line nor legend entry.
        if (path.isEmpty()) continue;
        p.setPen(QPen(kPens[series].colour, 2, kPens[series].style));
        p.drawPath(path);
        // The legend above the plot.
        const int lx = plot.left() + series * plot.width() / 3;
        const int ly = fm.height() / 2 + fm.height() / 2;
        p.drawLine(lx, ly, lx + fm.averageCharWidth() * 4, ly);
        p.setPen(text);
        p.drawText(QRect(lx + fm.averageCharWidth() * 5, 0, plot.width() / 3 - fm.averageCharWidth() * 6, legend),
                   Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap, names_.value(series));
    }
    // The requested power.
    if (requested_ >= curve_.from && requested_ <= curve_.to) {
        // Drawn only inside the curve's range, ends included, as x() would otherwise place it
        // outside the plot.
        p.setPen(QPen(text, 1, Qt::DashDotLine));
        p.drawLine(QPointF(x(requested_), plot.top()), QPointF(x(requested_), plot.bottom()));
        p.drawText(QPointF(x(requested_) + 4, plot.top() + fm.ascent() + 2),
                   Text("запрошено %1 кВт").arg(Label(requested_)));
    }
}

}  // namespace tpcalc

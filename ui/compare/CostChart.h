#pragma once
// The total with VAT against the requested power, drawn: a line per figure, the requested
// power marked. The figures are also the window's table, for a screen reader.
#include <QStringList>
#include <QWidget>

#include "core/tariff/CostCurve.h"

namespace tpcalc {

class CostChart : public QWidget {
    Q_OBJECT
public:
    explicit CostChart(QWidget* parent = nullptr);

    // `names`: of the calculation's method, the other and the preferential figure.
    void SetCurve(CostCurve curve, QStringList names, double requested);
    const CostCurve& curve() const { return curve_; }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    CostCurve curve_;
    QStringList names_;
    double requested_ = 0;
};

}  // namespace tpcalc

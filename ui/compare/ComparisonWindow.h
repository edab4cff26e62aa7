#pragma once
// The «Сравнение способов» window: the calculation's three rows beside the other method's
// and the preferential figure, each measure beside its per-kW counterpart, the lowest
// marked and said in words, the rule's conditions as check boxes, and the total against
// the requested power. It reads the calculation and records only what the clerk confirms.
#include <QWidget>
#include <functional>
#include <vector>

#include "core/tariff/Comparison.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QTableWidget;
class QTabWidget;
class QVBoxLayout;

namespace tpcalc {

class CostChart;

class ComparisonWindow : public QWidget {
    Q_OBJECT
public:
    // `startStandardized` begins a standardized calculation with the same power, voltage
    // and category (asked for from a per-kW calculation, which has no lengths).
    ComparisonWindow(CalculationState& state, std::function<void()> startStandardized, QWidget* parent = nullptr);

    // Everything again from the calculation as it stands now.
    void Refresh();

    const Comparison& comparison() const { return comparison_; }
    QTableWidget* totals() const { return totals_; }
    QTableWidget* measures() const { return measures_; }
    QLabel* verdict() const { return verdict_; }
    const std::vector<QCheckBox*>& conditions() const { return conditions_; }
    QComboBox* social() const { return social_; }
    QPushButton* startStandardizedButton() const { return start_; }
    QTableWidget* curveTable() const { return curveTable_; }
    QLabel* crossings() const { return crossings_; }
    CostChart* chart() const { return chart_; }

private:
    void BuildRule();
    void ChoiceChanged();
    void FillTotals();
    void FillMeasures();
    void FillCurve();

    CalculationState& state_;
    std::function<void()> startStandardized_;
    Comparison comparison_;
    const void* ruleOf_ = nullptr;  // the tariff whose rule the check boxes show
    QVBoxLayout* content_ = nullptr;
    QLabel* heading_ = nullptr;
    QTableWidget* totals_ = nullptr;
    QTableWidget* measures_ = nullptr;
    QLabel* verdict_ = nullptr;
    QGroupBox* rule_ = nullptr;
    QLabel* ruleText_ = nullptr;
    std::vector<QCheckBox*> conditions_;
    QComboBox* social_ = nullptr;
    QLabel* unmet_ = nullptr;
    QLabel* perKwNote_ = nullptr;
    QPushButton* start_ = nullptr;
    QLabel* chartCaption_ = nullptr;
    QTabWidget* chartTabs_ = nullptr;
    CostChart* chart_ = nullptr;
    QTableWidget* curveTable_ = nullptr;
    QLabel* crossings_ = nullptr;
};

}  // namespace tpcalc

#pragma once
// The "Тарифы" window: every tariff the program found, the built-in one first, with its
// title, decision, validity, where it was read from and its state (with the reason); the
// one of this calculation marked. Choosing another starts a new calculation with it.
#include <QDialog>
#include <functional>
#include <memory>
#include <string>

class QLabel;
class QPushButton;
class QTreeWidget;

namespace tpcalc {

class Tariffs;

class TariffsWindow : public QDialog {
    Q_OBJECT
public:
    // `start` begins a new calculation with the tariff named as --tariff takes it.
    TariffsWindow(std::shared_ptr<const Tariffs> tariffs, std::function<void(const QString& argument)> start,
                  QWidget* parent = nullptr);

    QTreeWidget* list() const { return list_; }
    QPushButton* startButton() const { return start_; }
    // Every row, its cells separated by tabs: what Ctrl+C copies.
    QString ListText() const;

private:
    void UpdateButton();
    void ShowDetails();
    void StartChosen();

    std::shared_ptr<const Tariffs> tariffs_;
    std::function<void(const QString&)> startWith_;
    QTreeWidget* list_ = nullptr;
    QPushButton* start_ = nullptr;
    QLabel* details_ = nullptr;
    bool started_ = false;
};

}  // namespace tpcalc

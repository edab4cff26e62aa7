#pragma once
// The help (F1) and the About box: each a window of its own, built the first time it is
// asked for, so start-up does not pay for either.
#include <QPointer>
#include <functional>

#include "ui/help/AboutText.h"
#include "ui/help/InfoWindow.h"

namespace tpcalc {

class HelpWindows {
public:
    // `owner` is the main window; `tariff` says which tariff the About box names.
    HelpWindows(QWidget& owner, std::function<TariffAbout()> tariff);

    void ShowHelp();
    // The help over a modal window, which blocks every window but its own: the help
    // becomes that window's while it is up.
    void ShowHelpOver(QWidget* modal);
    void ShowAbout();

    // Null until first shown.
    InfoWindow* Help() const { return help_; }
    InfoWindow* About() const { return about_; }

private:
    QWidget& owner_;
    std::function<TariffAbout()> tariff_;
    QPointer<InfoWindow> help_, about_;
};

}  // namespace tpcalc

#include "ui/help/HelpWindows.h"

#include "ui/help/HelpText.h"

namespace tpcalc {

HelpWindows::HelpWindows(QWidget& owner, std::function<TariffAbout()> tariff)
    : owner_(owner), tariff_(std::move(tariff)) {}

void HelpWindows::ShowHelp() {
    if (!help_)
        help_ = new InfoWindow(&owner_, QString::fromUtf8(help::kTitle), QString::fromUtf8(help::kGuide), {640, 600}, false);
    help_->Present();
}

void HelpWindows::ShowAbout() {
    if (!about_)
        about_ = new InfoWindow(&owner_, QString::fromUtf8(kAboutTitle), AboutHtml(tariff_()), {560, 520}, true);
    about_->Present();
}

}  // namespace tpcalc

/*
 * Keeps at most one help and one About window, building each on request and presenting it again
 * afterwards.
 */
#include "ui/help/HelpWindows.h"

#include "ui/help/HelpText.h"
#include "ui/widgets/Text.h"

namespace tpcalc {

HelpWindows::HelpWindows(QWidget& owner, std::function<TariffAbout()> tariff)
    : owner_(owner), tariff_(std::move(tariff)) {}

void HelpWindows::ShowHelp() { ShowHelpOver(&owner_); }

void HelpWindows::ShowHelpOver(QWidget* modal) {
    if (!help_)
        help_ = new InfoWindow(modal, Text(help::kTitle), Text(help::kGuide), {640, 600}, false);
    else if (help_->parentWidget() != modal)
        help_->setParent(modal, help_->windowFlags());
    help_->Present();
}

void HelpWindows::ShowAbout() {
    // The tariff is asked for only when the box is built; later calls show that same text.
    if (!about_) about_ = new InfoWindow(&owner_, Text(kAboutTitle), AboutHtml(tariff_()), {560, 520}, true);
    about_->Present();
}

}  // namespace tpcalc

#pragma once
// An icon whose pictures are loaded when it is first drawn or measured, not when it is made:
// for icons Qt builds with a widget that is seldom or never shown.
#include <QIcon>
#include <functional>

namespace tpcalc {

QIcon DeferredIcon(std::function<QIcon()> load);

}  // namespace tpcalc

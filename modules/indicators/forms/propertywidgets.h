#pragma once

#include "modules/indicators/registry/indicatortype.h"

class CBaseIndicator;
class QWidget;

namespace Gui {

// The property form of the indicator's kind; null for a kind without one.
QWidget* CreatePropertyWidget(QWidget* parent, CBaseIndicator* indicator, Indicators::Type type);

} // namespace Gui

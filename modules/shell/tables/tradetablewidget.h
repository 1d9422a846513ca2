#pragma once

#include "modules/shell/tables/simplemoduleqmlwidget.h"

namespace Gui {

// The trade table on the back of the tables card.
class TradeTableWidget : public SimpleModuleQmlWidget
{
    Q_OBJECT
public:
    explicit TradeTableWidget(QWidget* parent = nullptr);
};

} // namespace Gui

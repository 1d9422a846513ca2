#include "modules/shell/tables/tradetablewidget.h"

#include "modules/shell/module/shellmodule.h"

namespace Gui {

TradeTableWidget::TradeTableWidget(QWidget* parent)
    : SimpleModuleQmlWidget(ShellModule::Instance() ? ShellModule::Instance()->m_tradeTable : nullptr, parent)
{
}

} // namespace Gui

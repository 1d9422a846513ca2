/*
 * Hosts the trade table's component from the shell context, passing a null handle when there is no
 * context.
 */
#include "modules/shell/tables/tradetablewidget.h"

#include "modules/shell/context/shellcontext.h"

namespace Gui {

TradeTableWidget::TradeTableWidget(QWidget* parent)
    : SimpleModuleQmlWidget(ShellContext::Instance()
            ? ShellContext::Instance()->ComponentHandle(ShellContext::Component::TradeTable)
            : nullptr,
        parent)
{
}

} // namespace Gui

/*
 * Hosts the quotes table's component, taken from the shell context, or a null handle without a
 * context.
 */
#include "modules/shell/tables/tablewidget.h"

#include "modules/shell/context/shellcontext.h"
#include "modules/shell/hosts/simplemodulewidget.h"
#include "services/instruments/storage/quotesmodulewrapper.h"

namespace Gui {

TableWidget::TableWidget(QWidget* parent)
    : SimpleModuleQmlWidget(ShellContext::Instance()
            ? ShellContext::Instance()->ComponentHandle(ShellContext::Component::QuotesTable)
            : nullptr,
        parent)
{
    setObjectName(QStringLiteral("tableWidget"));
    // The default list can be requested only through a live component, so a table without one
    // skips this step.
    if (GetHost() && GetHost()->GetComponent())
        Common::QuotesModuleWrapper(GetHost()->GetComponent()).FillTableDefaultInstruments();
}

} // namespace Gui

#include "modules/shell/tables/tablewidget.h"

#include "modules/shell/hosts/simplemodulewidget.h"
#include "modules/shell/module/shellmodule.h"
#include "services/instruments/storage/quotesmodulewrapper.h"

namespace Gui {

TableWidget::TableWidget(QWidget* parent)
    : SimpleModuleQmlWidget(
        ShellModule::Instance() ? ShellModule::Instance()->m_quotesTable : nullptr, parent)
{
    setObjectName(QStringLiteral("tableWidget"));
    if (GetHost() && GetHost()->GetComponent())
        Common::QuotesModuleWrapper(GetHost()->GetComponent()).FillTableDefaultInstruments();
}

} // namespace Gui

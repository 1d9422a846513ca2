/*
 * Turns both ways out of a confirmation, the closing slot and a stopped session, into the same
 * Reject signal, and looks texts up in the module's table.
 */
#include "modules/dealing/frontend/confirmations/formbaseconfirmation.h"

#include "framework/module/moduleexports.h"

namespace Gui {

FormBaseConfirmation::FormBaseConfirmation(ids::CIdsBase* session, QWidget* parent)
    : DealingBaseForm(session, parent)
{
    ConnectSession(SIGNAL(StopSession(int)), SLOT(OnStopSession(int)));
}

void FormBaseConfirmation::CloseForm()
{
    emit Reject();
}

QString FormBaseConfirmation::Text(const char* key)
{
    return GetModule()->tr(key);
}

void FormBaseConfirmation::OnStopSession(int)
{
    emit Reject();
}

} // namespace Gui

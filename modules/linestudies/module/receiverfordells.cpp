/*
 * Turns a posted deletion event into a direct message to the core.
 */
#include "modules/linestudies/module/receiverfordells.h"

#include "api/dataitemmessages.h"
#include "framework/module/cmodule.h"
#include "modules/linestudies/module/eventdeletels.h"

namespace object_receiver {

void ReceiverForDelLs::customEvent(QEvent* event)
{
    if (event->type() != QEvent::Type(kEventType))
        return;
    // Without a module or a send function the request is dropped.
    CModule* module = GetModule();
    if (!module || !module->GetSendFunction())
        return;
    // The type test above justifies the cast. The record is part of the event, which Qt deletes
    // after this call.
    auto* request = static_cast<events::EventDeleteLs*>(event);
    module->GetSendFunction()(
        module->GetCoreHandle(), CORE_DEL_LS_FROM_MODULE, reinterpret_cast<ZQ_WPARAM>(&request->record()), 0);
}

} // namespace object_receiver

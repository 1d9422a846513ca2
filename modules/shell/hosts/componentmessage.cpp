/*
 * Fetches the send function anew on each call; GetModule() must already return a module by then.
 */
#include "modules/shell/hosts/componentmessage.h"

#include "framework/module/cmodule.h"

namespace Gui {

int SendComponentMessage(void* object, unsigned message, ZQ_WPARAM p1, ZQ_LPARAM p2)
{
    ZQ_SEND_MESSAGE send = GetModule()->GetSendFunction();
    return send ? send(object, message, p1, p2) : 1;
}

} // namespace Gui

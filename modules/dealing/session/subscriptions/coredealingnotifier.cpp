/*
 * Wraps a notice's type and data in a request stamped with the session and emits it through the
 * core's dealing event.
 */
#include "modules/dealing/session/subscriptions/coredealingnotifier.h"

#include "api/dealingmessages.h"
#include "api/dealingrecords.h"
#include "framework/wrappers/ccoremodulewrapper.h"

namespace Ids {

void CoreDealingNotifier::EmitDealingNotify(int type, void* data)
{
    CommonDealingRequest request {};
    request.type = type;
    request.account = m_session;
    request.data = data;
    const CCoreModuleWrapper core;
    void* event = core.CoreEventGet(QStringLiteral(ZQ_DEALING_EVENT_NAME));
    // Without an event from the core the notice is dropped, and the caller is not told.
    if (event)
        core.CoreEmitEvent(
            event, ZQDEALING_EVENT_NOTIFY, ZQ_DEALING_EVENT_NAME, &request, int(sizeof request));
}

} // namespace Ids

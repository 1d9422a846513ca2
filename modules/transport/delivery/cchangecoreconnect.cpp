/*
 * Sends a connect state by address, pointing at the event's own copy, which lasts until the event
 * is deleted.
 */
#include "modules/transport/delivery/cchangecoreconnect.h"

#include "api/coremessages.h"

CChangeCoreConnect::CChangeCoreConnect(const CORE_OBJECT_SYSTEM& target, const coreStateConnect& state)
    : CSendMessge(CORE_DPA_CHANGE_CONNECT, target)
    , m_state(state)
{
}

void CChangeCoreConnect::doWork()
{
    doWorkEvent(reinterpret_cast<ZQ_LPARAM>(&m_state));
}

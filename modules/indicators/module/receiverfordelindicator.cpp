/*
 * Turns a posted EventDeleteindicator into a CoreDelIndicator call on the core wrapper.
 */
#include "modules/indicators/module/receiverfordelindicator.h"

#include "framework/wrappers/ccoremodulewrapper.h"
#include "modules/indicators/module/eventdeleteindicator.h"

namespace object_receiver {

ReceiverForDelIndicator::ReceiverForDelIndicator(CCoreModuleWrapper& core)
    : m_core(core)
{
}

void ReceiverForDelIndicator::customEvent(QEvent* event)
{
    // The static_cast below relies on this type check; other custom events are ignored.
    if (int(event->type()) != events::EventDeleteindicator::EventType)
        return;
    m_core.CoreDelIndicator(static_cast<events::EventDeleteindicator*>(event)->GetSystem());
}

} // namespace object_receiver

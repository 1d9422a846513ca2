/*
 * Builds the Qt event that carries a deletion request to ReceiverForDelIndicator.
 */
#include "modules/indicators/module/eventdeleteindicator.h"

namespace events {

EventDeleteindicator::EventDeleteindicator(int type, const CORE_OBJECT_SYSTEM& system)
    : QEvent(static_cast<QEvent::Type>(type))
    , m_system(system)
{
}

} // namespace events

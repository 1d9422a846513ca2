#include "modules/dealing/core/events/eventposition.h"

#include "modules/dealing/protocol/cpositionnlf.h"

namespace events {

EventPosition::EventPosition(int eventType, int code, const CPositionNlf* position,
    const instruments::Item* instrument, bool otherDeal)
    : QEvent(static_cast<QEvent::Type>(eventType))
    , m_position(position)
    , m_instrument(instrument)
    , m_code(code)
    , m_otherDeal(otherDeal)
{
}

EventPosition::~EventPosition() = default;

const CPositionNlf* EventPosition::GetPosition() const
{
    return m_position && m_position->getFloatLot() != 0.0 ? m_position : nullptr;
}

void EventPosition::SetExPosData(const zqdChangeExPos* record)
{
    m_exPos = record ? std::make_unique<zqdChangeExPos>(*record) : nullptr;
}

} // namespace events

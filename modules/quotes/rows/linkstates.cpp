/*
 * Stores only the instruments whose link is down, so one never reported counts as live.
 */
#include "modules/quotes/rows/linkstates.h"

namespace model {

bool LinkStates::IsLive(const Common::CommonInstrument* instrument) const
{
    return !m_down.contains(instrument);
}

void LinkStates::Set(const Common::CommonInstrument* instrument, bool live)
{
    if (!instrument || IsLive(instrument) == live)
        return;
    if (live)
        m_down.remove(instrument);
    else
        m_down.insert(instrument);
    // The set is already updated, so a slot that asks IsLive gets the new state.
    emit Changed(instrument);
}

void LinkStates::Forget(const Common::CommonInstrument* instrument)
{
    m_down.remove(instrument);
}

} // namespace model

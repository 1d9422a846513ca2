/*
 * Switches the range mode through Set, which emits the signal on a real change alone.
 */
#include "modules/chart/areas/autoadjuststate.h"

namespace Graph {

void AutoAdjustState::Set(int mode)
{
    if (mode == m_mode)
        return;
    m_mode = mode;
    emit autoAdjustStateChanged(m_mode);
}

void AutoAdjustState::Store()
{
    // A drag that starts on a fixed range must not overwrite the mode remembered earlier.
    if (m_mode == Fixed)
        return;
    m_remembered = m_mode;
    m_isRemembered = true;
    Set(Fixed);
}

void AutoAdjustState::Restore()
{
    if (!m_isRemembered)
        return;
    m_isRemembered = false;
    Set(m_remembered);
}

void AutoAdjustState::SetIsAutoScaleEnabled(bool on)
{
    if (on)
        Set(AllLines);
    else if (m_mode % 2 == 1 && m_mode != InstrumentLines)
        Set(InstrumentLines);
}

} // namespace Graph

/*
 * Keeps a rule's armed state and numbers its firings, so that a refusal arriving later is matched
 * to the right one.
 */
#include "modules/dealing/sales/cscenario.h"

namespace auto_sales {

CScenario::CScenario(int realId, int otherId)
    : otherAccountMessageId(otherId)
    , realAccountMessageId(realId)
{
}

CScenario::~CScenario() = default;

int CScenario::GetId(bool notRealAccount) const
{
    return notRealAccount ? otherAccountMessageId : realAccountMessageId;
}

void CScenario::Init(bool on)
{
    Arm(on);
}

void CScenario::PromptRefused(unsigned serial)
{
    // A refusal of firing 4 changes nothing once firing 5 has happened or Arm() has cleared the
    // pending mark.
    if (m_pending && serial == m_fireSerial) {
        m_pending = false;
        armed = true;
    }
}

bool CScenario::Fire()
{
    armed = false;
    m_pending = true;
    ++m_fireSerial;
    return true;
}

void CScenario::Arm(bool on)
{
    armed = on;
    m_pending = false;
}

} // namespace auto_sales

/*
 * Stores raw pointers it never deletes; the window is set once, the session can be replaced.
 */
#include "modules/dealing/session/settings/componentproperties.h"

namespace IdsVantor {

ComponentProperties::ComponentProperties(CWidgetIdsStandart* window)
    : m_window(window)
{
}

void ComponentProperties::SetIdsObject(CIdsObject* session)
{
    if (session)
        m_session = session;
}

} // namespace IdsVantor

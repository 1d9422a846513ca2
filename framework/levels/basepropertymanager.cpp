/*
 * Reads and writes single properties of the current provider, directly or from message parameters.
 */
#include "framework/levels/basepropertymanager.h"

#include "framework/api/frameworkmessages.h"

namespace levels {

void BasePropertyManager::SetProperty(const Property& property)
{
    if (!m_provider)
        return;
    // Stored before the notification, so a listener that reads the property gets the new value.
    // Setting an equal value notifies too.
    m_provider->GetProperties().Set(property);
    m_provider->OnPropertyChanged(property.GetGroup(), property.GetId());
}

Property BasePropertyManager::GetProperty(int group, int id) const
{
    return m_provider ? m_provider->GetProperties().Get(group, id) : Property(-1, -1, std::any(int(-1)));
}

int BasePropertyManager::MessageGetModuleProperty(ZQ_WPARAM p1, ZQ_LPARAM p2) const
{
    if (!p1 || !p2)
        return 1;
    // A missing property still answers 0; the requester recognises it by the dummy written to its
    // record.
    const auto* address = reinterpret_cast<const corePropertyAddress*>(p1);
    *reinterpret_cast<Property*>(p2) = GetProperty(address->group, address->id);
    return 0;
}

int BasePropertyManager::MessageSetModuleProperty(ZQ_WPARAM, ZQ_LPARAM p2)
{
    if (!p2)
        return 1;
    SetProperty(*reinterpret_cast<const Property*>(p2));
    return 0;
}

} // namespace levels

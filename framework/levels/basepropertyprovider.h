#pragma once

#include "framework/levels/propertycontainer.h"

namespace levels {

// Holds the properties a property manager works on.
class BasePropertyProvider
{
public:
    virtual ~BasePropertyProvider() = default;
    virtual void OnPropertyChanged(int group, int id);

    PropertyContainer& GetProperties() { return m_properties; }
    const PropertyContainer& GetProperties() const { return m_properties; }

private:
    PropertyContainer m_properties;
};

} // namespace levels

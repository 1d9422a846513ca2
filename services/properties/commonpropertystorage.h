#pragma once

#include "services/properties/commonproperty.h"
#include "services/properties/serializableproperty.h"

#include <memory>

namespace CommonData {

// The value the property container keeps for a dialog property of any kind.
class CommonPropertyStorage : public Properties::SerializableProperty
{
public:
    explicit CommonPropertyStorage(CommonProperty* property)
        : m_property(property)
    {
    }
    explicit CommonPropertyStorage(std::shared_ptr<CommonProperty> property)
        : m_property(std::move(property))
    {
    }

    void Save(Common::CSettings& settings) const override
    {
        if (m_property)
            m_property->Save(settings);
    }
    void Load(Common::CSettings& settings) override
    {
        if (m_property)
            m_property->Load(settings);
    }
    void SetProperty(CommonProperty* property) { m_property.reset(property); }
    const std::shared_ptr<CommonProperty>& GetProperty() const { return m_property; }

private:
    std::shared_ptr<CommonProperty> m_property;
};

} // namespace CommonData

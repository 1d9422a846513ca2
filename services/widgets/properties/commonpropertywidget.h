#pragma once

#include "services/properties/commonpropertystorage.h"
#include "services/properties/widgetpropertyprovider.h"

#include <QWidget>

namespace CommonData {

// The editor of one dialog property, kept under (group, id) in the provider's container.
class CommonPropertyWidget : public QWidget
{
    Q_OBJECT
public:
    CommonPropertyWidget(QWidget* parent, WidgetPropertyProvider& provider, int group, int id)
        : QWidget(parent)
        , m_provider(provider)
        , m_group(group)
        , m_id(id)
    {
    }

    virtual void Apply() = 0;

    // A copy of the property when the container holds one of kind T, else of the fallback.
    template <class T> T GetPropertyValue(const T& fallback) const
    {
        const levels::Property property = m_provider.GetProperties().Get(m_group, m_id);
        if (const auto* storage = std::any_cast<CommonPropertyStorage>(&property.GetValue())) {
            if (auto held = std::dynamic_pointer_cast<T>(storage->GetProperty()))
                return *held;
        }
        return fallback;
    }
    template <class T> T GetPropertyValue() const { return GetPropertyValue<T>(T(QString())); }

    template <class T> void SetPropertyValue(const T& value)
    {
        m_provider.GetProperties().Set(levels::Property(
            m_group, m_id, std::any(CommonPropertyStorage(std::shared_ptr<CommonProperty>(new T(value))))));
        m_provider.OnPropertyChanged(m_group, m_id);
    }

protected:
    WidgetPropertyProvider& Provider() const { return m_provider; }
    int Group() const { return m_group; }
    int Id() const { return m_id; }

private:
    WidgetPropertyProvider& m_provider;
    int m_group;
    int m_id;
};

} // namespace CommonData

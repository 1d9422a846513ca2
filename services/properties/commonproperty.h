#pragma once

#include <QString>

class QWidget;

namespace Common {
class CSettings;
}

class WidgetPropertyProvider;

namespace CommonData {

class CommonPropertyWidget;

// A named editable value of a calculation object's settings dialog.
class CommonProperty
{
public:
    explicit CommonProperty(const QString& name)
        : m_name(name)
    {
    }
    virtual ~CommonProperty() = default;
    virtual void Save(Common::CSettings& settings) const = 0;
    virtual void Load(Common::CSettings& settings) = 0;
    // A new editing widget, owned by the caller.
    virtual CommonPropertyWidget* CreateWidget(
        QWidget* parent, WidgetPropertyProvider& provider, int group, int id) const = 0;

    QString GetName() const { return m_name; }

private:
    QString m_name;
};

} // namespace CommonData

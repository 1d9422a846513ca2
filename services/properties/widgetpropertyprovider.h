#pragma once

#include "framework/levels/basepropertyprovider.h"
#include "gui/dialogs/propertypagesource.h"
#include "services/properties/basevisualpropertywidgetfactory.h"

#include <QString>

#include <map>
#include <memory>
#include <vector>

namespace Common {
class CSettings;
}

// The properties of a settings dialog and the factories of its pages, one per group.
class WidgetPropertyProvider : public levels::BasePropertyProvider, public Gui::PropertyPageSource
{
public:
    using Groups = std::map<int, std::shared_ptr<BaseVisualPropertyWidgetFactory>>;

    // An id already present keeps its first factory.
    void AddGroup(int id, const std::shared_ptr<BaseVisualPropertyWidgetFactory>& factory);
    std::shared_ptr<BaseVisualPropertyWidgetFactory> GetGroup(int id) const;
    Groups::iterator Begin() { return m_groups.begin(); }
    Groups::iterator End() { return m_groups.end(); }
    Groups::const_iterator Begin() const { return m_groups.begin(); }
    Groups::const_iterator End() const { return m_groups.end(); }

    std::vector<QWidget*> CreatePages() override;

    // The dialog's values live in the calculation object: the settings file holds no content.
    int Save(Common::CSettings& settings) const;
    int Load(int group, int id, Common::CSettings& settings);
    int Load(Common::CSettings& node);
    int Load(const QString& path);
    bool Save(const QString& path) const;

private:
    Groups m_groups;
};

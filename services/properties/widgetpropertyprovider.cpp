/*
 * Keeps page factories under integer group ids and turns them into the widgets of a settings
 * dialog. Groups are added first; CreatePages then walks them in ascending id order, since the
 * container is an ordered map, and hands each factory this provider and the group's id.
 */
#include "services/properties/widgetpropertyprovider.h"

#include "common/settings/csettings.h"
#include "common/settings/csettingsio.h"
#include "gui/properties/basevisualpropertywidget.h"

void WidgetPropertyProvider::AddGroup(int id, const std::shared_ptr<BaseVisualPropertyWidgetFactory>& factory)
{
    m_groups.emplace(id, factory);
}

std::shared_ptr<BaseVisualPropertyWidgetFactory> WidgetPropertyProvider::GetGroup(int id) const
{
    // Uses find because operator[] would insert an empty entry for an unknown id and cannot be
    // called from a const method.
    auto it = m_groups.find(id);
    return it == m_groups.end() ? nullptr : it->second;
}

std::vector<QWidget*> WidgetPropertyProvider::CreatePages()
{
    std::vector<QWidget*> pages;
    for (const auto& group : m_groups) {
        if (!group.second)
            continue;
        // A factory may yield no page, so the result can be shorter than the map and an index in
        // it is not a group id.
        if (QWidget* page = group.second->CreateWidget(nullptr, *this, group.first))
            pages.push_back(page);
    }
    return pages;
}

int WidgetPropertyProvider::Save(Common::CSettings&) const
{
    return 1;
}

int WidgetPropertyProvider::Load(int, int, Common::CSettings&)
{
    return 0;
}

// The page values come from the calculation object; a file's groups and properties are not applied.
int WidgetPropertyProvider::Load(Common::CSettings&)
{
    return 1;
}

int WidgetPropertyProvider::Load(const QString& path)
{
    Common::CSettingsIO io(Common::CSettings::ReturnDummy, QStringLiteral("File"));
    io.Open(path, Common::CSettings::UseDefault);
    return Load(io);
}

bool WidgetPropertyProvider::Save(const QString& path) const
{
    Common::CSettingsIO io(Common::CSettings::ReturnDummy, QStringLiteral("File"));
    return io.Save(path);
}

/*
 * Keeps the last reported state of each server link and condenses the links that count into one
 * status, title, icon and description. Reports replace entries in the link map, while level
 * properties decide which links go on the disabled list. Nothing derived is cached: the getters
 * walk the map again on each call, so a caller has to read them again after a report or a level
 * change. The class does no locking of its own.
 */
#include "modules/shell/statusbar/connectionstatusinfo.h"

#include "api/mainwindowrecords.h"
#include "common/utf16/fixedutf16.h"
#include "framework/levels/levelsmanager.h"

namespace Gui {

namespace {

QString Tr(const char* key)
{
    CModule* module = GetModule();
    return module ? module->tr(key) : QString::fromLatin1(key);
}

bool LevelProperty(int id)
{
    CModule* module = GetModule();
    auto levels = module ? module->GetProvider<levels::LevelsManager>() : nullptr;
    if (!levels)
        return false;
    const std::any value = levels->GetProperty(0, id).GetValue();
    // The pointer form of any_cast yields null on a type mismatch instead of throwing, so an empty
    // or non-bool property counts as false.
    const bool* flag = std::any_cast<bool>(&value);
    return flag ? *flag : false;
}

} // namespace

ConnectionStatusInfo::ConnectionStatusInfo()
{
    // Every link starts as a disconnected main link, so the overall status is Disconnected until
    // reports arrive.
    for (ConnectionStatusComponent component : { DataServerComponent, DealerServerComponent,
             RealTimeServerComponent, HistoryServerComponent, NewsServerComponent })
        m_links.emplace(component, ComponentConnectionStatusInfo());
    // Titles and names are translated once, here, whereas a link's status description is
    // translated at each request.
    m_titles = { { Disconnected, Tr("ma0274") }, { PartiallyConnected, Tr("ma0275") },
        { Connected, Tr("ma0276") } };
    m_icons = { { Disconnected, QStringLiteral(":/no_connect.png") },
        { PartiallyConnected, QStringLiteral(":/ml_connect.png") },
        { Connected, QStringLiteral(":/connect.png") } };
    m_names = { { DataServerComponent, Tr("ma0285") }, { DealerServerComponent, Tr("ma0286") },
        { RealTimeServerComponent, Tr("ma0278") }, { HistoryServerComponent, Tr("ma0277") },
        { NewsServerComponent, Tr("ma0287") } };
    UpdateDisabledComponents();
}

bool ConnectionStatusInfo::SetConnectionStatus(const mwiConnectionStatus& record)
{
    const auto component = ConnectionStatusComponent(record.component);
    // A report replaces the whole entry, so nothing of the link's previous state survives.
    m_links[component] = ComponentConnectionStatusInfo(ConnectionStatus(record.status),
        ConnectionStatusImportance(record.importance), Common::FixedUtf16Text(record.text, 1024));
    return true;
}

void ConnectionStatusInfo::UpdateDisabledComponents()
{
    const bool news = LevelProperty(0);
    // One property governs both the data and the dealer link. The real-time and history links are
    // not touched here and stay enabled.
    const bool data = LevelProperty(2);
    SetComponentEnabled(NewsServerComponent, news);
    SetComponentEnabled(DataServerComponent, data);
    SetComponentEnabled(DealerServerComponent, data);
}

void ConnectionStatusInfo::SetComponentEnabled(ConnectionStatusComponent component, bool enabled)
{
    // The contains test keeps a component on the list at most once, so repeated calls with the
    // same value change nothing.
    if (enabled)
        m_disabled.removeAll(component);
    else if (!m_disabled.contains(component))
        m_disabled.append(component);
}

bool ConnectionStatusInfo::IsDisabledComponent(ConnectionStatusComponent component) const
{
    return m_disabled.contains(component);
}

QString ConnectionStatusInfo::GetComponentName(ConnectionStatusComponent component) const
{
    const auto name = m_names.find(component);
    return name != m_names.end() ? name->second : Tr("Main0063");
}

ConnectionStatus ConnectionStatusInfo::GetStatus() const
{
    // The order decides the result: a main link that is down outranks everything else. With the
    // data link (main) at 2 and the history link (secondary) at 0, this test fails and the next
    // one matches, giving PartiallyConnected. Status 3 matches neither test, so an inactive link
    // does not lower the result.
    if (IsEnabledComponentFound(Private::ComponentConnectionStatusFinder { true, Disconnected, MainLink }))
        return Disconnected;
    // With compareImportance false the finder ignores its MainLink value and matches any link that
    // is down.
    if (IsEnabledComponentFound(Private::ComponentConnectionStatusFinder { false, Disconnected, MainLink }))
        return PartiallyConnected;
    return Connected;
}

QString ConnectionStatusInfo::GetTitle() const
{
    const auto title = m_titles.find(GetStatus());
    return title != m_titles.end() ? title->second : QString();
}

QString ConnectionStatusInfo::GetIconSource() const
{
    const auto icon = m_icons.find(GetStatus());
    return icon != m_icons.end() ? icon->second : QString();
}

QString ConnectionStatusInfo::GetDescription() const
{
    QString description;
    bool first = true;
    // The map is ordered by component value, so the lines keep a fixed order whatever order the
    // reports came in.
    for (const auto& [component, link] : m_links) {
        if (IsDisabledComponent(component))
            continue;
        // The separator goes before each entry but the first one shown; disabled links are skipped
        // earlier and leave no blank lines.
        if (!first)
            description += QStringLiteral("\r\n\r\n");
        first = false;
        description += GetComponentName(component) + QStringLiteral(": ") + link.GetStatusDescription();
    }
    return description;
}

} // namespace Gui

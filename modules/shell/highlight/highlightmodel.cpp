/*
 * Answers whether a group is highlighted by asking the manager on each call, so no state is kept
 * here that could go stale. Each getter hands its own fixed group name to Is, and these names are
 * the keys that tie the getters to the manager's entries. The manager's ItemPressed is passed on
 * as StateChanged, upon which bound properties are read again.
 */
#include "modules/shell/highlight/highlightmodel.h"

#include "modules/shell/highlight/highlightmanager.h"

namespace MainGui {

HighlightModel::HighlightModel(HighlightManager& manager)
    : m_manager(manager)
{
    connect(&manager, &HighlightManager::ItemPressed, this, &HighlightModel::OnStateChanged);
}

void HighlightModel::OnStateChanged()
{
    emit StateChanged();
}

// The name is read as Latin-1, just as the manager does when it adds entries.
bool HighlightModel::Is(const char* group) const
{
    return m_manager.IsGroupHighlight(QString::fromLatin1(group));
}

bool HighlightModel::GetSupportGroup() const
{
    return Is("SupportGroup");
}

bool HighlightModel::GetTableGroup() const
{
    return Is("TableGroup");
}

bool HighlightModel::GetLSGroup() const
{
    return Is("LSGroup");
}

bool HighlightModel::GetNewsHeaderGroup() const
{
    return Is("NewsHeaderGroup");
}

bool HighlightModel::GetNewsGroup() const
{
    return Is("NewsGroup");
}

bool HighlightModel::GetNewsTabGroup() const
{
    return Is("NewsTabGroup");
}

bool HighlightModel::GetLS1Group() const
{
    return Is("LS1Group");
}

bool HighlightModel::GetGraphGroup() const
{
    return Is("GraphGroup");
}

bool HighlightModel::GetAnalyticsGroup() const
{
    return Is("AnalyticsGroup");
}

bool HighlightModel::GetGroupTableButtons() const
{
    return Is("GroupTableButtons");
}

bool HighlightModel::GetSelectIndicatorButton() const
{
    return Is("SelectIndicatorButton");
}

bool HighlightModel::GetDealButton() const
{
    return Is("DealButton");
}

bool HighlightModel::GetChangeButton() const
{
    return Is("ChangeButton");
}

} // namespace MainGui

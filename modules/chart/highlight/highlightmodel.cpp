/*
 * Exposes the timeframe highlight as a property that is read from the manager on demand, with the
 * manager's ItemPressed signal relayed as the change notification.
 */
#include "modules/chart/highlight/highlightmodel.h"

#include "framework/highlight/highlightgroup.h"
#include "framework/highlight/highlightitem.h"
#include "framework/highlight/highlightproperties.h"
#include "modules/chart/highlight/highlightmanager.h"

namespace GraphGui {

HighlightModel::HighlightModel(HighlightManager& manager)
    : m_manager(manager)
{
    connect(&m_manager, &HighlightManager::ItemPressed, this, &HighlightModel::OnStateChanged);
}

bool HighlightModel::GetTimeFrame() const
{
    return m_manager.IsGroupHighlight(QStringLiteral("TimeFrame"));
}

void HighlightModel::SetTimeFrame(bool)
{
    zq_common::HighlightGroup* group = m_manager.GetProperties()->FindGroup(QStringLiteral("TimeFrame"));
    zq_common::HighlightItem* item = group ? group->FindItem(QStringLiteral("timeframeModel")) : nullptr;
    // Before the manager has registered the bar there is no item, and the write does nothing. No
    // StateChanged is emitted here.
    if (item)
        item->SetClicked(true);
}

void HighlightModel::OnStateChanged()
{
    emit StateChanged();
}

} // namespace GraphGui

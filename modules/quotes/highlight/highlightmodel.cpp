/*
 * Exposes the manager's group state as a property that is asked for afresh at each read; the
 * manager is held by reference and must outlive this object.
 */
#include "modules/quotes/highlight/highlightmodel.h"

#include "modules/quotes/highlight/highlightmanager.h"

namespace TableGui {

HighlightModel::HighlightModel(HighlightManager& manager)
    : m_manager(manager)
{
    connect(&m_manager, &HighlightManager::ItemPressed, this, &HighlightModel::OnStateChanged);
}

bool HighlightModel::GetTableGroup() const
{
    return m_manager.IsGroupHighlight(QStringLiteral("TableGroup"));
}

void HighlightModel::OnStateChanged()
{
    emit StateChanged();
}

} // namespace TableGui

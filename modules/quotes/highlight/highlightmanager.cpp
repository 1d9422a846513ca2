/*
 * Carries level changes and item presses from the framework to the highlight properties and on to
 * listeners of ItemPressed. A level change is stored first and applied from a zero timer, after
 * which ItemPressed is emitted so that listeners read the highlight state again.
 */
#include "modules/quotes/highlight/highlightmanager.h"

#include "framework/highlight/highlightgroup.h"
#include "framework/highlight/highlightitem.h"
#include "framework/highlight/highlightproperties.h"
#include "framework/levels/levelsmanager.h"
#include "framework/module/cmodule.h"
#include "modules/quotes/view/table.h"

#include <QTimerEvent>

namespace TableGui {

HighlightManager::HighlightManager(CModule* module)
    : zq_common::BaseHighlightManager(module)
{
    connect(GetProperties(), &zq_common::HighlightProperties::ItemPressed, this,
        &HighlightManager::OnItemPressed);
    if (module)
        if (auto levels = module->GetProvider<levels::LevelsManager>())
            connect(
                levels.get(), &levels::LevelsManager::LevelChanged, this, &HighlightManager::OnLevelChanged);
}

void HighlightManager::SetTable(components::Table* table)
{
    m_table = table;
}

void HighlightManager::ChangeLevel(int level)
{
    // A newer level overwrites one still waiting: if 1 and then 2 arrive before the timer fires,
    // only 2 is applied.
    m_pendingLevel = level;
    startTimer(0);
}

void HighlightManager::OnLevelChanged(int, int newLevel)
{
    ChangeLevel(newLevel);
}

void HighlightManager::OnItemPressed()
{
    emit ItemPressed();
}

void HighlightManager::timerEvent(QTimerEvent* event)
{
    // Qt timers repeat, so this one is stopped at its first event.
    killTimer(event->timerId());
    ApplyLevel(m_pendingLevel);
    emit ItemPressed();
}

void HighlightManager::ApplyLevel(int level)
{
    // The table is held by a QPointer, which turns null when the table is destroyed; nothing is
    // registered then.
    if ((level == 1 || level == 2) && m_table)
        GetProperties()->AddObject(QStringLiteral("TableGroup"), QStringLiteral("tableController"), level,
            static_cast<QObject*>(m_table.data()), -1, MessageTypeNone);
    GetProperties()->OnChangeLevel(level);
}

} // namespace TableGui

/*
 * Reports the use of a feature to the dealing interface, but only while the user is at the level
 * tied to that feature. Each handler passes its level and event number to ReportAt, which compares
 * the level and then calls SendMessage.
 */
#include "framework/levels/autolevelswitchmanager.h"

#include "framework/api/frameworkmessages.h"
#include "framework/levels/levelsmanager.h"
#include "framework/module/cmodule.h"
#include "framework/wrappers/ccoremodulewrapper.h"

namespace common {

int AutoLevelSwitchManager::GetLevel() const
{
    CModule* module = GetModule();
    auto levels = module ? module->GetProvider<levels::LevelsManager>() : nullptr;
    return levels ? levels->CurrentLevel() : 0;
}

void AutoLevelSwitchManager::SendMessage(AutoLevelSwitchEventEnum event) const
{
    // A lookup that gave null is tried again on the next report.
    if (!m_dealingInterface)
        m_dealingInterface
            = CCoreModuleWrapper().CoreGetInterface("Windowcomponent", "QUORVEL", "DealingVantor");
    CModule* module = GetModule();
    if (module && module->GetSendFunction())
        module->GetSendFunction()(m_dealingInterface, MWI_AUTO_LEVEL_SWITCH, ZQ_WPARAM(event), 0);
}

void AutoLevelSwitchManager::ReportAt(int level, int event) const
{
    // The match is exact: a horizontal line drawn at level 3 is not reported, since its level is
    // 2.
    if (GetLevel() == level)
        SendMessage(AutoLevelSwitchEventEnum(event));
}

void AutoLevelSwitchManager::OnShowNewsOnGraphics() const
{
    ReportAt(2, AutoLevelSwitchShowNewsFirst + m_instrumentIndex);
}

void AutoLevelSwitchManager::OnDrawHorizontalLine() const
{
    ReportAt(2, AutoLevelSwitchDrawHorizontalLine);
}

void AutoLevelSwitchManager::OnDrawCandleGraphics() const
{
    ReportAt(3, AutoLevelSwitchDrawCandle);
}

void AutoLevelSwitchManager::OnDrawAnyLine() const
{
    ReportAt(3, AutoLevelSwitchDrawAnyLine);
}

void AutoLevelSwitchManager::OnShowIndicator(int indicator) const
{
    // Indicator 2 is sent as 14 + 2 = 16; a number above 7 would run into the add-component event,
    // 22.
    ReportAt(4, AutoLevelSwitchShowIndicatorFirst + indicator);
}

void AutoLevelSwitchManager::OnAddComponent() const
{
    ReportAt(5, AutoLevelSwitchAddComponent);
}

} // namespace common

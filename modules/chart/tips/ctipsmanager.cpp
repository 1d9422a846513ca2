/*
 * Chooses a tip by user level and ties it to the time-frame bar of the active chart window. Other
 * levels, or no suitable window, give an empty list.
 */
#include "modules/chart/tips/ctipsmanager.h"

#include "modules/chart/context/chartcontext.h"
#include "modules/chart/timeframe/nativetimeframebar.h"
#include "modules/chart/widget/crgraphwidget.h"

namespace Graph {

CTipsManager::CTipsManager(ChartContext& context, std::shared_ptr<Msg::TipsWindowClient> client)
    : MsgGui::BaseTipsManager(context.FrameworkModule(), std::move(client))
    , m_context(context)
{
}

std::vector<MsgGui::MessageDesc> CTipsManager::GetWindowDescList(int level) const
{
    const std::shared_ptr<MsgGui::TipFactory> factory = MsgGui::TipFactory::CreateFactory();
    std::vector<MsgGui::MessageDesc> tips;
    if (level == 2)
        AppendTimeframeTips(MsgGui::TipTimeFrames, factory, tips);
    else if (level == 4)
        AppendTimeframeTips(MsgGui::TipTimeFrameSwitchPanelSize, factory, tips);
    return tips;
}

// Only appends: entries already in the list stay, and an early return leaves it unchanged.
void CTipsManager::AppendTimeframeTips(
    int tip, const std::shared_ptr<MsgGui::TipFactory>& factory, std::vector<MsgGui::MessageDesc>& tips) const
{
    CRGraphWidget* widget = GetActiveWidget();
    // The window owns the bar its time scroll bar places; a window without the scroll bar has
    // no bar on screen.
    if (!widget || !widget->GetScrollBar() || !widget->GetTimeframeBar())
        return;
    tips.push_back(factory->CreateTip(MsgGui::Tips(tip), widget->GetTimeframeBar(), nullptr, QWidgetClass));
}

CRGraphWidget* CTipsManager::GetActiveWidget() const
{
    // The order of GetWidgets decides when several windows are flagged active; null makes
    // AppendTimeframeTips add nothing.
    for (CRGraphWidget* widget : m_context.GetWidgets()) {
        if (widget->IsActiveChart())
            return widget;
    }
    return nullptr;
}

} // namespace Graph

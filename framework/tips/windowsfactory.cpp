/*
 * Prepares the description of one tip per method. Each method hands the caller's MessageDesc to
 * Fill together with the constant of its tip and a fixed point, and returns nothing itself, so the
 * outcome is what Fill leaves in that reference. The methods do not call one another, and a
 * further tip would need its own constant and point in the same form.
 */
#include "framework/tips/windowsfactory.h"

namespace MsgGui {

void WindowsFactory::CreateTipActivateTipsLevel1(MessageDesc& desc) const
{
    Fill(desc, TipActivateTips, QPoint(0, 0));
}

void WindowsFactory::CreateTipButonDealLevel1(MessageDesc& desc) const
{
    Fill(desc, TipButtonDeal, QPoint(0, 0));
}

void WindowsFactory::CreateTipButonClientSupportpLevel1(MessageDesc& desc) const
{
    // The only point here with a nonzero x; the others differ just in y, which is -5, 0 or 1.
    Fill(desc, TipButtonClientSupport, QPoint(-2, -5));
}

void WindowsFactory::CreateTipNewsTabLevel2(MessageDesc& desc) const
{
    Fill(desc, TipNewsTab, QPoint(0, 0));
}

void WindowsFactory::CreateTipNewsOnChartLevel2(MessageDesc& desc) const
{
    Fill(desc, TipNewsOnChart, QPoint(0, 1));
}

void WindowsFactory::CreateTipHorizontalLineLevel2(MessageDesc& desc) const
{
    Fill(desc, TipHorizontalLine, QPoint(0, -5));
}

void WindowsFactory::CreateTipTimeFramesLevel2(MessageDesc& desc) const
{
    Fill(desc, TipTimeFrames, QPoint(0, 1));
}

void WindowsFactory::CreateTipTradeTableLevel3(MessageDesc& desc) const
{
    Fill(desc, TipTradeTable, QPoint(0, -5));
}

void WindowsFactory::CreateTipOtherWaysShowingChartLevel3(MessageDesc& desc) const
{
    Fill(desc, TipOtherWaysShowingChart, QPoint(0, 1));
}

void WindowsFactory::CreateTipAnalyticsTabLevel3(MessageDesc& desc) const
{
    Fill(desc, TipAnalyticsTab, QPoint(0, 0));
}

void WindowsFactory::CreateTipRandomLineLevel3(MessageDesc& desc) const
{
    Fill(desc, TipRandomLine, QPoint(0, -5));
}

void WindowsFactory::CreateTipButtonChangePositionSizeLevel4(MessageDesc& desc) const
{
    Fill(desc, TipButtonChangePositionSize, QPoint(0, 0));
}

void WindowsFactory::CreateTipComboBoxAddIndicatorLevel4(MessageDesc& desc) const
{
    Fill(desc, TipComboBoxAddIndicator, QPoint(0, 0));
}

void WindowsFactory::CreateTipTimeFrameSwichPanelSizeLevel4(MessageDesc& desc) const
{
    // Shares the point (0, 1) with TipNewsOnChart, TipTimeFrames and TipOtherWaysShowingChart.
    Fill(desc, TipTimeFrameSwitchPanelSize, QPoint(0, 1));
}

} // namespace MsgGui

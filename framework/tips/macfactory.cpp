/*
 * Fills tip descriptions by passing Fill a tip constant and a point, one pair per method. The
 * methods are const and keep no state; the result goes out only through desc, which the caller
 * owns. The point is (0, 0) except for two tips of the first level.
 */
#include "framework/tips/macfactory.h"

namespace MsgGui {

void MacFactory::CreateTipActivateTipsLevel1(MessageDesc& desc) const
{
    // One of the two tips with a point of its own: 13 across and 1 down in Qt's coordinates.
    Fill(desc, TipActivateTips, QPoint(13, 1));
}

void MacFactory::CreateTipButonDealLevel1(MessageDesc& desc) const
{
    Fill(desc, TipButtonDeal, QPoint(0, 0));
}

void MacFactory::CreateTipButonClientSupportpLevel1(MessageDesc& desc) const
{
    // Negative values point left and up in Qt's coordinates, here by 3 each.
    Fill(desc, TipButtonClientSupport, QPoint(-3, -3));
}

void MacFactory::CreateTipNewsTabLevel2(MessageDesc& desc) const
{
    Fill(desc, TipNewsTab, QPoint(0, 0));
}

void MacFactory::CreateTipNewsOnChartLevel2(MessageDesc& desc) const
{
    Fill(desc, TipNewsOnChart, QPoint(0, 0));
}

void MacFactory::CreateTipHorizontalLineLevel2(MessageDesc& desc) const
{
    Fill(desc, TipHorizontalLine, QPoint(0, 0));
}

void MacFactory::CreateTipTimeFramesLevel2(MessageDesc& desc) const
{
    Fill(desc, TipTimeFrames, QPoint(0, 0));
}

void MacFactory::CreateTipTradeTableLevel3(MessageDesc& desc) const
{
    Fill(desc, TipTradeTable, QPoint(0, 0));
}

void MacFactory::CreateTipOtherWaysShowingChartLevel3(MessageDesc& desc) const
{
    Fill(desc, TipOtherWaysShowingChart, QPoint(0, 0));
}

void MacFactory::CreateTipAnalyticsTabLevel3(MessageDesc& desc) const
{
    Fill(desc, TipAnalyticsTab, QPoint(0, 0));
}

void MacFactory::CreateTipRandomLineLevel3(MessageDesc& desc) const
{
    Fill(desc, TipRandomLine, QPoint(0, 0));
}

void MacFactory::CreateTipButtonChangePositionSizeLevel4(MessageDesc& desc) const
{
    Fill(desc, TipButtonChangePositionSize, QPoint(0, 0));
}

void MacFactory::CreateTipComboBoxAddIndicatorLevel4(MessageDesc& desc) const
{
    Fill(desc, TipComboBoxAddIndicator, QPoint(0, 0));
}

void MacFactory::CreateTipTimeFrameSwichPanelSizeLevel4(MessageDesc& desc) const
{
    // The constant is spelled differently from the method name, so search for both when changing
    // this tip.
    Fill(desc, TipTimeFrameSwitchPanelSize, QPoint(0, 0));
}

} // namespace MsgGui

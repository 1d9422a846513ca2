/*
 * Numbers the onboarding tips that TipFactory::CreateTip switches on; the values are explicit, so
 * the gap at 3 does not shift the later tips.
 */
#pragma once

namespace MsgGui {

// The onboarding tips; 3 names none.
enum Tips {
    TipActivateTips = 0,
    TipButtonDeal = 1,
    TipButtonClientSupport = 2,
    TipNewsTab = 4,
    TipNewsOnChart = 5,
    TipHorizontalLine = 6,
    TipTimeFrames = 7,
    TipTradeTable = 8,
    TipOtherWaysShowingChart = 9,
    TipAnalyticsTab = 10,
    TipRandomLine = 11,
    TipButtonChangePositionSize = 12,
    TipComboBoxAddIndicator = 13,
    TipTimeFrameSwitchPanelSize = 14
};

} // namespace MsgGui

#pragma once

#include "framework/tips/tipfactory.h"

namespace MsgGui {

// The tips with the shifts of the Mac layout.
class MacFactory : public TipFactory
{
public:
    void CreateTipActivateTipsLevel1(MessageDesc& desc) const override;
    void CreateTipButonDealLevel1(MessageDesc& desc) const override;
    void CreateTipButonClientSupportpLevel1(MessageDesc& desc) const override;
    void CreateTipNewsTabLevel2(MessageDesc& desc) const override;
    void CreateTipNewsOnChartLevel2(MessageDesc& desc) const override;
    void CreateTipHorizontalLineLevel2(MessageDesc& desc) const override;
    void CreateTipTimeFramesLevel2(MessageDesc& desc) const override;
    void CreateTipTradeTableLevel3(MessageDesc& desc) const override;
    void CreateTipOtherWaysShowingChartLevel3(MessageDesc& desc) const override;
    void CreateTipAnalyticsTabLevel3(MessageDesc& desc) const override;
    void CreateTipRandomLineLevel3(MessageDesc& desc) const override;
    void CreateTipButtonChangePositionSizeLevel4(MessageDesc& desc) const override;
    void CreateTipComboBoxAddIndicatorLevel4(MessageDesc& desc) const override;
    void CreateTipTimeFrameSwichPanelSizeLevel4(MessageDesc& desc) const override;
};

} // namespace MsgGui

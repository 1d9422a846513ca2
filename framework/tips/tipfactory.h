#pragma once

#include "framework/tips/messagedesc.h"
#include "framework/tips/tips.h"

#include <memory>

namespace MsgGui {

// Fills the descriptions of the onboarding tips: number, text, pointer side and the platform's
// shift.
class TipFactory
{
public:
    TipFactory() = default;
    TipFactory(const TipFactory&) = delete;
    TipFactory& operator=(const TipFactory&) = delete;
    virtual ~TipFactory() = default;

    // The factory of the platform.
    static std::shared_ptr<TipFactory> CreateFactory();

    // A bare description (no number, no text, no pointer) for a value that names no tip.
    virtual MessageDesc CreateTip(Tips tip, QObject* pointed, QObject* parent, WindowClassType classType);

    virtual void CreateTipActivateTipsLevel1(MessageDesc& desc) const = 0;
    virtual void CreateTipButonDealLevel1(MessageDesc& desc) const = 0;
    virtual void CreateTipButonClientSupportpLevel1(MessageDesc& desc) const = 0;
    virtual void CreateTipNewsTabLevel2(MessageDesc& desc) const = 0;
    virtual void CreateTipNewsOnChartLevel2(MessageDesc& desc) const = 0;
    virtual void CreateTipHorizontalLineLevel2(MessageDesc& desc) const = 0;
    virtual void CreateTipTimeFramesLevel2(MessageDesc& desc) const = 0;
    virtual void CreateTipTradeTableLevel3(MessageDesc& desc) const = 0;
    virtual void CreateTipOtherWaysShowingChartLevel3(MessageDesc& desc) const = 0;
    virtual void CreateTipAnalyticsTabLevel3(MessageDesc& desc) const = 0;
    virtual void CreateTipRandomLineLevel3(MessageDesc& desc) const = 0;
    virtual void CreateTipButtonChangePositionSizeLevel4(MessageDesc& desc) const = 0;
    virtual void CreateTipComboBoxAddIndicatorLevel4(MessageDesc& desc) const = 0;
    virtual void CreateTipTimeFrameSwichPanelSizeLevel4(MessageDesc& desc) const = 0;

protected:
    // The catalogue's number, text and pointer of the tip, with the given shift.
    static void Fill(MessageDesc& desc, Tips tip, const QPoint& shift);
};

} // namespace MsgGui

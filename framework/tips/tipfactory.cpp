/*
 * Builds the description of an onboarding tip from a catalogue shared by the platforms and a shift
 * that differs between them. CreateTip records the object, class and parent and calls the tip's
 * own virtual method, which a platform's factory implements; Fill serves those methods by adding
 * the catalogue's values to the shift they pass.
 */
#include "framework/tips/tipfactory.h"

#include "framework/module/cmodule.h"
#include "framework/tips/macfactory.h"

namespace MsgGui {

namespace {
// The part of a tip that does not depend on the platform, which is why it holds no shift.
struct Entry
{
    Tips tip;
    int number;
    const char* key;
    WindowPointerType pointer;
};

// Fill stops at the first row that matches, so a tip needs exactly one. A new tip also needs an
// enum value, a virtual method and a case in CreateTip.
constexpr Entry kCatalogue[] = {
    { TipActivateTips, 3, "ma0332", BottomLeft },
    { TipButtonDeal, 1, "ma0331", TopLeft },
    { TipButtonClientSupport, 2, "ma0342", TopRight },
    { TipNewsTab, 1, "ma0333", TopLeft },
    { TipNewsOnChart, 2, "ma1202", BottomRight },
    { TipHorizontalLine, 3, "ma1201", TopRight },
    { TipTimeFrames, 4, "G0230", BottomLeft },
    { TipTradeTable, 1, "ma0334", TopRight },
    { TipOtherWaysShowingChart, 2, "ma1203", BottomRight },
    { TipAnalyticsTab, 4, "ma0344", TopLeft },
    { TipRandomLine, 3, "ma1204", TopRight },
    { TipButtonChangePositionSize, 1, "ma0340", TopLeft },
    { TipComboBoxAddIndicator, 2, "ma0341", TopLeft },
    { TipTimeFrameSwitchPanelSize, 3, "G0231", BottomLeft },
};
} // namespace

std::shared_ptr<TipFactory> TipFactory::CreateFactory()
{
    return std::make_shared<MacFactory>();
}

MessageDesc TipFactory::CreateTip(Tips tip, QObject* pointed, QObject* parent, WindowClassType classType)
{
    MessageDesc desc(pointed, classType, parent);
    switch (tip) {
    case TipActivateTips:
        CreateTipActivateTipsLevel1(desc);
        break;
    case TipButtonDeal:
        CreateTipButonDealLevel1(desc);
        break;
    case TipButtonClientSupport:
        CreateTipButonClientSupportpLevel1(desc);
        break;
    case TipNewsTab:
        CreateTipNewsTabLevel2(desc);
        break;
    case TipNewsOnChart:
        CreateTipNewsOnChartLevel2(desc);
        break;
    case TipHorizontalLine:
        CreateTipHorizontalLineLevel2(desc);
        break;
    case TipTimeFrames:
        CreateTipTimeFramesLevel2(desc);
        break;
    case TipTradeTable:
        CreateTipTradeTableLevel3(desc);
        break;
    case TipOtherWaysShowingChart:
        CreateTipOtherWaysShowingChartLevel3(desc);
        break;
    case TipAnalyticsTab:
        CreateTipAnalyticsTabLevel3(desc);
        break;
    case TipRandomLine:
        CreateTipRandomLineLevel3(desc);
        break;
    case TipButtonChangePositionSize:
        CreateTipButtonChangePositionSizeLevel4(desc);
        break;
    case TipComboBoxAddIndicator:
        CreateTipComboBoxAddIndicatorLevel4(desc);
        break;
    case TipTimeFrameSwitchPanelSize:
        CreateTipTimeFrameSwichPanelSizeLevel4(desc);
        break;
    // A value without a tip, such as 3 or 15, keeps the description as constructed.
    default:
        break;
    }
    return desc;
}

void TipFactory::Fill(MessageDesc& desc, Tips tip, const QPoint& shift)
{
    for (const Entry& entry : kCatalogue) {
        if (entry.tip != tip)
            continue;
        CModule* module = GetModule();
        // Without a module there is nothing to translate with, so the key itself, such as
        // "ma0332", becomes the text.
        const QString text = module ? module->tr(entry.key) : QString::fromLatin1(entry.key);
        desc.SetParameters(entry.number, text, entry.pointer, shift);
        return;
    }
}

} // namespace MsgGui

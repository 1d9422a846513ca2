/*
 * Moves one chart window between live data and replayed data, keeping no state of its own. Turning
 * replay on switches a toolbar option, renames the instruments through ResetPeriods and sets the
 * time frame type of the areas; turning it off only restores the buttons. Both directions then
 * delete the drawings, clear the layers' autoscale adjustments and rewind the scroll bar.
 */
#include "modules/chart/module/cgamemodeswitch.h"

#include "api/dataitemmessages.h"
#include "api/datapointrecords.h"
#include "modules/chart/areas/crgrapharea.h"
#include "modules/chart/areas/crgraphlayer.h"
#include "modules/chart/groups/crindicator.h"
#include "modules/chart/lines/crprimitive.h"
#include "modules/chart/linestudy/crlinestudy.h"
#include "modules/chart/module/crgraphmodule.h"
#include "modules/chart/panels/cpicbutton.h"
#include "modules/chart/timescale/ctimescrollbar.h"
#include "modules/chart/toolbar/graphtoolbarmodel.h"
#include "modules/chart/widget/crgraphwidget.h"

#include <vector>

void CGameModeSwitch::ResetPeriods(CRGraphWidget* widget)
{
    ChartContext* module = widget->Context();
    ZQ_SEND_MESSAGE send = module->GetSendFunction();
    // Without a send function there is no core to ask, so the lines keep their periods.
    if (!send)
        return;
    std::vector<CRPrimitive*> instruments;
    widget->GetCurrentInstrumentList(instruments);
    for (CRPrimitive* line : instruments) {
        if (!line->GetDpa())
            continue;
        // The period is changed on a local copy, so the line's own record is not edited here. The
        // core gets the address of that copy, which is valid only until send returns.
        coreNameInstrument name = line->GetDpa()->name;
        name.period = { 'I', 0, 0 };
        send(module->GetCoreHandle(), CORE_RENAME_DPA, reinterpret_cast<ZQ_WPARAM>(line->GetHandle()),
            reinterpret_cast<ZQ_LPARAM>(&name));
    }
}

// The replay starts with ten bars on screen; live charts go back to a thousand.
void CGameModeSwitch::SwitchToGameMode(CRGraphWidget* widget, bool on)
{
    if (on) {
        widget->GetToolbarModel()->SetShowBloombergGraph(true);
        widget->UpdateToolButtonState();
        ResetPeriods(widget);
        for (int i = 0; i < widget->GetAreaCount(); ++i)
            widget->GetArea(i)->SetTimeFrameType(1);
    } else {
        widget->UpdateToolButtonState();
        // Leaving replay does not simply enable the button; it follows the context's history
        // setting.
        widget->GetViewQuotesButton()->SetEnabled(widget->Context()->IsShowHistory());
    }
    // Drawings belong to the data they were drawn on: none survives the switch.
    for (int g = 0; g < widget->GetIndicatorCount(); ++g) {
        const CRIndicator* group = widget->GetIndicator(g);
        for (int i = 0; i < group->GetCount(); ++i) {
            if (const CRPrimitive* line = (*group)[i]) {
                for (CRLineStudy* study : CRLineStudy::OfPrimitive(line))
                    study->Delete();
            }
        }
    }
    for (int i = 0; i < widget->GetAreaCount(); ++i) {
        for (CRGraphLayer* layer : widget->GetArea(i)->GetLayers())
            layer->ResetAutoScaleAdjust();
    }
    CTimeScrollBar* bar = widget->GetScrollBar();
    // A window without a scroll bar has still had its drawings and scaling reset by now.
    if (!bar)
        return;
    const int count = on ? 10 : 1000;
    bar->SetScreenDataPoints(count);
    bar->setRange(0, count);
    bar->SetScrollBarValue(0);
    bar->setValue(0);
}

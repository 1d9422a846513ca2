/*
 * Switches every instrument of a chart to one of nine preset periods. The code is an index into
 * one table, which gives both the period for the data and the type for the first area. Switch
 * renames each instrument's data in the core, then brings positions, buttons, toolbar and news
 * into line. Code 0, ticks, also sets indicators and lower panes aside, and the other codes bring
 * them back.
 */
#include "modules/chart/desk/timeframeswitch.h"

#include "core/api/mainwindowmessages.h"
#include "framework/wrappers/ccoremodulewrapper.h"
#include "modules/chart/areas/crgrapharea.h"
#include "modules/chart/groups/crindicator.h"
#include "modules/chart/lines/crprimitive.h"
#include "modules/chart/timeframe/nativetimeframebar.h"
#include "modules/chart/timeframe/timeframemodel.h"
#include "modules/chart/timescale/ctimescrollbar.h"
#include "modules/chart/toolbar/graphtoolbarmodel.h"
#include "modules/chart/widget/crgraphwidget.h"

#include <vector>

namespace {

struct Preset
{
    char kind;
    int32_t length;
    int areaType;
};

// The row number is the code, so rows must not be reordered: code 4 means 60 minutes with area
// type 4, while code 2 means 5 minutes with area type 7.
constexpr Preset kPresets[TimeframeSwitch::kCodes] = {
    { 'I', 0, 1 },
    { 'I', 1, 2 },
    { 'I', 5, 7 },
    { 'I', 10, 3 },
    { 'I', 60, 4 },
    { 'I', 180, 5 },
    { 'D', 1, 6 },
    { 'M', 1, 8 },
    { 'Y', 1, 9 },
};

} // namespace

namePeriod TimeframeSwitch::PeriodOf(int code)
{
    // A code out of range leaves the period zeroed.
    namePeriod period {};
    if (code >= 0 && code < kCodes) {
        period.kind = kPresets[code].kind;
        period.lenPeriod = kPresets[code].length;
    }
    return period;
}

int TimeframeSwitch::AreaTypeOf(int code)
{
    // No row uses 0, so it marks a code out of range.
    return code >= 0 && code < kCodes ? kPresets[code].areaType : 0;
}

bool TimeframeSwitch::Switch(int code)
{
    // The area test also protects the GetArea(0) calls below.
    if (code < 0 || code >= kCodes || m_widget.GetAreaCount() == 0)
        return false;
    if (!m_widget.isVisible() && !m_widget.IsLevelSwitching())
        return false;
    const bool ticks = code == 0;
    // Done before the instruments are collected and renamed.
    if (ticks)
        m_widget.StoreOnSwitchToTicks();
    m_widget.GetArea(0)->SetTimeFrameType(AreaTypeOf(code));

    std::vector<CRPrimitive*> instruments;
    m_widget.GetCurrentInstrumentList(instruments);
    const namePeriod period = PeriodOf(code);
    for (CRPrimitive* line : instruments) {
        CRIndicator* group = line->GetIndicator();
        zqDataPointArray* array = line->GetDpa();
        if (!group || !array)
            continue;
        // A copy of the full name in which only the period changes, so the instrument stays the
        // same.
        coreNameInstrument key = array->name;
        key.period = period;
        CCoreModuleWrapper().CoreRenameDpa(group->GetHandle(), key);
        // Follows the rename, so that the history is updated under the new period.
        m_widget.UpdateDpaHistory(group->GetHandle());
    }
    m_widget.UpdatePrimitivePositions();
    m_widget.MoveGraphics2Autopos();

    if (CTimeScrollBar* bar = m_widget.GetScrollBar() ? m_widget.GetScrollBar() : m_widget.CreateScrollBar())
        bar->CheckButton(code);
    if (NativeTimeframeBar* buttons = m_widget.GetTimeframeBar())
        buttons->GetModel()->SetTimeframe(TimeframeModel::TimeframeTypes(code));
    GraphGui::GraphToolBarModel* model = m_widget.GetToolbarModel();
    if (ticks && model->GetShowCandleGraph())
        model->SetShowBloombergGraph(true);
    m_widget.CreateNewsIndicatorIfButtonChecked();
    // The first area's type is set once more after the toolbar and news steps; the set-aside panes
    // stay away in ticks.
    if (ticks)
        m_widget.GetArea(0)->SetTimeFrameType(AreaTypeOf(0));
    else
        m_widget.RestoreOnSwitchFromTicks();
    m_widget.update();
    return true;
}

void TimeframeSwitch::SwitchToCorrectTimeframe(int level)
{
    NativeTimeframeBar* bar = m_widget.GetTimeframeBar();
    // Without a bar this is -1, which is no preset code, so levels 2 and 3 then switch nothing.
    const int current = bar ? int(bar->GetModel()->GetTimeframe()) : -1;
    if (level == 1) {
        Switch(0);
    } else if (level == 2 || level == 3) {
        if (current == TimeframeModel::TimeframeType_E5Min)
            Switch(TimeframeModel::TimeframeType_EDay);
        else if (current == TimeframeModel::TimeframeType_E1M || current == TimeframeModel::TimeframeType_E1Y)
            Switch(TimeframeModel::TimeframeType_EFullArchive);
    }
}

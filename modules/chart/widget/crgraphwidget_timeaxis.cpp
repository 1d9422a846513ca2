// The chart window's time axis: scroll bar, zoom, time frames, the loaded view and history.
#include "modules/chart/widget/crgraphwidget.h"

#include "api/dataitemmessages.h"
#include "framework/wrappers/ccoremodulewrapper.h"
#include "modules/chart/context/chartcontext.h"
#include "modules/chart/data/crmtime.h"
#include "modules/chart/lines/newspoint.h"
#include "modules/chart/painting/layerpaintstate.h"
#include "modules/chart/timeframe/nativetimeframebar.h"
#include "modules/chart/timescale/crtimescale.h"
#include "modules/chart/timescale/ctimescrollbar.h"
#include "modules/chart/toolbar/graphtoolbarmodel.h"
#include "modules/chart/undo/commandfactory.h"
#include "modules/chart/visitors/chartvisitors.h"
#include "modules/chart/widget/cfinddatedata.h"

#include <QCursor>
#include <QDateTime>

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <memory>

namespace {
// Zooming goes no lower than this unless the axis itself is shorter; a game chart pads up to it
// with empty slots.
constexpr int kMinVisible = 10;

constexpr int kAutoZoomBound = 100;
constexpr int kAutoZoomCount = 1000;
// Minutes of a line's period, to find the finest line of the chart.
long PeriodMinutes(const CRPrimitive* line)
{
    // Ranks lines by fineness and serves nothing else: the length counts for 'I' only, so 'D'
    // weighs 1440 whatever its length. No array, or 'I' of length 0, gives 1, the finest rank.
    const zqDataPointArray* array = line->GetDpa();
    long minutes = 0;
    switch (array ? array->name.period.kind : 0) {
    case 'I':
        minutes = array->name.period.lenPeriod;
        break;
    case 'D':
        minutes = 1440;
        break;
    case 'W':
        minutes = 10080;
        break;
    case 'M':
        minutes = 43200;
        break;
    case 'Y':
        minutes = 525600;
        break;
    default:
        break;
    }
    return minutes == 0 ? 1 : minutes;
}

// The slot after `time` on a line of the unit; negative ends the future slots.
long NextSlotTime(long time, eDateType unit, int amount)
{
    // Intraday, day and week steps are fixed seconds, so 5 intraday adds 300; months and years
    // vary in length and go through CRMTime.
    switch (unit) {
    case DATE_INTRADAY:
        return time + long(amount) * 60;
    case DATE_DAY:
        return time + long(amount) * 86400;
    case DATE_WEEK:
        return time + long(amount) * 604800;
    case DATE_MONTH:
        return CRMTime(int(time)).IncMonth(amount);
    case DATE_YEAR:
        return CRMTime(int(time)).IncYear(amount);
    default:
        return 0;
    }
}

// Per time-frame code: the first area's code and the preset index of the period.
constexpr int kAreaCodes[] = { 1, 2, 7, 3, 4, 5, 6, 8, 9 };

// Both tables are read with the same code and must agree: code 3 gives area code 3 and preset 2,
// {'I', 10}, for which TimeFrameType returns 3 again. Code 0 takes the last preset, {'I', 0}.
constexpr int kPresets[] = { 8, 0, 1, 2, 3, 4, 5, 6, 7 };
bool PresetPeriod(int value, namePeriod& period)
{
    static const namePeriod kPeriods[] = { { 'I', 1, 0 }, { 'I', 5, 0 }, { 'I', 10, 0 }, { 'I', 60, 0 },
        { 'I', 180, 0 }, { 'D', 1, 0 }, { 'M', 1, 0 }, { 'Y', 1, 0 }, { 'I', 0, 0 } };
    // Out of range the period is left untouched, so OnPaneleStatusChanged, which doesn't test the
    // result, then re-keys with the period the line had.
    if (value < 0 || value >= int(sizeof kPeriods / sizeof kPeriods[0]))
        return false;
    period = kPeriods[value];
    return true;
}

coreTypeShow TypeShowOf(const zqDataPointArray& array)
{
    // A copy by value, taken before a re-key so that the line's look can be put back after it.
    coreTypeShow show {};
    show.colorUp = array.colorUp;
    show.colorDown = array.colorDown;
    show.typeShowDataPoint = array.typeShowDataPoint;
    show.typePen = array.typePen;
    show.indicatorParam1 = array.indicatorParam1;
    show.weight = array.weight;
    show.typeSimpleShow = array.typeSimpleShow;
    show.typeBorder = array.typeBorder;
    show.indicatorParam2 = array.indicatorParam2;
    return show;
}

// The line's slots as they were, or as they were but for its last slot, which a tick of the
// same second moved on to the line's newest point.
bool SameSlotsButTheLiveTick(const std::vector<int>& before, const CRPrimitive& line)
{
    // For a line of 4 points, {0, 1, 2, -1} before and {0, 1, 3, -1} after count as the same: the
    // last filled slot went from 2 to the newest point, 3, and nothing else differs. A change in
    // an earlier slot, or in the number of slots, doesn't pass.
    const std::vector<int>& after = line.GetPositions();
    if (after == before)
        return true;
    if (after.size() != before.size())
        return false;
    size_t last = after.size();
    while (last > 0 && after[last - 1] == -1)
        --last;
    if (last == 0)
        return false;
    const size_t live = last - 1;
    return after[live] == line.GetDataPointCount() - 1 && before[live] >= 0 && before[live] < after[live]
        && std::equal(after.cbegin(), after.cbegin() + std::ptrdiff_t(live), before.cbegin())
        && std::equal(
            after.cbegin() + std::ptrdiff_t(last), after.cend(), before.cbegin() + std::ptrdiff_t(last));
}

} // namespace

void CRGraphWidget::OnLoaded()
{
    // Cleared first, since CreateScrollBar and UpdatePrimitivePositions return at once while it is
    // set.
    m_loading = false;
    if (!m_scrollBar && !CreateScrollBar()) {
        update();
        return;
    }
    // A game chart opens on ten bars unless its desk kept the user's zoom.
    const int count
        = IsInGameMode() && m_loadedScreenDataPoints <= 0 ? kMinVisible : m_loadedScreenDataPoints;
    if (count > 0)
        m_scrollBar->SetScreenDataPoints(count);
    m_restoredScreenDataPoints = count > 0 && (IsInGameMode() || m_context->IsCompetitionMode()) ? count : 0;
    // Set before UpdatePrimitivePositions, whose SetScrollbarValues drops the restored count when
    // the bar's count differs from this one.
    m_restoredShown = m_scrollBar->GetScreenDataPoints();
    UpdatePrimitivePositions();
    m_scrollBar->setPageStep(m_scrollBar->GetScreenDataPoints());
    if (m_timeScale->IsAutoScroll()) {
        MoveGraphics2Autopos();
    } else {
        // The slider is set from the cache, so SetScrollBarValue has to come before setValue; the
        // same pair recurs in the methods below.
        m_scrollBar->SetScrollBarValue(m_loadedScrollValue);
        m_scrollBar->setValue(m_scrollBar->GetValueCache());
    }
    // The switches the desk restored were announced while the desk was read, before the main
    // window could show their panel: now that it can, the panel and the news markers come back.
    if (m_toolbarModel->GetShowNewsPanel() || m_toolbarModel->GetShowNewsOnChart())
        CreateNewsIndicatorIfButtonChecked();
    update();
}

// Kept until OnLoaded uses them, so this has to be called before it. With a count of 0 or less the
// scroll bar keeps its own, except in game mode, which opens on kMinVisible.
void CRGraphWidget::SetLoadedView(int screenDataPoints, int scrollValue)
{
    m_loadedScreenDataPoints = screenDataPoints;
    m_loadedScrollValue = scrollValue;
}

void CRGraphWidget::SetAutoScroll(bool on)
{
    m_autoScroll = on;
    if (m_scrollBar)
        m_scrollBar->SetAutoScroll(on);
}

// Returns null while loading and when the creation throws, so callers test the result. A failure
// takes the chart out of the context's list and ends it with deleteLater, which waits for the
// event loop so that the callers on the stack can still return.
CTimeScrollBar* CRGraphWidget::CreateScrollBar()
{
    if (m_loading)
        return nullptr;
    try {
        // The unique_ptr holds the bar during its setup, so a throw before release() deletes the
        // half-made bar.
        auto bar = std::make_unique<CTimeScrollBar>(this);
        bar->Create();
        bar->SetRBtnState(m_timeScale->IsAutoScroll());
        connect(m_timeframeBar->GetModel(), &TimeframeModel::TimeframeChanged, this,
            &CRGraphWidget::OnTimeframeChanged);
        bar->SetTimeFrameBar(m_timeframeBar);
        bar->ShowTimeFrameBar(m_timeframeBarShown);
        m_scrollBar = bar.release();
        CreateToolbarStateManager();
    } catch (const std::exception&) {
        m_context->ShowLogInfo(LogTypeError, LogLevel5,
            QStringLiteral("CRGraphWidget::CreateScrollBar: Can't create ScrollBar|GraphWidget.cpp|6148"));
        m_scrollBar = nullptr;
        m_context->DeleteFromWidgetList(this);
        deleteLater();
    }
    return m_scrollBar;
}

CRGraphLayer* CRGraphWidget::GetAnyPrimitiveLayer() const
{
    for (const CRIndicator* group : m_indicators) {
        for (int i = 0; i < group->GetCount(); ++i) {
            CRPrimitive* line = (*group)[i];
            if (line->IsVisible() && line->GetLayer())
                return line->GetLayer();
        }
    }
    return nullptr;
}

QRect CRGraphWidget::GetAreasRect() const
{
    QRect region;
    for (const CRGraphArea* area : m_areas)
        region = region.united(area->GetRect());
    return region;
}

long CRGraphWidget::GetCandlesLastTime() const
{
    long last = 0;
    for (const CRIndicator* group : m_indicators) {
        if (group->IsInvisible())
            continue;
        for (int i = 0; i < group->GetCount(); ++i) {
            const CRPrimitive* line = (*group)[i];
            const int count = line->GetDataPointCount();
            // The points are taken to be in time order, so a line's last one is its newest.
            // Without a visible point the result is 0.
            if (line->IsVisible() && count > 0)
                last = std::max<long>(last, line->GetTime(count - 1));
        }
    }
    return last;
}

// A cheap fingerprint of what the axis is built from. With 50 bars on screen, 3 free slots and one
// line of 200 points it is {10, 200, first time, last time}, 10 being max(50 / 5, 3). A change
// between the first and last point doesn't show here; m_positionsDirty forces a rebuild where the
// fingerprint alone would not.
std::vector<long> CRGraphWidget::AxisSignature() const
{
    std::vector<long> signature { std::max(
        (m_scrollBar ? m_scrollBar->GetScreenDataPoints() : CTimeScrollBar::kDefaultScreenDataPoints) / 5,
        GetFreeSlotCount()) };
    for (const CRIndicator* group : m_indicators) {
        if (group->IsInvisible())
            continue;
        for (int i = 0; i < group->GetCount(); ++i) {
            const CRPrimitive* line = (*group)[i];
            const int count = line->GetDataPointCount();
            if (!line->IsVisible() || count <= 0)
                continue;
            signature.insert(signature.end(), { long(count), line->GetTime(0), line->GetTime(count - 1) });
        }
    }
    return signature;
}

void CRGraphWidget::UpdatePrimitivePositionsAfterData()
{
    if (!m_positionsDirty && AxisSignature() == m_axisSignature) {
        // The slots stay, but the prices may have changed, so the value strips are still measured
        // again.
        UpdateScaleWidth();
        return;
    }
    UpdatePrimitivePositions();
}

void CRGraphWidget::UpdatePrimitivePositions()
{
    if (m_loading)
        return;
    // Raised at once and lowered at the end if the rebuild changed nothing; the early return on an
    // empty chart leaves it raised.
    ++m_positionsGeneration;
    // A rebuild that leaves the axis and every line's slots as they were (a game's quote on its
    // last bar) keeps the generation.
    const std::vector<long> times = m_timeScale->GetTimes();
    // Copies, since ClearPos below empties the lines' own lists. The comparison at the end walks
    // groups and lines in this same order.
    std::vector<std::vector<int>> lineSlots;
    for (const CRIndicator* group : m_indicators)
        for (int i = 0; i < group->GetCount(); ++i)
            lineSlots.push_back((*group)[i]->GetPositions());
    // Taken with the bar count the axis is built for. If SetScrollbarValues changes that count
    // further down, the next data update can see a different signature and rebuild.
    m_axisSignature = AxisSignature();
    m_futureSlots
        = (m_scrollBar ? m_scrollBar->GetScreenDataPoints() : CTimeScrollBar::kDefaultScreenDataPoints) / 5;
    // Autoscroll's free positions need room on the axis when they outnumber the future slots.
    m_slotRoom = std::max(m_futureSlots, GetFreeSlotCount());
    UpdatePrimitiveCount();
    m_timeScale->ClearTimes();
    m_barSlots = 0;
    // The axis then stays empty, and the scroll bar, the strip widths and m_positionsDirty are
    // left as they were.
    if (m_primitiveCount == 0)
        return;
    for (CRIndicator* group : m_indicators) {
        if (!group->IsInvisible())
            group->Reset();
    }

    std::vector<CRPrimitive*> merged;
    const CRPrimitive* finest = nullptr;
    long finestMinutes = 0;
    for (const CRIndicator* group : m_indicators) {
        if (group->IsInvisible())
            continue;
        for (int i = 0; i < group->GetCount(); ++i) {
            CRPrimitive* line = (*group)[i];
            if (!line->IsVisible() || line->GetDataPointCount() <= 0)
                continue;
            merged.push_back(line);
            const long minutes = PeriodMinutes(line);
            // Strictly less, so of equally fine lines the first one decides the step of the future
            // slots.
            if (!finest || minutes < finestMinutes) {
                finest = line;
                finestMinutes = minutes;
            }
        }
    }

    if (finest) {
        // A merge of the lines' times: each round adds the smallest time not yet passed as a slot
        // and moves the cursors standing on it beyond it. Lines at {10, 20, 20, 30} and {20, 40}
        // give the axis 10, 20, 30, 40. Within a line the times must ascend.
        std::vector<int> cursors(merged.size(), 0);
        for (;;) {
            bool any = false;
            long next = 0;
            for (size_t k = 0; k < merged.size(); ++k) {
                if (cursors[k] >= merged[k]->GetDataPointCount())
                    continue;
                const long t = merged[k]->GetTime(cursors[k]);
                if (!any || t < next)
                    next = t;
                any = true;
            }
            if (!any)
                break;
            m_timeScale->AddTime(next);
            for (size_t k = 0; k < merged.size(); ++k) {
                while (cursors[k] < merged[k]->GetDataPointCount() && merged[k]->GetTime(cursors[k]) == next)
                    ++cursors[k];
            }
        }
        // Counted before the future slots are added, because GetAutoscrollValue needs the end of
        // the real bars.
        m_barSlots = m_timeScale->GetTimeCount();
        int amount = 0;
        const eDateType unit = finest->GetTimeInterval(amount);
        // A step of 0 would put the future intraday, day and week slots on the last bar's own
        // time.
        if (amount == 0)
            amount = 1;
        long t = m_timeScale->GetPosTime(m_timeScale->GetTimeCount() - 1);
        for (int i = 0; i < m_slotRoom; ++i) {
            // Without a unit the future slots get time 0: they give room on the axis but stand for
            // no moment after the last bar.
            t = unit == DATE_NONE ? 0 : NextSlotTime(t, unit, amount);
            if (t < 0)
                break;
            m_timeScale->AddTime(t);
        }
    }

    // Each slot now gets the index of the line's point at that time, or -1. A line at {20, 40} on
    // the axis 10, 20, 30, 40 gets -1, 0, -1, 1. The list ends with the line's last point, so it
    // can be shorter than the axis. Matching waits at a point whose time has no slot, and the
    // slots after it get -1.
    const std::vector<long>& axis = m_timeScale->GetTimes();
    for (CRIndicator* group : m_indicators) {
        for (int g = 0; g < group->GetCount(); ++g) {
            CRPrimitive* line = (*group)[g];
            const int count = line->GetDataPointCount();
            if (count <= 0)
                continue;
            if (line->GetType() == PRIMITIVE_NEWS)
                group->Reset();
            line->ClearPos();
            int i = 0;
            for (size_t slot = 0; slot < axis.size() && i < count; ++slot) {
                if (line->GetTime(i) != axis[slot]) {
                    line->AddPos(-1);
                    continue;
                }
                // Ticks of one second share its slot, which shows the latest of them.
                while (i + 1 < count && line->GetTime(i + 1) == axis[slot])
                    ++i;
                // A line at {10, 20, 20, 30} gets 0, 2, 3 on the axis 10, 20, 30.
                line->AddPos(i++);
            }
        }
    }
    if (axis == times) {
        bool same = true;
        size_t k = 0;
        for (const CRIndicator* group : m_indicators)
            for (int i = 0; same && i < group->GetCount(); ++i, ++k)
                same = k < lineSlots.size() && SameSlotsButTheLiveTick(lineSlots[k], *(*group)[i]);
        // The number of lines must match as well, or a walk over fewer lines than were copied
        // would pass as unchanged.
        if (same && k == lineSlots.size())
            --m_positionsGeneration;
    }

    SetScrollbarValues(false);
    // Follows the loop above because lines without positions are not measured.
    UpdateScaleWidth();
    m_positionsDirty = false;
}

// Shared by the zoom methods, which make sure that m_scrollBar exists. The bar's value counts
// slots up to the right edge, hence a range from count to axis: 50 bars on an axis of 200 run from
// 50 to 200. A zoom also ends the count restored for a game chart.
void CRGraphWidget::ApplyVisibleCount(int count)
{
    const int axis = m_timeScale->GetTimeCount();
    m_restoredScreenDataPoints = 0;
    m_scrollBar->SetScreenDataPoints(count);
    m_scrollBar->setRange(count, axis);
    m_scrollBar->setPageStep(count);
    m_scrollBar->SetScrollBarValue(m_scrollBar->value());
    m_scrollBar->setValue(m_scrollBar->GetValueCache());
}

void CRGraphWidget::SetScrollbarValues(bool scrollToEnd)
{
    if (!m_scrollBar && !CreateScrollBar())
        return;
    const int axis = m_timeScale->GetTimeCount();
    int count = m_scrollBar->GetScreenDataPoints();
    // A game chart keeps the bars on screen its desk restored, however few bars the replay has
    // sent so far, until the count is changed by other means than this.
    const bool game = IsInGameMode() || m_context->IsCompetitionMode();
    if (!game || m_autoZoomOut || count != m_restoredShown)
        m_restoredScreenDataPoints = 0;
    if (m_restoredScreenDataPoints > 0)
        count = m_restoredScreenDataPoints;
    // A count larger than the axis is cut to it; automatic zoom-out asks for the whole axis.
    if (axis < count || m_autoZoomOut)
        count = axis;
    if (count == 0)
        count = kAutoZoomCount;
    // Under automatic zoom-out an axis of 80 slots is shown whole and stays 80, one of 250 goes to
    // 1000 and is cut back to 250, and one of 3000 shows 1000.
    if (count > kAutoZoomBound && m_autoZoomOut) {
        count = kAutoZoomCount;
        // The whole history, but never more slots than the axis has.
        if (axis > 0)
            count = std::min(count, axis);
    }
    m_scrollBar->SetScreenDataPoints(count);
    m_scrollBar->setRange(count, axis);
    m_scrollBar->setPageStep(count);
    // A game chart shows at least ten slots, or the restored bars on screen: slots past the last
    // bar stay empty.
    const int least = std::max(kMinVisible, m_restoredScreenDataPoints);
    // A replay with 4 slots so far and no restored count shows 10, six of them empty. Range and
    // value start at 0 here, as there is nothing to scroll.
    if (game && count < least) {
        m_scrollBar->SetScreenDataPoints(least);
        m_scrollBar->setRange(0, least);
        m_scrollBar->setPageStep(least);
        m_scrollBar->SetScrollBarValue(0);
        m_scrollBar->setValue(m_scrollBar->GetValueCache());
    }
    // Remembered so that the next call can tell a count changed elsewhere from the one set here.
    m_restoredShown = m_scrollBar->GetScreenDataPoints();
    if (scrollToEnd) {
        m_scrollBar->SetScrollBarValue(m_scrollBar->maximum());
        m_scrollBar->setValue(m_scrollBar->GetValueCache());
    }
}

// n is the count of slots negated: -60 shows 60, while -5 or a positive number such as 10 shows
// kMinVisible. The axis length is applied last, so an axis of 4 slots shows 4.
void CRGraphWidget::ChangeZoom(int n)
{
    if (m_loading || m_indicators.empty())
        return;
    if (!m_scrollBar && !CreateScrollBar())
        return;
    // Asked before the count changes, since the scroll value that counts as following depends on
    // that count.
    const bool following = FollowsLastBar();
    const int count = std::min(std::max(-n, kMinVisible), m_timeScale->GetTimeCount());
    ApplyVisibleCount(count);
    if (following)
        MoveGraphics2Autopos();
    UndoMilestone(m_context->tr("Change zoom"));
    update();
}

void CRGraphWidget::OnChangeZoom(int nScreenDataPoints)
{
    if (m_loading || m_indicators.empty())
        return;
    // While m_zoomChanged is still clear the change runs no Scale command; the changes after it
    // do.
    if (m_zoomChanged)
        RunCommand(CommandFactory::Scale, 2, this);
    m_zoomChanged = true;
    ChangeZoom(-nScreenDataPoints);
}

void CRGraphWidget::ZoomIn(bool undoable)
{
    if (m_indicators.empty())
        return;
    if (!m_scrollBar && !CreateScrollBar())
        return;
    if (undoable)
        RunCommand(CommandFactory::Scale, 0, this);
    const bool following = FollowsLastBar();
    // Truncated: 50 becomes 38, and ZoomOut makes 49 of 38, so the two are not exact inverses.
    const int count = int(double(m_scrollBar->GetScreenDataPoints()) / 1.3);
    ApplyVisibleCount(std::min(std::max(count, kMinVisible), m_timeScale->GetTimeCount()));
    // Cleared before the rebuild, where SetScrollbarValues would otherwise replace the new count
    // with that of the axis.
    m_autoZoomOut = false;
    UpdatePrimitivePositions();
    if (following)
        MoveGraphics2Autopos();
    update();
    UndoMilestone(m_context->tr("C0046ZoomIN"));
}

void CRGraphWidget::ZoomOut(bool undoable)
{
    if (m_indicators.empty())
        return;
    if (!m_scrollBar && !CreateScrollBar())
        return;
    if (undoable)
        RunCommand(CommandFactory::Scale, 1, this);
    const bool following = FollowsLastBar();
    const int count = int(float(m_scrollBar->GetScreenDataPoints()) * 1.3f);
    ApplyVisibleCount(std::min(std::max(count, kMinVisible), m_timeScale->GetTimeCount()));
    m_autoZoomOut = false;
    // The future slots are a fifth of the bars on screen, so a new count needs the axis built
    // again.
    UpdatePrimitivePositions();
    if (following)
        MoveGraphics2Autopos();
    update();
    UndoMilestone(m_context->tr("C0047ZoomOut"));
}

// The argument isn't used. With autoscroll off GetFreeSlotCount is 0, so the rebuild makes room
// for the future slots alone; the flag is put back afterwards.
void CRGraphWidget::ChangeXScale(int)
{
    RunCommand(CommandFactory::Scale, 2, this);
    m_autoZoomOut = false;
    const bool autoScroll = m_timeScale->IsAutoScroll();
    m_timeScale->SetAutoScrollFlag(false);
    UpdatePrimitivePositions();
    m_timeScale->SetAutoScrollFlag(autoScroll);
}

int CRGraphWidget::GetFreeSlotCount() const
{
    if (!m_timeScale || !m_timeScale->IsAutoScroll() || m_reportChart)
        return 0;
    const int shown
        = m_scrollBar ? m_scrollBar->GetScreenDataPoints() : CTimeScrollBar::kDefaultScreenDataPoints;
    // At least one slot on screen is left for a bar: with 10 shown, 3 positions stay 3 and 20
    // become 9.
    return std::clamp(m_timeScale->GetAutoScrollPositions(), 0, std::max(0, shown - 1));
}

int CRGraphWidget::GetAutoscrollValue() const
{
    if (!m_scrollBar)
        return 0;
    const int maximum = m_scrollBar->maximum();
    // A value below the bars on screen shows from slot 0, as the layers reset it to that count.
    const int least = std::min(m_scrollBar->GetScreenDataPoints(), maximum);
    // 200 bar slots and 3 free ones give 203, so with 50 on screen slots 153 to 202 show. The min
    // in least keeps the lower bound from passing the upper one, which std::clamp requires.
    return std::clamp(m_barSlots + GetFreeSlotCount(), least, maximum);
}

bool CRGraphWidget::FollowsLastBar() const
{
    // An exact match: once the user has scrolled elsewhere, a zoom doesn't pull the view back to
    // the last bar.
    return m_scrollBar && m_timeScale->IsAutoScroll() && !m_reportChart
        && m_scrollBar->value() == GetAutoscrollValue();
}

void CRGraphWidget::MoveGraphics2Autopos()
{
    if (!m_timeScale || !m_timeScale->IsAutoScroll())
        return;
    // A report chart doesn't scroll by itself: the switch and its button are turned off here
    // instead of being obeyed.
    if (m_reportChart) {
        m_timeScale->SetAutoScrollFlag(false);
        if (m_scrollBar)
            m_scrollBar->SetRBtnState(false);
        return;
    }
    if (!m_scrollBar)
        return;
    // The positions or the switch changed since the axis was built.
    if (GetFreeSlotCount() > m_slotRoom)
        UpdatePrimitivePositions();
    // Read after the possible rebuild, which can change both the bar slots and the bar's range.
    const int target = GetAutoscrollValue();
    if (m_scrollBar->value() == target)
        return;
    // One visible line of the listed types is enough to move the bar; with none the view stays
    // where it is.
    for (const CRIndicator* group : m_indicators) {
        for (int i = 0; i < group->GetCount(); ++i) {
            const CRPrimitive* line = (*group)[i];
            switch (line->GetType()) {
            case PRIMITIVE_DOTS:
            case PRIMITIVE_CLOSE_LINE:
            case PRIMITIVE_TICK_LINE:
            case PRIMITIVE_CANDLES:
            case PRIMITIVE_OHLC:
            case PRIMITIVE_RANGE_BOXES:
            case PRIMITIVE_AREA:
            case PRIMITIVE_NEWS:
                if (line->IsVisible()) {
                    m_scrollBar->SetScrollBarValue(target);
                    m_scrollBar->setValue(m_scrollBar->GetValueCache());
                    return;
                }
                break;
            default:
                break;
            }
        }
    }
}

void CRGraphWidget::JumpToDate(
    const GraphModule::CFindDateData& date, CRPrimitive* line, bool moveCursor, bool zoomIn)
{
    if (!line || !line->GetDpa())
        return;
    if (!m_scrollBar && !CreateScrollBar())
        return;
    // Has to come before half is computed below, because it changes the bars on screen.
    if (zoomIn && m_scrollBar->GetScreenDataPoints() > 100)
        ChangeZoom(10);
    // A chart of ticks goes to the time too: the axis holds their times as it holds bars'.
    const long t = long(date.GetSavedDateTime().toSecsSinceEpoch());
    int amount = 0;
    const eDateType unit = line->GetTimeInterval(amount);
    const int slot = m_timeScale->GetVirtualTimePos(t, unit, amount);
    const int half = m_scrollBar->GetScreenDataPoints() / 2;
    // Puts the slot in the middle: slot 120 with 50 bars on screen gives 146, which shows slots 96
    // to 145.
    m_scrollBar->SetScrollBarValue(slot + half + 1);
    m_scrollBar->setValue(m_scrollBar->GetValueCache());
    if (moveCursor)
        MoveCursorToBar(line, t, slot + half);
    UndoMilestone(m_context->tr("Go to Candle by time"));
}

// The records are news titles; the length counts them. A title is found by its news id, which the
// record holds after its time.
void CRGraphWidget::SelectNews(const ZQEvent* event)
{
    if (!event)
        return;
    const void* data = event->data;
    const int count = event->length;
    if (!data || count <= 0)
        return;
    for (int i = 0; i < count; ++i) {
        int32_t id = 0;
        // Copied as bytes, since a record inside the raw buffer need not be aligned for an
        // int32_t.
        std::memcpy(&id,
            static_cast<const unsigned char*>(data) + size_t(i) * NewsPoint::kTitleSize
                + offsetof(NewsfeedModule::CNewsDataPointTitle, id),
            sizeof id);
        Graph::FindPrimitiveByNews found;
        found.newsId = id;
        Graph::WalkPrimitives(this, found);
        // Titles the chart doesn't hold are passed over. Each one found moves the view, so it ends
        // at the last of them.
        if (!found.primitive)
            continue;
        found.primitive->SetSelected(true);
        found.primitive->SetSelectedNewsPos(found.index);
        int64_t time = 0;
        std::memcpy(&time, found.primitive->GetDataPoint(found.index), sizeof time);
        JumpToDate(
            GraphModule::CFindDateData(QDateTime::fromSecsSinceEpoch(time)), found.primitive, false, false);
        update();
    }
}

void CRGraphWidget::MoveCursorToBar(CRPrimitive* line, long t, int slot)
{
    CRGraphLayer* layer = line->GetLayer();
    const int count = line->GetDataPointCount();
    if (!layer || count <= 0)
        return;
    const int visible = std::max(1, m_scrollBar->GetScreenDataPoints());
    const int first = m_scrollBar->GetFirstVisibleSlot();
    int offset = 0;
    // Finds the last visible slot whose point isn't later than t. Empty slots don't count, and
    // with no match the offset stays 0, the left edge.
    for (int i = 0; i < visible; ++i) {
        const int index = line->GetPos(first + i);
        if (index >= 0 && line->GetTime(index) <= t)
            offset = i;
    }
    const QRect data = layer->GetRect();
    const float barWidth = float(data.width()) / float(visible);
    // The middle of the column: left 40, width 500, 50 bars and offset 20 give 40 + 5 + 200 = 245.
    // Multiplying before dividing avoids a drift when the width isn't a multiple of the count.
    const int x = data.left() + int(barWidth / 2) + data.width() * offset / visible;
    int bar = line->GetPos(slot);
    // An empty slot, or one past the line's list, falls back to the newest point.
    if (bar < 0 || slot >= line->GetPosSize())
        bar = count - 1;
    int y = 0;
    if (line->GetType() == PRIMITIVE_NEWS) {
        // A news marker stands on the area's icon row, where the layer paints its picture.
        const bool chosen = line->IsSelected() && line->GetSelectedNewsPos() == bar;
        const QPixmap& icon = chosen ? layer->PaintState().newsSelected : layer->PaintState().news;
        if (const CRGraphArea* area = line->GetArea())
            y = area->GetRect().bottom() - icon.height() - 3;
    } else if (line->GetType() != PRIMITIVE_NOT_PAINTED) {
        y = layer->CalcY(line->GetClose(bar));
    }
    QCursor::setPos(mapToGlobal(QPoint(x, y)));
}

// The time scroll bar places the bar; until it exists, the bar stays out of sight.
void CRGraphWidget::ShowTimeframeBar(bool show)
{
    // Remembered as well for CreateScrollBar, which applies it to a new bar.
    m_timeframeBarShown = show;
    if (m_scrollBar)
        m_scrollBar->ShowTimeFrameBar(show);
}

bool CRGraphWidget::CanSwitchTimeframe() const
{
    // The replay fixes the period in game mode, where the scroll bar refuses other time frames.
    return !m_areas.empty() && (isVisible() || m_levelSwitch) && !IsInGameMode();
}

void CRGraphWidget::CheckTimeframeButton(int type)
{
    if (type < 0 || type > 8)
        return;
    if (m_scrollBar)
        m_scrollBar->CheckButton(type);
    else
        m_timeframeBar->GetModel()->SetTimeframe(TimeframeModel::TimeframeTypes(type));
}

int CRGraphWidget::GetCheckedTimeframe() const
{
    return int(m_timeframeBar->GetModel()->GetTimeframe());
}

bool CRGraphWidget::SwitchTimeframe(int code)
{
    if (code < 0 || code > 8 || !CanSwitchTimeframe())
        return false;
    // Code 0 stores state on the way in, and the other codes restore it on the way out, hence its
    // own method.
    if (code == 0) {
        OnSwitchToHour();
        return true;
    }
    // While this is set, OnPaneleStatusChanged zeroes the arrays' counts, so points of the old
    // period are not shown under the new one.
    m_scaleSwitch = true;
    // Must precede the status change: UpdateDpaHistory reads this type from the first area to
    // choose how far back the history goes.
    m_areas.front()->SetTimeFrameType(kAreaCodes[code]);
    OnPaneleStatusChanged(1, kPresets[code]);
    m_scaleSwitch = false;
    CheckTimeframeButton(code);
    if (m_ticksStored) {
        m_ticksStored = false;
        RestoreOnSwitchFromTicks();
        // A level that removed the indicators left the parked panes empty.
        DeleteEmptyAreas();
        SetAreasRects(GetChartRect());
    }
    CreateNewsIndicatorIfButtonChecked();
    update();
    return true;
}

void CRGraphWidget::OnSwitchToHour()
{
    if (!CanSwitchTimeframe())
        return;
    // Stored once: a second switch in a row would overwrite the stored state with that of the tick
    // view.
    if (!m_ticksStored) {
        StoreOnSwitchToTicks();
        m_ticksStored = true;
    }
    m_scaleSwitch = true;
    m_areas.front()->SetTimeFrameType(kAreaCodes[0]);
    OnPaneleStatusChanged(1, kPresets[0]);
    m_scaleSwitch = false;
    CheckTimeframeButton(0);
    if (m_toolbarModel->GetShowCandleGraph())
        m_toolbarModel->SetShowBloombergGraph(true);
    SetAreasRects(GetChartRect());
    CreateNewsIndicatorIfButtonChecked();
    update();
}

// Level 1 goes to code 0. Levels 2 and 3 replace just three time frames and keep the others;
// further levels do nothing.
void CRGraphWidget::SwitchToCorrectTimeframe(int level)
{
    if (level == 1) {
        OnSwitchToHour();
        return;
    }
    if (level != 2 && level != 3)
        return;
    switch (m_timeframeBar->GetModel()->GetTimeframe()) {
    case TimeframeModel::TimeframeType_E5Min:
        SwitchTimeframe(TimeframeModel::TimeframeType_EDay);
        break;
    case TimeframeModel::TimeframeType_E1M:
    case TimeframeModel::TimeframeType_E1Y:
        SwitchTimeframe(TimeframeModel::TimeframeType_EFullArchive);
        break;
    default:
        break;
    }
}

// Kind 0 sends a new view type for the current instrument's lines; kind 1 re-keys them to the
// preset period and asks for their history. Nothing happens while one of the toolbar's two line
// tools is on, or without a send function.
void CRGraphWidget::OnPaneleStatusChanged(int kind, int value)
{
    if (m_toolbarModel->GetCreateArbitraryLine() || m_toolbarModel->GetCreateHorizontalLine())
        return;
    std::vector<CRPrimitive*> lines;
    ZQ_SEND_MESSAGE send = m_context->GetSendFunction();
    if (GetCurrentInstrumentList(lines) == 0 || !send)
        return;
    for (CRPrimitive* line : lines) {
        zqDataPointArray* array = line->GetDpa();
        if (!array)
            continue;
        void* item = array->item;
        if (kind == 0) {
            // The message carries the address of this local, which is valid only for the duration
            // of the call.
            int type = value;
            send(m_context->GetCoreHandle(), CORE_CHANGE_VIEW_TYPE, reinterpret_cast<ZQ_WPARAM>(item),
                reinterpret_cast<ZQ_LPARAM>(&type));
            continue;
        }
        if (kind != 1)
            continue;
        // A copy of the whole name in which the period alone changes, so the line keeps its
        // instrument.
        coreNameInstrument key = array->name;
        PresetPeriod(value, key.period);
        if (m_scaleSwitch)
            array->count = 0;
        const PRIMITIVE_TYPES type = line->GetType();
        const coreTypeShow show = TypeShowOf(*array);
        // The core reads a whole creation record with the new key.
        CCoreModuleWrapper().CoreRenameDpa(item, key);
        // The core may have rebuilt the chart's lines while it re-keyed the item.
        std::vector<CRPrimitive*> now;
        GetCurrentInstrumentList(now);
        // The pointer is compared, not followed: a line missing from the new list may be gone, so
        // it gets neither its look back nor a history request.
        if (std::find(now.begin(), now.end(), line) == now.end())
            continue;
        // Candles on a tick time frame are the exception: their former look and type are not put
        // back.
        if (!(type == PRIMITIVE_CANDLES && line->IsTickTimeFrame())) {
            line->SetTypeShow(&show);
            line->SetType(type);
        }
        UpdateDpaHistory(item);
    }
    UpdatePrimitivePositions();
    // Goes to the right end first; with autoscroll on, MoveGraphics2Autopos then moves to the
    // position that leaves the free slots.
    if (m_scrollBar)
        m_scrollBar->setValue(m_scrollBar->maximum());
    MoveGraphics2Autopos();
    update();
}

// The way back from a period to an area code. One hour comes as 'I' 60 or 'H' 1, and both give 4;
// a period without a code keeps the current one.
int CRGraphWidget::TimeFrameType(const namePeriod& period, int current)
{
    const int n = period.lenPeriod;
    switch (period.kind) {
    case 'I':
        // The link module writes one and three hours as 'I' 60 and 'I' 180.
        switch (n) {
        case 0:
            return 1;
        case 1:
            return 2;
        case 10:
            return 3;
        case 5:
            return 7;
        case 60:
            return 4;
        case 180:
            return 5;
        default:
            return current;
        }
    case 'H':
        return n == 1 ? 4 : n == 3 ? 5 : current;
    case 'D':
        return n == 1 ? 6 : current;
    case 'M':
        return n == 1 ? 8 : current;
    case 'Y':
        return n == 1 ? 9 : current;
    default:
        return current;
    }
}

void CRGraphWidget::SetupTimeFrameType(void* item)
{
    for (CRGraphArea* area : m_areas) {
        for (CRGraphLayer* layer : area->GetLayers()) {
            for (CRPrimitive* primitive : layer->GetPrimitives()) {
                CRIndicator* group = primitive->GetIndicator();
                if (!group || group->GetHandle() != item)
                    continue;
                // The group's first line decides both the period and the area, which need not be
                // the area being walked. The search ends with the first match even if nothing
                // could be set.
                CRPrimitive* first = (*group)[0];
                CRGraphArea* target = first ? first->GetArea() : nullptr;
                if (target && first->GetDpa())
                    target->SetTimeFrameType(
                        TimeFrameType(first->GetDpa()->name.period, target->GetTimeFrameType()));
                return;
            }
        }
    }
}

// Seconds back from now: an hour for type 1, a day for 2 and 7, then 7, 30 and 366 days for 3, 4
// and 5. Types 6, 8 and 9 have a fixed start whatever now is, and an unknown type gives -1.
int64_t CRGraphWidget::HistoryStart(int type, int64_t now)
{
    switch (type) {
    case 1:
        return now - 3600;
    case 2:
    case 7:
        return now - 86400;
    case 3:
        return now - 604800;
    case 4:
        return now - 2592000;
    case 5:
        return now - 31622400;
    case 6:
    case 8:
    case 9:
        return 279936000;
    default:
        return -1;
    }
}

// These indices are not PresetPeriod's: the two part at 6, which is the week here and {'M', 1}
// there. An index outside 0 to 8 gives a null string.
QString CRGraphWidget::GetComboboxItemTextByIndex(int index) const
{
    switch (index) {
    case 0:
        return QStringLiteral("1 ") + m_context->tr("G0199");
    case 1:
        return QStringLiteral("5 ") + m_context->tr("G0200");
    case 2:
        return QStringLiteral("10 ") + m_context->tr("G0200");
    case 3:
        return m_context->tr("M0254");
    case 4:
        return m_context->tr("M0255");
    case 5:
        return m_context->tr("C0014Day");
    case 6:
        return m_context->tr("C0044Week");
    case 7:
        return m_context->tr("C0027Month");
    case 8:
        return m_context->tr("C0045Year");
    default:
        return QString();
    }
}

void CRGraphWidget::UpdateDpaHistory(void* item)
{
    ZQ_SEND_MESSAGE send = m_context->GetSendFunction();
    if (m_areas.empty() || !send)
        return;
    const int64_t now = QDateTime::currentSecsSinceEpoch();
    // The first area's time frame decides the span, whichever area shows the item. The record
    // lives on the stack, so its address holds only while this method runs.
    coreLimitTimeForData limits { 1, HistoryStart(m_areas.front()->GetTimeFrameType(), now), now, 1 };
    send(m_context->GetCoreHandle(), CORE_CHANGE_CHILD_DATE, reinterpret_cast<ZQ_WPARAM>(item),
        reinterpret_cast<ZQ_LPARAM>(&limits));
    send(m_context->GetCoreHandle(), CORE_CHANGE_LIMIT_DATA, reinterpret_cast<ZQ_WPARAM>(item), 0);
}

void CRGraphWidget::UpdateIndicatorPrimitives(const coreCoreUpdateDpaData* record)
{
    if (!record)
        return;
    bool positions = false;
    for (CRIndicator* group : m_indicators) {
        if (group->GetHandle() == record->item && group->UpdateData(record))
            positions = true;
    }
    // If the rebuild returns early because the chart is loading, the flag stays set and
    // UpdatePrimitivePositionsAfterData rebuilds later.
    if (positions)
        m_positionsDirty = true;
    if (record->update.kind == 1 && m_scrollBar && m_scrollBar->GetLastVisibleTime() > 0)
        UpdatePrimitivePositions();
    // Runs before the last rebuild, which then works with the count this may have widened.
    UpdateScale(record);
    if (positions)
        UpdatePrimitivePositions();
}

void CRGraphWidget::UpdateScale(const coreCoreUpdateDpaData* record)
{
    if (!record || record->update.kind != 1 || m_areas.empty() || !m_scrollBar)
        return;
    int below = 10;
    int longer = 100;
    int widened = 500;
    switch (m_areas.front()->GetTimeFrameType()) {
    case 9:
        below = 5;
        longer = 10;
        widened = 20;
        break;
    case 8:
        below = 5;
        longer = 10;
        widened = 100;
        break;
    case 1:
    case 2:
    case 3:
    case 4:
    case 5:
    case 6:
    case 7:
        break;
    default:
        return;
    }
    const CRPrimitive* base = m_areas.front()->GetBasePrimitive();
    const int points = base ? base->GetDataPointCount() : 0;
    // Widening needs both few bars on screen and plenty of points. For types 1 to 7, 8 bars on
    // screen and 600 points give 500; for type 9, 4 bars and 15 points give 15.
    if (m_scrollBar->GetScreenDataPoints() >= below || points <= longer)
        return;
    const int count = std::min(widened, points);
    m_scrollBar->SetScreenDataPoints(count);
    m_scrollBar->setRange(count, points);
    m_scrollBar->setPageStep(count);
    // The value is handed over again after the range, which may have bounded it.
    m_scrollBar->SetScrollBarValue(m_scrollBar->value());
    m_scrollBar->setValue(m_scrollBar->GetValueCache());
}

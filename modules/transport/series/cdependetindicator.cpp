/*
 * Shows the points of a base item either as a window laid over the base's own array or as candles
 * of a longer period built from it. calculat drives this: it synchronizes the base, then rebuilds
 * everything through fullRecalculation or extends the end through updateNewest. Period changes,
 * renames and loaded state first detach the shown array with undoWindow, then bind it to the base
 * again or leave it for the next full calculation. The limits, the working period and the enabled
 * quantity decide what is visible, and the same values are written to documents, module defaults
 * and undo records.
 */
#include "modules/transport/series/cdependetindicator.h"

#include "api/coremessages.h"
#include "api/dataitemmessages.h"
#include "api/undorecords.h"
#include "common/utf16/fixedutf16.h"
#include "framework/xml/cxmlworkdata.h"
#include "modules/transport/context/linkmodulestate.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <iterator>
#include <memory>

using Common::DataArray::time_period;

namespace {

// Seconds in a day. It also serves as the earliest usable start, put in place of a start that is 1
// or has become negative.
constexpr int64_t kDay = 86400;

// The order matters: createMyListPeriod begins at the entry equal to the base period and considers
// just the entries after it, so these have to run from short to long.
const time_period kWorkingPeriods[] = {
    { 'I', 1, 0 },
    { 'I', 2, 0 },
    { 'I', 3, 0 },
    { 'I', 4, 0 },
    { 'I', 5, 0 },
    { 'I', 6, 0 },
    { 'I', 10, 0 },
    { 'I', 12, 0 },
    { 'I', 15, 0 },
    { 'I', 20, 0 },
    { 'I', 30, 0 },
    { 'I', 60, 0 },
    { 'I', 120, 0 },
    { 'I', 180, 0 },
    { 'I', 240, 0 },
    { 'I', 360, 0 },
    { 'I', 480, 0 },
    { 'I', 720, 0 },
    { 'D', 0, 0 },
    { 'W', 0, 0 },
    { 'M', 0, 0 },
    { 'Y', 0, 0 },
};

namePeriod toNamePeriod(const time_period& p)
{
    return { p.kind(), p.count(), p.start() };
}

// The root of the memo that keeps a series' state for undo.
constexpr const char* kUndoRoot = "UndoCandle";

} // namespace

// The base list must be non-null and hold an array, as arrays[0] is read before the body runs. The
// default limits are set first so that the caller's limits, if given, replace them. The period
// list is built last, from the base and working periods set at the top.
CDependetIndicator::CDependetIndicator(CLinkSeriesHost* host, void* owner, const coreNameInstrument& key,
    const coreLimitTimeForData* limits, coreListCreateData* base, int viewType)
    : CBaseIndicator(host, owner, key, nullptr, base->arrays[0])
    , m_baseDescriptor(base->arrays[0])
{
    m_shown = std::make_unique<CCandleRTArray>(owner, m_baseDescriptor);
    m_basePeriod = m_workPeriod = time_period(m_baseDescriptor->name.period);

    zqDataPointArray* shown = m_shown->getDataPointArray();
    // An explicit view type wins, then the host's default, then 1. A candle series asked for a
    // type that isAcceptedViewType refuses is shown as 1.
    const int v = viewType ? viewType : (host ? host->defaultCandleShowType() : 1);
    if (!m_basePeriod.isTick()) {
        shown->typeShowDataPoint = isAcceptedViewType(v) ? v : 1;
        shown->colorUp = v == 5 ? 15397020 : 13489888;
        shown->colorDown = v == 5 ? 9557204 : 5137022;
    } else {
        const char side = m_baseDescriptor->name.type[0];
        const bool green = side == 'A' || side == 'P';
        shown->colorUp = green ? 65280 : 13489888;
        shown->colorDown = green ? 65280 : 5137022;
        shown->typeShowDataPoint = 4;
    }
    shown->typeSimpleShow = 0;
    shown->weight = 1;
    shown->typePen = 1;
    shown->precision = m_baseDescriptor->precision;
    m_precision = m_baseDescriptor->precision;

    inicLimitData();
    if (limits) {
        m_limits = *limits;
        alligmentTimePeriod();
    }
    readDefaults(v);
    m_lastBaseBuffer = m_baseDescriptor->points;
    createMyListPeriod();
}

CDependetIndicator::~CDependetIndicator()
{
    // undoWindow works on m_shown, so it has to run before the array is released.
    if (m_offset || !inBasePeriod())
        undoWindow();
    m_shown.reset();
}

// The module defaults give the display and the enabled quantity; the requested view type stays.
void CDependetIndicator::readDefaults(int viewType)
{
    // The document is owned here while it is read and goes back to the host afterwards, even when
    // reading threw. WriteStartParam gets false, so limits and working period are not taken from
    // the defaults.
    std::unique_ptr<CXMLWorkData> document = m_host ? m_host->getDefaultXml() : nullptr;
    if (!document)
        return;
    int& shownType = m_shown->getDataPointArray()->typeShowDataPoint;
    const int held = shownType;
    try {
        WriteStartParam(document.get(), false);
    } catch (...) {
        // Damaged defaults leave the series as created.
        LinkModuleState::Log(1, 4, QStringLiteral("Series: damaged defaults were not read"));
    }
    m_host->saveDefaultXml(std::move(document));
    // loadDisplay may have replaced the type, so the requested one is put back, or the one held
    // before if the request is not an accepted type.
    shownType = isAcceptedViewType(viewType) ? viewType : held;
}

void CDependetIndicator::bindToBase()
{
    m_shown->changeStateExData(m_baseDescriptor);
}

void CDependetIndicator::notifyTimeFrame()
{
    if (!m_host)
        return;
    // The message carries the address of this local, which is valid just until sendToCore returns.
    namePeriod period = toNamePeriod(m_workPeriod);
    m_host->sendToCore(
        CORE_CHANGE_TIMEFRAME, reinterpret_cast<ZQ_WPARAM>(m_owner), reinterpret_cast<ZQ_LPARAM>(&period));
}

void CDependetIndicator::notifyUpdate()
{
    if (!m_host)
        return;
    coreTypeUpdateDpa update { ZQ_UPDATE_ALL, 0, 0 };
    m_host->sendToCore(
        CORE_UPDATE_DPA, reinterpret_cast<ZQ_WPARAM>(m_owner), reinterpret_cast<ZQ_LPARAM>(&update));
}

bool CDependetIndicator::inBasePeriod() const
{
    // Ticks count as being in their base period whatever the working period says, so a tick series
    // is always shown as a window and not built into candles.
    return m_workPeriod == m_basePeriod || m_basePeriod.isTick();
}

// Sets the default range by base period, with the stop one day ahead of now. For example, a base
// of 'I' 5 starts 432000 seconds back, which is 5 days, 'I' 60 starts 30 days back and 'D' 730
// days back. Periods without a case of their own, such as 'I' 15 or 'W', keep the start at kDay.
// Ticks get one day and skip the alignment.
void CDependetIndicator::inicLimitData()
{
    const int64_t now = m_host ? m_host->now() : 0;
    m_limits = { 1, kDay, now + kDay, 1 };
    const time_period& period
        = m_shown ? time_period(m_shown->getDataPointArray()->name.period) : m_basePeriod;
    if (period.isTick()) {
        m_limits.start = now - kDay;
        return;
    }
    if (m_basePeriod.kind() == 'D') {
        m_limits.start = now - 63072000;
    } else if (m_basePeriod.kind() == 'I') {
        switch (m_basePeriod.count()) {
        case 1:
            m_limits.start = now - 259200;
            break;
        case 5:
        case 10:
            m_limits.start = now - 432000;
            break;
        case 60:
        case 180:
            m_limits.start = now - 2592000;
            break;
        default:
            break;
        }
    }
    alligmentTimePeriod();
}

// Collects the periods that can be built from the base. With a base of 'I' 5 the entries 'I' 1 to
// 'I' 4 are passed over, 'I' 5 starts the list, and later entries join if isDivisibleTime accepts
// them. A base that is not in the table leaves the list empty, and ChangeNameIndexTimeFrame then
// refuses every index.
void CDependetIndicator::createMyListPeriod()
{
    m_periods.clear();
    m_periodIndex = 0;
    bool started = false;
    for (const time_period& entry : kWorkingPeriods) {
        time_period candidate(entry);
        if (!started && candidate != m_basePeriod)
            continue;
        started = true;
        if (!candidate.isDivisibleTime(m_basePeriod))
            continue;
        if (candidate == m_workPeriod)
            m_periodIndex = int(m_periods.size());
        m_periods.push_back(candidate);
    }
}

// Leaves the shown array unbound. The caller has to bind it again or have it rebuilt by a full
// calculation.
void CDependetIndicator::undoWindow()
{
    m_offset = 0;
    m_shown->changeStateExData(nullptr);
}

void CDependetIndicator::shiftWindow(int points)
{
    if (points <= 0)
        return;
    // A bound array shares the base's memory, so hiding old points just moves the start pointer
    // and copies nothing. With 6000 points and a shift of 1000, count becomes 5000 and m_offset
    // grows by 1000. Built candles have their own memory and are shifted there, with m_offset left
    // alone. The shift must not exceed the count.
    zqDataPointArray* shown = m_shown->getDataPointArray();
    if (m_shown->isBound()) {
        shown->points += ptrdiff_t(points) * shown->pointSize;
        shown->count -= points;
        m_offset += points;
    } else {
        m_shown->shiftMemoLeft(points);
    }
}

// Keeps the newest `enabled quantity` candles; a negative quantity shows them all.
void CDependetIndicator::trimToEnabledQuantity()
{
    const int count = m_shown->getDataPointArray()->count;
    if (m_enabledQuantity >= 0 && count > m_enabledQuantity)
        shiftWindow(count - m_enabledQuantity);
}

// Rebuilds the shown data from the base. The stop and start commands bracket the work, so the
// early return has to issue the start as well.
void CDependetIndicator::fullRecalculation()
{
    m_shown->setStopCommand(1);
    if (inBasePeriod()) {
        if (!m_shown->isBound())
            m_shown->changeStateExData(m_baseDescriptor);
        // shiftWindow adds to the pointer and to m_offset, so both have to begin at the base's
        // first point or an earlier shift would be counted twice.
        m_shown->synchronize();
        m_offset = 0;
        const int state = m_limits.state;
        // All data and live data only show the whole base array, untrimmed.
        if (state == 2 || state == 3) {
            m_shown->setStartCommand(1);
            return;
        }
        // These states cut off the points before the start limit; states 0 and 4 also cut those
        // after the stop. If the nearest indexes are 200 and 899, the window starts 200 points in
        // and holds 899 - 200 + 1 = 700. A stop that falls before the window leaves the count as
        // it is.
        if (state == 0 || state == 1 || state == 4) {
            long long distance = 0;
            const int first = m_base->findNearestCandle(m_limits.start, 0, distance);
            shiftWindow(first > 0 ? first : 0);
            if (state == 0 || state == 4) {
                const int last = m_base->findNearestCandle(m_limits.stop, 1, distance);
                if (last >= m_offset)
                    m_shown->getDataPointArray()->count = last - m_offset + 1;
            }
        }
    } else {
        // The array must not share the base's memory while candles of another period are built
        // into it. The name is rewritten afterwards to carry the working period.
        if (m_shown->isBound())
            undoWindow();
        m_offset = 0;
        m_shown->createDataForTimeFrame(m_baseDescriptor, m_workPeriod, m_limits);
        coreNameInstrument key;
        m_shown->getName(key);
        key.period = toNamePeriod(m_workPeriod);
        m_shown->setName(key);
    }
    // Runs after the limits, so the quantity counts candles inside the limited range.
    trimToEnabledQuantity();
    m_shown->setStartCommand(1);
}

void CDependetIndicator::updateNewest()
{
    // State 4 has a fixed range, so new points do not move it.
    if (m_limits.state == 4)
        return;
    zqDataPointArray* shown = m_shown->getDataPointArray();
    // New points have pushed the window over its quantity; the full pass trims the oldest ones off
    // again.
    if (m_enabledQuantity > 0 && shown->count > m_enabledQuantity) {
        fullRecalculation();
        return;
    }
    if (inBasePeriod()) {
        const int lastBaseCount = m_baseCount;
        m_baseCount = m_base->getCount();
        // In state 0 the window ends at the stop limit. Points that arrive later than that are
        // counted in m_baseCount but not shown.
        if (m_limits.state == 0 && shown->count + m_offset < m_baseCount
            && m_base->GetLastDateTime(0) > m_limits.stop)
            return;
        (void)lastBaseCount;
        // Both values are derived from the base again instead of being incremented. With an offset
        // of 200 and 1201 base points, 1001 are shown.
        shown->points = m_baseDescriptor->points + ptrdiff_t(m_offset) * m_baseDescriptor->pointSize;
        shown->count = m_baseCount - m_offset;
    } else {
        // Starts at the last base point known from the previous pass, because that bar may have
        // changed since and belongs to a candle already built. This branch needs the old
        // m_baseCount, which calculat renews only afterwards.
        m_shown->updateForTimeFrame(
            m_baseDescriptor, m_baseCount > 0 ? m_baseCount - 1 : 0, m_workPeriod, m_limits);
    }
}

// A start of 1 rebuilds and 0 takes in the newest points; other values just synchronize the base.
// A zero flag in the limits turns the live pass off but not the rebuild.
int CDependetIndicator::calculat(unsigned start)
{
    if (start == 0 && m_limits.flag == 0)
        return 0;
    m_base->synchronize();
    // If the base array has moved, the window points into the old buffer, so a live update is
    // turned into a full one.
    if (m_baseDescriptor->points != m_lastBaseBuffer)
        start = 1;
    if (start == 1)
        fullRecalculation();
    else if (start == 0)
        updateNewest();
    m_baseCount = m_base->getCount();
    m_lastBaseBuffer = m_baseDescriptor->points;
    return 0;
}

int CDependetIndicator::getInfoAboutDpa(coreListCreateData& list)
{
    if (!list.arrays)
        return 1;
    list.count = 1;
    // Hands out the series' own descriptor, not a copy; it stays owned by m_shown.
    list.arrays[0] = m_shown->getDataPointArray();
    return 0;
}

int CDependetIndicator::getName(coreNameInstrument& key) const
{
    if (m_shown) {
        m_shown->getName(key);
        return 0;
    }
    return CBaseIndicator::getName(key);
}

long long CDependetIndicator::getFirstDateTime()
{
    const zqDataPointArray* shown = m_shown->getDataPointArray();
    if (shown->count <= 0 || !shown->points)
        return -1;
    return reinterpret_cast<const coreCalcDpa*>(shown->points)->time;
}

long long CDependetIndicator::getLastDateTime(int before)
{
    const zqDataPointArray* shown = m_shown->getDataPointArray();
    if (shown->count <= 0 || !shown->points)
        return -1;
    // Counts back from the end: with 100 points, 0 gives index 99 and 3 gives 96. A value that is
    // negative or beyond the array gives the newest point.
    const int index = before >= 0 && before < shown->count ? shown->count - 1 - before : shown->count - 1;
    coreCalcDpa point;
    std::memcpy(&point, shown->points + ptrdiff_t(index) * shown->pointSize, sizeof(point));
    return point.time;
}

int CDependetIndicator::getLimitDate(coreLimitTimeForData* out)
{
    if (!out)
        return 1;
    *out = m_limits;
    return 0;
}

// Changes the limits without recalculating. The comparison comes after the alignment, so the core
// hears nothing when a small change is aligned back to the old values.
int CDependetIndicator::changeLimitData(int64_t start, int64_t stop, bool setStart, bool setStop)
{
    const coreLimitTimeForData before = m_limits;
    if (setStart && start != m_limits.start)
        m_limits.start = start == 1 ? kDay : start;
    if (setStop && stop != m_limits.stop)
        m_limits.stop = stop;
    alligmentTimePeriod();
    if ((m_limits.start != before.start || m_limits.stop != before.stop) && m_host)
        m_host->sendToCore(CORE_CHANGE_LIMIT_DATA, reinterpret_cast<ZQ_WPARAM>(m_owner),
            reinterpret_cast<ZQ_LPARAM>(&m_limits));
    return 0;
}

int CDependetIndicator::changeLimitStartData(int64_t seconds)
{
    // A positive number of seconds moves the start into the past. From 500000, a step of 600000
    // gives -100000, which becomes 86400. The core is told even if the start ends up unchanged.
    m_limits.start -= seconds;
    if (m_limits.start < 0 || m_limits.start == 1)
        m_limits.start = kDay;
    alligmentTimePeriod();
    if (m_host)
        m_host->sendToCore(CORE_CHANGE_LIMIT_DATA, reinterpret_cast<ZQ_WPARAM>(m_owner),
            reinterpret_cast<ZQ_LPARAM>(&m_limits));
    return 0;
}

void CDependetIndicator::GetWorkTimePeriod(namePeriod* period) const
{
    if (period)
        *period = toNamePeriod(m_workPeriod);
}

int CDependetIndicator::changeViewType(int type)
{
    m_shown->getDataPointArray()->typeShowDataPoint = type;
    return 0;
}

// Takes effect with a later calculation. A smaller positive quantity is noticed by updateNewest,
// but a larger one needs a full pass to bring hidden points back.
int CDependetIndicator::ChangeEnableLenCount(int count)
{
    m_enabledQuantity = count;
    return 0;
}

int CDependetIndicator::setShowCandleEnabled(int count)
{
    m_enabledQuantity = count;
    return 0;
}

void* CDependetIndicator::getCoreHandle() const
{
    return m_shown->getDataPointArray()->item;
}

int CDependetIndicator::ChangePrecis(int precision)
{
    m_precision = precision;
    // A shown array over the base's own points keeps a descriptor of its own, which its setter
    // leaves alone: the field is written here as well.
    m_shown->setPrecis(precision);
    m_shown->getDataPointArray()->precision = precision;
    return 0;
}

void CDependetIndicator::FollowBasePrecision()
{
    // The base's precision wins: one set through ChangePrecis is replaced here as soon as it
    // differs from the base's.
    if (m_baseDescriptor && m_baseDescriptor->precision != m_precision)
        ChangePrecis(m_baseDescriptor->precision);
}

// Switches the period without calculating. Index 0 is the base period and is bound at once; for
// other indexes the array stays detached until a full calculation builds its candles. The current
// index and indexes outside the list are ignored.
void CDependetIndicator::ChangeNameIndexTimeFrame(int index, bool notify)
{
    if (index == m_periodIndex || index < 0 || index >= int(m_periods.size()))
        return;
    undoWindow();
    if (index == 0)
        m_shown->changeStateExData(m_baseDescriptor);
    m_periodIndex = index;
    m_workPeriod = m_periods[size_t(index)];
    if (notify)
        notifyTimeFrame();
}

int CDependetIndicator::ChangeNameTimeFrameForOwner(const namePeriod& period)
{
    const time_period wanted(period);
    for (size_t i = 0; i < m_periods.size(); ++i) {
        if (m_periods[i] != wanted || int(i) == m_periodIndex)
            continue;
        // The switch leaves longer candles unbuilt, so the core is asked to calculate before it is
        // asked to update. The result is 1 for a change and 0 if the period is not in the list or
        // already in use.
        ChangeNameIndexTimeFrame(int(i), true);
        if (m_host)
            m_host->sendToCore(CORE_CALCULATE_DPA, reinterpret_cast<ZQ_WPARAM>(m_owner), 1);
        notifyUpdate();
        return 1;
    }
    return 0;
}

int CDependetIndicator::ChangeNameDateType(const coreNameInstrument& key, zqDataPointArray* array)
{
    if (!array)
        return 1;
    coreNameInstrument current;
    // Just the first letter of the type is compared, ignoring case. If it matches, the series
    // simply takes over the new key and that key's period.
    getName(current);
    if (std::toupper(static_cast<unsigned char>(key.type[0]))
        == std::toupper(static_cast<unsigned char>(current.type[0])))
        return renameDirect(key, array);
    // Another price side of the same instrument keeps the chosen working period.
    const int previous = m_periodIndex;
    coreNameInstrument copy = key;
    // Keeping the base period gives renameDirect the same period list, so the saved index still
    // means the same period after renameDirect has set m_periodIndex to 0.
    copy.period = toNamePeriod(m_basePeriod);
    renameDirect(copy, array);
    ChangeNameIndexTimeFrame(previous, true);
    createMyListPeriod();
    notifyUpdate();
    return 0;
}

// Moves the series to another base array. The window is detached first, while the old array is
// still the base. The working period falls back to the key's period and the limits to their
// defaults, so callers that want to keep a longer period have to restore it.
int CDependetIndicator::renameDirect(const coreNameInstrument& key, zqDataPointArray* array)
{
    // Detaches the window, or releases the derived candles of a longer period.
    undoWindow();
    // Live quotes of the old key are no longer this series' business.
    setSubscribed(false);
    m_baseDescriptor = array;
    m_basePeriod = m_workPeriod = time_period(key.period);
    m_periodIndex = 0;
    zqDataPointArray* shown = m_shown->getDataPointArray();
    shown->typeShowDataPoint = m_basePeriod.isTick() ? 4 : 3;
    if (m_basePeriod.isTick())
        shown->typeSimpleShow = 0;
    m_shown->setName(key);
    m_base->ReinicNewData(m_owner, key, array);
    m_shown->changeStateExData(array);
    createMyListPeriod();
    inicLimitData();
    m_base->synchronize();
    // Read after synchronize, so the next calculat compares with the new array's buffer and not
    // the old one's.
    m_lastBaseBuffer = array->points;
    return 0;
}

const char* CDependetIndicator::startParamName() const
{
    // Ticks and candles use separate nodes, so saving one kind does not overwrite the other's
    // display.
    return m_basePeriod.isTick() ? "DepDpaTick" : "DepDpaCandle";
}

void CDependetIndicator::saveDisplay(CXMLWorkData& node) const
{
    const zqDataPointArray* a = m_shown->getDataPointArray();
    node.writeInteger("ColorUp", a->colorUp);
    node.writeInteger("ColorDw", a->colorDown);
    node.writeInteger("TypeShowDataPoint", a->typeShowDataPoint);
    node.writeInteger("TypePen", a->typePen);
    node.writeInteger("Weight", a->weight);
    node.writeInteger("TypeSimpleShow", a->typeSimpleShow);
    // Written as text with eight decimals, so 0.5 is stored as 0.50000000.
    node.writeString("TypeBorder", QString::number(a->typeBorder, 'f', 8));
    node.writeParameters();
}

// The pen is not taken from saved state: a dependent series always draws with pen 1.
void CDependetIndicator::loadDisplay(CXMLWorkData& node)
{
    zqDataPointArray* a = m_shown->getDataPointArray();
    // Each read passes the present value as its fallback, so a parameter that is absent keeps the
    // current setting.
    a->colorUp = node.readInteger("ColorUp", a->colorUp);
    a->colorDown = node.readInteger("ColorDw", a->colorDown);
    a->typeShowDataPoint = node.readInteger("TypeShowDataPoint", a->typeShowDataPoint);
    a->weight = node.readInteger("Weight", a->weight);
    a->typeSimpleShow = node.readInteger("TypeSimpleShow", a->typeSimpleShow);
    a->typeBorder = node.readDouble("TypeBorder", a->typeBorder);
    a->typePen = 1;
}

// The parameter names have to match those in readLimits and readWorkPeriod letter for letter. The
// period's kind is stored as a number, 73 for 'I'.
void CDependetIndicator::saveState(CXMLWorkData& node) const
{
    node.writeInteger("LIMIT_STATE", m_limits.state);
    node.writeInt64("LIMIT_TIME_START", m_limits.start);
    node.writeInt64("LIMIT_TIME_STOP", m_limits.stop);
    node.writeInteger("IntrevalName", m_workPeriod.kind());
    node.writeInteger("IntrevalLen", m_workPeriod.count());
    node.writeInteger("IntrevalStart", m_workPeriod.start());
    node.writeInteger("EnabledQuantityCandle", m_enabledQuantity);
}

void CDependetIndicator::readLimits(CXMLWorkData& node)
{
    m_limits.state = node.readInteger("LIMIT_STATE", m_limits.state);
    m_limits.start = node.readInt64("LIMIT_TIME_START", m_limits.start);
    m_limits.stop = node.readInt64("LIMIT_TIME_STOP", m_limits.stop);
    alligmentTimePeriod();
    // Checked after the alignment, and start before stop because the new stop is derived from it.
    // If alignment leaves a start of 0 and a stop of 50000, they become 86400 and 172800.
    if (m_limits.start < kDay)
        m_limits.start = kDay;
    if (m_limits.stop < m_limits.start)
        m_limits.stop = m_limits.start + kDay;
}

CDependetIndicator::time_period CDependetIndicator::readWorkPeriod(CXMLWorkData& node) const
{
    // The letter is kept as its character code.
    const int letter = node.readInteger("IntrevalName", m_basePeriod.kind());
    // A code outside 1 to 127 does not fit the letter, so the base period's kind is used; length
    // and start are still read from the node.
    const char kind = letter > 0 && letter < 128 ? char(letter) : m_basePeriod.kind();
    return time_period(kind, node.readInteger("IntrevalLen", m_basePeriod.count()),
        node.readInteger("IntrevalStart", m_basePeriod.start()));
}

int CDependetIndicator::indexOfPeriod(const time_period& period) const
{
    for (size_t i = 0; i < m_periods.size(); ++i)
        if (m_periods[i] == period)
            return int(i);
    // A period that is not in the list gives 0, the same answer as for the base period.
    return 0;
}

int CDependetIndicator::RenameDpaForSystem(const QString& name)
{
    const bool longer = !inBasePeriod();
    coreNameInstrument key;
    // A longer series carries its working period in its shown name, so the key is taken from the
    // base and given the base period before the core sees it.
    if (longer) {
        m_base->getName(key);
        key.period = toNamePeriod(m_basePeriod);
    } else {
        getName(key);
    }
    Common::SetFixedUtf16Text(
        key.name, sizeof(key.name) / sizeof(char16_t), name, Common::FixedOverflow::Cut);
    // Read before the message because renameDirect sets m_periodIndex to 0. If the index has not
    // changed by then, the switch back does nothing.
    const int previous = m_periodIndex;
    if (m_host)
        m_host->sendToCore(
            CORE_RENAME_DPA, reinterpret_cast<ZQ_WPARAM>(m_owner), reinterpret_cast<ZQ_LPARAM>(&key));
    // The core's rename shows the base period again: go back to the longer one.
    if (longer)
        ChangeNameIndexTimeFrame(previous, true);
    return 0;
}

int CDependetIndicator::Serialize(CXMLWorkData* xml, int load, int)
{
    if (!xml)
        return 1;
    if (!load) {
        std::unique_ptr<CXMLWorkData> candle(xml->createNode("zqCandle", 0));
        if (!candle)
            return 1;
        int number = 0;
        if (m_host)
            m_host->sendToCore(CORE_GET_NUMBER_POINT_ARRAY,
                reinterpret_cast<ZQ_WPARAM>(m_shown->getDataPointArray()),
                reinterpret_cast<ZQ_LPARAM>(&number));
        // The display node is named after the array's number in the core, for example DPA2 for
        // number 2. Loading builds the name the same way.
        const QByteArray dpaName = QByteArray("DPA") + QByteArray::number(number);
        if (std::unique_ptr<CXMLWorkData> dpa { candle->createNode(dpaName.constData(), 0) })
            saveDisplay(*dpa);
        saveState(*candle);
        candle->writeParameters();
        return 0;
    }

    // An item the core does not know answers -1, the series' own system number: nothing to load.
    int systemNumber = m_systemNumber;
    if (m_host)
        m_host->sendToCore(CORE_GET_DPA_SYSTEM_NUMBER, reinterpret_cast<ZQ_WPARAM>(m_owner),
            reinterpret_cast<ZQ_LPARAM>(&systemNumber));
    // Without a host the number keeps its initial value, so this return also protects the direct
    // uses of m_host below.
    if (systemNumber == m_systemNumber)
        return 0;
    std::unique_ptr<CXMLWorkData> candle(xml->getFirstNode("zqCandle"));
    if (!candle)
        return 0;
    int number = 0;
    m_host->sendToCore(CORE_GET_NUMBER_POINT_ARRAY, reinterpret_cast<ZQ_WPARAM>(m_shown->getDataPointArray()),
        reinterpret_cast<ZQ_LPARAM>(&number));
    const QByteArray dpaName = QByteArray("DPA") + QByteArray::number(number);
    if (std::unique_ptr<CXMLWorkData> dpa { candle->getFirstNode(dpaName.constData()) })
        loadDisplay(*dpa);
    readLimits(*candle);
    const time_period read = readWorkPeriod(*candle);
    // A saved period replaces the current one only if it is not shorter, and for ticks it is
    // ignored.
    if (!m_workPeriod.isTick() && m_workPeriod <= read)
        m_workPeriod = read;
    m_enabledQuantity = candle->readInteger("EnabledQuantityCandle", kDefaultEnabledQuantity);
    m_periodIndex = indexOfPeriod(m_workPeriod);
    // Nothing is calculated here. A longer period is detached and announced to the core, while the
    // base period is simply bound again.
    if (m_workPeriod != m_basePeriod) {
        undoWindow();
        notifyTimeFrame();
    } else {
        bindToBase();
    }
    return 0;
}

// Writes the same content as a saving Serialize, but under the tick or candle node and always with
// DPA1, so defaults and undo records do not depend on the core's numbering.
int CDependetIndicator::SaveStartParam(CXMLWorkData* xml)
{
    if (!xml)
        return 1;
    std::unique_ptr<CXMLWorkData> node(xml->createNode(startParamName(), 0));
    if (!node)
        return 1;
    if (std::unique_ptr<CXMLWorkData> dpa { node->createNode("DPA1", 0) })
        saveDisplay(*dpa);
    saveState(*node);
    node->writeParameters();
    return 0;
}

// Reads, despite its name, what SaveStartParam wrote. Without limits it takes just the display and
// the enabled quantity, as for module defaults; with them it also restores range and period, as
// for undo. An absent or empty node changes nothing and still returns 0.
int CDependetIndicator::WriteStartParam(CXMLWorkData* xml, bool withLimits)
{
    if (!xml)
        return 1;
    std::unique_ptr<CXMLWorkData> node(xml->getFirstNode(startParamName()));
    if (!node || node->getCountParamsInTag() <= 0)
        return 0;
    const int viewType = m_shown->getDataPointArray()->typeShowDataPoint;
    if (std::unique_ptr<CXMLWorkData> dpa { node->getFirstNode("DPA1") })
        loadDisplay(*dpa);
    m_enabledQuantity = node->readInteger("EnabledQuantityCandle", kDefaultEnabledQuantity);
    if (!withLimits) {
        int& shownType = m_shown->getDataPointArray()->typeShowDataPoint;
        // A stored type outside 1 to 7 gives way to the type shown before the read.
        if (shownType < 1 || shownType > 7)
            shownType = viewType;
        return 0;
    }
    readLimits(*node);
    m_workPeriod = readWorkPeriod(*node);
    // Only a period other than the base one is rebuilt here; coreCreateUndoRead handles the return
    // to the base period itself.
    if (m_workPeriod != m_basePeriod) {
        undoWindow();
        m_periodIndex = indexOfPeriod(m_workPeriod);
        m_shown->getDataPointArray()->name.period = toNamePeriod(m_workPeriod);
        calculat(1);
    }
    return 0;
}

void CDependetIndicator::saveStartParam()
{
    if (!m_host)
        return;
    if (std::unique_ptr<CXMLWorkData> document = m_host->getDefaultXml()) {
        try {
            SaveStartParam(document.get());
        } catch (...) {
            // What could not be written stays as it was in the file.
            LinkModuleState::Log(1, 4, QStringLiteral("Series: the defaults could not be written"));
        }
        m_host->saveDefaultXml(std::move(document));
    }
    // Kept apart from the document and set even if writing failed. The constructor uses it when no
    // view type is requested.
    m_host->setDefaultCandleShowType(m_shown->getDataPointArray()->typeShowDataPoint);
}

void CDependetIndicator::coreCreateUndoStart()
{
    if (!m_host)
        return;
    coreCreateUndo request;
    // Zeroed so that record and serializer are null unless the core fills them in; both are tested
    // below.
    std::memset(&request, 0, sizeof(request));
    const QString title = m_host->translate("Tra0032");
    Common::SetFixedUtf16Text(
        request.name, sizeof(request.name) / sizeof(char16_t), title, Common::FixedOverflow::Cut);
    request.ownerInterface = m_host->linkInterface();
    request.ownerObject = getCoreHandle();
    m_host->sendToCore(CORE_CREATE_UNDO_START, reinterpret_cast<ZQ_WPARAM>(&request), 0);
    if (!request.record)
        return;
    if (request.serializer) {
        try {
            CXMLWorkData memo(m_host->coreHandle(), request.serializer, kUndoRoot, m_host->sendFunction());
            SaveStartParam(&memo);
            memo.writeParameters();
        } catch (...) {
            // The record then restores nothing.
            LinkModuleState::Log(1, 4, QStringLiteral("Series: the undo record could not be written"));
        }
    }
    // An undo record stays open for writing until it is closed; an open one blocks every undo.
    m_host->sendToCore(CORE_CREATE_UNDO_STOP, reinterpret_cast<ZQ_WPARAM>(request.record), 0);
}

void CDependetIndicator::coreCreateUndoRead(const coreUndoStart* undo)
{
    if (!undo || !m_host)
        return;
    if (undo->serializer) {
        try {
            CXMLWorkData memo(m_host->coreHandle(), undo->serializer, kUndoRoot, m_host->sendFunction());
            WriteStartParam(&memo, true);
        } catch (...) {
            // A damaged memo leaves the series as it is.
            LinkModuleState::Log(1, 4, QStringLiteral("Series: a damaged undo record was not read"));
        }
    }
    // WriteStartParam has already recalculated if it restored a longer period, so only the base
    // period still has to be bound and calculated.
    if (m_workPeriod == m_basePeriod) {
        bindToBase();
        m_periodIndex = indexOfPeriod(m_workPeriod);
        m_shown->getDataPointArray()->name.period = toNamePeriod(m_workPeriod);
        calculat(1);
    }
    notifyTimeFrame();
    notifyUpdate();
    // Sent after a damaged memo too, since the exception is caught above.
    m_host->sendToCore(CORE_UNDO_STOP, reinterpret_cast<ZQ_WPARAM>(undo->record), 0);
}

#include "modules/transport/series/cdependetindicator.h"

#include "core/api/coremessages.h"
#include "core/api/dataitemmessages.h"

#include <cctype>
#include <cstring>

using Common::DataArray::time_period;

namespace {

constexpr int64_t kDay = 86400;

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

} // namespace

CDependetIndicator::CDependetIndicator(CLinkSeriesHost* host, void* owner, const coreNameInstrument& key,
    const coreLimitTimeForData* limits, coreListCreateData* base, int viewType)
    : CBaseIndicator(host, owner, key, nullptr, base->arrays[0])
    , m_baseDescriptor(base->arrays[0])
{
    m_shown = std::make_unique<CCandleRTArray>(owner, m_baseDescriptor);
    m_basePeriod = m_workPeriod = time_period(m_baseDescriptor->name.period);

    zqDataPointArray* shown = m_shown->getDataPointArray();
    const int v = viewType ? viewType : (host ? host->defaultCandleShowType() : 1);
    if (!m_basePeriod.isTick()) {
        shown->typeShowDataPoint = (v >= 1 && v <= 7) || v == 11 ? v : 1;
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

    inicLimitData();
    if (limits) {
        m_limits = *limits;
        alligmentTimePeriod();
    }
    m_lastBaseBuffer = m_baseDescriptor->points;
    createMyListPeriod();
}

CDependetIndicator::~CDependetIndicator()
{
    if (m_offset || !inBasePeriod())
        undoWindow();
    m_shown.reset();
}

bool CDependetIndicator::inBasePeriod() const
{
    return m_workPeriod == m_basePeriod || m_basePeriod.isTick();
}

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

void CDependetIndicator::undoWindow()
{
    m_offset = 0;
    m_shown->changeStateExData(nullptr);
}

void CDependetIndicator::shiftWindow(int points)
{
    if (points <= 0)
        return;
    zqDataPointArray* shown = m_shown->getDataPointArray();
    if (m_shown->isBound()) {
        shown->points += ptrdiff_t(points) * shown->pointSize;
        shown->count -= points;
        m_offset += points;
    } else {
        m_shown->shiftMemoLeft(points);
    }
}

// Keeps the newest `enabled quantity` candles; zero or negative shows them all.
void CDependetIndicator::trimToEnabledQuantity()
{
    const int count = m_shown->getDataPointArray()->count;
    if (m_enabledQuantity > 0 && count > m_enabledQuantity)
        shiftWindow(count - m_enabledQuantity);
}

void CDependetIndicator::fullRecalculation()
{
    m_shown->setStopCommand(1);
    if (inBasePeriod()) {
        if (!m_shown->isBound())
            m_shown->changeStateExData(m_baseDescriptor);
        m_shown->synchronize();
        m_offset = 0;
        const int state = m_limits.state;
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
        if (m_shown->isBound())
            undoWindow();
        m_offset = 0;
        m_shown->createDataForTimeFrame(m_baseDescriptor, m_workPeriod, m_limits);
        coreNameInstrument key;
        m_shown->getName(key);
        key.period = toNamePeriod(m_workPeriod);
        m_shown->setName(key);
    }
    trimToEnabledQuantity();
    m_shown->setStartCommand(1);
}

void CDependetIndicator::updateNewest()
{
    if (m_limits.state == 4)
        return;
    zqDataPointArray* shown = m_shown->getDataPointArray();
    if (m_enabledQuantity > 0 && shown->count > m_enabledQuantity) {
        fullRecalculation();
        return;
    }
    if (inBasePeriod()) {
        const int lastBaseCount = m_baseCount;
        m_baseCount = m_base->getCount();
        if (m_limits.state == 0 && shown->count + m_offset < m_baseCount
            && m_base->GetLastDateTime(0) > m_limits.stop)
            return;
        (void)lastBaseCount;
        shown->points = m_baseDescriptor->points + ptrdiff_t(m_offset) * m_baseDescriptor->pointSize;
        shown->count = m_baseCount - m_offset;
    } else {
        m_shown->updateForTimeFrame(
            m_baseDescriptor, m_baseCount > 0 ? m_baseCount - 1 : 0, m_workPeriod, m_limits);
    }
}

int CDependetIndicator::calculat(unsigned start)
{
    if (start == 0 && m_limits.flag == 0)
        return 0;
    m_base->synchronize();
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
    m_shown->setPrecis(precision);
    return 0;
}

void CDependetIndicator::ChangeNameIndexTimeFrame(int index, bool notify)
{
    if (index == m_periodIndex || index < 0 || index >= int(m_periods.size()))
        return;
    undoWindow();
    if (index == 0)
        m_shown->changeStateExData(m_baseDescriptor);
    m_periodIndex = index;
    m_workPeriod = m_periods[size_t(index)];
    if (notify && m_host) {
        namePeriod period = toNamePeriod(m_workPeriod);
        m_host->sendToCore(CORE_CHANGE_TIMEFRAME, reinterpret_cast<ZQ_WPARAM>(m_owner),
            reinterpret_cast<ZQ_LPARAM>(&period));
    }
}

int CDependetIndicator::ChangeNameTimeFrameForOwner(const namePeriod& period)
{
    const time_period wanted(period);
    for (size_t i = 0; i < m_periods.size(); ++i) {
        if (m_periods[i] != wanted || int(i) == m_periodIndex)
            continue;
        ChangeNameIndexTimeFrame(int(i), true);
        if (m_host) {
            m_host->sendToCore(CORE_CALCULATE_DPA, reinterpret_cast<ZQ_WPARAM>(m_owner), 1);
            coreTypeUpdateDpa update { ZQ_UPDATE_ALL, 0, 0 };
            m_host->sendToCore(
                CORE_UPDATE_DPA, reinterpret_cast<ZQ_WPARAM>(m_owner), reinterpret_cast<ZQ_LPARAM>(&update));
        }
        return 1;
    }
    return 0;
}

int CDependetIndicator::ChangeNameDateType(const coreNameInstrument& key, zqDataPointArray* array)
{
    if (!array)
        return 1;
    coreNameInstrument current;
    getName(current);
    if (std::toupper(static_cast<unsigned char>(key.type[0]))
        == std::toupper(static_cast<unsigned char>(current.type[0])))
        return renameDirect(key, array);
    // Another price side of the same instrument keeps the chosen working period.
    const int previous = m_periodIndex;
    coreNameInstrument copy = key;
    copy.period = toNamePeriod(m_basePeriod);
    renameDirect(copy, array);
    ChangeNameIndexTimeFrame(previous, true);
    createMyListPeriod();
    if (m_host) {
        coreTypeUpdateDpa update { ZQ_UPDATE_ALL, 0, 0 };
        m_host->sendToCore(
            CORE_UPDATE_DPA, reinterpret_cast<ZQ_WPARAM>(m_owner), reinterpret_cast<ZQ_LPARAM>(&update));
    }
    return 0;
}

int CDependetIndicator::renameDirect(const coreNameInstrument& key, zqDataPointArray* array)
{
    undoWindow();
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
    m_lastBaseBuffer = array->points;
    return 0;
}

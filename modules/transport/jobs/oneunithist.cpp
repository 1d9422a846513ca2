/*
 * Turns one history request into a text query, gathers the bars that answer it and passes them to
 * the series that asked. A job starts from a name, side, period and a range or count; createQuery
 * picks the query form, addOneCandle collects the points and sendDataToDataStore delivers them in
 * one message. createQuery also sets m_queryKind, which steers expectedCount, so the query has to
 * be built before the first bar is added. m_start moves with the arriving bars while m_firstStart
 * keeps the start asked for.
 */
#include "modules/transport/jobs/oneunithist.h"
#include "common/utf16/fixedutf16.h"

#include "api/transportmessages.h"
#include "modules/transport/client/reportdata.h"
#include "modules/transport/context/linkmodulestate.h"

#include <QString>
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <new>

#ifdef __linux__
#include <sys/mman.h>
#endif

namespace {

// Asks for huge pages under the whole 2 MiB pages of a large buffer: filling a long history
// answer otherwise takes a page fault every 4 KiB, which costs more than the bars in it. Only a
// hint; nothing changes where the kernel cannot follow it.
void adviseHugePages(void* data, size_t bytes)
{
#if defined(__linux__) && defined(MADV_HUGEPAGE)
    constexpr uintptr_t kHuge = uintptr_t(2) << 20;
    const uintptr_t at = reinterpret_cast<uintptr_t>(data);
    // The start is rounded up and the end down, so only whole pages inside the buffer are advised.
    // A 4 MiB buffer at address 3 MiB gives begin 4 MiB and end 6 MiB, one page; a buffer under 2
    // MiB gives none.
    const uintptr_t begin = (at + kHuge - 1) & ~(kHuge - 1);
    const uintptr_t end = (at + bytes) & ~(kHuge - 1);
    if (end > begin)
        madvise(reinterpret_cast<void*>(begin), end - begin, MADV_HUGEPAGE);
#else
    (void)data;
    (void)bytes;
#endif
}

// Writes UTC with the time first, then day, month and year: 86400 gives 00:00:00 02/01/1970. A
// negative or unconvertible time gives false.
bool formatTime(int64_t t, char* out, size_t size)
{
    const time_t at = static_cast<time_t>(t);
    struct tm f;
    if (t < 0 || !gmtime_r(&at, &f))
        return false;
    // A year past 9999 does not fit the field: no time rather than a cut one.
    const int written = std::snprintf(out, size, "%02d:%02d:%02d %02d/%02d/%04d", f.tm_hour, f.tm_min,
        f.tm_sec, f.tm_mday, f.tm_mon + 1, f.tm_year + 1900);
    return written > 0 && size_t(written) < size;
}

// The target must hold 255 bytes. Null becomes empty text, and strncpy zero-fills the rest, so the
// constructor can copy the whole array into the answer key.
void copyCut(char* out, const char* text)
{
    std::strncpy(out, text ? text : "", 254);
    out[254] = 0;
}

} // namespace

oneUnitHist::oneUnitHist(const CORE_OBJECT_SYSTEM& owner, const char* name, const char* sideText,
    const time_period& period, int64_t start, int64_t end, int count, int word)
    : zqBaseJob(JobHistory, OpSubscribe)
    , m_period(period)
    , m_count(count)
    , m_owner(owner)
    , m_start(start)
    , m_end(end)
    , m_firstStart(start)
{
    copyCut(m_name, name);
    copyCut(m_sideText, sideText);
    Common::SetFixedUtf16Text(
        m_answer.key.name, 255, QString::fromLocal8Bit(m_name), Common::FixedOverflow::Cut);
    std::memcpy(m_answer.key.type, m_sideText, sizeof m_sideText);
    m_answer.key.period.kind = period.kind();
    m_answer.key.period.lenPeriod = period.count();
    m_answer.key.period.startTimePeriod = period.start();
    m_answer.word = word;
}

// Copying member by member is enough: m_answer.points is null outside sendDataToDataStore, so a
// copy does not point into another job's vector.
oneUnitHist::oneUnitHist(const oneUnitHist& other) = default;
// The buffer of m_points changes hands here. Assignment has only the copying form, so assigning
// even from a temporary copies the bars.
oneUnitHist::oneUnitHist(oneUnitHist&& other) = default;
oneUnitHist& oneUnitHist::operator=(const oneUnitHist& other) = default;

bool oneUnitHist::isIdenticalName(const coreNameInstrument& key) const
{
    // Period lengths count only when both sides are of kind 'I': 5 against 60 is a mismatch even
    // under the same name.
    if (m_period.kind() == 'I' && key.period.kind == 'I' && m_period.count() != key.period.lenPeriod)
        return false;
    for (int i = 0; i < 255; ++i) {
        if (m_answer.key.name[i] != key.name[i])
            return false;
        if (!key.name[i])
            break;
    }
    return std::strncmp(m_sideText, key.type, sizeof m_sideText) == 0;
}

bool oneUnitHist::isMyObjectSystem(const CORE_OBJECT_SYSTEM& owner) const
{
    return owner.m_if == m_owner.m_if && owner.m_object == m_owner.m_object;
}

void oneUnitHist::fillReportData(reportData* report) const
{
    if (!report)
        return;
    report->periodLetter = m_period.kind();
    report->minutes = m_period.count();
    std::memcpy(report->name, m_answer.key.name, sizeof(char16_t) * 255);
    // The copy above takes 255 units, so the terminator goes into the slot after them.
    report->name[255] = 0;
    report->start = m_firstStart;
    report->end = m_end;
    report->expected = expectedCount();
    report->received = static_cast<int32_t>(std::min<size_t>(m_points.size(), INT32_MAX));
    report->current = m_lastPointTime;
}

// A count query expects its count, held within 1 to 2000. A range query divides the span by the
// period: one day of 300-second bars gives 86400 / 300 = 288. An end not past the start gives 1.
int32_t oneUnitHist::expectedCount() const
{
    if (m_queryKind == 0)
        return std::clamp(m_count, 1, MaxCount);
    const int seconds = std::max(1, m_period.getCountSecond());
    const int64_t span = m_end > m_firstStart ? m_end - m_firstStart : 0;
    return static_cast<int32_t>(std::min<int64_t>(std::max<int64_t>(1, span / seconds), INT32_MAX));
}

void oneUnitHist::addOneCandle(const coreCalcDpa& point)
{
    // Room for the whole answer at its first bar: growing a long answer step by step copies
    // it again and again. Room not filled is never touched.
    constexpr int32_t kMostReserved = 1 << 22;
    if (m_points.capacity() == 0) {
        m_points.reserve(size_t(std::min(kMostReserved, expectedCount()) + 1));
        adviseHugePages(m_points.data(), m_points.capacity() * sizeof(coreCalcDpa));
    }
    // A query built after this bar starts from its time instead of the first start.
    m_lastPointTime = m_start = point.time;
    m_points.push_back(point);
}

// With an open end, a last point at 1700000000 gives 1700086400. A series whose last time is zero
// is measured from the current clock instead.
int64_t oneUnitHist::getStopTime() const
{
    if (m_end != UpToNow)
        return m_end;
    coreCalcDpa last {};
    if (LinkModuleState* state = LinkModuleState::Instance())
        state->Send(m_owner.m_if, ZQTR_GET_LAST_CANDLE, reinterpret_cast<ZQ_WPARAM>(m_owner.m_object),
            reinterpret_cast<ZQ_LPARAM>(&last));
    const int64_t from = last.time != 0 ? last.time : static_cast<int64_t>(std::time(nullptr));
    return from + 86400;
}

bool oneUnitHist::createQuery(char* text, int size)
{
    if (!text || size <= 0)
        return false;
    text[0] = 0;
    // The series is asked for its last candle only when there is a start; without one the query
    // goes by count.
    const int64_t stop = m_start > 0 ? getStopTime() : 0;
    bool built;
    if (m_start > 0 && stop > 0) {
        m_queryKind = 1;
        built = createQueryHist(text, size, stop);
    } else {
        m_queryKind = 0;
        built = createQueryHisn(text, size, std::clamp(m_count, 1, MaxCount));
    }
    if (!built) {
        text[0] = 0;
        return false;
    }
    std::memset(m_query, 0, sizeof m_query);
    std::strncpy(m_query, text, sizeof m_query - 1);
    return true;
}

// The range line holds name, side, server period, start and end; a tick request leaves the period
// out.
bool oneUnitHist::createQueryHist(char* text, int size, int64_t stop)
{
    char from[32], to[32];
    if (!formatTime(m_start, from, sizeof from) || !formatTime(stop, to, sizeof to))
        return false;
    const size_t n = static_cast<size_t>(size);
    if (m_period.isTick()) {
        std::snprintf(
            text, n, "%s%s%s %c %s %s%s%s", "HIST", "\r\n", m_name, side(), from, to, "\r\n", ".\r\n");
        return true;
    }
    const char* server = convertInterval(m_period);
    if (!server)
        return false;
    std::snprintf(
        text, n, "%s%s%s %c %s %s %s%s%s", "HIST", "\r\n", m_name, side(), server, from, to, "\r\n", ".\r\n");
    return true;
}

// For ticks of EURUSD, side b and count 100, the lines are HISN, then EURUSD b 100, then a single
// dot.
bool oneUnitHist::createQueryHisn(char* text, int size, int count)
{
    const size_t n = static_cast<size_t>(size);
    if (m_period.isTick()) {
        std::snprintf(text, n, "%s%s%s %c %d%s%s", "HISN", "\r\n", m_name, side(), count, "\r\n", ".\r\n");
        return true;
    }
    const char* server = convertInterval(m_period);
    if (!server)
        return false;
    std::snprintf(
        text, n, "%s%s%s %c %s %d%s%s", "HISN", "\r\n", m_name, side(), server, count, "\r\n", ".\r\n");
    return true;
}

// The receiver gets a pointer into m_points that is valid only during Send, so it must take what
// it needs before returning. The pointer is cleared afterwards, while the points stay in this job.
int oneUnitHist::sendDataToDataStore()
{
    // This is the finished job's own copy: the series reads its points where they are.
    m_answer.points = m_points.empty() ? nullptr : m_points.data();
    m_answer.count = static_cast<int32_t>(m_points.size());
    if (LinkModuleState* state = LinkModuleState::Instance())
        state->Send(m_owner.m_if, ZQTR_ADD_HIST_DATA, reinterpret_cast<ZQ_WPARAM>(m_owner.m_object),
            reinterpret_cast<ZQ_LPARAM>(&m_answer));
    m_answer.points = nullptr;
    m_ownsPoints = false;
    return 0;
}

bool oneUnitHist::hasSafeName() const
{
    if (!m_name[0])
        return false;
    for (const char* p = m_name; *p; ++p) {
        // Without the unsigned cast, letters above 0x7f could turn negative and be refused as
        // control characters.
        const unsigned char c = static_cast<unsigned char>(*p);
        if (c < 0x20 || c == 0x7f || c == ' ')
            return false;
    }
    return true;
}

// Sets both starts, so reports and expectedCount follow the new range; points already collected
// stay.
void oneUnitHist::setRange(int64_t start, int64_t end)
{
    m_start = m_firstStart = start;
    m_end = end;
}

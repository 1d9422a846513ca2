/*
 * Stores fixed-size records in one contiguous buffer that is either owned or borrowed from another
 * array through m_boundArray. While bound, the methods that add, remove or resize points return
 * without touching the data, and synchronize refreshes the borrowed pointer and count. Appending
 * runs from addInEndList through getFreePosAfter and makeRoom, which allocates a missing buffer or
 * grows a full one. Bulk changes build a new buffer and hand it to replaceMemo, which takes it
 * over. Stop and start commands bracket the steps that move points, and the nearest-time search
 * relies on records being in time order.
 */
#include "common/series/cdatapointarray.h"

#include "api/coremessages.h"
#include "common/series/corechannel.h"

#include <cstdlib>
#include <cstring>
#ifdef __GLIBC__
#include <malloc.h>
#endif
#include <stdexcept>

namespace Common {
namespace DataArray {

namespace {

// Counted in points, not bytes: the first allocation, the default growth and the spare room added
// to rebuilt buffers.
const int kGrowStep = 300;

bool isTickPeriod(const namePeriod& period)
{
    return period.kind == 'I' && period.lenPeriod == 0;
}

long long distanceOf(long long a, long long b)
{
    return a > b ? a - b : b - a;
}

} // namespace

// The first buffer has room for 300 points whatever the capacity, which is only stored here. A
// point size of zero or less leaves the pointer null and throws, just as a failed allocation does.
CDataPointArray::CDataPointArray(void* item, const coreNameInstrument& name, int pointSize, int capacity)
    : m_growStep(kGrowStep)
    , m_allocatedPoints(kGrowStep)
    , m_capacity(capacity)
    , m_pointSize(pointSize)
    , m_boundArray(nullptr)
{
    std::memset(&m_descriptor, 0, sizeof(m_descriptor));
    std::memcpy(&m_descriptor.name, &name, sizeof(coreNameInstrument));
    m_descriptor.pointSize = pointSize;
    m_descriptor.item = item;
    m_descriptor.dataKind = isTickPeriod(name.period) ? 1 : 0;
    m_descriptor.points = static_cast<unsigned char*>(pointSize > 0
            ? std::calloc(static_cast<size_t>(m_allocatedPoints), static_cast<size_t>(pointSize))
            : nullptr);
    if (!m_descriptor.points)
        throw std::runtime_error("Error Memo for <Common::CDataPointArray::CDataPointArray>");
}

// Shares the other array's points instead of copying them, so that array must outlive this one. A
// source of 500 points gives an allocated size of 800. With a null source the point size is 0, and
// no buffer can be allocated until a size is set.
CDataPointArray::CDataPointArray(void* item, zqDataPointArray* other)
    : m_growStep(kGrowStep)
    , m_allocatedPoints(kGrowStep)
    , m_capacity(kGrowStep)
    , m_pointSize(0)
    , m_boundArray(other)
{
    std::memset(&m_descriptor, 0, sizeof(m_descriptor));
    if (other) {
        std::memcpy(&m_descriptor, other, sizeof(m_descriptor));
        m_pointSize = other->pointSize;
        if (other->count > kGrowStep) {
            m_allocatedPoints = other->count + kGrowStep;
            m_capacity = m_allocatedPoints;
        }
    }
    m_descriptor.item = item;
}

CDataPointArray::~CDataPointArray()
{
    if (!m_boundArray) {
        std::free(m_descriptor.points);
        std::free(m_descriptor.auxData);
    }
}

// The allocated size is kept, so a later append to an owned array allocates a buffer of the same
// size again.
int CDataPointArray::freeMemoForObject()
{
    if (!m_boundArray)
        std::free(m_descriptor.points);
    m_descriptor.points = nullptr;
    m_descriptor.count = 0;
    return 0;
}

// The upper bound is the n passed in, while the stride is this array's own point size, so buf must
// hold records of that size.
unsigned char* CDataPointArray::getDataForIndex(unsigned char* buf, int n, int i) const
{
    if (!buf || i < 0 || i >= n)
        return nullptr;
    return buf + static_cast<size_t>(i) * static_cast<size_t>(m_pointSize);
}

// The end index is exclusive, and a dstPoints of zero or less means the caller vouches for the
// room. With 8 points held, from 2, to 10 and room for 4, the end becomes 8, then 6, and points 2
// to 5 are copied. The result is 0 even when nothing was copied.
int CDataPointArray::copyMemo(unsigned char* dst, int dstPoints, int from, int to) const
{
    if (!dst || !m_descriptor.points)
        return 0;
    if (from < 0)
        from = 0;
    if (to > m_descriptor.count)
        to = m_descriptor.count;
    // A destination of known size is never written past.
    if (dstPoints > 0 && to - from > dstPoints)
        to = from + dstPoints;
    if (to > from)
        std::memcpy(dst, m_descriptor.points + static_cast<size_t>(from) * m_pointSize,
            static_cast<size_t>(to - from) * m_pointSize);
    return 0;
}

void CDataPointArray::getName(coreNameInstrument& name) const
{
    std::memcpy(&name, &m_descriptor.name, sizeof(coreNameInstrument));
}

// Reads the bound source directly, so a rename there shows at once, while getName returns the
// local copy until the next synchronize.
void CDataPointArray::getBaseName(coreNameInstrument& name) const
{
    const zqDataPointArray* from = m_boundArray ? m_boundArray : &m_descriptor;
    std::memcpy(&name, &from->name, sizeof(coreNameInstrument));
}

// The source may have moved or resized its buffer since the last look, so the local pointer and
// count are stale until this runs. The point size is not refreshed and must stay the same while
// bound.
void CDataPointArray::synchronize()
{
    if (!m_boundArray)
        return;
    std::memcpy(&m_descriptor.name, &m_boundArray->name, sizeof(coreNameInstrument));
    m_descriptor.precision = m_boundArray->precision;
    m_descriptor.count = m_boundArray->count;
    m_descriptor.points = m_boundArray->points;
}

long long CDataPointArray::GetFirstDateTime()
{
    synchronize();
    const unsigned char* first = getDataForIndex(0);
    return first ? timeOf(first) : -1;
}

// Counts n points back from the newest. With 5 points, n = 3 reads index 1, while n = 4 or a
// negative n falls back to the newest, index 4. An empty array gives -1.
long long CDataPointArray::GetLastDateTime(int n)
{
    synchronize();
    const int count = m_descriptor.count;
    if (count <= 0 || !m_descriptor.points)
        return -1;
    if (n < 0 || n >= count - 1)
        n = 0;
    return timeOf(getDataForIndex(count - 1 - n));
}

// Only an exact match counts. The direction also decides which record is returned when several
// share the time: the last one from the end, the first one from the start.
int CDataPointArray::findCandleForTime(long long t, int fromEnd)
{
    const int count = m_descriptor.count;
    if (count <= 0 || !m_descriptor.points)
        return -1;
    if (fromEnd) {
        for (int i = count - 1; i >= 0; --i) {
            if (timeOf(getDataForIndex(i)) == t)
                return i;
        }
    } else {
        for (int i = 0; i < count; ++i) {
            if (timeOf(getDataForIndex(i)) == t)
                return i;
        }
    }
    return -1;
}

// Expects records in time order, since the walk ends once the distance grows. Ties keep the record
// met first: for times 10, 20, 30 and a target of 25, index 1 is found from the start and index 2
// from the end. The distance is written only when a record is found.
int CDataPointArray::findNearestCandle(long long t, int fromEnd, long long& distance)
{
    const int count = m_descriptor.count;
    if (count <= 0 || !m_descriptor.points)
        return -1;
    const int step = fromEnd ? -1 : 1;
    int best = fromEnd ? count - 1 : 0;
    long long bestDistance = distanceOf(timeOf(getDataForIndex(best)), t);
    for (int i = best + step; i >= 0 && i < count; i += step) {
        const long long d = distanceOf(timeOf(getDataForIndex(i)), t);
        if (d < bestDistance) {
            best = i;
            bestDistance = d;
        } else if (d > bestDistance) {
            // An equal distance does not stop the walk, because records sharing one time would
            // otherwise hide a nearer one behind them.
            break;
        }
    }
    distance = bestDistance;
    return best;
}

void CDataPointArray::setName(const coreNameInstrument& name)
{
    if (m_boundArray)
        return;
    std::memcpy(&m_descriptor.name, &name, sizeof(coreNameInstrument));
}

void CDataPointArray::setPrecis(int digits)
{
    if (m_boundArray)
        return;
    m_descriptor.precision = digits;
}

// Lowers the size on record without shrinking the buffer. With 1000 allocated, 400 held and n =
// 200, the capacity becomes 200, the allocated size 400 and the growth step 100, so the next
// append grows to 500. Requests below 10 are raised to 10.
void CDataPointArray::countIncMemoData(int n)
{
    if (m_boundArray || n == m_capacity)
        return;
    m_capacity = n < 10 ? 10 : n;
    if (m_allocatedPoints > m_capacity) {
        // The buffer keeps its size; never below the points held, so the growth check still fires.
        m_allocatedPoints = m_capacity > m_descriptor.count ? m_capacity : m_descriptor.count;
        m_growStep = m_capacity / 2;
    } else if (m_capacity == 300000) {
        m_growStep = kGrowStep;
    }
}

// Empties the array and provides zeroed room for m_allocatedPoints records, so callers set that
// field first. The old points are lost even when this returns 1.
int CDataPointArray::inicMemoForData()
{
    if (m_boundArray)
        return 0;
    m_descriptor.count = 0;
    if (m_pointSize > 0 && m_allocatedPoints > 0 && reuseBuffer())
        return 0;
    std::free(m_descriptor.points);
    // Cleared before the checks below, so a failed return cannot leave a pointer to freed memory.
    m_descriptor.points = nullptr;
    if (m_pointSize <= 0 || m_allocatedPoints <= 0)
        return 1;
    m_descriptor.points = static_cast<unsigned char*>(
        std::calloc(static_cast<size_t>(m_allocatedPoints), static_cast<size_t>(m_pointSize)));
    return m_descriptor.points ? 0 : 1;
}

bool CDataPointArray::reuseBuffer()
{
    // A long series recalculated from its start would otherwise give its buffer back and fault
    // every page of a new one in again: a large buffer is cleared instead when it holds the
    // points and is at most twice their size. Small ones come back from the heap without faults.
#ifdef __GLIBC__
    constexpr size_t kLarge = size_t(1) << 20;
    if (!m_descriptor.points)
        return false;
    const size_t bytes = static_cast<size_t>(m_allocatedPoints) * static_cast<size_t>(m_pointSize);
    // The real block size is asked of the heap because m_allocatedPoints may already hold the
    // newly requested size. For a need of 6,400,000 bytes, a block of 12,800,000 is reused and one
    // of 13,000,000 is not.
    const size_t held = malloc_usable_size(m_descriptor.points);
    if (bytes < kLarge || held < bytes || held / 2 > bytes)
        return false;
    std::memset(m_descriptor.points, 0, bytes);
    return true;
#else
    return false;
#endif
}

// Discards the points and makes n the new capacity as well, so later bulk replacements are trimmed
// to it. Pass notify as false when the caller sends the stop and start commands itself.
int CDataPointArray::ReInicMemoForData(int n, bool notify)
{
    if (m_boundArray)
        return 0;
    m_allocatedPoints = n > 0 ? n : 1;
    m_capacity = m_allocatedPoints;
    m_growStep = kGrowStep;
    if (notify)
        setStopCommand(0);
    const int result = inicMemoForData();
    if (notify)
        setStartCommand(0);
    return result;
}

bool CDataPointArray::makeRoom()
{
    if (!m_descriptor.points && inicMemoForData() != 0)
        return false;
    if (m_descriptor.count >= m_allocatedPoints && shiftMemo() != 0)
        return false;
    // Checked again because shiftMemo also returns 0 when the point size is not positive and
    // nothing grew.
    return m_descriptor.count < m_allocatedPoints;
}

// The count is not raised here, so until the caller does so a second call returns the same slot.
unsigned char* CDataPointArray::getFirstFree()
{
    if (m_boundArray)
        return nullptr;
    if (m_descriptor.count == 0 && m_descriptor.points)
        return m_descriptor.points;
    if (!makeRoom())
        return nullptr;
    unsigned char* slot = m_descriptor.points + static_cast<size_t>(m_descriptor.count) * m_pointSize;
    std::memset(slot, 0, static_cast<size_t>(m_pointSize));
    return slot;
}

// Replacing overwrites the newest record in place and needs no room; on an empty array it falls
// through to a plain append. A bound array returns 0, the same as success.
int CDataPointArray::addInEndList(unsigned char* point, bool replaceLast)
{
    if (m_boundArray || !point)
        return 0;
    if (replaceLast && m_descriptor.count > 0) {
        std::memmove(getDataForIndex(m_descriptor.count - 1), point, static_cast<size_t>(m_pointSize));
        return 0;
    }
    return getFreePosAfter(getDataForIndex(m_descriptor.count - 1), point) ? 0 : 1;
}

unsigned char* CDataPointArray::getFreePosAfter(unsigned char*, unsigned char* point)
{
    // The slot is found from the count, not from the given last point, which a growth may move.
    if (m_boundArray || !point || !makeRoom())
        return nullptr;
    unsigned char* slot = m_descriptor.points + static_cast<size_t>(m_descriptor.count) * m_pointSize;
    std::memmove(slot, point, static_cast<size_t>(m_pointSize));
    ++m_descriptor.count;
    return slot;
}

void CDataPointArray::deleteOne(long i)
{
    if (m_boundArray || i < 0 || i >= m_descriptor.count || !m_descriptor.points)
        return;
    unsigned char* at = getDataForIndex(static_cast<int>(i));
    // With 5 points, deleting index 1 moves 3 records left, and deleting index 4 moves none.
    const size_t tail = static_cast<size_t>(m_descriptor.count - 1 - i) * m_pointSize;
    std::memmove(at, at + m_pointSize, tail);
    --m_descriptor.count;
}

void CDataPointArray::cutPos(unsigned char* p)
{
    // The pointer must not lie before the buffer, or the unsigned offset below would wrap to a
    // huge value. One past the last record is turned away by the range check in deleteOne.
    if (m_boundArray || !p || !m_descriptor.points || m_pointSize <= 0 || p < m_descriptor.points)
        return;
    const size_t offset = static_cast<size_t>(p - m_descriptor.points);
    if (offset % m_pointSize != 0)
        return;
    deleteOne(static_cast<long>(offset / m_pointSize));
}

int CDataPointArray::shiftMemoLeft(int n)
{
    if (m_boundArray)
        return 0;
    if (!m_descriptor.points)
        return 1;
    const int count = m_descriptor.count;
    if (n <= 0 || count == 0)
        return 0;
    const int dropped = n >= count ? 1 : n;
    setStopCommand(0);
    // The ranges overlap whenever more is kept than dropped, hence memmove. The allocated size is
    // unchanged, so the freed room serves later appends.
    std::memmove(m_descriptor.points, m_descriptor.points + static_cast<size_t>(dropped) * m_pointSize,
        static_cast<size_t>(count - dropped) * m_pointSize);
    m_descriptor.count = count - dropped;
    setStartCommand(0);
    return 0;
}

// The oldest points go first: with 1000 held and a max of 800, the first 200 are dropped.
int CDataPointArray::chekLenMemo(int max)
{
    if (m_boundArray)
        return 0;
    if (m_descriptor.count > max)
        return shiftMemoLeft(m_descriptor.count - max);
    return 0;
}

// A zero from or to leaves that end open, and an end is trimmed only when its outermost point lies
// beyond the limit. The left trim comes first and moves records, so the right side reads the count
// and the indexes afresh.
int CDataPointArray::chekForData(long long from, long long to)
{
    if (m_boundArray || !m_descriptor.points || m_descriptor.count == 0)
        return 0;
    long long distance = 0;
    if (from != 0 && timeOf(getDataForIndex(0)) < from) {
        const int nearest = findNearestCandle(from, 0, distance);
        shiftMemoLeft(nearest + 1);
    }
    if (to != 0 && m_descriptor.count > 0 && timeOf(getDataForIndex(m_descriptor.count - 1)) > to) {
        const int nearest = findNearestCandle(to, 1, distance);
        m_descriptor.count = nearest + 1;
    }
    return 0;
}

// Splices a time-ordered block in, replacing the held points it spans. Held times 10, 20, 30, 40
// with a block of 20, 25 keep 10, take the block, then continue with 30 and 40, giving five
// points. The block must use this array's point size.
int CDataPointArray::insertDataPoints(unsigned char* pts, int n)
{
    if (m_boundArray)
        return 0;
    if (!pts || n <= 0 || m_pointSize <= 0)
        return 1;
    const int count = m_descriptor.points ? m_descriptor.count : 0;
    // Sized for the case where nothing overlaps, plus spare room, so the copies below cannot run
    // past the end.
    const size_t room = static_cast<size_t>(n) + count + kGrowStep;
    unsigned char* work = static_cast<unsigned char*>(std::calloc(room, static_cast<size_t>(m_pointSize)));
    if (!work)
        return 1;
    const size_t ps = static_cast<size_t>(m_pointSize);
    size_t used = 0;
    auto append = [&](const unsigned char* from, int points) {
        // Nothing remains to copy when the block reaches or passes the last held time.
        if (points <= 0)
            return;
        std::memcpy(work + used * ps, from, static_cast<size_t>(points) * ps);
        used += static_cast<size_t>(points);
    };
    auto appendAfter = [&](long long lastBlockTime) {
        long long distance = 0;
        // Searching from the end finds the last of several records with exactly this time, so the
        // step forward passes them all.
        int j = findNearestCandle(lastBlockTime, 1, distance);
        if (timeOf(getDataForIndex(j)) <= lastBlockTime)
            ++j;
        append(getDataForIndex(j), count - j);
    };

    if (count == 0) {
        append(pts, n);
    } else {
        const long long first = timeOf(getDataForIndex(0));
        const long long last = timeOf(getDataForIndex(count - 1));
        const long long blockFirst = timeOf(pts);
        const long long blockLast = timeOf(pts + static_cast<size_t>(n - 1) * ps);
        if (blockFirst < first) {
            append(pts, n);
            if (blockLast <= last)
                appendAfter(blockLast);
        } else {
            long long distance = 0;
            // Searching from the start finds the first record with exactly this time, so the step
            // back leaves all its duplicates to be replaced by the block.
            int i = findNearestCandle(blockFirst, 0, distance);
            if (timeOf(getDataForIndex(i)) >= blockFirst)
                --i;
            append(m_descriptor.points, i + 1);
            append(pts, n);
            appendAfter(blockLast);
        }
    }
    return replaceMemo(work, static_cast<int>(room * ps), static_cast<int>(used));
}

// Replaces the whole content. A null pts is accepted when n is 0, which leaves an empty array with
// spare room.
int CDataPointArray::changeData(unsigned char* pts, int n)
{
    if (m_boundArray)
        return 0;
    if (n < 0 || (n > 0 && !pts) || m_pointSize <= 0)
        return 1;
    const size_t room = static_cast<size_t>(n) + kGrowStep;
    unsigned char* work = static_cast<unsigned char*>(std::calloc(room, static_cast<size_t>(m_pointSize)));
    if (!work)
        return 1;
    if (n > 0)
        std::memcpy(work, pts, static_cast<size_t>(n) * m_pointSize);
    return replaceMemo(work, static_cast<int>(room * m_pointSize), n);
}

// Takes over buf, which must come from the malloc family because it is later freed or reallocated.
// When more points arrive than the capacity allows, the newest are kept: with a capacity of 1000
// and 1200 points, the first 200 are skipped. A capacity of zero or less turns trimming off.
int CDataPointArray::replaceMemo(unsigned char* buf, int bytes, int n)
{
    if (m_boundArray || !buf || bytes <= 0 || m_pointSize <= 0)
        return 0;
    const int fits = bytes / m_pointSize;
    if (n < 0)
        n = 0;
    if (n > fits)
        n = fits;
    setStopCommand(0);
    if (n > m_capacity && m_capacity > 0) {
        unsigned char* kept = static_cast<unsigned char*>(
            std::calloc(static_cast<size_t>(m_capacity), static_cast<size_t>(m_pointSize)));
        if (!kept) {
            // The points held stay as they were; the handed-over buffer is released.
            std::free(buf);
            setStartCommand(1);
            return 1;
        }
        std::memcpy(kept, buf + static_cast<size_t>(n - m_capacity) * m_pointSize,
            static_cast<size_t>(m_capacity) * m_pointSize);
        std::free(buf);
        std::free(m_descriptor.points);
        m_descriptor.points = kept;
        m_descriptor.count = m_capacity;
        // The trimmed buffer has no spare room, so the next append grows it.
        m_allocatedPoints = m_capacity;
    } else {
        std::free(m_descriptor.points);
        m_descriptor.points = buf;
        m_descriptor.count = n;
        m_allocatedPoints = fits;
    }
    setStartCommand(1);
    return 0;
}

// Grows the buffer by the growth step, from 300 to 600 by default. The block may move, so pointers
// to records taken earlier must be fetched again.
int CDataPointArray::shiftMemo()
{
    if (m_boundArray || m_pointSize <= 0)
        return 0;
    const int grow = m_growStep > 0 ? m_growStep : 1;
    const int points
        = (m_allocatedPoints > m_descriptor.count ? m_allocatedPoints : m_descriptor.count) + grow;
    setStopCommand(0);
    unsigned char* moved = static_cast<unsigned char*>(
        std::realloc(m_descriptor.points, static_cast<size_t>(points) * static_cast<size_t>(m_pointSize)));
    // A failed realloc leaves the old block valid, and m_descriptor.points still refers to it.
    if (!moved) {
        setStartCommand(0);
        return 1;
    }
    const size_t held = static_cast<size_t>(m_descriptor.count) * m_pointSize;
    // Realloc does not clear the added part, so it is zeroed to match the calloc buffers.
    std::memset(moved + held, 0, static_cast<size_t>(points) * m_pointSize - held);
    m_descriptor.points = moved;
    m_allocatedPoints = points;
    // Sent after the new pointer and size are in place, so a receiver that reads the descriptor
    // meets the moved buffer.
    CoreChannel::Send(CORE_CALCULATE_DPA, reinterpret_cast<ZQ_WPARAM>(m_descriptor.item), 2);
    setStartCommand(0);
    return 0;
}

// Null detaches and leaves an owning array without a buffer. An array already bound ignores a
// second source, so it must be detached first. Name and precision are not taken over here;
// synchronize copies them.
void CDataPointArray::changeStateExData(zqDataPointArray* other)
{
    if (!other) {
        if (!m_boundArray)
            std::free(m_descriptor.points);
        m_boundArray = nullptr;
        m_descriptor.count = 0;
        m_descriptor.points = nullptr;
        return;
    }
    if (m_boundArray)
        return;
    std::free(m_descriptor.points);
    std::free(m_descriptor.auxData);
    m_descriptor.auxData = nullptr;
    m_boundArray = other;
    m_descriptor.count = other->count;
    m_descriptor.points = other->points;
    m_pointSize = other->pointSize;
    m_descriptor.pointSize = other->pointSize;
}

// Each stop needs a matching setStartCommand on every way out, including failed allocations.
int CDataPointArray::setStopCommand(int p2)
{
    return CoreChannel::Send(CORE_STOP_COMMAND, reinterpret_cast<ZQ_WPARAM>(m_descriptor.item), p2);
}

int CDataPointArray::setStartCommand(int p2)
{
    return CoreChannel::Send(CORE_START_COMMAND, reinterpret_cast<ZQ_WPARAM>(m_descriptor.item), p2);
}

// The time occupies the first 8 bytes of a record, so every record layout must begin with it.
// Copying bytes avoids any alignment demand on the point.
void CDataPointArray::setTimeOf(unsigned char* point, long long t)
{
    const int64_t value = t;
    std::memcpy(point, &value, sizeof(value));
}

// Both copies must agree: index arithmetic uses m_pointSize, while holders of the descriptor read
// its own field. Records already stored are not converted.
void CDataPointArray::setPointSize(int pointSize)
{
    m_pointSize = pointSize;
    m_descriptor.pointSize = pointSize;
}

} // namespace DataArray
} // namespace Common

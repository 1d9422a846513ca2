/*
 * Reads, edits, grows, searches and prints one array of data points through a single descriptor
 * pointer, m_dpa. That pointer is set either to a descriptor held elsewhere, by Create(array) or
 * Update, or to one the line owns, by Create(). Until one of them has run, setters do nothing and
 * the readers give zero, null or empty results. Setters and ReplaceData write straight through
 * m_dpa, so a bound line changes the shared array, not a copy. Whole-point access steps by the
 * descriptor's pointSize, while field reads and searches step by fixed record sizes.
 */
#include "modules/chart/data/crmdataline.h"

#include "common/utf16/fixedutf16.h"

#include <QDateTime>
#include <QLocale>

#include <algorithm>
#include <cstddef>
#include <cstring>

namespace {
constexpr int kPointBytes = int(sizeof(coreCalcDpa));
// The stride GetTime uses for points of data kind 3.
constexpr int kNewsBytes = 2592;
// The least number of points by which AllocateMemory grows the buffer.
constexpr int kGrowth = 300;
constexpr int kNameChars = 255;
// Byte offsets inside a 48-byte point; the close of point 2 lies at 2 * 48 + 32 = 128.
constexpr int kTimeOffset = 0;
constexpr int kOpenOffset = 8;
constexpr int kHighOffset = 16;
constexpr int kLowOffset = 24;
constexpr int kCloseOffset = 32;
constexpr int kVolumeOffset = 40;
// Start values for the extreme searches, near the two ends of the double range, so that an
// ordinary first value replaces them.
constexpr double kMaxStart = -1.7e308;
constexpr double kMinStart = 1.7e308;

QString Utf16(const char16_t* text, int capacity)
{
    return Common::FixedUtf16Text(text, size_t(capacity));
}

} // namespace

CRMDataLine::CRMDataLine()
{
    // The snapshot has no initializer of its own, so without this GetSnapshot would show
    // indeterminate fields before the first Create.
    std::memset(&m_snapshot, 0, sizeof m_snapshot);
}

CRMDataLine::CRMDataLine(zqDataPointArray* array)
    : CRMDataLine()
{
    Create(array);
}

CRMDataLine::~CRMDataLine() = default;
// Moving keeps m_dpa and its points usable in the target: the owned descriptor lives on the heap
// and a moved vector hands over its storage.
CRMDataLine::CRMDataLine(CRMDataLine&&) noexcept = default;
CRMDataLine& CRMDataLine::operator=(CRMDataLine&&) noexcept = default;

zqDataPointArray* CRMDataLine::Create(zqDataPointArray* array)
{
    // A null array leaves the earlier binding in place, although the result is null.
    if (!array)
        return nullptr;
    m_dpa = array;
    // The snapshot holds the descriptor as it was at binding; later setters and Update do not
    // refresh it.
    std::memcpy(&m_snapshot, array, sizeof m_snapshot);
    return m_dpa;
}

zqDataPointArray* CRMDataLine::Create()
{
    m_buffer.clear();
    m_owned = std::make_unique<zqDataPointArray>();
    // Zeroing leaves a null point pointer and a count of 0, so the new line reads as empty until
    // the first append.
    std::memset(m_owned.get(), 0, sizeof(zqDataPointArray));
    // Points are read at the 48-byte stride, so an own buffer holds 48-byte points.
    m_owned->pointSize = kPointBytes;
    m_dpa = m_owned.get();
    std::memset(&m_snapshot, 0, sizeof m_snapshot);
    m_capacity = 0;
    m_lastCount = 0;
    return m_dpa;
}

int CRMDataLine::Update(zqDataPointArray* array)
{
    if (!array)
        return 0;
    m_dpa = array;
    // The difference is taken against the count seen by the last Update, not by Create(array).
    // Counts of 100 and then 103 give 100 and 3; an array that shrank gives a negative number.
    const int delta = array->count - m_lastCount;
    m_lastCount = array->count;
    return delta;
}

void CRMDataLine::SetName(const coreNameInstrument* name)
{
    if (m_dpa && name)
        std::memcpy(&m_dpa->name, name, sizeof(coreNameInstrument));
}

void CRMDataLine::SetName(
    const QString& name, const QString& localName, char periodLetter, int periodLength, int periodField)
{
    if (!m_dpa)
        return;
    Common::SetFixedUtf16Text(m_dpa->name.name, name);
    // Clearing the field first keeps the tail of a longer earlier name from showing behind a
    // shorter one; the copy below stops at 254 bytes.
    std::memset(m_dpa->name.type, 0, sizeof m_dpa->name.type);
    const QByteArray local = localName.toLocal8Bit();
    std::memcpy(m_dpa->name.type, local.constData(), size_t(std::min<int>(local.size(), kNameChars - 1)));
    m_dpa->name.period.kind = periodLetter;
    m_dpa->name.period.lenPeriod = periodLength;
    m_dpa->name.period.startTimePeriod = periodField;
}

void CRMDataLine::SetAdditionalName(const QString& text)
{
    // The joined text is built in full before the field is overwritten, so reading and writing the
    // same field does not clash. A second call appends to the already extended name.
    if (m_dpa)
        Common::SetFixedUtf16Text(
            m_dpa->name.name, Utf16(m_dpa->name.name, kNameChars) + QLatin1Char(' ') + text);
}

void CRMDataLine::SetLineColor(int32_t color)
{
    if (!m_dpa)
        return;
    m_dpa->colorUp = color;
    m_dpa->colorDown = color;
}

void CRMDataLine::SetPenType(eCoreTypeShowPen pen)
{
    if (m_dpa)
        m_dpa->typePen = pen;
}

void CRMDataLine::SetWeightPen(int weight)
{
    if (m_dpa)
        m_dpa->weight = weight;
}

void CRMDataLine::SetLineShowType(int type)
{
    if (m_dpa)
        m_dpa->typeSimpleShow = type;
}

void CRMDataLine::SetBorderValue(double value)
{
    if (m_dpa)
        m_dpa->typeBorder = value;
}

void CRMDataLine::SetTypeShow(const coreTypeShow* show)
{
    if (!m_dpa || !show)
        return;
    // Only the display fields are copied; the name, the points and the precision stay as they are.
    m_dpa->colorUp = show->colorUp;
    m_dpa->colorDown = show->colorDown;
    m_dpa->typeShowDataPoint = show->typeShowDataPoint;
    m_dpa->typePen = show->typePen;
    m_dpa->indicatorParam1 = show->indicatorParam1;
    m_dpa->weight = show->weight;
    m_dpa->typeSimpleShow = show->typeSimpleShow;
    m_dpa->typeBorder = show->typeBorder;
    m_dpa->indicatorParam2 = show->indicatorParam2;
}

void CRMDataLine::SetOwner(void* owner)
{
    if (m_dpa)
        m_dpa->item = owner;
}

void CRMDataLine::SetPrecis(int precision)
{
    if (m_dpa)
        m_dpa->precision = precision;
}

bool CRMDataLine::HasPoints() const
{
    return m_dpa && m_dpa->points && m_dpa->count > 0;
}

int CRMDataLine::GetDataPointCount() const
{
    return m_dpa ? m_dpa->count : 0;
}

const void* CRMDataLine::GetDataPoint(int i) const
{
    if (!HasPoints() || i < 0 || i >= m_dpa->count)
        return nullptr;
    // The result points into the array itself, so growing or clearing the buffer ends its use.
    return m_dpa->points + size_t(i) * size_t(m_dpa->pointSize);
}

bool CRMDataLine::GetDataPoint(int i, void* dst) const
{
    const void* point = GetDataPoint(i);
    if (!point || !dst)
        return false;
    // The destination must have room for pointSize bytes, which need not be 48.
    std::memcpy(dst, point, size_t(m_dpa->pointSize));
    return true;
}

void CRMDataLine::ReplaceData(int i, const unsigned char* src)
{
    // GetDataPoint serves as the range check here: a bad index or an empty array leaves the data
    // untouched.
    if (!src || !GetDataPoint(i))
        return;
    std::memcpy(m_dpa->points + size_t(i) * size_t(m_dpa->pointSize), src, size_t(m_dpa->pointSize));
}

double CRMDataLine::Field(int i, int offset) const
{
    if (!HasPoints() || i < 0 || i >= m_dpa->count)
        return 0;
    const size_t at = size_t(i) * kPointBytes + size_t(offset);
    // The index alone is not enough, because this stride is fixed and pointSize may be smaller.
    // With 10 points of 24 bytes the buffer ends at 240, so the close of point 5, at 272, gives 0.
    if (at + sizeof(double) > size_t(m_dpa->count) * size_t(m_dpa->pointSize))
        return 0;
    double value;
    // Copying the bytes avoids reading a double through an address that may not be aligned for it.
    std::memcpy(&value, m_dpa->points + at, sizeof value);
    return value;
}

int32_t CRMDataLine::GetTime(int i) const
{
    if (!HasPoints() || i < 0 || i >= m_dpa->count)
        return 0;
    // Kind 3 has its own record size, so stepping 48 bytes would land inside the first record
    // instead of on the next time.
    const size_t stride = m_dpa->dataKind == 3 ? kNewsBytes : kPointBytes;
    const size_t at = size_t(i) * stride + kTimeOffset;
    if (at + sizeof(int64_t) > size_t(m_dpa->count) * size_t(m_dpa->pointSize))
        return 0;
    int64_t time;
    std::memcpy(&time, m_dpa->points + at, sizeof time);
    // Only the low 32 bits of the stored 64-bit time are kept.
    return int32_t(uint32_t(uint64_t(time)));
}

float CRMDataLine::GetOpen(int i) const
{
    return float(Field(i, kOpenOffset));
}

float CRMDataLine::GetHigh(int i) const
{
    return float(Field(i, kHighOffset));
}

float CRMDataLine::GetLow(int i) const
{
    return float(Field(i, kLowOffset));
}

float CRMDataLine::GetClose(int i) const
{
    return float(Field(i, kCloseOffset));
}

float CRMDataLine::GetVolume(int i) const
{
    return float(Field(i, kVolumeOffset));
}

double CRMDataLine::GetValue(int i) const
{
    // Returns the same slot as GetClose, but without narrowing it to float.
    return Field(i, kCloseOffset);
}

int CRMDataLine::GetSign(int i) const
{
    // The close slot is cut to an integer and its low byte is read as signed: 1 stays 1, and 255
    // becomes -1.
    return int(int8_t(uint8_t(int(Field(i, kCloseOffset)) & 0xFF)));
}

int CRMDataLine::GetPosition(int i) const
{
    // The conversion drops the fraction toward zero, so 2.9 gives 2; GetCount and GetAll read the
    // same slot in the same way.
    return int(Field(i, kCloseOffset));
}

int CRMDataLine::GetCount(int i) const
{
    return int(Field(i, kCloseOffset));
}

int CRMDataLine::GetAll(int i) const
{
    return int(Field(i, kCloseOffset));
}

bool CRMDataLine::HasField(BaseDpa::FieldType type) const
{
    if (!m_dpa)
        return false;
    using namespace BaseDpa;
    // The data kind decides which fields have meaning: kind 0 has the whole range, kind 1 time,
    // volume and tick, kinds 2 and 3 time and value.
    switch (m_dpa->dataKind) {
    case 0:
        return type >= TIME && type <= ALL;
    case 1:
        return type == TIME || type == VOLUME || type == TICK;
    case 2:
    case 3:
        return type == TIME || type == VALUE;
    default:
        return false;
    }
}

const char* CRMDataLine::GetFieldName(BaseDpa::FieldType type)
{
    // The enumerator's value is the index, so the order here must follow FieldType.
    static const char* const names[] = { "TIME", "OPEN", "HIGH", "LOW", "CLOSE", "VOLUME", "VALUE", "TICK",
        "SIGN", "POSITION", "COUNT", "ALL" };
    return type >= BaseDpa::TIME && type <= BaseDpa::ALL ? names[type] : "";
}

QString CRMDataLine::GetNameForToolTip() const
{
    if (!m_dpa)
        return QString();
    return Utf16(m_dpa->dataKind == 0 ? m_dpa->name.alias : m_dpa->name.name, kNameChars);
}

unsigned char* CRMDataLine::AllocateMemory(int n)
{
    if (!m_dpa)
        return nullptr;
    // The argument is how many points to add, not the total wanted: asking for 50 and then 400
    // gives capacities of 300 and 700.
    const int more = std::max(n, kGrowth);
    m_capacity = (m_buffer.empty() || m_capacity == 0) ? more : m_capacity + more;
    m_buffer.resize(size_t(m_capacity) * size_t(m_dpa->pointSize));
    // Resizing may move the storage, so the descriptor must be pointed at it again; pointers taken
    // earlier no longer hold.
    m_dpa->points = m_buffer.data();
    return m_dpa->points;
}

void CRMDataLine::AppendData(const unsigned char* src)
{
    // Appending needs a descriptor made by Create(). The source must hold pointSize bytes and lie
    // outside this buffer, since growth may move the buffer before the copy.
    if (!src || !m_owned)
        return;
    // Doubling keeps a long run of appends linear: 300, 600, 1,200 points.
    if (m_dpa->count >= m_capacity)
        AllocateMemory(std::max(kGrowth, m_capacity));
    std::memcpy(
        m_dpa->points + size_t(m_dpa->count) * size_t(m_dpa->pointSize), src, size_t(m_dpa->pointSize));
    ++m_dpa->count;
}

void CRMDataLine::ClearData()
{
    // A bound array keeps its points and count; only the line's own counters are reset, so the
    // next Update reports the full count again.
    if (m_owned) {
        m_buffer.clear();
        m_buffer.shrink_to_fit();
        m_owned->points = nullptr;
        m_owned->count = 0;
    }
    m_capacity = 0;
    m_lastCount = 0;
}

namespace {
// The byte offset of a value field in a 48-byte point; false for the time or a type that is
// no field, which only the field object answers (it throws).
bool ValueOffset(BaseDpa::FieldType type, size_t& offset)
{
    switch (type) {
    case BaseDpa::OPEN:
        offset = offsetof(coreCalcDpa, open);
        return true;
    case BaseDpa::HIGH:
        offset = offsetof(coreCalcDpa, high);
        return true;
    case BaseDpa::LOW:
        offset = offsetof(coreCalcDpa, low);
        return true;
    case BaseDpa::VOLUME:
        offset = offsetof(coreCalcDpa, volume);
        return true;
    // These seven types share the close slot, so a search on any of them gives the same answer.
    case BaseDpa::CLOSE:
    case BaseDpa::VALUE:
    case BaseDpa::TICK:
    case BaseDpa::SIGN:
    case BaseDpa::POSITION:
    case BaseDpa::COUNT:
    case BaseDpa::ALL:
        offset = offsetof(coreCalcDpa, close);
        return true;
    default:
        return false;
    }
}

double ValueAt(const unsigned char* at)
{
    double v;
    std::memcpy(&v, at, sizeof v);
    return v;
}
} // namespace

// The points from..to that FindExtreme and FindRange read: never before the first point.
std::pair<int, int> CRMDataLine::ExtremeRange(int from, int to) const
{
    // Callers check HasPoints first, as this reads the descriptor directly. With 10 points, 3 to
    // -1 gives 3..9, -4 to 20 gives 0..9, and 8 to 5 gives 5..5.
    const int count = m_dpa->count;
    int end = (to == -1 || to + 1 >= count) ? count - 1 : to;
    end = std::max(end, 0);
    return { std::min(end, std::max(from, 0)), end };
}

double CRMDataLine::FindExtreme(BaseDpa::FieldType type, int from, int to, bool maximum) const
{
    if (!HasPoints())
        return 0;
    const auto [start, end] = ExtremeRange(from, to);
    size_t offset = 0;
    if (!ValueOffset(type, offset)) {
        const BaseDpa::FieldValue field(
            type, reinterpret_cast<const coreCalcDpa*>(m_dpa->points), m_dpa->count);
        return field.GetValue(start);
    }
    double best = maximum ? kMaxStart : kMinStart;
    // The field of each point at the 48-byte stride, read in place.
    const unsigned char* at = m_dpa->points + size_t(start) * sizeof(coreCalcDpa) + offset;
    for (int i = start; i <= end; ++i, at += sizeof(coreCalcDpa)) {
        const double v = ValueAt(at);
        // The order of the arguments matters: with the running value first, a NaN compares false
        // and is passed over instead of becoming the result.
        best = maximum ? std::max(best, v) : std::min(best, v);
    }
    return best;
}

void CRMDataLine::FindRange(BaseDpa::FieldType maxType, BaseDpa::FieldType minType, int from, int to,
    double& maximum, double& minimum) const
{
    size_t maxOffset = 0;
    size_t minOffset = 0;
    // With no points both results are 0, and a type without a value offset is left to FindExtreme,
    // so the outcome matches two separate searches.
    if (!HasPoints() || !ValueOffset(maxType, maxOffset) || !ValueOffset(minType, minOffset)) {
        maximum = FindExtreme(maxType, from, to, true);
        minimum = FindExtreme(minType, from, to, false);
        return;
    }
    const auto [start, end] = ExtremeRange(from, to);
    double high = kMaxStart;
    double low = kMinStart;
    // One pass for both: a chart's range reads every bar on screen at every paint.
    const unsigned char* at = m_dpa->points + size_t(start) * sizeof(coreCalcDpa);
    for (int i = start; i <= end; ++i, at += sizeof(coreCalcDpa)) {
        high = std::max(high, ValueAt(at + maxOffset));
        low = std::min(low, ValueAt(at + minOffset));
    }
    maximum = high;
    minimum = low;
}

double CRMDataLine::FindMaxElement(BaseDpa::FieldType type, int from, int to) const
{
    return FindExtreme(type, from, to, true);
}

double CRMDataLine::FindMinElement(BaseDpa::FieldType type, int from, int to) const
{
    return FindExtreme(type, from, to, false);
}

namespace {
// The search range of FindElement and FindTime over count points.
std::pair<int, int> SearchRange(int from, int to, int count)
{
    // The count must be above zero, which both callers test first. Unlike ExtremeRange, an end
    // before the start moves up to the start: with 10 points, 8 to 5 gives 8..8.
    const int start = from < 0 ? 0 : (from < count ? from : count - 1);
    int end;
    if (to == -1)
        end = count - 1;
    else if (to < start)
        end = start;
    else if (to < count)
        end = to;
    else
        end = count - 1;
    return { start, end };
}
} // namespace

int CRMDataLine::FindElement(BaseDpa::FieldType type, double value, int from, int to) const
{
    // Without a descriptor or a point buffer the answer is 0, while an empty array or a failed
    // search gives -1.
    if (!m_dpa || !m_dpa->points)
        return 0;
    if (m_dpa->count <= 0)
        return -1;
    const BaseDpa::FieldValue field(type, reinterpret_cast<const coreCalcDpa*>(m_dpa->points), m_dpa->count);
    const auto [start, end] = SearchRange(from, to, m_dpa->count);
    for (int i = start; i <= end; ++i) {
        // The comparison is exact, with no tolerance, and the lowest matching index is returned.
        if (field.GetValue(i) == value)
            return i;
    }
    return -1;
}

int CRMDataLine::FindTime(int64_t time, int from, int to) const
{
    if (!m_dpa || !m_dpa->points)
        return 0;
    if (m_dpa->count <= 0)
        return -1;
    const BaseDpa::FieldValue field(
        BaseDpa::TIME, reinterpret_cast<const coreCalcDpa*>(m_dpa->points), m_dpa->count);
    const auto [start, end] = SearchRange(from, to, m_dpa->count);
    // The points are in ascending time: the first point not before the time answers, as a walk
    // upward that stops at the first later point would.
    int lo = start;
    // The upper bound is exclusive, so lo can finish one past the range when every time there is
    // earlier.
    int hi = end + 1;
    while (lo < hi) {
        const int mid = lo + (hi - lo) / 2;
        // Equal times move the upper bound down, so the first of several duplicates is found: in
        // 10, 20, 20, 30 a search for 20 ends at index 1.
        if (field.GetTime(mid) < time)
            lo = mid + 1;
        else
            hi = mid;
    }
    // The range test must come first, because lo may be end + 1; a search for 25 in the same times
    // stops at 30 and gives -1.
    return lo <= end && field.GetTime(lo) == time ? lo : -1;
}

void CRMDataLine::GetStringRepresentation(QString& out) const
{
    if (!m_dpa || !m_dpa->points)
        return;
    const int kind = m_dpa->dataKind;
    // These flags choose the columns for both the heading and the rows, so the two blocks must
    // keep the same order. Text is appended to what the caller's string already holds.
    const bool timed = kind >= 0 && kind <= 3;
    const bool bars = kind == 0;
    const bool value = kind == 0 || kind == 2 || kind == 3;
    const bool volume = kind == 0 || kind == 1;
    const QString tab = QStringLiteral("\t");

    if (timed)
        out += QLatin1String("TIME") + tab;
    if (bars)
        out += QLatin1String("OPEN\tHIGH\tLOW\tCLOSE\t");
    if (value)
        out += QLatin1String("VALUE") + tab;
    if (volume)
        out += QLatin1String("VOLUME") + tab;
    if (bars)
        out += QLatin1String("SIGN\tPOSITION\t");
    out += QLatin1Char('\n');

    // A locale of its own: the process's default stays what it is.
    const QLocale locale = QLocale::system();
    const int digits = m_dpa->precision;
    const size_t stride = size_t(m_dpa->pointSize);
    auto number = [&](const unsigned char* point, int offset) {
        // A field that does not fit in the point gives an empty cell, and the tab after it keeps
        // later columns in place: at a stride of 40 the volume would end at 48.
        if (size_t(offset) + sizeof(double) > stride)
            return QString();
        double v;
        std::memcpy(&v, point + offset, sizeof v);
        return locale.toString(v, 'f', digits);
    };
    for (int i = 0; i < m_dpa->count; ++i) {
        const unsigned char* point = m_dpa->points + size_t(i) * stride;
        if (timed) {
            int64_t t = 0;
            if (stride >= sizeof t)
                std::memcpy(&t, point, sizeof t);
            // A negative time leaves its cell empty; 0 prints as 01/01/70 00:00:00.
            if (t >= 0)
                out += QDateTime::fromSecsSinceEpoch(t, Qt::UTC)
                           .toString(QStringLiteral("dd/MM/yy HH:mm:ss"));
            out += tab;
        }
        if (bars) {
            for (int offset : { kOpenOffset, kHighOffset, kLowOffset, kCloseOffset })
                out += number(point, offset) + tab;
        }
        if (value)
            out += number(point, kCloseOffset) + tab;
        // Some locales group digits with a no-break space, which is removed so that the volume
        // stays one unbroken number.
        if (volume)
            out += number(point, kVolumeOffset).remove(QChar(0x00A0)) + tab;
        // SIGN and POSITION both print the close slot as a decimal number, without the integer
        // conversions of GetSign and GetPosition.
        if (bars)
            out += number(point, kCloseOffset) + tab + number(point, kCloseOffset) + tab;
        out += QLatin1Char('\n');
    }
}

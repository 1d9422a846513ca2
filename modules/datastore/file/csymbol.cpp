#include "modules/datastore/file/csymbol.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <cstring>

CSymbol::CSymbol(bool writable, const QString& path)
    : m_file(std::make_unique<CSDTFile>(this, path))
    , m_period { 0, 0, 0 }
    , m_readOnly(!writable)
{
}

CSymbol::CSymbol(bool writable, const QString& symbolName, const SYMBOL_PERIOD& period,
    const QString& secondSymbolName, const QByteArray& name8, const QString& sourceName)
    : m_symbolName(symbolName.left(254))
    , m_secondSymbolName(secondSymbolName.left(254))
    , m_period(period)
    , m_name8(name8.left(254))
    , m_sourceName(sourceName.left(255))
    , m_readOnly(!writable)
{
}

CSymbol::~CSymbol() = default;

bool CSymbol::IsValidFileComponent(const QString& name)
{
    if (name.isEmpty() || name == QLatin1String(".") || name.contains(QLatin1String("..")))
        return false;
    return std::none_of(name.begin(), name.end(), [](QChar c) {
        return c == QLatin1Char('/') || c == QLatin1Char('\\') || c.unicode() < 0x20 || c.unicode() == 0x7F;
    });
}

QByteArray CSymbol::MakeFileName() const
{
    if (m_period.kind == 'I')
        return m_period.kind + QByteArray::number(m_period.minutes) + '_' + m_name8;
    return QByteArray(1, m_period.kind) + '_' + m_name8;
}

QString CSymbol::FileName() const
{
    return m_symbolName + QLatin1Char('_') + QString::fromLocal8Bit(MakeFileName()) + QStringLiteral(".cjd");
}

bool CSymbol::CanWrite() const
{
    return !m_readOnly && m_file && m_file->HasHeader() && m_file->GetVersion() == CSDTFile::CurrentVersion;
}

int CSymbol::Create(const QString& sourcePath)
{
    QString path = sourcePath;
    if (!path.endsWith(QLatin1Char('/')))
        path += QLatin1Char('/');
    path += FileName();
    m_file = std::make_unique<CSDTFile>(this, path);
    // A file that already holds a series keeps its header: writing ours over it could move
    // its points under another data offset.
    const QFileInfo existing(path);
    if (existing.exists() && existing.size() > 0) {
        m_file->ReadHeaderData(true);
        return m_file->HasHeader() ? 0 : 1;
    }
    if (m_file->Create(path, m_readOnly) != 0)
        return 1;
    m_file->WriteHeaderData();
    return 0;
}

int CSymbol::Open()
{
    return m_file ? m_file->Open(m_readOnly) : 1;
}

int CSymbol::Close()
{
    return m_file ? m_file->Close() : 0;
}

int CSymbol::LoadProperties()
{
    return m_file ? m_file->ReadHeaderData(true) : 1;
}

int CSymbol::SaveProperties()
{
    if (!m_file || m_readOnly)
        return 1;
    if (m_file->Open(false) != 0)
        return 1;
    return m_file->WriteHeaderData();
}

void CSymbol::AddDescription(const QByteArray& name, const QByteArray& value)
{
    STRING_DESCRIPTION d = {};
    std::memcpy(d.name, name.constData(), size_t(std::min<int>(name.size(), 254)));
    std::memcpy(d.value, value.constData(), size_t(std::min<int>(value.size(), 254)));
    m_descriptions.push_back(d);
}

int CSymbol::GetDataPointSize() const
{
    return m_file ? m_file->GetDataPointSize() : 48;
}

int64_t CSymbol::GetDataPointCount()
{
    return m_file ? m_file->GetDataPointCount() : 0;
}

void CSymbol::RequestRange(
    const GET_SYMBOL_DATA_REQUEST& request, int64_t total, int64_t& start, int64_t& count)
{
    start = 0;
    count = request.count;
    switch (request.mode) {
    case DataStoreReadLast:
        count = std::min<int64_t>(count, total);
        start = total - count;
        break;
    case DataStoreReadRange:
        start = std::max<int64_t>(m_file->GetDataPointIndex(request.timeFrom, total) - 1, 0);
        count = m_file->GetDataPointIndex(request.timeTo, total) - start;
        break;
    case DataStoreReadFirst:
        count = std::min<int64_t>(count, total);
        break;
    default:
        break;
    }
    if (count < 0)
        count = 0;
}

void CSymbol::GetDataCount(GET_SYMBOL_DATA_REQUEST& request)
{
    const int64_t total = GetDataPointCount();
    if (request.mode == DataStoreReadLast || request.mode == DataStoreReadFirst) {
        if (request.count > total)
            request.count = int32_t(total);
    } else if (request.mode == DataStoreReadRange) {
        int64_t start, count;
        RequestRange(request, total, start, count);
        request.count = int32_t(std::min<int64_t>(count, INT32_MAX));
    }
}

void CSymbol::GetData(GET_SYMBOL_DATA_REQUEST& request)
{
    const int64_t total = GetDataPointCount();
    int64_t start, count;
    RequestRange(request, total, start, count);
    // Never past the stored points, never past what the buffer holds.
    count = std::min<int64_t>(count, std::max<int64_t>(total - start, 0));
    count = std::min<int64_t>(count, std::max(request.capacity, 0));
    // The newest points are what a read of the last ones asks for, also when the buffer is short.
    if (request.mode == DataStoreReadLast)
        start = total - count;
    request.count = request.points && m_file ? int32_t(m_file->ReadPoints(start, count, request.points)) : 0;
}

void CSymbol::InsertData(int count, const coreCalcDpa* points)
{
    if (!points || count <= 0 || !CanWrite())
        return;
    // Points in rising time order after the newest stored one, the usual case, are appended as
    // they stand.
    const int64_t before = GetDataPointCount();
    int64_t last;
    if ((before == 0 || (m_file->ReadTime(before - 1, last) && last < points[0].time))
        && m_file->AppendRising(before, points, count))
        return;
    std::vector<coreCalcDpa> unique;
    const coreCalcDpa* given = points;
    size_t n = size_t(count);
    const bool rising = std::adjacent_find(points, points + count,
                            [](const coreCalcDpa& a, const coreCalcDpa& b) { return a.time >= b.time; })
        == points + count;
    if (!rising) {
        std::vector<coreCalcDpa> sorted(points, points + count);
        // Of several points with one time the last given wins, as when written one after another.
        std::stable_sort(sorted.begin(), sorted.end(),
            [](const coreCalcDpa& a, const coreCalcDpa& b) { return a.time < b.time; });
        unique.reserve(sorted.size());
        for (const coreCalcDpa& p : sorted) {
            if (!unique.empty() && unique.back().time == p.time)
                unique.back() = p;
            else
                unique.push_back(p);
        }
        given = unique.data();
        n = unique.size();
    }

    const int64_t stored = GetDataPointCount();
    // Points after the newest stored one need no search.
    int64_t newest;
    const bool after = stored > 0 && m_file->ReadTime(stored - 1, newest) && newest < given[0].time;
    const int64_t first = after ? stored : m_file->GetDataPointIndex(given[0].time, stored);
    // Points after every stored one leave the stored bytes untouched: they are appended.
    if (first == stored) {
        m_file->WritePoints(stored, given, int64_t(n));
        return;
    }
    // One point that replaces a stored one is a single small write.
    if (n == 1 && first >= stored - 1) {
        coreCalcDpa last;
        const bool replace
            = first < stored && m_file->ReadPoints(first, 1, &last) == 1 && last.time == given[0].time;
        if (replace || first == stored) {
            m_file->WritePoints(first, given, 1);
            return;
        }
    }
    std::vector<coreCalcDpa> tail(size_t(stored - first));
    if (m_file->ReadPoints(first, int64_t(tail.size()), tail.data()) != int64_t(tail.size()))
        return;
    std::vector<coreCalcDpa> merged;
    merged.reserve(tail.size() + n);
    size_t a = 0, b = 0;
    while (a < tail.size() || b < n) {
        if (b == n || (a < tail.size() && tail[a].time < given[b].time)) {
            merged.push_back(tail[a++]);
        } else {
            if (a < tail.size() && tail[a].time == given[b].time)
                ++a;
            merged.push_back(given[b++]);
        }
    }
    m_file->RewriteFrom(first, merged);
}

#include "modules/datastore/file/csdtfile.h"

#include "modules/datastore/file/csymbol.h"

#include <QFile>
#include <QFileInfo>
#include <QtEndian>

#include <algorithm>
#include <cstring>
#include <unistd.h>

namespace {

const char kTitle[] = "Zizevozuz Ado Data File V2";
constexpr int kPointSize = 48;
constexpr int64_t kCopyBlock = 1 << 16;

uint64_t bitsOf(double value)
{
    uint64_t bits;
    std::memcpy(&bits, &value, sizeof(bits));
    return bits;
}

double doubleOf(uint64_t bits)
{
    double value;
    std::memcpy(&value, &bits, sizeof(value));
    return value;
}

float floatOf(uint32_t bits)
{
    float value;
    std::memcpy(&value, &bits, sizeof(value));
    return value;
}

void encodePoint(const coreCalcDpa& point, unsigned char* out)
{
    qToLittleEndian<int64_t>(point.time, out);
    const double values[5] = { point.open, point.high, point.low, point.close, point.volume };
    for (int i = 0; i < 5; ++i)
        qToLittleEndian<uint64_t>(bitsOf(values[i]), out + 8 + 8 * i);
}

// Widens one stored point of `size` bytes to a 48-byte point.
coreCalcDpa decodePoint(const unsigned char* in, int size)
{
    coreCalcDpa point;
    if (size == kPointSize) {
        point.time = qFromLittleEndian<int64_t>(in);
        double* values[5] = { &point.open, &point.high, &point.low, &point.close, &point.volume };
        for (int i = 0; i < 5; ++i)
            *values[i] = doubleOf(qFromLittleEndian<uint64_t>(in + 8 + 8 * i));
    } else if (size == 24) {
        point.time = qFromLittleEndian<int32_t>(in);
        double* values[5] = { &point.open, &point.high, &point.low, &point.close, &point.volume };
        for (int i = 0; i < 5; ++i)
            *values[i] = floatOf(qFromLittleEndian<uint32_t>(in + 4 + 4 * i));
    } else {
        point.time = qFromLittleEndian<int32_t>(in);
        const double price = floatOf(qFromLittleEndian<uint32_t>(in + 4));
        point.open = point.high = point.low = point.close = price;
        point.volume = floatOf(qFromLittleEndian<uint32_t>(in + 8));
    }
    return point;
}

QByteArray local8(const QString& text)
{
    return text.toLocal8Bit().left(255);
}

} // namespace

CSDTFile::CSDTFile(CSymbol* symbol)
    : m_title(kTitle)
    , m_symbol(symbol)
{
}

CSDTFile::CSDTFile(CSymbol* symbol, const QString& path)
    : m_path(path)
    , m_title(kTitle)
    , m_symbol(symbol)
{
}

CSDTFile::~CSDTFile()
{
    Close();
}

QString CSDTFile::TemporaryName(const QString& path, const QString& suffix)
{
    const QFileInfo info(path);
    const QString name = info.fileName();
    const int dot = name.indexOf(QLatin1Char('.'));
    const QString base = dot < 0 ? name : name.left(dot);
    const QString folder = path.left(path.size() - name.size());
    return folder + base + suffix;
}

bool CSDTFile::OpenStream(const char* mode)
{
    m_stream = std::fopen(QFile::encodeName(m_path).constData(), mode);
    if (!m_stream)
        return false;
    std::setvbuf(m_stream, m_buffer, _IOFBF, sizeof(m_buffer));
    return true;
}

int CSDTFile::Create(const QString& path, bool readOnly)
{
    m_path = path;
    if (m_stream)
        return 0;
    return Open(readOnly);
}

int CSDTFile::Open(bool readOnly)
{
    if (m_stream)
        return 0;
    m_readOnly = readOnly;
    if (OpenStream(readOnly ? "rb" : "r+b"))
        return 0;
    if (!readOnly && OpenStream("w+b"))
        return 0;
    return 1;
}

int CSDTFile::Close()
{
    if (!m_stream)
        return 0;
    std::fflush(m_stream);
    const int result = std::fclose(m_stream);
    m_stream = nullptr;
    return result;
}

int CSDTFile::Read(void* buffer, size_t length)
{
    return m_stream ? int(std::fread(buffer, length, 1, m_stream)) : 0;
}

int CSDTFile::Write(const void* data, size_t length)
{
    return m_stream ? int(std::fwrite(data, length, 1, m_stream)) : 0;
}

int64_t CSDTFile::Seek(int64_t offset, int origin)
{
    if (!m_stream || fseeko(m_stream, offset, origin) != 0)
        return 0;
    return ftello(m_stream);
}

int64_t CSDTFile::Tell()
{
    return m_stream ? int64_t(ftello(m_stream)) : 0;
}

int CSDTFile::GetDataPointSize() const
{
    if (m_version != 1)
        return kPointSize;
    return m_symbol->m_period.kind == 'I' && m_symbol->m_period.minutes == 0 ? 12 : 24;
}

int64_t CSDTFile::SeekToDataPoint(int64_t index)
{
    return Seek(m_dataOffset + index * GetDataPointSize(), SEEK_SET);
}

int64_t CSDTFile::FileSize()
{
    if (!m_stream || fseeko(m_stream, 0, SEEK_END) != 0)
        return 0;
    return ftello(m_stream);
}

int64_t CSDTFile::GetDataPointCount()
{
    if (!m_stream || !m_headerValid)
        return 0;
    const int64_t end = FileSize();
    Seek(m_dataOffset, SEEK_SET);
    return end > m_dataOffset ? (end - m_dataOffset) / GetDataPointSize() : 0;
}

int64_t CSDTFile::GetDataPointIndex(int64_t time)
{
    int64_t lo = -1;
    int64_t hi = GetDataPointCount();
    while (lo + 1 < hi) {
        const int64_t mid = lo + (hi - lo + 1) / 2;
        coreCalcDpa point;
        if (ReadPoints(mid, 1, &point) != 1)
            break;
        if (point.time >= time)
            hi = mid;
        else
            lo = mid;
    }
    return hi;
}

int64_t CSDTFile::ReadPoints(int64_t index, int64_t count, coreCalcDpa* out)
{
    if (!m_stream || !m_headerValid || count <= 0 || index < 0)
        return 0;
    const int size = GetDataPointSize();
    SeekToDataPoint(index);
    std::vector<unsigned char> bytes(size_t(std::min<int64_t>(count, 4096)) * size);
    int64_t done = 0;
    while (done < count) {
        const int64_t step = std::min<int64_t>(count - done, 4096);
        const size_t got = std::fread(bytes.data(), size, size_t(step), m_stream);
        for (size_t i = 0; i < got; ++i)
            out[done + int64_t(i)] = decodePoint(bytes.data() + i * size, size);
        done += int64_t(got);
        if (int64_t(got) < step)
            break;
    }
    return done;
}

bool CSDTFile::WritePointBytes(const coreCalcDpa& point)
{
    unsigned char bytes[kPointSize];
    encodePoint(point, bytes);
    return std::fwrite(bytes, sizeof(bytes), 1, m_stream) == 1;
}

bool CSDTFile::WritePoints(int64_t index, const coreCalcDpa* points, int64_t count)
{
    if (!m_stream || m_version != CurrentVersion)
        return false;
    SeekToDataPoint(index);
    bool ok = true;
    for (int64_t i = 0; i < count && ok; ++i)
        ok = WritePointBytes(points[i]);
    return std::fflush(m_stream) == 0 && ok;
}

bool CSDTFile::RewriteFrom(int64_t index, const std::vector<coreCalcDpa>& points)
{
    if (!m_stream || m_readOnly || m_version != CurrentVersion)
        return false;
    std::fflush(m_stream);
    // The whole file name: names that share their part before the first dot stay apart.
    const QString temporary = m_path + QStringLiteral(".tmp");
    const QByteArray temporaryName = QFile::encodeName(temporary);
    FILE* out = std::fopen(temporaryName.constData(), "wb");
    if (!out)
        return false;
    std::vector<char> block(kCopyBlock);
    std::setvbuf(out, nullptr, _IOFBF, kCopyBlock);
    bool ok = fseeko(m_stream, 0, SEEK_SET) == 0;
    int64_t left = m_dataOffset + index * kPointSize;
    while (ok && left > 0) {
        const size_t step = size_t(std::min<int64_t>(left, kCopyBlock));
        ok = std::fread(block.data(), 1, step, m_stream) == step
            && std::fwrite(block.data(), 1, step, out) == step;
        left -= int64_t(step);
    }
    unsigned char bytes[kPointSize];
    for (size_t i = 0; ok && i < points.size(); ++i) {
        encodePoint(points[i], bytes);
        ok = std::fwrite(bytes, sizeof(bytes), 1, out) == 1;
    }
    ok = std::fflush(out) == 0 && ok;
    ok = ::fsync(fileno(out)) == 0 && ok;
    ok = std::fclose(out) == 0 && ok;
    if (!ok) {
        std::remove(temporaryName.constData());
        return false;
    }
    Close();
    const bool renamed = std::rename(temporaryName.constData(), QFile::encodeName(m_path).constData()) == 0;
    if (!renamed)
        std::remove(temporaryName.constData());
    OpenStream("r+b");
    return renamed && m_stream;
}

bool CSDTFile::WriteText(const QByteArray& text)
{
    unsigned char field[TextFieldSize] = {};
    const int length = std::min<int>(text.size(), TextFieldSize - 1);
    field[0] = static_cast<unsigned char>(length);
    std::memcpy(field + 1, text.constData(), size_t(length));
    return std::fwrite(field, sizeof(field), 1, m_stream) == 1;
}

bool CSDTFile::ReadText(QByteArray& text)
{
    unsigned char field[TextFieldSize];
    if (std::fread(field, sizeof(field), 1, m_stream) != 1)
        return false;
    text = QByteArray(reinterpret_cast<const char*>(field + 1), field[0]);
    return true;
}

template <typename T> bool CSDTFile::WriteNumber(T value)
{
    unsigned char bytes[sizeof(T)];
    qToLittleEndian<T>(value, bytes);
    return std::fwrite(bytes, sizeof(bytes), 1, m_stream) == 1;
}

template <typename T> bool CSDTFile::ReadNumber(T& value)
{
    unsigned char bytes[sizeof(T)];
    if (std::fread(bytes, sizeof(bytes), 1, m_stream) != 1)
        return false;
    value = qFromLittleEndian<T>(bytes);
    return true;
}

int CSDTFile::WriteHeaderData()
{
    if (!m_stream)
        return 0;
    const CSymbol& s = *m_symbol;
    const uint16_t n = uint16_t(std::min<size_t>(s.m_descriptions.size(), 0xFFFF));
    const uint32_t blockSize = 512u * n + 2u;
    // A header of another size would shift the stored points under the new offset.
    const int64_t newOffset = 262 + int64_t(blockSize) + TailSize;
    const int64_t size = FileSize();
    if (m_headerValid && size > m_dataOffset && newOffset != m_dataOffset) {
        Close();
        return 1;
    }
    Seek(0, SEEK_SET);
    bool ok = WriteText(m_title) && WriteNumber<uint16_t>(m_version) && WriteNumber<uint32_t>(blockSize)
        && WriteNumber<uint16_t>(n);
    for (uint16_t i = 0; ok && i < n; ++i) {
        const STRING_DESCRIPTION& d = s.m_descriptions[i];
        ok = WriteText(QByteArray(d.name, int(strnlen(d.name, sizeof(d.name)))))
            && WriteText(QByteArray(d.value, int(strnlen(d.value, sizeof(d.value)))));
    }
    uint32_t parameter;
    std::memcpy(&parameter, &s.m_parameter, sizeof(parameter));
    ok = ok && WriteNumber<uint32_t>(TailSize) && WriteNumber<uint8_t>(0) && WriteText(local8(s.m_symbolName))
        && WriteText(local8(s.m_secondSymbolName)) && WriteNumber<uint8_t>(uint8_t(s.m_period.kind))
        && WriteNumber<int32_t>(s.m_period.minutes) && WriteText(local8(s.m_sourceName))
        && WriteText(s.m_name8.left(255)) && WriteNumber<uint32_t>(parameter);
    m_descriptionBlockSize = blockSize;
    m_tailSize = TailSize;
    m_dataOffset = Tell();
    m_headerValid = ok;
    Close();
    return ok ? 0 : 1;
}

int CSDTFile::ReadHeaderData(bool convert)
{
    if (!m_stream && !OpenStream("rb")) {
        m_headerValid = false;
        return 1;
    }
    CSymbol& s = *m_symbol;
    const int64_t size = FileSize();
    Seek(0, SEEK_SET);
    QByteArray title;
    uint16_t version = 0;
    uint32_t blockSize = 0;
    uint16_t n = 0;
    bool ok = ReadText(title) && ReadNumber(version) && ReadNumber(blockSize) && ReadNumber(n);
    ok = ok && (version == 1 || version == 2) && blockSize >= 2 && uint64_t(n) * 512 <= blockSize - 2
        && 262 + int64_t(blockSize) + 5 <= size;
    std::vector<STRING_DESCRIPTION> descriptions;
    for (uint16_t i = 0; ok && i < n; ++i) {
        QByteArray name, value;
        ok = ReadText(name) && ReadText(value);
        STRING_DESCRIPTION d = {};
        std::memcpy(d.name, name.constData(), size_t(std::min<int>(name.size(), 254)));
        std::memcpy(d.value, value.constData(), size_t(std::min<int>(value.size(), 254)));
        descriptions.push_back(d);
    }
    uint32_t tailSize = 0;
    uint8_t extra = 0;
    ok = ok && Seek(262 + int64_t(blockSize), SEEK_SET) == 262 + int64_t(blockSize) && ReadNumber(tailSize)
        && ReadNumber(extra) && 262 + int64_t(blockSize) + 5 + 257 * int64_t(extra) <= size
        && Seek(257 * int64_t(extra), SEEK_CUR) > 0;
    QByteArray symbol, second, source, name8;
    uint8_t kind = 0;
    int32_t minutes = 0;
    uint32_t parameter = 0;
    ok = ok && ReadText(symbol) && ReadText(second) && ReadNumber(kind) && ReadNumber(minutes)
        && ReadText(source) && ReadText(name8) && ReadNumber(parameter);
    if (ok) {
        m_version = version;
        m_descriptionBlockSize = blockSize;
        m_tailSize = tailSize;
        s.m_descriptions = std::move(descriptions);
        s.m_symbolName = QString::fromLatin1(symbol);
        s.m_secondSymbolName = QString::fromLatin1(second);
        s.m_period.kind = char(kind);
        s.m_period.minutes = kind == 'I' ? minutes : 0;
        s.m_sourceName = QString::fromLatin1(source);
        s.m_name8 = name8;
        std::memcpy(&s.m_parameter, &parameter, sizeof(parameter));
        m_dataOffset = Tell();
    }
    m_headerValid = ok;
    Close();
    if (ok && convert && m_version != CurrentVersion) {
        ConvertFromzqtrCandleToDpaCandle(CurrentVersion);
        return ReadHeaderData(false);
    }
    return ok ? 0 : 1;
}

int CSDTFile::ConvertFromzqtrCandleToDpaCandle(int version)
{
    if (m_version != 1 || !m_headerValid || version != CurrentVersion)
        return 1;
    if (!m_stream && !OpenStream("rb"))
        return 1;
    const QString temporary = TemporaryName(m_path, QStringLiteral(".tmp"));
    CSDTFile target(m_symbol, temporary);
    target.SetVersion(uint16_t(version));
    if (!target.OpenStream("w+b")) {
        Close();
        return 1;
    }
    target.WriteHeaderData();
    bool ok = target.OpenStream("r+b") && target.Seek(0, SEEK_END) == target.m_dataOffset;

    const int oldSize = GetDataPointSize();
    const int64_t total = GetDataPointCount();
    std::vector<unsigned char> in(size_t(ConversionChunk) * oldSize);
    std::vector<unsigned char> out(size_t(ConversionChunk) * kPointSize);
    SeekToDataPoint(0);
    for (int64_t done = 0; ok && done < total; done += ConversionChunk) {
        const size_t step = size_t(std::min<int64_t>(ConversionChunk, total - done));
        ok = std::fread(in.data(), size_t(oldSize), step, m_stream) == step;
        for (size_t i = 0; ok && i < step; ++i)
            encodePoint(decodePoint(in.data() + i * oldSize, oldSize), out.data() + i * kPointSize);
        ok = ok && std::fwrite(out.data(), kPointSize, step, target.m_stream) == step;
    }
    ok = ok && std::fflush(target.m_stream) == 0 && ::fsync(fileno(target.m_stream)) == 0;
    ok = target.Close() == 0 && ok;
    Close();
    const QByteArray temporaryName = QFile::encodeName(temporary);
    if (!ok) {
        std::remove(temporaryName.constData());
        return 1;
    }
    // The old file stays as the backup; the new one replaces it in one rename, so the series'
    // path always names a whole file.
    const QByteArray path = QFile::encodeName(m_path);
    const QByteArray backup = QFile::encodeName(TemporaryName(m_path, QStringLiteral(".old")));
    std::remove(backup.constData());
    if (::link(path.constData(), backup.constData()) != 0
        && !QFile::copy(m_path, QFile::decodeName(backup))) {
        std::remove(temporaryName.constData());
        return 1;
    }
    if (std::rename(temporaryName.constData(), path.constData()) != 0) {
        std::remove(temporaryName.constData());
        return 2;
    }
    return 0;
}

void CSDTFile::SetVersion(uint16_t version)
{
    m_version = version;
    m_title = kTitle;
}

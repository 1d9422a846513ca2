/*
 * Keeps one series of bars in one file: a header with the series' names and descriptions, then
 * points of fixed size in rising time order up to the file's end. Reading or writing the header
 * closes the file, so callers open it again before they work with points. The number of points is
 * not stored but worked out from the file size. Point access mixes a buffered stream with direct
 * calls on its descriptor, which is why the stream is flushed in between. Whole-file changes are
 * written to a temporary file and renamed over the old one.
 */
#include "modules/datastore/file/csdtfile.h"

#include "modules/datastore/file/csymbol.h"

#include <QFile>
#include <QFileInfo>
#include <QtEndian>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <functional>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const char kTitle[] = "Zizevozuz Ado Data File V2";
constexpr int kPointSize = 48;
// ReadPoints loads stored bytes straight into coreCalcDpa records, which needs both to be 48 bytes
// long.
static_assert(sizeof(coreCalcDpa) == kPointSize, "a stored point fills its record");
constexpr int64_t kCopyBlock = 1 << 16;
// Points moved per call: large enough that a call's cost is spread thin, small enough to stay
// in the processor's cache between the transfer and the pass over their fields.
constexpr int64_t kPointBlock = 5461;
// The block buffer of the calling thread: reads and writes of many points go through it.
unsigned char* pointBlock()
{
    // 5461 points of 48 bytes take 262128 bytes, just under 256 KiB. Each thread has one such
    // buffer, so a method must be done with its contents before it calls another one that fills
    // it.
    thread_local std::vector<unsigned char> block(size_t(kPointBlock) * kPointSize);
    return block.data();
}

// Rising points appended per write: a block checked for its order is still in the cache when
// it is written.
constexpr int64_t kAppendBlock = 4096;

// A lower-bound search reads the rest of its window at once when it is this small.
constexpr int64_t kSearchWindow = 42;

// Moves `length` bytes between memory and the file at `offset`, past interruptions and short
// transfers; a read answers the bytes it got.
size_t readAt(int fd, void* buffer, size_t length, int64_t offset)
{
    size_t done = 0;
    while (done < length) {
        const ssize_t got
            = ::pread(fd, static_cast<char*>(buffer) + done, length - done, off_t(offset) + off_t(done));
        if (got < 0 && errno == EINTR)
            continue;
        // Zero is the end of the file and a negative number an error; both end the loop, and the
        // caller sees them as a count below `length`.
        if (got <= 0)
            break;
        done += size_t(got);
    }
    return done;
}

bool writeAt(int fd, const void* data, size_t length, int64_t offset)
{
    size_t done = 0;
    while (done < length) {
        const ssize_t put
            = ::pwrite(fd, static_cast<const char*>(data) + done, length - done, off_t(offset) + off_t(done));
        if (put < 0 && errno == EINTR)
            continue;
        // A write that moves nothing counts as a failure, otherwise the loop might never end.
        // Bytes written before the failure stay in the file.
        if (put <= 0)
            return false;
        done += size_t(put);
    }
    return true;
}

// Cuts the file back to `size` bytes; a file that cannot be cut keeps its tail.
void cutTo(int fd, int64_t size)
{
    while (::ftruncate(fd, off_t(size)) != 0 && errno == EINTR) { }
}

uint64_t bitsOf(double value)
{
    // Copying the bytes is the defined way to see a double as an integer; a pointer cast would
    // break the aliasing rules.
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
    qToLittleEndian<uint64_t>(bitsOf(point.open), out + 8);
    qToLittleEndian<uint64_t>(bitsOf(point.high), out + 16);
    qToLittleEndian<uint64_t>(bitsOf(point.low), out + 24);
    qToLittleEndian<uint64_t>(bitsOf(point.close), out + 32);
    qToLittleEndian<uint64_t>(bitsOf(point.volume), out + 40);
}

// Widens one stored point of `size` bytes to a 48-byte point.
coreCalcDpa decodePoint(const unsigned char* in, int size)
{
    // The point is built in a local variable because ReadPoints passes the very record that will
    // receive the result: writing there directly would change bytes still to be decoded.
    coreCalcDpa point;
    if (size == kPointSize) {
        point.time = qFromLittleEndian<int64_t>(in);
        point.open = doubleOf(qFromLittleEndian<uint64_t>(in + 8));
        point.high = doubleOf(qFromLittleEndian<uint64_t>(in + 16));
        point.low = doubleOf(qFromLittleEndian<uint64_t>(in + 24));
        point.close = doubleOf(qFromLittleEndian<uint64_t>(in + 32));
        point.volume = doubleOf(qFromLittleEndian<uint64_t>(in + 40));
    } else if (size == 24) {
        // The 24-byte form holds a 4-byte time and five 4-byte floats, at offsets 4, 8, 12, 16 and
        // 20.
        point.time = qFromLittleEndian<int32_t>(in);
        double* values[5] = { &point.open, &point.high, &point.low, &point.close, &point.volume };
        for (int i = 0; i < 5; ++i)
            *values[i] = floatOf(qFromLittleEndian<uint32_t>(in + 4 + 4 * i));
    } else {
        // The 12-byte form has a time, one price and a volume; the price fills open, high, low and
        // close alike.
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

void appendText(QByteArray& out, const QByteArray& text)
{
    // A text field has a fixed size whatever the text: one length byte, the text and zeros. "abc"
    // is stored as the byte 3, three letters and 252 zeros, and a text above 255 bytes is cut
    // because the length byte can't tell more.
    const int length = std::min<int>(text.size(), CSDTFile::TextFieldSize - 1);
    out.append(char(length));
    out.append(text.constData(), length);
    out.append(CSDTFile::TextFieldSize - 1 - length, '\0');
}

template <typename T> void appendNumber(QByteArray& out, T value)
{
    unsigned char bytes[sizeof(T)];
    qToLittleEndian<T>(value, bytes);
    out.append(reinterpret_cast<const char*>(bytes), int(sizeof(T)));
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

// Replaces everything after the first dot of the file name: "data/EUR.60.bin" with the suffix
// ".old" gives "data/EUR.old". Files that differ only after the first dot therefore share the
// result.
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
    // The buffer has to be set before the first transfer. It is a member of this object, so the
    // stream must be closed before the object goes, which the destructor does.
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
    // "w+b" empties a file that exists, so it is tried only after "r+b" has failed, as it does for
    // a missing file.
    if (!readOnly && OpenStream("w+b"))
        return 0;
    return 1;
}

int CSDTFile::Close()
{
    // The file may be changed by others while it is closed, so the remembered search must not
    // outlive the stream.
    m_search.valid = false;
    if (!m_stream)
        return 0;
    std::fflush(m_stream);
    const int result = std::fclose(m_stream);
    m_stream = nullptr;
    return result;
}

int CSDTFile::Read(void* buffer, size_t length)
{
    // The block is asked for as one item: the result is 1 for a complete block and 0 for anything
    // shorter, never a number of bytes.
    return m_stream ? int(std::fread(buffer, length, 1, m_stream)) : 0;
}

int CSDTFile::Write(const void* data, size_t length)
{
    m_search.valid = false;
    return m_stream ? int(std::fwrite(data, length, 1, m_stream)) : 0;
}

// Answers the new position, or 0 on failure. A move to the start also gives 0, so success can be
// told from the result only for positions above 0.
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
    // Version 1 used two sizes, chosen by the series' period. The period in m_symbol must
    // therefore come from this file's header before any point is located.
    return m_symbol->m_period.kind == 'I' && m_symbol->m_period.minutes == 0 ? 12 : 24;
}

int64_t CSDTFile::SeekToDataPoint(int64_t index)
{
    return Seek(m_dataOffset + index * GetDataPointSize(), SEEK_SET);
}

int64_t CSDTFile::FileSize()
{
    // Whatever the stream still holds is written out first, so that the size counts it.
    struct stat info;
    if (!m_stream || std::fflush(m_stream) != 0 || ::fstat(fileno(m_stream), &info) != 0)
        return 0;
    return int64_t(info.st_size);
}

int64_t CSDTFile::GetDataPointCount()
{
    if (!m_stream || !m_headerValid)
        return 0;
    const int64_t end = FileSize();
    // The division drops an incomplete last point: 100 bytes after the header count as 2 points of
    // 48 bytes.
    return end > m_dataOffset ? (end - m_dataOffset) / GetDataPointSize() : 0;
}

bool CSDTFile::ReadTimes(int64_t index, int64_t count, int64_t* times)
{
    // Whole points are read although only their times are wanted; 42 points of 48 bytes need 2016
    // bytes of stack. pread leaves the stream's position alone but does not see bytes still held
    // in the stream's buffer.
    unsigned char bytes[kSearchWindow * kPointSize];
    const int size = GetDataPointSize();
    const size_t length = size_t(count) * size;
    if (count <= 0 || count > kSearchWindow
        || ::pread(fileno(m_stream), bytes, length, off_t(m_dataOffset + index * size)) != ssize_t(length))
        return false;
    for (int64_t i = 0; i < count; ++i) {
        const unsigned char* point = bytes + i * size;
        times[i] = size == kPointSize ? qFromLittleEndian<int64_t>(point) : qFromLittleEndian<int32_t>(point);
    }
    return true;
}

bool CSDTFile::ReadTime(int64_t index, int64_t& time)
{
    return m_stream && m_headerValid && index >= 0 && ReadTimes(index, 1, &time);
}

// Finds the first point that is not older than `time`, or answers `count` when all are older. With
// stored times 10, 20 and 30, the time 5 gives 0, 20 gives 1, 25 gives 2 and 31 gives 3. The
// points must be sorted by time, and `count` must be the number stored.
int64_t CSDTFile::GetDataPointIndex(int64_t time, int64_t count)
{
    if (!m_stream || !m_headerValid || count <= 0)
        return 0;
    // The border times are read once and kept while the count stays the same. A write can change
    // times without changing the count, so the writing methods reset `valid` themselves.
    if (!m_search.valid || m_search.count != count) {
        int64_t first, last;
        if (!ReadTimes(0, 1, &first) || !ReadTimes(count - 1, 1, &last))
            return count;
        m_search = { true, count, first, last, false, 0, 0 };
    }
    // Ranges read one after another share their borders.
    if (m_search.answered && m_search.time == time)
        return m_search.index;
    int64_t lo = 0;
    int64_t hi = count - 1;
    // Times outside the stored range get neighbouring borders, -1 and 0 or count - 1 and count, so
    // the loop below is skipped and no further point is read.
    if (time <= m_search.firstTime) {
        lo = -1;
        hi = 0;
    } else if (time > m_search.lastTime) {
        lo = count - 1;
        hi = count;
    }
    // The point at lo is older than `time`, the one at hi is not. A window of times is read
    // where the times around suggest the answer (bars are mostly evenly spaced); a guess that
    // does not halve the interval is followed by a window in its middle.
    int64_t loTime = m_search.firstTime;
    int64_t hiTime = m_search.lastTime;
    bool halve = false;
    int64_t times[kSearchWindow];
    while (lo + 1 < hi) {
        const int64_t inner = hi - lo - 1;
        int64_t from = lo + 1;
        int64_t n = inner;
        if (inner > kSearchWindow) {
            double share = 0.5;
            if (!halve && hiTime > loTime)
                share = std::clamp(
                    (double(time) - double(loTime)) / (double(hiTime) - double(loTime)), 0.0, 1.0);
            n = kSearchWindow;
            // The window is centred on the guess and kept between the borders. With points 60
            // apart, lo 0, hi 1001 and a time 15000 after the first, the share is 0.24975: the
            // window starts at 1 + 249 - 21 = 229 and covers 229 to 270, which holds the answer,
            // 250.
            from = std::clamp(lo + 1 + int64_t(double(inner) * share) - n / 2, lo + 1, hi - n);
        }
        if (!ReadTimes(from, n, times))
            return hi;
        const int64_t before = hi - lo;
        // A result of 0 means that the answer is the window's first point or an earlier one, a
        // result of n that it lies behind the window. Anything between settles it, and lo is set
        // next to hi to end the loop.
        const int64_t at = std::lower_bound(times, times + n, time) - times;
        if (at == 0) {
            hi = from;
            hiTime = times[0];
        } else if (at == n) {
            lo = from + n - 1;
            loTime = times[n - 1];
        } else {
            hi = from + at;
            lo = hi - 1;
        }
        // A middle step is followed by a guess again. Since every poor guess is paid for with a
        // halving, unevenly spaced bars can't turn the search into a walk through the whole file.
        halve = !halve && (hi - lo) * 2 > before;
    }
    m_search.answered = true;
    m_search.time = time;
    m_search.index = hi;
    return hi;
}

// Answers how many points were delivered, which is less than `count` at the file's end or after an
// error. Only that many records of `out` may be used: a partly read point can have left bytes in
// the next one.
int64_t CSDTFile::ReadPoints(int64_t index, int64_t count, coreCalcDpa* out)
{
    if (!m_stream || !m_headerValid || count <= 0 || index < 0)
        return 0;
    const int size = GetDataPointSize();
    if (size == kPointSize) {
        // Points of the current form are read, a block at a time, into the records they are
        // asked for and decoded there field by field while the block is in the cache. They are
        // read from the file itself, once the stream has written out what it holds.
        if (std::fflush(m_stream) != 0)
            return 0;
        const int fd = fileno(m_stream);
        int64_t done = 0;
        while (done < count) {
            const int64_t step = std::min<int64_t>(count - done, kPointBlock);
            coreCalcDpa* into = out + done;
            const int64_t got = int64_t(
                readAt(fd, into, size_t(step) * kPointSize, m_dataOffset + (index + done) * kPointSize)
                / kPointSize);
            for (int64_t i = 0; i < got; ++i)
                into[i] = decodePoint(reinterpret_cast<const unsigned char*>(into + i), kPointSize);
            done += got;
            if (got < step)
                break;
        }
        return done;
    }
    // Version 1 points are smaller than the records, so they can't be decoded in place and go
    // through the thread's block buffer, read by the stream.
    SeekToDataPoint(index);
    const int64_t block = std::min<int64_t>(count, kPointBlock);
    unsigned char* bytes = pointBlock();
    int64_t done = 0;
    while (done < count) {
        const int64_t step = std::min<int64_t>(count - done, block);
        const size_t got = std::fread(bytes, size, size_t(step), m_stream);
        for (size_t i = 0; i < got; ++i)
            out[done + int64_t(i)] = decodePoint(bytes + i * size, size);
        done += int64_t(got);
        if (int64_t(got) < step)
            break;
    }
    return done;
}

// Writes to the stream it is given, not to m_stream, so RewriteFrom can fill a temporary file with
// it while the old file is still open.
bool CSDTFile::WritePointBlocks(FILE* stream, const coreCalcDpa* points, int64_t count)
{
    const int64_t block = std::min<int64_t>(count, kPointBlock);
    unsigned char* bytes = pointBlock();
    for (int64_t done = 0; done < count;) {
        const int64_t step = std::min<int64_t>(count - done, block);
        for (int64_t i = 0; i < step; ++i)
            encodePoint(points[done + i], bytes + i * kPointSize);
        if (std::fwrite(bytes, kPointSize, size_t(step), stream) != size_t(step))
            return false;
        done += step;
    }
    return true;
}

// Overwrites or appends without checking order or position. An index equal to the stored count
// appends; a larger one would leave a gap of zero bytes that counts as points.
bool CSDTFile::WritePoints(int64_t index, const coreCalcDpa* points, int64_t count)
{
    if (!m_stream || m_version != CurrentVersion)
        return false;
    // Reset before the first byte is written, because a write that fails halfway has changed the
    // file too.
    m_search.valid = false;
    // Encoded a block at a time and written straight to the points' place in the file: a seek
    // of the stream would read the block around it first.
    if (std::fflush(m_stream) != 0)
        return false;
    const int fd = fileno(m_stream);
    unsigned char* bytes = pointBlock();
    for (int64_t done = 0; done < count;) {
        const int64_t step = std::min<int64_t>(count - done, kPointBlock);
        for (int64_t i = 0; i < step; ++i)
            encodePoint(points[done + i], bytes + i * kPointSize);
        if (!writeAt(fd, bytes, size_t(step) * kPointSize, m_dataOffset + (index + done) * kPointSize))
            return false;
        done += step;
    }
    return true;
}

// Answers false only when the times do not rise, and the file then has its `stored` points again.
// With 5000 points and a fault in the second block, the 4096 already written are cut off. The
// first new point is not compared with the last stored one; the caller has to make sure that it is
// later.
bool CSDTFile::AppendRising(int64_t stored, const coreCalcDpa* points, int64_t count)
{
    // Equal times count as a fault too, so no two appended points share a time.
    const auto notRising = [](const coreCalcDpa& a, const coreCalcDpa& b) { return a.time >= b.time; };
    for (int64_t done = 0; done < count;) {
        const int64_t step = std::min<int64_t>(count - done, kAppendBlock);
        const coreCalcDpa* from = points + done;
        // Each block is checked, with the point before it, just before it is written: it is
        // then still in the processor's cache.
        if (std::adjacent_find(done > 0 ? from - 1 : from, from + step, notRising) != from + step) {
            m_search.valid = false;
            if (done > 0)
                cutTo(fileno(m_stream), m_dataOffset + stored * kPointSize);
            return false;
        }
        // A failed write ends the insert, as any other write of points does.
        if (!WritePoints(stored + done, from, step))
            return true;
        done += step;
    }
    return true;
}

// Answers 0 when the new file is in place, 1 when writing or the backup failed and 2 when the
// rename failed. In both failures the path still names the old file. `write` may read m_stream,
// which stays open until it returns.
int CSDTFile::ReplaceFile(const std::function<bool(FILE*)>& write, const QString& backup)
{
    // The whole file name: names that share their part before the first dot stay apart.
    const QByteArray temporaryName = QFile::encodeName(m_path + QStringLiteral(".tmp"));
    FILE* out = std::fopen(temporaryName.constData(), "wb");
    if (!out)
        return 1;
    std::setvbuf(out, nullptr, _IOFBF, kCopyBlock);
    bool ok = write(out);
    // The calls stand left of `ok` so that they run even after a failure; the stream has to be
    // closed in any case. The data is synced before the rename, so that a crash can't leave the
    // path naming a file whose contents never reached the disk.
    ok = std::fflush(out) == 0 && ok;
    ok = ::fsync(fileno(out)) == 0 && ok;
    ok = std::fclose(out) == 0 && ok;
    const bool reopen = m_stream != nullptr;
    Close();
    const QByteArray path = QFile::encodeName(m_path);
    if (ok && !backup.isEmpty()) {
        // The old file stays as the backup, by a second name for the same bytes where possible.
        const QByteArray backupName = QFile::encodeName(backup);
        // Neither link nor QFile::copy replaces an existing file, so an older backup has to go
        // first.
        std::remove(backupName.constData());
        ok = ::link(path.constData(), backupName.constData()) == 0 || QFile::copy(m_path, backup);
    }
    int result = ok ? 0 : 1;
    if (ok && std::rename(temporaryName.constData(), path.constData()) != 0)
        result = 2;
    if (result != 0)
        std::remove(temporaryName.constData());
    // The old stream would still belong to the replaced file. Reopening can fail, so a caller that
    // goes on working has to check m_stream, as RewriteFrom does.
    if (reopen)
        OpenStream(m_readOnly ? "rb" : "r+b");
    return result;
}

// Keeps the header and the first `index` points and puts `points` in place of all that follows, so
// the caller must pass every later point it wants to keep.
bool CSDTFile::RewriteFrom(int64_t index, const std::vector<coreCalcDpa>& points)
{
    if (!m_stream || m_readOnly || m_version != CurrentVersion)
        return false;
    std::fflush(m_stream);
    const int result = ReplaceFile([&](FILE* out) {
        std::vector<char> block(kCopyBlock);
        bool ok = fseeko(m_stream, 0, SEEK_SET) == 0;
        // With the points starting at byte 2000 and an index of 10, the first 2480 bytes are
        // copied unchanged.
        int64_t left = m_dataOffset + index * kPointSize;
        while (ok && left > 0) {
            const size_t step = size_t(std::min<int64_t>(left, kCopyBlock));
            ok = std::fread(block.data(), 1, step, m_stream) == step
                && std::fwrite(block.data(), 1, step, out) == step;
            left -= int64_t(step);
        }
        return ok && WritePointBlocks(out, points.data(), int64_t(points.size()));
    });
    return result == 0 && m_stream;
}

bool CSDTFile::ReadText(QByteArray& text)
{
    unsigned char field[TextFieldSize];
    if (std::fread(field, sizeof(field), 1, m_stream) != 1)
        return false;
    text = QByteArray(reinterpret_cast<const char*>(field + 1), field[0]);
    return true;
}

template <typename T> bool CSDTFile::ReadNumber(T& value)
{
    unsigned char bytes[sizeof(T)];
    if (std::fread(bytes, sizeof(bytes), 1, m_stream) != 1)
        return false;
    value = qFromLittleEndian<T>(bytes);
    return true;
}

QByteArray CSDTFile::HeaderBytes(uint16_t version) const
{
    const CSymbol& s = *m_symbol;
    // The count is stored in 16 bits, so descriptions beyond 65535 are left out. WriteHeaderData
    // applies the same limit, which keeps its block size equal to the one written here.
    const uint16_t n = uint16_t(std::min<size_t>(s.m_descriptions.size(), 0xFFFF));
    QByteArray out;
    out.reserve(int(262 + 512u * n + 2 + TailSize));
    appendText(out, m_title);
    appendNumber<uint16_t>(out, version);
    // The block size counts the 2-byte number of descriptions and two 256-byte texts for each: 3
    // descriptions give 1538.
    appendNumber<uint32_t>(out, 512u * n + 2u);
    appendNumber<uint16_t>(out, n);
    for (uint16_t i = 0; i < n; ++i) {
        const STRING_DESCRIPTION& d = s.m_descriptions[i];
        appendText(out, QByteArray(d.name, int(strnlen(d.name, sizeof(d.name)))));
        appendText(out, QByteArray(d.value, int(strnlen(d.value, sizeof(d.value)))));
    }
    uint32_t parameter;
    std::memcpy(&parameter, &s.m_parameter, sizeof(parameter));
    appendNumber<uint32_t>(out, TailSize);
    // The number of extra 257-byte records, which ReadHeaderData skips; none are written here.
    appendNumber<uint8_t>(out, 0);
    appendText(out, local8(s.m_symbolName));
    appendText(out, local8(s.m_secondSymbolName));
    appendNumber<uint8_t>(out, uint8_t(s.m_period.kind));
    appendNumber<int32_t>(out, s.m_period.minutes);
    appendText(out, local8(s.m_sourceName));
    appendText(out, s.m_name8.left(255));
    appendNumber<uint32_t>(out, parameter);
    return out;
}

// Once a stream is open, every way out closes it, so the caller must open the file again before it
// touches points.
int CSDTFile::WriteHeaderData()
{
    if (!m_stream)
        return 0;
    const QByteArray header = HeaderBytes(m_version);
    const uint32_t blockSize
        = 512u * uint16_t(std::min<size_t>(m_symbol->m_descriptions.size(), 0xFFFF)) + 2u;
    const int64_t newOffset = header.size();
    const int64_t size = FileSize();
    const bool hasPoints = m_headerValid && size > m_dataOffset;
    // A header of another size would shift the stored points under the new offset.
    if (hasPoints && newOffset != m_dataOffset) {
        Close();
        return 1;
    }
    bool ok;
    // A file that has content but no valid header is written in place as well, so bytes behind the
    // header are not thrown away. A read-only file also comes here, where its stream refuses the
    // write, instead of being replaced through its folder.
    if (m_readOnly || hasPoints || (!m_headerValid && size > 0)) {
        // In place, in one write: the points stay where they are.
        ok = fseeko(m_stream, 0, SEEK_SET) == 0
            && std::fwrite(header.constData(), size_t(header.size()), 1, m_stream) == 1
            && std::fflush(m_stream) == 0;
    } else {
        // A file of a header alone is replaced whole, so a header cut short never stays behind.
        ok = ReplaceFile([&](FILE* out) {
            return std::fwrite(header.constData(), size_t(header.size()), 1, out) == 1;
        }) == 0;
    }
    Close();
    m_descriptionBlockSize = blockSize;
    m_tailSize = TailSize;
    m_dataOffset = newOffset;
    m_headerValid = ok;
    return ok ? 0 : 1;
}

// Opens the file if needed and leaves it closed. The symbol and the offsets are filled only after
// every field has been read and checked, so a damaged file leaves the symbol as it was.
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
    // 262 is the title field with the version and block size, 256 + 2 + 4 bytes, and 5 is the tail
    // size with the extra count. Three descriptions need a block of at least 1538 bytes and so a
    // file of at least 1805. The sums use 64 bits, so a huge stored size can't wrap around and
    // pass.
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
    // The position comes from the block size, not from the descriptions read, because the block
    // may be longer than they are. Seek answers 0 on failure, which both comparisons reject.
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
        // Minutes have a meaning only for the kind 'I'; for other kinds the stored number is
        // dropped.
        s.m_period.minutes = kind == 'I' ? minutes : 0;
        s.m_sourceName = QString::fromLatin1(source);
        s.m_name8 = name8;
        std::memcpy(&s.m_parameter, &parameter, sizeof(parameter));
        // The points start right behind the last header field. Taken before Close, since Tell
        // answers 0 without a stream.
        m_dataOffset = Tell();
    }
    m_headerValid = ok;
    Close();
    if (ok && convert && m_version != CurrentVersion) {
        ConvertFromzqtrCandleToDpaCandle(CurrentVersion);
        // Read again without conversion, to take over the new version and offset. If the
        // conversion failed, this reads the old file in its old form, and the call can't repeat
        // itself endlessly.
        return ReadHeaderData(false);
    }
    return ok ? 0 : 1;
}

// Rewrites a version 1 file in the current form and keeps the old one under the ".old" name. The
// header comes from m_symbol, so ReadHeaderData must have filled it from this file. m_version and
// m_dataOffset still describe the old file afterwards, until the header is read again.
int CSDTFile::ConvertFromzqtrCandleToDpaCandle(int version)
{
    if (m_version != 1 || !m_headerValid || version != CurrentVersion)
        return 1;
    if (!m_stream && !OpenStream("rb"))
        return 1;
    const QByteArray header = HeaderBytes(uint16_t(version));
    // Size and count are taken while m_version is still 1, since both depend on it.
    const int oldSize = GetDataPointSize();
    const int64_t total = GetDataPointCount();
    const int result = ReplaceFile(
        [&](FILE* out) {
            std::vector<unsigned char> in(size_t(ConversionChunk) * oldSize);
            std::vector<unsigned char> converted(size_t(ConversionChunk) * kPointSize);
            bool ok = std::fwrite(header.constData(), size_t(header.size()), 1, out) == 1;
            SeekToDataPoint(0);
            for (int64_t done = 0; ok && done < total; done += ConversionChunk) {
                const size_t step = size_t(std::min<int64_t>(ConversionChunk, total - done));
                // A short read fails the whole conversion, so the old file stays in place rather
                // than giving way to one with fewer points.
                ok = std::fread(in.data(), size_t(oldSize), step, m_stream) == step;
                for (size_t i = 0; ok && i < step; ++i)
                    encodePoint(
                        decodePoint(in.data() + i * oldSize, oldSize), converted.data() + i * kPointSize);
                ok = ok && std::fwrite(converted.data(), kPointSize, step, out) == step;
            }
            return ok;
        },
        TemporaryName(m_path, QStringLiteral(".old")));
    // The series' path always names a whole file: the old one until the rename, then the new one.
    Close();
    return result;
}

// Changes only what this object holds: the point size used from now on, whether points may be
// written, and the next header. The file keeps its form until something is written.
void CSDTFile::SetVersion(uint16_t version)
{
    m_version = version;
    m_title = kTitle;
}

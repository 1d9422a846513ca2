/*
 * Works on one byte buffer, m_data, which the constructor loads from the file. Lookups find the
 * header line with FindSection and then scan the lines below it with FindKey, so the positions
 * passed around are byte offsets that hold only until the next edit. The typed readers and writers
 * convert to and from text around ReadString and WriteString. Changes to pairs go through SetPair,
 * which edits the buffer and then calls Flush. Enumeration keeps its own offset between calls, so
 * findFirstSection must come before findNextSection.
 */
#include "common/ini/inifiles.h"

#include "api/zqtypes.h"
#include "common/files/savefile.h"
#include "common/text/fixedcopy.h"

#include <QByteArray>
#include <QFile>

#include <cctype>
#include <charconv>
#include <climits>
#include <cstdlib>
#include <cstring>

namespace {

// A half-open range: end is one past the last character. It owns nothing and has no terminator, so
// it must not be used after the text it points into changes.
struct Span
{
    const char* begin;
    const char* end;
};

// Only the space character is trimmed; a tab stays part of the key or value. A text of spaces
// alone ends up empty, as both loops stop where begin meets end.
Span TrimSpaces(Span text)
{
    while (text.begin < text.end && *text.begin == ' ')
        ++text.begin;
    while (text.end > text.begin && text.end[-1] == ' ')
        --text.end;
    return text;
}

// The line [start, *next): without its line end; *next is past the line feed.
Span LineAt(const char* data, int length, int start, int* next)
{
    int stop = start;
    while (stop < length && data[stop] != '\n')
        ++stop;
    *next = stop < length ? stop + 1 : stop;
    // A CR before the line feed stays in the span, and SplitPair cuts it from the value. For
    // "a=1\r\nb=2" with start 0 the line is "a=1\r" and *next is 5.
    return Span { data + start, data + stop };
}

// A pair: the key before the first '=', the value after it up to CR or LF.
bool SplitPair(Span line, Span* key, Span* value)
{
    const char* equals
        = static_cast<const char*>(std::memchr(line.begin, '=', size_t(line.end - line.begin)));
    if (!equals)
        return false;
    *key = TrimSpaces(Span { line.begin, equals });
    const char* valueEnd = equals + 1;
    while (valueEnd < line.end && *valueEnd != '\r' && *valueEnd != '\n')
        ++valueEnd;
    *value = TrimSpaces(Span { equals + 1, valueEnd });
    return true;
}

bool SameKey(Span key, const char* wanted)
{
    const size_t length = std::strlen(wanted);
    // The lengths must match before the loop, which would otherwise run past the end of a shorter
    // key or accept a mere prefix.
    if (size_t(key.end - key.begin) != length)
        return false;
    for (size_t i = 0; i < length; ++i) {
        // toupper is undefined for negative values other than EOF, so bytes above 127 need the
        // cast.
        if (std::toupper(static_cast<unsigned char>(key.begin[i]))
            != std::toupper(static_cast<unsigned char>(wanted[i])))
            return false;
    }
    return true;
}

// size counts the terminator: with size 4, "hello" is stored as "hel" and a null. A null dst or a
// size below 1 writes nothing.
void CopyCut(Span text, char* dst, int size)
{
    if (!dst || size <= 0)
        return;
    const int length = int(text.end - text.begin) < size - 1 ? int(text.end - text.begin) : size - 1;
    std::memcpy(dst, text.begin, size_t(length));
    dst[length] = 0;
}

int CInteger(const char* text)
{
    const long value = std::strtol(text, nullptr, 10);
    // long can be wider than int, so the value is clamped: "3000000000" gives 2147483647 rather
    // than a wrapped number.
    return value < INT_MIN ? INT_MIN : value > INT_MAX ? INT_MAX : int(value);
}

// atof without the process locale: leading white space and '+' are allowed, trailing
// text is ignored, and no number reads as 0.
double CDouble(const char* text)
{
    while (std::isspace(static_cast<unsigned char>(*text)))
        ++text;
    if (*text == '+')
        ++text;
    double value = 0.0;
    // from_chars accepts neither leading white space nor '+', hence the skipping above. On failure
    // it leaves value at 0.
    std::from_chars(text, text + std::strlen(text), value);
    return value;
}

} // namespace

// m_endFlag starts true, so findNextSection answers 0 until findFirstSection has found a section.
inifiles::inifiles(const char* path, bool writeBack)
    : m_sectionStart(-1)
    , m_enumerationOffset(0)
    , m_endFlag(true)
    , m_writeBack(writeBack)
    , m_data(512)
{
    Common::CopyFixed(m_path, path);
    QFile file(QString::fromLocal8Bit(m_path));
    if (file.open(QIODevice::ReadOnly)) {
        const QByteArray bytes = file.readAll();
        m_data.increaseBuffer(bytes.constData(), int(bytes.size()));
    } else if (m_writeBack && m_path[0]) {
        // Only a missing file is made; one that exists but cannot be read is not emptied.
        file.open(QIODevice::WriteOnly | QIODevice::NewOnly);
    }
}

int inifiles::FindSection(const char* section) const
{
    if (!section)
        return -1;
    const QByteArray header = "[" + QByteArray(section) + "]";
    int start = 0;
    int end = 0;
    while (m_data.findData(start, header.constData(), &end) == 0) {
        // A header counts only at the start of a line, not inside another line's value.
        if (start == 0 || m_data[start - 1] == '\n')
            return start;
        // Steps past the rejected match, or the search would find the same bytes again.
        ++start;
    }
    return -1;
}

// Sets lineStart and lineEnd only on success and sectionEnd only on failure, so callers must test
// the result first. The scan begins on the line after the header and stops at a line starting with
// '[' or at the end of the data. Of duplicate keys the first wins. A null key matches nothing.
bool inifiles::FindKey(int header, const char* key, int* lineStart, int* lineEnd, int* sectionEnd) const
{
    const char* data = m_data.data();
    const int length = m_data.length();
    int offset = 0;
    LineAt(data, length, header, &offset);
    while (offset < length && data[offset] != '[') {
        int next = 0;
        const Span line = LineAt(data, length, offset, &next);
        Span lineKey, value;
        if (key && SplitPair(line, &lineKey, &value) && SameKey(lineKey, key)) {
            *lineStart = offset;
            *lineEnd = next;
            return true;
        }
        offset = next;
    }
    *sectionEnd = offset;
    return false;
}

int inifiles::ReadString(const char* section, const char* key, const char* defaultValue, char* dst, int size)
{
    const int header = FindSection(section);
    int lineStart = 0, lineEnd = 0, sectionEnd = 0;
    if (header >= 0 && FindKey(header, key, &lineStart, &lineEnd, &sectionEnd)) {
        int next = 0;
        Span lineKey, value;
        // FindKey has already split this line, so the result needs no check.
        SplitPair(LineAt(m_data.data(), m_data.length(), lineStart, &next), &lineKey, &value);
        CopyCut(value, dst, size);
        return 0;
    }
    // A null default counts as empty text, so both CopyCut and SetPair get a real string.
    const char* fallback = defaultValue ? defaultValue : "";
    CopyCut(Span { fallback, fallback + std::strlen(fallback) }, dst, size);
    if (m_writeBack)
        SetPair(section, key, fallback);
    return 1;
}

int inifiles::ReadInteger(const char* section, const char* key, int defaultValue)
{
    char value[1024];
    const QByteArray fallback = QByteArray::number(defaultValue);
    if (ReadString(section, key, fallback.constData(), value, sizeof(value)) != 0)
        return defaultValue;
    return CInteger(value);
}

double inifiles::ReadDouble(const char* section, const char* key, double defaultValue)
{
    char value[1024];
    const QByteArray fallback = QByteArray::number(defaultValue, 'f', 6);
    // The default is returned at full precision, while writeBack stores six decimals: 0.1234567 is
    // written as 0.123457, and later reads give that.
    if (ReadString(section, key, fallback.constData(), value, sizeof(value)) != 0)
        return defaultValue;
    return CDouble(value);
}

bool inifiles::ReadBool(const char* section, const char* key, bool defaultValue)
{
    char value[1024];
    if (ReadString(section, key, defaultValue ? "1" : "0", value, sizeof(value)) != 0)
        return defaultValue;
    // "true" converts to 0 and so reads as false, as does "2".
    return CInteger(value) == 1;
}

int inifiles::WriteString(const char* section, const char* key, const char* value)
{
    SetPair(section, key, value ? value : "");
    return 0;
}

int inifiles::WriteInteger(const char* section, const char* key, int value)
{
    return WriteString(section, key, QByteArray::number(value).constData());
}

int inifiles::WriteDouble(const char* section, const char* key, double value)
{
    return WriteString(section, key, QByteArray::number(value, 'f', 6).constData());
}

int inifiles::WriteBool(const char* section, const char* key, bool value)
{
    return WriteString(section, key, value ? "1" : "0");
}

bool inifiles::paramIsExist(const char* section, const char* key)
{
    const int header = FindSection(section);
    int lineStart = 0, lineEnd = 0, sectionEnd = 0;
    return header >= 0 && FindKey(header, key, &lineStart, &lineEnd, &sectionEnd);
}

// Replaces the matching line, adds the pair at the end of its section when the key is missing, or
// adds section and pair at the end of the data. A null section or key changes nothing and gives 1.
int inifiles::SetPair(const char* section, const char* key, const char* value)
{
    if (!section || !key)
        return 1;
    const QByteArray pair = QByteArray(key) + "=" + QByteArray(value) + "\r\n";
    // Puts CR LF in front unless the text lands right after one, so that it cannot join an
    // unfinished last line: adding y=2 to "[A]\r\nx=1" inserts "\r\ny=2\r\n".
    const auto separated = [this](int position, const QByteArray& text) {
        const bool afterLineEnd
            = position >= 2 && m_data[position - 2] == '\r' && m_data[position - 1] == '\n';
        return afterLineEnd ? text : "\r\n" + text;
    };

    const int header = FindSection(section);
    if (header < 0) {
        const QByteArray text = separated(m_data.length(), "[" + QByteArray(section) + "]\r\n") + pair;
        m_data.increaseBuffer(text.constData(), int(text.size()));
    } else {
        int lineStart = 0, lineEnd = 0, sectionEnd = 0;
        if (FindKey(header, key, &lineStart, &lineEnd, &sectionEnd))
            m_data.replaceData(lineStart, lineEnd, pair.constData());
        else
            m_data.insertData(sectionEnd, separated(sectionEnd, pair).constData());
    }
    Flush();
    return 0;
}

// Without writeBack the edits stay in memory, where later reads still see them.
void inifiles::Flush()
{
    if (!m_writeBack || !m_path[0])
        return;
    // Written beside the old file and renamed over it, so a failed write loses nothing.
    Common::SaveFile(QString::fromLocal8Bit(m_path),
        m_data.length() > 0 ? QByteArray(m_data.data(), m_data.length()) : QByteArray());
}

int inifiles::findFirstSection(const char* section, char* key, int keySize, char* value, int valueSize)
{
    m_sectionStart = FindSection(section);
    if (m_sectionStart < 0) {
        m_endFlag = true;
        return 0;
    }
    // The offset must pass the header line, or findNextSection would stop at once on its '['.
    LineAt(m_data.data(), m_data.length(), m_sectionStart, &m_enumerationOffset);
    m_endFlag = false;
    return findNextSection(key, keySize, value, valueSize);
}

// The offset is a byte position that edits do not adjust, so finish enumerating before changing
// the data.
int inifiles::findNextSection(char* key, int keySize, char* value, int valueSize)
{
    if (m_endFlag)
        return 0;
    const char* data = m_data.data();
    const int length = m_data.length();
    while (m_enumerationOffset < length && data[m_enumerationOffset] != '[') {
        int next = 0;
        const Span line = LineAt(data, length, m_enumerationOffset, &next);
        // Advanced before the line is judged, so the continue below cannot read the same line
        // forever.
        m_enumerationOffset = next;
        Span lineKey, lineValue;
        // Blank lines and lines without '=' carry no pair.
        if (!SplitPair(line, &lineKey, &lineValue))
            continue;
        CopyCut(lineKey, key, keySize);
        CopyCut(lineValue, value, valueSize);
        return 1;
    }
    m_endFlag = true;
    return 0;
}

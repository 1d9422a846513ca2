/*
 * Turns a message record into the bytes of its file and back. ReadHead checks the version, the
 * sizes and the body length before it touches the caller's record; ReadBody goes through ReadHead
 * first and then copies the body. Encode writes the fields in the order in which ReadHead takes
 * them, so the two must change together.
 */
#include "modules/messages/storage/messagefile.h"

#include <QIODevice>
#include <QtEndian>

#include <algorithm>
#include <cstring>

namespace MessageStorageModule {

namespace {
constexpr int kIntFields = 6; // id, type, extra, iconType, notify, status
constexpr int kV1Preview = 1024;

int32_t ReadInt(const char* bytes)
{
    return qFromLittleEndian<int32_t>(bytes);
}

void AppendInt(QByteArray& out, int32_t value)
{
    char bytes[4];
    qToLittleEndian<int32_t>(value, bytes);
    out.append(bytes, 4);
}

template <size_t N> void Terminate(char (&field)[N])
{
    // Bytes from disk may fill the whole field; the last one is given up so that string functions
    // stop inside it.
    field[N - 1] = 0;
}

// The text up to its terminator, then zeros to the field's end.
template <size_t N> void AppendText(QByteArray& out, const char (&field)[N])
{
    // At most N - 1 characters are kept, so at least one zero follows: eight letters in a char[8]
    // become seven and a zero.
    const size_t length = strnlen(field, N - 1);
    out.append(field, qsizetype(length));
    out.append(QByteArray(qsizetype(N - length), '\0'));
}

bool Fail(QString* why, const QString& text)
{
    if (why)
        *why = text;
    return false;
}
} // namespace

// Reads from the current position and leaves the file at the record's head. The version is kept
// even when it is unknown, so that ReadHead can report it.
bool MessageFile::ReadFileHeader(QIODevice& file)
{
    const QByteArray head = file.read(kHeadOffset);
    if (head.size() != kHeadOffset)
        return false;
    m_version = ReadInt(head.constData());
    return m_version == 1 || m_version == 2;
}

bool MessageFile::ReadHead(QIODevice& file, MsgStoreMessage& message, int& version, QString* why)
{
    MessageFile layout;
    if (!file.seek(0) || !layout.ReadFileHeader(file)) {
        if (file.size() < kHeadOffset)
            return Fail(why, QStringLiteral("shorter than its header"));
        return Fail(why, QStringLiteral("unknown version %1").arg(layout.GetVersion()));
    }
    version = layout.GetVersion();
    // The four extra bytes are the body length, which follows the head directly.
    const QByteArray head = file.read(layout.GetHeadSize() + 4);
    if (head.size() != layout.GetHeadSize() + 4)
        return Fail(why, QStringLiteral("shorter than its head"));
    const int32_t bodyLength = ReadInt(head.constData() + layout.GetHeadSize());
    if (bodyLength < 0 || bodyLength > kMaxBodyLength)
        return Fail(why, QStringLiteral("body length %1 out of range").arg(bodyLength));
    // In version 2 the body starts at 260 + 4656 + 4 = 4920, so a body of 100 bytes needs a file
    // of at least 5020. A longer file is accepted.
    if (qint64(layout.GetBodyOffset()) + bodyLength > file.size())
        return Fail(why, QStringLiteral("body length %1 beyond the file").arg(bodyLength));

    // The assignment at the end replaces the whole record, so the caller's buffer pointer is saved
    // here and put back.
    char* body = message.body;
    MsgStoreMessage read = MsgStoreFreshMessage();
    const char* p = head.constData();
    int32_t* ints[kIntFields]
        = { &read.id, &read.type, &read.extra, &read.iconType, &read.notify, &read.status };
    for (int32_t* field : ints) {
        *field = ReadInt(p);
        p += 4;
    }
    std::memcpy(read.account, p, sizeof read.account);
    p += sizeof read.account;
    read.time = ReadInt(p);
    p += 4;
    std::memcpy(read.header, p, sizeof read.header);
    p += sizeof read.header;
    // Version 1 fills only the front of the preview; the rest keeps what the fresh record held.
    const int previewBytes = version == 1 ? kV1Preview : int(sizeof read.preview);
    std::memcpy(read.preview, p, size_t(previewBytes));
    Terminate(read.account);
    Terminate(read.header);
    Terminate(read.preview);
    // The length in the file, which may exceed the caller's buffer; a caller must remember its own
    // capacity.
    read.bodyLength = bodyLength;
    read.body = body;
    message = read;
    return true;
}

// Can return fewer bytes than asked for, and 0 for a null buffer or no capacity. The head is
// checked even then.
int MessageFile::ReadBody(QIODevice& file, char* buffer, int capacity, QString* why)
{
    MsgStoreMessage head = MsgStoreFreshMessage();
    int version = 0;
    if (!ReadHead(file, head, version, why))
        return -1;
    MessageFile layout(version);
    const int wanted = std::min(capacity, head.bodyLength);
    if (!buffer || wanted <= 0)
        return 0;
    if (!file.seek(layout.GetBodyOffset()))
        return -1;
    const qint64 got = file.read(buffer, wanted);
    return got < 0 ? -1 : int(got);
}

QByteArray MessageFile::Encode(const MsgStoreMessage& message)
{
    // A record without a body pointer is written with length 0, whatever its bodyLength says.
    const int bodyLength = message.body ? std::max(message.bodyLength, 0) : 0;
    QByteArray out;
    out.reserve(MessageFile().GetBodyOffset() + bodyLength);
    AppendInt(out, kCurrentVersion);
    out.append(QByteArray(kReservedSize, '\0'));
    for (int32_t value :
        { message.id, message.type, message.extra, message.iconType, message.notify, message.status })
        AppendInt(out, value);
    AppendText(out, message.account);
    AppendInt(out, message.time);
    AppendText(out, message.header);
    AppendText(out, message.preview);
    AppendInt(out, bodyLength);
    if (bodyLength > 0)
        out.append(message.body, bodyLength);
    return out;
}

} // namespace MessageStorageModule

// A message file of any bytes: the head read and checked, then the body into buffers smaller,
// equal and larger than the stated length; no read may pass its buffer. A file the head reader
// refuses gives a reason, and its body is refused the same way, nothing written.

#include "common/fuzz/fuzzinput.h"
#include "modules/messages/storage/messagefile.h"

#include <QBuffer>

#include <vector>

namespace {

// Reads the body into a buffer of `capacity` bytes with one guard byte past it, which must stay
// as it was; answers what ReadBody answered.
int ReadGuarded(QBuffer& file, int capacity, QString& why)
{
    std::vector<char> buffer(size_t(capacity) + 1, '\x5a');
    const int read = MessageStorageModule::MessageFile::ReadBody(file, buffer.data(), capacity, &why);
    if (read > capacity || buffer[size_t(capacity)] != '\x5a')
        __builtin_trap();
    if (read < 0)
        for (char byte : buffer)
            if (byte != '\x5a')
                __builtin_trap();
    return read;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    QBuffer file(&bytes);
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    MsgStoreMessage head = MsgStoreFreshMessage();
    int version = 0;
    QString why;
    if (!MessageStorageModule::MessageFile::ReadHead(file, head, version, &why)) {
        QString bodyWhy;
        if (why.isEmpty() || ReadGuarded(file, 16, bodyWhy) != -1 || bodyWhy != why)
            __builtin_trap();
        return 0;
    }
    if (version != 1 && version != 2)
        __builtin_trap();
    ZqFuzz::checkEnds(head.account);
    ZqFuzz::checkEnds(head.header);
    ZqFuzz::checkEnds(head.preview);
    if (head.bodyLength < 0 || head.bodyLength > MessageStorageModule::MessageFile::kMaxBodyLength)
        __builtin_trap();
    for (int capacity : { 0, 1, head.bodyLength / 2, head.bodyLength, head.bodyLength + 1 }) {
        QString bodyWhy;
        const int read = ReadGuarded(file, capacity, bodyWhy);
        if (read != std::min(capacity, head.bodyLength) || !bodyWhy.isEmpty())
            __builtin_trap();
    }
    return 0;
}

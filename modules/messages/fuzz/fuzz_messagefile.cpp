// A message file of any bytes: the head read and checked, then the body into buffers smaller,
// equal and larger than the stated length; no read may pass its buffer.

#include "common/fuzz/fuzzinput.h"
#include "modules/messages/storage/messagefile.h"

#include <QBuffer>

#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    QBuffer file(&bytes);
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    MsgStoreMessage head = MsgStoreFreshMessage();
    int version = 0;
    if (!MessageStorageModule::MessageFile::ReadHead(file, head, version))
        return 0;
    ZqFuzz::checkEnds(head.account);
    ZqFuzz::checkEnds(head.header);
    ZqFuzz::checkEnds(head.preview);
    if (head.bodyLength < 0 || head.bodyLength > MessageStorageModule::MessageFile::kMaxBodyLength)
        __builtin_trap();
    for (int capacity : { 0, 1, head.bodyLength / 2, head.bodyLength }) {
        // One guard byte past the buffer must stay as it was.
        std::vector<char> buffer(size_t(capacity) + 1, '\x5a');
        const int read = MessageStorageModule::MessageFile::ReadBody(file, buffer.data(), capacity);
        if (read > capacity || buffer[size_t(capacity)] != '\x5a')
            __builtin_trap();
    }
    return 0;
}

// Remembered-password cipher text from a file: the first byte picks the key's length, the
// next bytes are the key, the rest is the hexadecimal text. Decoding never fails loudly, and
// a text it gives back encodes to cipher text that decodes to that text again.
#include "common/crypto/decoder.h"
#include "common/fuzz/fuzzinput.h"

#include <QString>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    const size_t keyLength = std::min<size_t>(data[0] % 12, size - 1);
    const QString key = QString::fromLatin1(reinterpret_cast<const char*>(data + 1), qsizetype(keyLength));
    const QString hex = QString::fromLatin1(ZqFuzz::bytes(data + 1 + keyLength, size - 1 - keyLength));
    const QString plain = DeCoder::Decode(DeCoder::PrepareKey(key), hex);
    if (plain.isEmpty() || plain.contains(QChar(0)) || plain.contains(QChar::ReplacementCharacter))
        return 0;
    const QString again
        = DeCoder::Decode(DeCoder::PrepareKey(key), DeCoder::Encode(DeCoder::PrepareKey(key), plain));
    if (again != plain)
        __builtin_trap();
    return 0;
}

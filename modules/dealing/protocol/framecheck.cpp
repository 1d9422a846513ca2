#include "modules/dealing/protocol/framecheck.h"

#include "modules/dealing/core/instruments/instrum.h"
#include "modules/dealing/protocol/cidsstreampacket.h"
#include "modules/dealing/protocol/idsnotetype.h"

namespace Ids {

namespace {

// The leverage frame: a 16-bit count, then records of an instrument id and two 32-bit values.
constexpr int kLeverageHead = 2;
constexpr int kLeverageRecord = 9;
// Prices are carried as integers times 10^precision in 32 bits.
constexpr int kMaxPrecision = 9;

// The text up to the first zero within `size` bytes: printable 8-bit characters only, and at
// least `least` of them.
bool IsText(const unsigned char* text, int size, int least)
{
    int length = 0;
    while (length < size && text[length] != 0) {
        const unsigned char c = text[length];
        if (c < 0x20 || c == 0x7f)
            return false;
        ++length;
    }
    return length >= least;
}

QString InstrumentsFault(const unsigned char* body, int length)
{
    const int size = int(sizeof(Instrum));
    if (length % size != 0)
        return QStringLiteral("a record cut at the end (%1 bytes are not whole records of %2)")
            .arg(length)
            .arg(size);
    for (int at = 0; at < length; at += size) {
        const Instrum record = instruments::ReadInstrum(body + at);
        const auto* bytes = reinterpret_cast<const unsigned char*>(&record);
        const int index = at / size;
        if (!IsText(bytes + offsetof(Instrum, identifier), 7, 1))
            return QStringLiteral("instrument %1: the name is not text").arg(index);
        if (!IsText(bytes + offsetof(Instrum, crossQuote), 7, 0)
            || !IsText(bytes + offsetof(Instrum, baseValue), 3, 0)
            || !IsText(bytes + offsetof(Instrum, quoteValue), 3, 0))
            return QStringLiteral("instrument %1: a currency name is not text").arg(index);
        if (record.precision > kMaxPrecision)
            return QStringLiteral("instrument %1: precision %2 out of range")
                .arg(index)
                .arg(record.precision);
    }
    return QString();
}

QString LeverageFault(const unsigned char* body, int length)
{
    if (length < kLeverageHead)
        return length == 0 ? QString() : QStringLiteral("the count is cut");
    const int count = body[0] | (body[1] << 8);
    if (kLeverageHead + count * kLeverageRecord > length)
        return QStringLiteral("%1 records counted past the %2 bytes of the frame").arg(count).arg(length);
    return QString();
}

} // namespace

QString FrameFault(int type, const char* body, int length)
{
    if (!body || length <= 0)
        return QString();
    const auto* bytes = reinterpret_cast<const unsigned char*>(body);
    switch (type) {
    case NoteInstruments:
        return InstrumentsFault(bytes, length);
    case NoteLeverage:
        return LeverageFault(bytes, length);
    default:
        return QString();
    }
}

QString FrameFault(const CIdsStreamPacket& frame)
{
    return FrameFault(frame.GetType(), frame.GetBody(), frame.GetLenBody());
}

} // namespace Ids

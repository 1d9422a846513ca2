#include "modules/dealing/protocol/framecheck.h"

#include "modules/dealing/core/instruments/instrum.h"
#include "modules/dealing/protocol/cidsstreampacket.h"
#include "modules/dealing/protocol/idsnotetype.h"

#include "common/settings/csettings.h"

#include <cmath>
#include <limits>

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
        if (!IsNameCharacter(text[length]))
            return false;
        ++length;
    }
    return length >= least;
}

bool IsText(const QString& text, int least)
{
    if (text.size() < least)
        return false;
    for (const QChar c : text)
        if (!IsNameCharacter(c.unicode()))
            return false;
    return true;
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

// An XML record's number: absent, or a whole number within [least, most].
bool IsWhole(const Common::CSettings& record, const char* name, qlonglong least, qlonglong most)
{
    const QString attribute = QLatin1String(name);
    if (!record.IsAttribute(attribute))
        return true;
    bool ok = false;
    const qlonglong value = record.GetAttribute(attribute).toLongLong(&ok, 10);
    return ok && value >= least && value <= most;
}

bool IsFinite(const Common::CSettings& record, const char* name)
{
    const QString attribute = QLatin1String(name);
    if (!record.IsAttribute(attribute))
        return true;
    bool ok = false;
    const double value = record.GetAttribute(attribute).toDouble(&ok);
    return ok && std::isfinite(value);
}

QString RecordFault(const Common::CSettings& record)
{
    if (!IsText(record.GetAttribute(QStringLiteral("Id")), 1))
        return QStringLiteral("the name is not text");
    for (const char* name : { "CrossQuote", "BaseVal", "QuoteVal" })
        if (!IsText(record.GetAttribute(QLatin1String(name)), 0))
            return QStringLiteral("a currency name is not text");
    for (const char* name : { "Alias", "Units" })
        if (!IsText(record.GetAttribute(QLatin1String(name)), 0))
            return QStringLiteral("%1 is not text").arg(QLatin1String(name));
    // The fields the binary record carries: a 16-bit divider, one-byte id and flags.
    struct Range
    {
        const char* name;
        qlonglong least;
        qlonglong most;
    };
    constexpr qlonglong kLotMin = std::numeric_limits<qlonglong>::min();
    constexpr qlonglong kLotMax = std::numeric_limits<qlonglong>::max();
    static const Range ranges[] = { { "Divider", 0, 0xffff }, { "Reverse", 0, 0xff }, { "InstrId", 0, 0xff },
        { "UseLeverage", 0, 0xff }, { "MinLot", kLotMin, kLotMax }, { "MaxLot", kLotMin, kLotMax },
        { "MaxLotDeal", kLotMin, kLotMax }, { "StepLot", kLotMin, kLotMax } };
    for (const Range& range : ranges)
        if (!IsWhole(record, range.name, range.least, range.most))
            return QStringLiteral("%1 \"%2\" out of range")
                .arg(QLatin1String(range.name), record.GetAttribute(QLatin1String(range.name)).left(32));
    for (const char* name : { "Commiss", "MinLimitPL" })
        if (!IsFinite(record, name))
            return QStringLiteral("%1 \"%2\" is not a number")
                .arg(QLatin1String(name), record.GetAttribute(QLatin1String(name)).left(32));
    return QString();
}

} // namespace

QString InstrumentListFault(const Common::CSettings& message)
{
    const Common::CSettings list = message.GetChild(QStringLiteral("InstrList"));
    if (list.IsDummy())
        return QString();
    int index = 0;
    for (Common::CSettings item = list.GetChild(QStringLiteral("InstrItem")); !item.IsDummy();
         item = item.GetNextSibling(QStringLiteral("InstrItem")), ++index) {
        const QString fault = RecordFault(item);
        if (!fault.isEmpty())
            return QStringLiteral("instrument %1: %2").arg(index).arg(fault);
    }
    return QString();
}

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

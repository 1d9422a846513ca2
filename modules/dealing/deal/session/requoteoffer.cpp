/*
 * Reads a requote either from a little-endian binary body or from the attributes of an XML
 * message, into the same fields.
 */
#include "modules/dealing/deal/session/requoteoffer.h"

#include "common/settings/csettings.h"
#include "modules/dealing/core/rateconversions.h"
#include "modules/dealing/protocol/wirerecords.h"

namespace Deal {

bool RequoteOffer::Init(const char* body, int length)
{
    // Three 4-byte integers and two 8-byte doubles make 28 bytes; longer bodies are accepted and
    // the rest is ignored.
    if (!body || length < 28)
        return false;
    const auto* p = reinterpret_cast<const unsigned char*>(body);
    processId = WireRecords::GetLe<int32_t>(p);
    timeOut = WireRecords::GetLe<int32_t>(p + 4);
    rate = WireRecords::GetLe<int32_t>(p + 8);
    commission = WireRecords::GetLe<double>(p + 12);
    dateTime = WireRecords::GetLe<double>(p + 20);
    return true;
}

void RequoteOffer::Init(const Common::CSettings& root, int messageProcessId, int precision)
{
    processId = messageProcessId;
    // "1.45" is 14500 at four digits, not 145.
    rate = IdsModule::ConvertRate<int, QString>(
        root.GetAttribute<QString>(QStringLiteral("Rate"), QStringLiteral("0")),
        precision < 0 ? 0 : precision);
    // The current value serves as the default here, whereas a missing "Rate" above is read as "0"
    // and overwrites the old rate.
    timeOut = root.GetAttribute<int>(QStringLiteral("TimeOut"), timeOut);
    commission = root.GetAttribute<double>(QStringLiteral("Commission"), commission);
    dateTime = root.GetAttribute<double>(QStringLiteral("OperationDateTime"), dateTime);
}

} // namespace Deal

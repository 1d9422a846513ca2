/*
 * Translates instrument subscriptions and description requests into the fixed-size records the
 * transport module takes. Subscribing and unsubscribing build their key with the same MakeKey, so
 * equal arguments give byte-identical keys.
 */
#include "modules/dealing/session/subscriptions/idsinstrumentsubscriber.h"

#include "framework/proxies/linkmodulewrapper.h"
#include "modules/transport/api/linkrecords.h"

#include <cstring>

namespace IdsModule {

coreNameInstrument IdsInstrumentSubscriber::MakeKey(const QString& identifier, const char* priceKind)
{
    coreNameInstrument key;
    std::memset(static_cast<void*>(&key), 0, sizeof key);
    // A 300-unit identifier is cut to its first 255; a shorter one ends at the zeros left by
    // memset.
    const int units = qMin(int(identifier.size()), 255);
    for (int i = 0; i < units; ++i)
        key.name[i] = identifier.at(i).unicode();
    // strncpy adds no terminator when it fills its limit, so the last byte is left zero. A null
    // kind leaves the type empty.
    if (priceKind)
        std::strncpy(key.type, priceKind, sizeof key.type - 1);
    reinterpret_cast<unsigned char*>(&key)[765] = 'I';
    return key;
}

void IdsInstrumentSubscriber::AddSubscribeInstrument(
    instruments::Item* item, const QString& identifier, const char* priceKind) const
{
    coreNameInstrument key = MakeKey(identifier, priceKind);
    LinkModuleWrapper().ZqtrAddSubscribeInstrument(item, key);
}

void IdsInstrumentSubscriber::DelSubscribeInstrument(
    instruments::Item* item, const QString& identifier, const char* priceKind) const
{
    coreNameInstrument key = MakeKey(identifier, priceKind);
    LinkModuleWrapper().ZqtrDelSubscribeInstrument(item, key);
}

QString IdsInstrumentSubscriber::GetInstrumentDescription(const QString& identifier) const
{
    zqtrDescSymbol request;
    std::memset(static_cast<void*>(&request), 0, sizeof request);
    const int units = qMin(int(identifier.size()), 254);
    for (int i = 0; i < units; ++i)
        request.symbol[i] = identifier.at(i).unicode();
    if (!LinkModuleWrapper().SendMessageWrap(
            ZQTR_GET_DESC_INSTRUMENT, reinterpret_cast<ZQ_WPARAM>(&request), 0))
        return QString();
    // fromUtf16 without a length reads up to a zero, so the unit at 1023 is forced to be one.
    request.description[1023] = 0;
    return QString::fromUtf16(request.description);
}

} // namespace IdsModule

/*
 * Each request to the price link is packed into the two integer parameters of SendMessageWrap,
 * with pointers cast to integers, and its bool answer goes straight back to the caller. InitHandle
 * looks the link up through the loaded module and gives null when there is no module. The name
 * lists take a longer path: ask for the count, size a zeroed buffer, have it filled, then turn the
 * packed UTF-16 fields into strings. A failure on that path ends as an empty list, so callers
 * can't tell it from a link without instruments.
 */
#include "framework/proxies/linkmodulewrapper.h"

#include "api/corerecords.h"
#include "framework/module/cmodule.h"

#include <cstring>

namespace {
template <class T> ZQ_WPARAM param(T* p)
{
    return reinterpret_cast<ZQ_WPARAM>(p);
}

void* EventInterface()
{
    CModule* module = GetModule();
    return module ? module->GetEventInterface() : nullptr;
}

// A UTF-16 field of a packed record, which may sit at an odd address.
QString FromUnits(const void* field)
{
    // Copying into an aligned array first avoids a misaligned char16_t read. The last unit is
    // forced to zero so that fromUtf16 stops even when the field is full, which keeps at most 254
    // units.
    char16_t units[255];
    std::memcpy(units, field, sizeof(units));
    units[254] = 0;
    return QString::fromUtf16(units);
}
} // namespace

void* LinkModuleWrapper::InitHandle() const
{
    CModule* module = GetModule();
    return module ? module->GetInterface("CANDLE", "CANDLE_QUORVEL", "QUORVEL") : nullptr;
}

bool LinkModuleWrapper::ZqtrGetListInstrumentsCount(int& count) const
{
    return SendMessageWrap(ZQTR_GET_LIST_INSTRUMENTS_COUNT, param(&count), 0);
}

bool LinkModuleWrapper::ZqtrGetExListInstrument(zqtrExListInstrument* list) const
{
    return SendMessageWrap(ZQTR_GET_EX_LIST_INSTRUMENT, param(list), 0);
}

bool LinkModuleWrapper::ZqtrGetElstData(coreNameInstrument& key, zqtrElstData& out) const
{
    return SendMessageWrap(ZQTR_GET_ELST_DATA, param(&key), param(&out));
}

bool LinkModuleWrapper::ZqtrGetLastCandle(void* series, coreCalcDpa& out) const
{
    return SendMessageWrap(ZQTR_GET_LAST_CANDLE, param(series), param(&out));
}

bool LinkModuleWrapper::ZqtrAddSubscribeListInstrument(void* interface, void* object) const
{
    // The record lives in this stack frame, so its address is good only while the send runs.
    CORE_OBJECT_SYSTEM subscriber { interface, object };
    return SendMessageWrap(ZQTR_ADD_SUBSCRIBE_LIST_INSTRUMENT, param(&subscriber), 0);
}

bool LinkModuleWrapper::ZqtrAddSubscribeInstrument(
    void* interface, void* object, coreNameInstrument& key) const
{
    CORE_OBJECT_SYSTEM subscriber { interface, object };
    return SendMessageWrap(ZQTR_ADD_SUBSCRIBE_INSTRUMENT, param(&subscriber), param(&key));
}

bool LinkModuleWrapper::ZqtrAddSubscribeInstrument(void* object, coreNameInstrument& key) const
{
    return ZqtrAddSubscribeInstrument(EventInterface(), object, key);
}

bool LinkModuleWrapper::ZqtrDelSubscribeInstrument(
    void* interface, void* object, coreNameInstrument& key) const
{
    CORE_OBJECT_SYSTEM subscriber { interface, object };
    return SendMessageWrap(ZQTR_DEL_SUBSCRIBE_INSTRUMENT, param(&key), param(&subscriber));
}

bool LinkModuleWrapper::ZqtrDelSubscribeInstrument(void* object, coreNameInstrument& key) const
{
    return ZqtrDelSubscribeInstrument(EventInterface(), object, key);
}

bool LinkModuleWrapper::GetInstruments(std::vector<zqtrExNameInstr>& out) const
{
    // Starting at 0 means an answer that leaves the count untouched is treated as no instruments.
    int count = 0;
    if (!ZqtrGetListInstrumentsCount(count) || count <= 0)
        return false;
    zqtrExNameInstr blank;
    std::memset(&blank, 0, sizeof(blank));
    out.assign(size_t(count), blank);
    // The record borrows the vector's storage, so the vector must not be resized before the send
    // returns.
    zqtrExListInstrument list { count, out.data() };
    return ZqtrGetExListInstrument(&list);
}

std::vector<zqtrExNameInstr> LinkModuleWrapper::FetchList() const
{
    std::vector<zqtrExNameInstr> entries;
    // A failed fill leaves a vector already sized with blank entries; returning a new one keeps
    // those out of the name lists.
    if (!GetInstruments(entries))
        return {};
    return entries;
}

QStringList LinkModuleWrapper::GetInstrumentShortNameList() const
{
    QStringList names;
    for (const zqtrExNameInstr& entry : FetchList())
        names << FromUnits(entry.name.name);
    return names;
}

QStringList LinkModuleWrapper::GetInstrumentFullNameList() const
{
    QStringList names;
    for (const zqtrExNameInstr& entry : FetchList())
        names << FromUnits(entry.firstExName) + QLatin1Char('/') + FromUnits(entry.secondExName);
    return names;
}

/*
 * Typed calls to the dealing desk. The ZqDealing methods each send one message, mostly with the
 * account as p1 and the record to fill as p2. GetInstruments, GetInstrumentInfo and ListAccounts
 * build on such messages: they prepare zeroed records, send, and convert or trim what came back.
 * ListAccounts is static and addresses whichever desk handle it is given, so GetLogins can use it
 * for this proxy's desk and GetWorkingAccounts for several desks.
 */
#include "framework/proxies/idsmodulewrapper.h"

#include "api/dealingmessages.h"
#include "framework/module/cmodule.h"

#include <algorithm>
#include <cstring>

namespace {
template <class T> ZQ_WPARAM param(T* p)
{
    return reinterpret_cast<ZQ_WPARAM>(p);
}
} // namespace

void* IdsModuleWrapper::InitHandle() const
{
    CModule* module = GetModule();
    return module ? module->GetInterface("DEALING", "VantorDealingQuorvel", "QUORVEL") : nullptr;
}

bool IdsModuleWrapper::ZqDealingGetCountInstr(void* account, int& count) const
{
    return SendMessageWrap(ZQDEALING_GET_COUNT_INSTR, param(account), param(&count));
}

bool IdsModuleWrapper::ZqDealingGetListInstr(void* account, zqdListInstrument* list) const
{
    return SendMessageWrap(ZQDEALING_GET_LIST_INSTR, param(account), param(list));
}

bool IdsModuleWrapper::ZqDealingGetInstrumentInfo(void* account, zqdInstrumentInformation& info) const
{
    return SendMessageWrap(ZQDEALING_GET_INSTRUMENT_INFO, param(account), param(&info));
}

bool IdsModuleWrapper::ZqDealingGetDefaultLotInfo(void* account, zqdDefaultLotInfo& info) const
{
    return SendMessageWrap(ZQDEALING_GET_DEFAULT_LOT_INFO, param(account), param(&info));
}

bool IdsModuleWrapper::ZqDealingGetInfoLot(void* account, MaxMinStepLotNlf& info) const
{
    return SendMessageWrap(ZQDEALING_GET_INFO_LOT, param(account), param(&info));
}

bool IdsModuleWrapper::ZqDealingIsBusy(void* account, bool& busy) const
{
    // Cleared first, so a failed send leaves false behind; only the return value tells "not busy"
    // from "no answer".
    busy = false;
    return SendMessageWrap(ZQDEALING_IS_BUSY, param(account), param(&busy));
}

bool IdsModuleWrapper::ZqDealingIsAuthorizationCompleted(void* account, bool& done) const
{
    done = false;
    return SendMessageWrap(ZQDEALING_IS_AUTHORIZATION_COMPLETED, param(account), param(&done));
}

bool IdsModuleWrapper::ZqDealingConnectToAuthorization(ConnectToAuthorizationServiceData* data) const
{
    return SendMessageWrap(ZQDEALING_CONNECT_TO_AUTHORIZATION, param(data), 0);
}

bool IdsModuleWrapper::ZqDealingClearSavedLogins() const
{
    return SendMessageWrap(ZQDEALING_CLEAR_SAVED_LOGINS, 0, 0);
}

bool IdsModuleWrapper::ZqDealingRequest(CommonDealingRequest* request) const
{
    return SendMessageWrap(ZQDEALING_REQUEST, param(request), 0);
}

bool IdsModuleWrapper::ZqDealingShowWindow(void* account, idsShowWindowParams* params) const
{
    return SendMessageWrap(ZQDEALING_SHOW_WINDOW, param(account), param(params));
}

bool IdsModuleWrapper::GetInstruments(void* account, std::vector<zqdInstrum>& out) const
{
    int count = 0;
    // The count must come first because it sizes the buffer that the list request fills. If that
    // second request fails, the result is false but the vector has already been resized.
    if (!ZqDealingGetCountInstr(account, count) || count <= 0)
        return false;
    zqdInstrum blank;
    std::memset(&blank, 0, sizeof(blank));
    out.resize(size_t(count), blank);
    zqdListInstrument list { out.data(), count };
    return ZqDealingGetListInstr(account, &list);
}

bool IdsModuleWrapper::GetInstrumentInfo(void* account, const QString& name, QString& alias, qint64& minLot,
    qint64& maxLot, qint64& maxLotDeal, qint64& stepLot) const
{
    zqdInstrumentInformation info;
    std::memset(&info, 0, sizeof(info));
    const QByteArray ascii = name.toLatin1();
    // At most one byte less than the field is copied, and the zeroed record supplies the
    // terminator. Longer names are cut.
    std::memcpy(info.name, ascii.constData(), std::min<size_t>(size_t(ascii.size()), sizeof(info.name) - 1));
    // On failure the output parameters keep the caller's values.
    if (!ZqDealingGetInstrumentInfo(account, info))
        return false;
    // The alias goes through a local array with its last unit forced to 0, so a field without a
    // terminator still ends, after at most 254 units.
    char16_t units[255];
    std::memcpy(units, info.alias, sizeof(units));
    units[254] = 0;
    alias = QString::fromUtf16(units);
    minLot = info.minLot;
    maxLot = info.maxLot;
    maxLotDeal = info.maxLotDeal;
    stepLot = info.stepLot;
    return true;
}

// Never reads past the records prepared here, whatever the count the desk writes back says.
std::vector<zqdDealAccount> IdsModuleWrapper::ListAccounts(void* dealing, bool windowsOnly)
{
    // The send function is called directly because the target is the desk passed in, not the
    // handle of a proxy object. A null desk, as GetLogins may pass, gives an empty list.
    ZQ_SEND_MESSAGE send = SendFunction();
    if (!send || !dealing)
        return {};
    zqdCountAccount counts { 0, 0 };
    if (send(dealing, ZQDEALING_GET_COUNT_ACCOUNT, param(&counts), 0) != 0)
        return {};
    // The window count only decides whether to go on; the account count sizes the buffer.
    const int32_t windows = counts.windows;
    const int32_t capacity = counts.accounts;
    if ((windowsOnly && windows == 0) || capacity <= 0)
        return {};
    std::vector<zqdDealAccount> records(static_cast<size_t>(capacity));
    std::memset(static_cast<void*>(records.data()), 0, records.size() * sizeof(zqdDealAccount));
    zqdListDealAccount list { capacity, records.data() };
    if (send(dealing, ZQDEALING_GET_LIST_ACCOUNT, param(&list), 0) != 0)
        return {};
    const int32_t written = list.count;
    // With room for 3 records, a written count of 5 keeps 3, a count of 2 keeps 2 and a count of
    // -1 keeps none.
    records.resize(size_t(std::clamp<int32_t>(written, 0, capacity)));
    return records;
}

QStringList IdsModuleWrapper::GetLogins() const
{
    QStringList names;
    // The length is bounded by the field's size because a name may fill it without a terminator.
    for (const zqdDealAccount& account : ListAccounts(GetHandle(), false))
        names << QString::fromLocal8Bit(account.name, qsizetype(strnlen(account.name, sizeof account.name)));
    return names;
}

std::vector<IdsModuleWrapper::WorkingAccount> IdsModuleWrapper::GetWorkingAccounts(
    const std::vector<void*>& dealings)
{
    std::vector<WorkingAccount> accounts;
    for (void* dealing : dealings) {
        for (const zqdDealAccount& record : ListAccounts(dealing, true)) {
            // The desk is stored beside each record, since accounts from several desks end up in
            // one list and the record alone is not relied on to name its desk.
            if (record.account)
                accounts.push_back({ record, dealing });
        }
    }
    return accounts;
}

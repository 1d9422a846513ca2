#include "framework/proxies/idsmodulewrapper.h"

#include "core/api/dealingmessages.h"
#include "framework/module/cmodule.h"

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
    std::memcpy(info.name, ascii.constData(), std::min<size_t>(size_t(ascii.size()), sizeof(info.name) - 1));
    if (!ZqDealingGetInstrumentInfo(account, info))
        return false;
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

QStringList IdsModuleWrapper::GetLogins() const
{
    zqdCountAccount counts { 0, 0 };
    if (!SendMessageWrap(ZQDEALING_GET_COUNT_ACCOUNT, param(&counts), 0) || counts.accounts <= 0)
        return {};
    std::vector<zqdDealAccount> accounts(size_t(counts.accounts));
    std::memset(accounts.data(), 0, accounts.size() * sizeof(zqdDealAccount));
    zqdListDealAccount list { counts.accounts, accounts.data() };
    if (!SendMessageWrap(ZQDEALING_GET_LIST_ACCOUNT, param(&list), 0))
        return {};
    QStringList names;
    const int filled = std::min<int>(list.count, int(accounts.size()));
    for (int i = 0; i < filled; ++i)
        names << QString::fromLocal8Bit(
            accounts[size_t(i)].name, qsizetype(strnlen(accounts[size_t(i)].name, 255)));
    return names;
}

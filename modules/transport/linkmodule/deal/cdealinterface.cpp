#include "modules/transport/linkmodule/deal/cdealinterface.h"

#include "api/corerecords.h"
#include "api/dealingmessages.h"
#include "api/dealingrecords.h"
#include "common/options/optionsbase.h"
#include "common/text/fixedcopy.h"
#include "framework/module/cmodule.h"
#include "framework/wrappers/ccoremodulewrapper.h"

#include <QStringEncoder>
#include <cstring>

namespace deal_interface {

namespace {
constexpr uint32_t kOrselOption = 1;
// The client option bytes and their length follow the account's fixed fields.
constexpr size_t kOptionBytes = 20;

int sendTo(void* handle, unsigned message, void* p1, void* p2)
{
    CModule* module = GetModule();
    ZQ_SEND_MESSAGE send = module ? module->GetSendFunction() : nullptr;
    if (!send || !handle)
        return -1;
    return send(handle, message, reinterpret_cast<ZQ_WPARAM>(p1), reinterpret_cast<ZQ_LPARAM>(p2));
}

QString koi8Login(const char* login, size_t size)
{
    const QString upper = QString::fromLocal8Bit(login, int(strnlen(login, size))).toUpper();
    QStringEncoder koi8("KOI8-R");
    if (!koi8.isValid())
        return upper;
    return QString::fromLatin1(koi8.encode(upper));
}
} // namespace

void CDealInterface::CreateInterface()
{
    CCoreModuleWrapper core;
    coreNameInterface query;
    std::memset(&query, 0, sizeof query);
    Common::CopyFixed(query.type, "DEALING");
    Common::CopyFixed(query.provider, "QUORVEL");
    if (!core.CoreGetInterfaceCount(query) || query.count <= 0)
        return;
    const int32_t capacity = query.count;
    std::vector<void*> handles(static_cast<size_t>(capacity), nullptr);
    query.handles = handles.data();
    if (!core.CoreGetInterface(query))
        return;
    const int32_t written = query.count;
    const int found = std::min<int>(written, capacity);
    for (int i = 0; i < found; ++i)
        m_interfaces.push_back(handles[size_t(i)]);
}

bool CDealInterface::ExistOrsel(QString& login) const
{
    for (void* handle : m_interfaces) {
        if (CheckExistOrsel(handle, login))
            return true;
    }
    return false;
}

bool CDealInterface::CheckExistOrsel(void* handle, QString& login) const
{
    zqdCountAccount count { 0, 0 };
    sendTo(handle, ZQDEALING_GET_COUNT_ACCOUNT, &count, nullptr);
    if (count.windows <= 0)
        return false;
    std::vector<zqdDealAccount> accounts(size_t(count.windows));
    std::memset(static_cast<void*>(accounts.data()), 0, accounts.size() * sizeof(zqdDealAccount));
    zqdListDealAccount list { count.windows, accounts.data() };
    sendTo(handle, ZQDEALING_GET_LIST_ACCOUNT, &list, nullptr);
    const int32_t written = list.count;
    const int filled = std::clamp<int>(written, 0, int(accounts.size()));
    for (int i = 0; i < filled; ++i) {
        const zqdDealAccount& account = accounts[size_t(i)];
        int32_t length = 0;
        std::memcpy(&length, account.reserved2 + kOptionBytes, sizeof length);
        options::Base client;
        client.SetOptions(reinterpret_cast<const unsigned char*>(account.reserved2),
            std::clamp<int>(length, 0, int(kOptionBytes)));
        if (!client.GetOption(kOrselOption))
            continue;
        login = koi8Login(account.name, sizeof account.name);
        return true;
    }
    return false;
}

} // namespace deal_interface

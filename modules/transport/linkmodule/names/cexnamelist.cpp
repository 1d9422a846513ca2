#include "modules/transport/linkmodule/names/cexnamelist.h"

#include "api/dealingmessages.h"
#include "api/dealingrecords.h"
#include "common/text/cstrings.h"
#include "common/text/fixedcopy.h"
#include "common/utf16/fixedutf16.h"
#include "framework/module/cmodule.h"
#include "framework/wrappers/ccoremodulewrapper.h"

#include <QMutexLocker>
#include <QString>
#include <cstring>

namespace transport_exname {

namespace {
constexpr int kShortName = 7;
constexpr int kWorkingAccounts = 10;
constexpr int kNameChars = 254;

// Packed fields: copied byte-wise, the last unit cleared so the text stays terminated.
void copyUnits(void* dst, const void* src)
{
    constexpr size_t units = 255;
    std::memcpy(dst, src, units * sizeof(char16_t));
    std::memset(static_cast<char*>(dst) + (units - 1) * sizeof(char16_t), 0, sizeof(char16_t));
}

QByteArray upperAscii(const QString& text)
{
    return text.left(kNameChars).toLatin1().toUpper();
}
} // namespace

bool exNameItem::isMyName(const char* other) const
{
    return other && std::strncmp(name, other, sizeof(name)) == 0;
}

CExNameList::CExNameList(const CModule* module)
    : m_module(module)
{
}

int CExNameList::count() const
{
    QMutexLocker lock(&m_mutex);
    return int(m_items.size());
}

void CExNameList::InitForInterface()
{
    if (!m_module || !m_module->GetSendFunction())
        return;
    void* dealing = CCoreModuleWrapper().CoreGetInterface("DEALING", "QUORVEL", "");
    if (!dealing)
        return;
    std::vector<zqdDealAccount> accounts(kWorkingAccounts);
    std::memset(static_cast<void*>(accounts.data()), 0, accounts.size() * sizeof(zqdDealAccount));
    zqdListDealAccount list { kWorkingAccounts, accounts.data() };
    m_module->GetSendFunction()(dealing, ZQDEALING_GET_LIST_ACCOUNT, reinterpret_cast<ZQ_WPARAM>(&list), 0);
    if (list.count < 1)
        return;
    InitValue(accounts[0].dealingInterface, accounts[0].account);
}

void CExNameList::InitValue(void* dealingInterface, void* session)
{
    m_interface = dealingInterface;
    m_session = session;
    InitList();
}

int CExNameList::InitList()
{
    std::vector<exNameItem> items;
    ZQ_SEND_MESSAGE send = m_module ? m_module->GetSendFunction() : nullptr;
    int32_t count = 0;
    if (send && m_interface)
        send(m_interface, ZQDEALING_GET_COUNT_INSTR, reinterpret_cast<ZQ_WPARAM>(m_session),
            reinterpret_cast<ZQ_LPARAM>(&count));
    if (count >= 1) {
        std::vector<zqdInstrum> records(static_cast<size_t>(count));
        std::memset(static_cast<void*>(records.data()), 0, records.size() * sizeof(zqdInstrum));
        zqdListInstrument list { records.data(), count };
        send(m_interface, ZQDEALING_GET_LIST_INSTR, reinterpret_cast<ZQ_WPARAM>(m_session),
            reinterpret_cast<ZQ_LPARAM>(&list));
        const int32_t written = list.count;
        const int filled = std::clamp<int>(written, 0, count);
        for (int i = 0; i < filled; ++i) {
            const zqdInstrum& record = records[size_t(i)];
            exNameItem item;
            std::memset(static_cast<void*>(&item), 0, sizeof item);
            std::memcpy(item.name, record.identifier, kShortName);
            copyUnits(item.firstName, record.firstName);
            copyUnits(item.secondName, record.secondName);
            // The dealing record's flag of a direct quote against the US dollar.
            item.direct = record.reverse;
            copyUnits(item.alias, record.alias);
            items.push_back(item);
        }
    }
    QMutexLocker lock(&m_mutex);
    m_items.swap(items);
    return 0;
}

int CExNameList::getData(int index, char* name, int nameSize, char16_t* alias, int aliasSize) const
{
    QMutexLocker lock(&m_mutex);
    if (index < 0 || index >= int(m_items.size()))
        return 0;
    const exNameItem& item = m_items[size_t(index)];
    if (name)
        Common::eStrCpy(name, nameSize, item.name);
    if (alias && aliasSize > 0)
        Common::SetFixedUtf16Text(
            alias, size_t(aliasSize), Common::FixedUtf16Text(item.alias, 254), Common::FixedOverflow::Cut);
    return 1;
}

const exNameItem* CExNameList::find(const QByteArray& upper) const
{
    for (const exNameItem& item : m_items) {
        if (item.isMyName(upper.constData()))
            return &item;
    }
    return nullptr;
}

int CExNameList::FindExName(const char* name, coreExNameInstr* out) const
{
    if (!name || !out)
        return 1;
    QMutexLocker lock(&m_mutex);
    const exNameItem* item = find(upperAscii(QString::fromLatin1(name)));
    if (!item)
        return 1;
    std::memcpy(out, reinterpret_cast<const char*>(item) + sizeof(item->name), sizeof(coreExNameInstr));
    return 0;
}

int CExNameList::FindAlias(const char16_t* name, char16_t* alias, const int& size) const
{
    if (!name || !alias || size <= 0)
        return 1;
    QMutexLocker lock(&m_mutex);
    const exNameItem* item = find(upperAscii(Common::FixedUtf16Text(name, 255)));
    if (!item)
        return 1;
    char16_t found[255];
    std::memcpy(found, item->alias, sizeof found);
    Common::CopyFixed(alias, size_t(std::min(size, 255)), found, Common::FixedFill::Terminator);
    return 0;
}

} // namespace transport_exname

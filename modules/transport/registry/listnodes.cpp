#include "modules/transport/registry/listnodes.h"

#include "api/logtypes.h"
#include "common/utf16/fixedutf16.h"
#include "modules/transport/context/linkmodulestate.h"
#include "modules/transport/periods/keytext.h"
#include "modules/transport/registry/nodecachefile.h"

#include <QMutexLocker>
#include <algorithm>
#include <cstring>

namespace {

std::string keyName(const coreNameInstrument& key)
{
    return PackedLocal8Bit(key.name, 255);
}

char keySide(const coreNameInstrument& key)
{
    return key.type[0] ? key.type[0] : 'B';
}

// An instrument of a list answer: its name, its side and the daily period.
void fillListName(coreNameInstrument& out, const nodeList& node)
{
    std::memset(&out, 0, sizeof out);
    Common::SetFixedUtf16Text(
        out.name, 255, QString::fromLocal8Bit(node.name().c_str()), Common::FixedOverflow::Cut);
    out.type[0] = node.getType();
    out.period.kind = 'D';
}

} // namespace

listNodes::listNodes(const char* fileName)
{
    if (!fileName)
        return;
    LinkModuleState* state = LinkModuleState::Instance();
    const QString folder = state ? state->GetCacheFolder() : QString();
    // Without the core's folder there is no cache: the program's own folder is not the user's.
    if (folder.isEmpty()) {
        LinkModuleState::Log(LogTypeError, LogLevel4,
            QStringLiteral("No folder for the instrument cache: it is neither read nor kept"));
        return;
    }
    m_path = folder + QLatin1Char('/') + QString::fromLocal8Bit(fileName);
    QMutexLocker lock(&m_mutex);
    for (std::unique_ptr<nodeList>& node : NodeCacheFile::Read(m_path)) {
        if (node->side() == "Middle")
            addLocked(std::move(node), {}, nullptr);
    }
    lock.unlock();
    sortNodes();
}

listNodes::~listNodes()
{
    if (m_path.isEmpty())
        return;
    std::vector<const nodeList*> listed;
    for (const std::unique_ptr<nodeList>& node : m_nodes)
        if (node->getState() == NodeListed)
            listed.push_back(node.get());
    if (!listed.empty())
        NodeCacheFile::Write(m_path, listed);
}

nodeList* listNodes::find(const char* name, char side) const
{
    for (const std::unique_ptr<nodeList>& node : m_nodes)
        if (node->isIdenticalName(name) && node->getType() == side)
            return node.get();
    return nullptr;
}

nodeList* listNodes::findKey(const coreNameInstrument& key) const
{
    const std::string name = keyName(key);
    const time_period period(key.period);
    for (const std::unique_ptr<nodeList>& node : m_nodes)
        if (node->isIdenticalName(name.c_str()) && node->getType() == keySide(key)
            && node->periods().iSHavePeriod(period))
            return node.get();
    return nullptr;
}

void listNodes::addLocked(
    std::unique_ptr<nodeList> node, const std::vector<time_period>& periods, bool* added)
{
    nodeList* kept = nullptr;
    for (const std::unique_ptr<nodeList>& held : m_nodes) {
        if (held->isIdenticalSymbol(node->name().c_str(), node->side().c_str())) {
            kept = held.get();
            break;
        }
    }
    if (added)
        *added = kept == nullptr;
    if (kept) {
        // A node of the cache file learns its full name and the digits of its prices when the
        // server lists it again: the server's list is newer than the file.
        if (node->getState() == NodeListed) {
            kept->setState(NodeListed);
            kept->setPrecision(node->precision());
            kept->getFullName();
        }
        for (int i = 0; i < node->getCountDeepHist(); ++i) {
            deepHist entry = node->getDeepHist(i);
            kept->periods().insDeppForControl(entry);
        }
    } else {
        kept = node.get();
        m_nodes.push_back(std::move(node));
    }
    for (const time_period& period : periods) {
        deepHist entry { period };
        kept->periods().insDeppForControl(entry);
    }
}

bool listNodes::addNode(std::unique_ptr<nodeList> node, const std::vector<time_period>& periods)
{
    if (!node)
        return false;
    QMutexLocker lock(&m_mutex);
    bool added = false;
    addLocked(std::move(node), periods, &added);
    return added;
}

void listNodes::sortNodes()
{
    QMutexLocker lock(&m_mutex);
    std::stable_sort(m_nodes.begin(), m_nodes.end(),
        [](const std::unique_ptr<nodeList>& a, const std::unique_ptr<nodeList>& b) {
            return a->orderWeight() < b->orderWeight();
        });
}

void listNodes::setTypeForAll(StateCreateNode state)
{
    QMutexLocker lock(&m_mutex);
    for (const std::unique_ptr<nodeList>& node : m_nodes)
        node->setState(state);
}

int listNodes::getCountForType(StateCreateNode state) const
{
    QMutexLocker lock(&m_mutex);
    return static_cast<int>(std::count_if(m_nodes.begin(), m_nodes.end(),
        [state](const std::unique_ptr<nodeList>& node) { return node->getState() == state; }));
}

int listNodes::getCount() const
{
    QMutexLocker lock(&m_mutex);
    return static_cast<int>(m_nodes.size());
}

void listNodes::removeNotServerInstruments()
{
    QMutexLocker lock(&m_mutex);
    m_nodes.erase(std::remove_if(m_nodes.begin(), m_nodes.end(),
                      [](const std::unique_ptr<nodeList>& node) { return node->getState() != NodeListed; }),
        m_nodes.end());
}

void listNodes::changeSubscribeStatus(StateSubscribe state, bool onlySubscribed)
{
    QMutexLocker lock(&m_mutex);
    for (const std::unique_ptr<nodeList>& node : m_nodes) {
        if (!onlySubscribed) {
            node->SetSubscribe(state);
        } else if (node->getStateSubscribe() == Subscribed) {
            node->SetSubscribe(state);
            node->clearQuoteState();
        }
    }
}

void listNodes::changeAllias(const char* name, const char16_t* alias)
{
    QMutexLocker lock(&m_mutex);
    for (const std::unique_ptr<nodeList>& node : m_nodes)
        node->setAllias(name, alias);
}

int listNodes::addInterval(const char* name, char side, const time_period& period)
{
    QMutexLocker lock(&m_mutex);
    nodeList* node = find(name, side);
    if (!node)
        return -1;
    deepHist entry { period };
    node->periods().insDeppForControl(entry);
    return node->getStateSubscribe();
}

void listNodes::addIntervalAllClient(const time_period& period)
{
    QMutexLocker lock(&m_mutex);
    for (const std::unique_ptr<nodeList>& node : m_nodes) {
        deepHist entry { period };
        node->periods().insDeppForControl(entry);
    }
}

bool listNodes::findNodePeriod(const coreNameInstrument* key, NodeInfo* info) const
{
    if (!key)
        return false;
    QMutexLocker lock(&m_mutex);
    const nodeList* node = findKey(*key);
    if (node && info) {
        info->name = node->name();
        info->side = node->side();
        info->precision = node->precision();
        info->state = node->getState();
        info->subscription = node->getStateSubscribe();
    }
    return node != nullptr;
}

bool listNodes::hasName(const char* name) const
{
    QMutexLocker lock(&m_mutex);
    for (const std::unique_ptr<nodeList>& node : m_nodes)
        if (node->isIdenticalName(name))
            return true;
    return false;
}

bool listNodes::setSubscribe(const char* name, char side, StateSubscribe state)
{
    QMutexLocker lock(&m_mutex);
    nodeList* node = find(name, side);
    if (node)
        node->SetSubscribe(state);
    return node != nullptr;
}

int listNodes::subscribeListed(const coreNameInstrument& key)
{
    QMutexLocker lock(&m_mutex);
    nodeList* node = findKey(key);
    if (!node || node->getState() != NodeListed)
        return -1;
    const StateSubscribe before = node->getStateSubscribe();
    if (before == NotSubscribed || before == SubscribeWanted)
        node->SetSubscribe(Subscribed);
    return before;
}

bool listNodes::nameAt(int index, std::string& name) const
{
    QMutexLocker lock(&m_mutex);
    if (index < 0 || index >= static_cast<int>(m_nodes.size()))
        return false;
    name = m_nodes[static_cast<size_t>(index)]->name();
    return true;
}

void listNodes::upDateAll(const char* name, char side, double price, double volume, int64_t time)
{
    QMutexLocker lock(&m_mutex);
    for (const std::unique_ptr<nodeList>& node : m_nodes) {
        if (node->isIdenticalName(name) && node->getType() == side) {
            node->setLastQuote(time, price);
            node->updateElstTickData(price, volume, time);
        }
    }
}

int listNodes::upDateElstData(const char* name, char side, const zqtrElstData& data)
{
    QMutexLocker lock(&m_mutex);
    for (const std::unique_ptr<nodeList>& node : m_nodes)
        if (node->isIdenticalName(name) && node->getType() == side)
            node->setElstData(data);
    return 0;
}

int listNodes::getElstData(const char* name, char side, zqtrElstData& out) const
{
    QMutexLocker lock(&m_mutex);
    const nodeList* node = find(name, side);
    if (!node)
        return 1;
    out = node->elstData();
    return 0;
}

int listNodes::getPrices(const char* name, char side) const
{
    QMutexLocker lock(&m_mutex);
    const nodeList* node = find(name, side);
    return node ? node->precision() : 4;
}

bool listNodes::getListedPrices(const char* name, char side, int& precision) const
{
    QMutexLocker lock(&m_mutex);
    const nodeList* node = find(name, side);
    if (!node || node->getState() != NodeListed)
        return false;
    precision = node->precision();
    return true;
}

bool listNodes::getLastQuote(const char* name, char side, double& price) const
{
    QMutexLocker lock(&m_mutex);
    const nodeList* node = find(name, side);
    if (!node || !node->lastQuoteValid())
        return false;
    price = node->lastQuotePrice();
    return true;
}

void listNodes::GetListInstrument(zqtrListInstrument* list) const
{
    if (!list || list->count <= 0 || !list->list)
        return;
    QMutexLocker lock(&m_mutex);
    int filled = 0;
    for (const std::unique_ptr<nodeList>& node : m_nodes) {
        if (filled >= list->count)
            break;
        fillListName(list->list[filled], *node);
        ++filled;
    }
    list->count = filled;
}

void listNodes::GetExListInstrument(zqtrExListInstrument* list, const ExternalRecords& records) const
{
    if (!list || list->count <= 0 || !list->entries)
        return;
    QMutexLocker lock(&m_mutex);
    int filled = 0;
    for (const std::unique_ptr<nodeList>& node : m_nodes) {
        if (filled >= list->count)
            break;
        zqtrExNameInstr& out = list->entries[filled];
        std::memset(&out, 0, sizeof out);
        coreExNameInstr names;
        std::memset(&names, 0, sizeof names);
        if (records)
            records(node->name().c_str(), names);
        fillListName(out.name, *node);
        std::memcpy(out.name.alias, names.alias, sizeof(out.name.alias));
        std::memcpy(out.firstExName, names.firstName, sizeof(out.firstExName));
        std::memcpy(out.secondExName, names.secondName, sizeof(out.secondExName));
        out.flags[0] = names.direct;
        out.flags[1] = names.reserved;
        out.value = names.reservedValue;
        std::memcpy(out.thirdExName, names.alias, sizeof(out.thirdExName));
        out.value2 = node->precision();
        ++filled;
    }
    list->count = filled;
}

int listNodes::getCountInterval(const coreNameInstrument* key) const
{
    if (!key)
        return 0;
    QMutexLocker lock(&m_mutex);
    const nodeList* node = find(keyName(*key).c_str(), keySide(*key));
    return node ? node->getCountDeepHist() : 0;
}

int listNodes::getIntervals(const coreNameInstrument* key, namePeriod* out, int capacity) const
{
    if (!key || !out || capacity <= 0)
        return 0;
    QMutexLocker lock(&m_mutex);
    const nodeList* node = find(keyName(*key).c_str(), keySide(*key));
    if (!node)
        return 0;
    const int n = std::min(capacity, node->getCountDeepHist());
    for (int i = 0; i < n; ++i) {
        const time_period period = node->getDeepHist(i).period;
        out[i].kind = period.kind();
        out[i].lenPeriod = period.count();
        out[i].startTimePeriod = period.start();
    }
    return n;
}

QString listNodes::ShowSubscribeInfo() const
{
    QMutexLocker lock(&m_mutex);
    QString text;
    for (const std::unique_ptr<nodeList>& node : m_nodes)
        text += node->CreateDebugInfo() + QStringLiteral("\r\n");
    return text;
}

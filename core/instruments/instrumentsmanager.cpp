#include "core/instruments/instrumentsmanager.h"

#include "api/coremessages.h"
#include "api/corerecords.h"
#include "api/dealingmessages.h"
#include "common/text/fixedcopy.h"
#include "core/host/ccore.h"
#include "framework/api/frameworkmessages.h"

#include <algorithm>
#include <cstring>

namespace Core {

namespace {
// A manager the core can make through its protected constructor.
class CoreInstrumentsManager : public InstrumentsManager
{
public:
    explicit CoreInstrumentsManager(CCore* core)
        : InstrumentsManager(core)
    {
    }
};
} // namespace

std::shared_ptr<InstrumentsManager> InstrumentsManager::Create(CCore* core)
{
    return std::make_shared<CoreInstrumentsManager>(core);
}

InstrumentsManager::InstrumentsManager(CCore* core)
    : m_core(core)
{
}

InstrumentsManager::~InstrumentsManager() = default;

void InstrumentsManager::Start()
{
    m_stopped = false;
    SubscribeOnEvents();
}

void InstrumentsManager::Stop()
{
    m_stopped = true;
    m_instruments.clear();
}

void InstrumentsManager::OnLevelChanged(const mwiLevelChanged&) { }

void InstrumentsManager::SubscribeOnEvents()
{
    if (m_subscribed)
        return;
    coreSubscribeEvents subscription;
    std::memset(&subscription, 0, sizeof(subscription));
    Common::CopyFixed(subscription.name, ZQ_DEALING_EVENT_NAME);
    subscription.subscriberInterface = m_core;
    subscription.subscriberObject = this;
    subscription.mask = -1;
    m_subscribed = m_core->ReceiveMessageCore(
                       m_core, CORE_EVENT_SUBSCRIBE, reinterpret_cast<ZQ_WPARAM>(&subscription), 0)
        == 0;
}

void* InstrumentsManager::DealingInterface()
{
    if (m_dealing)
        return m_dealing;
    coreNameInterface query;
    std::memset(&query, 0, sizeof(query));
    Common::CopyFixed(query.type, "DEALING");
    Common::CopyFixed(query.name, "VantorDealingQuorvel");
    void* handle = nullptr;
    query.count = 1;
    query.handles = &handle;
    if (m_core->getInterfaceData(&query) == 0 && query.count > 0)
        m_dealing = handle;
    return m_dealing;
}

bool InstrumentsManager::GetInstruments(std::vector<zqdInstrum>& list)
{
    if (m_stopped || !m_subscribed || m_core->isStopping())
        return false;
    void* dealing = DealingInterface();
    if (!dealing)
        return false;
    int32_t count = 0;
    // No active session, or one without instruments: the list is empty, so a closed last
    // session takes its instruments away.
    if (m_core->SendMessageCore(dealing, ZQDEALING_GET_COUNT_INSTR, 0, reinterpret_cast<ZQ_LPARAM>(&count))
            != 0
        || count <= 0) {
        list.clear();
        return true;
    }
    list.assign(size_t(count), zqdInstrum());
    std::memset(list.data(), 0, list.size() * sizeof(zqdInstrum));
    zqdListInstrument request { list.data(), count };
    if (m_core->SendMessageCore(dealing, ZQDEALING_GET_LIST_INSTR, 0, reinterpret_cast<ZQ_LPARAM>(&request))
        != 0)
        return false;
    // The dealing desk says how many it filled; never read past the prepared records.
    list.resize(size_t(std::clamp<int32_t>(request.count, 0, count)));
    return true;
}

void InstrumentsManager::Update()
{
    std::vector<zqdInstrum> fetched;
    if (!GetInstruments(fetched))
        return;

    std::vector<QString> identifiers;
    identifiers.reserve(fetched.size());
    for (const zqdInstrum& record : fetched)
        identifiers.push_back(Common::DealingIdentifier(record));

    std::vector<std::shared_ptr<DealingInstrument>> removed;
    for (auto it = m_instruments.begin(); it != m_instruments.end();) {
        if (std::find(identifiers.begin(), identifiers.end(), (*it)->GetIdentifier()) == identifiers.end()) {
            removed.push_back(*it);
            it = m_instruments.erase(it);
        } else {
            ++it;
        }
    }
    Common::InstrumentPositions removedPairs;
    for (const auto& instrument : removed)
        removedPairs.emplace_back(0, instrument.get());
    const auto observers = m_observers;
    for (Common::InstrumentsManagerObserver* observer : observers)
        observer->OnRemoveInstruments(removedPairs);
    removedPairs.clear();
    removed.clear();

    Common::InstrumentPositions appended;
    for (const zqdInstrum& record : fetched) {
        if (m_instruments.Contains(record))
            continue;
        auto instrument = std::make_shared<DealingInstrument>(record);
        m_instruments.push_back(instrument);
        m_instruments.Sort();
        appended.emplace_back(m_instruments.IndexOf(instrument.get()), instrument.get());
    }
    for (Common::InstrumentsManagerObserver* observer : observers)
        observer->OnAppendInstruments(appended);
}

int InstrumentsManager::OnEvent(const ZQEvent& event)
{
    switch (event.code) {
    case ZqDealingAddAccount:
        SubscribeOnEvents();
        if (!event.data)
            return 1;
        Update();
        return 0;
    case ZqDealingDelAccount:
        if (!event.data)
            return 1;
        Update();
        return 0;
    case ZqDealingInstrumentsChanged:
        SubscribeOnEvents();
        Update();
        return 0;
    default:
        return 0;
    }
}

int InstrumentsManager::DoReceiveMessage(void*, unsigned message, ZQ_WPARAM p1, ZQ_LPARAM)
{
    switch (message) {
    case CORE_RECIVE_EVENT: {
        const auto* event = reinterpret_cast<const ZQEvent*>(p1);
        if (!event || event->receiverInterface != m_core || event->receiverObject != this)
            return 1;
        return OnEvent(*event);
    }
    case CORE_SUBSCRIBE_ON_INSTRUMENTS_MANAGER: {
        auto* observer = reinterpret_cast<Common::InstrumentsManagerObserver*>(p1);
        if (!observer)
            return 1;
        m_observers.push_back(observer);
        Common::InstrumentPositions all;
        for (size_t i = 0; i < m_instruments.size(); ++i)
            all.emplace_back(int(i), m_instruments[i].get());
        observer->OnAppendInstruments(all);
        return 0;
    }
    case CORE_UNSUBSCRIBE_FROM_INSTRUMENTS_MANAGER: {
        auto* observer = reinterpret_cast<Common::InstrumentsManagerObserver*>(p1);
        if (!observer)
            return 1;
        m_observers.erase(std::remove(m_observers.begin(), m_observers.end(), observer), m_observers.end());
        return 0;
    }
    case MWI_LEVEL_CHANGED:
        if (const auto* change = reinterpret_cast<const mwiLevelChanged*>(p1))
            OnLevelChanged(*change);
        SubscribeOnEvents();
        Update();
        return 0;
    default:
        return 0;
    }
}

} // namespace Core

#pragma once

#include "api/instrumentsmanagerrecords.h"
#include "api/mainwindowrecords.h"
#include "api/zqtypes.h"
#include "common/instruments/instrumentscontainer.h"
#include "core/instruments/dealinginstrument.h"

#include <memory>
#include <vector>

class CCore;
struct ZQEvent;

namespace Core {

// The core's list of the instruments of the active dealing session, in display order, and
// the modules' observers of it. Sees every message addressed to the core before its switch.
class InstrumentsManager
{
public:
    static std::shared_ptr<InstrumentsManager> Create(CCore* core);

    virtual ~InstrumentsManager();
    InstrumentsManager(const InstrumentsManager&) = delete;
    InstrumentsManager& operator=(const InstrumentsManager&) = delete;

    virtual void Start();
    virtual void Stop();
    // The dealing desk's instruments of the active session. False when they could not be
    // asked for; an empty list when no session is active.
    virtual bool GetInstruments(std::vector<zqdInstrum>& list);
    virtual void OnLevelChanged(const mwiLevelChanged& change);

    void Update();
    int DoReceiveMessage(void* object, unsigned message, ZQ_WPARAM p1, ZQ_LPARAM p2);

    const Common::InstrumentsContainer<DealingInstrument>& GetList() const { return m_instruments; }
    bool IsSubscribed() const { return m_subscribed; }

protected:
    explicit InstrumentsManager(CCore* core);

private:
    int OnEvent(const ZQEvent& event);
    void SubscribeOnEvents();
    void* DealingInterface();

    CCore* m_core;
    Common::InstrumentsContainer<DealingInstrument> m_instruments;
    std::vector<Common::InstrumentsManagerObserver*> m_observers;
    void* m_dealing = nullptr;
    bool m_stopped = false;
    bool m_subscribed = false;
};

} // namespace Core

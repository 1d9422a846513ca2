#pragma once

#include "modules/gameserver/server/credentials.h"
#include "modules/gameserver/server/lineserver.h"
#include "modules/gameserver/store/rtinstrument.h"
#include "net/state/stateowner.h"

#include <QRecursiveMutex>

#include <atomic>
#include <memory>
#include <set>
#include <string>
#include <unordered_map>

namespace gms {

class RtCore;
class TextInstrument;

// One client of the local quote and history server.
class RtServerConnection : public GameServerModule::LineServer, public RtInstrument::Listener
{
public:
    enum RT_WORK_STATE {
        RtHandshake = 0,
        RtRequ = 2,
        RtDrop = 3,
        RtHisn = 6,
        RtHist = 7,
        RtOpt = 8,
        RtWork = 9,
    };
    enum STATE_WORK { FlowStopped = 0, FlowStarted = 1 };

    static const char* const Greeting;
    // The server's name in its log lines.
    static constexpr const char* ServerName = "Quote server";

    RtServerConnection(Communication::JobManager& jobs, Communication::SocketManager& sockets,
        std::unique_ptr<Communication::Socket> socket, RtCore& store,
        const GameServerModule::Credentials& login);
    ~RtServerConnection() override;

    void OnConnect() override;
    void OnDisconnect() override;
    void OnQuotesUpdated(
        const RtInstrument& instrument, const RtQuotes& quotes, const RtFields& fields) override;

    // Checks a whole block before anything changes: BadFieldException or BadInstrumentException.
    void CheckSubscribe(const std::vector<TextInstrument>& list) const;
    void CheckUnsubscribe(const std::vector<TextInstrument>& list) const;
    void Subscribe(const std::string& name, const std::string& letters);
    void Unsubscribe(const std::string& name, const std::string& letters);

    void SendListInstruments();
    void WriteLastData();
    void WriteElstData();
    void SendOk();
    void SendBad();
    void SendPoint();
    void SetState(STATE_WORK state) { m_flow = state; }
    bool IsStarted() const { return m_flow == FlowStarted; }
    void SetMachineState(RT_WORK_STATE state) { m_states.SetState(state); }
    const GameServerModule::Credentials& login() const { return m_login; }
    void OnStateConnect();

protected:
    void OnLine(const std::string& line) override;

private:
    template <class Lister> void WriteLines(Lister lister);
    void Detach();

    RtCore& m_store;
    GameServerModule::Credentials m_login;
    std::unordered_map<std::string, std::shared_ptr<RtInstrument>> m_instruments;
    std::set<std::shared_ptr<RtInstrument>> m_ordered;
    mutable QRecursiveMutex m_mutex;
    Communication::StateOwner<RT_WORK_STATE> m_states;
    std::atomic<int> m_flow { FlowStopped };
};

} // namespace gms

#pragma once

#include "modules/gameserver/news/encoder.h"
#include "modules/gameserver/news/newscontainer.h"
#include "modules/gameserver/server/credentials.h"
#include "modules/gameserver/server/lineserver.h"
#include "net/state/stateowner.h"

#include <QMutex>

#include <string>

namespace gms {
class NewsCore;
}

namespace GameServerModule {

// One client of the local news server.
class NewsServer : public LineServer, public gms::NewsContainer::Subscriber
{
public:
    enum StateId {
        StateHandshake = 0,
        StateLanguage = 1,
        StateCharset = 2,
        StateKeepAlive = 3,
        StateHistory = 4,
        StateCommand = 5,
        StateWork = 6,
    };

    static const char* const Greeting;
    // The server's name in its log lines.
    static constexpr const char* ServerName = "News server";
    // The idle limit before a client names its own keep-alive.
    static constexpr unsigned DefaultKeepAlive = 240;

    NewsServer(Communication::JobManager& jobs, Communication::SocketManager& sockets,
        std::unique_ptr<Communication::Socket> socket, gms::NewsCore& store, const Credentials& login);
    ~NewsServer() override;

    void OnKill() override;
    void OnConnect() override;
    void OnDisconnect() override;
    void onNewsPosted(const gms::NewsHandle& news) override;

    bool SetLanguage(const std::string& code);
    bool SetCharset(const std::string& name);
    void SetKeepAlive(unsigned seconds);
    // The factory's limits but the idle limit, which the client names with its keep-alive.
    void ApplyLimits(const Communication::ServerLimits& limits) override;
    // The idle limit a client's keep-alive option gets: at least a second, at most an hour.
    static unsigned KeepAliveLimit(unsigned seconds);
    // Each answers the whole reply, or raises before anything is written.
    std::string OnHistoryRequest(unsigned n);
    std::string OnGetBody(unsigned id);
    void OnStart();
    void OnNews(const gms::NewsHandle& news);

    void SetMachineState(StateId state) { m_states.SetState(state); }
    void SendText(const std::string& text) { Send(text); }
    const Credentials& login() const { return m_login; }
    void OnStateConnect();

protected:
    void OnLine(const std::string& line) override;

private:
    std::shared_ptr<gms::NewsContainer> Container() const;
    std::string Encode(const QString& text) const;
    void Unsubscribe();

    Communication::StateOwner<StateId> m_states;
    gms::NewsCore& m_store;
    Credentials m_login;
    mutable QMutex m_encoderMutex;
    gms::Encoder m_encoder;
    std::string m_language;
};

} // namespace GameServerModule

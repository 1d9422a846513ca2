#pragma once

#include "api/zqtypes.h"
#include "modules/dealing/protocol/wirerecords.h"
#include "modules/gamedealing/engine/accounts/clistmainclient.h"
#include "modules/gamedealing/engine/cworkerservices.h"
#include "modules/gamedealing/engine/instruments/createinstruments.h"
#include "modules/gamedealing/engine/positions/xmlmakedealquoterequest.h"
#include "modules/gamedealing/engine/subscriptions/clistsubscruber.h"
#include "modules/gamedealing/server/frames/cidspacket.h"
#include "modules/gamedealing/server/link/cownerclient.h"
#include "modules/gamedealing/server/operations/clistoperation.h"
#include "modules/gamedealing/server/operations/coperatthread.h"
#include "modules/gamedealing/server/output/cbuffoutpaket.h"
#include "modules/gamedealing/server/output/clistoutquery.h"
#include "modules/gamedealing/server/output/cqueryoutwork.h"
#include "modules/gamedealing/server/requests/clistquery.h"
#include "modules/gamedealing/server/requests/cquerywork.h"

#include "net/client/serverlimits.h"

#include <boost/intrusive_ptr.hpp>

#include <array>
#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <vector>

struct coreCalcDpa;

namespace Communication {
class DealingClient;
class DealerClient;
class JobManager;
class RealClient;
class SocketManager;
class WorkingThread;
template <class Link> class DealingServerFactory;
using DealerServerFactory = DealingServerFactory<DealerClient>;
using RealServerFactory = DealingServerFactory<RealClient>;
} // namespace Communication

namespace server_packet {
class CIdsStreamPacket;
}
namespace Common {
class CSettingsIO;
}

namespace main_work {

// The game-mode dealing server: two listening ports, the accounts, the request and output
// threads, the pending deal operations and the quote subscriptions. One per game-mode period.
//
// Locks are taken in one order: the request list's run lock, the pending operations, the account
// list, the output queue, a link's posted bytes. No thread holding one of them waits for the
// networking thread: replies are posted to their link and written on its next pass.
class CMainWorker : public CWorkerServices
{
public:
    typedef std::function<void(int port)> BusyPortReport;
    typedef std::function<QString(const char* key)> TextSource;

    struct Settings
    {
        int dealerPort = 1059;
        int dataPort = 1058;
        // Accounts the server creates at most; further logins are not answered.
        int maxAccounts = 64;
        // Between a deal's confirmation and its data-link packets.
        int confirmationPauseMs = 1000;
        // How long a price or a waiting quote request stays valid.
        int operationLifetimeS = 5;
        // What each of the two ports allows its clients.
        Communication::ServerLimits limits;
    };

    CMainWorker(const Settings& settings, BusyPortReport busyPort, TextSource texts);
    ~CMainWorker() override;

    void StartWork();
    void EndWork();
    bool IsRunning() const { return m_running; }

    // Any thread: the networking thread starts its next pass now.
    void WakeNetworking();

    // Networking thread. Answers -1 when the link must end (anything but a login before its
    // login), the frame's type when no request serves it, else the request list's answer.
    int PreparePacket(Communication::DealingClient* connection, const server_packet::CIdsStreamPacket& frame);
    main_client::CMainClient* CloseSocket(Communication::DealingClient* connection);

    // GUI thread: a quote update (message 4022).
    void ChangeQuote(ZQ_WPARAM p1, ZQ_LPARAM p2);

    // The services of the engine.
    subs::CListSubscruber& Subscriptions() override { return m_subscriptions; }
    int NextCloseId() override { return ++m_closeId; }
    double StartDeposit() const override { return 5000.0; }
    QString Text(const char* key) const override;
    void SendDepositChanged(main_client::CMainClient& account) override;
    void SendDeposit(main_client::CMainClient& account) override;
    void SendReject(
        main_client::CMainClient& account, Link link, int source, const QString& text, int code) override;
    void SendPositionList(main_client::CMainClient& account) override;
    void SendUserInfo(main_client::CMainClient& account) override;

    // Request thread: the account of that login, created when new; null when the cap is reached,
    // which is logged. The terminal's own session (`own`) finds room past the cap.
    main_client::CMainClient* mc_createClient(
        const QString& login, const QString& password, bool own = false);
    // Binds the connection as the account's link of its kind and answers the owner it becomes;
    // an owner of no kind, with the connection closed and the refusal logged, when another
    // client's login would take the place of the terminal's own link.
    owner_out::COwnerClient BindLink(
        main_client::CMainClient* account, Communication::DealingClient* connection);

    main_client::CListMainclient& Accounts() { return m_accounts; }
    query_out::CListOutQuery& Output() { return m_output; }
    dl_operation::CListOperation& Operations() { return m_operations; }
    const Settings& GetSettings() const { return m_settings; }

    // Replies. Each builds the frame into the buffer and queues it for the owner; call them
    // holding the account list's lock when the owner has an account.
    void SendFrame(
        const owner_out::COwnerClient& owner, server_packet::CIdsPacket& frame, CBuffOutPaket& buffer);
    void SendFrame(const owner_out::COwnerClient& owner, server_packet::CIdsPacket& frame);
    enum PriceAnswer { PriceSentNow = 0, NoQuoteYet = 1, PriceRefused = 2 };
    // 151 for the request; nothing while the instrument has no quote; the reject 160 (code 106)
    // when its points do not fit the 16-bit field.
    PriceAnswer SendPricePacket(
        const RequestNlfVantor& request, const owner_out::COwnerClient& owner, int& points);
    void SendReject(const owner_out::COwnerClient& owner, int source, const QString& text, int code);
    void SendRejectInstant(
        const owner_out::COwnerClient& owner, int32_t processId, int32_t code, const QString& text);
    void SendConfirmation(main_client::CMainClient& account, const idsInstantConfirm& record);
    // The deposit, the position list and, when asked, the user information on the data link,
    // after the confirmation pause, with no lock held meanwhile.
    void SendAfterDeal(main_client::CMainClient* account, bool userInfo);

    static server_packet::CIdsPacket CreateLoginAcceptEx(const main_client::CMainClient& account);
    static server_packet::CIdsPacket CreateVersionData();
    static server_packet::CIdsPacket CreateQuoteType(const idsTypeDeal& record);
    static server_packet::CIdsPacket CreateTraderOptions(const main_client::CMainClient& account);
    static server_packet::CIdsPacket CreateTariffName();
    static server_packet::CIdsPacket CreateChangeDepoPacket(const main_client::CMainClient& account);
    static server_packet::CIdsPacket CreateErrorPacket(int source, int code, const QString& text);
    static server_packet::CIdsPacket CreateErrorInstantPacket(
        int32_t processId, int32_t code, const QString& text);
    static server_packet::CIdsPacket CreateConfirmInstant(const idsInstantConfirm& record);

    // XML replies (type 216, coded UTF-16 chunks) and the 8-bit deal options (215).
    void SendXmlPacket(const owner_out::COwnerClient& owner, const Common::CSettingsIO& tree,
        int requestValue, int noteType);
    void SendLeverage(const owner_out::COwnerClient& owner);
    void SendSkillLevel(const owner_out::COwnerClient& owner);
    void SendInstrumentList(const owner_out::COwnerClient& owner);
    void SendInitControl(const owner_out::COwnerClient& owner);

    // Request thread: a price request (146, or its XML form) waits as an operation for the
    // instrument's quote; nothing for an instrument the server does not quote.
    void AskPrice(main_client::CMainClient* account, const RequestNlfVantor& request);
    // Request thread: 186 and the limit change of a note 14.
    void ChangeQuoteType(main_client::CMainClient* account, const idsChangeTypeDeal& request);
    void ChangeLimit(
        main_client::CMainClient* account, const XmlMakeDealQuoteRequest& request, int requestValue);

    // Networking thread: a type-216 chunk joins the connection's message; a whole message of
    // note 14 or 25 becomes a request.
    void ProcessXMLPacket(Communication::DealingClient* connection, const owner_out::COwnerClient& owner,
        const server_packet::CIdsPacket& frame);

private:
    Settings m_settings;
    BusyPortReport m_busyPort;
    TextSource m_texts;
    std::vector<ArenaDealing::ServersInstrumentPtr> m_instruments;
    subs::CListSubscruber m_subscriptions;
    main_client::CListMainclient m_accounts;
    query_out::CListOutQuery m_output;
    base_query::CListQuery m_queries;
    dl_operation::CListOperation m_operations;
    std::unique_ptr<QueryThread::CQueryWork> m_queryThread;
    QueryThread::CQueryOutWork m_outThread;
    dl_operation::COperatThread m_operatThread;
    std::unique_ptr<Communication::WorkingThread> m_workingThread;
    Communication::JobManager* m_jobs = nullptr;
    Communication::SocketManager* m_sockets = nullptr;
    boost::intrusive_ptr<Communication::DealerServerFactory> m_dealerFactory;
    boost::intrusive_ptr<Communication::RealServerFactory> m_dataFactory;
    std::atomic<int> m_closeId { 0 };
    int m_accountCount = 0;
    bool m_running = false;

    // Refusals are logged at once, then at most once a period with the count since.
    enum Refusal { TableFull, PlaceTaken, RefusalKinds };
    struct RefusalLog
    {
        int pending = 0;
        bool written = false;
        std::chrono::steady_clock::time_point lastLine;
    };
    void NoteRefusal(Refusal kind);
    std::array<RefusalLog, RefusalKinds> m_refusals;
};

} // namespace main_work

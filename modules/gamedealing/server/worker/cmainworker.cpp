#include "modules/gamedealing/server/worker/cmainworker.h"

#include "api/datapointrecords.h"
#include "common/settings/csettingsio.h"
#include "framework/module/cmodule.h"
#include "modules/dealing/core/scrambler.h"
#include "modules/dealing/protocol/xml/cterminalxmlreceived.h"
#include "modules/dealing/protocol/xml/idsoutputxml.h"
#include "modules/dealing/protocol/xml/idsxml.h"
#include "modules/gamedealing/engine/accounts/cmainclient.h"
#include "modules/gamedealing/engine/leverage/gmxmlleverageinitinterface.h"
#include "modules/gamedealing/engine/servdealingexception.h"
#include "modules/gamedealing/server/frames/cidsstreampacket.h"
#include "modules/gamedealing/server/link/dealingclient.h"
#include "modules/gamedealing/server/link/dealingserverfactory.h"
#include "modules/gamedealing/server/requests/requestfactory.h"
#include "net/job/jobmanager.h"
#include "net/job/jobstart.h"
#include "net/socket/socketmanager.h"
#include "net/thread/workingthread.h"

#include <QMutexLocker>

#include <chrono>
#include <cstring>

namespace main_work {

using owner_out::COwnerClient;
using server_packet::CIdsPacket;

namespace {

void PutText(std::vector<unsigned char>& body, const QString& text)
{
    for (const QChar c : text) {
        body.push_back(uint8_t(c.unicode() & 0xff));
        body.push_back(uint8_t(c.unicode() >> 8));
    }
    body.push_back(0);
    body.push_back(0);
}

template <typename T> void Put(std::vector<unsigned char>& body, T value)
{
    unsigned char bytes[sizeof(T)];
    WireRecords::PutLe<T>(bytes, value);
    body.insert(body.end(), bytes, bytes + sizeof(T));
}

CIdsPacket Frame(uint8_t type, const std::vector<unsigned char>& body)
{
    return CIdsPacket(type, body.data(), int(body.size()));
}

// What the networking thread logs (a broken stream, a failed send) goes to the module log.
void WorkingThreadLog(coreLogMsgType type, coreLogMsgLevel level, const std::string& text)
{
    if (CModule* module = GetModule())
        module->ShowLogInfo(type, level, QString::fromStdString(text));
}

} // namespace

CMainWorker::CMainWorker(const Settings& settings, BusyPortReport busyPort, TextSource texts)
    : m_settings(settings)
    , m_busyPort(std::move(busyPort))
    , m_texts(std::move(texts))
    , m_instruments(ArenaDealing::CreateInstruments())
    , m_operations(*this)
{
    for (const auto& instrument : m_instruments)
        m_subscriptions.AddSubscribe(instrument);
    m_workingThread = std::make_unique<Communication::WorkingThread>();
    m_workingThread->SetLog(&WorkingThreadLog);
    m_jobs = m_workingThread->CreateManager<Communication::JobManager>();
    m_sockets = m_workingThread->CreateManager<Communication::SocketManager>();
    m_dealerFactory.reset(
        new Communication::DealerServerFactory(*m_jobs, *m_sockets, *this, m_busyPort, m_settings.limits));
    m_dealerFactory->SetPort(m_settings.dealerPort);
    m_dealerFactory->AddJob(
        std::unique_ptr<Communication::Job>(new Communication::JobStart(m_dealerFactory.get(), true)),
        Communication::PriorityHigh);
    m_dataFactory.reset(
        new Communication::RealServerFactory(*m_jobs, *m_sockets, *this, m_busyPort, m_settings.limits));
    m_dataFactory->SetPort(m_settings.dataPort);
    m_dataFactory->AddJob(
        std::unique_ptr<Communication::Job>(new Communication::JobStart(m_dataFactory.get(), true)),
        Communication::PriorityHigh);
    m_queryThread = std::make_unique<QueryThread::CQueryWork>(m_queries);
    m_outThread.InitList(&m_output);
    m_operatThread.SetListOperation(&m_operations);
    CWorkerServices::SetCurrent(this);
}

CMainWorker::~CMainWorker()
{
    EndWork();
    // The links go with the networking thread, before the accounts that point to them.
    m_workingThread.reset();
    m_dataFactory.reset();
    m_dealerFactory.reset();
    m_queries.freeData();
    m_operations.freeData();
    m_output.freeData();
    m_accounts.freeData();
    if (CWorkerServices::Current() == this)
        CWorkerServices::SetCurrent(nullptr);
}

void CMainWorker::StartWork()
{
    if (m_running)
        return;
    m_queryThread->start();
    m_workingThread->Start();
    m_outThread.start();
    m_operatThread.start(QThread::LowPriority);
    m_subscriptions.Subscribe();
    m_running = true;
}

void CMainWorker::EndWork()
{
    if (!m_running)
        return;
    m_running = false;
    m_subscriptions.UnSubscribe();
    m_workingThread->Stop();
    m_outThread.Terminate();
    m_queryThread->Terminate();
    m_operatThread.Terminate();
}

void CMainWorker::WakeNetworking()
{
    m_workingThread->Wake();
}

QString CMainWorker::Text(const char* key) const
{
    return m_texts ? m_texts(key) : QString::fromLatin1(key);
}

int CMainWorker::PreparePacket(
    Communication::DealingClient* connection, const server_packet::CIdsStreamPacket& frame)
{
    if (!connection)
        return 0;
    main_client::CMainClient* account = m_accounts.findClientForDealing(connection, main_client::AnySocket);
    const int kind = connection->getTypeServer() == Communication::DealingClient::Dealer
        ? COwnerClient::Dealer
        : connection->getTypeServer() == Communication::DealingClient::Data ? COwnerClient::Data
                                                                            : COwnerClient::None;
    const COwnerClient owner(account, kind);
    const bool login = frame.getTypePacket() == 141 || frame.getTypePacket() == 164;
    // Before its login a link is a stranger: anything else ends it.
    if (!login && !connection->LoginAsked())
        return -1;
    if (frame.getTypePacket() == 216) {
        ProcessXMLPacket(connection, owner, frame);
        return 0;
    }
    base_query::CBaseQuery* query = base_query::CreateQuery(*this, owner, connection, frame);
    if (!query)
        return frame.getTypePacket();
    // Every login is answered: from here the link is no stranger that a new one may displace.
    if (login) {
        connection->SetLoginAsked();
        connection->SetAuthenticated();
    }
    return m_queries.addQuery(query);
}

main_client::CMainClient* CMainWorker::CloseSocket(Communication::DealingClient* connection)
{
    if (!connection)
        return nullptr;
    main_client::CMainClient* account = nullptr;
    int kind = COwnerClient::None;
    {
        // No request and no pending operation of the link is in progress while it is detached.
        QMutexLocker run(&m_queries.RunLock());
        QMutexLocker operations(&m_operations.Lock());
        account = m_accounts.findClientForDealing(connection, main_client::AnySocket);
        if (account)
            kind = account->DealerLink() == connection ? COwnerClient::Dealer : COwnerClient::Data;
        m_accounts.CloseSocket(connection);
    }
    if (account) {
        m_operations.DeleteOperationForClient(account);
        m_queries.DelQuery(COwnerClient(account, kind));
        m_output.DelQuery(account);
    }
    m_queries.DelQueryForSocket(connection);
    return account;
}

void CMainWorker::ChangeQuote(ZQ_WPARAM p1, ZQ_LPARAM p2)
{
    if (!m_running)
        return;
    const void* object = reinterpret_cast<const void*>(p1);
    if (m_subscriptions.ChangeQuote(object, reinterpret_cast<const coreCalcDpa*>(p2)) != 0)
        return;
    for (const auto& item : m_subscriptions.Items()) {
        if (item.get() == object) {
            m_accounts.CheckForQuote(item.get());
            break;
        }
    }
}

main_client::CMainClient* CMainWorker::mc_createClient(
    const QString& login, const QString& password, bool own)
{
    if (main_client::CMainClient* account = m_accounts.findClient(login, password))
        return account;
    if (m_accountCount >= m_settings.maxAccounts) {
        NoteRefusal(TableFull);
        if (!own)
            return nullptr;
    }
    auto* account = new main_client::CMainClient(login, password, m_instruments);
    m_accounts.addClient(account);
    ++m_accountCount;
    return account;
}

COwnerClient CMainWorker::BindLink(
    main_client::CMainClient* account, Communication::DealingClient* connection)
{
    const int type = connection ? connection->getTypeServer() : Communication::DealingClient::Other;
    COwnerClient owner(account, COwnerClient::None);
    bool taken = false;
    m_accounts.Apply(account, [&](main_client::CMainClient& a) {
        if (type == Communication::DealingClient::Dealer) {
            taken = !a.SetDealerSocket(connection);
            owner.kind = taken ? COwnerClient::None : COwnerClient::Dealer;
        } else if (type == Communication::DealingClient::Data) {
            taken = !a.SetDataSocket(connection);
            owner.kind = taken ? COwnerClient::None : COwnerClient::Data;
        }
    });
    if (taken) {
        NoteRefusal(PlaceTaken);
        connection->Kill();
    }
    return owner;
}

void CMainWorker::NoteRefusal(Refusal kind)
{
    RefusalLog& log = m_refusals[size_t(kind)];
    const auto now = std::chrono::steady_clock::now();
    ++log.pending;
    if (log.written && now - log.lastLine < m_settings.limits.reportPeriod)
        return;
    const QString what = kind == TableFull
        ? QStringLiteral("the account table is full (%1 accounts): %2 login(s) of a new account not answered")
              .arg(m_settings.maxAccounts)
              .arg(log.pending)
        : QStringLiteral(
            "%1 login(s) from another client refused: the terminal's own session holds the account")
              .arg(log.pending);
    if (CModule* module = GetModule())
        module->ShowLogInfo(LogTypeError, LogLevel4, QStringLiteral("Game dealing server: ") + what);
    log.pending = 0;
    log.written = true;
    log.lastLine = now;
}

void CMainWorker::SendFrame(const COwnerClient& owner, CIdsPacket& frame, CBuffOutPaket& buffer)
{
    int size = CBuffOutPaket::Size;
    if (frame.CreateOutPacket(buffer.bytes.data(), size) == 0)
        m_output.addOutData(owner, buffer.bytes.data(), size);
}

void CMainWorker::SendFrame(const COwnerClient& owner, CIdsPacket& frame)
{
    // A frame of its own size: most replies are a few bytes, the reply buffer's bound still holds.
    int size = frame.getLenOutData();
    if (size > CBuffOutPaket::Size)
        return;
    std::vector<unsigned char> bytes(static_cast<size_t>(size));
    if (frame.CreateOutPacket(bytes.data(), size) == 0)
        m_output.addOutData(owner, bytes.data(), size);
}

CMainWorker::PriceAnswer CMainWorker::SendPricePacket(
    const RequestNlfVantor& request, const COwnerClient& owner, int& points)
{
    double price = 0;
    points = 0;
    if (!m_subscriptions.GetValueForId(request.instrumentId, price, points))
        return NoQuoteYet;
    if (points < 0 || points > 0xFFFF) {
        SendReject(owner, 146, Text("DDM014"), 106);
        return PriceRefused;
    }
    double commission = 0.4;
    if (auto instrument = m_subscriptions.GetInstrumentForId(request.instrumentId))
        commission = instrument->GetCommission() * instrument->GetMinLot();
    std::vector<unsigned char> body;
    Put<uint8_t>(body, request.instrumentId);
    Put<uint32_t>(body, uint32_t(reinterpret_cast<uintptr_t>(owner.account) & 0xffffffffu));
    Put<uint16_t>(body, uint16_t(points));
    Put<uint8_t>(body, 5);
    Put<double>(body, commission);
    Put<uint8_t>(body, 0);
    CIdsPacket frame = Frame(151, body);
    SendFrame(owner, frame);
    return PriceSentNow;
}

void CMainWorker::SendReject(const COwnerClient& owner, int source, const QString& text, int code)
{
    CIdsPacket frame = CreateErrorPacket(source, code, text);
    SendFrame(owner, frame);
}

void CMainWorker::SendRejectInstant(
    const COwnerClient& owner, int32_t processId, int32_t code, const QString& text)
{
    CIdsPacket frame = CreateErrorInstantPacket(processId, code, text);
    SendFrame(owner, frame);
}

void CMainWorker::SendConfirmation(main_client::CMainClient& account, const idsInstantConfirm& record)
{
    CIdsPacket frame = CreateConfirmInstant(record);
    SendFrame(COwnerClient(&account, COwnerClient::Dealer), frame);
}

void CMainWorker::SendAfterDeal(main_client::CMainClient* account, bool userInfo)
{
    m_output.addDelayed(
        account, std::chrono::milliseconds(m_settings.confirmationPauseMs), [this, account, userInfo] {
            m_accounts.Apply(account, [&](main_client::CMainClient& a) {
                SendDeposit(a);
                SendPositionList(a);
                if (userInfo)
                    SendUserInfo(a);
            });
        });
}

void CMainWorker::SendDepositChanged(main_client::CMainClient& account)
{
    CIdsPacket confirm(163, nullptr, 0);
    SendFrame(COwnerClient(&account, COwnerClient::Data), confirm);
    SendDeposit(account);
}

void CMainWorker::SendDeposit(main_client::CMainClient& account)
{
    CIdsPacket frame = CreateChangeDepoPacket(account);
    SendFrame(COwnerClient(&account, COwnerClient::Data), frame);
}

void CMainWorker::SendReject(
    main_client::CMainClient& account, Link link, int source, const QString& text, int code)
{
    SendReject(COwnerClient(&account, link == DealerLink ? COwnerClient::Dealer : COwnerClient::Data), source,
        text, code);
}

void CMainWorker::ChangeQuoteType(main_client::CMainClient* account, const idsChangeTypeDeal& request)
{
    m_accounts.Apply(account, [&](main_client::CMainClient& a) {
        const COwnerClient dealer(&a, COwnerClient::Dealer);
        try {
            idsTypeDeal answer;
            a.ChangeQuoteType(request, answer);
            CIdsPacket frame = CreateQuoteType(answer);
            SendFrame(dealer, frame);
        } catch (const MarketRangeException&) {
            SendRejectInstant(dealer, request.processId, 3100, Text("DDM021"));
        }
    });
}

void CMainWorker::SendXmlPacket(
    const COwnerClient& owner, const Common::CSettingsIO& tree, int requestValue, int noteType)
{
    const Packet::IdsOutputXml message(
        tree, requestValue, unsigned(noteType), true, false, CBuffOutPaket::XmlPieceSize);
    CBuffOutPaket buffer;
    for (unsigned long i = 0; i < message.GetPacketsCount(); ++i) {
        const Packet::CTerminalXmlForSend chunk = message.GetPacket(i);
        CIdsPacket frame(216, chunk.GetBody(), chunk.GetBodyLength());
        SendFrame(owner, frame, buffer);
    }
}

void CMainWorker::SendUserInfo(main_client::CMainClient& account)
{
    Common::CSettingsIO tree(Common::CSettings::Create, QStringLiteral("P"));
    account.FillUserInfoXmlPacket(tree);
    SendXmlPacket(COwnerClient(&account, COwnerClient::Data), tree, -1, 2);
}

void CMainWorker::SendPositionList(main_client::CMainClient& account)
{
    Common::CSettingsIO tree(Common::CSettings::Create, QStringLiteral("P"));
    Common::CSettings list = tree.AddChild(QStringLiteral("PositionsList"));
    account.FillPositionListXml(list);
    SendXmlPacket(COwnerClient(&account, COwnerClient::Data), tree, -1, 3);
}

void CMainWorker::SendLeverage(const COwnerClient& owner)
{
    Common::CSettingsIO tree(Common::CSettings::Create, QStringLiteral("P"));
    Leverage::GMXmlLeverageInitInterface(m_instruments).SaveTo(tree);
    SendXmlPacket(owner, tree, -1, 24);
}

void CMainWorker::SendSkillLevel(const COwnerClient& owner)
{
    Common::CSettingsIO tree(Common::CSettings::Create, QStringLiteral("P"));
    tree.SetAttribute<int>(QStringLiteral("OfferSkillLevel"), 2);
    tree.SetAttribute<int>(QStringLiteral("SkillLevel"), 2);
    tree.SetAttribute<int>(QStringLiteral("IsStudy"), 0);
    SendXmlPacket(owner, tree, -1, 4);
}

void CMainWorker::SendInstrumentList(const COwnerClient& owner)
{
    Common::CSettingsIO tree(Common::CSettings::Create, QStringLiteral("P"));
    m_subscriptions.SaveTo(tree);
    SendXmlPacket(owner, tree, -1, 22);
}

void CMainWorker::SendInitControl(const COwnerClient& owner)
{
    Common::CSettingsIO tree(Common::CSettings::Create, QStringLiteral("P"));
    tree.SetAttribute<int>(QStringLiteral("BtnCancelInstant"), 30000);
    tree.SetAttribute<int>(QStringLiteral("AnalyticsWebRefreshCode"), 499);
    QString text;
    tree.Serialize(text);
    const QByteArray local = text.toLocal8Bit().left(text.size());
    const unsigned long n = static_cast<unsigned long>(local.size());
    std::vector<char> coded(n + 1, 0);
    IdsModule::Encrypt(local.constData(), n, coded.data());
    std::vector<unsigned char> body;
    Put<uint8_t>(body, 1);
    Put<uint16_t>(body, uint16_t(n));
    body.insert(body.end(), coded.begin(), coded.begin() + long(n));
    CIdsPacket frame = Frame(215, body);
    SendFrame(owner, frame);
}

void CMainWorker::AskPrice(main_client::CMainClient* account, const RequestNlfVantor& request)
{
    if (!account || !m_subscriptions.getSubsForId(request.instrumentId))
        return;
    m_operations.addOperation(account, request, m_settings.operationLifetimeS, 146, dl_operation::WaitQuote);
}

void CMainWorker::ChangeLimit(
    main_client::CMainClient* account, const XmlMakeDealQuoteRequest& request, int requestValue)
{
    m_accounts.Apply(account, [&](main_client::CMainClient& a) {
        Common::CSettingsIO answer(Common::CSettings::Create, QStringLiteral("P"));
        if (a.ChangeLimit(request, answer)) {
            SendXmlPacket(COwnerClient(&a, COwnerClient::Dealer), answer, requestValue, 27);
            SendPositionList(a);
            SendUserInfo(a);
        } else {
            SendReject(COwnerClient(&a, COwnerClient::Dealer), 177, Text("DDM015"), 102);
        }
    });
}

void CMainWorker::ProcessXMLPacket(
    Communication::DealingClient* connection, const COwnerClient& owner, const CIdsPacket& frame)
{
    const CTerminalXmlReceived chunk(
        reinterpret_cast<const char*>(frame.getBodyPacket()), frame.getLenBodyPacket());
    std::shared_ptr<Packet::IdsXml>& slot = connection->XmlSlot();
    if (!slot)
        slot = std::make_shared<Packet::IdsXml>(chunk);
    else if (slot->IsPacketPart(chunk))
        slot->AddPart(chunk);
    else
        return;
    if (!slot->IsEnded())
        return;
    std::shared_ptr<Packet::IdsXml> message;
    message.swap(slot);
    if (message->IsDropped())
        return;
    if (base_query::CBaseQuery* query = base_query::CreateXmlQuery(*this, owner, message))
        m_queries.addQuery(query);
}

CIdsPacket CMainWorker::CreateLoginAcceptEx(const main_client::CMainClient& account)
{
    std::vector<unsigned char> body;
    Put<int32_t>(body, 0);
    Put<uint16_t>(body, uint16_t(account.ServerVersion()));
    unsigned char options[2] = { 0, 0 };
    account.ServerOptions().GetSourceData(options, 2);
    body.insert(body.end(), options, options + 2);
    return Frame(192, body);
}

CIdsPacket CMainWorker::CreateVersionData()
{
    std::vector<unsigned char> body;
    Put<uint16_t>(body, 2);
    Put<uint16_t>(body, 2);
    Put<uint16_t>(body, 4);
    Put<uint32_t>(body, 63);
    return Frame(172, body);
}

CIdsPacket CMainWorker::CreateQuoteType(const idsTypeDeal& record)
{
    std::vector<unsigned char> body(sizeof(idsTypeDeal));
    WireRecords::Write(record, body.data());
    return Frame(185, body);
}

CIdsPacket CMainWorker::CreateTraderOptions(const main_client::CMainClient& account)
{
    unsigned char option = 0;
    account.TraderOptions().GetSourceData(&option, 1);
    return CIdsPacket(208, &option, 1);
}

CIdsPacket CMainWorker::CreateTariffName()
{
    std::vector<unsigned char> body;
    Put<int32_t>(body, 0);
    Put<int32_t>(body, 0);
    Put<uint16_t>(body, 2);
    PutText(body, QStringLiteral("\r\n"));
    return Frame(212, body);
}

CIdsPacket CMainWorker::CreateChangeDepoPacket(const main_client::CMainClient& account)
{
    std::vector<unsigned char> body;
    Put<double>(body, account.getDepo());
    return Frame(214, body);
}

CIdsPacket CMainWorker::CreateErrorPacket(int source, int code, const QString& text)
{
    std::vector<unsigned char> body;
    Put<uint8_t>(body, uint8_t(source));
    Put<uint16_t>(body, uint16_t(code));
    PutText(body, text);
    return Frame(160, body);
}

CIdsPacket CMainWorker::CreateErrorInstantPacket(int32_t processId, int32_t code, const QString& text)
{
    std::vector<unsigned char> body;
    Put<int32_t>(body, processId);
    Put<int32_t>(body, code);
    Put<uint16_t>(body, uint16_t(2 * text.size() + 12));
    PutText(body, text);
    return Frame(194, body);
}

CIdsPacket CMainWorker::CreateConfirmInstant(const idsInstantConfirm& record)
{
    std::vector<unsigned char> body(sizeof(idsInstantConfirm));
    WireRecords::Write(record, body.data());
    return Frame(191, body);
}

} // namespace main_work

/*
 * Drives one dealing session over two links, data and dealer: it signs in, decodes incoming
 * frames, keeps the account's state and announces changes by signals. Frames go through a table
 * from type to handler; XML chunks are joined first and go through a second table by sub-type.
 * Handlers of start-up frames mark their step in m_tracker and call InitSystemData, which opens
 * the session once the steps are complete. Rejects and server closes post an event to the window,
 * and ClearWork brings the state back to where a new sign-in can begin.
 */
#include "modules/dealing/session/object/cidsobject.h"

#include "api/dealingmessages.h"
#include "api/dealingrecords.h"
#include "common/numbers/moneyformat.h"
#include "common/settings/csettings.h"
#include "common/settings/csettingsio.h"
#include "common/text/encodings.h"
#include "common/utf16/fixedutf16.h"
#include "framework/log/loghelper.h"
#include "modules/dealing/api/orderrecords.h"
#include "modules/dealing/api/positionrecords.h"
#include "modules/dealing/core/scrambler.h"
#include "modules/dealing/leverage/cleveragemanager.h"
#include "modules/dealing/leverage/deprecatedleveragemanager.h"
#include "modules/dealing/link/addressserver.h"
#include "modules/dealing/link/connectionstatus.h"
#include "modules/dealing/link/events/closesessionimpl.h"
#include "modules/dealing/link/events/errorevent.h"
#include "modules/dealing/link/idsmoduleservices.h"
#include "modules/dealing/link/info/platform.h"
#include "modules/dealing/protocol/cbodylogin.h"
#include "modules/dealing/protocol/cidspacket.h"
#include "modules/dealing/protocol/clistchangeposnlf.h"
#include "modules/dealing/protocol/clistprice.h"
#include "modules/dealing/protocol/cpositionnlf.h"
#include "modules/dealing/protocol/framecheck.h"
#include "modules/dealing/protocol/idsnotetype.h"
#include "modules/dealing/protocol/idsvantorexception.h"
#include "modules/dealing/protocol/typelanguage.h"
#include "modules/dealing/protocol/xml/cterminalxmlreceived.h"
#include "modules/dealing/protocol/xml/idsxml.h"
#include "modules/dealing/session/account/stateuserpacket.h"
#include "modules/dealing/session/account/userinforecords.h"
#include "modules/dealing/session/base/cgetnewdemoaccount.h"
#include "modules/dealing/session/base/generatorpasswords.h"
#include "modules/dealing/session/init/packetinit.h"
#include "modules/dealing/session/leverage/cidsvantorleverageinitinterface.h"
#include "modules/dealing/session/leverage/cidsvantorleverageinputinterface.h"
#include "modules/dealing/session/leverage/cidsvantorxmlleverageinitinterface.h"
#include "modules/dealing/session/links/externallinkmanager.h"
#include "modules/dealing/session/object/idspositioneventsemitter.h"
#include "modules/dealing/session/object/sessionhost.h"
#include "modules/dealing/session/settings/component.h"
#include "modules/dealing/session/sounds/soundeffectplayer.h"
#include "modules/dealing/session/subscriptions/idsinstrumentsubscriber.h"
#include "modules/dealing/session/texts/accounttexts.h"
#include "modules/dealing/session/texts/htmlconstructs.h"
#include "modules/dealing/session/wire/wirereader.h"

#include <QCoreApplication>
#include <QDialog>
#include <QScopeGuard>
#include <QtEndian>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstring>
#include <limits>

namespace {

// Lots and prices no further than this from zero are treated as zero.
constexpr double kEpsilon = std::numeric_limits<double>::epsilon();

QString Local8(const char* text)
{
    // A null pointer reads as an empty text.
    return QString::fromLocal8Bit(text ? text : "");
}

std::unique_ptr<Leverage::MarginInfoDeliverer> NewLeverageManager(const CIdsObject& session)
{
    // The session is passed twice because it implements both interfaces the adapter reads. The
    // manager holds the adapter and through it references to the session, so it must not outlive
    // the session.
    return std::make_unique<Leverage::CLeverageManager>(
        std::make_shared<Leverage::CIdsVantorLeverageInputInterface>(session, session));
}

} // namespace

CIdsObject::CIdsObject(QWidget* window, ids::SessionHost* host)
    : m_window(window)
    , m_host(host)
    , m_instruments(window, std::make_shared<IdsModule::IdsInstrumentSubscriber>())
{
    m_positions.SetIdsHandle(this, this, this);
    m_positions.SetPositionEventsEmitter(std::make_shared<IdsModule::IdsPositionEventsEmitter>(this));
    m_margin = NewLeverageManager(*this);
    m_reportData.SetSession(this, &m_instruments);
    // Qt needs both types registered before a queued connection can carry them.
    qRegisterMetaType<CReportData>();
    qRegisterMetaType<RegisterNewAccount>();
    // The links' connects and losses reach the overrides below through the base's slots.
    m_linkManager = new IdsVantor::ExternalLinkManager(this);
}

CIdsObject::~CIdsObject()
{
    // The closing links must not reach a waiting link request.
    delete m_linkManager;
    m_linkManager = nullptr;
    CloseFormDialogs();
    // The links close again as the base goes; this part must not hear of it.
    GetDealingSession().disconnect(this);
    GetDealingSession().CloseConnect();
}

// Sorts a login into a kind by its first characters. The test is case-sensitive, so the callers
// here pass upper case. "1" to "9" and "LB" give 4, "0" with two more digits 5, "CC" 2, "DX" 3,
// "AB" 6 and "WK" 7; whatever fits no rule gives 0.
int CIdsObject::GetTypelogin(const char* login)
{
    if (!login || std::strlen(login) < 2)
        return 0;
    const char a = login[0];
    const char b = login[1];
    const auto digit = [](char c) { return c >= '0' && c <= '9'; };
    if (a >= '1' && a <= '9')
        return 4;
    // At length two, login[2] is the closing zero and fails the digit test: "05" gives 0 and "051"
    // gives 5.
    if (a == '0')
        return digit(b) && digit(login[2]) ? 5 : 0;
    const bool bx = b == 'B' || b == 'X';
    if (a == 'L' && bx)
        return 4;
    if (a == 'C' && b == 'C')
        return 2;
    if ((a == 'D' || a == 'M') && bx)
        return 3;
    if ((a == 'A' || a == 'F') && bx)
        return 6;
    if (a == 'W' && b == 'K')
        return 7;
    return 0;
}

// Login and initialisation.

bool CIdsObject::authorization(const char* login, const char* password, int kind)
{
    m_state.SetIsRestoringConnection(false);
    const CBodyLogin body(login, password);
    const QByteArray upper = Local8(login).toUpper().toLocal8Bit();
    const int type = GetTypelogin(upper.constData());
    // These kinds are told that they are at the wrong terminal: the links close and no login is
    // sent. This is the one path that returns true.
    if (type == 4 || type == 5 || type == 6) {
        const bool solvane = ids::IdsModuleServices::CompanyType() == 1;
        const QString message = m_host ? m_host->Text(solvane ? "id1471" : "EX0446") : QString();
        const QString linkText = m_host ? m_host->Text(solvane ? "id1472" : "EX0448") : QString();
        emit authorizationBadTerminal(message, linkText, m_host ? m_host->GetTavrinRef() : QString());
        GetDealingSession().CloseConnect();
        return true;
    }
    const AddressServer* address = ids::IdsModuleServices::AddressForName(login, kind);
    // A login without a server address is reported as a wrong password, with code 0, before either
    // link is touched.
    if (!address) {
        emit ServerReject(0, m_host ? m_host->Text("rrWrongPassword") : QString(), NoteDataLogin);
        return false;
    }
    Ids::DealingSession& links = GetDealingSession();
    links.SetAddress(*address);
    m_tracker.Init();
    GetLoginData().Clear();
    // RejectServers and RejectServersInstant read this flag: codes 1 and 61 close the session just
    // while a login is in progress.
    m_state.SetIsLogingInProcessing(true);
    const int length = body.GetLenBody();
    // Both links sign in with the same body, under a frame type of their own.
    links.SendPacketToData(CIdsPacket(NoteDataLogin, body.GetBody(), length));
    links.SendPacketToDealer(CIdsPacket(NoteDealerLogin, body.GetBody(), length));
    links.TryConnect(DataConnect);
    links.TryConnect(DealerConnect);
    // Kept so that RepeatAuthorization can sign in again on a restored link without asking the
    // user.
    GetLoginData().login = Local8(login);
    GetLoginData().password = Local8(password);
    return false;
}

// Signs in again on one link with the kept credentials and restarts the tracker for that link.
// Returns 1 without sending anything when nobody is logged in, otherwise 0.
int CIdsObject::RepeatAuthorization(TypeConnect link)
{
    if (!IsLogIn())
        return 1;
    m_state.SetIsRestoringConnection(true);
    const QByteArray login = GetLoginData().login.toLocal8Bit();
    const QByteArray password = GetLoginData().password.toLocal8Bit();
    const CBodyLogin body(login.constData(), password.constData());
    m_tracker.Init(link);
    if (link == DealerConnect)
        GetDealingSession().SendPacketToDealer(
            CIdsPacket(NoteDealerLogin, body.GetBody(), body.GetLenBody()));
    else
        GetDealingSession().SendPacketToData(CIdsPacket(NoteDataLogin, body.GetBody(), body.GetLenBody()));
    return 0;
}

void CIdsObject::DisconnectData()
{
    m_tracker.Init(DataConnect);
}

void CIdsObject::DisconnectDealer()
{
    m_tracker.Init(DealerConnect);
}

void CIdsObject::ReInitConnect()
{
    LogHelper::ShowLogInfo(
        LogTypeError, LogLevel5, QStringLiteral("IDS GAME AUTH(CIdsObject::ReInitConnect)"));
    // Switched on before authorization runs, which signs in under a fixed name with the password
    // the host supplies.
    m_state.SetGameModeOn();
    const QByteArray password = m_host ? m_host->GetGameModePassword().toLocal8Bit() : QByteArray();
    authorization("GameMode", password.constData(), 0);
}

void CIdsObject::LoginWithoutRegistration(int argument)
{
    const QByteArray login = GeneratorLogin();
    const AddressServer* address = ids::IdsModuleServices::AddressForName(login.constData(), 0);
    if (!address) {
        emit ServerReject(0, m_host ? m_host->Text("rrWrongPassword") : QString(), NoteDataLogin);
        return;
    }
    Ids::DealingSession& links = GetDealingSession();
    links.SetAddress(*address);
    m_tracker.Init();
    GetLoginData().Clear();
    // On an open dealer link the request goes out at once; otherwise
    // m_needLoginWithoutRegistration marks it as waiting for the link.
    if (links.ServerIsConnect(DealerConnect)) {
        DoLoginWithoutRegistration();
    } else {
        m_needLoginWithoutRegistration = true;
        m_registrationArgument = argument;
        m_registerRequestInterval = -1;
    }
    links.TryConnect(DealerConnect);
}

// Sends two frames to the dealer server in this order: a login under the generator name, then the
// request for a temporary account.
void CIdsObject::DoLoginWithoutRegistration()
{
    m_state.SetIsRestoringConnection(false);
    const QByteArray login = GeneratorLogin();
    const QByteArray password = ids::GeneratorPasswords::Instance().AccountGenerationPassword();
    const CBodyLogin body(login.constData(), password.constData());
    Ids::DealingSession& links = GetDealingSession();
    links.SendPacketToDealer(CIdsPacket(NoteDealerLogin, body.GetBody(), body.GetLenBody()));
    // Twelve bytes, three little-endian 32-bit numbers: account kind, language and the
    // registration argument.
    unsigned char request[12];
    qToLittleEndian<qint32>(ids::CGetNewDemoAccount::AccountKindCode(), request);
    qToLittleEndian<qint32>(GetTypeLanguage(), request + 4);
    qToLittleEndian<qint32>(m_registrationArgument, request + 8);
    links.SendPacketToDealer(CIdsPacket(NoteLoginWithoutRegistration, request, int(sizeof request)));
}

QByteArray CIdsObject::GeneratorLogin() const
{
    return GetTemporaryLoginPrefix().toLatin1() + QByteArrayLiteral("GenerateAccount");
}

void CIdsObject::LoginWithoutRegistration(CIdsStreamPacket& packet)
{
    const Wire::Reader body(packet.GetBody(), packet.GetLenBody());
    const int n = body.U16(4);
    // The body is an interval in seconds (i32), a text length (u16) and that many encrypted bytes.
    // The length must match exactly: a stated 20 needs a body of 26. The thrown error is logged in
    // customEvent and the frame is dropped.
    if (!packet.GetBody() || body.Length() < 6 || body.Length() != n + 6)
        throw IdsVantorException("Error CIdsObject::LoginWithoutRegistration");
    // The extra zero byte ends the decrypted text for fromLocal8Bit.
    std::vector<char> text(size_t(n) + 1, 0);
    IdsModule::Decrypt(packet.GetBody() + 6, static_cast<unsigned long>(n), text.data());
    const QStringList parts = QString::fromLocal8Bit(text.data()).split(QLatin1Char(' '), Qt::SkipEmptyParts);
    // The text must be a login and a password parted by spaces; any other number of words is
    // refused.
    if (parts.size() != 2)
        throw IdsVantorException("Error CIdsObject::LoginWithoutRegistration");
    // Seconds from the server, kept in milliseconds within the int range.
    m_needLoginWithoutRegistration = false;
    // The product is formed in 64 bits: 3000000 seconds would be 3000000000 ms and are held at
    // 2147483647.
    m_registerRequestInterval = int(qBound(qint64(INT_MIN), qint64(body.I32(0)) * 1000, qint64(INT_MAX)));
    const QByteArray login = parts[0].toLocal8Bit();
    const QByteArray password = parts[1].toLocal8Bit();
    // The received pair goes through the ordinary sign-in, which clears the login data and sends
    // new login frames.
    authorization(login.constData(), password.constData(), 0);
}

int CIdsObject::RefreshDataServer()
{
    Send(DataConnect, NoteRefreshData, nullptr, 0);
    return 0;
}

void CIdsObject::ChangePos(const CListChangePosNlf& confirmations)
{
    CChangePosNlf change;
    // A list without a confirmation announces nothing and reports nothing to the host.
    if (!confirmations.getChangePos(change))
        return;
    emit DealConfirmed(change);
    // A deal of game mode is reported to the broker by the window's statistics session.
    if (m_host && m_host->GetModuleMode() == 1)
        m_host->CreateGameModeInstant(GetNameAccount(), GetPassword(), OperGameModeDeal);
}

void CIdsObject::ChangeOrder(const CListChangePosNlf& confirmations)
{
    CChangePosNlf change;
    if (confirmations.getChangePos(change))
        emit OrderChange(change);
}

void CIdsObject::Send(TypeConnect link, int type, const void* body, int length)
{
    const CIdsPacket packet(type, body, length);
    if (link == DealerConnect)
        GetDealingSession().SendPacketToDealer(packet);
    else
        GetDealingSession().SendPacketToData(packet);
}

// Tells the init request whether this is a repeat. For the dealer link that means any state other
// than waiting for initialisation, for the data link a session that is already initialised.
bool CIdsObject::IsReconnect(TypeConnect link) const
{
    return link == DealerConnect ? IsNotWaitInitialization() : m_state.IsInitialized();
}

void CIdsObject::GetLoginData(CIdsStreamPacket& packet, TypeConnect link)
{
    // The user id and the version take six bytes; a shorter body is no login answer.
    const int length = packet.GetLenBody();
    if (!packet.GetBody() || length < 6)
        return;
    const Wire::Reader body(packet.GetBody(), length);
    // The options start at the seventh byte; a body of exactly six leaves the link's options as
    // they were. They must be set before IdsInitSystemEx runs, because it reads option 4.
    if (length >= 7)
        m_serverOptions.SetOptions(link, packet.GetBody() + 6, length - 6);
    IdsInitSystemEx(body.I32(0), body.U16(4), link);
    m_servers.SetServerVersion(body.U16(4), link);
}

void CIdsObject::IdsInitSystem(CIdsStreamPacket& packet, TypeConnect link)
{
    if (!packet.GetBody() || packet.GetLenBody() < 4)
        throw IdsVantorException("Error Ids Init System");
    // This answer is read for the user id alone, so version 0 is passed on.
    IdsInitSystemEx(Wire::Reader(packet.GetBody(), packet.GetLenBody()).I32(0), 0, link);
}

// Takes the user id and the protocol version, sends the init request on the same link and then
// checks whether start-up is complete. Both kinds of login answer end here.
void CIdsObject::IdsInitSystemEx(int userId, unsigned short version, TypeConnect link)
{
    GetLoginData().userId = userId;
    const packet::Init request(IsReconnect(link));
    if (link == DealerConnect) {
        Send(DealerConnect, NoteInitRequest, request.Body(), request.Size());
        GetLoginData().dealerProtocolVersion = version;
    } else {
        // The request was built above, from the state as it stood before this change, so the order
        // of the two matters.
        if (m_state.IsInitialized())
            m_state.SetInitializationLost();
        GetLoginData().dataProtocolVersion = version;
        Send(DataConnect, NoteInitRequest, request.Body(), request.Size());
    }
    // Without option 4 the answer step counts as received as soon as the request is out; with it
    // the step is left open here.
    if (!m_serverOptions.GetOption(link, 4))
        m_tracker.Recived(
            link == DataConnect ? initialization::DataInitAnswer : initialization::DealerInitAnswer, link);
    InitSystemData();
}

// Called after the start-up steps, in whatever order they arrive. It returns at once until the
// tracker has them all, and again after it has done its work, until the tracker is reset. The
// result is true just when authorizationOk was sent, so a completed reconnect gives false.
bool CIdsObject::InitSystemData()
{
    if (!m_tracker.IsInit() || m_tracker.IsInitializationReady())
        return false;
    m_tracker.SetInitializationReady();
    // False while the signals below go out, true again at the end, so a slot can tell that
    // start-up is still running.
    m_state.SetIsAuthorizationCompleted(false);
    AuthorizationSuccess();
    // PositionsRecived resets this mark, so a list that arrives during start-up is bound to the
    // instruments here.
    if (!m_tracker.IsSendPositions()) {
        m_tracker.SetPositionSend();
        m_positions.setInstrument(m_instruments);
    }
    // A session that is already open announces its deal type again when the server versions differ
    // from those backed up.
    if (m_state.IsInitialized() && !m_servers.IsVersionsEqual()) {
        m_servers.BackupPreviousVersions();
        emit ChangeTypeDeal(m_marketRanges);
    }
    bool first = false;
    if (m_state.IsNotInitialized()) {
        if (m_state.IsWaitInitialization()) {
            emit authorizationOk();
            emit InitSystem();
            // Notices that came while the session was waiting are shown now that it opens.
            SendDelayMessNotWorTime();
            const QByteArray upper = GetNameAccount().toUpper().toLocal8Bit();
            // Login kind 7, a name that begins with "WK", starts the competition mode.
            if (m_host && GetTypelogin(upper.constData()) == 7)
                m_host->InitCompetitionMode(this);
            first = true;
        }
        // Must come before SetInitialized, because SendTerminalInformation sends nothing once the
        // session is initialised.
        SendTerminalInformation();
        m_state.SetInitialized();
        if (IsLogIn()) {
            emit StartInterfaceIds();
            emit DealerServerIsConnect();
            // Must come before the signal: it may set the deal type in m_marketRanges back to 0,
            // and the signal carries those ranges.
            ApplyDealMode();
            emit ChangeTypeDeal(m_marketRanges);
            TakeWaitingSkillLevel();
        }
        m_servers.BackupPreviousVersions();
    }
    m_state.SetIsAuthorizationCompleted(true);
    return first;
}

void CIdsObject::AuthorizationSuccess()
{
    m_state.SetLogIn();
    // Applies to a session that was open before. On a first opening InitSystemData sends this
    // signal itself, after SetInitialized.
    if (m_state.IsInitialized())
        emit StartInterfaceIds();
    // Sent once per session; ClearWork disables messages again.
    if (!m_state.IsEnabledMessage()) {
        m_state.SetEnableMessage();
        emit EnableShowMessage();
    }
}

void CIdsObject::SendTerminalInformation()
{
    // Goes to a server that has option 32, and just before the session is first marked as
    // initialised.
    if (!m_state.IsNotInitialized() || !m_serverOptions.GetOption(32))
        return;
    const Information::Platform platform;
    Send(DataConnect, NoteTerminalPlatform, platform.Body(), platform.Length());
}

void CIdsObject::Tracked(initialization::TypePacket step, TypeConnect link)
{
    m_tracker.Recived(step, link);
    InitSystemData();
}

// Link status.

void CIdsObject::ReportLink(TypeConnect link, const char* address)
{
    // An empty address stands for a lost link; the two disconnect handlers below pass it.
    void* mainWindow = m_host ? m_host->GetMainWindowInterface() : nullptr;
    const auto component = link == DataConnect ? Ids::ConnectionStatusData : Ids::ConnectionStatusDealer;
    Ids::ConnectionStatus(mainWindow, GetDealingSession(), component, link).Update(Local8(address));
}

void CIdsObject::OnDataServerConnected(const char* address)
{
    ReportLink(DataConnect, address);
}

void CIdsObject::OnDealerServerConnected(const char* address)
{
    ReportLink(DealerConnect, address);
}

void CIdsObject::OnDataServerDisconnected()
{
    ReportLink(DataConnect, "");
}

void CIdsObject::OnDealerServerDisconnected()
{
    ReportLink(DealerConnect, "");
    emit DealerDisconnected();
}

// Incoming frames.

void CIdsObject::customEvent(QEvent* event)
{
    // A handler that cannot read its frame must not end the event loop.
    try {
        ids::CIdsBase::customEvent(event);
    } catch (const std::exception& e) {
        LogHelper::ShowLogInfo(LogTypeError, LogLevel5, QString::fromLocal8Bit(e.what()));
    }
}

// One row a packet type: the member that handles it. Any other type is ignored.
const CIdsObject::PacketRow* CIdsObject::FindPacketRow(int type)
{
    // Several types share a handler, which then reads the packet's type to choose the body layout.
    // A new type therefore needs a row here and, with a shared handler, a branch there:
    // OnPositions, for one, reads whatever it does not name with the leverage layout. The search
    // runs from the top and takes the first match, so a type should have one row.
    static const PacketRow rows[] = {
        { NoteLoginUserId, &CIdsObject::OnLoginUserId },
        { NoteUserInfo, &CIdsObject::OnUserInfo },
        { NoteDepositChange, &CIdsObject::OnDepositChange },
        { NotePasswordChanged, &CIdsObject::OnPasswordChanged },
        { NotePasswordRefused, &CIdsObject::ChangePasswordError },
        { NoteDealerMessage, &CIdsObject::OnDealerMessage },
        { NoteServerClosing, &CIdsObject::OnServerClosing },
        { NoteNewAccount, &CIdsObject::CreateNewAccount },
        { NoteInstruments, &CIdsObject::ProcessNtInstr },
        { NoteNotWorkingTime, &CIdsObject::OnNotWorkingTime },
        { NoteDealAtPriceConfirm, &CIdsObject::OnDealAtPriceConfirm },
        { NoteOrderConfirm, &CIdsObject::OnOrderConfirmations },
        { NotePositions, &CIdsObject::OnPositions },
        { NoteFixedPrice, &CIdsObject::OnFixedPrice },
        { NoteRejectFirst, &CIdsObject::OnReject },
        { NoteDepositConfirmed, &CIdsObject::OnDepositConfirmed },
        { NoteRejectSecond, &CIdsObject::OnReject },
        { NoteRejectThird, &CIdsObject::OnReject },
        { NoteRejectFourth, &CIdsObject::OnReject },
        { NoteUserState, &CIdsObject::SpecialStateClient },
        { NoteServerVersions, &CIdsObject::OnServerVersions },
        { NotePositionsMd, &CIdsObject::OnPositions },
        { NoteDealConfirmations, &CIdsObject::OnDealConfirmations },
        { NoteOrderConfirmations, &CIdsObject::OnOrderConfirmations },
        { NoteDealConfirmationsCommission, &CIdsObject::OnDealConfirmations },
        { NotePositionsMdCommission, &CIdsObject::OnPositions },
        { NoteDealMode, &CIdsObject::DealMode },
        { NoteTemporaryAccount, &CIdsObject::OnTemporaryAccount },
        { NoteInstantConfirm, &CIdsObject::OnInstantConfirm },
        { NoteLoginAccepted, &CIdsObject::OnLoginAccepted },
        { NoteInstantReject, &CIdsObject::OnInstantReject },
        { NoteRequote, &CIdsObject::OnRequote },
        { NotePositionsInstant, &CIdsObject::OnPositions },
        { NoteStatementHead, &CIdsObject::OnStatementPacket },
        { NoteStatementEnd, &CIdsObject::OnStatementPacket },
        { NoteUserInfoExtended, &CIdsObject::OnUserInfo },
        { NoteStatementClientName, &CIdsObject::OnStatementPacket },
        { NoteStatementData, &CIdsObject::OnStatementPacket },
        { NoteLeverage, &CIdsObject::OnLeverage },
        { NoteInitBegin, &CIdsObject::OnInitBegin },
        { NoteInitEnd, &CIdsObject::OnInitEnd },
        { NoteTraderOptions, &CIdsObject::SetAccountOptions },
        { NotePositionsLeverage, &CIdsObject::OnPositions },
        { NoteServiceLevels, &CIdsObject::OnServiceLevels },
        { NoteUserInfoWithStep, &CIdsObject::OnUserInfo },
        { NoteDepositChangeDouble, &CIdsObject::OnDepositChange },
        { NoteDealOptions, &CIdsObject::OnDealOptions },
        { NoteXmlChunk, &CIdsObject::ProcessXmlPacket },
        { NoteExternalLink, &CIdsObject::OnExternalLink },
    };
    for (const PacketRow& row : rows)
        if (row.type == type)
            return &row;
    return nullptr;
}

int CIdsObject::ReciveIDSMessage(CIdsStreamPacket& packet, TypeConnect link)
{
    if (const PacketRow* row = FindPacketRow(packet.GetType()))
        (this->*row->handler)(packet, link);
    return 0;
}

void CIdsObject::OnLoginUserId(CIdsStreamPacket& packet, TypeConnect link)
{
    m_state.SetIsLogingInProcessing(false);
    // On the dealer link this answer also counts as the dealer data step. Version 0, deal type 0
    // and no instant dealing hold until ApplyDealMode asks m_servers again.
    if (link == DealerConnect) {
        m_tracker.Recived(initialization::DealerData, link);
        m_marketRanges.SetDealType(0);
        m_servers.SetServerVersion(0, DealerConnect);
        m_instantSupported = false;
    }
    IdsInitSystem(packet, link);
    InitSystemData();
}

void CIdsObject::OnTemporaryAccount(CIdsStreamPacket& packet, TypeConnect)
{
    LoginWithoutRegistration(packet);
}

void CIdsObject::OnLoginAccepted(CIdsStreamPacket& packet, TypeConnect link)
{
    m_state.SetIsLogingInProcessing(false);
    GetLoginData(packet, link);
    InitSystemData();
}

void CIdsObject::OnUserInfo(CIdsStreamPacket& packet, TypeConnect)
{
    InitUserInfoCommand(packet.GetType(), packet);
}

void CIdsObject::OnDepositChange(CIdsStreamPacket& packet, TypeConnect)
{
    ChangeDepoUser(packet, packet.GetType());
}

void CIdsObject::OnPasswordChanged(CIdsStreamPacket&, TypeConnect)
{
    emit ChangePasswordOk();
}

void CIdsObject::ChangePasswordError(CIdsStreamPacket& packet, TypeConnect)
{
    m_rejects.InitPacket(packet);
    emit ChangePasswordFailed(RejectText());
    // The reject handlers share this list, so it is filled, read and emptied within one frame;
    // left full, it would carry over into the next reject.
    m_rejects = CListReject();
}

void CIdsObject::OnDealerMessage(CIdsStreamPacket& packet, TypeConnect)
{
    CreateMessageData(packet);
}

void CIdsObject::OnServerClosing(CIdsStreamPacket&, TypeConnect)
{
    closeConnectForServer();
}

void CIdsObject::CreateNewAccount(CIdsStreamPacket& packet, TypeConnect)
{
    // An empty body announces no account.
    if (packet.GetBody() && packet.GetLenBody() > 0)
        emit GetNewAccount(RegisterNewAccount { QByteArray(packet.GetBody(), packet.GetLenBody()) });
}

void CIdsObject::ProcessNtInstr(CIdsStreamPacket& packet, TypeConnect link)
{
    ProcessInstrumentsPacket(&packet, nullptr, link);
}

void CIdsObject::OnNotWorkingTime(CIdsStreamPacket& packet, TypeConnect)
{
    m_rejects.InitPacket(packet, 0, NoteNotWorkingTime);
    // The reject list filled above is read and emptied in this call.
    SendMessNotWorTime();
}

// The position lists of the five body layouts.
void CIdsObject::OnPositions(CIdsStreamPacket& packet, TypeConnect link)
{
    switch (packet.GetType()) {
    case NotePositions:
        m_positions.InitPacketEx(packet);
        break;
    case NotePositionsMd:
        m_positions.InitPacketExMd(packet);
        break;
    case NotePositionsMdCommission:
        m_positions.InitPacketExMdComm(packet);
        break;
    case NotePositionsInstant:
        m_positions.InitPacketExIE(packet);
        break;
    // NotePositionsLeverage, the one remaining type the table sends here.
    default:
        m_positions.InitPacketLeverage(packet);
        break;
    }
    PositionsRecived(link);
}

void CIdsObject::OnReject(CIdsStreamPacket& packet, TypeConnect)
{
    m_rejects.InitPacket(packet);
    RejectServers(packet.GetType());
}

void CIdsObject::OnInstantReject(CIdsStreamPacket& packet, TypeConnect)
{
    m_rejects.InitPacketInstant(packet);
    RejectServersInstant(NoteInstantReject);
}

void CIdsObject::OnDealAtPriceConfirm(CIdsStreamPacket& packet, TypeConnect)
{
    // The parser gets a bare pointer without a length, so a body that is too short has to be
    // stopped here.
    if (packet.GetLenBody() >= DealAtPriceConfirmSize)
        emit DealConfirmed(
            CChangePosNlf::FromMdAdd(reinterpret_cast<const unsigned char*>(packet.GetBody())));
}

void CIdsObject::OnInstantConfirm(CIdsStreamPacket& packet, TypeConnect)
{
    if (packet.GetLenBody() >= InstantConfirmSize)
        emit DealConfirmed(
            CChangePosNlf::FromInstantConfirm(reinterpret_cast<const unsigned char*>(packet.GetBody())));
}

void CIdsObject::OnDealConfirmations(CIdsStreamPacket& packet, TypeConnect)
{
    CListChangePosNlf confirmations(this);
    if (packet.GetType() == NoteDealConfirmations)
        confirmations.InitPacketEx(packet);
    else
        confirmations.InitPacketExComm(packet);
    ChangePos(confirmations);
}

void CIdsObject::OnOrderConfirmations(CIdsStreamPacket& packet, TypeConnect)
{
    CListChangePosNlf orders(this);
    if (packet.GetType() == NoteOrderConfirm)
        orders.InitPacket(packet);
    else
        orders.InitPacketEx(packet);
    ChangeOrder(orders);
}

void CIdsObject::OnRequote(CIdsStreamPacket& packet, TypeConnect)
{
    // A deep copy, so m_requote stays valid after the packet is gone.
    m_requote = QByteArray(packet.GetBody(), packet.GetLenBody());
    emit RequoteReceived(m_requote);
}

void CIdsObject::OnFixedPrice(CIdsStreamPacket& packet, TypeConnect)
{
    CListPrice prices;
    prices.InitPacket(this, packet);
    CPrice price;
    if (prices.GetPrice(price))
        emit DealPriceReceived(price);
}

void CIdsObject::OnDepositConfirmed(CIdsStreamPacket&, TypeConnect)
{
    emit ChangeDepoConfirm();
}

void CIdsObject::SpecialStateClient(CIdsStreamPacket& packet, TypeConnect)
{
    emit UserStateInfoReceived(stateuser::Packet(packet).GetData());
}

void CIdsObject::OnServerVersions(CIdsStreamPacket& packet, TypeConnect link)
{
    m_servers.InitPacket(packet, link);
}

void CIdsObject::OnLeverage(CIdsStreamPacket& packet, TypeConnect)
{
    DoLeverage(packet);
}

void CIdsObject::OnInitBegin(CIdsStreamPacket&, TypeConnect link)
{
    m_tracker.InitBegin(link);
}

void CIdsObject::OnInitEnd(CIdsStreamPacket&, TypeConnect link)
{
    m_tracker.InitEnd(link);
    // The end frame can be the last step start-up waits for; the begin frame above cannot complete
    // it and makes no such call.
    InitSystemData();
}

void CIdsObject::SetAccountOptions(CIdsStreamPacket& packet, TypeConnect)
{
    m_traderOptions.SetOptions(packet.GetBody(), packet.GetLenBody());
    emit TraderOptionsReceived();
    // TraderOptionsReceived goes out for every options frame, TraderOptionsChanged just after
    // start-up, so options that arrive during it are not announced as a change.
    if (m_tracker.IsInit() && m_tracker.IsInitializationReady())
        emit TraderOptionsChanged();
}

void CIdsObject::OnServiceLevels(CIdsStreamPacket& packet, TypeConnect)
{
    SetServiceLevels(packet);
}

void CIdsObject::OnDealOptions(CIdsStreamPacket& packet, TypeConnect)
{
    m_dealOptions.fill<dealOptions::Packet::DealInitControl>(packet.GetBody(), packet.GetLenBody());
    emit DealOptionsChanged();
}

void CIdsObject::OnExternalLink(CIdsStreamPacket& packet, TypeConnect)
{
    ExternalLinkReceived(packet);
}

void CIdsObject::OnStatementPacket(CIdsStreamPacket& packet, TypeConnect)
{
    KeepReportPacket(packet);
}

void CIdsObject::ProcessInstrumentsPacket(
    const CIdsStreamPacket* packet, const Packet::IdsXml* message, TypeConnect link)
{
    // Exactly one of packet and message is set: the binary frame or the finished XML message.
    // Without a packet the message is used unchecked, so it must not be null then.
    if (packet)
        m_instruments.InitPacket(*packet, this);
    else
        m_instruments.InitPacket(*message, nullptr);
    // A list from the dealer link is used too but does not count as a start-up step.
    if (link == DataConnect)
        m_tracker.Recived(initialization::Instruments, link);
    InitSystemData();
    // The positions refer to the instruments, which have just been read anew, so they are bound
    // again.
    UpdatePositions();
    if (m_host)
        m_host->InstrumentsChanged(this);
}

void CIdsObject::InitUserInfoCommand(int type, CIdsStreamPacket& packet)
{
    if (type == NoteUserInfo)
        m_userInfo.InitSimplePacket(packet);
    else if (type == NoteUserInfoExtended)
        m_userInfo.InitExtendedPacket(packet);
    else
        m_userInfo.InitUserInfoWithStep(packet);
    UserInformationArrived();
}

void CIdsObject::UserInformationArrived()
{
    emit UserInfoChanged();
    // The first user information of a start-up completes a step and calls startBrennicAccount.
    // Later ones go out as the two signals alone, UserInfoChanged before and InitUserExChanged
    // after this block.
    if (!m_tracker.IsUserInfoReady()) {
        m_tracker.Recived(initialization::UserInformation, DataConnect);
        InitSystemData();
        startBrennicAccount();
    }
    emit InitUserExChanged();
}

void CIdsObject::ChangeDepoUser(CIdsStreamPacket& packet, int type)
{
    const Wire::Reader body(packet.GetBody(), packet.GetLenBody());
    // The deposit is a 4-byte float or an 8-byte double, depending on the frame type. A body too
    // short for its type changes nothing and sends no signal.
    if (type == NoteDepositChange && body.Has(0, 4)) {
        ChangeDepo change;
        change.deposit = body.F32(0);
        m_userInfo.ChangeDepoUser(change);
    } else if (type == NoteDepositChangeDouble && body.Has(0, 8)) {
        ChangeDepoDouble change;
        change.deposit = body.F64(0);
        m_userInfo.ChangeDepoUserDouble(change);
    } else {
        return;
    }
    emit DepositChanged();
}

void CIdsObject::PositionsRecived(TypeConnect link)
{
    // Reset before InitSystemData runs, so that a list completing start-up is bound to the
    // instruments there.
    m_tracker.ResetPositionSend();
    if (link == DataConnect)
        m_tracker.Recived(initialization::Positions, link);
    InitSystemData();
    // Until all start-up steps are in, the list is kept but not announced.
    if (m_tracker.IsInit()) {
        emit PositionsUpdated();
        UpdatePositions();
    }
}

void CIdsObject::UpdatePositions()
{
    m_positions.setInstrument(m_instruments);
    if (IsLogIn() && m_state.IsInitialized())
        emit RebindInstrument();
    // Every position is announced, changed or not, since binding concerns the whole list.
    for (auto it = m_positions.beginData(); it != m_positions.endData(); ++it)
        emit PositionUpdated(*it);
}

// Compares two lists by instrument id and sends one signal per instrument. With 1 and 2 before and
// 2 and 3 after, instrument 2 is updated, 3 is added and 1 is deleted, in that order of signals.
void CIdsObject::UpdatePositions(const CListPositionNlf& previous, CListPositionNlf& received) const
{
    // During a first start-up the lists are not compared; after a lost initialisation they are,
    // even before all steps are in.
    if (!m_state.IsInitializationLost() && !m_tracker.IsInit())
        return;
    received.setInstrument(m_instruments);
    const auto byInstrument = [](const CListPositionNlf& list) {
        std::map<int, CPositionNlf> out;
        // emplace keeps the first position of an instrument; a further one with the same id is
        // left out of the comparison.
        for (auto it = list.beginData(); it != list.endData(); ++it)
            out.emplace(it->getInstrId(), *it);
        return out;
    };
    const std::map<int, CPositionNlf> before = byInstrument(previous);
    const std::map<int, CPositionNlf> after = byInstrument(received);
    // The method is const while the signals are not, hence the cast.
    auto* self = const_cast<CIdsObject*>(this);
    for (const auto& [id, position] : after)
        if (before.count(id))
            emit self->PositionUpdated(position);
    for (const auto& [id, position] : after)
        if (!before.count(id))
            emit self->PositionAdded(position);
    for (const auto& [id, position] : before)
        if (!after.count(id))
            emit self->PositionDeleted(position);
}

void CIdsObject::DealMode(CIdsStreamPacket& packet, TypeConnect link)
{
    m_tracker.Recived(initialization::DealerData, link);
    m_marketRanges.InitPacket(packet);
    // Runs between reading the frame and the signal, so listeners see the deal type after it has
    // been checked against the server's abilities.
    ApplyDealMode();
    if (m_state.IsInitialized())
        emit ChangeTypeDeal(m_marketRanges);
    InitSystemData();
}

void CIdsObject::ApplyDealMode()
{
    m_instantSupported = m_servers.IsSupportInstant();
    // Without instant support the deal type goes back to 0, whatever the DealMode frame stated.
    if (!m_instantSupported)
        m_marketRanges.SetDealType(0);
}

void CIdsObject::SetServiceLevels(CIdsStreamPacket& packet)
{
    service::Levels levels;
    levels.InitPacket(packet);
    levels.CacheServiceInfo();
    // The same levels received again raise no event.
    if (levels == m_serviceLevels)
        return;
    m_serviceLevels = levels;
    // New levels are stored during start-up as well, but announced just when it is over.
    if (!m_tracker.IsInit() || !m_tracker.IsInitializationReady())
        return;
    emit TariffChanged();
    if (m_host)
        m_host->SendChangeAccount(ZQDEALING_EVENT_TARIFF_CHANGED, GetServerSkillLevel());
}

void CIdsObject::DoLeverage(CIdsStreamPacket& packet)
{
    // The binary leverage frame installs this manager, the XML margin message a CLeverageManager;
    // the one that arrived last is in use. The old manager is replaced before the new one has read
    // its intervals.
    m_margin = std::make_unique<Leverage::DeprecatedLeverageManager>(
        std::make_shared<Leverage::CIdsVantorLeverageInputInterface>(*this, *this));
    // The interval source is a temporary that ends with this statement, so the manager has to take
    // what it needs during Initialize.
    m_margin->Initialize(Leverage::CIdsVantorLeverageInitInterface(packet));
}

void CIdsObject::CreateMessageData(CIdsStreamPacket& packet)
{
    if (m_state.IsInitializationLost())
        return;
    // Two bytes make one character and an odd last byte is ignored: 7 bytes give 3 characters.
    const int units = packet.GetLenBody() / 2;
    if (!packet.GetBody() || units <= 0)
        return;
    QString text;
    text.reserve(units);
    const Wire::Reader body(packet.GetBody(), packet.GetLenBody());
    for (int i = 0; i < units; ++i)
        text.append(QChar(body.U16(2 * i)));
    emit DealerMessage(text);
}

void CIdsObject::ExternalLinkReceived(CIdsStreamPacket& packet)
{
    // Read from the body are the link type at offset 4, the text length in bytes at 6 and the
    // UTF-16 text from 8; the first four bytes are not used here.
    const Wire::Reader body(packet.GetBody(), packet.GetLenBody());
    const int length = body.U16(6);
    // The stated text must lie within the body.
    if (!packet.GetBody() || !body.Has(8, length))
        return;
    QString text;
    // An odd last byte is left out: a length of 5 gives two characters, from i = 0 and i = 2.
    for (int i = 0; i + 1 < length; i += 2)
        text.append(QChar(body.U16(8 + i)));
    emit ExternalLinkWasObtained(body.U16(4), text);
}

// Rejects and not-working-time notices.

QString CIdsObject::RejectText() const
{
    QString text;
    m_rejects.getStringReject(text);
    // The server's own text, apart from the word before it.
    return text.isEmpty() ? QStringLiteral("Error") : QStringLiteral("Error ") + text;
}

void CIdsObject::CloseForReject(const QString& text, int code, int packetType)
{
    // Both events are posted to the window at the same priority, which Qt delivers in the order of
    // posting, so the close is handled before the error message.
    StopIdsSession(CloseBySession, QString(), QString());
    if (m_window)
        QCoreApplication::postEvent(m_window,
            new events::ErrorEvent(events::ErrorEvent::ErrorDialogType, text, QString(), code, packetType));
}

void CIdsObject::RejectServers(int packetType)
{
    const QString text = RejectText();
    const int code = m_rejects.getCodeReject();
    // These codes act just while a login is in progress and are dropped otherwise. The flags
    // change before the close: both links sign in, so the same reject may come twice, and the
    // second must not close again.
    if (code == 1 || code == 61) {
        if (m_state.IsLoginInProcessing() && !m_state.IsLogoutInProcessing()) {
            m_state.SetIsLogingInProcessing(false);
            m_state.SetIsLogoutInProcessing(true);
            CloseForReject(text, code, packetType);
        }
    } else if (code == 3) {
        // Code 3 closes a session whose start-up is complete; before that it is dropped without a
        // signal.
        if (m_tracker.IsInit() && m_tracker.IsInitializationReady() && !m_state.IsLogoutInProcessing()) {
            m_state.SetIsLogoutInProcessing(true);
            CloseForReject(text, code, packetType);
        }
    } else {
        emit ServerReject(code, text, m_rejects.getSubCodeReject());
    }
    // The text and the code were read above, so the list can be emptied on every path.
    m_rejects = CListReject();
}

void CIdsObject::RejectServersInstant(int packetType)
{
    const QString text = RejectText();
    const int code = m_rejects.getCodeReject();
    if (code == 1 || code == 61) {
        if (m_state.IsLoginInProcessing() && !m_state.IsLogoutInProcessing()) {
            m_state.SetIsLogingInProcessing(false);
            m_state.SetIsLogoutInProcessing(true);
            CloseForReject(text, code, packetType);
        }
    } else if (code == 3) {
        // Unlike RejectServers, this does not ask whether start-up is complete: code 3 closes at
        // any stage unless a close is already under way.
        if (!m_state.IsLogoutInProcessing()) {
            m_state.SetIsLogoutInProcessing(true);
            CloseForReject(text, code, packetType);
        }
    } else {
        CReject top;
        // The whole reject goes out with its process id, by which ExternalLinkManager recognises
        // its own request.
        if (m_rejects.GetTopReject(top))
            emit ServerRejectInstant(top);
    }
    m_rejects = CListReject();
}

void CIdsObject::SendMessNotWorTime()
{
    const QString text = RejectText();
    const int code = m_rejects.getCodeReject();
    CReject top;
    // A notice takes one of three ways. While the session waits for initialisation it is held for
    // SendDelayMessNotWorTime; the first one after that is posted to the window; later ones go out
    // as a signal. ClearWork makes the next notice a first one again.
    if (m_state.IsWaitInitialization()) {
        if (m_rejects.GetTopReject(top))
            m_delayedRejects.add(top);
    } else if (m_window && m_firstNotWorkingNotice) {
        QCoreApplication::postEvent(m_window,
            new events::ErrorEvent(events::ErrorEvent::NotWorkingTimeType, text, QString(), code, -1));
        m_firstNotWorkingNotice = false;
    } else {
        emit NotWorkingTime(text, code);
    }
    m_rejects = CListReject();
}

void CIdsObject::SendDelayMessNotWorTime()
{
    if (m_delayedRejects.count() == 0)
        return;
    // The held notices make one message, which counts as the first notice. Without a window, or
    // after an earlier notice, they are dropped below.
    if (m_firstNotWorkingNotice && m_window) {
        QString text;
        m_delayedRejects.getStringReject(text);
        QCoreApplication::postEvent(m_window,
            new events::ErrorEvent(events::ErrorEvent::NotWorkingTimeType,
                text.isEmpty() ? QStringLiteral("Error") : QStringLiteral("Error ") + text, QString(),
                m_delayedRejects.getCodeReject(), -1));
        m_firstNotWorkingNotice = false;
    }
    m_delayedRejects = CListReject();
}

// XML messages.

void CIdsObject::ProcessXmlPacket(CIdsStreamPacket& chunk, TypeConnect link)
{
    const CTerminalXmlReceived part(chunk.GetBody(), chunk.GetLenBody());
    // A chunk of another message, or one after a stale message, starts a new message.
    if (!m_pendingXml || !m_pendingXml->IsPacketPart(part)
        || m_pendingSince.hasExpired(m_pendingXmlLifetime)) {
        m_pendingXml = std::make_unique<Packet::IdsXml>(part);
        // Started with the first chunk and not renewed by later ones, so the lifetime limits the
        // whole message and not the gap between two chunks.
        m_pendingSince.start();
    } else {
        m_pendingXml->AddPart(part);
    }
    if (!m_pendingXml->IsEnded())
        return;
    // Moved out before the handler runs: m_pendingXml is already empty while it works, and the
    // finished message lives until this method returns.
    std::unique_ptr<Packet::IdsXml> message = std::move(m_pendingXml);
    if (!message->IsDropped())
        ReciveIDSMessage(message, chunk, link);
}

// One row an XML sub-type: the member that handles the finished message. Any other sub-type is
// ignored.
const CIdsObject::XmlRow* CIdsObject::FindXmlRow(int subType)
{
    // The handlers get the message by its owning pointer, so one of them may take it over. To
    // support a new sub-type, add a row here and a member with the same signature.
    static const XmlRow rows[] = {
        { SubNoteReject, &CIdsObject::ProcessXmlRejectMessage },
        { SubNoteUserInfo, &CIdsObject::ProcessXmlUserInfo },
        { SubNotePositions, &CIdsObject::ProcessXmlPositions },
        { SubNoteSkillLevel, &CIdsObject::ProcessXmlSkillLevel },
        { SubNoteChangeIsStudy, &CIdsObject::ProcessXmlStudyAnswer },
        { SubNoteConvertToDemoValidationError, &CIdsObject::ProcessXmlConvertToDemoValidationError },
        { SubNotePassStudy, &CIdsObject::ProcessXmlStudyPassed },
        { SubNoteWWWLink, &CIdsObject::ProcessXmlWWWLink },
        { SubNoteUserState, &CIdsObject::ProcessXmlUserStateInfo },
        { SubNoteDealConfirmation, &CIdsObject::ProcessXmlDealConfirmation },
        { SubNoteInstantRequote, &CIdsObject::ProcessXmlInstantRequote },
        { SubNoteReportHeader, &CIdsObject::ProcessXmlReportHeaderVantor },
        { SubNoteInstruments, &CIdsObject::ProcessXmlInstruments },
        { SubNoteFixPrice, &CIdsObject::ProcessXmlFixPrice },
        { SubNoteMarginCalculateConfig, &CIdsObject::ProcessXmlMarginCalculateConfig },
        { SubNoteReportReply, &CIdsObject::ProcessXmlReportReply },
        { SubNoteOrderConfirm, &CIdsObject::ProcessXmlOrderConfirm },
        { SubNoteMessage, &CIdsObject::ProcessXmlMessage },
    };
    for (const XmlRow& row : rows)
        if (row.subType == subType)
            return &row;
    return nullptr;
}

int CIdsObject::ReciveIDSMessage(
    std::unique_ptr<Packet::IdsXml>& message, const CIdsStreamPacket& lastChunk, TypeConnect link)
{
    if (!message)
        return 0;
    // The last chunk goes along for ProcessXmlRejectMessage, which needs the frame type; the other
    // handlers leave it unnamed.
    if (const XmlRow* row = FindXmlRow(message->GetSubNodeType()))
        (this->*row->handler)(message, lastChunk, link);
    return 0;
}

void CIdsObject::ProcessXmlPositions(XmlMessage& message, const CIdsStreamPacket&, TypeConnect link)
{
    m_positions.Init(*message);
    // Sorted before PositionsRecived, which announces the positions in the order of the list.
    m_positions.sortForTime();
    PositionsRecived(link);
}

void CIdsObject::ProcessXmlSkillLevel(XmlMessage& message, const CIdsStreamPacket&, TypeConnect)
{
    ProcessXmlSkillLevelInfo(*message);
}

void CIdsObject::ProcessXmlStudyAnswer(XmlMessage& message, const CIdsStreamPacket&, TypeConnect)
{
    ProcessXmlChangeIsStudy(message);
}

void CIdsObject::ProcessXmlConvertToDemoValidationError(
    XmlMessage& message, const CIdsStreamPacket&, TypeConnect)
{
    // A message that answers no request is dropped without a signal.
    if (message->IsAnswerOnRequest())
        emit ConvertToDemoValidationError(message->GetParsedXml());
}

void CIdsObject::ProcessXmlStudyPassed(XmlMessage&, const CIdsStreamPacket&, TypeConnect)
{
    ProcessXmlPassStudy();
}

void CIdsObject::ProcessXmlUserStateInfo(XmlMessage& message, const CIdsStreamPacket&, TypeConnect)
{
    emit UserStateInfoReceived(stateuser::Packet(*message).GetData());
}

void CIdsObject::ProcessXmlDealConfirmation(XmlMessage& message, const CIdsStreamPacket&, TypeConnect)
{
    CListChangePosNlf confirmations(this);
    confirmations.InitPacket(*message);
    ChangePos(confirmations);
}

void CIdsObject::ProcessXmlInstantRequote(XmlMessage& message, const CIdsStreamPacket&, TypeConnect)
{
    emit XmlRequoteReceived(message->GetParsedXml(), message->GetProcessId());
}

// The statement header (21) and reply (26): the newest document of each kind is kept.
void CIdsObject::KeepReportDocument(const Packet::IdsXml& message)
{
    const int kind = message.GetSubNodeType();
    m_reportDocuments.erase(std::remove_if(m_reportDocuments.begin(), m_reportDocuments.end(),
                                [kind](const ReportPacket& kept) { return kept.type == kind; }),
        m_reportDocuments.end());
    m_reportDocuments.push_back({ kind, message.GetXml().toUtf8() });
}

// A document that cannot be read is dropped; the statement keeps what it had.
void CIdsObject::ProcessXmlReportHeaderVantor(XmlMessage& message, const CIdsStreamPacket&, TypeConnect)
{
    KeepReportDocument(*message);
    try {
        m_reportData.InitReportHeader(*message);
    } catch (const std::exception& e) {
        LogHelper::ShowLogInfo(LogTypeError, LogLevel5, QString::fromLocal8Bit(e.what()));
    }
}

// A statement that cannot be read is dropped and logged; no window opens for it.
void CIdsObject::ProcessXmlReportReply(XmlMessage& message, const CIdsStreamPacket&, TypeConnect)
{
    KeepReportDocument(*message);
    try {
        // The reply builds a report of its own, so a failure halfway leaves m_reportData as it
        // was.
        CReportData report;
        report.SetSession(this, &m_instruments);
        report.GetHtmlFromXmlPacket(*message);
        emit HtmlReportReceived(report);
    } catch (const std::exception& e) {
        LogHelper::ShowLogInfo(LogTypeError, LogLevel5, QString::fromLocal8Bit(e.what()));
    }
}

// A list whose records are not what an instrument holds is logged and builds nothing; the
// instruments stay as they were.
void CIdsObject::ProcessXmlInstruments(XmlMessage& message, const CIdsStreamPacket&, TypeConnect link)
{
    const QString fault = Ids::InstrumentListFault(message->GetParsedXml());
    if (!fault.isEmpty()) {
        // A refused list does not complete the instruments step either, so start-up goes on
        // waiting for a good one.
        LogHelper::ShowLogInfo(LogTypeError, LogLevel4,
            QStringLiteral("Ids: the XML instrument list was refused: %1").arg(fault));
        return;
    }
    ProcessInstrumentsPacket(nullptr, message.get(), link);
}

void CIdsObject::ProcessXmlFixPrice(XmlMessage& message, const CIdsStreamPacket&, TypeConnect)
{
    CListPrice prices;
    prices.InitPacket(this, *message);
    CPrice price;
    if (prices.GetPrice(price))
        emit DealPriceReceived(price);
}

void CIdsObject::ProcessXmlOrderConfirm(XmlMessage& message, const CIdsStreamPacket&, TypeConnect)
{
    CListChangePosNlf orders(this);
    orders.ProcessXmlOrderConfirm(*message);
    ChangeOrder(orders);
}

void CIdsObject::ProcessXmlRejectMessage(XmlMessage& message, const CIdsStreamPacket& lastChunk, TypeConnect)
{
    const Common::CSettings& tree = message->GetParsedXml();
    // Read before m_rejects receives the message by its owning pointer, so the decision to close
    // does not depend on the tree afterwards.
    const bool close = tree.GetAttribute<int>(QStringLiteral("IsCloseSession"), 0) == 1;
    // An answer to a request takes the reject list's way and its rules for codes; a message nobody
    // asked for is passed on as a tree.
    if (message->IsAnswerOnRequest()) {
        m_rejects.InitPacket(message);
        RejectServersInstant(lastChunk.GetType());
    } else {
        emit XmlRejectMessage(tree);
    }
    // Applies to both branches, in addition to what the reject itself has caused.
    if (close)
        StopIdsSession(CloseBySession, QString(), QString());
}

void CIdsObject::ProcessXmlUserInfo(XmlMessage& message, const CIdsStreamPacket&, TypeConnect)
{
    // Taken before Init overwrites it: a change from type 1 to type 2 is what marks the conversion
    // to a demo account.
    const int before = m_userInfo.GetAccountType();
    m_userInfo.Init(message->GetParsedXml());
    UserInformationArrived();
    if (before == 1 && m_userInfo.GetAccountType() == 2)
        OnConvertToDemoCompletedSuccessfully();
}

void CIdsObject::ProcessXmlMarginCalculateConfig(XmlMessage& message, const CIdsStreamPacket&, TypeConnect)
{
    const Common::CSettings& tree = message->GetParsedXml();
    m_margin = NewLeverageManager(*this);
    // The interval source keeps a reference to the tree, which belongs to the message, so it must
    // be used up within this call.
    m_margin->Initialize(Leverage::CIdsVantorXmlLeverageInitInterface(tree));
}

void CIdsObject::ProcessXmlMessage(XmlMessage& message, const CIdsStreamPacket&, TypeConnect)
{
    const Common::CSettings& tree = message->GetParsedXml();
    // Kept as text, so the reply returns it exactly as it came. The signal carries it as a number,
    // which is 0 if the text is not one.
    const QString id = tree.GetAttribute<QString>(QStringLiteral("MessageId"), QString());
    const int type = tree.GetAttribute<int>(QStringLiteral("MessageType"), 0);
    emit DealerMessageXml(
        id.toLongLong(nullptr, 10), tree.GetAttribute<QString>(QStringLiteral("MessageBody"), QString()));
    // A reply goes out unless the message states 0; without the attribute the answer is to reply.
    if (tree.GetAttribute<int>(QStringLiteral("NeedReply"), 1) == 0)
        return;
    Common::CSettingsIO reply(Common::CSettings::Create, QStringLiteral("P"));
    reply.SetAttribute(QStringLiteral("MessageId"), id);
    reply.SetAttribute<int>(QStringLiteral("MessageType"), type);
    GetDealingSession().SendXmlPacketToData(reply, SubNoteMessageReply, 0);
}

void CIdsObject::ProcessXmlWWWLink(XmlMessage& message, const CIdsStreamPacket&, TypeConnect)
{
    const Common::CSettings& tree = message->GetParsedXml();
    // An answer without a Link attribute is not announced, which leaves a waiting request to its
    // time-out.
    if (!message->IsAnswerOnRequest() || !tree.IsAttribute(QStringLiteral("Link")))
        return;
    emit ExternalLinkWasObtained(
        static_cast<unsigned short>(tree.GetAttribute<int>(QStringLiteral("LinkType"), 0)),
        tree.GetAttribute(QStringLiteral("Link")));
}

// Statements.

void CIdsObject::KeepReportPacket(const CIdsStreamPacket& packet)
{
    const int type = packet.GetType();
    // A head starts a new statement; frames before a head or after an end belong to none.
    if (type == NoteStatementHead)
        m_reportPackets.clear();
    else if (m_reportPackets.empty() || m_reportPackets.back().type == NoteStatementEnd)
        return;
    // Stored before it is parsed, so the raw frame is kept even when reading it fails below.
    m_reportPackets.push_back(
        { type, QByteArray(packet.GetBody(), packet.GetBody() ? packet.GetLenBody() : 0) });
    try {
        switch (type) {
        case NoteStatementHead:
            m_reportData.InitHeadPacket_TW(packet, this);
            break;
        case NoteStatementClientName:
            m_reportData.InitFio_TW(packet);
            break;
        case NoteStatementData:
            m_reportData.InitDataPacket_TW(packet);
            break;
        // NoteStatementEnd, the one remaining type the table sends here. ReportCatch follows just
        // when the end frame could be read, since an exception skips it.
        default:
            m_reportData.InitEndPacket_TW(packet);
            emit ReportCatch(0);
            break;
        }
    } catch (const std::exception& e) {
        // A refused frame is dropped; the statement keeps what was read before.
        LogHelper::ShowLogInfo(LogTypeError, LogLevel5, QString::fromLocal8Bit(e.what()));
    }
}

// Request identifiers.

namespace {
// The first entry of the key holding the id goes; false when there is none.
bool TakeIdentifier(std::multimap<int, int>& requests, int key, int id)
{
    const auto range = requests.equal_range(key);
    for (auto it = range.first; it != range.second; ++it)
        if (it->second == id) {
            // The loop must end here, because erasing makes the iterator invalid.
            requests.erase(it);
            return true;
        }
    return false;
}
} // namespace

bool CIdsObject::PutRequestIdentifier(int type, int id)
{
    // The same pair may be stored twice, when requests of one type overlap; it must then be taken
    // twice.
    m_requests.emplace(type, id);
    return true;
}

bool CIdsObject::PutXmlRequestIdentifier(int subType, int id)
{
    m_xmlRequests.emplace(subType, id);
    return true;
}

bool CIdsObject::TakeXmlRequestIdentifier(int subType, int id)
{
    return TakeIdentifier(m_xmlRequests, subType, id);
}

bool CIdsObject::TakeRequestIdentifier(int type, int id)
{
    return TakeIdentifier(m_requests, type, id);
}

// Closing.

void CIdsObject::playSound(SkinSoundElement element)
{
    if (!m_properties || !m_properties->GetIsProgramSoundsEnabled())
        return;
    QString path;
    bool enabled = false;
    // A sound needs both a path for its element and its own switch on, besides the general switch
    // tested above.
    if (!m_properties->getSoundForPath(element, path, enabled) || !enabled)
        return;
    // The player is made with the first sound and kept for the later ones.
    if (!m_player)
        m_player = std::make_shared<sounds::SoundEffectPlayer>();
    m_player->Play(path);
}

QColor CIdsObject::GetColorProfitLoss(bool profit) const
{
    // A default-built component supplies the colours while the session has no settings.
    const Property::Component fallback;
    const Property::Component& block = m_properties ? *m_properties : fallback;
    return QColor::fromRgba(QRgb(unsigned(profit ? block.GetColorProfit() : block.GetColorLoss())));
}

bool CIdsObject::isShowBanner() const
{
    const int kind = m_userInfo.GetTypeUser();
    // Just user kinds 0 and 20 can have the banner switched off by the settings; the other kinds
    // see it in any case.
    if (kind != 0 && kind != 20)
        return true;
    return !m_properties || m_properties->IsShowBanner();
}

bool CIdsObject::IsFirstEnter() const
{
    return !m_properties || m_properties->IsFirstEnter();
}

void CIdsObject::GenerateNextNumberAbout()
{
    if (m_properties)
        m_properties->generateNextNumber();
}

int CIdsObject::GetCurrentNumberAbout()
{
    if (!m_properties)
        return Property::Component().GetCurrentNumberAbout();
    // This getter changes state: the number moves on before it is read.
    m_properties->generateNextNumber();
    return m_properties->GetCurrentNumberAbout();
}

QString CIdsObject::GetSiteSupportLink() const
{
    return m_host ? m_host->GetSiteSupportLink() : QString();
}

void CIdsObject::ClearWork(int kind)
{
    // Closing the links or a slot of StopSession may lead back into this method. Just the
    // outermost call takes the flag down, and the guard does so however that call ends.
    const bool outer = !m_clearingWork;
    m_clearingWork = true;
    const auto done = qScopeGuard([this, outer] {
        if (outer)
            m_clearingWork = false;
    });
    // Has to be asked before SetLogOut below, or the sound would not be played for a session that
    // was logged in.
    if (IsLogIn())
        playSound(2);
    m_tracker.Init();
    m_servers.Init();
    m_firstNotWorkingNotice = true;
    ResetProcessId();
    if (IsLogIn())
        m_state.SetLogOut();
    m_state.SetWaitInitialization();
    m_state.SetDisableMessage();
    m_state.SetNeedToEmitAccountEvent(false);
    GetDealingSession().CloseConnect();
    // By now the state is waiting and the links are closed, but positions, user data and
    // instruments are still there for slots connected directly. They are cleared afterwards.
    emit StopSession(kind);
    m_userInfo.Init();
    m_positions.clearData();
    m_plSubscribers.Clear();
    m_plCloses.clear();
    m_rejects = CListReject();
    m_delayedRejects = CListReject();
    m_instruments.Init();
    GetLoginData().Clear();
    m_marketRanges.InitData();
    m_traderOptions.Init();
    m_serverOptions.Init();
    m_serviceLevels.Init();
    m_needLoginWithoutRegistration = false;
    m_defaultLotMultiplier = -1;
    m_pendingXml.reset();
    m_reportPackets.clear();
    m_reportDocuments.clear();
    m_reportData.clearData();
}

void CIdsObject::CloseSessionImpl(int kind)
{
    ClearWork(kind);
    m_serviceLevels.Init();
    if (m_host && m_host->GetModuleMode() != 0)
        ExitGameMode();
    // Released last. The reject handlers set this flag against a second close, and it holds until
    // everything is cleared.
    m_state.SetIsLogoutInProcessing(false);
}

void CIdsObject::StopIdsSession(int kind, const QString& first, const QString& second)
{
    // The dialogs go at once, but the close itself is posted, so the session is not torn down
    // inside the frame handler that asked for it. Without a window no close is posted.
    CloseFormDialogs();
    if (m_window)
        QCoreApplication::postEvent(m_window, new events::CloseSessionImpl(kind, first, second));
}

void CIdsObject::closeConnectForServer()
{
    StopIdsSession(CloseBySession, QString(), QString());
    if (m_host)
        m_host->ShowErrorDialog(-125, m_host->Text("Tr0174"), 2, m_host->Text("id0003") + QLatin1Char('!'));
}

void CIdsObject::CloseFormDialogs()
{
    emit CloseDialogs();
    // findChildren searches recursively, so dialogs of inner widgets are closed too.
    if (m_window)
        for (QDialog* dialog : m_window->findChildren<QDialog*>()) {
            dialog->reject();
            dialog->close();
        }
    if (m_host)
        m_host->CloseMainWindowDialogs();
}

void CIdsObject::Restart()
{
    GetDealingSession().ReconnectSession();
}

// Account values.

double CIdsObject::GetUsedMarginLeverage() const
{
    // Without leverage a lot ties up 10000 of the deposit: 2 lots use 20000.
    return IsLeverageEnabled() ? m_margin->GetUsedDeposit(GetUserDepo()) : GetLot() * 10000;
}

double CIdsObject::GetFreeDepoLeverage() const
{
    if (IsLeverageEnabled())
        return m_margin->GetFreeDeposit(GetUserDepo());
    // A deposit of 15000 with 2 lots would leave -5000 and is reported as 0.
    return std::max(0.0, GetUserDepo() - 10000 * GetLot());
}

double CIdsObject::GetAvailableMargin() const
{
    const double profit = IsUsePLForCalculation() ? GetProfit() : 0;
    // A loss lowers the result when profit is counted: a deposit of 5000 with 2000 used and a loss
    // of 500 leaves 2500.
    return std::max(0.0, GetUserDepo() - GetUsedMarginLeverage() + profit);
}

double CIdsObject::GetPlusFreeMargin() const
{
    // Just a gain is added, a loss is left out, and the result may be negative: a deposit of 5000
    // with 6000 used and a loss of 300 gives -1000.
    return std::max(0.0, GetProfit()) + GetUserDepo() - GetUsedMarginLeverage();
}

double CIdsObject::GetMaxFreeAmmountProf(unsigned char instrumentId) const
{
    const double profit = IsUsePLForCalculation() ? GetProfit() : 0;
    // The running profit, when it counts, is added to the deposit before the manager works out the
    // lot.
    return m_margin->GetInstrumentMaxLot(instrumentId, GetUserDepo() + profit);
}

double CIdsObject::GetMaxDealLotForAvailableMargin(const instruments::Item* item) const
{
    if (!item)
        return GetMaxFreeAmmountProf();
    // The manager takes ids of one byte, so the low byte is passed.
    return GetMaxFreeAmmountProf(static_cast<unsigned char>(item->GetId() & 0xFF));
}

double CIdsObject::GetBasePriceAvailableMargin(unsigned char instrumentId) const
{
    const double available = GetAvailableMargin();
    const double price = GetBasePriceByIdInstrument(instrumentId, instruments::LastValueData(0));
    // A price of about zero cannot divide; the amount is then returned without conversion.
    return std::fabs(price) <= kEpsilon ? available : available / price;
}

int CIdsObject::GetRiskAll(double lot) const
{
    // A lot of about zero asks for the risk of the account's whole lot.
    if (std::fabs(lot) <= kEpsilon)
        lot = GetLot();
    const unsigned margin = unsigned(m_userInfo.GetServerMargin());
    const double deposit = GetUserDepo();
    // With 1 lot, a server margin of 100 and a deposit of 10000, the risk is 1000000 / 100 / 10000
    // * 100 + 0.5 = 100.5, cut to 100. The 0.5 turns the cut into rounding.
    const double amount = lot * 1000000;
    // Margin and deposit are divisors below, and both are 0 until the server has sent values for
    // them.
    if (amount == 0 || margin == 0 || deposit == 0)
        return 0;
    // A deposit near zero from the server must not overflow the percentage.
    const double risk = std::fabs(amount / margin / deposit * 100 + 0.5);
    // Written as a negated "less than", so that a result that is not a number ends here as well
    // and does not reach the conversion to int.
    if (!(risk < double(std::numeric_limits<int>::max())))
        return std::numeric_limits<int>::max();
    return int(risk);
}

double CIdsObject::GetBasePriceByIdInstrument(int id, instruments::LastValueData value) const
{
    if (!IsUseBaseInstrumentForCalcPL())
        return 1.0;
    return m_instruments.getBasePriceInstrument(id, value);
}

double CIdsObject::GetBasePriceByIdInstrumentFromPosition(int id, instruments::LastValueData value) const
{
    if (!IsUseBaseInstrumentForCalcPL())
        return 1.0;
    CPositionNlf position;
    // An open position's own base rate comes first; the instrument's price is used when there is
    // no position.
    if (GetPosition(id, position))
        return position.getBaseRate();
    return GetBasePriceByIdInstrument(id, value);
}

instruments::Item* CIdsObject::getInstrumentForId(int id) const
{
    const instruments::Items& items = m_instruments.GetItems();
    const auto found = instruments::List::FindInstrumentById(items, id);
    // The list keeps ownership. The pointer is borrowed and should not be held beyond the next
    // instrument list or ClearWork.
    return found == items.end() ? nullptr : found->get();
}

QStringList CIdsObject::GetInstrumentsNames(bool withoutOpenPositions) const
{
    QStringList names;
    // Needed just as the output of GetPosition, whose result decides whether the name is left out.
    CPositionNlf position;
    for (const std::shared_ptr<instruments::Item>& item : m_instruments.GetItems())
        if (item && !(withoutOpenPositions && GetPosition(item->GetId(), position)))
            names << item->GetAlias();
    return names;
}

instruments::Item* CIdsObject::getInstrumentForName(const char* name, bool fullName) const
{
    return instruments::List::FindInstrumentForName(m_instruments.GetItems(), name, fullName).get();
}

bool CIdsObject::GetPosition(int instrumentId, CPositionNlf& out) const
{
    // Takes the first position of the instrument; when none is found, out stays as the caller
    // passed it.
    for (auto it = m_positions.beginData(); it != m_positions.endData(); ++it)
        if (it->getInstrId() == instrumentId) {
            out = *it;
            return true;
        }
    return false;
}

bool CIdsObject::IsShowNumAccount() const
{
    return m_host && m_host->IsShowNumAccount();
}

QString CIdsObject::GetNameUserDepo()
{
    return ShowNameAccount(this, QString());
}

int CIdsObject::GetTypeAccount() const
{
    // Being temporary outweighs the user type. The second range of user types repeats the same
    // kinds, shifted by SecondUserTypes, and is folded onto the first.
    if (IsTemporaryAccount())
        return TemporaryAccount;
    switch (m_userInfo.GetTypeUser()) {
    case RealAccount:
    case SecondUserTypes + RealAccount:
        return RealAccount;
    case DemoAccount:
    case SecondUserTypes + DemoAccount:
        return DemoAccount;
    case SecondKindAccount:
    case SecondUserTypes + SecondKindAccount:
        return SecondKindAccount;
    case ThirdKindAccount:
    case SecondUserTypes + ThirdKindAccount:
        return ThirdKindAccount;
    default:
        return OtherAccount;
    }
}

int CIdsObject::GetCurrentTariff() const
{
    if (IsTemporaryAccount())
        return 1;
    // Real and third-kind accounts take the tariff from the service levels the server sent; the
    // others have fixed values.
    switch (GetTypeAccount()) {
    case RealAccount:
    case ThirdKindAccount:
        return m_serviceLevels.GetServiceTariff();
    case DemoAccount:
    case SecondKindAccount:
        return 2;
    default:
        return 1;
    }
}

int CIdsObject::GetNextTariff() const
{
    if (IsTemporaryAccount())
        return 2;
    switch (GetTypeAccount()) {
    case RealAccount:
    case ThirdKindAccount: {
        const int tariff = m_serviceLevels.GetServiceTariff();
        // Tariffs 1 to 8 have a next one, so 8 gives 9, while 9 and anything outside the range
        // give 0.
        return tariff >= 1 && tariff <= 8 ? tariff + 1 : 0;
    }
    case DemoAccount:
    case SecondKindAccount:
        return 3;
    default:
        return 2;
    }
}

void CIdsObject::GetAccountInfo(zqdDealAccount& out) const
{
    std::memset(&out, 0, sizeof out);
    out.dealingInterface = m_host ? m_host->GetModuleEventInterface() : nullptr;
    out.account = const_cast<CIdsObject*>(this);
    const QByteArray name = const_cast<CIdsObject*>(this)->GetNameAccount().toLatin1();
    // A longer name is cut to one byte less than the field, whose last byte stays zero from the
    // memset above and ends the text.
    std::memcpy(out.name, name.constData(), std::min<size_t>(size_t(name.size()), sizeof out.name - 1));
    out.type = GetTypeAccount();
    out.value = IsInstant() ? 1 : 0;
    out.skillLevel = m_skill.GetSkillLevel();
    out.tariff = GetCurrentTariff();
    out.nextTariff = GetNextTariff();
}

void CIdsObject::ChangeQuote(const instruments::Item* item)
{
    // The positions take the quote first, so the profit sent below already reflects it.
    m_positions.ChangeQuote(item);
    CPositionNlf position;
    // Profit goes out just for a ready quote of an instrument that somebody subscribed to and that
    // has an open position.
    if (item && item->IsReadyQuote()
        && m_plSubscribers.FindListSubscriber(item->GetId()) != m_plSubscribers.end()
        && GetPosition(item->GetId(), position)) {
        const double close = item->GetQuote().close;
        // The direction compares this close with the last one sent. The first has nothing to
        // compare with and counts as unchanged; after 1.10 a close of 1.12 is up, and another 1.12
        // is unchanged.
        auto last = m_plCloses.find(item->GetId());
        extern_subscriber::PriceDirection direction = extern_subscriber::PriceUnchanged;
        if (last != m_plCloses.end() && close > last->second)
            direction = extern_subscriber::PriceUp;
        else if (last != m_plCloses.end() && close < last->second)
            direction = extern_subscriber::PriceDown;
        // Updated on this path alone, so it holds the close that subscribers last saw and not the
        // last one quoted.
        m_plCloses[item->GetId()] = close;
        SendQuoteExPL(item->GetId(), position.GetProfit(), direction);
    }
    emit ChangeIdsQuote(item);
}

void CIdsObject::SubscribeExPL(
    const zqdSubscribePlEvent& request, const extern_subscriber::Callback& callback)
{
    // A name that fills the field has no closing zero, so the length is bounded by the field's
    // size.
    const std::string name(request.instrument, strnlen(request.instrument, sizeof request.instrument));
    const instruments::Item* item = getInstrumentForName(name.c_str(), false);
    if (item && callback)
        m_plSubscribers.AddSubscriber(item->GetId(), item->GetPrecision(), request, callback);
}

void CIdsObject::UnSubscribeExPL(const zqdSubscribePlEvent& request)
{
    const std::string name(request.instrument, strnlen(request.instrument, sizeof request.instrument));
    if (const instruments::Item* item = getInstrumentForName(name.c_str(), false))
        m_plSubscribers.DelSubscriber(item->GetId(), { request.subscriberInterface, request.subscriber });
}

void CIdsObject::SendQuoteExPL(int instrumentId, double profit, extern_subscriber::PriceDirection direction)
{
    m_plSubscribers.SendQuote(instrumentId, profit, direction);
}

void CIdsObject::EmitEventPosition(zqdPosition& record, int event) const
{
    if (m_host)
        m_host->EmitEventPosition(record, event);
}

void CIdsObject::EmitEventOrder(zqdOrder& record, int event) const
{
    if (m_host)
        m_host->EmitEventOrder(record, event);
}

void CIdsObject::FillInfoAboutPos(zqdListPositions* list) const
{
    if (!list)
        return;
    // On entry count is the capacity of the caller's array, on return the number of entries
    // filled. A position that cannot fill its record is passed over and the slot goes to the next
    // one.
    const int capacity = list->count;
    list->count = 0;
    for (auto it = m_positions.beginData(); it != m_positions.endData() && list->count < capacity; ++it)
        if (list->entries && it->FillDataFromInteface(this, &list->entries[list->count]) == 0) {
            list->entries[list->count].dealingInterface
                = m_host ? m_host->GetModuleEventInterface() : nullptr;
            list->entries[list->count].session = const_cast<CIdsObject*>(this);
            ++list->count;
        }
}

void CIdsObject::FillInfoAboutOrders(zqdListOrder* list) const
{
    if (!list || !list->entries)
        return;
    // FillDataOrder moves the index on itself. The count is written after the loop, so during it
    // list->count still holds the caller's value.
    int index = 0;
    for (auto it = m_positions.beginData(); it != m_positions.endData(); ++it)
        it->FillDataOrder(this, list, index);
    list->count = index;
}

bool CIdsObject::GetInstrumentInformation(zqdInstrumentInformation* record) const
{
    if (!record)
        return false;
    // One byte longer than the field and zeroed, so a name that fills the field still ends in a
    // zero.
    char name[sizeof record->name + 1] = {};
    std::memcpy(name, record->name, sizeof record->name);
    const instruments::Item* item = getInstrumentForName(name, false);
    if (!item)
        return false;
    // The size is passed in UTF-16 units and not in bytes; an alias longer than the field is cut.
    Common::SetFixedUtf16Text(static_cast<void*>(record->alias), sizeof record->alias / sizeof(char16_t),
        item->GetAlias(), Common::FixedOverflow::Cut);
    record->minLot = item->GetMinLot();
    record->maxLot = item->GetMaxLot();
    record->maxLotDeal = item->GetMaxLotDeal();
    record->stepLot = item->GetStepLot();
    return true;
}

// Statement header.

void CIdsObject::FillReportParameters(const QString& type, const QString& sort, const QString& period)
{
    // Replaces the parameters of an earlier statement as a whole.
    m_reportParameters = std::make_unique<ReportParameters>(ReportParameters { type, sort, period });
}

bool CIdsObject::GetReportInformation(QString& type, QString& sort, QString& period) const
{
    // Until FillReportParameters has been called the three outputs are left as they were.
    if (!m_reportParameters)
        return false;
    type = m_reportParameters->type;
    sort = m_reportParameters->sort;
    period = m_reportParameters->period;
    return true;
}

QString& CIdsObject::CreateHeadInfo(QString& html, unsigned char skip) const
{
    // A non-zero skip adds no header. In both cases the result refers to the caller's own text,
    // which the header is appended to.
    return skip ? html : CreateHeadInfoForTime(html);
}

// The names, balances and bonus money are the statement's as it was read.
QString& CIdsObject::CreateHeadInfoForTime(QString& html) const
{
    // Texts are converted before they join the markup, so a character such as "<" appears as
    // itself and does not open a tag.
    const auto text = [this](const char* key) {
        return Common::ConverStringToHtmlString(m_host ? m_host->Text(key) : QString());
    };
    // Amounts have two decimals; without a host a "$" stands before them.
    const auto money = [this](double amount) {
        return Common::GetDecimalValueMoney(amount, 2,
            m_host && m_host->GetMoneyPosition() ? Common::MoneyAfter : Common::MoneyBefore,
            m_host ? m_host->GetCurrencySign() : QStringLiteral("$"));
    };
    // Before FillReportParameters has been called the header is built with an empty period, type
    // and sort.
    const ReportParameters none;
    const ReportParameters& report = m_reportParameters ? *m_reportParameters : none;
    html += QStringLiteral("<p align=\"center\"><b><font size=\"+2\">") + text("id0502") + QLatin1Char(' ')
        + Common::ConverStringToHtmlString(report.period) + QStringLiteral("</font></b></p>");
    html += QStringLiteral("<table width=\"100%\"><tr><td width=\"33%\">") + text("id0503")
        + QStringLiteral(": </td><td width=\"67%\">")
        + Common::ConverStringToHtmlString(ShowNameAccount(const_cast<CIdsObject*>(this), QString()))
        + QStringLiteral("</td></tr>");
    const int kind = m_userInfo.GetTypeUser();
    // The rows with the full name and the mail address are written for user kinds 0 and 20 alone,
    // and not for a temporary account.
    if (!IsTemporaryAccount() && (kind == 0 || kind == 20)) {
        html += QStringLiteral("<tr><td>") + text("EX0482") + QStringLiteral(": </td><td>")
            + Common::ConverStringToHtmlString(m_reportData.GetFio().GetFullName())
            + QStringLiteral("</td></tr>");
        html += QStringLiteral("<tr><td>") + text("EX0483") + QStringLiteral(": </td><td>")
            + Common::ConverStringToHtmlString(m_reportData.GetFio().GetEMail())
            + QStringLiteral("</td></tr>");
    }
    html += QStringLiteral("<tr><td>") + text("EX0316") + QStringLiteral(": </td><td>")
        + Common::ConverStringToHtmlString(report.type + QStringLiteral(", ") + report.sort)
        + QStringLiteral("</td></tr>");
    html += QStringLiteral("<tr><td width=\"33%\">") + text("id0506")
        + QStringLiteral(": </td><td width=\"67%\">") + money(m_reportData.GetBeginDateDeposit())
        + QStringLiteral("</td></tr>");
    html += QStringLiteral("<tr><td>") + text("id0507") + QStringLiteral(": </td><td>")
        + money(m_reportData.GetEndDateDeposit()) + QStringLiteral("</td></tr>");
    // Option 128 of the trader options adds the row with the bonus money.
    if (m_traderOptions.GetOption(128)) {
        // Only the module's own text keeps its markup; a translation is written as text.
        const QString bonus = m_host ? m_host->Text("id0526") : QString();
        const bool own = m_host && bonus == m_host->BuiltInText("id0526");
        html += QStringLiteral("<tr><td>")
            + (own ? IdsModule::ConverStringToHtmlStringKeepingHtmlConstructs(bonus)
                   : Common::ConverStringToHtmlString(bonus))
            + QStringLiteral(": </td><td>") + money(m_reportData.GetEndDateIncentivesMoney())
            + QStringLiteral("</td></tr>");
    }
    html += QStringLiteral("</table><br>");
    return html;
}

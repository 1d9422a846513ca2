#include "modules/dealing/session/game/cidsgameobject.h"

#include "framework/log/loghelper.h"
#include "modules/dealing/core/events/idsgameevent.h"
#include "modules/dealing/link/dealingsession.h"
#include "modules/dealing/link/idsmoduleservices.h"
#include "modules/dealing/protocol/cbodylogin.h"
#include "modules/dealing/protocol/cidsstreampacket.h"

#include <QCoreApplication>
#include <QtEndian>

namespace idsGame {

namespace {

constexpr int kDealerLogin = 164;
constexpr int kStatistics = 184;
constexpr int kServerClose = 59;

} // namespace

CIDSGameObject::CIDSGameObject(QWidget* window, ids::SessionHost* host)
    : CIdsObject(window, host)
{
}

CIDSGameObject::~CIDSGameObject() = default;

void CIDSGameObject::SetLoginData(const QString& login, const QString& password)
{
    m_login = login;
    m_password = password;
}

void CIDSGameObject::addJob(OperId operation)
{
    m_jobs.push_back({ operation, 1, 0 });
    postEventCommand();
}

void CIDSGameObject::postEventCommand()
{
    if (QWidget* window = ParentWidget())
        QCoreApplication::postEvent(window, new events::IdsGameEvent());
}

void CIDSGameObject::TakeJob()
{
    const COperationStat job = m_jobs.front();
    m_jobs.erase(m_jobs.begin());
    m_current = job.id;
    m_awaited = job.awaited;
    m_wait = job.wait;
}

void CIDSGameObject::WakeUpProcess()
{
    if (m_jobs.empty() && m_awaited == 0) {
        ClearWork(CloseBySession);
        m_state = Idle;
        return;
    }
    if (m_awaited != 0 && m_wait == 1)
        return;
    if (m_jobs.empty())
        return;
    if (m_state == LoggedIn) {
        TakeJob();
        SendCommandToServer();
        return;
    }
    if (m_state != Idle)
        return;
    TakeJob();
    LogHelper::ShowLogInfo(LogTypeError, LogLevel5, QStringLiteral("IDS GAME AUTH"));
    const QByteArray login = m_login.toLatin1();
    const QByteArray password = m_password.toLatin1();
    if (authorization(login.constData(), password.constData(), 1)) {
        // Nothing would ever send these: they go, and the session waits for the next switch.
        m_jobs.clear();
        m_awaited = 0;
        m_wait = 0;
        m_state = Idle;
        LogHelper::ShowLogInfo(
            LogTypeError, LogLevel5, QStringLiteral("IDS GAME AUTH refused: the statistics are dropped"));
        return;
    }
    m_state = LoggingIn;
}

bool CIDSGameObject::authorization(const char* login, const char* password, int kind)
{
    const CBodyLogin body(login, password);
    const QByteArray upper = QByteArray(login ? login : "").toUpper();
    const int type = GetTypelogin(upper.constData());
    Ids::DealingSession& links = GetDealingSession();
    if (type == 4 || type == 5 || type == 6) {
        links.CloseConnect();
        return true;
    }
    const AddressServer* address = ids::IdsModuleServices::AddressForName(login, kind);
    if (!address || body.GetLenBody() <= 0)
        return true;
    links.SetAddress(*address);
    links.SendPacketToDealer(CIdsPacket(kDealerLogin, body.GetBody(), body.GetLenBody()));
    links.TryConnect(DealerConnect);
    GetLoginData().login = QString::fromLatin1(login);
    GetLoginData().password = QString::fromLatin1(password);
    return false;
}

int CIDSGameObject::getNumberPacketStat(const CIdsStreamPacket& packet)
{
    if (!packet.GetBody() || packet.GetLenBody() < 4)
        return -1;
    return qFromLittleEndian<qint32>(packet.GetBody());
}

void CIDSGameObject::SendCommandToServer()
{
    SendGmStatisticPacket(m_current, GetLoginData().login);
}

int CIDSGameObject::ReciveIDSMessage(CIdsStreamPacket& packet, TypeConnect link)
{
    switch (packet.GetType()) {
    case 1:
    case 192:
        if (link == DealerConnect) {
            m_state = LoggedIn;
            SendCommandToServer();
        }
        break;
    case kServerClose:
        ClearWork(CloseBySession);
        m_state = Idle;
        m_jobs.clear();
        m_awaited = 0;
        m_wait = 0;
        break;
    case kStatistics:
        if (getNumberPacketStat(packet) == int(m_current)) {
            m_awaited = 0;
            m_wait = 0;
            postEventCommand();
        }
        break;
    default:
        break;
    }
    return 0;
}

} // namespace idsGame

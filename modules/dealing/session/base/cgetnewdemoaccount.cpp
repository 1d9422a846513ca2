#include "modules/dealing/session/base/cgetnewdemoaccount.h"

#include "modules/dealing/core/scrambler.h"
#include "modules/dealing/link/addressserver.h"
#include "modules/dealing/link/idsmoduleservices.h"
#include "modules/dealing/protocol/cbodylogin.h"
#include "modules/dealing/protocol/cidsstreampacket.h"
#include "modules/dealing/protocol/typelanguage.h"
#include "modules/dealing/session/base/generatorpasswords.h"
#include "modules/dealing/session/rejects/clistreject.h"
#include "modules/dealing/session/wire/wirereader.h"

#include <QtEndian>

#include <climits>

#include <vector>

namespace ids {

CGetNewDemoAccount::CGetNewDemoAccount()
{
    qRegisterMetaType<CReject>();
}

QByteArray CGetNewDemoAccount::GeneratorLogin() const
{
    return GetTemporaryLoginPrefix().toLatin1() + QByteArrayLiteral("GenerateAccount");
}

int CGetNewDemoAccount::AccountKindCode()
{
    switch (IdsModuleServices::CompanyType()) {
    case 0:
        return 14;
    case 1:
        return 46;
    default:
        return 19;
    }
}

void CGetNewDemoAccount::LoginWithoutRegistration(int kind)
{
    const AddressServer* address = IdsModuleServices::AddressForName(GeneratorLogin().constData(), 0);
    if (!address)
        return;
    Ids::DealingSession& session = GetDealingSession();
    session.SetAddress(*address);
    GetLoginData().Clear();
    if (session.ServerIsConnect(DealerConnect)) {
        DoLoginWithoutRegistration();
    } else {
        m_waiting = true;
        m_kind = kind;
        m_interval = -1;
    }
    session.TryConnect(DealerConnect);
}

void CGetNewDemoAccount::DoLoginWithoutRegistration()
{
    const QByteArray password = GeneratorPasswords::Instance().DemoServicePassword();
    const CBodyLogin login(GeneratorLogin().constData(), password.constData());
    Ids::DealingSession& session = GetDealingSession();
    session.SendPacketToDealer(CIdsPacket(164, login.GetBody(), login.GetLenBody()));
    unsigned char body[12];
    qToLittleEndian<qint32>(AccountKindCode(), body);
    qToLittleEndian<qint32>(GetTypeLanguage(), body + 4);
    qToLittleEndian<qint32>(m_kind, body + 8);
    session.SendPacketToDealer(CIdsPacket(187, body, int(sizeof body)));
}

int CGetNewDemoAccount::ReciveIDSMessage(CIdsStreamPacket& packet, TypeConnect)
{
    switch (packet.GetType()) {
    case 2:
        Fail(QStringLiteral("Login or password incorrect <CGetNewDemoAccount::GetRejectData>"));
        break;
    case 188:
        ReadAnswer(packet);
        break;
    case 192:
        if (packet.GetLenBody() > 0)
            Fail(QStringLiteral("Error in <CGetNewDemoAccount::GetLoginData>"));
        break;
    case 194:
        ShowRejectMessage(packet);
        break;
    default:
        break;
    }
    return 0;
}

void CGetNewDemoAccount::ReadAnswer(CIdsStreamPacket& packet)
{
    const Wire::Reader body(packet.GetBody(), packet.GetLenBody());
    const int n = body.U16(4);
    if (body.Length() < 6 || body.Length() != n + 6) {
        Fail(QStringLiteral("Error in <CGetNewDemoAccount::LoginWithoutRegistration_1>"));
        return;
    }
    std::vector<char> text(size_t(n) + 1, 0);
    IdsModule::Decrypt(packet.GetBody() + 6, static_cast<unsigned long>(n), text.data());
    const QStringList parts = QString::fromLatin1(text.data()).split(QLatin1Char(' '), Qt::KeepEmptyParts);
    if (parts.size() != 2) {
        Fail(QStringLiteral("Error in <CGetNewDemoAccount::LoginWithoutRegistration_2>"));
        return;
    }
    m_waiting = false;
    // Seconds from the server, kept in milliseconds; an interval past the int range is held
    // at its end instead of overflowing.
    m_interval = int(qBound(qint64(INT_MIN), qint64(body.I32(0)) * 1000, qint64(INT_MAX)));
    emit TemporaryAccountCreated(parts[0], parts[1]);
}

void CGetNewDemoAccount::Fail(const QString& text)
{
    Stop();
    GenerateEmitError(text);
}

void CGetNewDemoAccount::Stop()
{
    GetDealingSession().CloseConnect();
    GetLoginData().Clear();
}

void CGetNewDemoAccount::CloseDealerConnection()
{
    GetDealingSession().CloseDealerConnect();
}

void CGetNewDemoAccount::GenerateEmitError(const QString& text)
{
    CReject reject;
    reject.changeText(text);
    CloseDealerConnection();
    emit ServerRejectInstant(reject);
}

void CGetNewDemoAccount::ShowRejectMessage(CIdsStreamPacket& packet)
{
    CListReject rejects;
    rejects.InitPacketInstant(packet);
    CReject top;
    rejects.GetTopReject(top);
    CloseDealerConnection();
    emit ServerRejectInstant(top);
}

void CGetNewDemoAccount::OnDealerServerDisconnected()
{
    CloseDealerConnection();
    emit DealerDisconnected();
}

} // namespace ids

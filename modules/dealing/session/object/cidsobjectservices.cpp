// The account session's skill levels, study mode and account services.

#include "modules/dealing/session/object/cidsobject.h"

#include "api/dealingmessages.h"
#include "api/levelcheck.h"
#include "common/settings/csettingsio.h"
#include "framework/highlight/messageproviderclient.h"
#include "framework/highlight/messagestorerecords.h"
#include "framework/log/loghelper.h"
#include "framework/module/cmodule.h"
#include "modules/dealing/api/positionrecords.h"
#include "modules/dealing/protocol/cbodychangepassword.h"
#include "modules/dealing/protocol/typelanguage.h"
#include "modules/dealing/protocol/wirerecords.h"
#include "modules/dealing/protocol/xml/idsxml.h"
#include "modules/dealing/session/logins/logininputmodel.h"
#include "modules/dealing/session/object/sessionhost.h"

#include <QtEndian>

namespace {

// The stored messages of the level changes and of the study mode.
constexpr int kLevelFiveMessage = 166;
constexpr int kStudyPassedMessage = 208;

} // namespace

// The id and type go unchanged to the message provider of the session's module. The callers here
// keep no track of whether the load succeeded.
bool CIdsObject::LoadStoreMessage(int id, int type) const
{
    return Msg::MessageProviderClient(GetModule()).Load(id, MessageType(type));
}

// Skill levels.

int CIdsObject::ChangeServerSkillLevel(int level)
{
    // The result is 0 both when the server lacks skill levels and when the request went out, so
    // callers cannot tell the two apart.
    if (!IsServerSupportSkillLevel())
        return 0;
    const int id = GetNextProcessId();
    // The id is noted as pending under 219 before the frame leaves, because
    // ChangeSkillLevelAnswerReceived accepts an answer only when it finds that id there.
    PutRequestIdentifier(219, id);
    char body[8];
    // Eight bytes, little-endian on any platform: the id, then the level. Id 7 with level 3 gives
    // 07 00 00 00 03 00 00 00.
    qToLittleEndian<qint32>(id, body);
    qToLittleEndian<qint32>(level, body + 4);
    Send(DataConnect, 219, body, int(sizeof body));
    return 0;
}

void CIdsObject::ProcessXmlSkillLevelInfo(const Packet::IdsXml& message)
{
    if (message.IsAnswerOnRequest())
        ChangeSkillLevelAnswerReceived(message);
    else
        ChangeSkillLevelOfferReceived(message.GetParsedXml());
}

void CIdsObject::ChangeSkillLevelOfferReceived(const Common::CSettings& document)
{
    m_skill.Load(document);
    const int offer = m_skill.GetOfferSkillLevel();
    if (m_skill.IsInStudyMode() && offer != m_skill.GetSkillLevel() && offer >= 2)
        LoadStoreMessage(offer + 203 + (offer > 4 ? 3 : 0), 3);
    // Without a window, or before the login is complete, the level stays in m_skill and the flag
    // leaves the switch to TakeWaitingSkillLevel.
    if (m_host && IsLogIn() && !IsNotInitialized())
        m_host->SwitchProgramToSkillLevel(m_skill.GetSkillLevel());
    else
        m_skillOfferWaits = true;
}

void CIdsObject::TakeWaitingSkillLevel()
{
    if (!m_skillOfferWaits)
        return;
    // Cleared before the switch is queued, so one waiting offer leads to one queued switch even if
    // this method runs again.
    m_skillOfferWaits = false;
    // After the events of the login have been handled: the desk is made by then, and the
    // account change that keeps the current level has come and gone.
    QMetaObject::invokeMethod(
        this,
        [this] {
            // The conditions are tested again because the session can log out or lose its window
            // while the call is queued. The level is also read only now, so a newer offer wins.
            if (m_host && IsLogIn() && !IsNotInitialized())
                m_host->SwitchProgramToSkillLevel(m_skill.GetSkillLevel());
        },
        Qt::QueuedConnection);
}

void CIdsObject::ChangeSkillLevelAnswerReceived(const Packet::IdsXml& document)
{
    // An answer whose id is not pending leaves m_skill as it was, but the window still hears of
    // it, with `found` false.
    const bool found = TakeRequestIdentifier(219, document.GetProcessId());
    if (found)
        m_skill.Load(document.GetParsedXml());
    if (m_host)
        m_host->ServerSkillLevelChanged(found);
}

bool CIdsObject::IsIdsBusy() const
{
    return (m_host && m_host->IsBusy()) || IsExternalLinkManagerBusy();
}

// Answers whether the level change may go on. A refusal is reported through the record's callback
// as well as by the false result, and a busy window is tested first, so its text wins when both
// reasons hold.
bool CIdsObject::CheckLevelChange(const mwiCheckItemLevel* record) const
{
    if (!record)
        return true;
    // An empty callback throws when a refusal calls it; the module's dispatch logs that.
    const LevelCheckCallback answer
        = record->callback ? *static_cast<const LevelCheckCallback*>(record->callback) : LevelCheckCallback();
    if (m_host && m_host->IsBusy()) {
        answer(m_host->Text("id1241"), CallbackError);
        return false;
    }
    if (IsNeedToEmitLevelEvent(record)) {
        answer(m_host ? m_host->Text("id1242") : QString(), CallbackError);
        return false;
    }
    return true;
}

bool CIdsObject::IsNeedToEmitLevelEvent(const mwiCheckItemLevel* record) const
{
    // Holds only for a rise to 4 from below: 3 to 4 counts, 5 to 4 does not.
    return record && record->newLevel == 4 && record->currentLevel < 4 && !IsInstant() && IsLogIn();
}

void CIdsObject::LevelChanged(int oldLevel, int newLevel)
{
    if (m_host)
        m_host->CloseNotProcessedDealingForms(true);
    if (newLevel == 5 && oldLevel != 5)
        LoadStoreMessage(kLevelFiveMessage, 1);
}

void CIdsObject::SwitchLevelAfterRegistration(zqdDelaySwitchLevel* record) const
{
    if (!record || !IsTemporaryAccount())
        return;
    // While the authorization itself changes the level, the caller's record is marked as needing a
    // login and no form is shown.
    if (m_state.IsAuthorizationChangeLevel()) {
        record->needLogin = 1;
        return;
    }
    // The offer that says the other levels need a practice account.
    int result = 0;
    // Registration opens only if the offer was shown and answered with 1. A host that cannot show
    // it returns false, and nothing follows.
    if (m_host && m_host->ShowFormDemoRequestRegistration(true, result) && result == 1)
        m_host->ShowRegistrationForLevel(record->level);
}

// Study mode.

void CIdsObject::ChangeIsStudy(bool study)
{
    if (!IsServerSupportSkillLevel())
        return;
    // Sending the request does not touch m_skill. The mode changes only when
    // ProcessXmlChangeIsStudy matches the answer to this id.
    const int id = GetNextProcessId();
    PutXmlRequestIdentifier(5, id);
    Common::CSettingsIO request(Common::CSettings::Create, QStringLiteral("P"));
    request.SetAttribute<int>(QStringLiteral("NewIsStudy"), study ? 1 : 0);
    GetDealingSession().SendXmlPacketToData(request, 5, id);
}

void CIdsObject::ProcessXmlChangeIsStudy(std::unique_ptr<Packet::IdsXml>& message)
{
    if (!message || !message->IsAnswerOnRequest())
        return;
    // An answer without the attribute falls back to the present value, so it leaves the mode as it
    // is.
    const int study
        = message->GetParsedXml().GetAttribute<int>(QStringLiteral("NewIsStudy"), m_skill.GetIsStudy());
    // An id that is not pending counts as a failed change: the user or the log is told, and
    // neither the mode nor the signal follows.
    if (!TakeXmlRequestIdentifier(5, message->GetProcessId())) {
        const QString text = QStringLiteral("Change isStudy mode");
        const QString title = QStringLiteral("Could not change isStudy mode on server.");
        if (m_host)
            m_host->ShowErrorDialog(-109, text, 2, title);
        else
            LogHelper::ShowLogInfo(LogTypeError, LogLevel5, title + QLatin1Char(' ') + text);
        return;
    }
    m_skill.SetIsStudy(study);
    if (study != 0)
        ClearLoadingMessagesInfo();
    emit IsStudyChanged();
}

void CIdsObject::ClearLoadingMessagesInfo() const
{
    // These are the messages of offers 2 to 5 and, as 208, the one of the passed study. A new
    // offer message has to be added here too. The request only points at this local array, so it
    // is valid no longer than this call.
    int32_t ids[] = { 205, 206, 207, 208, 211 };
    MsgInfoToDelete request { int32_t(sizeof ids / sizeof ids[0]), ids };
    Msg::MessageProviderClient(GetModule()).DelInfoAboutMessages(&request);
}

void CIdsObject::ProcessXmlPassStudy()
{
    m_skill.SetIsInStudyMode(false);
    LoadStoreMessage(kStudyPassedMessage, 3);
}

void CIdsObject::NotifyAboutStudyAction(const QString& text)
{
    if (!IsServerSupportSkillLevel() || !m_skill.IsInStudyMode())
        return;
    QByteArray body(1, char(text.size() & 0xFF));
    body += text.toLocal8Bit();
    Send(DataConnect, 223, body.constData(), int(body.size()));
}

// Account services.

int CIdsObject::ChangeVirtualDepo(double amount)
{
    // With option 128 the amount travels as a double in XML. Otherwise it is narrowed to a
    // four-byte float, which rounds large amounts: 16777217 is sent as 16777216.
    if (HasServerOption(128)) {
        Common::CSettingsIO request(Common::CSettings::Create, QStringLiteral("P"));
        request.SetAttribute<double>(QStringLiteral("DepositValue"), amount);
        GetDealingSession().SendXmlPacketToData(request, 12, GetNextProcessId());
        return 0;
    }
    char body[4];
    qToLittleEndian<float>(float(amount), body);
    Send(DataConnect, 162, body, int(sizeof body));
    return 0;
}

// A pair the body cannot carry is not sent: the server would read another password.
int CIdsObject::ChangePassword(const char* password)
{
    // The converted password is held in a local so that the pointer passed on stays valid while
    // the body is built. A result of 0 says only that the frame was sent, not that the server
    // accepted it.
    const QByteArray current = GetPassword().toLocal8Bit();
    const CBodyChangePassword body(current.constData(), password);
    if (!body.IsValid())
        return 1;
    Send(DealerConnect, 161, body.GetBody(), body.GetLenBody());
    return 0;
}

// Works as ChangePassword does, but sends frame 171 on the data link instead of 161 on the dealer
// link.
int CIdsObject::ChangePasswordNFA(const char* password)
{
    const QByteArray current = GetPassword().toLocal8Bit();
    const CBodyChangePassword body(current.constData(), password);
    if (!body.IsValid())
        return 1;
    Send(DataConnect, 171, body.GetBody(), body.GetLenBody());
    return 0;
}

bool CIdsObject::NeedSavePassword() const
{
    // Game mode is tested first, so even a temporary account is not saved there.
    if (IsInGameMode())
        return false;
    if (IsTemporaryAccount())
        return true;
    const int kind = m_userInfo.GetTypeUser();
    return kind == 1 || kind == 2 || kind == 21 || kind == 22;
}

void CIdsObject::OnConvertToDemoCompletedSuccessfully()
{
    if (m_host)
        m_host->SendChangeAccount(ZQDEALING_EVENT_ACCOUNT_CHANGED, -1);
    // The setting is read, with NeedSavePassword as its fallback, and written back, so an unset
    // setting becomes a stored one. The saved login gets the same value.
    const bool remember = RememberPassword();
    if (m_host)
        m_host->SetRememberPassword(remember);
    Gui::LoginInputModel logins;
    logins.SaveLogin(GetNameAccount(), GetPassword(), remember);
}

void CIdsObject::SavePasswordIfNeed()
{
    if (!IsLogIn() || IsInGameMode())
        return;
    Gui::LoginInputModel logins;
    const QString login = GetNameAccount();
    const QString stored = logins.GetSameLogin(login);
    // A null string means the login was not saved before, so the account kind decides. A known
    // login keeps the choice stored with it.
    const bool remember = stored.isNull() ? NeedSavePassword() : logins.IsRememberPassword(stored);
    if (m_host)
        m_host->SetRememberPassword(remember);
    // A temporary account updates the window's setting above, but its login is not written here.
    if (!IsTemporaryAccount())
        logins.SaveLogin(login, GetPassword(), remember);
}

void CIdsObject::SetNewPassword(const QString& password)
{
    // The base class takes the password first. The login is then saved with the argument itself.
    ids::CIdsBase::SetNewPassword(password);
    Gui::LoginInputModel logins;
    logins.SaveLogin(GetNameAccount(), password, RememberPassword());
}

void CIdsObject::PropertyChanged()
{
    // Property changes can arrive at any time; nothing is saved until authorization is complete,
    // so an unfinished login cannot overwrite a stored one.
    if (!IsLogIn() || IsInGameMode() || !IsAuthorizationCompleted() || IsTemporaryAccount())
        return;
    Gui::LoginInputModel logins;
    logins.SaveLogin(GetNameAccount(), GetPassword(), RememberPassword());
}

bool CIdsObject::RememberPassword() const
{
    return m_host ? m_host->GetRememberPassword(NeedSavePassword()) : NeedSavePassword();
}

void CIdsObject::RequestLink(unsigned short linkType, int value)
{
    char body[6];
    // The value comes first on the wire, the reverse of the parameter order. Link type 2 with
    // value 1 gives 01 00 00 00 02 00.
    qToLittleEndian<qint32>(value, body);
    qToLittleEndian<quint16>(linkType, body + 4);
    Send(DealerConnect, 220, body, int(sizeof body));
}

void CIdsObject::CloseDeadPosition(int closedId)
{
    char body[4];
    qToLittleEndian<qint32>(closedId, body);
    Send(DealerConnect, 155, body, int(sizeof body));
}

int CIdsObject::SwitchDealType(const market_ranges::CMarketRanges& ranges)
{
    idsChangeTypeDeal record;
    ranges.fillProtocolData(record, GetNextProcessId());
    unsigned char body[sizeof(idsChangeTypeDeal)];
    WireRecords::Write(record, body);
    Send(DealerConnect, 186, body, int(sizeof body));
    return 0;
}

void CIdsObject::startBrennicAccount()
{
    // The window is told in both cases, so an account of another group also resets what an earlier
    // one set.
    m_brennic = m_userInfo.GetGroupUser() == 3;
    if (m_host)
        m_host->SendBrennicAccount(m_brennic);
}

void CIdsObject::ExitGameMode()
{
    const CModule* module = GetModule();
    const bool server = module
        && module->GetInterface(
            QStringLiteral("Windowcomponent"), QStringLiteral("GameModeServer"), QStringLiteral("QUORVEL"));
    // Module mode 1 can be left only when the GameModeServer interface is found; a null module
    // counts as not found. Other modes need just a window.
    if (!m_host || (!server && m_host->GetModuleMode() == 1))
        return;
    m_host->ExitGameMode();
}

void CIdsObject::SendGmStatisticPacket(OperId operation, const QString& text)
{
    // Without a window the operating system is sent as an empty text; the packet still goes out.
    const CGMStatistics body(operation, static_cast<unsigned char>(GetTypeLanguage()),
        m_host ? m_host->GetInfoOS() : QString(), text);
    Send(DealerConnect, 184, body.getBody(), body.getLenBody());
}

void CIdsObject::SendGmStatisticPacket(OperId operation)
{
    SendGmStatisticPacket(operation, GetNameAccount());
}

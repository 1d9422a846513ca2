/*
 * Hosts one dealing session in a widget: it owns the session object and what works on it, and
 * turns the session's signals into panels, dialogs and module events. A login arrives in
 * StartInterfaceIds, which makes the deal clients and then either announces the account at once or
 * leaves that to OnLevelChanged while a level change is pending. WndStopSession undoes this when
 * the session ends, and the window can then serve another login. Work that should not run inside
 * the caller is posted as an event and picked up in customEvent. The module pointer may be null,
 * so calls that go through it test it first.
 */
#include "modules/dealing/module/window/cwidgetidsstandart.h"

#include "api/dealingmessages.h"
#include "api/dealingrecords.h"
#include "api/levelcheck.h"
#include "common/text/encodings.h"
#include "framework/highlight/messageproviderclient.h"
#include "framework/highlight/messagestorerecords.h"
#include "framework/levels/levelsmanager.h"
#include "framework/levels/propertymanager.h"
#include "framework/log/loghelper.h"
#include "framework/proxies/cmainwindowmodulewrapper.h"
#include "framework/wrappers/ccoremodulewrapper.h"
#include "framework/xml/cxmlworkdata.h"
#include "gui/qml/qmlformdialog.h"
#include "modules/dealing/api/changeexposrecord.h"
#include "modules/dealing/api/dealingmodulerecords.h"
#include "modules/dealing/core/events/eventposition.h"
#include "modules/dealing/core/events/idsgameevent.h"
#include "modules/dealing/core/events/qcustomeventpopup.h"
#include "modules/dealing/deal/clients/exinstantclient.h"
#include "modules/dealing/deal/clients/exquoterequestclient.h"
#include "modules/dealing/deal/requests/idealingrequest.h"
#include "modules/dealing/forms/account/formnfachangepassword.h"
#include "modules/dealing/forms/bases/defferedformsmanager.h"
#include "modules/dealing/forms/commands/sendmessagestoremail.h"
#include "modules/dealing/forms/commands/switchtogamemode.h"
#include "modules/dealing/forms/dialogs/dialogpresenter.h"
#include "modules/dealing/forms/messages/formblockedaccount.h"
#include "modules/dealing/forms/messages/formmessage.h"
#include "modules/dealing/forms/notices/formdealermessage.h"
#include "modules/dealing/forms/notices/formweekendtime.h"
#include "modules/dealing/frontend/dealsession/windowdealsession.h"
#include "modules/dealing/frontend/positions/formposition.h"
#include "modules/dealing/frontend/positions/positionseparatorwidget.h"
#include "modules/dealing/frontend/sidepanel/forminformation.h"
#include "modules/dealing/link/events/closesessionimpl.h"
#include "modules/dealing/link/events/errorevent.h"
#include "modules/dealing/link/events/loginerrorevent.h"
#include "modules/dealing/module/authorization/authorizationobject.h"
#include "modules/dealing/module/cidsmodule.h"
#include "modules/dealing/module/dealingtexts.h"
#include "modules/dealing/module/web/web.h"
#include "modules/dealing/sales/cautosalesmain.h"
#include "modules/dealing/session/game/cidsgameobject.h"
#include "modules/dealing/session/object/cidsobject.h"
#include "modules/dealing/session/settings/component.h"
#include "modules/dealing/session/settings/componentproperties.h"
#include "modules/dealing/session/skilllevels/skilllevelchanger.h"
#include "modules/dealing/statements/viewer/reportwindows.h"
#include "services/files/desktop.h"

#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLayout>
#include <QPointer>
#include <QShowEvent>
#include <QTimer>

#include <any>

#include <cstring>
#include <ctime>

namespace {

// An event type inside Qt's user range of 1000 to 65535; customEvent hands an event with this
// number to PositionRequest as an EventPosition, so no other event class may use it.
constexpr int kPositionRequest = 64010;
// The main window's message about a partner account (p1 1) or another one (p1 0).
constexpr unsigned kMainWindowBrennicAccount = 3540;
// The module property that keeps whether passwords are remembered.
constexpr int kRememberPasswordGroup = 0;
constexpr int kRememberPasswordId = 3;

} // namespace

// Builds the parts in the order they need each other: the properties first, then the session that
// is given them, then the reports and sales that are given the session. The signals are connected
// after that, when both ends exist.
CWidgetIdsStandart::CWidgetIdsStandart(QWidget* parent, CIdsModule* module)
    : QWidget(parent)
    , m_module(module)
{
    // The widget puts itself into its parent's layout, if there is one, and removes that layout's
    // margins so that it fills the parent to the edges.
    if (parent && parent->layout()) {
        parent->layout()->addWidget(this);
        parent->layout()->setContentsMargins(0, 0, 0, 0);
    }
    m_componentProperties = std::make_shared<IdsVantor::ComponentProperties>(this);
    m_properties = std::make_unique<Property::Component>(m_componentProperties);
    m_session = std::make_unique<CIdsObject>(this, this);
    // The session gets a plain pointer, so the properties must outlive it; the destructor drops
    // the session in its body, before the members go.
    m_session->SetComponentProperties(m_properties.get());
    m_reports = std::make_unique<Gui::ReportWindows>(this);
    m_reports->SetSession(m_session.get());
    m_componentProperties->SetIdsObject(m_session.get());
    m_defferedForms = std::make_unique<Gui::DefferedFormsManager>();
    m_sales = std::make_unique<auto_sales::CAutoSalesMain>();
    m_sales->SetIdsObject(m_session.get());
    // The thread starts after SetIdsObject, so it runs with its session already set.
    m_sales->GetThread().Start();
    setStartParam();
    connect(m_session.get(), &CIdsObject::StopSession, this, &CWidgetIdsStandart::WndStopSession);
    connect(m_session.get(), &CIdsObject::StartInterfaceIds, this, &CWidgetIdsStandart::StartInterfaceIds);
    connect(m_session.get(), &CIdsObject::ChangeTypeDeal, this, &CWidgetIdsStandart::ChangeWorkWidget);
    connect(m_session.get(), &CIdsObject::DealerMessage, this, &CWidgetIdsStandart::ShowDealerMessage);
    connect(m_session.get(), &CIdsObject::DealerMessageXml, this, &CWidgetIdsStandart::ShowDealerMessageXml);
    connect(m_session.get(), &CIdsObject::InitSystem, this, &CWidgetIdsStandart::InitViewSystem);
    connect(m_session.get(), &CIdsObject::InitUserExChanged, this, &CWidgetIdsStandart::UserExChanged);
    connect(m_session.get(), &CIdsObject::TraderOptionsChanged, this, &CWidgetIdsStandart::UserExChanged);
    connect(m_session.get(), &CIdsObject::UserInfoChanged, this, &CWidgetIdsStandart::UserInfoChanged);
    connect(
        m_session.get(), &CIdsObject::UserStateInfoReceived, this, &CWidgetIdsStandart::MessUserStateInfo);
    connect(m_session.get(), &CIdsObject::RebindInstrument, this, &CWidgetIdsStandart::RebindPosition);
    if (auto levels = module ? module->GetProvider<levels::LevelsManager>() : nullptr)
        connect(
            levels.get(), &levels::LevelsManager::LevelChanged, m_session.get(), &CIdsObject::LevelChanged);
    // Qt runs slots in the order they were connected, so for a signal raised in this thread the
    // session hears of the new level before OnLevelChanged drops the level changer.
    if (auto levels = module ? module->GetProvider<levels::LevelsManager>() : nullptr)
        connect(
            levels.get(), &levels::LevelsManager::LevelChanged, this, &CWidgetIdsStandart::OnLevelChanged);
    // Comes after the session is made, because the record sent to the module carries its pointer.
    SetStateIdsObject(0);
    // CreateAllComponents relies on this layout being here and being a QHBoxLayout, since it casts
    // to that type.
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
}

// The order of the steps matters. Reports, dialogs, deal clients and panels work on the session,
// so they go while it still exists, and the account's removal is sent while FillZqDealingData can
// still read the account from it.
CWidgetIdsStandart::~CWidgetIdsStandart()
{
    if (m_module)
        m_module->GetComponentManager().Forget(this);
    delete m_formDialog.data();
    m_reports.reset();
    m_session->CloseFormDialogs();
    if (m_session->IsLogIn())
        SendChangeAccount(ZqDealingDelAccount, -1);
    SetStateIdsObject(1);
    DeleteDealClients();
    // Deleted at once and not through ReleaseAuthorizationService: deleteLater would leave the
    // object alive after this destructor, still holding the session's pointer and a callback into
    // this window.
    delete m_authorization;
    m_authorization = nullptr;
    m_defferedForms.reset();
    m_gameObject.reset();
    m_web.reset();
    // A registration window going with the window runs no command.
    if (m_registrationWindow) {
        disconnect(m_registrationWindow, nullptr, this, nullptr);
        delete m_registrationWindow.data();
    }
    m_registrationCommand.reset();
    // The panels hold the session: they go first.
    delete m_formPosition;
    // Left to QWidget's destructor, the panels would outlive the session, because child widgets
    // are deleted after the members of this class.
    delete m_formInformation;
    m_session.reset();
}

bool CWidgetIdsStandart::IsLogIn() const
{
    // The pointer is tested first, so the answer is false and not a crash when the session is not
    // made yet or the destructor has already dropped it.
    return m_session && m_session->IsLogIn();
}

void CWidgetIdsStandart::FillZqDealingData(zqdDealAccount* account) const
{
    if (account && m_session)
        m_session->GetAccountInfo(*account);
}

// Sends the module a record of the current account with the given event. The level in it is the
// caller's value, not the one read from the session: a real level when an account is added, -1
// when it is removed or changed.
void CWidgetIdsStandart::SendChangeAccount(int event, int value)
{
    zqdDealAccount account;
    std::memset(&account, 0, sizeof account);
    FillZqDealingData(&account);
    account.skillLevel = value;
    if (!m_module)
        return;
    m_module->EmitEventDealer(&account, event);
    // The reset follows the event, so the account's settings still exist when the module is told
    // of the removal. AnnounceLogin creates them again at the next login.
    if (event == ZqDealingDelAccount)
        m_module->ResetAccountSettings();
}

void CWidgetIdsStandart::setStartParam()
{
    CXMLWorkData* defaults = m_module ? m_module->getDefaultXml() : nullptr;
    if (!defaults)
        return;
    {
        // A node without parameters is not read, so the properties keep the values they were made
        // with. The inner block destroys the node before the document it came from is saved.
        std::unique_ptr<CXMLWorkData> node(defaults->createNode("IDS_VANTOR", 0));
        if (node && node->getCountParamsInTag() > 0)
            m_properties->ReadData(node.get());
    }
    m_module->saveDefaultXml(defaults);
}

void CWidgetIdsStandart::Serialize(CXMLWorkData* data, bool load)
{
    // This tag has no underscore, unlike the one setStartParam reads, so the defaults and the
    // saved state are separate nodes. With null data, both loading and saving do nothing.
    std::unique_ptr<CXMLWorkData> node(data ? data->createNode("IDSVANTOR", 0) : nullptr);
    if (!node)
        return;
    if (load) {
        // The session is told after the properties are read, so that it works from the loaded
        // values.
        m_properties->ReadData(node.get());
        m_session->ChangeGlobalData();
    } else {
        m_properties->WriteData(node.get());
        node->writeParameters();
    }
}

// Makes the panels once; a later call returns at the first test. It runs at the first show or
// earlier, when someone asks for a panel through one of the getters below.
void CWidgetIdsStandart::CreateAllComponents()
{
    if (m_formPosition)
        return;
    QLayout* layout = this->layout();
    // The positions panel adds itself to the layout; the separator and the side panel follow.
    m_formPosition = new Gui::FormPosition(m_session.get(), this);
    // The layout finds only widgets it already holds, so this depends on the panel having added
    // itself. Stretch 1 against the others' 0 gives the positions panel the spare width.
    static_cast<QHBoxLayout*>(layout)->setStretchFactor(m_formPosition, 1);
    layout->addWidget(new Gui::PositionSeparatorWidget(this));
    m_formInformation = new Gui::FormInformation(m_session.get(), this);
    layout->addWidget(m_formInformation);
    connect(m_session.get(), &CIdsObject::ChangeIdsQuote, m_formPosition, &Gui::FormPosition::ChangeQuote);
    // The account's figures and options refresh the positions panel.
    for (auto signal :
        { &CIdsObject::InitSystem, &CIdsObject::InitUserExChanged, &CIdsObject::TraderOptionsChanged })
        connect(m_session.get(), signal, m_formPosition, &Gui::FormPosition::Update);
}

Gui::FormPosition* CWidgetIdsStandart::GetFormPosition() const
{
    // The getter is const for its callers but may build the panels. If it does so before the first
    // show, showEvent finds them made and skips its own creation.
    const_cast<CWidgetIdsStandart*>(this)->CreateAllComponents();
    return m_formPosition;
}

Gui::FormInformation* CWidgetIdsStandart::GetFormInformation() const
{
    const_cast<CWidgetIdsStandart*>(this)->CreateAllComponents();
    return m_formInformation;
}

QWidget* CWidgetIdsStandart::GetDialogsParent() const
{
    // Asking for a parent builds the panels too, through GetFormPosition.
    return GetFormPosition();
}

void CWidgetIdsStandart::showEvent(QShowEvent* event)
{
    if (!m_formPosition) {
        // Qt does not show children that are added to a visible parent by itself, hence the loop
        // below. It leaves out separate windows, such as dialogs, and children that were shown or
        // hidden by an explicit call, which keep that state.
        CreateAllComponents();
        // The window's children were shown before this event: the panels show now.
        for (QWidget* child : findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
            if (!child->isWindow() && !child->testAttribute(Qt::WA_WState_ExplicitShowHide))
                child->show();
    }
    QWidget::showEvent(event);
}

void CWidgetIdsStandart::InitViewSystem()
{
    CreateWorkWidget();
    for (int i = 0; i < 2; ++i)
        UserExChanged();
}

// The positions panel follows the same session signals itself.
void CWidgetIdsStandart::UserExChanged()
{
    emit userInfoWasUpdated();
}

void CWidgetIdsStandart::RebindPosition()
{
    ShowOnlineExecutedOrders();
}

void CWidgetIdsStandart::ShowDealerMessageXml(long long id, const QString& text)
{
    // Keeps the low 32 bits of the id: 0x100000005 becomes 5, so two ids that differ only above
    // bit 31 count as the same message.
    ShowDealerMessageWindow(unsigned(id & 0xFFFFFFFF), text);
}

// Runs at each change of the user's data, so both branches have to bear being called repeatedly in
// the same state.
void CWidgetIdsStandart::UserInfoChanged()
{
    if (m_session->IsTemporaryAccount())
        StartTemporartyAccountTimer();
    else
        StopTemporaryAccountTimer();
}

void CWidgetIdsStandart::StartTemporartyAccountTimer()
{
    if (!m_temporaryTimer)
        m_temporaryTimer = new QTimer(this);
    const int interval = m_session->RegisterRequestInterval();
    // A running timer is left alone. Restarting it at each user info change would put the next
    // request off again and again. An interval of zero or less leaves the timer made but not
    // started.
    if (m_temporaryTimer->isActive() || interval <= 0)
        return;
    connect(m_temporaryTimer, &QTimer::timeout, this, &CWidgetIdsStandart::TimeoutRegisterRequest,
        Qt::UniqueConnection);
    m_temporaryTimer->start(interval);
}

void CWidgetIdsStandart::StopTemporaryAccountTimer()
{
    if (!m_temporaryTimer)
        return;
    m_temporaryTimer->stop();
    m_temporaryTimer->disconnect();
    // No reset is needed after the delete: the guarded pointer turns null by itself, and the next
    // start makes a new timer.
    delete m_temporaryTimer.data();
}

void CWidgetIdsStandart::CreateWorkWidget()
{
    CloseNotProcessedDealingForms(true);
    // The new object is built before the assignment destroys the old one, so for a moment two of
    // them exist for this window.
    m_web = std::make_unique<Controller::Web>(this);
}

void CWidgetIdsStandart::StartShowExternalLinkProcess(unsigned short id)
{
    m_session->StartShowExternalLinkProcess(id);
}

void CWidgetIdsStandart::ShowExternalLink(unsigned short id, const QString& link)
{
    // Until CreateWorkWidget has run there is no web object, and the link is dropped without a
    // message.
    if (m_web)
        m_web->ShowLink(id, link);
}

// Tells the module that the session has come (0, from the constructor) or is going (1, from the
// destructor). The record holds the session's bare pointer, so the second call must come before
// the session is deleted.
void CWidgetIdsStandart::SetStateIdsObject(int nState)
{
    if (!m_module)
        return;
    zqdChangeStateIdsObject state;
    std::memset(&state, 0, sizeof state);
    state.dealingInterface = m_module->GetEventInterface();
    state.session = m_session.get();
    state.state = nState;
    m_module->EmitEventObject(&state, ZQDEALING_EVENT_SESSION_STATE);
}

void CWidgetIdsStandart::ChangeQuote(const instruments::Item* item)
{
    m_session->ChangeQuote(item);
}

int CWidgetIdsStandart::MakeDealByInstantClient(zqdChangeExPos* record)
{
    if (!m_deal || !record)
        return 1;
    // Turns the client's bool into the result code used here, where 0 is success and 1 is failure;
    // missing clients or a null record give 1 as well.
    return m_deal->GetInstantClient()->MakeDeal(record, false) ? 0 : 1;
}

int CWidgetIdsStandart::HandleDealingRequest(const CommonDealingRequest& request)
{
    return m_deal ? Ids::IDealingRequest::Handle(m_deal.get(), request) : 1;
}

// Finishes a login in one of two ways. Without a level changer the account is announced and the
// waiting forms are shown here; with one, a flag is set and OnLevelChanged does both when the new
// level arrives.
void CWidgetIdsStandart::StartInterfaceIds()
{
    if (m_authorization)
        m_authorization->SetState(Ids::Logined);
    m_session->SetAuthorizationChangeLevel(true);
    ConnectDealClients();
    if (m_levelChanger) {
        // The login event waits for the level change.
        m_session->SetNeedToEmitAccountEvent(true);
    } else {
        // A restored connection belongs to an account that was announced before, so it is not
        // announced twice; the waiting forms are shown all the same.
        if (!m_session->IsRestoringConnection())
            AnnounceLogin();
        m_defferedForms->ShowForms(this);
    }
    m_sales->StartInterfaceIds();
    // Cleared only after the test above has used it, so the next login counts as a new one.
    m_session->SetIsRestoringConnection(false);
    ShowDeadPosition();
}

// The steps build on each other: the account's settings are created first, then the panels read
// them, then the module hears of the account, and the authorization is told last that it is
// complete.
void CWidgetIdsStandart::AnnounceLogin()
{
    {
        if (m_module) {
            m_module->CreateAccountSettings();
            if (auto manager = m_module->GetProvider<levels::PropertyManager>())
                connect(manager.get(), &levels::PropertyManager::PropertyChanged, m_session.get(),
                    &CIdsObject::PropertyChanged);
        }
        // The panels read the account's settings, which exist from here on (panels made later
        // read them as they are made).
        if (m_formPosition) {
            // Testing one panel is enough for both, as CreateAllComponents makes them together.
            m_formPosition->Update();
            m_formInformation->UpdateAccountInfo();
        }
        SendChangeAccount(ZqDealingAddAccount, m_session->GetServerSkillLevel());
        if (m_authorization)
            m_authorization->AuthorizationCompleted();
        m_session->SavePasswordIfNeed();
        m_session->playSound(1);
    }
}

// Returns false only when the session refuses the change. A null record is allowed and changes
// nothing. For a logged-in, non-temporary account on a server with skill levels it also creates
// the level changer, whose presence makes StartInterfaceIds hold the login event back.
bool CWidgetIdsStandart::CheckLevelChange(const mwiCheckItemLevel* record)
{
    if (!record)
        return true;
    if (!m_session->CheckLevelChange(record))
        return false;
    if (m_session->IsLogIn() && m_session->IsServerSupportSkillLevel() && !m_session->IsTemporaryAccount()) {
        m_levelChanger = std::make_shared<DelayLevel::SkillLevelChanger>(m_session.get(), record);
        if (m_levelChanger->IsSubscribed())
            connect(this, &CWidgetIdsStandart::StartDelaySwitchLevel, m_levelChanger.get(),
                &DelayLevel::SkillLevelChanger::OnStartDelaySwitchLevel);
    }
    return true;
}

void CWidgetIdsStandart::DelayCheckLevelChange(void* handle, mwiCheckItemLevel* record)
{
    // Reaches the level changer that CheckLevelChange connected; if none is connected, the signal
    // has no effect.
    emit StartDelaySwitchLevel(handle, record);
}

// Ends a pending level change. If StartInterfaceIds set the flag, the held-back event goes out now
// with the new level, and the waiting forms are shown. A change outside a login finds the flag
// unset and stops after the clean-up.
void CWidgetIdsStandart::OnLevelChanged(int, int newLevel)
{
    m_levelChanger.reset();
    m_session->SetAuthorizationChangeLevel(false);
    if (!m_session->IsNeedToEmitAccountEvent())
        return;
    // Cleared before the event is sent, so another level change raised by a receiver does not
    // announce the account a second time.
    m_session->SetNeedToEmitAccountEvent(false);
    SendChangeAccount(ZqDealingAddAccount, newLevel);
    m_defferedForms->ShowForms(this);
}

QDialog* CWidgetIdsStandart::CreateFormDialog(Gui::DealingBaseForm* form, QDialog** slot, bool mayWait)
{
    if (!form)
        return nullptr;
    // Before login a form that may wait goes into the queue, and null is returned; a caller has to
    // read null as "nothing to show now", not as an error. ShowForms takes the queue up after
    // login.
    if (!IsLogIn() && mayWait) {
        m_defferedForms->AddForm(form, slot);
        return nullptr;
    }
    // Without a login the dialog has no parent, so this window does not delete it and the caller
    // has to see to its end.
    auto* dialog = new Gui::QmlFormDialog(IsLogIn() ? this : nullptr, form);
    if (slot)
        *slot = dialog;
    return dialog;
}

void CWidgetIdsStandart::ShowErrorDialog(int code, const QString& text, int status, const QString& title)
{
    auto* form = new Gui::FormMessage(m_session.get(), Gui::DealingMessageStatus(status), code, text, title);
    // The dialog runs its own event loop, during which this window can be destroyed, so nothing
    // that uses a member may follow this call.
    Gui::DialogPresenter::ExecOwned(new Gui::QmlFormDialog(this, form));
}

void CWidgetIdsStandart::ShowDealerMessage(const QString& text)
{
    // A plain text comes without an id, so a checksum of its first 2047 characters stands in for
    // one. Two texts that differ only from character 2048 on count as the same message. If the
    // checksum fails, the text is not shown.
    const QByteArray local = text.left(2047).toLocal8Bit();
    unsigned int id = 0;
    if (Common::getCRC32Code(id, local.constData(), local.size()) != 0)
        return;
    ShowDealerMessageWindow(id, text);
}

void CWidgetIdsStandart::ShowDealerMessageWindow(unsigned id, const QString& text)
{
    // Each id is shown once: insert reports false for one already in the set. WndStopSession
    // empties the set, so the same message can appear again in the next session.
    if (!m_dealerMessages.insert(id).second)
        return;
    const QString title = m_module ? m_module->tr("EX0245") : QStringLiteral("EX0245");
    m_commands.push_back(std::make_unique<Command::SendMessageStoreMail>(m_session.get(), title, text));
    // The window keeps the command because the form holds only this plain pointer. The pointer
    // stays valid when the container grows, since only the unique_ptr moves and not the command.
    Command::ICommand* command = m_commands.back().get();
    auto* form = new Gui::FormDealerMessage(m_session.get(), text, command);
    QDialog* dialog = CreateFormDialog(form, nullptr, true);
    // A message that waits for the login ends here: its form is in the queue, and this call does
    // not run the command.
    if (!dialog)
        return;
    // The dialog is not modal and outlasts this method, so it deletes itself when closed.
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setModal(false);
    dialog->show();
    command->Execute();
}

void CWidgetIdsStandart::SetPropertyLastLogin(bool remember)
{
    m_properties->SetMemNumAccount(remember);
}

void CWidgetIdsStandart::GenerateNextNumberAbout()
{
    m_properties->generateNextNumber();
}

void CWidgetIdsStandart::ShowNotWorkTimeGameDialog(int, const QString& text, int)
{
    const bool canStart = m_module && m_module->canStartGM();
    auto* form = new Gui::FormWeekendTime(m_session.get(), text, canStart);
    // Nothing more if this window went under the wait.
    const std::optional<int> result = Gui::DialogPresenter::ExecOwned(new Gui::QmlFormDialog(this, form));
    // An empty result is unequal to Accepted, so this one test also covers a window destroyed
    // during the wait, and no member is touched then. Passing it also means that the module
    // exists, as canStart is false without one.
    if (!canStart || result != QDialog::Accepted)
        return;
    if (!m_session->IsTemporaryAccount()) {
        m_module->InitGameMode(m_session.get());
        return;
    }
    // A temporary account registers first; game mode starts when the registration window goes.
    ShowRegistrationWindow(new Command::SwitchToGameMode(m_session.get()));
}

// Brings the window back to its state before the login: no timer, no remembered messages, no open
// dialog, no deal clients and no pending level change.
void CWidgetIdsStandart::WndStopSession(int kind)
{
    StopTemporaryAccountTimer();
    m_dealerMessages.clear();
    if (m_authorization)
        m_authorization->SetState(Ids::Wait);
    delete m_formDialog.data();
    // These two kinds send no removal event, and so also skip the settings reset that
    // SendChangeAccount ties to it.
    if (kind != CIdsObject::CloseByReject && kind != CIdsObject::CloseByCancel)
        SendChangeAccount(ZqDealingDelAccount, -1);
    DeleteDealClients();
    m_levelChanger.reset();
}

void CWidgetIdsStandart::ChangeWorkWidget(market_ranges::CMarketRanges)
{
    SendChangeAccount(ZQDEALING_EVENT_ACCOUNT_CHANGED, -1);
    CreateWorkWidget();
}

void CWidgetIdsStandart::ConnectDealClients()
{
    // Clients that exist are kept. A new session gets new ones, because WndStopSession deletes the
    // old ones.
    if (m_deal)
        return;
    m_deal = std::make_unique<Deal::WindowDealSession>(m_session.get(), this, m_module);
    m_sales->SetDealClients(m_deal->GetInstantClient(), m_deal->GetQuoteRequestClient());
}

void CWidgetIdsStandart::DeleteDealClients()
{
    m_deal.reset();
}

void CWidgetIdsStandart::contextMenuEvent(QContextMenuEvent* event)
{
    // The menu is opened later, from customEvent, so its own event loop does not run inside this
    // handler. Qt owns the posted event and deletes it after delivery. The point is relative to
    // this widget.
    QCoreApplication::postEvent(this, new events::QCustomEventPopup(event->pos()));
    event->accept();
}

// Runs the work posted to this window. The cast in each case relies on the type number belonging
// to that one class; the two ErrorEvent types share a class and differ in the dialog they open.
void CWidgetIdsStandart::customEvent(QEvent* event)
{
    switch (int(event->type())) {
    case events::LoginErrorEvent::EventType:
        m_session->StopIdsSession(
            static_cast<events::LoginErrorEvent*>(event)->GetReason(), QString(), QString());
        break;
    case events::CloseSessionImpl::EventType: {
        const auto* close = static_cast<events::CloseSessionImpl*>(event);
        // The session is closed before any switch to game mode. The event stays valid through both
        // calls, since Qt deletes it after this handler returns.
        m_session->CloseSessionImpl(close->GetReason());
        SwitchToGameMode(close->GetReason(), close->GetFirst(), close->GetSecond());
        break;
    }
    case events::ErrorEvent::ErrorDialogType: {
        const auto* error = static_cast<events::ErrorEvent*>(event);
        ShowErrorDialog(error->GetCode(), error->GetMessage(), error->GetExtra(), error->GetSecondText());
        break;
    }
    case events::ErrorEvent::NotWorkingTimeType: {
        const auto* error = static_cast<events::ErrorEvent*>(event);
        ShowNotWorkTimeGameDialog(error->GetCode(), error->GetMessage(), error->GetExtra());
        break;
    }
    case events::IdsGameEvent::EventType:
        if (m_gameObject)
            m_gameObject->WakeUpProcess();
        break;
    case events::QCustomEventPopup::EventType: {
        const auto* popup = static_cast<events::QCustomEventPopup*>(event);
        ShowMainPopupMenu(popup->GetPoint());
        break;
    }
    case kPositionRequest:
        PositionRequest(*static_cast<events::EventPosition*>(event));
        break;
    default:
        break;
    }
}

void CWidgetIdsStandart::SwitchToGameMode(int kind, const QString& login, const QString& password)
{
    if (kind != CIdsObject::CloseToGameMode)
        return;
    // The mode is switched on before the core is asked and taken back if the core refuses. With an
    // empty login the mode stays on, but no statistics object is made.
    m_session->SetIdsGameModeOn();
    // The core keeps 1 in the record when the game cannot start.
    if (!CCoreModuleWrapper().CoreGameModeOn()) {
        m_session->SetIdsGameModeOff();
        return;
    }
    if (!login.isEmpty())
        CreateGameModeInstant(login, password, OperSwitchToGameMode);
}

void CWidgetIdsStandart::StartGameMode()
{
    m_session->ReInitConnect();
    if (m_authorization)
        m_authorization->SetState(Ids::Processed);
}

Ids::AuthorizationService* CWidgetIdsStandart::GetAuthorizationService(
    Ids::AuthorizationCustomer* customer, QWidget* parent)
{
    // One service exists at a time: while it does, the customer and parent of a later call are
    // ignored. The callback lets the service ask for its own release.
    if (!m_authorization)
        m_authorization = new IdsModule::AuthorizationObject(
            m_session.get(), customer, parent, m_module, [this] { ReleaseAuthorizationService(); });
    return m_authorization;
}

void CWidgetIdsStandart::ReleaseAuthorizationService()
{
    if (!m_authorization)
        return;
    // The call can come from the service itself through its callback, so an immediate delete would
    // destroy it under its own running method. The member is cleared at once, and the next request
    // makes a new service.
    m_authorization->deleteLater();
    m_authorization = nullptr;
}

void CWidgetIdsStandart::MessUserStateInfo(stateuser::Data state)
{
    if (state.State() == 2) {
        auto* form = new Gui::FormBlockedAccount(m_session.get(), state.Message());
        // This tests for an empty result, not for a rejected dialog: QDialog::Rejected is 0 but
        // still a value, so after either answer the authorization is cancelled.
        if (!Gui::DialogPresenter::ExecOwned(new Gui::QmlFormDialog(this, form)))
            return;
        if (m_authorization)
            m_authorization->Cancel();
    } else if (state.State() == 1) {
        auto* form = new Gui::FormNFAChangePassword(m_session.get());
        // The dialog's parent is the main window, so it can outlive this widget; self tells after
        // the wait whether this widget still exists.
        QPointer<CWidgetIdsStandart> self(this);
        const std::optional<int> result = Gui::DialogPresenter::ExecOwned(
            new Gui::QmlFormDialog(CMainWindowModuleWrapper().GetWindow(), form));
        if (!self || !result || *result == QDialog::Accepted)
            return;
        // The session's own signal led here, so the stop is posted and runs from the event loop,
        // not in the middle of that signal.
        QCoreApplication::postEvent(this, new events::LoginErrorEvent(CIdsObject::CloseBySession));
        if (m_authorization)
            m_authorization->Cancel();
    }
}

void CWidgetIdsStandart::StopGameMode()
{
    if (!m_session->IsInGameMode())
        return;
    m_session->SetIdsGameModeOff();
    m_session->StopIdsSession(CIdsObject::CloseBySession, QString(), QString());
}

void CWidgetIdsStandart::LogOut()
{
    if (m_session->IsLogIn())
        m_session->StopIdsSession(CIdsObject::CloseBySession, QString(), QString());
    // The login is tested again because the stop above can have ended it. The statistics object
    // stays only if the session is still logged in and not in game mode.
    if (m_session->IsInGameMode() || !m_session->IsLogIn())
        ClearStatisticIds();
}

void* CWidgetIdsStandart::GetMainWindowInterface() const
{
    // A window without a module answers null here, and the next three getters answer null, an
    // empty string and 0.
    return m_module ? m_module->GetMainWindowInterface() : nullptr;
}

void* CWidgetIdsStandart::GetModuleEventInterface() const
{
    return m_module ? m_module->GetEventInterface() : nullptr;
}

QString CWidgetIdsStandart::GetGameModePassword() const
{
    return m_module ? m_module->GetGameModePassword() : QString();
}

int CWidgetIdsStandart::GetModuleMode() const
{
    return m_module ? m_module->GetMode() : 0;
}

void CWidgetIdsStandart::ExitGameMode()
{
    if (m_module)
        m_module->ExitGameMode();
}

void CWidgetIdsStandart::InitCompetitionMode(CIdsObject* session)
{
    if (m_module)
        m_module->InitCompetitionMode(session);
}

void CWidgetIdsStandart::InitGameMode(CIdsObject* session)
{
    if (m_module)
        m_module->InitGameMode(session);
}

void CWidgetIdsStandart::AddLongWaitPriceEvent()
{
    if (m_sales)
        m_sales->AddLonWaitpriceEvent(m_session.get());
}

QString CWidgetIdsStandart::GetFundingLink() const
{
    QString link;
    return m_module ? m_module->GetAccountUTC(link) : link;
}

void CWidgetIdsStandart::InstrumentsChanged(CIdsObject* session)
{
    if (m_module)
        m_module->EmitInstrumentsChanged(session);
}

QString CWidgetIdsStandart::Text(const char* key) const
{
    // Without a module the key itself is returned, so a label shows something; BuiltInText below
    // returns an empty string for a key it does not know.
    return m_module ? m_module->tr(key) : QString::fromLatin1(key);
}

QString CWidgetIdsStandart::BuiltInText(const char* key) const
{
    // Compares the keys exactly, case included, and takes the first match; the key must not be
    // null.
    for (size_t i = 0; i < kDealingTextCount; ++i)
        if (std::strcmp(kDealingTexts[i].key, key) == 0)
            return QString::fromUtf8(kDealingTexts[i].text);
    return QString();
}

int CWidgetIdsStandart::GetMoneyPosition() const
{
    return m_module ? m_module->GetMoneyPosition() : 0;
}

QString CWidgetIdsStandart::GetCurrencySign() const
{
    return CIdsModule::CurrencySign();
}

QString CWidgetIdsStandart::GetSiteSupportLink() const
{
    return m_module ? m_module->GetSiteSupportLink() : QString();
}

QString CWidgetIdsStandart::GetTavrinRef() const
{
    QString link;
    return m_module ? m_module->GetTavrinRef(link) : link;
}

void CWidgetIdsStandart::CloseMainWindowDialogs() const
{
    CMainWindowModuleWrapper().CloseMainWindowDialogs();
}

void CWidgetIdsStandart::SwitchProgramToSkillLevel(int level)
{
    if (m_module)
        m_module->SwitchProgramToSkillLevel(level);
}

void CWidgetIdsStandart::ServerSkillLevelChanged(bool found)
{
    // The level changer exists only while a change is pending, so an answer that comes after it is
    // gone is ignored.
    if (m_levelChanger)
        m_levelChanger->OperationCompleted(found);
}

bool CWidgetIdsStandart::IsBusy() const
{
    return IsBusyForServer();
}

void CWidgetIdsStandart::EmitEventPosition(zqdPosition& record, int event) const
{
    if (m_module)
        m_module->EmitEventPosition(m_session.get(), &record, event);
}

void CWidgetIdsStandart::EmitEventOrder(zqdOrder& record, int event) const
{
    if (m_module)
        m_module->EmitEventOrder(m_session.get(), &record, event);
}

QString CWidgetIdsStandart::GetInfoOS() const
{
    return Common::GetInfoOS();
}

bool CWidgetIdsStandart::IsShowNumAccount() const
{
    return m_properties->GetShowNumAccount();
}

void CWidgetIdsStandart::SendBrennicAccount(bool partner)
{
    void* mainWindow = GetMainWindowInterface();
    // Nothing is sent unless the module has both a send function and a main window to send to.
    if (m_module && m_module->GetSendFunction() && mainWindow)
        m_module->GetSendFunction()(mainWindow, kMainWindowBrennicAccount, ZQ_WPARAM(partner ? 1 : 0), 0);
}

bool CWidgetIdsStandart::GetRememberPassword(bool fallback) const
{
    auto manager = m_module ? m_module->GetProvider<levels::PropertyManager>() : nullptr;
    // The fallback is returned when the module, the manager or its provider is missing, and it is
    // also handed on for a property that is not set.
    if (!manager || !manager->GetProvider())
        return fallback;
    return manager->GetProvider()->GetProperties().GetProperty<bool>(
        kRememberPasswordGroup, kRememberPasswordId, fallback);
}

void CWidgetIdsStandart::SetRememberPassword(bool remember)
{
    auto manager = m_module ? m_module->GetProvider<levels::PropertyManager>() : nullptr;
    if (!manager)
        return;
    // Stored as a bool, the type GetRememberPassword asks for; the two have to stay in step.
    // Listeners are told after the value is in place, and the properties are saved last.
    manager->SetProperty(levels::Property(kRememberPasswordGroup, kRememberPasswordId, std::any(remember)));
    manager->OnPropertyChanged(kRememberPasswordGroup, kRememberPasswordId);
    CMainWindowModuleWrapper().SaveProperties();
}

void CWidgetIdsStandart::ShowNoLoginErrorDialog()
{
    if (m_module)
        m_module->ShowNoLoginErrorDialog(m_session.get(), this);
}

void CWidgetIdsStandart::ShowPageGraph(const QString& name)
{
    if (m_module)
        m_module->AttShowPageFromMain(name);
}

// Only a broker account that switched to game mode reports: its switch makes the statistics
// session, and the deals of game mode report through it.
void CWidgetIdsStandart::CreateGameModeInstant(const QString& login, const QString& password, int operation)
{
    // An existing object keeps its first login data: a second switch only adds a job, until
    // ClearStatisticIds drops the object.
    if (operation == OperSwitchToGameMode && !m_gameObject) {
        m_gameObject = std::make_unique<idsGame::CIDSGameObject>(this, this);
        m_gameObject->SetComponentProperties(m_properties.get());
        m_gameObject->SetLoginData(login, password);
    }
    if (m_gameObject)
        m_gameObject->addJob(OperId(operation));
}

void CWidgetIdsStandart::ClearStatisticIds()
{
    m_gameObject.reset();
}

void CWidgetIdsStandart::SendMessageToStore(const QString& title, const QString& text, bool show)
{
    CCoreModuleWrapper core;
    void* event = core.CoreEventGet(QString::fromLatin1(MSG_NEW_MESSAGE_EVENT));
    MsgStoreMessage message;
    // The zeroes also end the two text fields: each text is cut to one byte less than its field,
    // so the last byte stays 0.
    std::memset(&message, 0, sizeof message);
    message.id = 0;
    message.type = 4;
    message.extra = 1;
    message.notify = show ? 1 : 0;
    const QByteArray account
        = m_session->GetLoginData().login.toLatin1().left(int(sizeof message.account) - 1);
    std::memcpy(message.account, account.constData(), size_t(account.size()));
    message.time = int32_t(std::time(nullptr));
    QByteArray header = title.toUtf8().left(int(sizeof message.header) - 1);
    std::memcpy(message.header, header.constData(), size_t(header.size()));
    QByteArray body = text.toUtf8();
    // The length counts the closing zero that QByteArray keeps after its data: a body of 5 bytes
    // is sent as 6.
    message.bodyLength = int32_t(body.size() + 1);
    // The record points into the local body array, which therefore has to live until CoreEmitEvent
    // returns.
    message.body = body.data();
    core.CoreEmitEvent(event, MSG_EVENT_NEW_MESSAGE, nullptr, &message, 0);
}

// A one-time message: the first call sets the flag and asks for message 163, and later calls
// return at once. The flag is set before the request, so a failed request is not repeated. The
// next two methods work the same way with 164 and 165.
void CWidgetIdsStandart::CheckAddMoneyMessage()
{
    if (m_properties->IsAddMoneyFirst())
        return;
    m_properties->SetAddMoneyFirst(true);
    SendMessageForId(163);
}

void CWidgetIdsStandart::CheckDelMoneyMessage()
{
    if (m_properties->IsDelMoneyFirst())
        return;
    m_properties->SetDelMoneyFirst(true);
    SendMessageForId(164);
}

void CWidgetIdsStandart::CheckOverTurnMoneyMessage()
{
    if (m_properties->IsOverturnFirst())
        return;
    m_properties->SetOverturnFirst(true);
    SendMessageForId(165);
}

void CWidgetIdsStandart::SendMessageForId(int id)
{
    if (m_module)
        Msg::MessageProviderClient(m_module).Load(id, 4);
}

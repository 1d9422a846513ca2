/*
 * Connects the dealing windows to the core, the main window and the price source by messages, and
 * supplies them with branding, folders, server addresses, proxy data and the program's mode.
 * Creating the interface sets the handle that subscriptions and emitted records carry, so it has
 * to precede the start. The start looks up the other interfaces, reads the branding and lets
 * events out. Incoming messages go to the windows' host or to the message table; game mode events
 * change m_mode first and then tell the windows. Stopping turns the gated events off before the
 * windows are cleared.
 */
#include "modules/dealing/module/cidsmodule.h"

#include "api/callbackmessages.h"
#include "api/coremessages.h"
#include "api/dealingmessages.h"
#include "api/dealingrecords.h"
#include "api/gamemoderecords.h"
#include "api/levelcheck.h"
#include "api/mainwindowmessages.h"
#include "api/mainwindowrecords.h"
#include "api/transportmessages.h"
#include "api/windowcomponentmessages.h"
#include "common/address/address.h"
#include "common/address/transportcfgreader.h"
#include "common/numbers/moneyformat.h"
#include "common/settings/csettingsio.h"
#include "common/text/base64.h"
#include "common/text/fixedcopy.h"
#include "common/utf16/fixedutf16.h"
#include "framework/api/frameworkmessages.h"
#include "framework/l10n/ctranslatemanager.h"
#include "framework/levels/levelsmanager.h"
#include "framework/levels/propertymanager.h"
#include "framework/log/loghelper.h"
#include "framework/wrappers/ccoremodulewrapper.h"
#include "framework/xml/cxmlworkdata.h"
#include "gui/host/firstpaint.h"
#include "gui/models/standardmodels.h"
#include "gui/qml/resizableqmlformdialog.h"
#include "modules/dealing/api/changeexposrecord.h"
#include "modules/dealing/api/dealingmodulerecords.h"
#include "modules/dealing/api/formrecords.h"
#include "modules/dealing/api/orderrecords.h"
#include "modules/dealing/api/positionrecords.h"
#include "modules/dealing/core/instruments/item.h"
#include "modules/dealing/forms/dialogs/dialogpresenter.h"
#include "modules/dealing/forms/messages/formmessage.h"
#include "modules/dealing/forms/web/webwindows.h"
#include "modules/dealing/module/dealingtexts.h"
#include "modules/dealing/module/idseventreceiver.h"
#include "modules/dealing/module/terminalpropertyproviderfactory.h"
#include "modules/dealing/module/window/cwidgetidsstandart.h"
#include "modules/dealing/protocol/cpositionnlf.h"
#include "modules/dealing/protocol/idsvantorexception.h"
#include "modules/dealing/session/logins/logininputmodel.h"
#include "modules/dealing/session/object/cidsobject.h"
#include "modules/transport/api/linkrecords.h"
#include "net/qtsocket/socketproxytester.h"
#include "services/files/folders.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSslConfiguration>
#include <QUrl>

#include <cstddef>
#include <cstring>

namespace {
constexpr const char* kGameModeEvent = "Quorvel Game Mode";
constexpr const char* kHighlightEvent = "HighlightActiveInstrumentEvent";

// Built-in addresses of the maker's site, the ad server and the dealing servers, used when the
// brand or "transport.cfg" names none.
const QString kMakerSite = QStringLiteral("https://www.quorvel.com");
const QString kBannerView = QStringLiteral("https://ads.quorvel.com/adview.php");
const QString kBannerClick = QStringLiteral("https://ads.quorvel.com/adclick.php");
const QString kArticle100 = QStringLiteral("https://www.quorvel.com/vantor_rule100");
const QString kArticle200 = QStringLiteral("https://www.quorvel.com/vantor_rule200");

// Shared by the whole process and not held by a module object; StartIdsModule replaces it only
// with a non-empty translation.
QString currencySign = QStringLiteral("$");

ZQ_WPARAM param(const void* p)
{
    return reinterpret_cast<ZQ_WPARAM>(p);
}

// A branding text, or the fallback when the brand leaves it empty.
template <size_t N> QString orFallback(const char16_t (&field)[N], const QString& fallback)
{
    // A zeroed field reads as empty, so a branding record that was never filled leads to the
    // fallback as well.
    const QString text = Common::FixedUtf16Text(field);
    return text.isEmpty() ? fallback : text;
}

// A page address that "transport.cfg" names for a web link: <WebLinks Name="address"/>. Such a page
// gets the account's password, so only HTTPS, or HTTP on this machine, is taken.
QString configuredWebLink(const QString& folder, const QString& name)
{
    // No folder, no file, a file that does not open and a missing attribute all end in the same
    // empty answer, which LinkForAccountConverting takes as "not configured".
    if (folder.isEmpty())
        return QString();
    Common::CSettingsIO file(Common::CSettings::ReturnDummy, QStringLiteral("File"));
    if (!QFileInfo::exists(folder + QStringLiteral("/transport.cfg"))
        || !file.Open(folder + QStringLiteral("/transport.cfg"), Common::CSettings::ReturnDummy))
        return QString();
    const QString text = file.GetChild(QStringLiteral("WebLinks")).GetAttribute<QString>(name, QString());
    if (text.isEmpty())
        return QString();
    // StrictMode makes a malformed address an invalid URL instead of letting QUrl repair it, so
    // what is checked matches the text that is returned.
    if (Gui::IsAddressForSecrets(QUrl(text, QUrl::StrictMode)))
        return text;
    // The log names the link by its attribute and leaves out the refused address. The empty answer
    // below lets the caller go on to the brand's address.
    LogHelper::ShowLogInfo(LogTypeError, LogLevel2,
        QStringLiteral("The web link %1 of transport.cfg is not taken: only https, or http on this machine")
            .arg(name));
    return QString();
}

// The host cut to its field, always terminated.
void copyHost(char (&field)[255], const QString& host)
{
    // The conversion to bytes comes before the cut, so the limit counts bytes: a 300-byte host
    // leaves at most 254 and the terminator. The zero fill also clears the tail of a longer host
    // stored earlier, which lets ReadServersAddress copy the whole array.
    const QByteArray bytes = host.toLocal8Bit();
    Common::CopyFixed(field, sizeof field, bytes.constData(), Common::FixedFill::Zeros);
}

bool isSecureProtocol(QSsl::SslProtocol protocol)
{
    // The accepted versions are listed, not the refused ones: a value that is not named here, such
    // as TlsV1_0 or AnyProtocol, counts as insecure and makes RaiseTlsDefault replace it.
    switch (protocol) {
    case QSsl::TlsV1_2:
    case QSsl::TlsV1_2OrLater:
    case QSsl::TlsV1_3:
    case QSsl::TlsV1_3OrLater:
    case QSsl::SecureProtocols:
        return true;
    default:
        return false;
    }
}

// Every secure connection of the process keeps TLS 1.2 or later and checks its peer: the module
// only raises a default that someone lowered, never lowers it. The default's first reading maps the
// TLS library, so it is read once the main window has painted (no secure connection is made
// before: the links are plain and the web pages come later).
void RaiseTlsDefault()
{
    // Changes a copy of the default and writes it back, so the other settings in it stay as found.
    // A default of TlsV1_3 with VerifyPeer passes both tests unchanged; TlsV1_0 with VerifyNone
    // becomes SecureProtocols with AutoVerifyPeer. Sockets that already exist keep the
    // configuration they were made with.
    QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
    if (!isSecureProtocol(tls.protocol()))
        tls.setProtocol(QSsl::SecureProtocols);
    if (tls.peerVerifyMode() == QSslSocket::VerifyNone || tls.peerVerifyMode() == QSslSocket::QueryPeer)
        tls.setPeerVerifyMode(QSslSocket::AutoVerifyPeer);
    QSslConfiguration::setDefaultConfiguration(tls);
}

// Clears secrets where the compiler may not drop the writes.
void wipe(char* bytes, size_t size)
{
    volatile char* p = bytes;
    for (size_t i = 0; i < size; ++i)
        p[i] = 0;
}
} // namespace

CIdsModule::CIdsModule()
    : m_site(std::make_unique<csmWWWData>())
    , m_account(std::make_unique<csmNameGetAccountData>())
    , m_core(std::make_unique<CCoreModuleWrapper>())
    , m_messages(BuildMessages())
{
    // The windows' host learns its module before it is asked for anything. The records zeroed
    // below read as empty hosts, port 0 and empty branding texts until they are filled.
    m_windows.SetModule(this);
    std::memset(&m_realServers, 0, sizeof m_realServers);
    std::memset(&m_gameServers, 0, sizeof m_gameServers);
    std::memset(&m_registrationServers, 0, sizeof m_registrationServers);
    std::memset(m_site.get(), 0, sizeof(csmWWWData));
    std::memset(m_account.get(), 0, sizeof(csmNameGetAccountData));
    std::memset(&m_separators, 0, sizeof m_separators);
}

CIdsModule::~CIdsModule()
{
    // The windows' host works with a pointer to this module, so the windows go while the members
    // still exist and not during their destruction. The instance is reset only if it is this
    // object, which leaves another module's registration alone.
    m_windows.clear();
    if (Instance() == this)
        SetInstance(nullptr);
}

ModuleServices CIdsModule::Services()
{
    ModuleServices services
        = Model::StandardServices(std::make_shared<terminal::TerminalPropertyProviderFactory>());
    // The account's settings come and go with its login; the first ones are made here.
    services.propertyManagerEveryTime = false;
    return services;
}

int CIdsModule::DoInitialize(bool first)
{
    // The receiver is made on the first initialization only, and later calls leave it in place. It
    // gets the translation manager as a raw pointer, so the provider has to hold the manager by
    // then.
    if (first)
        m_languageReceiver = std::make_unique<Ids::IdsEventReceiver>(this, GetTranslateManager().get());
    return 0;
}

std::shared_ptr<CTranslateManager> CIdsModule::GetTranslateManager() const
{
    return GetProvider<CTranslateManager>();
}

QString CIdsModule::CurrencySign()
{
    return currencySign;
}

// A container the manager refused is not the core's failure here: the answer stays 0.
int CIdsModule::OnPropertyContainerSet(int, const levels::PropertyContainer*)
{
    return 0;
}

int CIdsModule::OnStartModule()
{
    // Has to run first: it looks up m_mainWindowInterface, which is tested below. SetInstance
    // comes after it, so code that reaches the module through Instance() finds the interfaces and
    // the branding already read.
    StartIdsModule();
    SetInstance(this);
    // Without a main window nothing will paint: the default is raised at once.
    if (!m_mainWindowInterface)
        RaiseTlsDefault();
    // Both subscriptions are made under the interface handle and this object; OnStopModule has to
    // pass the same pair to undo them.
    m_core->CoreEventSubscribe(QString::fromLatin1(kGameModeEvent), GetEventInterface(), this);
    m_core->CoreEventSubscribe(QString::fromLatin1(kHighlightEvent), GetEventInterface(), this);
    return 0;
}

int CIdsModule::OnMainWindowLoading()
{
    // With a main window the TLS default waits for the first paint; OnStartModule raises it itself
    // only when it found no main window interface.
    Gui::AfterFirstPaint(getMainWindowHandle(), &RaiseTlsDefault);
    return 0;
}

void CIdsModule::StartIdsModule()
{
    ShowLogInfo(LogTypeError, LogLevel0, QStringLiteral("Starting DealDeskModule"));
    // The methods below allow for a null handle: without the main window SendToMainWindow answers
    // 1, without the price source ReadDescSymbol gives an empty text, and without the game server
    // InitGameMode does nothing.
    m_priceSourceInterface = m_core->CoreGetInterface("CANDLE", "QUORVEL", "CANDLE_QUORVEL");
    m_mainWindowInterface = m_core->CoreGetInterface("MAINWINDOW", "QUORVEL", "");
    m_gameServerInterface = m_core->CoreGetInterface(
        ZQ_GAME_MODE_SERVER_TYPE, ZQ_GAME_MODE_SERVER_PROVIDER, ZQ_GAME_MODE_SERVER_NAME);
    m_gameDealingInterface = m_core->CoreGetInterface("GAME_DEALING", "QUORVEL", "GameDealing");
    m_highlightEvent = m_core->CoreEventGet(QString::fromLatin1(kHighlightEvent));
    GetHandleEventDealer();
    ReadCustomization();
    // An empty translation keeps the sign set before, which is the dollar unless an earlier start
    // replaced it.
    const QString sign = tr("EX0043");
    if (!sign.isEmpty())
        currencySign = sign;
    // From here on EmitEventObject, EmitDealingNotify and EmitInstrumentsChanged let their events
    // out; during the steps above they drop them.
    m_eventsEnabled = true;
    m_moneyPosition = Common::GetMoneyPositionByLanguage(*this);
    ShowLogInfo(LogTypeError, LogLevel5, QStringLiteral("Start idsVantor module"));
}

void CIdsModule::GetHandleEventDealer()
{
    m_dealingEvent = m_core->CoreEventGet(QStringLiteral(ZQ_DEALING_EVENT_NAME));
}

void CIdsModule::LogThrow(const char* what)
{
    const QString lines[] = { QStringLiteral("Throw in <ReceiveMessageWrap>"),
        QString::fromLocal8Bit(what ? what : "unknown exception") };
    for (const QString& line : lines)
        ShowLogInfo(LogTypeError, LogLevel5, line);
}

int CIdsModule::DoReceiveMessageWrap(void* object, unsigned message, ZQ_WPARAM p1, ZQ_LPARAM p2)
{
    // The object's address chooses the receiver: only the exact address of m_windows leads to the
    // windows' host, while null or another object is answered from the message table built in the
    // constructor.
    return object && object == static_cast<void*>(&m_windows) ? ToWindows(message, p1, p2)
                                                              : m_messages.Answer(message, p1, p2);
}

// Messages addressed to the dealing windows' host are its own.
int CIdsModule::ToWindows(unsigned message, ZQ_WPARAM p1, ZQ_LPARAM p2)
{
    try {
        return m_windows.ReceiveMessageWrap(&m_windows, message, p1, p2);
    } catch (...) {
        return Failed(message);
    }
}

// A dealing failure ends the one request; anything else is refused here rather than reaching
// the module that sent the message.
int CIdsModule::Failed(unsigned)
{
    // The bare throw raises again the exception that ToWindows has caught, so this list of
    // handlers can sort it by type. It works only while a handler is active: called from
    // elsewhere, it would end the process through std::terminate. A dealing exception answers 0,
    // the others 1.
    try {
        throw;
    } catch (const IdsVantorException& e) {
        LogThrow(e.what());
        return 0;
    } catch (const std::exception& e) {
        LogThrow(e.what());
        return 1;
    } catch (...) {
        LogThrow(nullptr);
        return 1;
    }
}

int CIdsModule::OnCreateInterface(ZQ_WPARAM, ZQ_LPARAM)
{
    return CoreCreateInterface();
}

int CIdsModule::CoreCreateInterface()
{
    void* handle = this;
    // Without a send function there is no core to register with, and the module's own address
    // serves as the handle. Subscriptions, emitted records and the test for the module's own
    // highlights all use this handle through GetEventInterface.
    if (GetSendFunction())
        handle = m_core->CoreAddInterface(
            kDealingInterfaceType, kDealingInterfaceProvider, kDealingInterfaceName, GetModuleHandle(), this);
    SetEventInterface(handle);
    m_windows.CreateInterface(GetModuleHandle());
    return 0;
}

int CIdsModule::OnStopModule()
{
    // Unsubscribing comes first, so that no game mode or highlight event is asked for while the
    // windows go. The flag falls before clear(), so a closing window cannot send its state change
    // through the gated emitters.
    m_core->CoreEventUnSubscribe(QString::fromLatin1(kHighlightEvent), GetEventInterface(), this);
    m_core->CoreEventUnSubscribe(QString::fromLatin1(kGameModeEvent), GetEventInterface(), this);
    m_eventsEnabled = false;
    m_windows.clear();
    if (Instance() == this)
        SetInstance(nullptr);
    return 0;
}

int CIdsModule::OnMainWindowClosing()
{
    // The windows go with the main window, ahead of the module's own stop. The subscriptions are
    // left for OnStopModule to undo, and its clear() then works on a host already emptied.
    m_eventsEnabled = false;
    m_windows.clear();
    if (Instance() == this)
        SetInstance(nullptr);
    return 0;
}

int CIdsModule::DoCoreReciveEvent(const ZQEvent& event)
{
    // The answers follow the same rule as in Failed: a dealing exception is logged and answers 0,
    // another one is logged and answers 1, and none passes on to the sender of the event.
    try {
        switch (event.code) {
        case ZQ_GAME_MODE_ON:
            return EGameModeOn(event);
        case ZQ_GAME_MODE_OFF:
            return EGameModeOff(event);
        case MWI_DELAY_SWITCH_LEVEL_REPLY:
            // A reply without a record is dropped and still answers 0, unlike the game mode
            // events, which answer 1 when their data is missing.
            if (event.data)
                m_windows.StartDelaySwitchLevel(
                    event.receiverObject, static_cast<mwiCheckItemLevel*>(event.data));
            return 0;
        case ZQ_EVENT_HIGHLIGHT_ACTIVE_INSTRUMENT:
            return EHighlightActiveInstrument(event);
        default:
            return 0;
        }
    } catch (const IdsVantorException& e) {
        LogThrow(e.what());
        return 0;
    } catch (const std::exception& e) {
        LogThrow(e.what());
        return 1;
    } catch (...) {
        LogThrow(nullptr);
        return 1;
    }
}

int CIdsModule::EHighlightActiveInstrument(const ZQEvent& event)
{
    // A record shorter than the structure is refused before the copy, which would otherwise read
    // past the event's data. Working on a copy also puts no alignment demand on event.data.
    if (!event.data || event.length < int(sizeof(coreHighlightInstrument)))
        return 1;
    coreHighlightInstrument highlight;
    std::memcpy(static_cast<void*>(&highlight), event.data, sizeof highlight);
    // The module's own highlights come back too: only another module's choice is the chart's.
    if (highlight.eventInterface == GetEventInterface())
        return 0;
    m_highlightedInstrument = Common::FixedUtf16Text(
        reinterpret_cast<const char*>(&highlight) + offsetof(coreHighlightInstrument, instrument), 255);
    return 0;
}

int CIdsModule::EGameModeOn(const ZQEvent& event)
{
    if (!event.data)
        return 1;
    // The mode and the addresses are set before the windows hear of the change, because
    // GetAddressForName hands out m_gameServers only in GameMode. A window that asked for its
    // servers inside StartGameMode would otherwise get the real ones.
    m_mode = GameMode;
    ReadGameModeServersAddress(static_cast<const TransportConfig*>(event.data));
    m_windows.StartGameMode();
    return 0;
}

int CIdsModule::EGameModeOff(const ZQEvent& event)
{
    if (!event.data)
        return 1;
    // The event's record is only tested for presence; the addresses come from transport.cfg. The
    // mode turns normal before the windows are told, so a lookup made inside StopGameMode gets the
    // real servers.
    ReadServersAddress();
    m_mode = NormalMode;
    m_windows.StopGameMode();
    return 0;
}

// Events.

void CIdsModule::Emit(int code, const char* text, void* data, int length, void* word0, void* word1) const
{
    CCoreModuleWrapper().CoreEmitEvent(m_dealingEvent, code, text, data, length, word0, word1);
}

void CIdsModule::EmitEventDealer(zqdDealAccount* account, int code)
{
    // The caller's record is changed: it is stamped with this module's interface before it goes
    // out. Like the order and position events below, this one does not look at m_eventsEnabled, so
    // it is sent before the start and after the stop as well.
    if (!account)
        return;
    account->dealingInterface = GetEventInterface();
    Emit(code, nullptr, account, int(sizeof(zqdDealAccount)), account->dealingInterface, account->account);
}

void CIdsModule::EmitEventOrder(void* session, zqdOrder* order, int code)
{
    if (!order)
        return;
    order->dealingInterface = GetEventInterface();
    order->session = session;
    Emit(code, nullptr, order, int(sizeof(zqdOrder)), GetEventInterface(), session);
}

void CIdsModule::EmitEventPosition(void* session, zqdPosition* position, int code)
{
    if (!position)
        return;
    position->dealingInterface = GetEventInterface();
    position->session = session;
    Emit(code, nullptr, position, int(sizeof(zqdPosition)), GetEventInterface(), session);
}

void CIdsModule::EmitEventObject(zqdChangeStateIdsObject* state, int code)
{
    // The caller has to fill in both the interface and the session here, whereas order and
    // position records are stamped by their emitters. An incomplete state is dropped without a log
    // entry.
    if (!m_eventsEnabled || !state || !state->dealingInterface || !state->session)
        return;
    Emit(code, nullptr, state, int(sizeof(zqdChangeStateIdsObject)), GetEventInterface(), state->session);
}

void CIdsModule::EmitDealingNotify(CommonDealingRequest* request)
{
    if (!m_eventsEnabled)
        return;
    Emit(ZQDEALING_EVENT_NOTIFY, nullptr, request, int(sizeof(CommonDealingRequest)), nullptr, nullptr);
}

void CIdsModule::EmitInstrumentsChanged(void* session)
{
    if (!m_eventsEnabled)
        return;
    // The session's address itself travels as the data pointer, with the size of a pointer as the
    // length; no record is built for it.
    Emit(ZqDealingInstrumentsChanged, ZQ_DEALING_EVENT_NAME, session, int(sizeof(void*)), nullptr, nullptr);
}

void CIdsModule::EmitHighlightActiveInstrument(const instruments::Item* item)
{
    if (!item)
        return;
    CCoreModuleWrapper().EmitHighlightActiveInstrument(m_highlightEvent, item->GetIdentifier());
}

// Branding.

void CIdsModule::ReadCustomization()
{
    // Cleared first, so a second read cannot leave texts of the first one behind. Fields the core
    // does not fill stay empty and make orFallback use the built-in addresses; without a send
    // function that holds for all of them.
    std::memset(m_site.get(), 0, sizeof(csmWWWData));
    std::memset(m_account.get(), 0, sizeof(csmNameGetAccountData));
    m_companyType = 0;
    ZQ_SEND_MESSAGE send = GetSendFunction();
    if (!send)
        return;
    send(GetCoreHandle(), CORE_GET_CUSTOMIZE_SITE, param(m_site.get()), 0);
    send(GetCoreHandle(), CORE_GET_ACCOUNT_INFO, param(m_account.get()), 0);
    // Starts at 0, the same value m_companyType was reset to, so a request the core leaves
    // unanswered changes nothing.
    csmTypeCompany company { 0 };
    send(GetCoreHandle(), CORE_GET_TYPE_COMPANY, param(&company), 0);
    m_companyType = company.typeCompany;
}

QString CIdsModule::GetSiteAddress() const
{
    return Common::FixedUtf16Text(m_site->siteAddress);
}

QString CIdsModule::GetSiteSupportLink() const
{
    return Common::FixedUtf16Text(m_site->supportMail);
}

QString CIdsModule::GetBannerViewAddress() const
{
    QString out;
    return GetBaner1Address(out);
}

QString CIdsModule::GetBannerClickAddress() const
{
    QString out;
    return GetBaner2Address(out);
}

QString CIdsModule::GetTempBannerFolder() const
{
    QString folder;
    GetDirectoryForType(152, folder);
    // The path is empty when the core could not be asked or named no folder; the application's
    // folder then takes its place. A folder "/data" gives "/data/Temp/Action", created on the way
    // if it is missing.
    if (folder.isEmpty())
        folder = QCoreApplication::applicationDirPath();
    folder += QStringLiteral("/Temp/Action");
    QDir().mkpath(folder);
    return folder;
}

bool CIdsModule::GetProxyState(mwiProxyState& out) const
{
    // The answer is true in every case; a main window that cannot be reached shows only in a
    // record left zeroed.
    GetProxyData(out);
    return true;
}

QString CIdsModule::GetBrokerName() const
{
    return CCoreModuleWrapper().CoreGetCustomizeName();
}

QString& CIdsModule::GetBaner1Address(QString& out) const
{
    return out = orFallback(m_site->bannerView, kBannerView);
}

QString& CIdsModule::GetBaner2Address(QString& out) const
{
    return out = orFallback(m_site->bannerClick, kBannerClick);
}

QString CIdsModule::GetArticle100() const
{
    return orFallback(m_site->wizardArticle1, kArticle100);
}

QString CIdsModule::GetArticle200() const
{
    return orFallback(m_site->wizardArticle2, kArticle200);
}

QString& CIdsModule::GetTavrinRef(QString& out) const
{
    return out = orFallback(m_site->tavrinPlatform, kMakerSite);
}

QString CIdsModule::GetRulesLevels() const
{
    return orFallback(m_site->serviceLevels, kMakerSite);
}

QString CIdsModule::GetIconServiceLevelLink() const
{
    return orFallback(m_site->servicePackages, kMakerSite);
}

QString CIdsModule::ChatSupportLink() const
{
    // No built-in address replaces an empty field here, so the caller can tell that the brand
    // names no such page. The getters that use orFallback hide that difference.
    return Common::FixedUtf16Text(m_site->chatSupport);
}

QString CIdsModule::GetForgotSupportLink() const
{
    return Common::FixedUtf16Text(m_site->forgotPassword);
}

QString CIdsModule::GetSiteTradeAcademy() const
{
    return Common::FixedUtf16Text(m_site->traderAcademy);
}

// The page gets the temporary account's login and password: the brand's address passes the check
// that transport.cfg's does, or the registration has no page.
QString CIdsModule::LinkForAccountConverting() const
{
    QString folder;
    const QString configured
        = configuredWebLink(getTransportCfgPath(folder), QStringLiteral("AccountConverting"));
    // A link refused in transport.cfg arrives here as empty, just like a missing one, so the
    // brand's address is tried in both cases.
    if (!configured.isEmpty())
        return configured;
    const QString brand = Common::FixedUtf16Text(m_site->accountConverting);
    // An empty brand address is returned quietly as "no page"; only a filled one that fails the
    // check reaches the log entry below.
    if (brand.isEmpty() || Gui::IsAddressForSecrets(QUrl(brand, QUrl::StrictMode)))
        return brand;
    LogHelper::ShowLogInfo(LogTypeError, LogLevel2,
        QStringLiteral(
            "The registration page of the brand is not taken: only https, or http on this machine"));
    return QString();
}

QString CIdsModule::TradeAcademyName() const
{
    return Common::FixedUtf16Text(m_site->academyName);
}

QString CIdsModule::GetProfitLimitHelpLink() const
{
    return orFallback(m_site->wizardArticle3, kMakerSite);
}

QString CIdsModule::GetLossLimitHelpLink() const
{
    return orFallback(m_site->wizardArticle4, kMakerSite);
}

QString CIdsModule::GetLinkSocialSite() const
{
    return Common::FixedUtf16Text(m_site->socialShare);
}

QString& CIdsModule::GetAccountUTC(QString& out) const
{
    return out = orFallback(m_account->clientCabinet, kMakerSite);
}

QString CIdsModule::GetAccountNewReal() const
{
    return Common::FixedUtf16Text(m_account->createRealAccount);
}

QString CIdsModule::GetRulDealing() const
{
    return orFallback(m_account->tradeRules, kMakerSite);
}

QString CIdsModule::GetPayWwwSite() const
{
    return Common::FixedUtf16Text(m_account->depositFunds);
}

// Folders.

QString& CIdsModule::getTransportCfgPath(QString& out) const
{
    return out = Common::GetPathByFolderType(GetSendFunction(), GetCoreHandle(), ZqFoldCommConf);
}

QString& CIdsModule::GetDirectoryForType(int kind, QString& out) const
{
    coreGetTypeFolder folder;
    std::memset(&folder, 0, sizeof folder);
    folder.kind = kind;
    ZQ_SEND_MESSAGE send = GetSendFunction();
    // There are three outcomes: an answer of 1 gives the application's folder, another answer
    // gives the path the core wrote into the record, and without a send function the zeroed record
    // gives an empty path.
    if (send && send(GetCoreHandle(), CORE_GET_TYPE_FOLDER, param(&folder), 0) == 1)
        out = QCoreApplication::applicationDirPath();
    else
        out = Common::FixedUtf16Text(folder.path);
    // A folder that does not exist yet is created. An empty path is left out, because QDir would
    // take it for the current directory.
    if (!out.isEmpty() && !QDir(out).exists())
        QDir().mkpath(out);
    return out;
}

QString CIdsModule::GetUserPath() const
{
    // SendToMainWindow answers non-zero without a core or a main window, so those cases and a
    // single-user shell all lead to the home folder below. The slash is added on the multi-user
    // branch only.
    int32_t multiUser = 0;
    if (SendToMainWindow(MWI_IS_MULTI_USER, param(&multiUser), 0) == 0 && multiUser == 1)
        return Common::GetUserDir(GetSendFunction(), m_mainWindowInterface) + QLatin1Char('/');
    return Common::GetPathByFolderType(GetSendFunction(), GetCoreHandle(), ZqFoldHome);
}

QString& CIdsModule::GetWorkDirectory(QString& out) const
{
    // Empty without a main window, which getDefaultXml takes as having no user folder.
    out = m_mainWindowInterface ? Common::GetUserDir(GetSendFunction(), m_mainWindowInterface) : QString();
    return out;
}

CXMLWorkData* CIdsModule::getDefaultXml() const
{
    QString folder;
    // Without a user folder there is no defaults file.
    if (GetWorkDirectory(folder).isEmpty())
        return nullptr;
    void* serializer = m_core->CoreSzStart(folder + QStringLiteral("/Temp/idsVantor.qvd"));
    if (!serializer)
        return nullptr;
    // The caller owns the result and has to give it to saveDefaultXml, which stops the serializer
    // started above and deletes the object.
    return new CXMLWorkData(GetCoreHandle(), serializer, "ParameterIndicators", GetSendFunction());
}

void CIdsModule::saveDefaultXml(CXMLWorkData* work) const
{
    if (!work)
        return;
    coreSzNode node;
    std::memset(&node, 0, sizeof node);
    // The serializer's handle is read out before the delete, because getDefaultXml kept no copy of
    // it and CoreSzStop needs it.
    work->fillNodeData(node);
    m_core->CoreSzStop(node.serializer);
    delete work;
}

// Per-account settings.

void CIdsModule::CreateAccountSettings()
{
    // Each call installs a new property manager, so the next account starts with a manager of its
    // own instead of the previous account's. ResetAccountSettings takes it out again.
    SetProvider(PropertyManagerType,
        std::make_shared<levels::PropertyManager>(
            std::make_shared<terminal::TerminalPropertyProviderFactory>()));
}

void CIdsModule::ResetAccountSettings()
{
    ResetProvider(PropertyManagerType);
}

// The main window and the price source.

int CIdsModule::SendToMainWindow(unsigned message, ZQ_WPARAM p1, ZQ_LPARAM p2) const
{
    // The two failures have answers of their own: -1 without a send function, 1 without a main
    // window. Callers that need to know compare with 0; the rest rely on the value they put into
    // the record beforehand.
    if (!GetSendFunction())
        return -1;
    if (!m_mainWindowInterface)
        return 1;
    return GetSendFunction()(m_mainWindowInterface, message, p1, p2);
}

QWidget* CIdsModule::getMainWindowHandle()
{
    // The handle is kept once it has been obtained. A failed request stores nothing, so a call
    // made before the window exists does not stop a later one from finding it.
    if (m_mainWindow)
        return m_mainWindow;
    QWidget* window = nullptr;
    if (SendToMainWindow(MWI_GET_WINDOW_HANDLE, param(&window), 0) == 0)
        m_mainWindow = window;
    return m_mainWindow;
}

bool CIdsModule::IsWizardDeal() const
{
    // The start value decides when nobody answers: without a main window the mode stays 0 and the
    // method returns true.
    int32_t mode = 0;
    SendToMainWindow(MWI_GET_DEALING_PARAM, param(&mode), 0);
    return mode == 0;
}

bool CIdsModule::IsSimpleDeal() const
{
    auto levels = GetProvider<levels::LevelsManager>();
    // A missing levels manager or provider counts as "not simple", the same answer the property
    // gives by default when it is not set.
    if (!levels || !levels->GetProvider())
        return false;
    return levels->GetProvider()->GetProperties().GetProperty<bool>(0, 0, false);
}

void CIdsModule::GetProxyData(mwiProxyState& out) const
{
    // Zeroed before the request, so a main window that is missing or does not answer leaves no
    // stray bytes to be decoded as credentials.
    std::memset(&out, 0, sizeof out);
    SendToMainWindow(MWI_GET_PROXY_SET, param(&out), 0);
    // The shell hands the credentials over base64-encoded; the decoded text replaces them.
    auto decode = [](char(&field)[255]) {
        char encoded[sizeof field + 1];
        std::memcpy(encoded, field, sizeof field);
        // A field filled to its last byte has no terminator of its own; the extra byte supplies
        // the one base64_decode needs, as it is given no length.
        encoded[sizeof field] = 0;
        // Base64 turns four characters into three bytes. The encoded buffer has 256 bytes, so this
        // one gets 3 * 64 + 3 = 195, more than the 191 whole bytes that 255 characters can carry.
        char decoded[3 * (sizeof encoded / 4) + 3];
        std::memset(decoded, 0, sizeof decoded);
        const int size = base64_decode(encoded, decoded);
        // The field is cleared whether or not the decoding worked, so a text that does not decode
        // leaves an empty credential and not its encoded form. The zeros also terminate the
        // decoded text, since at most 254 bytes are copied back.
        wipe(field, sizeof field);
        if (size > 0)
            std::memcpy(field, decoded, std::min<size_t>(size_t(size), sizeof field - 1));
        wipe(encoded, sizeof encoded);
        wipe(decoded, sizeof decoded);
    };
    decode(out.user);
    decode(out.password);
}

void CIdsModule::ShowNoLoginErrorDialog(CIdsObject* session, QWidget* parent) const
{
    auto* form = new Gui::FormMessage(
        session, Gui::DealingMessageStatus(2), -106, tr("EX0014"), tr("id0003") + QLatin1Char('!'));
    Gui::DialogPresenter::ExecOwned(new Gui::ResizableQmlFormDialog(parent, form));
}

int CIdsModule::AttShowPageFromMain(const QString& name) const
{
    char16_t page[255];
    // One of the 255 units is kept for the terminator: a page name of 300 characters is sent as
    // its first 254.
    Common::SetFixedUtf16Text(page, name.left(254));
    return SendToMainWindow(MWI_SHOW_TAB_PAGE, param(page), 0);
}

void CIdsModule::ClearListLastLogin() const
{
    SendToMainWindow(MWI_CLEAR_LIST_LAST_LOGIN, 0, 0);
}

void CIdsModule::SendChangeState(const char* text) const
{
    zqwcChangeShow change;
    std::memset(&change, 0, sizeof change);
    // A null text is sent as an empty one, so the main window gets a terminated string in either
    // case.
    Common::CopyFixed(change.text, 256, text ? text : "", Common::FixedFill::Zeros);
    SendToMainWindow(ZQ_WINDOW_COMPONENT_CHANGE_SHOW, param(&change), 0);
}

QString& CIdsModule::ReadDescSymbol(const QString& symbol, QString& text) const
{
    // Cleared before the first return, so the caller's earlier text never passes for a
    // description. The source's answer is not looked at: a request it does not fill leaves the
    // zeroed description, which also reads as empty.
    text.clear();
    if (!GetSendFunction() || !m_priceSourceInterface)
        return text;
    auto request = std::make_unique<zqtrDescSymbol>();
    std::memset(request.get(), 0, sizeof(zqtrDescSymbol));
    Common::SetFixedUtf16Text(request->symbol, symbol.left(255), Common::FixedOverflow::Fill);
    GetSendFunction()(m_priceSourceInterface, ZQTR_GET_DESC_INSTRUMENT, param(request.get()), 0);
    text = Common::FixedUtf16Text(request->description);
    return text;
}

// Server addresses.

void CIdsModule::ReadServersAddress()
{
    QString folder;
    getTransportCfgPath(folder);
    Common::TransportCfgReader file(
        folder + QStringLiteral("/transport.cfg"), Common::TransportCfgReader::Dealing);
    const auto read = [&file](const QString& slot, char(&dataHost)[255], char(&dealerHost)[255],
                          int32_t& dataPort, int32_t& dealerPort) {
        // One configured address serves both links: they share the host, the first port is for
        // data and the second for the dealer. A host with ports 5001 and 5002 gives data on 5001
        // and the dealer on 5002. Copying the whole array works because copyHost has filled it to
        // the end.
        const Common::Address address = file.Server(QString(), QStringLiteral("MFReal"), slot);
        copyHost(dealerHost, address.GetAddress());
        std::memcpy(dataHost, dealerHost, sizeof dataHost);
        dataPort = address.GetPort();
        dealerPort = address.GetSecondPort();
    };
    read(QStringLiteral("First"), m_realServers.dataPrimary, m_realServers.dealerPrimary,
        m_realServers.dataPrimaryPort, m_realServers.dealerPrimaryPort);
    read(QStringLiteral("Second"), m_realServers.dataSecondary, m_realServers.dealerSecondary,
        m_realServers.dataSecondaryPort, m_realServers.dealerSecondaryPort);
}

const AddressServer* CIdsModule::GetAddressForName(const char* login, int kind)
{
    if (!login)
        return nullptr;
    // The login is only tested for null and does not affect the choice. Game servers are given out
    // for kind 0 in GameMode; other kinds get the real ones even then. The result points to a
    // member, so its contents change with the next read of the addresses.
    if (m_mode == GameMode && kind == 0)
        return &m_gameServers;
    // transport.cfg is read again on every such call, so a changed file takes effect at the next
    // lookup without a restart.
    ReadServersAddress();
    return &m_realServers;
}

// Registering a demo account goes to the broker's own servers.
const AddressServer& CIdsModule::ReadVirtServersAddress()
{
    ReadServersAddress();
    // A copy of its own: later lookups refill m_realServers, while the reference returned here
    // keeps its values until the next registration.
    m_registrationServers = m_realServers;
    return m_registrationServers;
}

void CIdsModule::ReadGameModeServersAddress(const TransportConfig* config)
{
    if (!config)
        return;
    // Cleared only after the null test, so a missing record keeps the addresses of the last game
    // mode. The record names separate hosts for data and dealer, whereas the file gives both links
    // the same one.
    std::memset(&m_gameServers, 0, sizeof m_gameServers);
    const auto copy = [](char(&to)[255], const char(&from)[255]) {
        Common::CopyFixed(to, sizeof to, from, Common::FixedFill::Zeros);
    };
    copy(m_gameServers.dataPrimary, config->dataHostFirst);
    copy(m_gameServers.dataSecondary, config->dataHostSecond);
    copy(m_gameServers.dealerPrimary, config->dealerHostFirst);
    copy(m_gameServers.dealerSecondary, config->dealerHostSecond);
    m_gameServers.dataPrimaryPort = config->dataPortFirst;
    m_gameServers.dataSecondaryPort = config->dataPortSecond;
    m_gameServers.dealerPrimaryPort = config->dealerPortFirst;
    m_gameServers.dealerSecondaryPort = config->dealerPortSecond;
}

void CIdsModule::DoProxyConnect(mwiTesProxy* test)
{
    if (!test)
        return;
    // Read again so that the probes go to the addresses now in the file and not to those of the
    // last lookup.
    ReadServersAddress();
    test->count = 0;
    // Copies of the credentials, terminated within their fields and cleared once tested.
    char user[sizeof test->user + 1];
    // Each copy is one byte longer than its field: a password that fills the field completely
    // keeps its last character and still gets a terminator.
    char password[sizeof test->password + 1];
    char proxyHost[sizeof test->host + 1];
    Common::CopyFixed(user, sizeof user, test->user, Common::FixedFill::Zeros);
    Common::CopyFixed(password, sizeof password, test->password, Common::FixedFill::Zeros);
    Common::CopyFixed(proxyHost, sizeof proxyHost, test->host, Common::FixedFill::Zeros);
    const auto probe = [&](mwiOneTestConnections& entry, const char* label, const char* host, int port) {
        std::memset(&entry, 0, sizeof entry);
        Common::CopyFixed(entry.label, label);
        Common::CopyFixed(entry.host, host);
        entry.port = port;
        Communication::SocketProxyTester tester(
            test->timeout, host, port, proxyHost, test->port, user, password);
        // 0 stands for a connection made through the proxy and 1 for a failed one. The count below
        // grows in both cases, so it tells how many entries are filled, not how many succeeded; it
        // ends at 2.
        entry.result = tester.DoTestProxy() ? 0 : 1;
        ++test->count;
    };
    // Only the primary servers are tried, and the second probe runs whatever the first one gave,
    // so the user sees the data and dealer links separately.
    probe(test->entries[0], "Data real server", m_realServers.dataPrimary, m_realServers.dataPrimaryPort);
    probe(
        test->entries[1], "Dealer real server", m_realServers.dealerPrimary, m_realServers.dealerPrimaryPort);
    // Cleared after both probes, because each tester is given these same buffers.
    wipe(user, sizeof user);
    wipe(password, sizeof password);
}

void CIdsModule::InitGameMode(CIdsObject* session)
{
    if (!session || !m_gameServerInterface || session->IsInGameMode())
        return;
    // Taken as local copies before the session is switched and stopped, so StopIdsSession gets the
    // name and password of the normal session. m_mode is not touched here: it changes when the
    // core's event reaches EGameModeOn.
    const QString name = session->GetNameAccount();
    const QString password = session->GetPassword();
    session->SetIdsGameModeOn();
    session->StopIdsSession(CIdsObject::CloseToGameMode, name, password);
}

void CIdsModule::InitCompetitionMode(CIdsObject* session)
{
    if (!session || m_mode == CompetitionMode)
        return;
    // Set before the request, so code that runs while the core announces the mode already sees it
    // and a nested call returns at the test above. Each failure below puts the mode back to
    // normal.
    m_mode = CompetitionMode;
    ZQ_SEND_MESSAGE send = GetSendFunction();
    if (!send) {
        m_mode = NormalMode;
        return;
    }
    auto request = std::make_unique<coreStateCompetitionMode>();
    std::memset(request.get(), 0, sizeof(coreStateCompetitionMode));
    const int answer = send(GetCoreHandle(), CORE_COMP_MODE_ON, param(request.get()), 0);
    // The core answers 1 when it cannot announce the mode; a receiver of the announcement
    // marks the record when it cannot follow.
    if (answer == 1 || request->result == 1)
        m_mode = NormalMode;
}

void CIdsModule::ExitGameMode()
{
    // The mode decides which message goes out, so it is reset only after the send. In normal mode
    // nothing is sent, and without a send function the mode is still reset.
    ZQ_SEND_MESSAGE send = GetSendFunction();
    if (send && m_mode == CompetitionMode)
        send(GetCoreHandle(), CORE_COMP_MODE_OFF, 0, 0);
    else if (send && m_mode == GameMode)
        send(GetCoreHandle(), CORE_GAME_MODE_OFF, 0, 0);
    m_mode = NormalMode;
}

void CIdsModule::SwitchProgramToSkillLevel(int level)
{
    auto levels = GetProvider<levels::LevelsManager>();
    // The request is left out only when the level is known to be the current one; without a levels
    // manager it is sent anyway and the main window decides.
    if (levels && levels->CurrentLevel() == level)
        return;
    SendToMainWindow(MWI_SWITCH_TO_LEVEL, ZQ_WPARAM(level), 0);
}

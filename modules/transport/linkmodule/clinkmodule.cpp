/*
 * Connects the host program's messages and events to the price link: requests come in through a
 * message table and go either to the series object or to this module, which hands link work to the
 * transport object. Start-up runs in stages: OnCreateInterface builds the transport and registers
 * its interface, StartTransport looks up partner interfaces and subscribes to events, and
 * StartTransportObject starts the link when the main window loads. m_state is shared through
 * LinkModuleState, so its flags are updated together with the module's own. Outside messages are
 * enabled only while the main window is open and the connection is allowed.
 */
#include "modules/transport/linkmodule/clinkmodule.h"

#include "api/coremessages.h"
#include "api/dataitemmessages.h"
#include "api/dataitemrecords.h"
#include "api/dealingmessages.h"
#include "api/dealingrecords.h"
#include "api/folderrecords.h"
#include "api/gamemoderecords.h"
#include "api/mainwindowmessages.h"
#include "api/mainwindowrecords.h"
#include "api/transportmessages.h"
#include "api/transportrecords.h"
#include "api/undorecords.h"
#include "common/text/fixedcopy.h"
#include "common/utf16/fixedutf16.h"
#include "framework/wrappers/ccoremodulewrapper.h"
#include "framework/xml/cxmlworkdata.h"
#include "modules/datastore/api/datastoremessages.h"
#include "modules/transport/delivery/deliveryobject.h"
#include "modules/transport/linkmodule/config/clinkconfig.h"
#include "modules/transport/linkmodule/ctransportobject.h"
#include "modules/transport/linkmodule/series/clinkseries.h"
#include "modules/transport/linkmodule/status/updatestatusbarreceiver.h"
#include "modules/transport/registry/nodelist.h"
#include "modules/transport/series/cdependetindicator.h"
#include "net/qtsocket/socketproxytester.h"

#include <QByteArray>
#include <cstring>

namespace {
constexpr int kUserDirBytes = 12288;
constexpr int kProxyTestEntries = 2;

// The field may be filled to its last byte without a terminator, so strnlen limits the read to its
// size.
QString decodeBase64Text(const char* field, size_t size)
{
    return QString::fromLocal8Bit(QByteArray::fromBase64(QByteArray(field, int(strnlen(field, size)))));
}

// The array size is deduced from the field, so a caller cannot pass a length that disagrees with
// it.
template <size_t N> void copyText(char (&field)[N], const QString& text)
{
    Common::CopyFixedLatin1(text, field, int(N));
}
} // namespace

// The callbacks of m_state are set before SetInstance publishes it, so whoever fetches the
// instance finds them in place. The message table keeps a raw pointer to the series, so m_series
// must not be replaced while messages can still arrive.
CLinkModule::CLinkModule()
    : m_exNames(this)
{
    // The registries' full names ("EUR/USD") come from the dealing module's names of its instruments.
    nodeList::SetExternalNames([this](const std::string& name, QString& first, QString& second) {
        coreExNameInstr names;
        std::memset(&names, 0, sizeof names);
        // FindExName answers 0 when it finds the name. Otherwise the callback returns false and
        // leaves both output texts untouched.
        if (m_exNames.FindExName(name.c_str(), &names) != 0)
            return false;
        first = Common::FixedUtf16Text(names.firstName, 255);
        second = Common::FixedUtf16Text(names.secondName, 255);
        return true;
    });
    m_state.SetOwnReceiver([this](void* handle, unsigned message, ZQ_WPARAM p1, ZQ_LPARAM p2) {
        return ReceiveMessageWrap(handle, message, p1, p2);
    });
    m_state.SetTranslator([this](const char* key) { return tr(key); });
    // The link's workers log through the module's log.
    m_state.SetLogHook([this](int type, int level, const QString& text) {
        ShowLogInfo(coreLogMsgType(type), coreLogMsgLevel(level), text);
    });
    m_state.SetConnectionReporter(
        [this](const mwiConnectionStatus& status) { SendChangeConnectStatus(status); });
    m_statusBarReceiver = std::make_unique<Transport::UpdateStatusBarReceiver>(
        [this](const mwiUpdateStatusBar& record) { updateStatusBar(record); });
    m_state.SetStatusBarReceiver(m_statusBarReceiver.get());
    m_delivery = std::make_unique<DeliveryObject>();
    LinkModuleState::SetInstance(&m_state);
    m_series = std::make_unique<CLinkSeries>(this);
    CLinkSeries* series = m_series.get();
    using T = MessageTable;
    // Each row ties a message to the object and method that answer it. DoReceiveMessageWrap
    // answers from this table alone, so a new message needs its own row here to reach a handler.
    m_messages = {
        T::On(CORE_LOAD_REQUEST, series, &CLinkSeries::onLoadRequest),
        T::On(CORE_SAVE_REQUEST, series, &CLinkSeries::onSaveRequest),
        T::On(CORE_CREATE_INDICATOR_OBJECT, series, &CLinkSeries::createIndicator),
        T::On(CORE_GET_ITEM_KIND, this, &CLinkModule::getItemKind),
        T::On(CORE_GET_OUT_DATA_ARRAY, series, &CLinkSeries::onGetOutDataArray),
        T::On(CORE_GET_COUNT_DATA_ARRAY, series, &CLinkSeries::onGetCountDataArray),
        T::On(CORE_GET_NEED_COUNT_IN_DATA_POINT, this, &CLinkModule::noExtraCount),
        T::On(CORE_CHANGE_LIMIT_DATA, series, &CLinkSeries::onChangeLimitData),
        T::On(CORE_DELETE_INDICATOR_OBJECT, series, &CLinkSeries::onDeleteIndicatorObject),
        T::On(CORE_GET_COUNT_TYPE_SHOW, this, &CLinkModule::noExtraCount),
        T::On(CORE_GET_LIST_TYPE_SHOW, series, &CLinkSeries::onGetListTypeShow),
        T::On(CORE_UPDATE_DPA_HISTORY, series, &CLinkSeries::onUpdateDpaHistory),
        T::On(CORE_DPA_CHANGE_CONNECT, series, &CLinkSeries::onChangeConnect),
        T::On(CORE_GET_LIMIT_DATE, series, &CLinkSeries::onGetLimitDate),
        T::On(CORE_CHANGE_LIMIT_START_DATA, series, &CLinkSeries::onChangeLimitStartData),
        T::On(CORE_SYSTEM_IS_LOADING, this, &CLinkModule::systemIsLoading),
        T::On(CORE_CP_COPY_OBJECT, series, &CLinkSeries::copyCPObject),
        T::On(CORE_RENAME_DPA, series, &CLinkSeries::onRenameDpa),
        T::On(CORE_CHANGE_VIEW_TYPE, series, &CLinkSeries::onChangeViewType),
        T::On(CORE_CHANGE_COUNT_DPA, series, &CLinkSeries::onChangeCountDpa),
        T::On(CORE_UNDO_START, series, &CLinkSeries::undoStart),
        T::On(CORE_UNDO_COPY, series, &CLinkSeries::onUndoCopy),
        T::On(CORE_UNDO_PASTE, series, &CLinkSeries::onUndoPaste),
        T::On(CORE_CHANGE_CHILD_DATE, series, &CLinkSeries::onChangeChildDate),
        T::On(CORE_OWNER_CHANGE_TIMEFRAME, series, &CLinkSeries::onOwnerChangeTimeFrame),
        T::On(CORE_SET_SHOW_CANDLE, series, &CLinkSeries::onSetShowCandle),
        T::On(CORE_CHANGE_LIMIT_DATE_FOR_RT, series, &CLinkSeries::onChangeLimitDateForRt),
        T::On(CORE_CLEAR_DATA, series, &CLinkSeries::onClearData),
        T::On(CORE_CHECK_PERIOD_FOR_LOAD_SERVER, this, &CLinkModule::checkPeriodForLoadServer),
        T::On(CORE_MWINDOW_SESSION_CLOSE, this, &CLinkModule::sessionClose),
        T::On(CORE_SWITCH_CONNECTION, this, &CLinkModule::switchConnection),
        T::On(MWI_TEST_PROXY, this, &CLinkModule::MWITestProxy),
        T::On(MWI_SET_STATE_CONNECT, this, &CLinkModule::setStateConnect),
        T::On(ZQTR_GET_LIST_INSTRUMENTS_COUNT, this, &CLinkModule::getListInstrumentsCount),
        T::On(ZQTR_GET_LIST_INSTRUMENT, this, &CLinkModule::getListInstrument),
        T::On(ZQTR_GET_EX_LIST_INSTRUMENT, this, &CLinkModule::getExListInstrument),
        T::On(ZQTR_GET_COUNT_INTERVAL, this, &CLinkModule::getCountInterval),
        T::On(ZQTR_GET_INTERVAL, this, &CLinkModule::getInterval),
        T::On(ZQTR_ADD_SUBSCRIBE_LIST_INSTRUMENT, this, &CLinkModule::subscribeList),
        T::On(ZQTR_DEL_SUBSCRIBE_LIST_INSTRUMENT, this, &CLinkModule::unsubscribeList),
        T::On(ZQTR_ADD_SUBSCRIBE_INSTRUMENT, this, &CLinkModule::subscribeInstrument),
        T::On(ZQTR_DEL_SUBSCRIBE_INSTRUMENT, this, &CLinkModule::unsubscribeInstrument),
        T::On(ZQTR_GET_ELST_DATA, this, &CLinkModule::getElstData),
        T::On(ZQTR_GET_HIST_DATA, this, &CLinkModule::getHistData),
        T::On(ZQTR_ADD_HIST_DATA, series, &CLinkSeries::onAddHistData),
        T::On(ZQTR_CHANGE_QUOTE, series, &CLinkSeries::onChangeQuote),
        T::On(ZQTR_GET_EX_NAME, this, &CLinkModule::getExName),
        T::On(ZQTR_GET_DESC_INSTRUMENT, this, &CLinkModule::getDescInstrument),
        T::On(ZQTR_GET_DEFAULT_CANDLE_SHOW_TYPE, this, &CLinkModule::getDefaultCandleShowType),
        T::On(ZQTR_GET_LAST_CANDLE, series, &CLinkSeries::onGetLastCandle),
        // The module's own subscription to the quote server's list.
        T::On(ZQTR_LIST_INSTRUMENT_CHANGED, series, &CLinkSeries::onListChanged),
    };
}

CLinkModule::~CLinkModule()
{
    // This callback captures the module but is held by nodeList, which outlives it. It is removed
    // before anything it uses is destroyed.
    nodeList::SetExternalNames({});
    m_series.reset();
    m_transport.reset();
    // Another state may have been published in the meantime, so the pointer is cleared only if it
    // is still this module's.
    if (LinkModuleState::Instance() == &m_state)
        LinkModuleState::SetInstance(nullptr);
}

int CLinkModule::DoInitialize(bool)
{
    // The link module has no properties of its own: nothing to install in the property slots.
    m_state.SetSend(GetSendFunction());
    return 0;
}

int CLinkModule::OnStartModule()
{
    StartTransport();
    m_systemLoading = 1;
    return 0;
}

void* CLinkModule::lookup(const char* type, const char* name) const
{
    return CCoreModuleWrapper().CoreGetInterface(type, "QUORVEL", name);
}

// Answers -1 when there is no send function or no target. Callers can therefore pass an interface
// handle that was not found, as long as they treat a nonzero answer as a refusal.
int CLinkModule::sendTo(void* handle, unsigned message, ZQ_WPARAM p1, ZQ_LPARAM p2) const
{
    ZQ_SEND_MESSAGE send = GetSendFunction();
    if (!send || !handle)
        return -1;
    return send(handle, message, p1, p2);
}

// Handles found here are kept for later sendTo calls. A lookup that yields null does not stop the
// start, because sendTo then answers -1 without sending.
void CLinkModule::StartTransport()
{
    ShowLogInfo(LogTypeError, LogLevel0, QStringLiteral("Starting Link module"));
    m_dataStoreInterface = lookup("DATASTORE", "");
    m_mainWindowInterface = lookup("MAINWINDOW", "");
    m_statusBarInterface = lookup("STATUSBAR", "quorvelStatusBar");
    m_descriptions.fillDescSymbol([this](const char* key) { return tr(key); });
    int32_t multi = 0;
    // The answer code decides, not the value written to multi: only an answer of 1 means
    // multi-user. Without a main window sendTo gives -1 and the flag stays false.
    m_multiUser
        = sendTo(m_mainWindowInterface, MWI_IS_MULTI_USER, reinterpret_cast<ZQ_WPARAM>(&multi), 0) == 1;
    subscribeEvent(ZQ_DATASTORE_EVENT, GetEventInterface());
    subscribeEvent(ZQ_GAME_MODE_EVENT, &m_seriesSubscriber);
    subscribeEvent(ZQ_COMPETITION_MODE_EVENT, &m_competitionSubscriber);
    subscribeEvent(ZQ_PROXY_SETTINGS_EVENT, &m_proxySubscriber);
    // Dealing events go straight to an object inside the transport, so this subscription is made
    // only if OnCreateInterface has already built one.
    if (m_transport)
        subscribeEvent(ZQ_DEALING_EVENT_NAME, &m_transport->getDealTarif());
}

bool CLinkModule::subscribeEvent(const char* name, void* object)
{
    return CCoreModuleWrapper().CoreEventSubscribe(QString::fromLatin1(name), nullptr, object);
}

// Whoever changes either flag must also store the result in m_state.enableOutSideMessage, since
// that copy does not follow by itself.
bool CLinkModule::EnableOutSideMessage() const
{
    return m_mainWindowOpen && m_connectionAllowed == 1;
}

// An unknown folder gives an empty path rather than one that starts at the root.
QString CLinkModule::getTransportCfgPath() const
{
    const QString folder = CCoreModuleWrapper().GetTypeFolder(ZqFoldCommConf);
    return folder.isEmpty() ? QString() : folder + QStringLiteral("/transport.cfg");
}

QByteArray CLinkModule::GetLogin() const
{
    return m_transport ? m_transport->GetLogin() : QByteArray();
}

QByteArray CLinkModule::GetPassword() const
{
    return m_transport ? m_transport->GetPassword() : QByteArray();
}

QObject* CLinkModule::GetUpdateReceiver() const
{
    return m_statusBarReceiver.get();
}

// Nothing is sent once the main window is closing. The record is copied because the message
// carries a plain writable pointer, and the copy lives until sendTo returns.
void CLinkModule::SendChangeConnectStatus(const mwiConnectionStatus& status) const
{
    if (m_mainWindowClosing)
        return;
    mwiConnectionStatus copy = status;
    sendTo(m_mainWindowInterface, MWI_SET_CONNECTION_STATUS, reinterpret_cast<ZQ_WPARAM>(&copy), 0);
}

void CLinkModule::updateStatusBar(const mwiUpdateStatusBar& record) const
{
    mwiUpdateStatusBar copy = record;
    sendTo(m_mainWindowInterface, MWI_UPDATE_STATUS_BAR, reinterpret_cast<ZQ_WPARAM>(&copy), 0);
}

// A type that is not accepted leaves the earlier default in place and the main window is not told.
void CLinkModule::SetDefaultCandleShowType(int type)
{
    if (!CDependetIndicator::isAcceptedViewType(type))
        return;
    m_defaultCandleShowType = type;
    int32_t value = type;
    sendTo(m_mainWindowInterface, ZQ_WINDOW_COMPONENT_SET_DEFAULT_CANDLE_TYPE,
        reinterpret_cast<ZQ_WPARAM>(&value), 0);
}

// On success the caller receives the document together with an open serializer, and must end it
// with CoreSzStop, as saveDefaultXml and ReadDefaultCandleShowType do. On null there is nothing to
// stop: either the serializer was not opened or it was stopped here.
std::unique_ptr<CXMLWorkData> CLinkModule::getDefaultXml()
{
    std::vector<char16_t> folder(kUserDirBytes / 2, 0);
    // Any answer but 0, including the -1 of an absent window, wipes the buffer, so a half-written
    // folder name is not used.
    if (sendTo(m_mainWindowInterface, MWI_GET_USER_DIR, reinterpret_cast<ZQ_WPARAM>(folder.data()), 0) != 0)
        folder.assign(folder.size(), 0);
    // fromUtf16 reads up to a zero unit, so the last of the 6144 units is forced to zero in case
    // the answer filled them all.
    folder.back() = 0;
    const QString user = QString::fromUtf16(folder.data());
    // Without a user folder the path would point at the system's own folders.
    if (user.isEmpty())
        return nullptr;
    CCoreModuleWrapper core;
    void* serializer = core.CoreSzStart(user + QStringLiteral("/etc/trnpModule.qvd"));
    if (!serializer)
        return nullptr;
    try {
        return std::make_unique<CXMLWorkData>(GetCoreHandle(), serializer, "ParameterDpa", GetSendFunction());
    } catch (...) {
        ShowLogInfo(LogTypeError, LogLevel5, QStringLiteral("CLinkModule::getDefaultXml"));
        core.CoreSzStop(serializer);
        return nullptr;
    }
}

// Takes over the document. The serializer handle is read out of it first, because stopping needs
// the handle and not the document.
void CLinkModule::saveDefaultXml(std::unique_ptr<CXMLWorkData> document)
{
    if (!document)
        return;
    coreSzNode node {};
    document->fillNodeData(node);
    CCoreModuleWrapper().CoreSzStop(node.serializer);
}

void CLinkModule::ReadDefaultCandleShowType()
{
    std::unique_ptr<CXMLWorkData> document = getDefaultXml();
    if (!document)
        return;
    // The serializer handle is taken before any reading, so it is at hand for CoreSzStop whether
    // the nodes can be read or not.
    coreSzNode node {};
    document->fillNodeData(node);
    // Type 1 stands whenever the candle node, its DPA1 child or the value cannot be had.
    int stored = 1;
    try {
        std::unique_ptr<CXMLWorkData> candle(document->createNode("DepDpaCandle", 0));
        std::unique_ptr<CXMLWorkData> dpa(candle ? candle->createNode("DPA1", 0) : nullptr);
        if (dpa)
            stored = dpa->readInteger("TypeShowDataPoint", 1);
    } catch (...) {
        // An unreadable default document keeps the candle type 1; the log says so.
        ShowLogInfo(LogTypeError, LogLevel5, QStringLiteral("CLinkModule::getDefaultXml"));
    }
    document.reset();
    CCoreModuleWrapper().CoreSzStop(node.serializer);
    // Called even with the fallback, so the main window also hears the default when nothing was
    // stored. A stored type outside the accepted ones is dropped there.
    SetDefaultCandleShowType(stored);
}

// The length matters only for kind 'I': 60 minutes is served and 30 is not. For 'D', 'W', 'M' and
// 'Y' it is ignored, and other kinds, ticks among them if they use another letter, are refused.
bool CLinkModule::isServedPeriod(char kind, int minutes)
{
    switch (kind) {
    case 'D':
    case 'W':
    case 'M':
    case 'Y':
        return true;
    case 'I':
        return minutes == 1 || minutes == 5 || minutes == 10 || minutes == 60 || minutes == 180;
    default:
        return false;
    }
}

int CLinkModule::OnCreateInterface(ZQ_WPARAM, ZQ_LPARAM)
{
    // The old transport is destroyed before the new one is built, so the two do not exist side by
    // side.
    m_transport.reset();
    // The instrument cache lies in the user's folder, never beside the program.
    if (m_state.GetCacheFolder().isEmpty())
        m_state.SetCacheFolder(CCoreModuleWrapper().GetTypeFolder(ZqFoldHome));
    m_transport = std::make_unique<CTransportObject>(getTransportCfgPath());
    void* handle = CCoreModuleWrapper().CoreAddInterface(
        "CANDLE", "QUORVEL", "CANDLE_QUORVEL", GetModuleHandle(), m_transport.get());
    // The same handle is stored twice: as the module's event interface, used for the datastore
    // subscriptions, and in m_state, from which StartTransportObject builds the module's own
    // subscriber record.
    SetEventInterface(handle);
    m_state.SetOwnInterface(handle);
    m_periods.createTimeInterval();
    return 0;
}

// The series are stopped while the transport still exists, and the transport finishes its work
// before it is destroyed. From then on requests for the link find no owner and answer 1 or do
// nothing.
int CLinkModule::OnStopModule()
{
    m_series->stop();
    if (m_transport)
        m_transport->stopWork();
    m_mainWindowOpen = false;
    m_state.enableOutSideMessage.store(false);
    m_transport.reset();
    return 0;
}

int CLinkModule::OnMainWindowLoading()
{
    // The flags are set before the link starts, because SendChangeConnectStatus drops every status
    // while m_mainWindowClosing is still true from an earlier closing.
    m_mainWindowOpen = true;
    m_mainWindowClosing = false;
    m_state.mainWindowClosing.store(false);
    m_state.enableOutSideMessage.store(EnableOutSideMessage());
    if (m_transport)
        m_transport->startMainWindow();
    StartTransportObject();
    return 0;
}

void CLinkModule::StartTransportObject()
{
    if (!m_transport)
        return;
    // Stays 0 if the main window does not answer, and 0 means not connected, so the link then
    // starts with its sockets stopped.
    int32_t state = 0;
    sendTo(m_mainWindowInterface, MWI_GET_STATE_CONNECT, reinterpret_cast<ZQ_WPARAM>(&state), 0);
    m_transport->startWork();
    // The transport is started in either case; a state of 0 only stops the socket connection
    // again, which a later MWI_SET_STATE_CONNECT or switch can start.
    if (state == 0)
        m_transport->StopSocketConnect();
    subscribeEvent(ZQ_DATASTORE_EVENT, GetEventInterface());
    subscribeEvent(ZQ_GAME_MODE_EVENT, &m_seriesSubscriber);
    ReadDefaultCandleShowType();
    m_transport->Init();
    // The module hears of the quote server's list as its subscribers do, on the GUI thread.
    const CORE_OBJECT_SYSTEM self { m_state.GetOwnInterface(), m_series.get() };
    m_transport->SubscribeSymbolList(&self);
}

// Closes the gate for outside messages and switches delivery off, but leaves the transport alive;
// OnStopModule is what ends it.
int CLinkModule::OnMainWindowClosing()
{
    m_mainWindowOpen = false;
    m_mainWindowClosing = true;
    m_state.mainWindowClosing.store(true);
    m_state.enableOutSideMessage.store(false);
    if (DeliveryObject* delivery = DeliveryObject::getInstance())
        delivery->setEnabled(false);
    return 0;
}

// Walks the name table by index from 0 and stops at the first answer other than 1. Both buffers
// are reused, so each pair is handed over before the next one is read.
void CLinkModule::pushAliases()
{
    if (!m_transport)
        return;
    char name[255];
    char16_t alias[255];
    for (int i = 0; m_exNames.getData(i, name, int(sizeof name), alias, 255) == 1; ++i)
        m_transport->upDateListNodesForAllias(name, alias);
}

// Reads the loading state through the pointer in p1; a null pointer is refused with 1 and changes
// nothing.
int CLinkModule::systemIsLoading(ZQ_WPARAM p1, ZQ_LPARAM)
{
    if (!p1)
        return 1;
    std::memcpy(&m_systemLoading, reinterpret_cast<const void*>(p1), sizeof m_systemLoading);
    if (m_systemLoading == 1 && m_transport)
        m_transport->changeDesktop();
    // The names are set up again before the aliases are pushed, so the transport receives the
    // current ones. This happens for any loading state, not only for 1.
    m_exNames.InitForInterface();
    pushAliases();
    return 0;
}

// Here p1 is the switch itself, not a pointer: nonzero allows and starts the connection, zero
// stops it. Permission and the shared flag are set before the sockets start, so the gate is
// already open when the first data arrives. The answer is the connection type after the change.
int CLinkModule::switchConnection(ZQ_WPARAM p1, ZQ_LPARAM)
{
    if (!m_transport)
        return 0;
    if (p1 != 0) {
        m_connectionAllowed = 1;
        m_state.enableOutSideMessage.store(EnableOutSideMessage());
        m_transport->StartSocketConnect();
        m_transport->UpdateStateConnect();
    } else {
        m_transport->StopSocketConnect();
    }
    return m_transport->checkConnectionType();
}

// Here p1 points to the wanted state. 1 starts and 0 stops the sockets, other values do nothing,
// and the permission flag is not touched, unlike in switchConnection.
int CLinkModule::setStateConnect(ZQ_WPARAM p1, ZQ_LPARAM)
{
    if (!p1)
        return 1;
    int32_t state = 0;
    std::memcpy(&state, reinterpret_cast<const void*>(p1), sizeof state);
    if (m_transport) {
        if (state == 1)
            m_transport->StartSocketConnect();
        else if (state == 0)
            m_transport->StopSocketConnect();
    }
    return 0;
}

// The record is both question and answer: it brings the proxy settings and timeout, and takes back
// one entry for each server. The tests run in turn inside this call, so the sender waits until
// both are done.
int CLinkModule::MWITestProxy(ZQ_WPARAM p1, ZQ_LPARAM)
{
    auto* record = reinterpret_cast<mwiTesProxy*>(p1);
    if (!record)
        return 1;
    transport::CLinkConfig::Server servers[kProxyTestEntries];
    transport::CLinkConfig(getTransportCfgPath()).loadProxyTestServers(servers[0], servers[1]);
    static const char* const names[kProxyTestEntries] = { "Real data server", "Hist data server" };
    char proxyHost[sizeof record->host];
    char user[sizeof record->user];
    char password[sizeof record->password];
    // The testers work from these local copies, apart from the record whose entries are being
    // rewritten.
    Common::CopyFixed(proxyHost, sizeof proxyHost, record->host, Common::FixedFill::Zeros);
    Common::CopyFixed(user, sizeof user, record->user, Common::FixedFill::Zeros);
    Common::CopyFixed(password, sizeof password, record->password, Common::FixedFill::Zeros);
    record->count = 0;
    for (int i = 0; i < kProxyTestEntries; ++i) {
        mwiOneTestConnections& entry = record->entries[i];
        std::memset(&entry, 0, sizeof entry);
        copyText(entry.label, QString::fromLatin1(names[i]));
        copyText(entry.host, servers[i].host);
        entry.port = servers[i].port;
        const QByteArray host = servers[i].host.toLocal8Bit();
        Communication::SocketProxyTester tester(
            record->timeout, host.constData(), servers[i].port, proxyHost, record->port, user, password);
        entry.result = tester.DoTestProxy() ? 0 : 1;
        // The count rises only after an entry is complete, so it covers finished entries alone. In
        // an entry, result 0 means the proxy test succeeded and 1 that it failed.
        record->count = i + 1;
    }
    return 0;
}

// The mode is 0 for normal work, 1 for game and 2 for competition. It is stored before the
// connection is set up again, so code that reads serverMode during ReInitConnection sees the new
// value. While the window closes the switch is ignored and answered 0; without data or a transport
// the answer is 1.
int CLinkModule::modeSwitch(int mode, const ZQEvent& event)
{
    if (m_mainWindowClosing)
        return 0;
    if (!event.data || !m_transport)
        return 1;
    m_state.serverMode.store(mode);
    m_transport->ReInitConnection(static_cast<const TransportConfig*>(event.data), true);
    return 0;
}

// An event without account data keeps the names already loaded but still allows and starts the
// connection.
int CLinkModule::dealingLogin(const ZQEvent& event)
{
    if (event.data) {
        const auto* account = static_cast<const zqdDealAccount*>(event.data);
        m_exNames.InitValue(account->dealingInterface, account->account);
    }
    // Comes after InitValue, so the transport gets the names of the new account before its sockets
    // start.
    pushAliases();
    m_connectionAllowed = 1;
    m_state.enableOutSideMessage.store(EnableOutSideMessage());
    if (!m_transport)
        return 0;
    m_transport->StartSocketConnect();
    m_transport->UpdateStateConnect();
    return m_transport->checkConnectionType();
}

int CLinkModule::dealingLogout()
{
    if (!m_transport)
        return 0;
    m_transport->StopSocketConnect();
    // The connection type is read once the sockets are stopped and kept, so the answer does not
    // depend on what ResetProvider does afterwards.
    const int answer = m_transport->checkConnectionType();
    ResetProvider(PropertyManagerType);
    return answer;
}

int CLinkModule::proxySettings(const ZQEvent& event)
{
    if (!event.data)
        return 1;
    // Decoding works on a local copy, so the event's own data keeps its base64 text. Each decoded
    // text is complete before it is written back over the field it came from.
    mwiProxyState state;
    std::memcpy(&state, event.data, sizeof state);
    // The shell sends user and password in base64.
    copyText(state.user, decodeBase64Text(state.user, sizeof state.user));
    copyText(state.password, decodeBase64Text(state.password, sizeof state.password));
    if (m_transport)
        m_transport->setProxyParams(state);
    std::memset(state.password, 0, sizeof state.password);
    return 0;
}

// Leaving the game mode and leaving the competition mode both lead back to mode 0. Codes without a
// case are answered 0, as if handled.
int CLinkModule::DoCoreReciveEvent(const ZQEvent& event)
{
    switch (event.code) {
    case ZQ_GAME_MODE_ON:
        return modeSwitch(1, event);
    case ZQ_GAME_MODE_OFF:
    case ZQ_COMP_MODE_OFF:
        return modeSwitch(0, event);
    case ZQ_COMP_MODE_ON:
        return modeSwitch(2, event);
    case ZQ_PROXY_SETTINGS_CHANGED:
        return proxySettings(event);
    case ZqDealingAddAccount:
        return dealingLogin(event);
    case ZqDealingDelAccount:
        return dealingLogout();
    case ZQ_DATASTORE_STOPPING:
        // The series write what they collected while the store can still take it.
        m_series->CombineData();
        return 0;
    default:
        return 0;
    }
}

int CLinkModule::getItemKind(ZQ_WPARAM p1, ZQ_LPARAM)
{
    if (p1)
        *reinterpret_cast<int32_t*>(p1) = ZQ_ITEM_VIEW;
    return 0;
}

// A price series needs no extra points and offers no further ways to show it.
int CLinkModule::noExtraCount(ZQ_WPARAM, ZQ_LPARAM p2)
{
    if (p2)
        *reinterpret_cast<int32_t*>(p2) = 0;
    return 0;
}

// The verdict goes to p2 and the return value tells only whether the question could be read. A
// period of kind 'I' and length 5 writes 1, while length 7 writes 0, and both return 0.
int CLinkModule::checkPeriodForLoadServer(ZQ_WPARAM p1, ZQ_LPARAM p2)
{
    if (!p1 || !p2)
        return 1;
    const auto* period = reinterpret_cast<const namePeriod*>(p1);
    *reinterpret_cast<int32_t*>(p2) = isServedPeriod(period->kind, period->lenPeriod) ? 1 : 0;
    return 0;
}

// Withdraws the permission without stopping the sockets. A later login or a nonzero
// CORE_SWITCH_CONNECTION gives it back.
int CLinkModule::sessionClose()
{
    m_connectionAllowed = 0;
    m_state.enableOutSideMessage.store(false);
    return 0;
}

// The requests of the price source interface answer 1 while there is no link owner.

int CLinkModule::getListInstrumentsCount(ZQ_WPARAM p1, ZQ_LPARAM)
{
    CTransportObject* link = m_transport.get();
    return link ? link->GetListCountInstrument(reinterpret_cast<int*>(p1)) : 1;
}

int CLinkModule::getListInstrument(ZQ_WPARAM p1, ZQ_LPARAM)
{
    CTransportObject* link = m_transport.get();
    return link ? link->GetListInstrument(reinterpret_cast<zqtrListInstrument*>(p1)) : 1;
}

// The transport asks for extended names through the callback, which turns FindExName's 0 for found
// into true.
int CLinkModule::getExListInstrument(ZQ_WPARAM p1, ZQ_LPARAM)
{
    CTransportObject* link = m_transport.get();
    return link
        ? link->GetExListInstrument(reinterpret_cast<zqtrExListInstrument*>(p1),
            [this](const char* name, coreExNameInstr& out) { return m_exNames.FindExName(name, &out) == 0; })
        : 1;
}

int CLinkModule::getCountInterval(ZQ_WPARAM p1, ZQ_LPARAM p2)
{
    CTransportObject* link = m_transport.get();
    return link ? link->GetListCountInsterval(
               reinterpret_cast<const coreNameInstrument*>(p1), reinterpret_cast<int*>(p2))
                : 1;
}

int CLinkModule::getInterval(ZQ_WPARAM p1, ZQ_LPARAM p2)
{
    CTransportObject* link = m_transport.get();
    return link ? link->GetListInsterval(
               reinterpret_cast<const coreNameInstrument*>(p1), reinterpret_cast<zqtrInterval*>(p2))
                : 1;
}

int CLinkModule::subscribeList(ZQ_WPARAM p1, ZQ_LPARAM)
{
    CTransportObject* link = m_transport.get();
    return link ? link->SubscribeSymbolList(reinterpret_cast<const CORE_OBJECT_SYSTEM*>(p1)) : 1;
}

int CLinkModule::unsubscribeList(ZQ_WPARAM p1, ZQ_LPARAM)
{
    CTransportObject* link = m_transport.get();
    return link ? link->UnSubscribeSymbolList(reinterpret_cast<const CORE_OBJECT_SYSTEM*>(p1)) : 1;
}

// Answered 1 in every case: callers learn of the data by the quotes that follow.
int CLinkModule::subscribeInstrument(ZQ_WPARAM p1, ZQ_LPARAM p2)
{
    if (CTransportObject* link = m_transport.get())
        link->SubscribeSymbolData(
            reinterpret_cast<const CORE_OBJECT_SYSTEM*>(p1), reinterpret_cast<const coreNameInstrument*>(p2));
    return 1;
}

// The instrument key comes in p1 and the subscriber in p2, the other way round from
// subscribeInstrument.
int CLinkModule::unsubscribeInstrument(ZQ_WPARAM p1, ZQ_LPARAM p2)
{
    if (CTransportObject* link = m_transport.get())
        link->UnSubscribeSymbolData(
            reinterpret_cast<const CORE_OBJECT_SYSTEM*>(p2), reinterpret_cast<const coreNameInstrument*>(p1));
    return 1;
}

int CLinkModule::getElstData(ZQ_WPARAM p1, ZQ_LPARAM p2)
{
    CTransportObject* link = m_transport.get();
    return link ? link->GetElstData(
               reinterpret_cast<const coreNameInstrument*>(p1), reinterpret_cast<zqtrElstData*>(p2))
                : 1;
}

int CLinkModule::getHistData(ZQ_WPARAM p1, ZQ_LPARAM p2)
{
    CTransportObject* link = m_transport.get();
    return link ? link->GetSymbolData(
               reinterpret_cast<const CORE_OBJECT_SYSTEM*>(p1), reinterpret_cast<coreDataRequest*>(p2))
                : 1;
}

int CLinkModule::getExName(ZQ_WPARAM p1, ZQ_LPARAM)
{
    auto* record = reinterpret_cast<zqtrExName*>(p1);
    if (!record)
        return 1;
    // The name may fill its array without a zero at the end, so the scan stops at the array's size
    // and the length is passed on explicitly.
    int n = 0;
    while (n < int(sizeof(record->name) / sizeof(char16_t)) && record->name[n])
        ++n;
    const QByteArray name = QString::fromUtf16(record->name, n).toLocal8Bit();
    return m_exNames.FindExName(name.constData(), &record->names);
}

int CLinkModule::getDescInstrument(ZQ_WPARAM p1, ZQ_LPARAM)
{
    return m_descriptions.FindDescSymbol(reinterpret_cast<zqtrDescSymbol*>(p1));
}

// Gives the last type accepted by SetDefaultCandleShowType, which runs when the main window loads.
int CLinkModule::getDefaultCandleShowType(ZQ_WPARAM p1, ZQ_LPARAM)
{
    if (!p1)
        return 1;
    *reinterpret_cast<int32_t*>(p1) = m_defaultCandleShowType;
    return 0;
}

// The target handle plays no part: the message number alone selects the row, and the row's object
// gets the two parameters unchanged.
int CLinkModule::DoReceiveMessageWrap(void*, unsigned message, ZQ_WPARAM p1, ZQ_LPARAM p2)
{
    return m_messages.Answer(message, p1, p2);
}

/*
 * Drives the dealing module through its exported message entry point, with a fake core around it,
 * a scripted dealing peer as the server and a loopback page server as the web. The module, the
 * peer and the page server live for the whole run, while init creates a fresh window and logs its
 * session in for each test, and cleanup deletes it. A test then plays server frames, sends module
 * messages and checks what came out: frames at the peer, page requests, and the messages, notices
 * and events gathered in members. Those members are filled by callbacks installed in initTestCase
 * and emptied in init, so a test sees its own entries. Because the work is asynchronous, expected
 * results are polled with a time limit, and expected absences are checked after a short fixed
 * wait.
 */
#include "api/brandingrecords.h"
#include "api/coremessages.h"
#include "api/dealingmessages.h"
#include "api/dealingrecords.h"
#include "api/folderrecords.h"
#include "api/gamemodemessages.h"
#include "api/gamemoderecords.h"
#include "api/mainwindowmessages.h"
#include "api/transportconfig.h"
#include "api/windowcomponentmessages.h"
#include "common/text/fixedcopy.h"
#include "common/utf16/fixedutf16.h"
#include "framework/levels/levelsmanager.h"
#include "gui/qml/baseqmlform.h"
#include "gui/qml/baseqmlformdialog.h"
#include "modules/dealing/api/authorizationservice.h"
#include "modules/dealing/api/dealingmodulerecords.h"
#include "modules/dealing/api/dealingrecords.h"
#include "modules/dealing/api/positionrecords.h"
#include "modules/dealing/core/scrambler.h"
#include "modules/dealing/download/tests/httplogserver.h"
#include "modules/dealing/forms/commands/icommand.h"
#include "modules/dealing/forms/dialogs/dialogpresenter.h"
#include "modules/dealing/link/dealingsession.h"
#include "modules/dealing/link/events/errorevent.h"
#include "modules/dealing/module/authorization/authorizationobject.h"
#include "modules/dealing/module/cidsmodule.h"
#include "modules/dealing/module/web/formdemowebregistration.h"
#include "modules/dealing/module/web/web.h"
#include "modules/dealing/module/window/cwidgetidsstandart.h"
#include "modules/dealing/session/links/externallinkmanager.h"
#include "modules/dealing/session/object/cidsobject.h"
#include "modules/dealing/tests/peer/dealingpeer.h"
#include "testsupport/fakecore.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDialog>
#include <QLoggingCategory>
#include <QProcess>
#include <QQmlContext>
#include <QQuickWidget>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QtEndian>
#include <QtTest>

#include <cstring>
#include <memory>

// Declared here because the tests call ReceiveMessage directly, as the core would. Its first
// argument selects the target: the event interface for dealing requests, the component manager for
// windows, null for stopping the module.
ZQ_MODULE_EXPORT int Initialize(ZQ_SEND_MESSAGE send, void* coreHandle, void* moduleHandle);
ZQ_MODULE_EXPORT int ReceiveMessage(void* object, unsigned message, ZQ_WPARAM p1, ZQ_LPARAM p2);

using DealingPeer::Peer;

namespace {

template <class T> ZQ_WPARAM P(T* p)
{
    return reinterpret_cast<ZQ_WPARAM>(p);
}

// The cast holds after initTestCase has started CIdsModule on the fake core.
CIdsModule* Module()
{
    return static_cast<CIdsModule*>(GetModule());
}

// Gives an empty array when the file cannot be opened, so a missing fixture shows up later, as a
// frame with an empty body, and not here.
QByteArray Fixture(const char* folder, const char* name)
{
    QFile file(QString::fromLatin1(folder) + QLatin1Char('/') + QLatin1String(name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The link answer (221): 4 unused bytes, the kind, the length and the UTF-16 text.
QByteArray LinkAnswer(int kind, const QString& link)
{
    // The zero fill also serves the four unused bytes. For the link "ab" the body has 8 + 4 = 12
    // bytes, with the kind at offset 4 and the length 4 at offset 6.
    QByteArray body(8, 0);
    qToLittleEndian<quint16>(quint16(kind), body.data() + 4);
    // The length counts bytes, not characters, hence the factor of two. It has to fit 16 bits, so
    // a test link must stay below 32768 UTF-16 units.
    qToLittleEndian<quint16>(quint16(link.size() * 2), body.data() + 6);
    // Each unit is written little-endian explicitly, so the bytes do not depend on the machine
    // running the test.
    for (const QChar c : link) {
        char unit[2];
        qToLittleEndian<quint16>(c.unicode(), unit);
        body.append(unit, 2);
    }
    return body;
}

// An instant reject (194) of a request id.
QByteArray InstantReject(int processId, int code)
{
    // The id goes to offset 0 and the code to offset 4; the last two bytes stay zero.
    QByteArray body(10, 0);
    qToLittleEndian<qint32>(processId, body.data());
    qToLittleEndian<qint32>(code, body.data() + 4);
    return body;
}

// The temporary account's credentials (188): interval, length, scrambled "login password".
QByteArray Credentials(const QByteArray& text)
{
    // For "DB1234 pw&1", 11 characters, the body is 6 + 11 = 17 bytes: the interval at offset 0,
    // the length 11 at offset 4, then the scrambled text.
    QByteArray body(6, 0);
    qToLittleEndian<qint32>(30, body.data());
    qToLittleEndian<quint16>(quint16(text.size()), body.data() + 4);
    // The buffer has one byte more than the text, and that byte is cut off again below, so exactly
    // the announced length is sent.
    QByteArray coded(text.size() + 1, 0);
    IdsModule::Encrypt(text.constData(), static_cast<unsigned long>(text.size()), coded.data());
    return body + coded.left(text.size());
}

// The body of a 220 as Python's struct reads it: "<process id> <kind>".
QString Decoded220(const QByteArray& body)
{
    // A separate decoder checks the wire layout without sharing code with the module. The output
    // starts with the body length, so id 17 and kind 3 read "6 17 3". The format is little-endian
    // without padding, 4 + 2 bytes; a body of another size makes the unpacking fail and leaves the
    // output empty, which fails the caller's comparison.
    QProcess python;
    python.start(QStringLiteral("python3"),
        { QStringLiteral("-c"),
            QStringLiteral(
                "import struct,sys; d=sys.stdin.buffer.read(); print(len(d), *struct.unpack('<iH', d))") });
    python.write(body);
    // The script reads its input to the end, so it would wait forever if the channel stayed open.
    python.closeWriteChannel();
    // A Python that is missing or hangs gives an empty string, which again fails the comparison.
    if (!python.waitForFinished(20000))
        return QString();
    return QString::fromLatin1(python.readAllStandardOutput()).trimmed();
}

// Where the system browser would have gone.
class BrowserSpy : public QObject
{
    Q_OBJECT
public:
    // While the object lives, addresses of both schemes opened through QDesktopServices arrive in
    // the slot below and no browser starts. The slot is called by its name, so it has to keep the
    // name Open and remain a slot.
    BrowserSpy()
    {
        for (const char* scheme : { "http", "https" })
            QDesktopServices::setUrlHandler(QLatin1String(scheme), this, "Open");
    }
    ~BrowserSpy() override
    {
        // The handlers are global to the process; left in place they would refer to a destroyed
        // object.
        for (const char* scheme : { "http", "https" })
            QDesktopServices::unsetUrlHandler(QLatin1String(scheme));
    }
    QList<QUrl> opened;

public slots:
    // Keeps the addresses in the order they were opened, so a test can check both their number and
    // their content.
    void Open(const QUrl& url) { opened << url; }
};

// The login form's side of the login service.
class RecordingCustomer : public Ids::AuthorizationCustomer
{
public:
    // Each callback is stored as a short text, so a whole conversation compares as one list: a
    // state change to 3 followed by new credentials reads "state 3", "demo DB1234 pw&1".
    void AuthorizationConfirmed() override { calls << QStringLiteral("confirmed"); }
    void AuthorizationRejected() override { calls << QStringLiteral("rejected"); }
    void AuthorizationCompleted() override { calls << QStringLiteral("completed"); }
    void DemoGenerated(const QString& login, const QString& password) override
    {
        calls << QStringLiteral("demo %1 %2").arg(login, password);
    }
    void ServiceStateChanged(Ids::AuthorizationServiceStates state) override
    {
        calls << QStringLiteral("state %1").arg(int(state));
    }
    void ServiceWasShutdown() override { calls << QStringLiteral("shutdown"); }
    QStringList calls;
};

// The caller's next step after the registration window.
class CountingCommand : public Command::ICommand
{
public:
    // Keeps a reference to the caller's counter, which therefore must outlive the command.
    explicit CountingCommand(int& runs)
        : m_runs(runs)
    {
    }
    void Execute() override { ++m_runs; }

private:
    int& m_runs;
};

} // namespace

// The analytics links of a dealing window against the scripted dealing peer and pages of a
// loopback http.server: 16047 asks with 220, the 221 opens one web window a kind, the refresh
// status asks again; the time-out, lost links and rejects end the wait. The practice-account
// registration from the login service and the conversion window of a temporary account.
class tst_ExternalLinks : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test finds the private slots by name. It runs initTestCase and cleanupTestCase once
    // around everything, and init and cleanup around each test or data row. A slot ending in _data
    // fills the table for the test of the same name.
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();
    void linkOpensOneWindowAKind();
    void kindTwoGoesToTheBrowser();
    void refreshStatusAsksAgain();
    void endsOfTheWait_data();
    void endsOfTheWait();
    void noLinkWithoutTheOption_data();
    void noLinkWithoutTheOption();
    void registrationFromTheLoginService_data();
    void registrationFromTheLoginService();
    void conversionWindowOfTheAccount();
    void levelSwitchesWhenTheRegistrationEnds();
    void weekendGameModeStartsWhenTheRegistrationEnds();
    void registrationPageOnlyOnASafeAddress_data();
    void registrationPageOnlyOnASafeAddress();
    void loginServiceAsksNoAccountWithoutAPage();

private:
    // Usable between init and cleanup only, since m_window is null outside them.
    CIdsObject* Session() const { return m_window->GetIdsObject(); }
    void Play(const QString& script);
    // The default login token "d192s" grants the external links; "d192" logs in without them. The
    // instruments, user information and positions follow on the data link after the two dealer
    // frames.
    void LogIn(const QString& login = QStringLiteral("d192s"))
    {
        Play(login + QStringLiteral(" x192 x172 x185 d90 d5 d209"));
        QTRY_VERIFY(Session()->IsAuthorizationCompleted());
        // 8 is 4 + 4: the wait ends when a frame of type 4 has been found on both the data and the
        // dealer link.
        QTRY_COMPARE(Sent(DealingPeer::Data, 4).type + Sent(DealingPeer::Dealer, 4).type, 8);
    }
    DealingPeer::Frame Sent(DealingPeer::Link link, int type) const;
    int CountSent(int type) const;
    // 16047 to the module, as another module sends it.
    int ShowExternalLink(int kind)
    {
        // The kind travels in the first parameter. The result is 0 even when no request goes out,
        // so the tests look at the frames to see whether the link was asked for.
        return ::ReceiveMessage(Module()->GetEventInterface(), ZQDEALING_SHOW_EXTERNAL_LINK, kind, 0);
    }
    QList<int> Notices() const { return m_notices; }
    QString WriteTransportCfg();
    // The window's session logged in to the peer as the broker's, out of game mode.
    void LogInToTheBroker();
    // A temporary account, as the server's user information says.
    void BecomeTemporary();

    ZqTest::FakeCore m_core;
    std::unique_ptr<Peer> m_peer;
    TransportConfig m_config;
    // Not owned here: the component manager creates the window in init and deletes it in cleanup.
    CWidgetIdsStandart* m_window = nullptr;
    QWidget m_main;
    // The "message" property of each view in a form shown through the hook. A view without that
    // property adds an empty entry.
    QStringList m_messages;
    // The type of each dealing notice received by the recorder, in order, while m_events keeps the
    // codes of all the events it receives.
    QList<int> m_notices;
    QList<int> m_events;
    // The hook's handling of a dialog that is not a message form.
    std::function<void(QDialog&)> m_otherDialog;
    // The forms the user accepts, by class; every other form is closed. Those run, in order.
    QStringList m_accepted;
    QStringList m_forms;
    // The header of each registration request shown.
    QStringList m_requestHeaders;
    // Declared before m_pages and so destroyed after it: the folder handed to the page server
    // outlives the server.
    QTemporaryDir m_dir;
    ZqTest::HttpLogServer m_pages { QStringLiteral(
        ZQ_SOURCE_DIR "/modules/dealing/forms/web/tests/pageserver.py") };
};

// Registers the answers of the fake core before the module starts, so that whatever the module
// asks during its start already finds them.
void tst_ExternalLinks::initTestCase()
{
    QVERIFY(m_dir.isValid());
    QVERIFY(m_pages.start(m_dir.path()));
    m_main.setWindowTitle(QStringLiteral("Solvane main"));
    // QRect counts its edges inclusively, so the odd sizes give a right edge of 100 + 1201 - 1 =
    // 1300 and a bottom edge of 80 + 901 - 1 = 980. The centring check of linkOpensOneWindowAKind
    // is built on these numbers.
    m_main.setGeometry(100, 80, 1201, 901);
    // Decides the outcome of a dialog without a user. A dialog that hosts a QML form is recorded
    // and accepted or rejected by its form's class name; another one goes to the handler of the
    // running test, if there is one, and then counts as rejected.
    Gui::DialogPresenter::SetHook([this](QDialog& dialog) {
        auto* host = qobject_cast<Gui::BaseQmlFormDialog*>(&dialog);
        if (!host) {
            if (m_otherDialog)
                m_otherDialog(dialog);
            return int(QDialog::Rejected);
        }
        const QString form
            = host->GetForm() ? QString::fromLatin1(host->GetForm()->metaObject()->className()) : QString();
        // Recorded before the decision, so m_forms lists rejected forms too, with an empty name
        // for a host without a form.
        m_forms << form;
        // The texts are read from the QML context, which holds what the form gave to its view, so
        // no rendering is needed.
        for (auto* view : dialog.findChildren<QQuickWidget*>()) {
            m_messages << view->rootContext()->contextProperty(QStringLiteral("message")).toString();
            if (form == QLatin1String("Gui::FormDemoRequestRegistration"))
                m_requestHeaders
                    << view->rootContext()->contextProperty(QStringLiteral("headerTitle")).toString();
        }
        return int(m_accepted.contains(form) ? QDialog::Accepted : QDialog::Rejected);
    });
    void* mainWindow = m_core.addPeer("MAINWINDOW", "QUORVEL", "quorvelMainWindow");
    m_core.answer(mainWindow, MWI_GET_WINDOW_HANDLE, [this](ZQ_WPARAM p1, ZQ_LPARAM) {
        *reinterpret_cast<QWidget**>(p1) = &m_main;
        return 0;
    });
    // Supplies the two brand addresses the tests rely on. The chat address is only compared as
    // text inside a message; the account page is really requested from the page server.
    m_core.answer(CORE_GET_CUSTOMIZE_SITE, [this](ZQ_WPARAM p1, ZQ_LPARAM) {
        auto* site = reinterpret_cast<csmWWWData*>(p1);
        Common::SetFixedUtf16Text(site->chatSupport, QStringLiteral("http://127.0.0.1:1/chat"));
        Common::SetFixedUtf16Text(
            site->accountConverting, m_pages.url(QStringLiteral("/register/confirm?lang=en")));
        return 0;
    });
    // The dealing notices and account events of the module.
    void* recorder = m_core.addPeer("Windowcomponent", "QUORVEL", "DealingEventRecorder");
    coreSubscribeEvents subscription;
    // Fields not set below stay zero, and the mask of -1 has all bits set, so no event is filtered
    // out by its bits.
    std::memset(&subscription, 0, sizeof subscription);
    Common::CopyFixed(subscription.name, ZQ_DEALING_EVENT_NAME);
    subscription.subscriberInterface = recorder;
    subscription.subscriberObject = recorder;
    subscription.mask = -1;
    m_core.events().addSubscribe(subscription);
    m_core.answer(recorder, CORE_RECIVE_EVENT, [this](ZQ_WPARAM p1, ZQ_LPARAM) {
        const auto* e = reinterpret_cast<const ZQEvent*>(p1);
        m_events << e->code;
        // The data is read as a dealing request only if the code, the pointer and the exact size
        // all match; other events leave just their code in m_events.
        if (e->code == ZQDEALING_EVENT_NOTIFY && e->data && e->length == int(sizeof(CommonDealingRequest)))
            m_notices << static_cast<const CommonDealingRequest*>(e->data)->type;
        return 0;
    });
    // Closes the loop: what the fake core sends to the module passes through the same exported
    // function the tests call.
    m_core.setReceiver([](void* object, unsigned message, ZQ_WPARAM p1, ZQ_LPARAM p2) {
        return ::ReceiveMessage(object, message, p1, p2);
    });
    // The local game servers, so that the module may offer game mode.
    m_core.addPeer(ZQ_GAME_MODE_SERVER_TYPE, ZQ_GAME_MODE_SERVER_PROVIDER, ZQ_GAME_MODE_SERVER_NAME);
    m_core.addPeer("GAME_DEALING", "QUORVEL", "GameDealing");
    QVERIFY(m_core.start<CIdsModule>());
    m_peer = std::make_unique<Peer>();
    QVERIFY(m_peer->isListening());
    // Taken once the peer is listening. The game-mode events in init and later carry a pointer to
    // this member, so it has to stay valid during those calls.
    m_config = m_peer->config();
}

void tst_ExternalLinks::cleanupTestCase()
{
    // Removed first, because the hook refers to this object and the stopping module must not call
    // into it any more.
    Gui::DialogPresenter::SetHook(nullptr);
    ::ReceiveMessage(nullptr, CORE_STOP_MODULE, 0, 0);
    // The peer goes last, after the module has been stopped, so it is still there while the module
    // ends.
    m_peer.reset();
}

// Creates the window, empties what earlier tests gathered and starts a login to the peer. It
// returns when the login frames have arrived, so a test can play the server's answers at once.
void tst_ExternalLinks::init()
{
    zqwcCreateComponent create { nullptr, nullptr, nullptr, 0 };
    QCOMPARE(
        ::ReceiveMessage(&Module()->GetComponentManager(), ZQ_WINDOW_COMPONENT_CREATE, P(&create), 0), 0);
    m_window = static_cast<CWidgetIdsStandart*>(create.component);
    QVERIFY(m_window);
    // The peer keeps the connections of earlier tests in its list. Remembering the count lets the
    // check below look at the new ones alone.
    const size_t first = m_peer->connections().size();
    m_messages.clear();
    m_notices.clear();
    m_events.clear();
    m_otherDialog = nullptr;
    m_accepted.clear();
    m_forms.clear();
    m_requestHeaders.clear();
    // Without this, requests().first() could be a page request of an earlier test.
    QFile::remove(m_dir.filePath(QStringLiteral("requests.log")));
    // Game mode on starts the window's login to the peer.
    ZQEvent event;
    std::memset(&event, 0, sizeof event);
    event.receiverInterface = Module()->GetEventInterface();
    event.receiverObject = Module();
    event.code = ZQ_GAME_MODE_ON;
    event.data = &m_config;
    event.length = int(sizeof m_config);
    QCOMPARE(::ReceiveMessage(Module()->GetEventInterface(), CORE_RECIVE_EVENT, P(&event), 0), 0);
    // The new session's logins reached the peer on both links.
    const auto sent = [this, first](DealingPeer::Link link, int type) {
        for (size_t i = first; i < m_peer->connections().size(); ++i)
            if (m_peer->connections()[i].link == link)
                for (const DealingPeer::Frame& f : m_peer->connections()[i].frames)
                    if (f.type == type)
                        return true;
        return false;
    };
    // Both links must be up and have carried their login frame, 141 on data and 164 on dealer.
    // Playing answers earlier could put them ahead of the login they belong to.
    QVERIFY(QTest::qWaitFor(
        [&] {
            return m_peer->current(DealingPeer::Data) && m_peer->current(DealingPeer::Dealer)
                && sent(DealingPeer::Data, 141) && sent(DealingPeer::Dealer, 164);
        },
        10000));
}

// Deletes through the component manager that created the window, then clears the pointer so that
// it does not dangle until the next init.
void tst_ExternalLinks::cleanup()
{
    if (m_window)
        ::ReceiveMessage(&Module()->GetComponentManager(), ZQ_WINDOW_COMPONENT_DELETE, P(m_window), 0);
    m_window = nullptr;
}

// Sends one frame per space-separated token. The first letter selects the link, d for data and
// otherwise dealer; the number is the frame type; a trailing letter picks a variant of the body.
// "d192s" thus sends type 192 on the data link with the body that differs in its last byte.
void tst_ExternalLinks::Play(const QString& script)
{
    for (const QString& token : script.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const DealingPeer::Link link
            = token.startsWith(QLatin1Char('d')) ? DealingPeer::Data : DealingPeer::Dealer;
        const QString type = token.mid(1);
        QByteArray body;
        if (type == QLatin1String("192"))
            body = QByteArray("\x01\x00\x00\x00\x03\x00\x00", 7);
        else if (type == QLatin1String("192s"))
            body = QByteArray("\x01\x00\x00\x00\x03\x00\x40", 7);
        else if (type == QLatin1String("90"))
            body = Fixture(ZQ_PROTOCOL_FIXTURES, "instruments_90.bin");
        else if (type == QLatin1String("209"))
            body = Fixture(ZQ_PROTOCOL_FIXTURES, "positions_209.bin");
        else if (type == QLatin1String("5"))
            body = Fixture(ZQ_SESSION_FIXTURES, "userinfo_5.bin");
        else if (type == QLatin1String("185"))
            body = Fixture(ZQ_SESSION_FIXTURES, "marketranges_185.bin");
        else if (type == QLatin1String("172"))
            body = Fixture(ZQ_SESSION_FIXTURES, "version_172.bin");
        // Removes the variant letter, so "192s" becomes 192. A type without a branch above goes
        // out with an empty body.
        QString number = type;
        number.remove(QRegularExpression(QStringLiteral("[a-z]")));
        QVERIFY(m_peer->sendFrame(link, number.toInt(), body));
    }
}

DealingPeer::Frame tst_ExternalLinks::Sent(DealingPeer::Link link, int type) const
{
    const auto frames = m_peer->frames(link);
    // Searches from the end, so after several requests of a type the newest one is returned. With
    // no match the result is a default frame, which is why callers compare its type or body.
    for (auto it = frames.rbegin(); it != frames.rend(); ++it)
        if (it->type == type)
            return *it;
    return {};
}

// Counts on the dealer link alone, the one the 220 requests use.
int tst_ExternalLinks::CountSent(int type) const
{
    int count = 0;
    for (const DealingPeer::Frame& frame : m_peer->frames(DealingPeer::Dealer))
        count += frame.type == type ? 1 : 0;
    return count;
}

// Writes the peer's addresses and ports into the configuration that a login outside game mode
// reads. The path is returned so that the caller can remove the file; left behind, it would lead
// later logins to the peer as well.
QString tst_ExternalLinks::WriteTransportCfg()
{
    const AddressServer address = m_peer->address();
    const QString path = m_core.folder(ZqFoldCommConf) + QStringLiteral("/transport.cfg");
    QFile cfg(path);
    if (!cfg.open(QIODevice::WriteOnly))
        return path;
    cfg.write(QStringLiteral("<File><MFReal><First Address=\"%1\" PortData=\"%2\" PortDealer=\"%3\"/>"
                             "<Second Address=\"%4\" PortData=\"%5\" PortDealer=\"%6\"/></MFReal></File>")
                  .arg(QLatin1String(address.dataPrimary))
                  .arg(address.dataPrimaryPort)
                  .arg(address.dealerPrimaryPort)
                  .arg(QLatin1String(address.dataSecondary))
                  .arg(address.dataSecondaryPort)
                  .arg(address.dealerSecondaryPort)
                  .toLatin1());
    return path;
}

// Leaves game mode, logs in through the login service and plays the server's answers. The file has
// to exist before Authorize, and the customer must be disconnected before this function returns,
// because it is a local object.
void tst_ExternalLinks::LogInToTheBroker()
{
    const QString path = WriteTransportCfg();
    ZQEvent off;
    std::memset(&off, 0, sizeof off);
    off.receiverInterface = Module()->GetEventInterface();
    off.receiverObject = Module();
    off.code = ZQ_GAME_MODE_OFF;
    off.data = &m_config;
    off.length = int(sizeof m_config);
    ::ReceiveMessage(Module()->GetEventInterface(), CORE_RECIVE_EVENT, P(&off), 0);
    // Delivers what is already queued for the window at once, so the next check sees the session
    // after the switch.
    QCoreApplication::sendPostedEvents(m_window);
    QVERIFY(!Session()->IsInGameMode());
    RecordingCustomer customer;
    // Names the customer and the window; the third field starts as null and is filled by the call
    // with the service.
    ConnectToAuthorizationServiceData request { &customer, m_window, nullptr };
    QCOMPARE(
        ::ReceiveMessage(Module()->GetEventInterface(), ZQDEALING_CONNECT_TO_AUTHORIZATION, P(&request), 0),
        0);
    auto* service = static_cast<Ids::AuthorizationService*>(request.service);
    QVERIFY(service);
    // Counted before Authorize, so that two more connections, one for data and one for the dealer,
    // prove a new login and not the one from init.
    const size_t connections = m_peer->connections().size();
    QVERIFY(service->Authorize(QStringLiteral("DB4321"), QStringLiteral("secret")));
    QVERIFY(QTest::qWaitFor([&] { return m_peer->connections().size() >= connections + 2; }, 10000));
    QTRY_VERIFY(Sent(DealingPeer::Dealer, 164).type == 164);
    LogIn();
    if (QPointer<IdsModule::AuthorizationObject> object = m_window->GetAuthorizationObject())
        object->CustomerHasDisconnected();
    QFile::remove(path);
    QVERIFY(!Session()->IsInGameMode());
}

void tst_ExternalLinks::BecomeTemporary()
{
    // Created before the frame is sent, so the signal cannot be missed.
    QSignalSpy userInfo(Session(), &CIdsObject::UserInfoChanged);
    // A head of 15 bytes with the text length at offset 13, followed by the text. The text has 23
    // characters, so the whole body is 38 bytes.
    QByteArray head(15, 0);
    qToLittleEndian<qint32>(-1, head.data());
    qToLittleEndian<qint32>(2, head.data() + 8);
    head[12] = 1;
    const QByteArray text = "<File IsTemporary=\"1\"/>";
    qToLittleEndian<quint16>(quint16(text.size()), head.data() + 13);
    QVERIFY(m_peer->sendFrame(DealingPeer::Data, 216, head + text));
    QTRY_COMPARE(userInfo.count(), 1);
    QVERIFY(Session()->IsTemporaryAccount());
}

void tst_ExternalLinks::linkOpensOneWindowAKind()
{
    LogIn();
    QCOMPARE(ShowExternalLink(3), 0);
    QTRY_COMPARE(CountSent(220), 1);
    const DealingPeer::Frame request = Sent(DealingPeer::Dealer, 220);
    // The id is chosen by the session, so it is read back from the manager and then looked for in
    // the frame.
    const int id = Session()->GetExternalLinkManager()->GetPendingId();
    // 6 is the body length, a 4-byte id plus a 2-byte kind; 3 is the kind asked for.
    QCOMPARE(Decoded220(request.body), QStringLiteral("6 %1 3").arg(id));
    QVERIFY(Session()->IsExternalLinkManagerBusy());
    QVERIFY(Session()->IsIdsBusy());
    QVERIFY(Notices().contains(int(DealingRequestTypes::DealingIsBusy)));
    // Only one request in flight.
    QCOMPARE(ShowExternalLink(3), 0);
    // Gives a wrongly sent second request time to reach the peer before the count is checked.
    QTest::qWait(200);
    QCOMPARE(CountSent(220), 1);

    QVERIFY(m_peer->sendFrame(
        DealingPeer::Dealer, 221, LinkAnswer(3, m_pages.url(QStringLiteral("/page.html")))));
    Controller::Web* web = m_window->GetWebController();
    QVERIFY(web);
    QTRY_VERIFY(web->GetWindow(3));
    // The answer ends the wait as soon as the window exists, without waiting for the page to load.
    QVERIFY(!Session()->IsExternalLinkManagerBusy());
    QCOMPARE(Notices().last(), int(DealingRequestTypes::DealEnabled));
    // A QPointer, so that the test can see the dialog being destroyed after it is closed.
    QPointer<QDialog> window = web->GetWindow(3);
    QVERIFY(window->isVisible());
    QCOMPARE(window->windowTitle(), QStringLiteral("Solvane main"));
    QCOMPARE(window->size(), QSize(800, 600));
    QCOMPARE(window->parentWidget(), &m_main);
    // Centred: ((100 + 1300) / 2 - 799 / 2, (80 + 980) / 2 - 599 / 2).
    QCOMPARE(window->pos(), QPoint(700 - 399, 530 - 299));
    QTRY_VERIFY_WITH_TIMEOUT(m_pages.requests().size() >= 1, 30000);
    QVERIFY(m_pages.requests().first().startsWith("GET /page.html"));

    // A second link of the kind reloads the same window.
    QCOMPARE(ShowExternalLink(3), 0);
    QTRY_COMPARE(CountSent(220), 2);
    QVERIFY(m_peer->sendFrame(
        DealingPeer::Dealer, 221, LinkAnswer(3, m_pages.url(QStringLiteral("/second.html")))));
    QTRY_VERIFY_WITH_TIMEOUT(m_pages.log().contains("GET /second.html"), 30000);
    // The same address means the first window was kept and only its page changed.
    QCOMPARE(web->GetWindow(3), window.data());

    // An answer nothing asked for, or of another kind than the one asked, opens nothing.
    window->close();
    // Closing destroys the dialog, and the controller must then no longer return it for the kind.
    QTRY_VERIFY(!window);
    QVERIFY(!web->GetWindow(3));
    const QString page = m_pages.url(QStringLiteral("/page.html"));
    QVERIFY(m_peer->sendFrame(DealingPeer::Dealer, 221, LinkAnswer(3, page)));
    QCOMPARE(ShowExternalLink(6), 0);
    QTRY_COMPARE(CountSent(220), 3);
    QVERIFY(m_peer->sendFrame(DealingPeer::Dealer, 221, LinkAnswer(3, page)));
    QTest::qWait(300);
    QVERIFY(!web->GetWindow(3));
    // The answer of the wrong kind has not ended the wait: kind 6 is still pending, and the next
    // frame serves it.
    QVERIFY(Session()->IsExternalLinkManagerBusy());
    QVERIFY(m_peer->sendFrame(DealingPeer::Dealer, 221, LinkAnswer(6, page)));
    QTRY_VERIFY(web->GetWindow(6));
    // Closed by the user, the kind is free again: its next link opens a window of its own.
    QCOMPARE(ShowExternalLink(3), 0);
    // The fourth request so far: two for kind 3, one for kind 6 and this one.
    QTRY_COMPARE(CountSent(220), 4);
    QVERIFY(m_peer->sendFrame(DealingPeer::Dealer, 221, LinkAnswer(3, page)));
    QTRY_VERIFY(web->GetWindow(3));
    // Not even the ignored answers may show the user a message.
    QVERIFY(m_messages.isEmpty());
}

// Kind 2 differs from the kinds opened in a window: its link is handed to the system and the
// controller keeps nothing for it, yet the wait ends in the same way.
void tst_ExternalLinks::kindTwoGoesToTheBrowser()
{
    BrowserSpy browser;
    LogIn();
    QCOMPARE(ShowExternalLink(2), 0);
    QTRY_COMPARE(CountSent(220), 1);
    // The query contains a raw space, so the comparison below also covers turning the received
    // text into a QUrl. The address is never loaded, because the spy takes it.
    const QString link = QStringLiteral("http://127.0.0.1:1/analytics?a=1&b=x y");
    QVERIFY(m_peer->sendFrame(DealingPeer::Dealer, 221, LinkAnswer(2, link)));
    QTRY_COMPARE(browser.opened.size(), 1);
    QCOMPARE(browser.opened.first(), QUrl(link));
    QVERIFY(!m_window->GetWebController()->GetWindow(2));
    QVERIFY(!Session()->IsExternalLinkManagerBusy());
}

void tst_ExternalLinks::refreshStatusAsksAgain()
{
    LogIn();
    const QByteArray text = "<File AnalyticsWebRefreshCode=\"499\"/>";
    // The head has 3 bytes, with the text length at offset 1.
    QByteArray options(3, 0);
    qToLittleEndian<quint16>(quint16(text.size()), options.data() + 1);
    QVERIFY(m_peer->sendFrame(DealingPeer::Dealer, 215, options + text));
    // The refresh code must have arrived before the link is asked for, since the page's status is
    // compared with it.
    QTRY_COMPARE(m_window->GetWebController()->GetRefreshCode(), 499);
    QCOMPARE(ShowExternalLink(5), 0);
    QTRY_COMPARE(CountSent(220), 1);
    // The page asked for answers with status 499, the refresh code set above.
    QVERIFY(m_peer->sendFrame(
        DealingPeer::Dealer, 221, LinkAnswer(5, m_pages.url(QStringLiteral("/status/499")))));
    // The page's status is the refresh code: the window's kind is asked for again.
    QTRY_COMPARE_WITH_TIMEOUT(CountSent(220), 2, 30000);
    // Takes the third field of the decoded text, so "6 17 5" gives "5". The id is left out because
    // the repeated request may carry another one.
    QCOMPARE(
        Decoded220(Sent(DealingPeer::Dealer, 220).body).section(QLatin1Char(' '), 2), QStringLiteral("5"));
    QPointer<QDialog> window = m_window->GetWebController()->GetWindow(5);
    QVERIFY(window);
    QVERIFY(m_peer->sendFrame(
        DealingPeer::Dealer, 221, LinkAnswer(5, m_pages.url(QStringLiteral("/second.html")))));
    QTRY_VERIFY_WITH_TIMEOUT(m_pages.log().contains("GET /second.html"), 30000);
    // The second page has an ordinary status, so no third request may follow; the pause gives one
    // time to appear.
    QTest::qWait(300);
    QCOMPARE(CountSent(220), 2);
    QCOMPARE(m_window->GetWebController()->GetWindow(5), window.data());
}

void tst_ExternalLinks::endsOfTheWait_data()
{
    QTest::addColumn<QString>("end");
    QTest::addColumn<QString>("message");
    QTest::addColumn<int>("notice");
    // The notice is the type expected first after the end of the wait. Rows with -1 return before
    // that comparison.
    QTest::newRow("time-out") << "timeout"
                              << "id1361" << 9;
    QTest::newRow("lost link") << "drop"
                               << "id0618" << 10;
    QTest::newRow("reject of the request") << "reject"
                                           << "" << 9;
    QTest::newRow("reject of another request") << "other"
                                               << "" << -1;
    QTest::newRow("dealer link again") << "connect"
                                       << "" << -1;
}

void tst_ExternalLinks::endsOfTheWait()
{
    QFETCH(QString, end);
    QFETCH(QString, message);
    QFETCH(int, notice);
    LogIn();
    IdsVantor::ExternalLinkManager* manager = Session()->GetExternalLinkManager();
    // The short time belongs to the time-out row. The others get a minute, so the tested event
    // ends the wait and not the clock.
    manager->SetAnswerMilliseconds(end == QLatin1String("timeout") ? 300 : 60000);
    QCOMPARE(ShowExternalLink(4), 0);
    QTRY_COMPARE(CountSent(220), 1);
    const int id = manager->GetPendingId();
    // Drops the busy notice of the request itself, so that the first entry afterwards belongs to
    // the end of the wait.
    m_notices.clear();
    if (end == QLatin1String("drop")) {
        // The link's own report of a lost dealer link.
        emit Session()->GetDealingSession().DealerDisconnect();
    } else if (end == QLatin1String("reject")) {
        // The reject arrives on the data link although the request went out on the dealer link;
        // the two are matched by the id alone.
        QVERIFY(m_peer->sendFrame(DealingPeer::Data, 194, InstantReject(id, 77)));
    } else if (end == QLatin1String("other")) {
        // One above the pending id, so it belongs to no request of this manager and must change
        // nothing.
        QVERIFY(m_peer->sendFrame(DealingPeer::Data, 194, InstantReject(id + 1, 77)));
        QTest::qWait(500);
    } else if (end == QLatin1String("connect")) {
        emit Session()->DealerServerIsConnect();
    }
    if (end == QLatin1String("other")) {
        QVERIFY(manager->IsBusy());
        QVERIFY(m_messages.isEmpty());
        QVERIFY(m_notices.isEmpty());
        return;
    }
    QTRY_VERIFY(!manager->IsBusy());
    if (end == QLatin1String("connect")) {
        // The manager tells nothing itself (the deal clients tell the link is back).
        QVERIFY(!m_notices.contains(int(DealingRequestTypes::DealDisabled)));
        QVERIFY(m_messages.isEmpty());
        return;
    }
    // The message may come after the manager has become free, so it is polled for separately.
    QTRY_VERIFY(!m_messages.isEmpty());
    const QString shown = m_messages.first();
    if (end == QLatin1String("timeout")) {
        // The text with the support link in it.
        QVERIFY2(shown.startsWith(Module()->tr("id1361").replace(
                     QLatin1String("%1"), QLatin1String("http://127.0.0.1:1/chat")))
                && shown.endsWith(QLatin1String(": M121")),
            qPrintable(shown));
    } else if (end == QLatin1String("drop")) {
        // Filtered by its code, because other messages may accompany a lost link; the manager's
        // own must appear exactly once.
        QVERIFY2(m_messages.filter(QStringLiteral("M122")).size() == 1, qPrintable(m_messages.join('|')));
        QVERIFY(
            m_messages.filter(QStringLiteral("M122")).first().startsWith(Module()->tr(qPrintable(message))));
    } else {
        // A reject shows the server's code, the 77 sent above.
        QVERIFY2(shown.contains(QLatin1String(": 77")), qPrintable(shown));
    }
    QCOMPARE(m_notices.first(), notice);
}

void tst_ExternalLinks::noLinkWithoutTheOption_data()
{
    QTest::addColumn<QString>("login");
    QTest::addColumn<bool>("logIn");
    // The game account's options (the local server's) grant no external links.
    QTest::newRow("no option 64") << "d192" << true;
    QTest::newRow("logged out") << "" << false;
}

// Both rows end alike: the request is dropped silently, with no frame, no busy state and no busy
// notice.
void tst_ExternalLinks::noLinkWithoutTheOption()
{
    QFETCH(QString, login);
    QFETCH(bool, logIn);
    if (logIn)
        LogIn(login);
    QCOMPARE(ShowExternalLink(3), 0);
    // Nothing can be polled for when nothing should happen, so a fixed pause comes before the
    // checks.
    QTest::qWait(300);
    QCOMPARE(CountSent(220), 0);
    QVERIFY(!Session()->IsExternalLinkManagerBusy());
    QVERIFY(!m_notices.contains(int(DealingRequestTypes::DealingIsBusy)));
}

void tst_ExternalLinks::registrationFromTheLoginService_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QStringList>("calls");
    QTest::addColumn<QString>("message");
    // The password contains an ampersand on purpose: it must reach the customer unchanged but be
    // escaped in the page request. An empty message column means that no message at all may
    // appear.
    QTest::newRow("confirmed") << "188" << QStringList { "state 3", "demo DB1234 pw&1", "state 0" } << "";
    QTest::newRow("refused") << "194" << QStringList { "state 3", "state 0" } << ": 55";
    QTest::newRow("no answer") << "" << QStringList { "state 3", "state 0" } << "M127";
}

// Runs the login form's registration to its end in three ways: the peer sends credentials,
// refuses, or stays silent. The guards are destroyed in reverse order, so the frame handler goes
// first and the customer is disconnected before it is destroyed.
void tst_ExternalLinks::registrationFromTheLoginService()
{
    QFETCH(QString, answer);
    QFETCH(QStringList, calls);
    QFETCH(QString, message);
    // Out of game mode: the generator login goes to the servers of "transport.cfg", the peer.
    const QString path = WriteTransportCfg();
    const auto removeCfg = qScopeGuard([&path] { QFile::remove(path); });
    ZQEvent off;
    std::memset(&off, 0, sizeof off);
    off.receiverInterface = Module()->GetEventInterface();
    off.receiverObject = Module();
    off.code = ZQ_GAME_MODE_OFF;
    off.data = &m_config;
    off.length = int(sizeof m_config);
    ::ReceiveMessage(Module()->GetEventInterface(), CORE_RECIVE_EVENT, P(&off), 0);
    QCoreApplication::sendPostedEvents(m_window);

    RecordingCustomer customer;
    ConnectToAuthorizationServiceData request { &customer, m_window, nullptr };
    QCOMPARE(
        ::ReceiveMessage(Module()->GetEventInterface(), ZQDEALING_CONNECT_TO_AUTHORIZATION, P(&request), 0),
        0);
    auto* service = static_cast<Ids::AuthorizationService*>(request.service);
    QVERIFY(service);
    // The object may disappear on its own during the test, so the guard below checks the pointer
    // before using it.
    QPointer<IdsModule::AuthorizationObject> object(m_window->GetAuthorizationObject());
    const auto leave = qScopeGuard([&object] {
        if (object)
            object->CustomerHasDisconnected();
    });
    // Two seconds keep the row without an answer short.
    object->SetRegistrationSetup([](Gui::FormDemoWebRegistration& form) { form.SetWaitMilliseconds(2000); });
    // Connecting may already have made calls; from here on the list holds those of the
    // registration alone.
    customer.calls.clear();
    const size_t connections = m_peer->connections().size();
    // The peer answers the generator's 187 as the test says.
    m_peer->setOnFrame([this, answer](Peer::Connection&, const DealingPeer::Frame& frame) {
        // The handler sees all frames of the peer, including those of the login; 187 is the one
        // that asks for an account.
        if (frame.type != 187)
            return;
        if (answer == QLatin1String("188"))
            QMetaObject::invokeMethod(
                this, [this] { m_peer->sendFrame(DealingPeer::Dealer, 188, Credentials("DB1234 pw&1")); },
                Qt::QueuedConnection);
        else if (answer == QLatin1String("194"))
            QMetaObject::invokeMethod(
                this,
                [this] {
                    QByteArray body(10, 0);
                    // The request id stays 0 and the code is 55, the number the message of this
                    // row has to contain.
                    qToLittleEndian<qint32>(55, body.data() + 4);
                    m_peer->sendFrame(DealingPeer::Dealer, 194, body);
                },
                Qt::QueuedConnection);
    });
    const auto noHook = qScopeGuard([this] { m_peer->setOnFrame(nullptr); });
    // The registration page runs modally until it confirms; the user then closes it.
    QByteArray firstRequest;
    // Takes the place of the modal run. It refers to local variables of this test, and init clears
    // it before the next one.
    m_otherDialog = [&](QDialog& dialog) {
        QCOMPARE(QByteArray(dialog.metaObject()->className()), QByteArray("Gui::FormDemoAccountConverting"));
        QCOMPARE(dialog.size(), QSize(800, 600));
        dialog.show();
        // The second call, "demo DB1234 pw&1", comes while the page is still open; "state 0"
        // follows after the dialog has returned, so waiting for three calls here would never
        // succeed.
        QVERIFY(QTest::qWaitFor([&] { return customer.calls.size() >= 2; }, 30000));
        firstRequest = m_pages.requests().value(0);
    };
    // Returns when the registration is over, so the recorded calls can be compared without
    // polling.
    service->GenerateDemoAccount();
    QCOMPARE(customer.calls, calls);
    QVERIFY(m_peer->connections().size() > connections);
    QCOMPARE(Sent(DealingPeer::Dealer, 187).body.size(), 12);
    if (answer == QLatin1String("188")) {
        // The account's login and password in the body of a POST, never in the address.
        QCOMPARE(firstRequest.split('\n').first(), QByteArray("POST /register/confirm?lang=en"));
        // %26 is the escaped ampersand; unescaped it would split the password into two form
        // fields.
        QVERIFY2(firstRequest.contains("body: login=DB1234&password=pw%261"), firstRequest.constData());
    } else
        QVERIFY(m_pages.requests().isEmpty());
    if (message.isEmpty())
        QVERIFY2(m_messages.isEmpty(), qPrintable(m_messages.join('|')));
    else
        QVERIFY2(
            m_messages.size() == 1 && m_messages.first().contains(message), qPrintable(m_messages.join('|')));
}

// The confirmation and the caller's next step are separate: the page's confirmation sends the
// event, while the command runs when the window is closed.
void tst_ExternalLinks::conversionWindowOfTheAccount()
{
    LogIn();
    int runs = 0;
    m_window->ShowRegistrationWindow(new CountingCommand(runs));
    QPointer<QDialog> window = m_window->GetRegistrationWindow();
    QVERIFY(window);
    QVERIFY(window->isVisible());
    QVERIFY(!window->isModal());
    // One window at a time.
    m_window->ShowRegistrationWindow(new CountingCommand(runs));
    // The second call keeps the first window, and its command is not run: the counter ends at 1,
    // not 2.
    QCOMPARE(m_window->GetRegistrationWindow(), window.data());
    QTRY_VERIFY_WITH_TIMEOUT(m_pages.requests().size() >= 1, 30000);
    QCOMPARE(m_pages.requests().first().split('\n').first(), QByteArray("POST /register/confirm?lang=en"));
    QVERIFY(m_pages.requests().first().contains("body: login=" + Session()->GetNameAccount().toLatin1()
        + "&password=" + QUrl::toPercentEncoding(Session()->GetPassword())));
    // The confirmation tells the others the account changed.
    QTRY_VERIFY_WITH_TIMEOUT(m_events.contains(ZQDEALING_EVENT_ACCOUNT_CHANGED), 30000);
    // The account has changed, but the window is still open, so the command has not run yet.
    QCOMPARE(runs, 0);
    window->close();
    QTRY_VERIFY(!window);
    QCOMPARE(runs, 1);
    QVERIFY(!m_window->GetRegistrationWindow());
}

void tst_ExternalLinks::levelSwitchesWhenTheRegistrationEnds()
{
    LogIn();
    // The registration is offered to a temporary account, so this has to come before the level
    // request.
    BecomeTemporary();
    // The login's own level change is over.
    auto levels = Module()->GetProvider<levels::LevelsManager>();
    QVERIFY(levels);
    // Finishes the level change the login began. The switches recorded so far are then dropped, so
    // later counts concern the requested level only.
    emit levels->LevelChanged(1, 1);
    m_core.take(MWI_SWITCH_TO_LEVEL);
    // The shell asks for level 3; the account is offered the registration for it and accepts.
    m_accepted << QStringLiteral("Gui::FormDemoRequestRegistration");
    zqdDelaySwitchLevel level { 3, 0 };
    QCOMPARE(::ReceiveMessage(
                 Module()->GetEventInterface(), ZQDEALING_DELAY_SWITCH_LEVEL, P(Session()), P(&level)),
        0);
    QCOMPARE(m_forms, QStringList { QStringLiteral("Gui::FormDemoRequestRegistration") });
    QCOMPARE(m_requestHeaders, QStringList { Module()->tr("id1055") });
    QPointer<QDialog> window = m_window->GetRegistrationWindow();
    QVERIFY(window);
    QTRY_VERIFY_WITH_TIMEOUT(m_pages.requests().size() >= 1, 30000);
    // Nothing switches while the page is open.
    QCOMPARE(m_core.count(MWI_SWITCH_TO_LEVEL), 0);
    // The window closes without any check of a confirmation: its end alone releases the delayed
    // switch.
    window->close();
    QTRY_VERIFY(!window);
    const auto switches = m_core.take(MWI_SWITCH_TO_LEVEL);
    // Exactly one switch, and to level 3, the one that was put off.
    QCOMPARE(int(switches.size()), 1);
    QCOMPARE(int(switches.front().p1), 3);
}

void tst_ExternalLinks::weekendGameModeStartsWhenTheRegistrationEnds()
{
    // The session has to be outside game mode, or there would be nothing to switch on at the end.
    LogInToTheBroker();
    BecomeTemporary();
    m_core.take(CORE_GAME_MODE_ON);
    // The market is closed; the account takes the week-end game mode it is offered.
    m_accepted << QStringLiteral("Gui::FormWeekendTime");
    // The queue takes ownership of the event, which must therefore be created with new. It is
    // handled by the next event loop, so the form is polled for.
    QCoreApplication::postEvent(m_window,
        new events::ErrorEvent(
            events::ErrorEvent::NotWorkingTimeType, QStringLiteral("Closed"), QString(), 7, 0));
    QTRY_VERIFY(m_forms.contains(QStringLiteral("Gui::FormWeekendTime")));
    // A temporary account registers first: the game waits for the registration window.
    QPointer<QDialog> window = m_window->GetRegistrationWindow();
    QVERIFY(window);
    QTRY_VERIFY_WITH_TIMEOUT(m_pages.requests().size() >= 1, 30000);
    // Accepting the form is not enough: while the window is open the session stays where it was
    // and the core is not asked.
    QVERIFY(!Session()->IsInGameMode());
    QCOMPARE(m_core.count(CORE_GAME_MODE_ON), 0);
    window->close();
    QTRY_VERIFY(!window);
    // The window asks the core for game mode for the account.
    QTRY_COMPARE(m_core.count(CORE_GAME_MODE_ON), 1);
}

void tst_ExternalLinks::registrationPageOnlyOnASafeAddress_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<bool>("shown");
    // The data function runs after initTestCase, so the page server is already up and can give its
    // address.
    QTest::newRow("http on this machine") << m_pages.url(QStringLiteral("/register/confirm?lang=en")) << true;
    // The page takes the account's password: never in the clear to another host.
    QTest::newRow("http elsewhere") << QStringLiteral("http://192.0.2.1/register?lang=en") << false;
    QTest::newRow("another scheme") << QStringLiteral("ftp://127.0.0.1/register") << false;
    QTest::newRow("none") << QString() << false;
}

void tst_ExternalLinks::registrationPageOnlyOnASafeAddress()
{
    QFETCH(QString, address);
    QFETCH(bool, shown);
    // Replaces the answer of initTestCase with the address of this row, captured by value because
    // the callback stays installed after this statement.
    m_core.answer(CORE_GET_CUSTOMIZE_SITE, [address](ZQ_WPARAM p1, ZQ_LPARAM) {
        Common::SetFixedUtf16Text(reinterpret_cast<csmWWWData*>(p1)->accountConverting, address);
        return 0;
    });
    // init does not reinstall the answers, so without this guard the row's address would reach
    // later tests, even when a check here fails.
    const auto restore = qScopeGuard([this] {
        m_core.answer(CORE_GET_CUSTOMIZE_SITE, [this](ZQ_WPARAM p1, ZQ_LPARAM) {
            auto* site = reinterpret_cast<csmWWWData*>(p1);
            Common::SetFixedUtf16Text(site->chatSupport, QStringLiteral("http://127.0.0.1:1/chat"));
            Common::SetFixedUtf16Text(
                site->accountConverting, m_pages.url(QStringLiteral("/register/confirm?lang=en")));
            return 0;
        });
        // Restoring the answer alone is not enough: the module uses what it read last and has to
        // read it again.
        Module()->ReadCustomization();
    });
    Module()->ReadCustomization();
    LogIn();
    // A null command means that no step follows the window.
    m_window->ShowRegistrationWindow(nullptr);
    // The address is judged before a window is created, so the result is known as soon as the call
    // returns.
    QCOMPARE(m_window->GetRegistrationWindow() != nullptr, shown);
    if (shown) {
        // The login and the password go in the body of a POST, the address's own query kept.
        QTRY_VERIFY_WITH_TIMEOUT(m_pages.requests().size() >= 1, 30000);
        const QByteArray request = m_pages.requests().first();
        QCOMPARE(request.split('\n').first(), QByteArray("POST /register/confirm?lang=en"));
        QVERIFY2(request.contains("body: login=" + Session()->GetNameAccount().toLatin1()
                     + "&password=" + QUrl::toPercentEncoding(Session()->GetPassword())),
            qPrintable(request));
        QVERIFY(m_messages.isEmpty());
        // Deleted directly, so the window is gone before the guard restores the address.
        delete m_window->GetRegistrationWindow();
        return;
    }
    QCOMPARE(m_messages.size(), 1);
    QVERIFY2(m_messages[0].startsWith(Module()->tr("id1362")), qPrintable(m_messages[0]));
    QVERIFY2(m_messages[0].endsWith(QLatin1String(": M130")), qPrintable(m_messages[0]));
    // Also waits for a late request: a refused address must not lead to any page load.
    QTest::qWait(300);
    QVERIFY(m_pages.requests().isEmpty());
}

// Differs from the test before it in the way in: here the login service starts the registration,
// and the check must stop it before the servers are contacted.
void tst_ExternalLinks::loginServiceAsksNoAccountWithoutAPage()
{
    // The brand's page is plain http to another host: the login form's registration stops with
    // a message before any temporary account is asked for.
    m_core.answer(CORE_GET_CUSTOMIZE_SITE, [](ZQ_WPARAM p1, ZQ_LPARAM) {
        Common::SetFixedUtf16Text(reinterpret_cast<csmWWWData*>(p1)->accountConverting,
            QStringLiteral("http://192.0.2.1/register?lang=en"));
        return 0;
    });
    const auto restore = qScopeGuard([this] {
        m_core.answer(CORE_GET_CUSTOMIZE_SITE, [this](ZQ_WPARAM p1, ZQ_LPARAM) {
            auto* site = reinterpret_cast<csmWWWData*>(p1);
            Common::SetFixedUtf16Text(site->chatSupport, QStringLiteral("http://127.0.0.1:1/chat"));
            Common::SetFixedUtf16Text(
                site->accountConverting, m_pages.url(QStringLiteral("/register/confirm?lang=en")));
            return 0;
        });
        Module()->ReadCustomization();
    });
    Module()->ReadCustomization();
    RecordingCustomer customer;
    ConnectToAuthorizationServiceData request { &customer, m_window, nullptr };
    QCOMPARE(
        ::ReceiveMessage(Module()->GetEventInterface(), ZQDEALING_CONNECT_TO_AUTHORIZATION, P(&request), 0),
        0);
    auto* service = static_cast<Ids::AuthorizationService*>(request.service);
    QVERIFY(service);
    QPointer<IdsModule::AuthorizationObject> object(m_window->GetAuthorizationObject());
    const auto leave = qScopeGuard([&object] {
        if (object)
            object->CustomerHasDisconnected();
    });
    // Taken after the service is connected, so that a later difference could only come from the
    // registration.
    const size_t connections = m_peer->connections().size();
    customer.calls.clear();
    service->GenerateDemoAccount();
    // The service enters and leaves its working state, but no "demo" entry lies between them
    // because no account was made.
    QCOMPARE(customer.calls, (QStringList { "state 3", "state 0" }));
    QVERIFY2(m_messages.size() == 1 && m_messages.first().startsWith(Module()->tr("id1362"))
            && m_messages.first().endsWith(QLatin1String(": M130")),
        qPrintable(m_messages.join('|')));
    QTest::qWait(300);
    // The unchanged count shows that no login for an account was attempted.
    QCOMPARE(m_peer->connections().size(), connections);
    QVERIFY(m_pages.requests().isEmpty());
}

int main(int argc, char** argv)
{
    // As the terminal's software start: the web engine's context log stays off.
    QLoggingCategory::setFilterRules(QStringLiteral("qt.webenginecontext=false"));
    QApplication app(argc, argv);
    // Created after the application, because it contains a QWidget, and destroyed before it.
    tst_ExternalLinks test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_externallinks.moc"

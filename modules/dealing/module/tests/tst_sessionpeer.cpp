/*
 * Runs the dealing module inside the test process, between a fake core and a scripted server peer,
 * and checks what one account window does. The core and the peer live for the whole run, while
 * each test row gets a new window whose login the peer has already received but not answered. A
 * test then plays server frames or sends the module core messages, and reads the result from
 * session signals, events posted to the window, frames the peer received, calls the core recorded
 * and dialogs caught by a hook. The recorders are shared members that several tests empty
 * themselves, so state left by an earlier step must be taken or cleared before the step under
 * test. Answers, peers and hooks a test installs also outlive it unless it puts them back.
 */
#include "api/brandingmessages.h"
#include "api/brandingrecords.h"
#include "api/coremessages.h"
#include "api/dealingmessages.h"
#include "api/dealingrecords.h"
#include "api/folderrecords.h"
#include "api/gamemodemessages.h"
#include "api/gamemoderecords.h"
#include "api/levelcheck.h"
#include "api/mainwindowmessages.h"
#include "api/mainwindowrecords.h"
#include "api/transportconfig.h"
#include "api/windowcomponentmessages.h"
#include "common/settings/csettings.h"
#include "common/utf16/fixedutf16.h"
#include "framework/api/frameworkmessages.h"
#include "framework/highlight/messageproviderclient.h"
#include "framework/highlight/messagestorerecords.h"
#include "framework/levels/levelsmanager.h"
#include "framework/xml/cxmlworkdata.h"
#include "gui/qml/baseqmlformdialog.h"
#include "gui/qml/qmlformdialog.h"
#include "modules/dealing/api/authorizationservice.h"
#include "modules/dealing/api/changeexposrecord.h"
#include "modules/dealing/api/dealingmodulerecords.h"
#include "modules/dealing/api/dealingrecords.h"
#include "modules/dealing/api/formrecords.h"
#include "modules/dealing/api/positionrecords.h"
#include "modules/dealing/core/instruments/item.h"
#include "modules/dealing/core/scrambler.h"
#include "modules/dealing/deal/clients/exinstantclient.h"
#include "modules/dealing/forms/account/formchangeisstudy.h"
#include "modules/dealing/forms/bases/dealingbaseform.h"
#include "modules/dealing/forms/bases/defferedformsmanager.h"
#include "modules/dealing/forms/dialogs/dialogpresenter.h"
#include "modules/dealing/frontend/dealsession/windowdealsession.h"
#include "modules/dealing/frontend/positions/formposition.h"
#include "modules/dealing/frontend/positions/list.h"
#include "modules/dealing/link/addressserver.h"
#include "modules/dealing/link/events/closesessionimpl.h"
#include "modules/dealing/module/authorization/authorizationobject.h"
#include "modules/dealing/module/cidsmodule.h"
#include "modules/dealing/module/dealingtexts.h"
#include "modules/dealing/module/tests/builtintexts.h"
#include "modules/dealing/module/web/formdemowebregistration.h"
#include "modules/dealing/module/web/weblibrary.h"
#include "modules/dealing/module/window/cwidgetidsstandart.h"
#include "modules/dealing/protocol/cbodychangepassword.h"
#include "modules/dealing/protocol/cchangeposnlf.h"
#include "modules/dealing/protocol/cgmstatistics.h"
#include "modules/dealing/protocol/cpositionnlf.h"
#include "modules/dealing/protocol/cprice.h"
#include "modules/dealing/protocol/typelanguage.h"
#include "modules/dealing/session/game/cidsgameobject.h"
#include "modules/dealing/session/init/packetinit.h"
#include "modules/dealing/session/object/cidsobject.h"
#include "modules/dealing/session/settings/component.h"
#include "modules/dealing/session/skilllevels/skilllevelchanger.h"
#include "modules/dealing/tests/bodyreaders.h"
#include "modules/dealing/tests/peer/dealingpeer.h"
#include "modules/dealing/tests/sounds/recordingsoundplayer.h"
#include "services/files/desktop.h"
#include "testsupport/fakecore.h"
#include "testsupport/quickitems.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QDialog>
#include <QElapsedTimer>
#include <QMap>
#include <QMenu>
#include <QPointer>
#include <QProcess>
#include <QQmlContext>
#include <QQuickItem>
#include <QQuickWidget>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTranslator>
#include <QtEndian>
#include <QtTest>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>

// The module's entry points are declared by hand, so that the tests can call ReceiveMessage
// directly, the way the core would. The fake core's receiver, set in initTestCase, forwards to the
// same function, so both routes run the same code.
ZQ_MODULE_EXPORT int Initialize(ZQ_SEND_MESSAGE send, void* coreHandle, void* moduleHandle);
ZQ_MODULE_EXPORT int ReceiveMessage(void* object, unsigned message, ZQ_WPARAM p1, ZQ_LPARAM p2);

using DealingPeer::Peer;

namespace {

// Only the address travels in the message word. The record behind it must therefore stay alive
// until the call returns, and the receiver can write its answer into it, as
// ZQ_WINDOW_COMPONENT_CREATE does with create.component.
template <class T> ZQ_WPARAM P(T* p)
{
    return reinterpret_cast<ZQ_WPARAM>(p);
}

// The cast is unchecked: it holds only once m_core.start<CIdsModule>() has made the module in
// initTestCase.
CIdsModule* Module()
{
    return static_cast<CIdsModule*>(GetModule());
}

// A file that does not open gives an empty array, just like a frame without a body. A test whose
// result would be misleading then has to check for it, as confirmationsReachTheirSignals does
// before it sends anything.
QByteArray Fixture(const char* folder, const char* name)
{
    QFile file(QString::fromLatin1(folder) + QLatin1Char('/') + QLatin1String(name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Seven bytes in all: the leading byte, the code as 16 bits with the low byte first, then "No" in
// UTF-16. Code 61 gives 92 3D 00 4E 00 6F 00. The text needs its stated length of 4, because the
// zero bytes in it would otherwise end the literal early.
QByteArray BinaryReject(int code)
{
    QByteArray body(3, 0);
    body[0] = char(146);
    qToLittleEndian<quint16>(quint16(code), body.data() + 1);
    return body + QByteArray("N\0o\0", 4);
}

// The layout for frame 194 differs from the other rejects: ten bytes, with the code as 32 bits at
// offset 4 and zeros around it. Code 3 puts 03 00 00 00 in bytes 4 to 7.
QByteArray InstantReject(int code)
{
    QByteArray body(10, 0);
    qToLittleEndian<qint32>(code, body.data() + 4);
    return body;
}

// Builds the body of frame 188: seconds in bytes 0 to 3, the text's length in bytes 4 and 5, then
// the text in encrypted form. The length states the text alone, so extra adds bytes that the
// header does not admit to: a 13-character text gives 19 bytes, and with extra 2 it gives 21 while
// still stating 13.
QByteArray Credentials(int seconds, const QByteArray& text, int extra = 0)
{
    QByteArray body(6, 0);
    qToLittleEndian<qint32>(seconds, body.data());
    qToLittleEndian<quint16>(quint16(text.size()), body.data() + 4);
    // The buffer is one byte longer than the text, and left() cuts that byte off again, so the
    // coded part has exactly the length the header states.
    QByteArray coded(text.size() + 1, 0);
    IdsModule::Encrypt(text.constData(), static_cast<unsigned long>(text.size()), coded.data());
    return body + coded.left(text.size()) + QByteArray(extra, 'x');
}

// One chunk of an 8-bit XML message that answers no request.
QByteArray Chunk(const QByteArray& text, bool last, int subNote = 2, int processId = -1)
{
    // The header takes 15 bytes: process id at 0, sub-note at 8, the last-chunk flag at 12 and the
    // text's length at 13, with bytes 4 to 7 left zero. Chunk("<P/>", true, 7) is 19 bytes long,
    // with 07 at offset 8, 01 at 12 and 04 00 at 13. The length has 16 bits, so one chunk can
    // state at most 65535 bytes of text.
    QByteArray head(15, 0);
    qToLittleEndian<qint32>(processId, head.data());
    qToLittleEndian<qint32>(subNote, head.data() + 8);
    head[12] = last ? 1 : 0;
    qToLittleEndian<quint16>(quint16(text.size()), head.data() + 13);
    return head + text;
}

// A token: "d" data or "x" dealer link, then the frame; "192k" announces option 4, "212u" is a
// tariff the picture map does not know.
std::pair<DealingPeer::Link, std::pair<int, QByteArray>> Token(const QString& token)
{
    // Only a leading "d" selects the data link; whatever else stands there means the dealer link.
    const DealingPeer::Link link
        = token.startsWith(QLatin1Char('d')) ? DealingPeer::Data : DealingPeer::Dealer;
    const QString type = token.mid(1);
    // A type with no branch below, such as 206 or 207, goes out with this empty body.
    QByteArray body;
    // The four kinds of 192 differ in their last byte alone: 0, 0x04, 0x40 or 0x80. The length of
    // 7 has to be given because the bytes contain zeros. The tests log in with "192s" where skill
    // levels or study mode are wanted, and with "192f" where deals or deposits travel as XML.
    if (type == QLatin1String("192"))
        body = QByteArray("\x01\x00\x00\x00\x03\x00\x00", 7);
    else if (type == QLatin1String("192k"))
        body = QByteArray("\x01\x00\x00\x00\x03\x00\x04", 7);
    else if (type == QLatin1String("192s"))
        body = QByteArray("\x01\x00\x00\x00\x03\x00\x40", 7);
    else if (type == QLatin1String("192f"))
        body = QByteArray("\x01\x00\x00\x00\x03\x00\x80", 7);
    else if (type == QLatin1String("1"))
        body = QByteArray("\x01\x00\x00\x00", 4);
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
    else if (type == QLatin1String("212"))
        body = Fixture(ZQ_SESSION_FIXTURES, "tariff_212.bin");
    else if (type == QLatin1String("212u"))
        body = Fixture(ZQ_SESSION_FIXTURES, "tariff_212_unknown.bin");
    // The letter that chose the body is not part of the frame number: "192k" becomes 192 and
    // "212u" becomes 212.
    QString number = type;
    number.remove(QRegularExpression(QStringLiteral("[a-z]")));
    return { link, { number.toInt(), body } };
}

using DealingTest::BuiltInTexts;

// A dealing form that is idle or at work, as the test says.
class FixtureForm : public Gui::DealingBaseForm
{
public:
    // The form is made without a parent. The tests hand it to ShowForm and then follow its life
    // through a QPointer rather than deleting it.
    explicit FixtureForm(CIdsObject* session)
        : Gui::DealingBaseForm(session, nullptr)
    {
    }
    // This answer is what the tests steer the window with. While atWork is set the form refuses to
    // be closed, so the window has to keep it, turn newcomers away and call itself busy.
    bool IsCanBeClosed() const override { return !atWork; }
    bool atWork = false;
};

// The login form's side of the login service: every call, in order.
class RecordingCustomer : public Ids::AuthorizationCustomer
{
public:
    // Every callback adds one line to the same list, so a single comparison checks both which
    // calls came and their order across the different kinds.
    void AuthorizationConfirmed() override { calls << QStringLiteral("confirmed"); }
    void AuthorizationRejected() override { calls << QStringLiteral("rejected"); }
    void AuthorizationCompleted() override { calls << QStringLiteral("completed"); }
    // The second argument is left out of the record; only the login is kept.
    void DemoGenerated(const QString& login, const QString&) override
    {
        calls << QStringLiteral("demo ") + login;
    }
    // The state is kept as its number, so a line such as "state 1" in the tables of
    // loginService_data is the enum value the service reported.
    void ServiceStateChanged(Ids::AuthorizationServiceStates state) override
    {
        calls << QStringLiteral("state %1").arg(int(state));
    }
    void ServiceWasShutdown() override { calls << QStringLiteral("shutdown"); }
    // Grows until the test clears it. loginService empties it after connecting, so the "state 0"
    // told on connecting is not in the tables.
    QStringList calls;
};

// The events the session posts to its window.
class PostedEvents : public QObject
{
public:
    // Notes the event as it is delivered, not when it is posted, so the event loop must have run
    // before a test looks. Events below 64000, such as paints and timers, are passed over.
    // Returning false lets the window handle the event as usual.
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() >= QEvent::Type(64000))
            types << int(event->type());
        return false;
    }
    // Repeats are kept, so that count() can show that an event came exactly once. init() empties
    // the list for each row.
    QList<int> types;
};

} // namespace

// An account session of a dealing window against the scripted dealing peer: the logins by 192
// and by 1 and their brackets, rejects in and after the login, not-working-time notices, the
// credentials of a temporary account and an XML message in three chunks.
class tst_SessionPeer : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls initTestCase and cleanupTestCase once for the run, and init and cleanup around
    // each row of a _data table. A row therefore starts with its own window and login, but with
    // the module, core and peer that earlier rows have used.
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();
    void loginCompletesOnce_data();
    void loginCompletesOnce();
    void rejects_data();
    void rejects();
    void notWorkingTime_data();
    void notWorkingTime();
    void temporaryAccountCredentials_data();
    void temporaryAccountCredentials();
    void xmlInThreeChunksIsHandledOnce();
    void stalePendingXmlIsReplaced_data();
    void stalePendingXmlIsReplaced();
    void dealOptionsGiveTheCancelDelay();
    void xmlRequoteReachesItsDeal();
    void confirmedDealSelectsItsRow();
    void insufficientFundsOfferTheFundingLink();
    void registrationRequestIsOneAWindow();
    void droppedDealerLinkIsReported();
    void confirmationsReachTheirSignals_data();
    void confirmationsReachTheirSignals();
    void dealerMessageIsAnswered_data();
    void dealerMessageIsAnswered();
    void accountServicesSendTheirFrames_data();
    void accountServicesSendTheirFrames();
    void skillLevelAnswerIsTakenOnce();
    void skillLevelOfferLoadsStoredMessage_data();
    void skillLevelOfferLoadsStoredMessage();
    void levelChangeLoadsStoredMessage_data();
    void levelChangeLoadsStoredMessage();
    void levelCheck_data();
    void levelCheck();
    void studyAnswerIsTakenOnce();
    void studyFormTurnsTheModeOnAndOff();
    void loginStartsTheSalesPrompts();
    void deadPositionsBecomeSalesRecords();
    void serverCloseShowsTheForm();
    void partnerAccountIsToldToMainWindow();
    void positionChangesBecomeEvents();
    void conversionToDemoIsAnnouncedOnce();
    void windowAccountEvents_data();
    void windowAccountEvents();
    void formDialogKeepsAFormAtWork();
    void showWindowKinds_data();
    void showWindowKinds();
    void positionRequests_data();
    void positionRequests();
    void popupMenuFollowsTheSession();
    void popupMenuInGameMode();
    void firstTimeNoticesLoadOnce_data();
    void firstTimeNoticesLoadOnce();
    void closeAccountRequest();
    void openChartRequest();
    void dealerMessagesShowOncePerSession();
    void newWindowTakesTheDefaults();
    void skillLevelChangeTellsTheShell();
    void statisticsSessionReportsGameMode();
    void loginService_data();
    void loginService();

private:
    // Needs a live window. Tests that delete the window themselves set m_window to null, after
    // which this must not be called.
    CIdsObject* Session() const { return m_window->GetIdsObject(); }
    // The session's login reached the peer on both links.
    bool LoginSent(int attempt = 1);
    // Sends the frames in the order written and does not wait for the session to handle them; the
    // caller waits for the effect it needs. A failed send ends Play only, while the calling test
    // goes on, since QVERIFY returns just from the function it stands in.
    void Play(const QString& script);
    void LogIn(const QString& data = QStringLiteral("d192"))
    {
        // The caller's tokens come first, so "d192s" changes the options of the data link and
        // "d212 d192" puts a tariff before the login's answer. The rest is a login without
        // brackets, where the position list of d209 is the frame that completes it.
        Play(data + QStringLiteral(" x192 x172 x185 d90 d5 d209"));
        // Waits rather than checks, since the frames travel through real connections and the event
        // loop. As with Play, a failure here leaves LogIn but not the test that called it, which
        // is why some tests ask for completion again.
        QTRY_VERIFY(Session()->IsAuthorizationCompleted());
        // The answers to the logins have reached the peer: what follows is the test's.
        QTRY_COMPARE(Sent(DealingPeer::Data, 4).type + Sent(DealingPeer::Dealer, 4).type, 8);
        // So has the acknowledgement of the executed order the fixture's positions hold.
        QTRY_COMPARE(Sent(DealingPeer::Dealer, 155).body, QByteArray("\x4d\0\0\0", 4));
    }
    // The newest frame of a type the peer received on a link; type 0 when none.
    DealingPeer::Frame Sent(DealingPeer::Link link, int type) const;

    // The window's account (16002, 16003, 16063) and state (16016) events since the last call: the code,
    // then the value or the state word.
    QList<QPair<int, int>> AccountEvents();
    // Must come before AccountEvents, which can decode only records copied in this form.
    void RecordAccountEvents();
    // Kept apart from initTestCase because registrationRequestIsOneAWindow and loginService put in
    // hooks of their own and need a way back to this one.
    void InstallDialogHook();
    // The window's lines of web windows it could not make, since the last call.
    QStringList MissingForms();
    // The forms asked for since the last call: those missing, then the form dialog's, which is
    // closed.
    QStringList AskedForms();
    // A dealing message to the module with a record naming the window's session.
    int Request(unsigned message, void* record);
    // "transport.cfg" naming the peer as the broker's servers; its path.
    QString WriteTransportCfg();

    // Shared by the whole run. A peer, an answer or a record copier set in one test stays for the
    // next, so tests take their store peers out again and reset answers that would disturb others.
    ZqTest::FakeCore m_core;
    // One peer serves all the tests, and its list of connections grows from test to test. Whoever
    // counts frames over connections has to start at a remembered index.
    std::unique_ptr<Peer> m_peer;
    // The classes of the modal dialogs' forms, in order.
    QStringList m_dialogs;
    // The peer's addresses, read once after it began to listen. The game mode events point to this
    // member instead of a copy, with its size as their length.
    TransportConfig m_config;
    // The module's component manager makes and deletes the window through messages; the test only
    // borrows it. After a deletion the pointer is set to null.
    CWidgetIdsStandart* m_window = nullptr;
    // Installed as an event filter on each new window, before its login starts, so that events of
    // the login are seen too.
    PostedEvents m_posted;
    // Index into the peer's connections where the login under test begins. LoginSent ignores what
    // lies before it, and a test that starts another login either moves the index or asks for a
    // higher attempt.
    size_t m_firstConnection = 0;
    // The texts of the message forms the window ran, closed as the user would.
    QStringList m_messages;
    // Whether each of those forms had a parent window.
    QList<bool> m_dialogParents;
    // The fake main window's handle, kept so that openChartRequest can tell that a page request
    // went to the main window and to no other object.
    void* m_mainWindow = nullptr;
};

// The answers, the hook, the log recorder and the receiver are in place before the module starts,
// so whatever it asks of the core while starting already meets them.
void tst_SessionPeer::initTestCase()
{
    // Without the web library: the web windows the window would open are logged as not shown.
    IdsModule::WebLibrary::SetLocation(QStringLiteral("/nonexistent/libZqWebWindows.so"));
    // The brand's registration page, which the window would open.
    m_core.answer(CORE_GET_CUSTOMIZE_SITE, [](ZQ_WPARAM p1, ZQ_LPARAM) {
        // The answer is written into the caller's own record, whose address comes in p1, and 0 is
        // returned beside it.
        Common::SetFixedUtf16Text(reinterpret_cast<csmWWWData*>(p1)->accountConverting,
            QStringLiteral("https://brand.example/account-confirmation/?icid=x"));
        return 0;
    });
    // From here on no modal form waits for a user: the hook returns a result at once. Without it,
    // the first message form would hold the run.
    InstallDialogHook();
    // The text is copied during the call, since the record holds only a pointer to it.
    // MissingForms later reads these lines to learn which web windows were asked for.
    m_core.copyRecord(CORE_OUT_TO_LOGFILE, [](ZQ_WPARAM p1, ZQ_LPARAM) {
        const auto* line = reinterpret_cast<const coreLogMessage*>(p1);
        return line && line->text ? QByteArray(line->text) : QByteArray();
    });
    m_mainWindow = m_core.addPeer("MAINWINDOW", "QUORVEL", "quorvelMainWindow");
    // Messages the core sends to the module go through the same entry as the tests' own calls,
    // with nothing changed on the way.
    m_core.setReceiver([](void* object, unsigned message, ZQ_WPARAM p1, ZQ_LPARAM p2) {
        return ::ReceiveMessage(object, message, p1, p2);
    });
    QVERIFY(m_core.start<CIdsModule>());
    m_peer = std::make_unique<Peer>();
    QVERIFY(m_peer->isListening());
    // The address is read only after the check that the peer listens, since every later login goes
    // there.
    m_config = m_peer->config();
}

void tst_SessionPeer::InstallDialogHook()
{
    // The window's modal forms answer as a user closing them; their classes and texts are kept.
    Gui::DialogPresenter::SetHook([this](QDialog& dialog) {
        // Each QML view in the dialog adds one text, and a form without a "message" property adds
        // an empty one. The size of m_messages therefore counts forms shown, including those that
        // say nothing.
        for (auto* form : dialog.findChildren<QQuickWidget*>())
            m_messages << form->rootContext()->contextProperty(QStringLiteral("message")).toString();
        // Kept as a flag and not as a pointer, because the parent may be gone by the time a test
        // looks.
        m_dialogParents << (dialog.parentWidget() != nullptr);
        auto* host = qobject_cast<Gui::BaseQmlFormDialog*>(&dialog);
        // The class name comes from the form inside the host, not from the dialog around it. A
        // dialog of another kind, or a host without a form, is noted as "?" so that it still
        // counts.
        m_dialogs << (host && host->GetForm()
                ? QString::fromLatin1(host->GetForm()->metaObject()->className())
                : QStringLiteral("?"));
        // Rejected stands for the user closing the form. A test that needs another answer has to
        // install its own hook.
        return int(QDialog::Rejected);
    });
}

// The hook goes first, because it captures this object.
void tst_SessionPeer::cleanupTestCase()
{
    Gui::DialogPresenter::SetHook(nullptr);
    ::ReceiveMessage(nullptr, CORE_STOP_MODULE, 0, 0);
    // The peer goes last, after the module that connects to it has been told to stop.
    m_peer.reset();
}

// Leaves each row with a new window, empty recorders and a login that has reached the peer on both
// links but has no answer yet. The test decides how the server reacts from there.
void tst_SessionPeer::init()
{
    zqwcCreateComponent create { nullptr, nullptr, nullptr, 0 };
    QCOMPARE(
        ::ReceiveMessage(&Module()->GetComponentManager(), ZQ_WINDOW_COMPONENT_CREATE, P(&create), 0), 0);
    m_window = static_cast<CWidgetIdsStandart*>(create.component);
    m_posted.types.clear();
    // Taken before game mode is switched on, so that the connections of this window's login lie at
    // or after the index.
    m_firstConnection = m_peer->connections().size();
    m_window->installEventFilter(&m_posted);
    // The texts and parent flags start empty for each row, but m_dialogs is not cleared here. A
    // test that compares m_dialogs clears it right before the step it checks.
    m_messages.clear();
    m_dialogParents.clear();
    // Game mode on starts the window's login; a session that stopped left game mode.
    ZQEvent event;
    // Fields not set below are zero, so the module never reads leftovers from the stack.
    std::memset(&event, 0, sizeof event);
    event.receiverInterface = Module()->GetEventInterface();
    event.receiverObject = Module();
    event.code = ZQ_GAME_MODE_ON;
    event.data = &m_config;
    event.length = int(sizeof m_config);
    QCOMPARE(::ReceiveMessage(Module()->GetEventInterface(), CORE_RECIVE_EVENT, P(&event), 0), 0);
    // Without this wait a test could answer a login the peer had not yet received.
    QVERIFY(LoginSent());
}

// Tests that removed the window themselves have set m_window to null, so this message never
// carries the address of a window that is already gone.
void tst_SessionPeer::cleanup()
{
    ::ReceiveMessage(&Module()->GetComponentManager(), ZQ_WINDOW_COMPONENT_DELETE, P(m_window), 0);
    m_window = nullptr;
}

// Waits up to ten seconds until both links are connected and the peer has received frame 141 on
// the data link and 164 on the dealer link at least attempt times. A second login of the same row
// is waited for with attempt 2, since the first one stays in the count.
bool tst_SessionPeer::LoginSent(int attempt)
{
    // Counted over every connection since the last login began.
    const auto sent = [this](DealingPeer::Link link, int type, int times) {
        // Frames of closed connections count as well, because a new login may come on new
        // connections while the earlier one was sent on old ones.
        int count = 0;
        for (size_t i = m_firstConnection; i < m_peer->connections().size(); ++i)
            if (m_peer->connections()[i].link == link)
                for (const DealingPeer::Frame& f : m_peer->connections()[i].frames)
                    count += f.type == type ? 1 : 0;
        return count >= times;
    };
    return QTest::qWaitFor(
        [&] {
            return m_peer->current(DealingPeer::Data) && m_peer->current(DealingPeer::Dealer)
                && sent(DealingPeer::Data, 141, attempt) && sent(DealingPeer::Dealer, 164, attempt);
        },
        10000);
}

DealingPeer::Frame tst_SessionPeer::Sent(DealingPeer::Link link, int type) const
{
    // The frames are held in one local value, so that rbegin and rend belong to the same
    // container. The search runs backwards and so finds the newest frame of the type.
    const auto frames = m_peer->frames(link);
    for (auto it = frames.rbegin(); it != frames.rend(); ++it)
        if (it->type == type)
            return *it;
    return {};
}

void tst_SessionPeer::Play(const QString& script)
{
    // Skipping empty parts makes doubled blanks harmless and lets an empty script send nothing.
    for (const QString& token : script.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const auto [link, frame] = Token(token);
        QVERIFY(m_peer->sendFrame(link, frame.first, frame.second));
    }
}

void tst_SessionPeer::loginCompletesOnce_data()
{
    // The frames in "before" must leave the login unfinished, and the single frame in "last" must
    // finish it. That split is what proves the point of completion, so moving a token from one
    // column to the other changes the test.
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("last");
    QTest::addColumn<bool>("instant");
    QTest::newRow("192 on both links") << "d192 x192 x172 x185 d90 d5"
                                       << "d209" << true;
    // Frame 1 on the dealer link stands for the deal mode too, request for quote.
    QTest::newRow("1 on both links") << "d1 x1 d90 d5"
                                     << "d209" << false;
    // With option 4 a link completes only with its bracket's end.
    QTest::newRow("brackets of option 4") << "d192k x192k d206 x206 x172 x185 x207 d90 d5 d209"
                                          << "d207" << true;
}

void tst_SessionPeer::loginCompletesOnce()
{
    QFETCH(QString, before);
    QFETCH(QString, last);
    QFETCH(bool, instant);
    // The spies are set before the first answer is played, so a signal that came too early would
    // be counted too.
    QSignalSpy first(Session(), &CIdsObject::authorizationOk);
    QSignalSpy system(Session(), &CIdsObject::InitSystem);
    Play(before);
    // The session has every frame before the last one, and is not complete yet.
    QTRY_COMPARE(Session()->GetUserDepo() > 0, true);
    // Gives a wrong, early completion time to show itself before the check that there was none.
    QTest::qWait(50);
    QVERIFY(!Session()->IsAuthorizationCompleted());
    Play(last);
    QTRY_VERIFY(Session()->IsAuthorizationCompleted());
    QVERIFY(Session()->IsLogIn());
    QVERIFY(!Session()->IsNotInitialized());
    QCOMPARE(Session()->IsInstant(), instant);
    QVERIFY(Session()->GetCountListInstrument() > 0);
    // A second end of a bracket repeats nothing.
    Play(QStringLiteral("d207 x207"));
    // The repeated ends need time to arrive; otherwise the counts below would be read before the
    // session had a chance to emit a second signal.
    QTest::qWait(50);
    QCOMPARE(first.count(), 1);
    QCOMPARE(system.count(), 1);
    // The expected frame is built by the module's own packet class and compared whole, type and
    // body, on each link. Other frames may stand around it, so it is searched for and not expected
    // at a fixed place.
    const packet::Init request(false);
    const DealingPeer::Frame init { 4, QByteArray(request.Body(), request.Size()) };
    for (DealingPeer::Link link : { DealingPeer::Data, DealingPeer::Dealer }) {
        const auto frames = m_peer->frames(link);
        QVERIFY(std::find(frames.begin(), frames.end(), init) != frames.end());
    }
}

void tst_SessionPeer::rejects_data()
{
    // "stops" says whether the session must end, and "shown" how many ServerReject signals must
    // come. The same code can mean different things by time and frame: 1 and 61 stop a login but
    // are passed over afterwards, 3 in a binary reject does the reverse, and 3 in an instant
    // reject (194) stops the login. Code 7 after the login only reports itself.
    QTest::addColumn<bool>("loggedIn");
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("code");
    QTest::addColumn<bool>("stops");
    QTest::addColumn<int>("shown");
    QTest::newRow("1 in login") << false << 160 << 1 << true << 0;
    QTest::newRow("61 in login") << false << 165 << 61 << true << 0;
    QTest::newRow("3 in login") << false << 166 << 3 << false << 0;
    QTest::newRow("1 after login") << true << 160 << 1 << false << 0;
    QTest::newRow("61 after login") << true << 167 << 61 << false << 0;
    QTest::newRow("3 after login") << true << 160 << 3 << true << 0;
    QTest::newRow("another code after login") << true << 160 << 7 << false << 1;
    QTest::newRow("instant 3 in login") << false << 194 << 3 << true << 0;
}

void tst_SessionPeer::rejects()
{
    QFETCH(bool, loggedIn);
    QFETCH(int, type);
    QFETCH(int, code);
    QFETCH(bool, stops);
    QFETCH(int, shown);
    if (loggedIn) {
        LogIn();
        QTRY_VERIFY(Session()->IsAuthorizationCompleted());
    }
    // Set after the optional login, so only what the reject causes is counted.
    QSignalSpy stopped(Session(), &CIdsObject::StopSession);
    QSignalSpy rejected(Session(), &CIdsObject::ServerReject);
    // Frame 194 carries its code at another offset than the rest, so the body is chosen by type. A
    // body in the wrong layout would give the session a different code.
    QVERIFY(
        m_peer->sendFrame(DealingPeer::Data, type, type == 194 ? InstantReject(code) : BinaryReject(code)));
    // A stop is visible in three places: the session's signal, event 64018 delivered to the
    // window, and the session no longer being logged in.
    if (stops) {
        QTRY_COMPARE(stopped.count(), 1);
        QTRY_VERIFY(m_posted.types.contains(64018));
        QVERIFY(!Session()->IsLogIn());
    } else {
        // For the rows that expect 0 this passes at once. The pause after it is what gives an
        // unwanted stop or signal time to appear.
        QTRY_COMPARE(rejected.count(), shown);
        QTest::qWait(100);
        QCOMPARE(stopped.count(), 0);
        QVERIFY(!m_posted.types.contains(64018));
        QCOMPARE(Session()->IsLogIn(), loggedIn);
    }
    // Checked for both branches: a reject that stops the session must not be reported by this
    // signal as well.
    QCOMPARE(rejected.count(), shown);
}

void tst_SessionPeer::notWorkingTime_data()
{
    QTest::addColumn<bool>("beforeInitialisation");
    QTest::newRow("before initialisation") << true;
    QTest::newRow("after initialisation") << false;
}

void tst_SessionPeer::notWorkingTime()
{
    QFETCH(bool, beforeInitialisation);
    QSignalSpy notWorking(Session(), &CIdsObject::NotWorkingTime);
    // "Closed" in UTF-16, six characters in twelve bytes. The length must be given because every
    // second byte is zero.
    const QByteArray text("C\0l\0o\0s\0e\0d\0", 12);
    // A notice that comes before the login is complete is held back: the window gets no 64028
    // until completion, and then exactly one. The NotWorkingTime signal stays silent in this case.
    if (beforeInitialisation) {
        Play(QStringLiteral("d192 x192"));
        QVERIFY(m_peer->sendFrame(DealingPeer::Data, 106, text));
        QTest::qWait(100);
        QCOMPARE(m_posted.types.count(64028), 0);
        Play(QStringLiteral("x172 x185 d90 d5 d209"));
        QTRY_VERIFY(Session()->IsAuthorizationCompleted());
        QTRY_COMPARE(m_posted.types.count(64028), 1);
        QCOMPARE(notWorking.count(), 0);
        return;
    }
    LogIn();
    QTRY_VERIFY(Session()->IsAuthorizationCompleted());
    QVERIFY(m_peer->sendFrame(DealingPeer::Data, 106, text));
    // The same notice is sent twice on purpose, and the signal and the window's event must still
    // come only once each.
    QVERIFY(m_peer->sendFrame(DealingPeer::Data, 106, text));
    QTRY_COMPARE(notWorking.count(), 1);
    QCOMPARE(m_posted.types.count(64028), 1);
    // The signal does not carry the bare text of the frame: "Error " stands before it.
    QCOMPARE(notWorking.at(0).at(0).toString(), QStringLiteral("Error Closed"));
}

void tst_SessionPeer::temporaryAccountCredentials_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<bool>("logsIn");
    // Two conditions decide here: the decoded text must split at the blanks into exactly two
    // parts, and the body must end where the stated length ends. The last row keeps a good text
    // but adds two bytes past that end.
    QTest::newRow("two parts") << Credentials(30, "DB1234 s3cret") << true;
    QTest::newRow("one part") << Credentials(30, "DB1234") << false;
    QTest::newRow("three parts") << Credentials(30, "DB1234 s3 cret") << false;
    QTest::newRow("longer than stated") << Credentials(30, "DB1234 s3cret", 2) << false;
}

void tst_SessionPeer::temporaryAccountCredentials()
{
    QFETCH(QByteArray, body);
    QFETCH(bool, logsIn);
    QVERIFY(m_peer->sendFrame(DealingPeer::Dealer, 188, body));
    if (logsIn) {
        // init has already counted one login since m_firstConnection, and the index is not moved
        // here, so the new login is the second.
        QVERIFY(LoginSent(2));
        QCOMPARE(Session()->GetNameAccount(), QStringLiteral("DB1234"));
        // The frame gives seconds and the session keeps milliseconds: 30 becomes 30000.
        QCOMPARE(Session()->RegisterRequestInterval(), 30000);
    } else {
        // Nothing is expected to happen, so the test can only wait a while and then see that the
        // name and the interval are those from before the frame.
        QTest::qWait(200);
        QCOMPARE(Session()->GetNameAccount(), QStringLiteral("GameMode"));
        QCOMPARE(Session()->RegisterRequestInterval(), -1);
    }
}

void tst_SessionPeer::xmlInThreeChunksIsHandledOnce()
{
    LogIn();
    QTRY_VERIFY(Session()->IsAuthorizationCompleted());
    // The login changes the user information too, so the spy starts only after it.
    QSignalSpy userInfo(Session(), &CIdsObject::UserInfoChanged);
    const QByteArray xml
        = "<File MinLotUSD=\"2000\" MaxLotUSD=\"900000\" MinStepUSD=\"1000\" Deposit=\"7000.5\"/>";
    // The 78 bytes go as three chunks of 26. The last one is cut with mid(2 * third) and so runs
    // to the end, which means a remainder would travel with it if the text were changed.
    const int third = int(xml.size()) / 3;
    QVERIFY(m_peer->sendFrame(DealingPeer::Data, 216, Chunk(xml.left(third), false)));
    QVERIFY(m_peer->sendFrame(DealingPeer::Data, 216, Chunk(xml.mid(third, third), false)));
    // Waiting for the pending text proves that the first chunks arrived and were kept. Only then
    // does the count of 0 say that an unfinished message is not handled.
    QTRY_VERIFY(Session()->HasPendingXml());
    QCOMPARE(userInfo.count(), 0);
    QVERIFY(m_peer->sendFrame(DealingPeer::Data, 216, Chunk(xml.mid(2 * third), true)));
    QTRY_COMPARE(userInfo.count(), 1);
    QVERIFY(!Session()->HasPendingXml());
    QCOMPARE(Session()->GetUserDepo(), 7000.5);
    // The pause lets a second handling of the same message show up before the count is read again.
    QTest::qWait(50);
    QCOMPARE(userInfo.count(), 1);
}

void tst_SessionPeer::stalePendingXmlIsReplaced_data()
{
    QTest::addColumn<bool>("stale");
    QTest::newRow("pending message still fresh") << false;
    QTest::newRow("pending message stale") << true;
}

void tst_SessionPeer::stalePendingXmlIsReplaced()
{
    // A message whose end never came, then a whole one: joined to a fresh pending message, the
    // whole one is lost in the broken text; after the lifetime it stands on its own.
    QFETCH(bool, stale);
    LogIn();
    QTRY_VERIFY(Session()->IsAuthorizationCompleted());
    // The default lifetime is checked before it is replaced, as the fresh case relies on it being
    // far longer than the test takes.
    QCOMPARE(Session()->GetPendingXmlLifetime(), CIdsObject::PendingXmlMilliseconds);
    // Five milliseconds let the stale row wait for a real expiry instead of reaching into the
    // session's clock.
    const int lifetime = stale ? 5 : CIdsObject::PendingXmlMilliseconds;
    Session()->SetPendingXmlLifetime(lifetime);
    QSignalSpy userInfo(Session(), &CIdsObject::UserInfoChanged);
    QVERIFY(m_peer->sendFrame(DealingPeer::Data, 216, Chunk("<File MinLotUSD=\"2000\" Dep", false)));
    QTRY_VERIFY(Session()->HasPendingXml());
    // This clock starts after the session has shown the pending text, so once it has run for the
    // lifetime, the text is at least that old for the session as well.
    QElapsedTimer pending;
    pending.start();
    if (stale)
        QTRY_VERIFY(pending.hasExpired(lifetime));
    QVERIFY(m_peer->sendFrame(DealingPeer::Data, 216,
        Chunk("<File MinLotUSD=\"2000\" MaxLotUSD=\"900000\" MinStepUSD=\"1000\" Deposit=\"7100\"/>", true)));
    QTRY_VERIFY(!Session()->HasPendingXml());
    // Both rows see one signal: the joined text ends the pending message and is handled too,
    // broken as it is. Only the deposit below tells the two cases apart.
    QTRY_COMPARE(userInfo.count(), 1);
    // 7100 is taken only when the second message stood on its own. Joined to the fresh half
    // message it must not arrive as the deposit.
    QCOMPARE(Session()->GetUserDepo() == 7100.0, stale);
}

void tst_SessionPeer::xmlRequoteReachesItsDeal()
{
    // On a server of the XML dialect an instant deal's requote comes as XML: only the one under
    // the deal's process id is taken, its text rate scaled by the instrument's precision.
    LogIn(QStringLiteral("d192f"));
    QVERIFY(Session()->IsInstant());
    QVERIFY(m_window->GetDealSession());
    // The client that keeps the running deal. Its state shows whether the deal was sent, how many
    // requotes it took and at what rate.
    ExInstantClient* client = m_window->GetDealSession()->GetInstantClient();
    // An instrument without a position, so that the deal is sent rather than shown in the form.
    const instruments::Item* item = nullptr;
    // Stops at the first instrument without an open position, since item becomes set. GetPosition
    // fills the scratch record open, which is not used further.
    for (int i = 0; i < Session()->GetCountListInstrument() && !item; ++i) {
        CPositionNlf open;
        const instruments::Item* candidate = Session()->GetInstruments().at(i);
        if (candidate && !Session()->GetPosition(candidate->GetId(), open))
            item = candidate;
    }
    QVERIFY(item);
    DealingMakeDealData buy;
    std::memset(&buy, 0, sizeof buy);
    // The lot has to reach both the minimum and the step. With a minimum of 10000 and a step of
    // 1000 it would be 10000.
    buy.lot = std::max<int64_t>(item->GetMinLot(), item->GetStepLot());
    const QByteArray name = item->GetIdentifier().toLatin1();
    // Copies the name without its end mark. The memset above has already put zeros behind it, so
    // it still ends properly as long as it is shorter than the field.
    std::memcpy(buy.identifier, name.constData(), size_t(name.size()));
    buy.direction = DealBuy;
    buy.withoutProfitLimit = buy.withoutLossLimit = 1;
    CommonDealingRequest request { int32_t(DealingRequestTypes::MakeDeal), Session(), &buy };
    // Answer 0 means the request was taken. The client is busy straight afterwards, before any
    // server reply.
    QCOMPARE(::ReceiveMessage(Module()->GetEventInterface(), ZQDEALING_REQUEST, P(&request), 0), 0);
    QVERIFY(client->IsBusy());
    QTRY_COMPARE(Sent(DealingPeer::Dealer, 216).type, 216);
    // The first four bytes of an XML frame hold the process id, in the same header layout that
    // Chunk writes. The server's answer must repeat it to reach this deal.
    const int processId = qFromLittleEndian<qint32>(Sent(DealingPeer::Dealer, 216).body.constData());
    QCOMPARE(processId, client->GetDealParams().GetProcessId());

    const QByteArray offer = "<P Rate=\"1.2345\" TimeOut=\"3000\"/>";
    // The offer for a foreign process goes out first on the same link. If ids were not compared,
    // it would raise the requote count to 2 once both are handled.
    QVERIFY(m_peer->sendFrame(DealingPeer::Data, 216, Chunk(offer, true, 18, processId + 1)));
    QVERIFY(m_peer->sendFrame(DealingPeer::Data, 216, Chunk(offer, true, 18, processId)));
    QTRY_COMPARE(client->GetDealParams().GetRequoteCount(), 1);
    // The text rate becomes a whole number by the instrument's precision: with four places 1.2345
    // gives 12345. lround is needed because the product in floating point can lie just under the
    // whole number.
    QCOMPARE(
        client->GetDealParams().GetRate(), int(std::lround(1.2345 * std::pow(10.0, item->GetPrecision()))));
    // A requote does not end the deal; the client goes on waiting for a decision.
    QVERIFY(client->IsBusy());
}

void tst_SessionPeer::confirmedDealSelectsItsRow()
{
    // On a server of the XML dialect an instant deal goes out and is confirmed as XML.
    LogIn(QStringLiteral("d192f"));
    QVERIFY(Session()->IsInstant());
    // Replaces the fixture's positions with two known ones, so that instruments 1 and 2 each have
    // a row and the rows can be told apart by id.
    const QByteArray list = "<P><PositionsList>"
                            "<PositionsItem InstrId=\"1\" Lot=\"10000\" Price=\"13700\"/>"
                            "<PositionsItem InstrId=\"2\" Lot=\"20000\" Price=\"15500\"/>"
                            "</PositionsList></P>";
    QVERIFY(m_peer->sendFrame(DealingPeer::Data, 216, Chunk(list, true, 3)));
    Gui::FormPosition* panel = m_window->GetFormPosition();
    ViewModel::List* rows = panel->GetPositionList();
    QTRY_COMPARE(rows->count(), 2);
    const instruments::Item* first = Session()->getInstrumentForId(1);
    const instruments::Item* second = Session()->getInstrumentForId(2);
    QVERIFY(first && second);
    // The user's row is the first instrument's.
    for (int row = 0; row < rows->count(); ++row)
        if (panel->GetPosition(row)->getInstrId() == first->GetId())
            rows->setSelectedItem(row);
    // The starting point matters: the current instrument is the first, so the change to the second
    // below can only come from the confirmed deal.
    QCOMPARE(m_window->GetCurrentExInstr(), first);

    // The trade table buys more of the second instrument at one click; the server confirms it.
    zqdChangeExPos buy;
    // Zeroed first, so the name copied below without its end mark is still terminated.
    std::memset(&buy, 0, sizeof buy);
    buy.dealingInterface = Module()->GetEventInterface();
    buy.session = Session();
    const QByteArray name = second->GetIdentifier().toLatin1();
    std::memcpy(buy.instrument, name.constData(), size_t(name.size()));
    buy.direction = DealBuy;
    buy.lot = std::max<int64_t>(second->GetMinLot(), second->GetStepLot());
    // The hook's list still holds forms of earlier steps and tests, and the confirmation is
    // searched for in it further down.
    m_dialogs.clear();
    QCOMPARE(::ReceiveMessage(Module()->GetEventInterface(), ZQDEALING_SET_EX_POSITION, P(&buy), 0), 0);
    QTRY_COMPARE(Sent(DealingPeer::Dealer, 216).type, 216);
    // The confirmation has to carry the id the deal was sent under, which stands in the first four
    // bytes of the frame.
    const int processId = qFromLittleEndian<qint32>(Sent(DealingPeer::Dealer, 216).body.constData());
    QVERIFY(m_peer->sendFrame(DealingPeer::Data, 216,
        Chunk("<P InstrumentId=\"2\" Lot=\"30000\" Rate=\"15510\"/>", true, 17, processId)));
    // The confirmation shows, and the panel's row is the deal's instrument.
    QTRY_VERIFY(m_dialogs.contains(QStringLiteral("Gui::FormDealConfirmation")));
    QTRY_COMPARE(m_window->GetCurrentExInstr(), second);
    // The panel is asked as well as the window: the selected row itself must have moved, not just
    // the window's idea of the current instrument.
    QCOMPARE(panel->GetPosition(rows->selectedItem())->getInstrId(), second->GetId());
}

void tst_SessionPeer::insufficientFundsOfferTheFundingLink()
{
    // The module's own English texts, as the terminal's translator gives them.
    BuiltInTexts texts;
    QCoreApplication::installTranslator(&texts);
    // Declared after the translator, so it runs first and takes the translator out of the
    // application while it still exists.
    const auto keys = qScopeGuard([&texts] { QCoreApplication::removeTranslator(&texts); });
    // The brand's client cabinet is where a real account is funded.
    const QString cabinet = QStringLiteral("https://cabinet.example/zq?plugin=login&lang=eng");
    // The address is captured by value, because the answer stays with the core after this
    // statement. The module gets it only when it reads its customisation.
    m_core.answer(CORE_GET_ACCOUNT_INFO, [cabinet](ZQ_WPARAM p1, ZQ_LPARAM) {
        Common::SetFixedUtf16Text(reinterpret_cast<csmNameGetAccountData*>(p1)->clientCabinet, cabinet);
        return 0;
    });
    // Puts back a neutral answer and makes the module read it, since the customisation belongs to
    // the module and would otherwise keep the cabinet for later tests.
    const auto forget = qScopeGuard([this] {
        m_core.answer(CORE_GET_ACCOUNT_INFO, [](ZQ_WPARAM, ZQ_LPARAM) { return 0; });
        Module()->ReadCustomization();
    });
    Module()->ReadCustomization();
    LogIn();
    // A real-money account with nothing on it.
    QSignalSpy userInfo(Session(), &CIdsObject::UserInfoChanged);
    // Virtuall 0 makes the account a real one and Deposit 0 leaves it without money; both are
    // needed for the offer to fund it.
    QVERIFY(m_peer->sendFrame(DealingPeer::Data, 216, Chunk("<File Virtuall=\"0\" Deposit=\"0\"/>", true)));
    QTRY_COMPARE(userInfo.count(), 1);
    QCOMPARE(Session()->GetTypeAccount(), int(CIdsObject::RealAccount));
    const instruments::Item* item = nullptr;
    for (int i = 0; i < Session()->GetCountListInstrument() && !item; ++i) {
        CPositionNlf open;
        const instruments::Item* candidate = Session()->GetInstruments().at(i);
        if (candidate && !Session()->GetPosition(candidate->GetId(), open))
            item = candidate;
    }
    QVERIFY(item);
    DealingMakeDealData buy;
    std::memset(&buy, 0, sizeof buy);
    buy.lot = std::max<int64_t>(item->GetMinLot(), item->GetStepLot());
    const QByteArray name = item->GetIdentifier().toLatin1();
    std::memcpy(buy.identifier, name.constData(), size_t(name.size()));
    buy.direction = DealBuy;
    buy.withoutProfitLimit = buy.withoutLossLimit = 1;
    CommonDealingRequest request { int32_t(DealingRequestTypes::MakeDeal), Session(), &buy };
    m_messages.clear();
    // Answer 1 means the deal was refused. The one message in the list is the reason given, so the
    // list is emptied just before.
    QCOMPARE(::ReceiveMessage(Module()->GetEventInterface(), ZQDEALING_REQUEST, P(&request), 0), 1);
    QCOMPARE(m_messages.size(), 1);
    // The expected text comes from the same translation key as the form's, with the cabinet's
    // address in place of %1. It is compared as a beginning only, because a code follows it.
    const QString expected = Module()->tr("id1453").replace(QLatin1String("%1"), cabinet);
    QVERIFY2(m_messages[0].startsWith(expected), qPrintable(m_messages[0]));
    QVERIFY2(
        m_messages[0].contains(QStringLiteral("<a href=\"%1\">").arg(cabinet)), qPrintable(m_messages[0]));
    QVERIFY2(m_messages[0].endsWith(QLatin1String(": M123")), qPrintable(m_messages[0]));
}

void tst_SessionPeer::registrationRequestIsOneAWindow()
{
    // A second window of the same module, made the same way as in init, to show that the limit
    // holds per window.
    zqwcCreateComponent create { nullptr, nullptr, nullptr, 0 };
    QCOMPARE(
        ::ReceiveMessage(&Module()->GetComponentManager(), ZQ_WINDOW_COMPONENT_CREATE, P(&create), 0), 0);
    auto* other = static_cast<CWidgetIdsStandart*>(create.component);
    // Removes the second window and puts the common hook back, even when a check fails. The hook
    // below refers to locals of this function and must not outlive it.
    const auto close = qScopeGuard([this, other] {
        ::ReceiveMessage(&Module()->GetComponentManager(), ZQ_WINDOW_COMPONENT_DELETE, P(other), 0);
        InstallDialogHook();
    });
    // While the first window's request is open: the other window asks its own, the first may not
    // ask again.
    QStringList seen;
    bool nested = false;
    // The first call runs while the first window's form is open, and asks both windows again from
    // inside it. Those requests call the hook anew when a form is shown, so it has to tell the
    // levels apart.
    Gui::DialogPresenter::SetHook([&](QDialog& dialog) {
        auto* host = qobject_cast<Gui::BaseQmlFormDialog*>(&dialog);
        seen << (host && host->GetForm() ? QString::fromLatin1(host->GetForm()->metaObject()->className())
                                         : QStringLiteral("?"));
        // Ends the inner form at once. nested is set before the inner requests are made, without
        // which they would go on calling each other.
        if (nested)
            return int(QDialog::Accepted);
        nested = true;
        int answer = -1;
        seen << QStringLiteral("other %1").arg(other->ShowFormDemoRequestRegistration(false, answer));
        seen << QStringLiteral("answer %1").arg(answer);
        // The window whose form is still open refuses: the call returns false, no form is added to
        // the list, and answer is overwritten with 0. That is why "answer 1" turns into "answer 0"
        // in the expected list.
        seen << QStringLiteral("same %1").arg(m_window->ShowFormDemoRequestRegistration(false, answer));
        seen << QStringLiteral("answer %1").arg(answer);
        return int(QDialog::Rejected);
    });
    int result = -1;
    QVERIFY(m_window->ShowFormDemoRequestRegistration(false, result));
    QCOMPARE(result, int(QDialog::Rejected));
    // Read in order: the outer form, the inner form of the other window, that window's success
    // with Accepted (1), then the refusal of the same window.
    QCOMPARE(seen,
        (QStringList { "Gui::FormDemoRequestRegistration", "Gui::FormDemoRequestRegistration", "other 1",
            "answer 1", "same 0", "answer 0" }));
    // Once closed, the window asks again.
    nested = true;
    QVERIFY(m_window->ShowFormDemoRequestRegistration(false, result));
    QCOMPARE(result, int(QDialog::Accepted));
}

void tst_SessionPeer::droppedDealerLinkIsReported()
{
    LogIn();
    QSignalSpy gone(Session(), &CIdsObject::DealerDisconnected);
    m_firstConnection = m_peer->connections().size();
    // The server drops the dealer link and keeps listening on both addresses.
    m_peer->drop(DealingPeer::Dealer);
    // Allows ten seconds, as the loss is noticed through a real connection being closed.
    QTRY_COMPARE_WITH_TIMEOUT(gone.count(), 1, 10000);
    // The session logs in again on the next address, still logged in.
    QVERIFY(QTest::qWaitFor(
        [this] {
            // The new dealer link must be on the secondary address and must begin with 164, so the
            // session has both moved on and sent its login again.
            const auto* dealer = m_peer->current(DealingPeer::Dealer);
            return dealer && dealer->secondary && !m_peer->frames(DealingPeer::Dealer).empty()
                && m_peer->frames(DealingPeer::Dealer).front().type == 164;
        },
        10000));
    QVERIFY(Session()->IsLogIn());
    // Reconnecting does not report the loss a second time.
    QCOMPARE(gone.count(), 1);
}

void tst_SessionPeer::dealOptionsGiveTheCancelDelay()
{
    // The deal options (215) say how long an instant deal waits before it may be cancelled.
    LogIn();
    QTRY_VERIFY(Session()->IsAuthorizationCompleted());
    QVERIFY(m_window->GetDealSession());
    // Before the options arrive the delay is -1.
    QCOMPARE(m_window->GetDealSession()->GetCancelDelay(), -1);
    const QByteArray text = "<File BtnCancelInstant=\"2500\" AnalyticsWebRefreshCode=\"7\"/>";
    // Three bytes stand before the text: a zero byte and then the length in 16 bits. This is not
    // the 15-byte header that Chunk writes for frame 216.
    QByteArray body(3, 0);
    qToLittleEndian<quint16>(quint16(text.size()), body.data() + 1);
    QSignalSpy changed(Session(), &CIdsObject::DealOptionsChanged);
    QVERIFY(m_peer->sendFrame(DealingPeer::Dealer, 215, body + text));
    QTRY_COMPARE(changed.count(), 1);
    QCOMPARE(Session()->GetDealOptions().GetButtonCancelInstant(), 2500);
    QCOMPARE(Session()->GetDealOptions().GetAnalyticsWebRefreshCode(), 7);
    // The deal session of the window gives the new delay without being told by the test, so it
    // follows the options of the account session.
    QCOMPARE(m_window->GetDealSession()->GetCancelDelay(), 2500);
}

void tst_SessionPeer::confirmationsReachTheirSignals_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QString>("signal");
    QTest::addColumn<int>("instrument");
    // The two helpers make bodies for the two dialects: the bytes of a binary fixture as they are,
    // or an XML fixture wrapped as one final chunk with its sub-note.
    const auto binary = [](const char* name) { return Fixture(ZQ_PROTOCOL_FIXTURES, name); };
    const auto xml = [](const char* name, int subNote) {
        return Chunk(Fixture(ZQ_PROTOCOL_FIXTURES, name), true, subNote);
    };
    // "instrument" is the id the signal must carry. It is -1 where the id is not compared, and for
    // the requote row it is the process id 41. Frames 148 and 149 use the same fixture, which
    // shows that the frame's number, not its body, decides between a deal and an order.
    QTest::newRow("148 deal at a price") << 148 << binary("confirm_148.bin") << "deal" << 1;
    QTest::newRow("178 deal, extended") << 178 << binary("confirm_178.bin") << "deal" << 2;
    QTest::newRow("180 deal with commission") << 180 << binary("confirm_180.bin") << "deal" << 5;
    QTest::newRow("149 order") << 149 << binary("confirm_148.bin") << "order" << 1;
    QTest::newRow("179 order, extended") << 179 << binary("confirm_178.bin") << "order" << 2;
    QTest::newRow("XML 17 deal") << 216 << xml("dealconfirm.xml", 17) << "deal" << 2;
    QTest::newRow("XML 27 order") << 216 << xml("orderconfirm.xml", 27) << "order" << 1;
    QTest::newRow("XML 23 price") << 216 << xml("price.xml", 23) << "price" << 2;
    QTest::newRow("151 price") << 151 << binary("price_151.bin") << "price" << -1;
    QTest::newRow("XML 18 requote, by process id")
        << 216 << Chunk("<P Rate=\"1.2345\" TimeOut=\"3000\"/>", true, 18, 41) << "requote" << 41;
}

void tst_SessionPeer::confirmationsReachTheirSignals()
{
    // Deal confirmations, order changes and prices of either dialect become the signals the deal
    // clients follow, each once.
    QFETCH(int, type);
    QFETCH(QByteArray, body);
    QFETCH(QString, signal);
    QFETCH(int, instrument);
    // A fixture that could not be read would be an empty body, and the failure would then look
    // like a fault in the session.
    QVERIFY(!body.isEmpty());
    LogIn();
    QTRY_VERIFY(Session()->IsAuthorizationCompleted());
    // Signal name to the ids received. One key at the end means one kind of signal, and the length
    // of its list shows how often it came.
    QMap<QString, QList<int>> seen;
    connect(Session(), &CIdsObject::DealConfirmed, this,
        [&seen](const CChangePosNlf& change) { seen[QStringLiteral("deal")] << change.getInstrId(); });
    connect(Session(), &CIdsObject::OrderChange, this,
        [&seen](const CChangePosNlf& change) { seen[QStringLiteral("order")] << change.getInstrId(); });
    connect(Session(), &CIdsObject::XmlRequoteReceived, this,
        [&seen](const Common::CSettings&, int processId) { seen[QStringLiteral("requote")] << processId; });
    connect(Session(), &CIdsObject::DealPriceReceived, this,
        [&seen](const CPrice& price) { seen[QStringLiteral("price")] << price.GetInstrumentId(); });
    // XML arrives on the data link here and the binary confirmations on the dealer link.
    const DealingPeer::Link link = type == 216 ? DealingPeer::Data : DealingPeer::Dealer;
    QVERIFY(m_peer->sendFrame(link, type, body));
    QTRY_COMPARE(seen.value(signal).size(), 1);
    if (instrument >= 0)
        QCOMPARE(seen.value(signal).first(), instrument);
    // No other signal of the four may have fired for the same frame.
    QCOMPARE(seen.size(), 1);
    // The handlers write into a local map, so they are taken off before it goes out of scope.
    disconnect(Session(), nullptr, this, nullptr);
}

void tst_SessionPeer::dealerMessageIsAnswered_data()
{
    QTest::addColumn<QByteArray>("needReply");
    QTest::addColumn<bool>("answered");
    // A message without the attribute is answered just as one with 1; only an explicit 0
    // suppresses the reply.
    QTest::newRow("without NeedReply") << QByteArray() << true;
    QTest::newRow("NeedReply 1") << QByteArray(" NeedReply=\"1\"") << true;
    QTest::newRow("NeedReply 0") << QByteArray(" NeedReply=\"0\"") << false;
}

void tst_SessionPeer::dealerMessageIsAnswered()
{
    QFETCH(QByteArray, needReply);
    QFETCH(bool, answered);
    LogIn();
    QTRY_VERIFY(Session()->IsAuthorizationCompleted());
    QSignalSpy messages(Session(), &CIdsObject::DealerMessageXml);
    // The id 12345678901 does not fit in 32 bits, so the test fails if it passes through an int on
    // its way in or back out.
    const QByteArray xml
        = "<File MessageType=\"4\" MessageId=\"12345678901\" MessageBody=\"Hello\"" + needReply + "/>";
    QVERIFY(m_peer->sendFrame(DealingPeer::Data, 216, Chunk(xml, true, 28)));
    QTRY_COMPARE(messages.count(), 1);
    QCOMPARE(messages.at(0).at(0).toLongLong(), 12345678901LL);
    QCOMPARE(messages.at(0).at(1).toString(), QStringLiteral("Hello"));
    if (answered) {
        // The reply must be the first XML message on the data link, and it names the message by
        // repeating its id and type.
        QTRY_COMPARE(m_peer->xmlMessages(DealingPeer::Data).size(), 1);
        const QString reply = m_peer->xmlMessages(DealingPeer::Data).first();
        QVERIFY2(reply.contains(QStringLiteral("MessageId=\"12345678901\"")), qPrintable(reply));
        QVERIFY2(reply.contains(QStringLiteral("MessageType=\"4\"")), qPrintable(reply));
    } else {
        // Silence can only be shown by waiting and then finding no XML message.
        QTest::qWait(200);
        QCOMPARE(m_peer->xmlMessages(DealingPeer::Data).size(), 0);
    }
}

void tst_SessionPeer::accountServicesSendTheirFrames_data()
{
    // "data" is the token that opens the login and so sets the account's options; "operation"
    // names a call in the test below; "answer" is its return value. A "type" of 0 means that no
    // frame may go out at all.
    QTest::addColumn<QString>("data");
    QTest::addColumn<QString>("operation");
    QTest::addColumn<int>("answer");
    QTest::addColumn<int>("link");
    QTest::addColumn<int>("type");
    QTest::addColumn<QByteArray>("body");
    // What another reader finds in the body: a struct format or an XPath, then the reading.
    QTest::addColumn<QString>("reader");
    QTest::addColumn<QString>("reading");
    QByteArray deposit(4, 0);
    // 1000.5 has an exact float value, so reading the four bytes back gives the same text and
    // needs no tolerance.
    qToLittleEndian<float>(1000.5f, deposit.data());
    const CBodyChangePassword password("1", "n3w");
    const QByteArray change(reinterpret_cast<const char*>(password.GetBody()), password.GetLenBody());
    QTest::newRow("deposit as a float") << "d192"
                                        << "deposit" << 0 << int(DealingPeer::Data) << 162 << deposit << "<f"
                                        << "1000.5";
    // The same call as the row above, on an account opened with "d192f": the deposit now goes as
    // an XML frame, and the expected body is a part of its text instead of the whole.
    QTest::newRow("deposit as XML") << "d192f"
                                    << "deposit" << 0 << int(DealingPeer::Data) << 216
                                    << QByteArray("DepositValue=\"1000.5\"") << "string(/P/@DepositValue)"
                                    << "1000.5";
    QTest::newRow("skill level") << "d192s"
                                 << "level" << 0 << int(DealingPeer::Data) << 219
                                 << QByteArray("\x03\0\0\0", 4) << "<ii" << QString();
    QTest::newRow("skill level without the option")
        << "d192"
        << "level" << 0 << int(DealingPeer::Data) << 0 << QByteArray() << QString() << QString();
    QTest::newRow("study") << "d192s"
                           << "study" << 0 << int(DealingPeer::Data) << 216 << QByteArray("NewIsStudy=\"1\"")
                           << "string(/P/@NewIsStudy)"
                           << "1";
    QTest::newRow("study without the option")
        << "d192"
        << "study" << 0 << int(DealingPeer::Data) << 0 << QByteArray() << QString() << QString();
    QTest::newRow("link") << "d192"
                          << "link" << 0 << int(DealingPeer::Dealer) << 220
                          << QByteArray("\x07\0\0\0\x03\0", 6) << "<iH"
                          << "7 3";
    QTest::newRow("password") << "d192"
                              << "password" << 0 << int(DealingPeer::Dealer) << 161 << change << QString()
                              << QString();
    QTest::newRow("password on the data link")
        << "d192"
        << "password data" << 0 << int(DealingPeer::Data) << 171 << change << QString() << QString();
    // A carriage return in the new password makes the call answer 1, and nothing reaches the
    // server.
    QTest::newRow("password with a carriage return")
        << "d192"
        << "bad password" << 1 << int(DealingPeer::Dealer) << 0 << QByteArray() << QString() << QString();
    // The expected body is built with the language and system name of the machine the test runs
    // on, since those go into the frame too.
    const CGMStatistics statistics(OperGameModeDeal, static_cast<unsigned char>(GetTypeLanguage()),
        Common::GetInfoOS(), QStringLiteral("GameMode"));
    QTest::newRow("game statistics of the account")
        << "d192"
        << "statistics" << 0 << int(DealingPeer::Dealer) << 184
        << QByteArray(statistics.getBody(), statistics.getLenBody()) << QString() << QString();
    // Study actions are told only in study mode.
    QTest::newRow("study action outside study")
        << "d192s"
        << "action" << 0 << int(DealingPeer::Data) << 0 << QByteArray() << QString() << QString();
}

void tst_SessionPeer::accountServicesSendTheirFrames()
{
    QFETCH(QString, data);
    QFETCH(QString, operation);
    QFETCH(int, answer);
    QFETCH(int, link);
    QFETCH(int, type);
    QFETCH(QByteArray, body);
    QFETCH(QString, reader);
    QFETCH(QString, reading);
    LogIn(data);
    const auto on = DealingPeer::Link(link);
    // LogIn has already made frames on this link, so the test counts from here and later looks for
    // exactly one more.
    const size_t before = m_peer->frames(on).size();
    int result = 0;
    if (operation == QLatin1String("deposit"))
        result = Session()->ChangeVirtualDepo(1000.5);
    else if (operation == QLatin1String("level"))
        result = Session()->ChangeServerSkillLevel(3);
    else if (operation == QLatin1String("study"))
        Session()->ChangeIsStudy(true);
    else if (operation == QLatin1String("link"))
        Session()->RequestLink(3, 7);
    else if (operation == QLatin1String("password"))
        result = Session()->ChangePassword("n3w");
    else if (operation == QLatin1String("password data"))
        result = Session()->ChangePasswordNFA("n3w");
    else if (operation == QLatin1String("bad password"))
        result = Session()->ChangePassword("n3\rw");
    else if (operation == QLatin1String("statistics"))
        Session()->SendGmStatisticPacket(OperGameModeDeal);
    else if (operation == QLatin1String("action"))
        Session()->NotifyAboutStudyAction(QStringLiteral("DrawLineG"));
    QCOMPARE(result, answer);
    // For calls that must stay silent the frame count is compared after a pause, and the checks of
    // a body below are skipped.
    if (type == 0) {
        QTest::qWait(200);
        QCOMPARE(m_peer->frames(on).size(), before);
        return;
    }
    QTRY_COMPARE(m_peer->frames(on).size(), before + 1);
    const DealingPeer::Frame frame = m_peer->frames(on).back();
    QCOMPARE(frame.type, type);
    // Three ways to compare: XML by the attribute it must contain, 219 from byte 4 on because its
    // first four bytes are a new id each time, and the others byte for byte.
    if (type == 216) {
        QVERIFY2(m_peer->xmlMessages(on).last().contains(QString::fromLatin1(body)),
            qPrintable(m_peer->xmlMessages(on).last()));
    } else if (type == 219) {
        // A new process id, kept for the answer, then the level.
        QCOMPARE(frame.body.mid(4), body);
        // Succeeds only if the session stored the id it sent under 219, which is what lets it
        // recognise the server's answer later.
        QVERIFY(Session()->TakeRequestIdentifier(219, qFromLittleEndian<qint32>(frame.body.constData())));
    } else {
        QCOMPARE(frame.body, body);
    }
    // Reads the frame a second time with an outside reader, so a mistake shared by the sending
    // code and the expected body would still show. A reader starting with "string(" is an XPath;
    // the others are struct formats.
    if (reader.startsWith(QLatin1String("string(")))
        QCOMPARE(DealingTest::XpathReading(reader, m_peer->xmlMessages(on).last()), reading);
    else if (type == 219)
        QCOMPARE(DealingTest::StructReading(reader, frame.body),
            QStringLiteral("%1 3").arg(qFromLittleEndian<qint32>(frame.body.constData())));
    else if (!reader.isEmpty())
        QCOMPARE(DealingTest::StructReading(reader, frame.body), reading);
}

void tst_SessionPeer::skillLevelAnswerIsTakenOnce()
{
    LogIn(QStringLiteral("d192s"));
    Session()->ChangeServerSkillLevel(3);
    QTRY_COMPARE(Sent(DealingPeer::Data, 219).type, 219);
    // The id of the request, which the server's answer must repeat. The level itself follows it at
    // offset 4.
    const int id = qFromLittleEndian<qint32>(Sent(DealingPeer::Data, 219).body.constData());
    QVERIFY(m_peer->sendFrame(DealingPeer::Data, 216, Chunk("<P SkillLevel=\"3\"/>", true, 4, id)));
    QTRY_COMPARE(Session()->GetServerSkillLevel(), 3);
    // The same answer again finds no request and leaves the level.
    QSignalSpy messages(Session(), &CIdsObject::DealerMessageXml);
    // Sent under the id that has already been used up, with another level, so that taking it by
    // mistake would be visible as 2.
    QVERIFY(m_peer->sendFrame(DealingPeer::Data, 216, Chunk("<P SkillLevel=\"2\"/>", true, 4, id)));
    // A later message shows that the answer before it was handled.
    QVERIFY(
        m_peer->sendFrame(DealingPeer::Data, 216, Chunk("<P MessageBody=\"x\" NeedReply=\"0\"/>", true, 28)));
    // Frames of one link are handled in order, so when this message has arrived the second answer
    // has been dealt with, and no fixed wait is needed.
    QTRY_COMPARE(messages.count(), 1);
    QCOMPARE(Session()->GetServerSkillLevel(), 3);
}

void tst_SessionPeer::skillLevelOfferLoadsStoredMessage_data()
{
    QTest::addColumn<QByteArray>("offer");
    QTest::addColumn<int>("message");
    // "message" is the id of the stored message the offer must load, or 0 for none. The rows show
    // the conditions: study mode is on, and the offer is neither the current level nor 1.
    QTest::newRow("offer of 5 in study")
        << QByteArray("SkillLevel=\"1\" IsStudy=\"1\" OfferSkillLevel=\"5\"") << 211;
    QTest::newRow("offer of 2 in study")
        << QByteArray("SkillLevel=\"1\" IsStudy=\"1\" OfferSkillLevel=\"2\"") << 205;
    QTest::newRow("offer of 4 in study")
        << QByteArray("SkillLevel=\"3\" IsStudy=\"1\" OfferSkillLevel=\"4\"") << 207;
    QTest::newRow("offer of the current level")
        << QByteArray("SkillLevel=\"2\" IsStudy=\"1\" OfferSkillLevel=\"2\"") << 0;
    QTest::newRow("offer of 1") << QByteArray("SkillLevel=\"3\" IsStudy=\"1\" OfferSkillLevel=\"1\"") << 0;
    QTest::newRow("outside study") << QByteArray("SkillLevel=\"3\" IsStudy=\"0\" OfferSkillLevel=\"5\"") << 0;
}

void tst_SessionPeer::skillLevelOfferLoadsStoredMessage()
{
    QFETCH(QByteArray, offer);
    QFETCH(int, message);
    void* store = m_core.addPeer("MessageStoreComponent", "QUORVEL", "MessageStore");
    // Copies the whole request while the call runs; the checks read the copy after the sender's
    // record has gone.
    m_core.copyRecord(MSG_PROVIDER_LOAD_MSG, sizeof(MsgMessageToLoad));
    LogIn(QStringLiteral("d192s"));
    // The login itself loads messages and may switch levels. Both lists are emptied here, so what
    // follows belongs to the offer.
    m_core.take(MSG_PROVIDER_LOAD_MSG);
    m_core.take(MWI_SWITCH_TO_LEVEL);
    QVERIFY(m_peer->sendFrame(DealingPeer::Data, 216, Chunk("<P " + offer + "/>", true, 4)));
    // Waits until either value has left 1, its starting point. Every row sends a level or an offer
    // other than 1, so this ends as soon as the frame is handled.
    QTRY_VERIFY(
        Session()->GetSkillOptions().GetOfferSkillLevel() != 1 || Session()->GetServerSkillLevel() != 1);
    // The sales prompts of the login may reach the store meanwhile: they are not the offer's.
    auto loads = m_core.take(MSG_PROVIDER_LOAD_MSG);
    // Keeps only requests of type 3 and drops the ids 201 and 202 among them. What remains is
    // compared with the offer's one message.
    loads.erase(std::remove_if(loads.begin(), loads.end(),
                    [](const auto& load) {
                        const auto& request = load.template as<MsgMessageToLoad>();
                        return request.type != 3 || request.id == 201 || request.id == 202;
                    }),
        loads.end());
    // Taken out before the checks, because a failed check returns at once and would leave the
    // store in the core for later tests.
    m_core.removePeers("MessageStoreComponent");
    QCOMPARE(int(loads.size()), message ? 1 : 0);
    if (message) {
        QCOMPARE(loads[0].object, store);
        QCOMPARE(loads[0].as<MsgMessageToLoad>().id, message);
        QCOMPARE(int(loads[0].as<MsgMessageToLoad>().type), 3);
    }
    // The program, at level 1, follows the server's level.
    const int level = Session()->GetServerSkillLevel();
    const auto switches = m_core.take(MWI_SWITCH_TO_LEVEL);
    // One switch when the server's level differs from 1, and none when it is 1 already. In the row
    // with SkillLevel 3 and an offer of 4 the switch is to 3, while the message is 207: the offer
    // does not change the level.
    QCOMPARE(int(switches.size()), level != 1 ? 1 : 0);
    if (level != 1)
        QCOMPARE(int(switches[0].p1), level);
}

void tst_SessionPeer::levelChangeLoadsStoredMessage_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::addColumn<bool>("loads");
    // Only reaching 5 from another level loads the message. Staying at 5 does not count as
    // reaching it.
    QTest::newRow("4 to 5") << 4 << 5 << true;
    QTest::newRow("5 to 5") << 5 << 5 << false;
    QTest::newRow("3 to 4") << 3 << 4 << false;
}

void tst_SessionPeer::levelChangeLoadsStoredMessage()
{
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(bool, loads);
    m_core.addPeer("MessageStoreComponent", "QUORVEL", "MessageStore");
    m_core.copyRecord(MSG_PROVIDER_LOAD_MSG, sizeof(MsgMessageToLoad));
    m_core.take(MSG_PROVIDER_LOAD_MSG);
    // Called directly and without a finished login, so the levels are exactly those of the row.
    Session()->LevelChanged(from, to);
    const auto sent = m_core.take(MSG_PROVIDER_LOAD_MSG);
    m_core.removePeers("MessageStoreComponent");
    QCOMPARE(int(sent.size()), loads ? 1 : 0);
    if (loads) {
        QCOMPARE(sent[0].as<MsgMessageToLoad>().id, 166);
        QCOMPARE(int(sent[0].as<MsgMessageToLoad>().type), 1);
    }
}

void tst_SessionPeer::levelCheck_data()
{
    QTest::addColumn<QString>("login");
    QTest::addColumn<int>("current");
    QTest::addColumn<int>("next");
    QTest::addColumn<bool>("allowed");
    const QString quote = QStringLiteral("d1 x1 d90 d5 d209");
    const QString instant = QStringLiteral("d192 x192 x172 x185 d90 d5 d209");
    // With quoting by request the step to 4 is refused, from 3 as well as from 2, while 4 to 5
    // passes. With instant execution or before the login nothing is refused.
    QTest::newRow("3 to 4 by request for quote") << quote << 3 << 4 << false;
    QTest::newRow("4 to 5 by request for quote") << quote << 4 << 5 << true;
    QTest::newRow("2 to 4 by request for quote") << quote << 2 << 4 << false;
    QTest::newRow("3 to 4 by instant execution") << instant << 3 << 4 << true;
    QTest::newRow("3 to 4 before the login") << QString() << 3 << 4 << true;
}

void tst_SessionPeer::levelCheck()
{
    QFETCH(QString, login);
    QFETCH(int, current);
    QFETCH(int, next);
    QFETCH(bool, allowed);
    BuiltInTexts builtIn;
    QCoreApplication::installTranslator(&builtIn);
    const auto keys = qScopeGuard([&builtIn] { QCoreApplication::removeTranslator(&builtIn); });
    if (!login.isEmpty()) {
        Play(login);
        QTRY_VERIFY(Session()->IsAuthorizationCompleted());
    }
    QStringList texts;
    const LevelCheckCallback callback = [&texts](const QString& text, CallbackStatus) { texts << text; };
    // The record holds only the address of the callback, which must therefore outlive each call
    // that gets the record.
    const mwiCheckItemLevel record { &callback, current, next };
    // The two questions are opposites: a change that is allowed needs no event, and a refused one
    // does.
    QCOMPARE(Session()->CheckLevelChange(&record), allowed);
    QCOMPARE(Session()->IsNeedToEmitLevelEvent(&record), !allowed);
    // The module asks every window's session the same.
    QCOMPARE(::ReceiveMessage(nullptr, MWI_CHECK_LEVEL_CHANGE, P(&record), 0), 0);
    // A refusal without a callback to call is logged by the module and answered 1.
    const mwiCheckItemLevel bare { nullptr, current, next };
    // The same levels without a callback: there is nobody to tell, so a refused change is reported
    // by the return value instead. With a callback the call above answers 0 even for a refusal.
    QCOMPARE(::ReceiveMessage(nullptr, MWI_CHECK_LEVEL_CHANGE, P(&bare), 0), allowed ? 0 : 1);
    const QString refusal = Module()->tr("id1242");
    // The refusal says what to do first.
    QVERIFY2(refusal.contains(QLatin1String("change the quotation mode")), qPrintable(refusal));
    // Three calls above carry the callback, and for a refused change the text arrives twice in
    // all.
    QCOMPARE(texts, allowed ? QStringList() : (QStringList { refusal, refusal }));
}

void tst_SessionPeer::studyAnswerIsTakenOnce()
{
    // Study mode on: the message store forgets what it loaded of the study messages.
    void* store = m_core.addPeer("MessageStoreComponent", "QUORVEL", "MessageStore");
    QList<int> forgotten;
    const auto dropStore = qScopeGuard([this] { m_core.removePeers("MessageStoreComponent"); });
    // Answers only calls to this store. The ids are copied during the call, and a null request
    // adds nothing because the loop condition tests it first.
    m_core.answer(store, MSG_PROVIDER_DEL_INFO_ABOUT_MSG, [&forgotten](ZQ_WPARAM p1, ZQ_LPARAM) {
        const auto* request = reinterpret_cast<const MsgInfoToDelete*>(p1);
        for (int i = 0; request && i < request->count; ++i)
            forgotten << request->ids[i];
        return 0;
    });
    LogIn(QStringLiteral("d192s"));
    QSignalSpy changed(Session(), &CIdsObject::IsStudyChanged);
    Session()->ChangeIsStudy(true);
    QTRY_COMPARE(Sent(DealingPeer::Data, 216).type, 216);
    const int id = qFromLittleEndian<qint32>(Sent(DealingPeer::Data, 216).body.constData());
    // Sub-note 5 under the id of the request: this is how the session knows it is the answer to
    // its own question.
    QVERIFY(m_peer->sendFrame(DealingPeer::Data, 216, Chunk("<P NewIsStudy=\"1\"/>", true, 5, id)));
    QTRY_COMPARE(changed.count(), 1);
    QVERIFY(Session()->GetIsInStudyMode());
    QCOMPARE(forgotten, (QList<int> { 205, 206, 207, 208, 211 }));
    // Study mode tells the server of the study actions the shell reports.
    QCOMPARE(::ReceiveMessage(nullptr, MWI_AUTO_LEVEL_SWITCH, 11, 0), 0);
    // The body is the length 9 and the nine letters. The literal is split in two because "D" is a
    // hex digit too, and "\x09D" would be read as one escape.
    QTRY_COMPARE(Sent(DealingPeer::Data, 223).body,
        QByteArray("\x09"
                   "DrawLineG"));
    QCOMPARE(m_messages.size(), 0);
    // The answer was taken: a second one is refused in the message form.
    QVERIFY(m_peer->sendFrame(DealingPeer::Data, 216, Chunk("<P NewIsStudy=\"0\"/>", true, 5, id)));
    // The id was used up by the first answer, so this one has no request to belong to. It ends in
    // a message form and does not change the mode.
    QTRY_COMPARE(m_messages.size(), 1);
    QVERIFY2(m_messages[0].startsWith(QStringLiteral("Change isStudy mode<br>")), qPrintable(m_messages[0]));
    QVERIFY2(m_messages[0].endsWith(QStringLiteral(": M109")), qPrintable(m_messages[0]));
    QVERIFY(m_peer->sendFrame(DealingPeer::Data, 216, Chunk("<P/>", true, 7)));
    // Sub-note 7 with an empty element ends study mode without an answer being due, and it does so
    // without a second IsStudyChanged.
    QTRY_VERIFY(!Session()->GetIsInStudyMode());
    QCOMPARE(changed.count(), 1);
}

void tst_SessionPeer::studyFormTurnsTheModeOnAndOff()
{
    // The trader options offer the study service: the form's check box and button, the sub-type
    // 5 request as xmllint reads it, the server's answer and the form's message.
    LogIn(QStringLiteral("d192s"));
    QVERIFY(Session()->IsInstant());
    QVERIFY(!Session()->GetIsInStudyMode());
    // The second pass starts from the mode the first one left on, so the same click on the check
    // box now switches it off.
    for (const bool on : { true, false }) {
        auto* form = new Gui::FormChangeIsStudy(Session());
        Gui::QmlFormDialog dialog(nullptr, form);
        dialog.show();
        // The clicks below are aimed at positions in the window, so it must be on screen and laid
        // out first.
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QSignalSpy accept(form, &Gui::BaseQmlForm::Accept);
        // Finds the item by name and clicks its centre in scene coordinates. A name that is not
        // found ends this helper only, not the test.
        const auto click = [form](const char* name) {
            QQuickItem* item = ZqTest::FindQuickItem(form->rootObject(), QLatin1String(name));
            QVERIFY2(item, name);
            QTest::mouseClick(form, Qt::LeftButton, Qt::NoModifier,
                item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint());
        };
        click("isStudy");
        QCOMPARE(form->isStudy(), on);
        // The first pass leaves its request in the list, so the number of messages is compared
        // with what was there before the click.
        const int before = m_peer->xmlMessages(DealingPeer::Data).size();
        m_messages.clear();
        click("actionButton");
        QCOMPARE(form->status(), Gui::BaseProcessForm::Process);
        QTRY_COMPARE(m_peer->xmlMessages(DealingPeer::Data).size(), before + 1);
        const QString request = m_peer->xmlMessages(DealingPeer::Data).last();
        QCOMPARE(DealingTest::XpathReading(QStringLiteral("string(/P/@NewIsStudy)"), request),
            QString::number(on ? 1 : 0));
        // The id is new for every request, so it is read from the newest frame in each pass; the
        // one from the first pass would be refused.
        const int id = qFromLittleEndian<qint32>(Sent(DealingPeer::Data, 216).body.constData());
        QVERIFY(m_peer->sendFrame(DealingPeer::Data, 216,
            Chunk(on ? "<P NewIsStudy=\"1\"/>" : "<P NewIsStudy=\"0\"/>", true, 5, id)));
        // Accept comes only after the server's answer. Until then the form stays in its Process
        // state.
        QTRY_COMPARE(accept.size(), 1);
        QCOMPARE(Session()->GetIsInStudyMode(), on);
        QCOMPARE(m_messages, QStringList { Module()->tr("id1284") });
    }
}

void tst_SessionPeer::loginStartsTheSalesPrompts()
{
    void* store = m_core.addPeer("MessageStoreComponent", "QUORVEL", "MessageStore");
    const auto dropStore = qScopeGuard([this] { m_core.removePeers("MessageStoreComponent"); });
    m_core.copyRecord(MSG_PROVIDER_LOAD_MSG, sizeof(MsgMessageToLoad));
    m_core.take(MSG_PROVIDER_LOAD_MSG);
    QStringList prompts;
    // Each call moves the newly recorded loads into prompts as "id/type" and returns the whole
    // list. Polling it therefore loses nothing and keeps the order in which the prompts came.
    const auto take = [&] {
        for (const auto& load : m_core.take(MSG_PROVIDER_LOAD_MSG))
            if (load.object == store)
                prompts << QStringLiteral("%1/%2")
                               .arg(load.as<MsgMessageToLoad>().id)
                               .arg(load.as<MsgMessageToLoad>().type);
        return prompts;
    };
    LogIn();
    // The login's two start records reach the worker a second apart: the start offer of the
    // account's kind, then the tip the session numbers.
    const QString offer = Session()->GetTypeAccount() == CIdsObject::RealAccount ? "1/2" : "2/2";
    const QString tip
        = QStringLiteral("%1/0").arg(Session()->GetComponentProperties()->GetCurrentNumberAbout());
    // The prompts come from a worker on its own timing, so the wait is generous. The tip is the
    // later of the two, which makes the check of the offer below sound.
    QTRY_VERIFY_WITH_TIMEOUT(take().contains(tip), 20000);
    // The offer must stand directly before the tip, so the list shows the order as well as the
    // presence of both.
    QCOMPARE(prompts.indexOf(offer), prompts.indexOf(tip) - 1);
    // A requote from the dealer link is offered its message.
    prompts.clear();
    // Frame 195 with 32 zero bytes is enough of a requote here; only the prompt "209/3" it
    // triggers is checked.
    QVERIFY(m_peer->sendFrame(DealingPeer::Dealer, 195, QByteArray(32, '\0')));
    QTRY_VERIFY_WITH_TIMEOUT(take().contains(QStringLiteral("209/3")), 20000);
}

void tst_SessionPeer::deadPositionsBecomeSalesRecords()
{
    void* store = m_core.addPeer("MessageStoreComponent", "QUORVEL", "MessageStore");
    const auto dropStore = qScopeGuard([this] { m_core.removePeers("MessageStoreComponent"); });
    m_core.copyRecord(MSG_PROVIDER_LOAD_MSG, sizeof(MsgMessageToLoad));
    m_core.take(MSG_PROVIDER_LOAD_MSG);
    QStringList prompts;
    const auto take = [&] {
        for (const auto& load : m_core.take(MSG_PROVIDER_LOAD_MSG))
            if (load.object == store)
                prompts << QStringLiteral("%1/%2")
                               .arg(load.as<MsgMessageToLoad>().id)
                               .arg(load.as<MsgMessageToLoad>().type);
        return prompts;
    };
    LogIn();
    // The login's start records have been through the window's prompts.
    const QString tip
        = QStringLiteral("%1/0").arg(Session()->GetComponentProperties()->GetCurrentNumberAbout());
    // The start prompts have to be through first, or they could be mistaken for those the position
    // list causes.
    QTRY_VERIFY_WITH_TIMEOUT(take().contains(tip), 20000);
    // A list with a position closed at its take-profit and one closed by neither limit: the
    // second is a margin call for the prompts, whose offer follows.
    const QString offer = Session()->GetTypeAccount() == CIdsObject::RealAccount ? "7/2" : "8/2";
    // Shows that the offer was not there before the list is sent, so finding it later proves the
    // cause.
    QVERIFY(!prompts.contains(offer));
    // Both items carry a ClosedId and count as closed. Only the first has HitTP, and the second
    // names no limit, with a loss of 3.
    const QByteArray list
        = "<P><PositionsList>"
          "<PositionsItem InstrId=\"1\" Lot=\"10000\" ClosedId=\"7\" HitTP=\"1\" ClosedPL=\"42.5\"/>"
          "<PositionsItem InstrId=\"2\" Lot=\"10000\" ClosedId=\"8\" ClosedPL=\"-3\"/>"
          "</PositionsList></P>";
    QVERIFY(m_peer->sendFrame(DealingPeer::Data, 216, Chunk(list, true, 3)));
    QTRY_VERIFY_WITH_TIMEOUT(take().contains(offer), 20000);
}

// The server closes the connection (59): the session stops and the form says why.
void tst_SessionPeer::serverCloseShowsTheForm()
{
    LogIn();
    QVERIFY(m_peer->sendFrame(DealingPeer::Data, 59, QByteArray()));
    QTRY_COMPARE(m_messages.size(), 1);
    // The form's text starts with the translated reason and ends with a code, so the two ends are
    // compared and the middle is left free.
    QVERIFY2(
        m_messages[0].startsWith(Module()->tr("Tr0174") + QStringLiteral("<br>")), qPrintable(m_messages[0]));
    QVERIFY2(m_messages[0].endsWith(QStringLiteral(": M125")), qPrintable(m_messages[0]));
    QTRY_VERIFY(m_posted.types.contains(64030));
}

void tst_SessionPeer::partnerAccountIsToldToMainWindow()
{
    // Empties the record of earlier messages, so that the login must have sent exactly the one
    // counted below.
    m_core.take(3540);
    LogIn();
    const auto told = m_core.take(3540);
    QCOMPARE(int(told.size()), 1);
    // Group 3 is told as 1 and any other group as 0; the session's own answer must agree.
    QCOMPARE(int(told[0].p1), Session()->GetGroupUser() == 3 ? 1 : 0);
    QCOMPARE(Session()->IsBrennicAccount(), Session()->GetGroupUser() == 3);
}

void tst_SessionPeer::positionChangesBecomeEvents()
{
    m_core.copyRecord(CORE_EMIT_EVENT, sizeof(ZQEvent), true);
    LogIn();
    // Takes the recorded events and keeps the codes 16008 to 16013 addressed to this session. They
    // are sorted because the test compares how many there are, not their order.
    const auto codes = [this] {
        QList<int> out;
        for (const auto& sent : m_core.take(CORE_EMIT_EVENT)) {
            const auto e = sent.as<ZQEvent>();
            if (e.receiverObject == Session() && e.code >= 16008 && e.code <= 16013)
                out << e.code;
        }
        std::sort(out.begin(), out.end());
        return out;
    };
    // The login has added positions of its own, and their events are thrown away here.
    codes();
    const int open = int(Session()->getDataPos().getCount());
    QVERIFY(open > 0);
    // The open positions go, the take-profit order of the first with them.
    QVERIFY(m_peer->sendFrame(DealingPeer::Data, 209, QByteArray()));
    // An empty 209 is a position list without entries, so the total lot falls to zero.
    QTRY_COMPARE(Session()->GetLot(), 0.0);
    QList<int> deleted = codes();
    // One 16012 for each position that went, at least one 16009 for an order, and nothing else:
    // the two counts together must make up the whole list.
    QCOMPARE(deleted.count(16012), open);
    QVERIFY(deleted.contains(16009));
    QCOMPARE(deleted.count(16012) + deleted.count(16009), int(deleted.size()));
    // The same list again brings everything back, now told as 16011 for positions and 16008 for
    // orders.
    Play(QStringLiteral("d209"));
    QTRY_VERIFY(Session()->GetLot() > 0);
    QList<int> added = codes();
    QCOMPARE(added.count(16011), open);
    QVERIFY(added.contains(16008));
    QCOMPARE(added.count(16011) + added.count(16008), int(added.size()));
}

void tst_SessionPeer::conversionToDemoIsAnnouncedOnce()
{
    m_core.copyRecord(CORE_EMIT_EVENT, sizeof(ZQEvent), true);
    LogIn();
    QSignalSpy userInfo(Session(), &CIdsObject::UserInfoChanged);
    // Counts the account-changed events for this session since the last call. Taking them also
    // empties the record, so each call covers one step.
    const auto changes = [this] {
        int count = 0;
        for (const auto& sent : m_core.take(CORE_EMIT_EVENT)) {
            const auto e = sent.as<ZQEvent>();
            count += e.code == ZQDEALING_EVENT_ACCOUNT_CHANGED && e.receiverObject == Session() ? 1 : 0;
        }
        return count;
    };
    // The login's own account events are not the conversion's.
    changes();
    QVERIFY(m_peer->sendFrame(DealingPeer::Data, 216, Chunk("<File IsTemporary=\"1\"/>", true)));
    // The user information signal marks that the frame has been handled; only then is a count of 0
    // or 1 events final.
    QTRY_COMPARE(userInfo.count(), 1);
    QCOMPARE(changes(), 0);
    // Going from temporary to not temporary is the change that is announced. The next frame says
    // the same again and announces nothing.
    QVERIFY(m_peer->sendFrame(DealingPeer::Data, 216, Chunk("<File IsTemporary=\"0\"/>", true)));
    QTRY_COMPARE(userInfo.count(), 2);
    QCOMPARE(changes(), 1);
    QVERIFY(m_peer->sendFrame(DealingPeer::Data, 216, Chunk("<File IsTemporary=\"0\"/>", true)));
    QTRY_COMPARE(userInfo.count(), 3);
    QCOMPARE(changes(), 0);
}

// Turns the bytes that RecordAccountEvents kept into pairs of code and value. Events of other
// codes, or whose payload does not have the size of the expected record, are left out.
QList<QPair<int, int>> tst_SessionPeer::AccountEvents()
{
    QList<QPair<int, int>> out;
    for (const auto& sent : m_core.take(CORE_EMIT_EVENT)) {
        // A record shorter than the four bytes of the code cannot be read and is passed over.
        if (sent.record.size() < 4)
            continue;
        const int code = qFromLittleEndian<qint32>(sent.record.constData());
        const QByteArray payload = sent.record.mid(4);
        if ((code == ZqDealingAddAccount || code == ZqDealingDelAccount
                || code == ZQDEALING_EVENT_TARIFF_CHANGED)
            && payload.size() == int(sizeof(zqdDealAccount))) {
            // Copied into a real record instead of being cast, since the bytes in the array need
            // not be aligned for it.
            zqdDealAccount account;
            std::memcpy(&account, payload.constData(), sizeof account);
            out << qMakePair(code, int(account.skillLevel));
        } else if (code == ZQDEALING_EVENT_SESSION_STATE
            && payload.size() == int(sizeof(zqdChangeStateIdsObject))) {
            zqdChangeStateIdsObject state;
            std::memcpy(&state, payload.constData(), sizeof state);
            out << qMakePair(code, int(state.state));
        }
    }
    return out;
}

void tst_SessionPeer::RecordAccountEvents()
{
    // The code, then the payload while it lives; the store's mail with its body.
    m_core.copyRecord(CORE_EMIT_EVENT, [](ZQ_WPARAM, ZQ_LPARAM p2) {
        // The event comes in the second parameter here, and its payload belongs to the sender, so
        // everything needed later is copied during the call.
        const auto* e = reinterpret_cast<const ZQEvent*>(p2);
        // Starts as four zero bytes, so a call without an event still gives a readable record,
        // with code 0.
        QByteArray out(4, 0);
        if (!e)
            return out;
        qToLittleEndian<qint32>(e->code, out.data());
        // A mail record only points to its text. The text is added behind the fixed part, where
        // dealerMessagesShowOncePerSession finds it at offset 4668.
        if (e->code == MSG_EVENT_NEW_MESSAGE && e->data) {
            const auto* mail = static_cast<const MsgStoreMessage*>(e->data);
            out += QByteArray(static_cast<const char*>(e->data), int(sizeof(MsgStoreMessage)));
            if (mail->body)
                out += QByteArray(mail->body);
        } else if (e->data && e->length > 0) {
            out += QByteArray(static_cast<const char*>(e->data), e->length);
        }
        return out;
    });
    // Drops what was recorded before, possibly in another form, so a test can call this again to
    // start afresh.
    m_core.take(CORE_EMIT_EVENT);
}

// The web library is set to a path that does not exist, so asking for a web window leaves a log
// line instead. The class name is what stands before the fixed ending. Taking the log empties it,
// including lines that do not match.
QStringList tst_SessionPeer::MissingForms()
{
    QStringList out;
    const QString tail = QStringLiteral(" is not shown: the web windows did not load");
    for (const auto& line : m_core.take(CORE_OUT_TO_LOGFILE)) {
        const QString text = QString::fromLocal8Bit(line.record);
        if (text.endsWith(tail))
            out << text.left(text.size() - tail.size());
    }
    return out;
}

QStringList tst_SessionPeer::AskedForms()
{
    QStringList out = MissingForms();
    // The form dialog is not modal and so never reaches the hook; it is looked up in the window
    // instead.
    if (QPointer<Gui::QmlFormDialog> dialog = m_window->GetFormDialog()) {
        if (dialog->GetForm())
            out << QString::fromLatin1(dialog->GetForm()->metaObject()->className());
        // Closing only starts the dialog's end. The event loop must run until the dialog is
        // deleted, so that the next test step finds none; if it stays, the extra entry makes the
        // caller's comparison fail.
        dialog->reject();
        if (!QTest::qWaitFor([&dialog] { return dialog.isNull(); }, 5000))
            out << QStringLiteral("<the form dialog stayed>");
    }
    return out;
}

// Writes the peer's primary and secondary addresses with both ports of each, for sessions that log
// in outside game mode. The caller removes the file when done, or later logins would still find
// it.
QString tst_SessionPeer::WriteTransportCfg()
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

// The record goes by address, so the module's answers, such as request.service in loginService,
// can be read from it afterwards.
int tst_SessionPeer::Request(unsigned message, void* record)
{
    return ::ReceiveMessage(Module()->GetEventInterface(), message, P(record), 0);
}

void tst_SessionPeer::windowAccountEvents_data()
{
    QTest::addColumn<QString>("action");
    // The expected events flattened: code, value, code, value. A stop gives -1 as the level, and
    // the two state events of a window are 0 when it is made and 1 when it is removed.
    QTest::addColumn<QList<int>>("events");
    const int login = ZqDealingAddAccount;
    const int logout = ZqDealingDelAccount;
    const int state = ZQDEALING_EVENT_SESSION_STATE;
    const int tariff = ZQDEALING_EVENT_TARIFF_CHANGED;
    // Pairs of code and value: the server skill level of the fixture is 1.
    QTest::newRow("made and removed logged out") << "made" << QList<int> { state, 0, state, 1 };
    // A logout is told for the stop kinds 0 and 3 only. Kinds 1 and 2, and a connection that is
    // merely restored, must leave the list empty.
    QTest::newRow("login completion") << "login" << QList<int> { login, 1 };
    QTest::newRow("restored connection") << "restored" << QList<int> {};
    QTest::newRow("stop kind 0") << "stop 0" << QList<int> { logout, -1 };
    QTest::newRow("stop kind 1, a reject") << "stop 1" << QList<int> {};
    QTest::newRow("stop kind 2, a cancel") << "stop 2" << QList<int> {};
    QTest::newRow("stop kind 3, to game mode") << "stop 3" << QList<int> { logout, -1 };
    QTest::newRow("removed logged in") << "removed" << QList<int> { logout, -1, state, 1 };
    // A tariff before the login completes is taken silently; after it each new one is told once.
    QTest::newRow("tariff during the login") << "tariff first" << QList<int> { login, 1 };
    QTest::newRow("tariffs after the login") << "tariffs" << QList<int> { tariff, 1, tariff, 1 };
}

void tst_SessionPeer::windowAccountEvents()
{
    QFETCH(QString, action);
    QFETCH(QList<int>, events);
    auto player = std::make_shared<ZqDealingTest::RecordingSoundPlayer>();
    // Sounds are recorded rather than played, so the login and the restored connection can also be
    // told apart by what would be heard.
    Session()->SetSoundPlayer(player);
    RecordAccountEvents();
    // This branch makes and removes a second window. The one from init exists already, so its own
    // events are not in the record.
    if (action == QLatin1String("made")) {
        zqwcCreateComponent create { nullptr, nullptr, nullptr, 0 };
        QCOMPARE(
            ::ReceiveMessage(&Module()->GetComponentManager(), ZQ_WINDOW_COMPONENT_CREATE, P(&create), 0), 0);
        ::ReceiveMessage(
            &Module()->GetComponentManager(), ZQ_WINDOW_COMPONENT_DELETE, P(create.component), 0);
    } else if (action == QLatin1String("login")) {
        LogIn();
        // The login's sound, then that of the executed order the fixture's positions still hold
        // (closing id 77), shown as the offline pass.
        QCOMPARE(player->played.size(), 2);
        QCOMPARE(player->played.last(), QStringLiteral("Doing.wav"));
    } else if (action == QLatin1String("tariff first")) {
        // The tariff goes ahead of the login's answer. It must be in force after the login, though
        // no event has told of it.
        LogIn(QStringLiteral("d212 d192"));
        QCOMPARE(Session()->GetServiceLevels().GetTariffId(), 206);
    } else if (action == QLatin1String("tariffs")) {
        LogIn();
        RecordAccountEvents();
        QSignalSpy changed(Session(), &CIdsObject::TariffChanged);
        // The same tariff twice, then another one.
        Play(QStringLiteral("d212 d212 d212u"));
        // Three frames but two signals: the repeated tariff changes nothing.
        QTRY_COMPARE(changed.count(), 2);
    } else {
        LogIn();
        RecordAccountEvents();
        const int played = int(player->played.size());
        if (action == QLatin1String("restored")) {
            // Replays what happens when a lost connection comes back: the start signal clears the
            // flag and causes neither a sound nor an account event.
            Session()->SetIsRestoringConnection(true);
            emit Session()->StartInterfaceIds();
            QVERIFY(!Session()->IsRestoringConnection());
            QCOMPARE(int(player->played.size()), played);
        } else if (action.startsWith(QLatin1String("stop"))) {
            // The kind is the number after the five characters "stop ": "stop 3" gives 3.
            Session()->StopIdsSession(action.mid(5).toInt(), QString(), QString());
            // The window reacts to posted events, so they have to be delivered before the account
            // events are read.
            QCoreApplication::sendPostedEvents(m_window);
        } else {
            // The session goes with the window, so the player is taken off while the session can
            // still be reached.
            Session()->SetSoundPlayer(nullptr);
            ::ReceiveMessage(&Module()->GetComponentManager(), ZQ_WINDOW_COMPONENT_DELETE, P(m_window), 0);
            m_window = nullptr;
        }
    }
    // Flattened in the same way as the column, which keeps both the order of the events and their
    // values in the comparison.
    QList<int> flat;
    for (const auto& [code, value] : AccountEvents())
        flat << code << value;
    QCOMPARE(flat, events);
    if (m_window)
        Session()->SetSoundPlayer(nullptr);
}

void tst_SessionPeer::formDialogKeepsAFormAtWork()
{
    LogIn();
    // The form is made on the heap and given away: the window decides when it ends, and the
    // QPointer shows when that has happened.
    auto* first = new FixtureForm(Session());
    QPointer<FixtureForm> firstAlive(first);
    m_window->ShowForm(first);
    QPointer<Gui::QmlFormDialog> dialog(m_window->GetFormDialog());
    QVERIFY(dialog);
    QCOMPARE(dialog->GetForm(), first);
    QCOMPARE(dialog->parentWidget(), m_window->GetDialogsParent());
    // An idle form gives way.
    auto* second = new FixtureForm(Session());
    QPointer<FixtureForm> secondAlive(second);
    m_window->ShowForm(second);
    // The dialog stays and only its form is exchanged. The old form ends through the event loop,
    // which is why the line after next waits for it.
    QCOMPARE(m_window->GetFormDialog(), dialog.data());
    QCOMPARE(dialog->GetForm(), second);
    QTRY_VERIFY(!firstAlive);
    // A form at work stays; the newcomer goes, and the session is busy meanwhile.
    second->atWork = true;
    QVERIFY(m_window->IsBusyForServer());
    QVERIFY(Session()->IsIdsBusy());
    auto* third = new FixtureForm(Session());
    QPointer<FixtureForm> thirdAlive(third);
    m_window->ShowForm(third);
    // Checked without waiting: a form that is turned away must be gone when ShowForm returns.
    QVERIFY(!thirdAlive);
    QCOMPARE(dialog->GetForm(), second);
    // Busy refusals: nothing is asked for.
    MissingForms();
    m_dialogs.clear();
    // Each of these would open a form on an idle window. The null arguments show that the busy
    // test comes before the arguments matter.
    m_window->ShowStartReport();
    m_window->ChangePasswordDlg();
    m_window->ShowChangeQuoteModeDialog();
    m_window->ShowChangeDepositDialog();
    m_window->ShowChangeIsStudyModeDialog();
    m_window->ShowCloseDialog(nullptr);
    m_window->ShowLimitDialog(nullptr);
    m_window->ShowChangePositionDialog(nullptr);
    m_window->ShowChangeDialog(nullptr);
    m_window->TimeoutRegisterRequest();
    QCOMPARE(MissingForms(), QStringList());
    QCOMPARE(m_dialogs, QStringList());
    // The registration window says why it does not open.
    m_window->ShowRegistrationWindow(nullptr);
    QCOMPARE(m_dialogs, QStringList { QStringLiteral("Gui::FormMessage") });
    // 16045 answers the window's state.
    bool busy = false;
    // The same question through the module's message, with the answer written into the caller's
    // bool.
    QCOMPARE(::ReceiveMessage(Module()->GetEventInterface(), ZQDEALING_IS_BUSY, P(Session()), P(&busy)), 0);
    QVERIFY(busy);
    // A request of another module (16051) closes no form at work and no other dialog of the
    // window, a confirmation's or a message's.
    QDialog beside(m_window->GetDialogsParent());
    beside.show();
    QVERIFY(m_window->GetDealSession());
    // Both dialogs must survive: the form dialog because its form is at work, and the plain one
    // because it is not a dealing form at all.
    m_window->GetDealSession()->CloseNotProcessedDealingForms();
    QVERIFY(dialog && dialog->isVisible());
    QCOMPARE(dialog->GetForm(), second);
    QVERIFY(beside.isVisible());
    beside.hide();
    // Closing idle forms leaves one at work, and forms of other classes.
    m_window->CloseNotProcessedDealingForms(true);
    // Here the form is still at work. The two calls further down repeat this with an idle form,
    // which stays as well, as its class is not one of those that are closed.
    QVERIFY(dialog);
    second->atWork = false;
    m_window->CloseNotProcessedDealingForms(false);
    m_window->CloseNotProcessedDealingForms(true);
    QVERIFY(dialog);
    QCOMPARE(::ReceiveMessage(Module()->GetEventInterface(), ZQDEALING_IS_BUSY, P(Session()), P(&busy)), 0);
    QVERIFY(!busy);
    // The dialog's end takes the form along.
    dialog->reject();
    // The window forgets the dialog at once, while the dialog itself ends a little later through
    // the event loop.
    QCOMPARE(m_window->GetFormDialog(), nullptr);
    QTRY_VERIFY(!dialog);
    QVERIFY(!secondAlive);
}

void tst_SessionPeer::showWindowKinds_data()
{
    // "form" is what AskedForms must report, a web window or the form dialog's content, and
    // "dialog" is what the hook must have seen as a modal form. Kinds 0 and 10 must ask for
    // nothing.
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("form");
    QTest::addColumn<QString>("dialog");
    QTest::newRow("0") << 0 << QString() << QString();
    QTest::newRow("1 registration") << 1 << "Gui::FormDemoAccountConverting" << QString();
    QTest::newRow("2 password") << 2 << QString() << "Gui::FormChangePassword";
    QTest::newRow("3 quote mode") << 3 << QString() << "Gui::FormChangeQuoteMode";
    QTest::newRow("4 deposit") << 4 << QString() << "Gui::FormChangeDeposit";
    QTest::newRow("5 report") << 5 << "Gui::FormCreateReport" << QString();
    QTest::newRow("6 server versions") << 6 << QString() << "Gui::FormServerVersionInfo";
    QTest::newRow("7 study mode") << 7 << QString() << "Gui::FormChangeIsStudy";
    QTest::newRow("8 account information") << 8 << QString() << "Gui::FormAccountInformation";
    QTest::newRow("10") << 10 << QString() << QString();
}

void tst_SessionPeer::showWindowKinds()
{
    QFETCH(int, kind);
    QFETCH(QString, form);
    QFETCH(QString, dialog);
    LogIn();
    MissingForms();
    m_dialogs.clear();
    // The kind travels in a record of its own, beside the session in the first parameter.
    idsShowWindowParams params { uint32_t(kind) };
    QCOMPARE(
        ::ReceiveMessage(Module()->GetEventInterface(), ZQDEALING_SHOW_WINDOW, P(Session()), P(&params)), 0);
    QCOMPARE(AskedForms(), form.isEmpty() ? QStringList() : QStringList { form });
    QCOMPARE(m_dialogs, dialog.isEmpty() ? QStringList() : QStringList { dialog });
    // A session that is not the module's is refused.
    int other = 0;
    // The stranger's address stands where a session is expected. The refusal is the return value
    // 1.
    QCOMPARE(
        ::ReceiveMessage(Module()->GetEventInterface(), ZQDEALING_SHOW_WINDOW, P(&other), P(&params)), 1);
}

void tst_SessionPeer::positionRequests_data()
{
    QTest::addColumn<bool>("loggedIn");
    QTest::addColumn<int>("message");
    QTest::addColumn<int>("operation");
    // held: an instrument with a position; free: one without; none: no name; unknown: a name the
    // session does not know.
    QTest::addColumn<QString>("instrument");
    QTest::addColumn<bool>("wizard");
    QTest::addColumn<int>("answer");
    QTest::addColumn<QString>("form");
    QTest::addColumn<QString>("dialog");
    // Held in plain ints, so that the rows can be read as message, operation and instrument in one
    // line.
    const int order = ZQDEALING_SET_ORDER;
    const int position = ZQDEALING_SET_POSITION;
    const int wizard = ZQDEALING_SET_POSITION_WIZARD;
    const int change = ZQDEALING_SHOW_CHANGE_POSITION_WINDOW;
    QTest::newRow("close, held") << true << position << 1 << "held" << false << 0 << "Gui::FormClose"
                                 << QString();
    // There is nothing to close here, yet the answer is 0: the request was taken and the user is
    // told by a message.
    QTest::newRow("close, free: select a position")
        << true << position << 1 << "free" << false << 0 << QString() << "Gui::FormMessage";
    QTest::newRow("change, held") << true << change << 0 << "held" << false << 0 << "Gui::FormChangePosition"
                                  << QString();
    QTest::newRow("add order, held") << true << order << 0 << "held" << false << 0 << "Gui::FormLimit"
                                     << QString();
    QTest::newRow("add order, free: a deal")
        << true << order << 0 << "free" << false << 0 << "Gui::FormDeal" << QString();
    QTest::newRow("add order, free, wizard mode")
        << true << order << 0 << "free" << true << 0 << "Gui::FormDealWizard" << QString();
    QTest::newRow("edit order, held")
        << true << order << 1 << "held" << false << 0 << "Gui::FormLimit" << QString();
    QTest::newRow("delete order, free")
        << true << order << 2 << "free" << false << 0 << QString() << QString();
    QTest::newRow("order operation 3")
        << true << order << 3 << "held" << false << 0 << QString() << QString();
    // The module's simple deal mode closes a held position.
    // The module's simple deal mode closes a held position.
    QTest::newRow("deal, held") << true << position << 0 << "held" << false << 0 << "Gui::FormClose"
                                << QString();
    QTest::newRow("deal, unknown") << true << position << 0 << "unknown" << false << 0 << "Gui::FormDeal"
                                   << QString();
    QTest::newRow("wizard without a name")
        << true << wizard << 3 << "none" << false << 0 << "Gui::FormDeal" << QString();
    QTest::newRow("wizard operation 0")
        << true << wizard << 0 << "none" << false << 0 << QString() << QString();
    // Logged out, the module answers 1 and shows a message, whatever the instrument's state.
    QTest::newRow("close, logged out")
        << false << position << 1 << "held" << false << 1 << QString() << "Gui::FormMessage";
    QTest::newRow("add order, logged out")
        << false << order << 0 << "free" << false << 1 << QString() << "Gui::FormMessage";
}

void tst_SessionPeer::positionRequests()
{
    QFETCH(bool, loggedIn);
    QFETCH(int, message);
    QFETCH(int, operation);
    QFETCH(QString, instrument);
    QFETCH(bool, wizard);
    QFETCH(int, answer);
    QFETCH(QString, form);
    QFETCH(QString, dialog);
    // The shell's deal button: 0 opens the wizard.
    m_core.answer(MWI_GET_DEALING_PARAM, [wizard](ZQ_WPARAM p1, ZQ_LPARAM) {
        *reinterpret_cast<int32_t*>(p1) = wizard ? 0 : 1;
        return 0;
    });
    // Every row logs in, since the instruments and positions are needed to pick a name. The
    // logged-out rows leave again further down.
    LogIn();
    QByteArray name;
    int id = 0;
    // Takes the first instrument whose state fits: with a position for "held", without one for
    // everything else. For "none" and "unknown" the name is replaced afterwards and only the id
    // stays.
    for (const auto& item : Session()->GetInstruments().GetItems()) {
        const bool held = Session()->getDataPos().isExistPosition(item->GetId());
        if (name.isEmpty() && held == (instrument == QLatin1String("held"))) {
            name = item->GetIdentifier().toLocal8Bit();
            id = item->GetId();
        }
    }
    if (instrument == QLatin1String("none"))
        name.clear();
    else if (instrument == QLatin1String("unknown"))
        name = "XYZ/ABC";
    else
        QVERIFY(Session()->getInstrumentForName(name.constData(), false));
    if (!loggedIn) {
        // A real logout through the session. The window learns of it by a posted event, which must
        // be delivered before the request is made.
        Session()->StopIdsSession(CIdsObject::CloseBySession, QString(), QString());
        QCoreApplication::sendPostedEvents(m_window);
        QVERIFY(!Session()->IsLogIn());
    }
    MissingForms();
    m_dialogs.clear();
    zqdChangePos change {};
    change.session = Session();
    zqdChangeOrder order {};
    order.session = Session();
    // Copies at most one byte less than the field holds. The record was zeroed, so the last byte
    // ends even a name that was cut.
    std::strncpy(change.instrument, name.constData(), sizeof change.instrument - 1);
    std::strncpy(order.instrument, name.constData(), sizeof order.instrument - 1);
    change.operation = operation;
    order.operation = operation;
    // The order's id carries the instrument in its upper half: instrument 2 gives 131072.
    order.orderId = id << 16;
    // The two messages take different records. Both are filled above, and the message decides
    // which address is sent.
    const int sent = Request(unsigned(message),
        message == ZQDEALING_SET_ORDER ? static_cast<void*>(&order) : static_cast<void*>(&change));
    QCOMPARE(sent, answer);
    QCoreApplication::sendPostedEvents(m_window);
    QCOMPARE(AskedForms(), form.isEmpty() ? QStringList() : QStringList { form });
    QCOMPARE(m_dialogs, dialog.isEmpty() ? QStringList() : QStringList { dialog });
    // Takes the answer out again, so the wizard choice does not reach later tests.
    m_core.answer(MWI_GET_DEALING_PARAM, nullptr);
}

void tst_SessionPeer::popupMenuFollowsTheSession()
{
    // Delivers what is posted, then lists the entries as "text on" or "text off" without the
    // separators. Closing the menu at the end lets the next click open a new one.
    const auto states = [this] {
        QCoreApplication::sendPostedEvents(m_window);
        QMenu* menu = m_window->GetPopupMenu();
        QStringList out;
        if (!menu)
            return out;
        for (QAction* action : menu->actions())
            if (!action->isSeparator())
                out << action->text()
                        + (action->isEnabled() ? QStringLiteral(" on") : QStringLiteral(" off"));
        menu->close();
        return out;
    };
    // A right click in the window.
    const auto click = [this] {
        // The event goes to the position panel, where a user would click, and not to the window
        // itself.
        QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5), m_window->mapToGlobal(QPoint(5, 5)));
        QCoreApplication::sendEvent(m_window->GetFormPosition(), &event);
    };
    // Gives the window an area in which the point (5, 5) of the click lies.
    m_window->resize(400, 300);
    const QString deal = Module()->tr("EX0045");
    const QString report = Module()->tr("EX0047");
    const QString password = Module()->tr("EX0049");
    const QString logOut = Module()->tr("EX0052");
    click();
    // Before the login is complete all four entries are there but none can be used.
    QCOMPARE(states(), (QStringList { deal + " off", report + " off", password + " off", logOut + " off" }));
    LogIn();
    // The fixture's account is a partner's: its password is not the user's to change.
    QVERIFY(Session()->IsBrennicAccount());
    click();
    QCOMPARE(states(), (QStringList { deal + " on", report + " on", logOut + " on" }));
    // A form at work blocks the deal and the report but not the logout.
    auto* form = new FixtureForm(Session());
    form->atWork = true;
    m_window->ShowForm(form);
    click();
    QCOMPARE(states(), (QStringList { deal + " off", report + " off", logOut + " on" }));
    form->atWork = false;
    // The form has been set idle first, so the dialog may close and the menu is free again.
    m_window->GetFormDialog()->reject();
    // "Close this trading session" logs the account out.
    RecordAccountEvents();
    click();
    QCoreApplication::sendPostedEvents(m_window);
    QMenu* menu = m_window->GetPopupMenu();
    QVERIFY(menu);
    // The logout is the last entry of the menu, as the lists above show.
    menu->actions().last()->trigger();
    QCoreApplication::sendPostedEvents(m_window);
    QVERIFY(!Session()->IsLogIn());
    QCOMPARE(AccountEvents(), (QList<QPair<int, int>> { { int(ZqDealingDelAccount), -1 } }));
}

void tst_SessionPeer::popupMenuInGameMode()
{
    // The user's own account: its first user information, as XML, names another group.
    Play(QStringLiteral("d192 x192 x172 x185 d90"));
    // This must come before d5: the first user information decides the group, and the fixture's
    // would make the account a partner's, whose menu has no password entry.
    QVERIFY(m_peer->sendFrame(DealingPeer::Data, 216, Chunk("<File GroupType=\"1\"/>", true)));
    Play(QStringLiteral("d5 d209"));
    QTRY_VERIFY(Session()->IsAuthorizationCompleted());
    QVERIFY(!Session()->IsBrennicAccount());
    QCOMPARE(Module()->GetMode(), int(CIdsModule::GameMode));
    // Opens the menu as a user would and gives the state of the password entry. "no menu" is also
    // the answer when the menu opens but lacks the entry.
    const auto password = [this] {
        m_window->resize(400, 300);
        QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5), m_window->mapToGlobal(QPoint(5, 5)));
        QCoreApplication::sendEvent(m_window->GetFormPosition(), &event);
        QCoreApplication::sendPostedEvents(m_window);
        QMenu* menu = m_window->GetPopupMenu();
        QString state = QStringLiteral("no menu");
        for (QAction* action : menu ? menu->actions() : QList<QAction*>())
            if (action->text() == Module()->tr("EX0049"))
                state = action->isEnabled() ? QStringLiteral("on") : QStringLiteral("off");
        if (menu)
            menu->close();
        return state;
    };
    // The practice account's password is not changed; in competition mode it is.
    QCOMPARE(password(), QStringLiteral("off"));
    // The mode belongs to the module and not to the window, so it is left again at the end of the
    // test.
    Module()->InitCompetitionMode(Session());
    QCOMPARE(Module()->GetMode(), int(CIdsModule::CompetitionMode));
    QCOMPARE(password(), QStringLiteral("on"));
    Module()->ExitGameMode();
}

void tst_SessionPeer::firstTimeNoticesLoadOnce_data()
{
    QTest::addColumn<int>("notice");
    QTest::addColumn<int>("message");
    QTest::newRow("money added") << 0 << 163;
    QTest::newRow("money withdrawn") << 1 << 164;
    QTest::newRow("position turned over") << 2 << 165;
}

void tst_SessionPeer::firstTimeNoticesLoadOnce()
{
    QFETCH(int, notice);
    QFETCH(int, message);
    void* store = m_core.addPeer("MessageStoreComponent", "QUORVEL", "MessageStore");
    m_core.copyRecord(MSG_PROVIDER_LOAD_MSG, sizeof(MsgMessageToLoad));
    LogIn();
    m_core.take(MSG_PROVIDER_LOAD_MSG);
    const auto check = [this, notice] {
        if (notice == 0)
            Session()->CheckAddMoneyMessage();
        else if (notice == 1)
            Session()->CheckDelMoneyMessage();
        else
            Session()->CheckOverTurnMoneyMessage();
    };
    // Called twice on purpose: the second call must find the flag set and load nothing.
    check();
    check();
    const auto loads = m_core.take(MSG_PROVIDER_LOAD_MSG);
    m_core.removePeers("MessageStoreComponent");
    QCOMPARE(int(loads.size()), 1);
    QCOMPARE(loads[0].object, store);
    QCOMPARE(loads[0].as<MsgMessageToLoad>().id, message);
    QCOMPARE(int(loads[0].as<MsgMessageToLoad>().type), 4);
    // The flag is the window's setting, saved with the desk; the other notices are still due.
    Property::Component* settings = m_window->GetComponentProperties();
    QCOMPARE(settings->IsAddMoneyFirst(), notice == 0);
    QCOMPARE(settings->IsDelMoneyFirst(), notice == 1);
    QCOMPARE(settings->IsOverturnFirst(), notice == 2);
}

void tst_SessionPeer::closeAccountRequest()
{
    // While the session is still logging in: the "please login" message, without parent.
    m_dialogs.clear();
    m_messages.clear();
    // init has only sent the login, so at this point the session exists but is not logged in. The
    // answer is 1 and the message is the reason.
    QCOMPARE(Request(ZQDEALING_CLOSE_ACCOUNT, Session()), 1);
    QCOMPARE(m_dialogs, QStringList { QStringLiteral("Gui::FormMessage") });
    QCOMPARE(m_messages.size(), 1);
    QVERIFY2(
        m_messages[0].startsWith(Module()->tr("EX0014")) && m_messages[0].endsWith(QLatin1String("M106")),
        qPrintable(m_messages[0]));
    QCOMPARE(m_dialogParents, QList<bool> { false });
    // A session that is not the module's is refused without a word.
    int stranger = 0;
    // No new dialog may appear, so the count stays at the one from before, and it is still one at
    // the end of the test.
    QCOMPARE(Request(ZQDEALING_CLOSE_ACCOUNT, &stranger), 1);
    QCOMPARE(m_dialogs.size(), 1);
    // Logged in: the window logs the account out.
    LogIn();
    RecordAccountEvents();
    QCOMPARE(Request(ZQDEALING_CLOSE_ACCOUNT, Session()), 0);
    // The window closes the account through a posted event; until it is delivered the session
    // still counts as logged in.
    QCoreApplication::sendPostedEvents(m_window);
    QVERIFY(!Session()->IsLogIn());
    QCOMPARE(AccountEvents(), (QList<QPair<int, int>> { { int(ZqDealingDelAccount), -1 } }));
    QCOMPARE(m_dialogs.size(), 1);
}

void tst_SessionPeer::openChartRequest()
{
    LogIn();
    // Copies a fixed 255 characters of UTF-16. The comparison below reads them up to the first
    // zero.
    m_core.copyRecord(MWI_SHOW_TAB_PAGE, 255 * sizeof(char16_t));
    m_core.take(MWI_SHOW_TAB_PAGE);
    // The session in word 1, the instrument's name after it.
    QByteArray record(64, 0);
    void* session = Session();
    // The record is laid out in machine words: with 8-byte pointers the session lies at offset 8
    // and the name at 16. Word 0 stays zero.
    std::memcpy(record.data() + sizeof(void*), &session, sizeof session);
    std::strcpy(record.data() + 2 * sizeof(void*), "EUR/USD");
    QCOMPARE(Request(ZQDEALING_OPEN_GRAPH, record.data()), 0);
    const auto pages = m_core.take(MWI_SHOW_TAB_PAGE);
    QCOMPARE(int(pages.size()), 1);
    QCOMPARE(pages[0].object, m_mainWindow);
    const QByteArray page = pages[0].record;
    QCOMPARE(
        QString::fromUtf16(reinterpret_cast<const char16_t*>(page.constData())), QStringLiteral("EUR/USD"));
    // No record, or another session's: refused, and no page is asked for.
    QCOMPARE(Request(ZQDEALING_OPEN_GRAPH, static_cast<void*>(nullptr)), 1);
    int stranger = 0;
    void* other = &stranger;
    // Only the session is exchanged and the name stays good, so the refusal can only be due to the
    // session.
    std::memcpy(record.data() + sizeof(void*), &other, sizeof other);
    QCOMPARE(Request(ZQDEALING_OPEN_GRAPH, record.data()), 1);
    QCOMPARE(int(m_core.take(MWI_SHOW_TAB_PAGE).size()), 0);
}

void tst_SessionPeer::dealerMessagesShowOncePerSession()
{
    // Counts the message windows that are children of the account window. They are not modal, so
    // the hook does not see them.
    const auto windows = [this] {
        int count = 0;
        for (auto* dialog : m_window->findChildren<Gui::BaseQmlFormDialog*>())
            count += dialog->GetForm() && dialog->GetForm()->inherits("Gui::FormDealerMessage") ? 1 : 0;
        return count;
    };
    // Takes the recorded events and keeps the new mails without their leading code. Other events
    // recorded so far are dropped with them.
    const auto mails = [this] {
        QList<QByteArray> out;
        for (const auto& sent : m_core.take(CORE_EMIT_EVENT))
            if (qFromLittleEndian<qint32>(sent.record.constData()) == MSG_EVENT_NEW_MESSAGE)
                out << sent.record.mid(4);
        return out;
    };
    const QString text = QStringLiteral("Markets close early today");
    QByteArray utf16;
    for (QChar c : text)
        utf16 += QByteArray(reinterpret_cast<const char*>(&c), 2);
    LogIn();
    RecordAccountEvents();
    // Frame 47 carries plain UTF-16 without a header. The same text is sent twice and must open
    // one window.
    QVERIFY(m_peer->sendFrame(DealingPeer::Data, 47, utf16));
    QVERIFY(m_peer->sendFrame(DealingPeer::Data, 47, utf16));
    QTRY_COMPARE(windows(), 1);
    QTest::qWait(100);
    QCOMPARE(windows(), 1);
    // The XML form of the same message has the complement of its CRC-32 as its id.
    QProcess python;
    // The id is worked out by an outside program, independent of the module's own checksum.
    python.start(QStringLiteral("python3"),
        { QStringLiteral("-c"),
            QStringLiteral("import sys,zlib;print(zlib.crc32(sys.argv[1].encode()) ^ 0xffffffff)"), text });
    QVERIFY(python.waitForFinished(10000));
    // The checksum can reach 4294967295, which an int does not hold.
    const long long id = python.readAllStandardOutput().trimmed().toLongLong();
    // The same message in its other form: since its id matches, it counts as shown already and
    // opens no further window.
    emit Session()->DealerMessageXml(id, text);
    QCOMPARE(windows(), 1);
    // One mail in the store: the 3012 record as a reader of its fields sees it.
    const QList<QByteArray> stored = mails();
    QCOMPARE(stored.size(), 1);
    const QString file = m_core.root() + QStringLiteral("/mail.bin");
    QFile out(file);
    QVERIFY(out.open(QIODevice::WriteOnly));
    out.write(stored.first());
    out.close();
    QProcess reader;
    // Reads the mail by fixed offsets: 24 bytes of integers, 20 for the account, 4 for the time,
    // 512 for the title, 4096 for the preview and 4 for the length, which end at 4660. The record
    // itself ends at 4668, and the text that RecordAccountEvents added follows. The eight bytes
    // between are not read.
    reader.start(QStringLiteral("python3"),
        { QStringLiteral("-c"),
            QStringLiteral("import struct,sys\n"
                           "b=open(sys.argv[1],'rb').read()\n"
                           "i,t,e,c,n,s=struct.unpack_from('<6i',b,0)\n"
                           "acc=b[24:44].split(b'\\0')[0].decode()\n"
                           "tm,=struct.unpack_from('<i',b,44)\n"
                           "head=b[48:560].split(b'\\0')[0].decode()\n"
                           "prev=b[560:4656].split(b'\\0')[0]\n"
                           "ln,=struct.unpack_from('<i',b,4656)\n"
                           "body=b[4668:].decode()\n"
                           "print(len(b[:4668]),i,t,e,c,n,s,acc,tm>0,head,len(prev),ln,body,sep='|')"),
            file });
    QVERIFY(reader.waitForFinished(10000));
    const QString login = Session()->GetLoginData().login;
    const QString title = Module()->tr("EX0245");
    // The stated length includes the end mark: the 25 letters and blanks of the text give 26.
    QCOMPARE(QString::fromUtf8(reader.readAllStandardOutput()).trimmed(),
        QStringLiteral("4668|0|4|1|0|1|0|%1|True|%2|0|%3|%4")
            .arg(login, title)
            .arg(text.toUtf8().size() + 1)
            .arg(text));
    // Logged out the message waits; after the next login it is shown and stored.
    Session()->StopIdsSession(CIdsObject::CloseBySession, QString(), QString());
    QCoreApplication::sendPostedEvents(m_window);
    emit Session()->DealerMessage(text);
    // The message is kept by the window, and the store gets nothing yet.
    QCOMPARE(m_window->GetDefferedForms().Count(), 1);
    QCOMPARE(mails().size(), 0);
    // The new login is counted from here; otherwise the first login of this test would satisfy
    // LoginSent at once.
    m_firstConnection = m_peer->connections().size();
    Session()->ReInitConnect();
    QVERIFY(LoginSent());
    LogIn();
    // The window shows its deferred forms once the login has completed, which a loaded machine
    // delivers late; the store's mails are taken only then.
    QTRY_COMPARE(m_window->GetDefferedForms().Count(), 0);
    QCOMPARE(mails().size(), 1);
}

void tst_SessionPeer::newWindowTakesTheDefaults()
{
    QTemporaryDir user;
    QDir(user.path()).mkpath(QStringLiteral("Temp"));
    const QString folder = user.path();
    // Points the module's user folder to a temporary one, so the defaults written below do not
    // touch a real profile. The path is captured by value because the answer may be asked for at
    // any time until it is removed.
    m_core.answer(MWI_GET_USER_DIR, [folder](ZQ_WPARAM p1, ZQ_LPARAM) {
        Common::SetFixedUtf16Text(
            reinterpret_cast<char16_t*>(p1), kMwiUserDirBytes / 2, folder, Common::FixedOverflow::Cut);
        return 0;
    });
    {
        CXMLWorkData* defaults = Module()->getDefaultXml();
        QVERIFY(defaults);
        std::unique_ptr<CXMLWorkData> node(defaults->createNode("IDS_VANTOR", 0));
        QVERIFY(node);
        Property::Component initial;
        // Two properties of different kinds, a flag and a colour, are set to values the new window
        // can be recognised by.
        initial.SetDelMoneyFirst(true);
        initial.SetColorLoss(0x7F405060);
        initial.WriteData(node.get());
        // The node is released before the document it was made from is handed on to be saved.
        node.reset();
        Module()->saveDefaultXml(defaults);
    }
    zqwcCreateComponent create { nullptr, nullptr, nullptr, 0 };
    QCOMPARE(
        ::ReceiveMessage(&Module()->GetComponentManager(), ZQ_WINDOW_COMPONENT_CREATE, P(&create), 0), 0);
    auto* window = static_cast<CWidgetIdsStandart*>(create.component);
    // The window was made after the file was written, so these values can only have come from the
    // defaults.
    QVERIFY(window->GetComponentProperties()->IsDelMoneyFirst());
    QCOMPARE(window->GetComponentProperties()->GetColorLoss(), 0x7F405060);
    ::ReceiveMessage(&Module()->GetComponentManager(), ZQ_WINDOW_COMPONENT_DELETE, P(window), 0);
    m_core.answer(MWI_GET_USER_DIR, nullptr);
}

void tst_SessionPeer::skillLevelChangeTellsTheShell()
{
    LogIn(QStringLiteral("d192s"));
    QCOMPARE(Session()->GetServerSkillLevel(), 1);
    QStringList told;
    QList<void*> handles;
    // The plain callback gets a status and a text. The delayed one below also gets an object,
    // which the test keeps to see who is speaking.
    LevelCheckCallback check = [&told](const QString& text, CallbackStatus status) {
        told << QStringLiteral("%1 %2").arg(int(status)).arg(text);
    };
    DelayedLevelCheckCallback delayed
        = [&told, &handles](const QString& text, CallbackStatus status, void* object) {
              told << QStringLiteral("%1 %2").arg(int(status)).arg(text);
              handles << object;
          };
    // Sends the delayed change as an event to one subscriber. The subscriber's address decides who
    // may act on it, which is tried with a foreign address first.
    const auto deliver = [](void* subscriber, mwiCheckItemLevel* record) {
        ZQEvent event;
        std::memset(&event, 0, sizeof event);
        event.receiverInterface = Module()->GetEventInterface();
        event.receiverObject = subscriber;
        event.code = ZQ_DELAY_CHANGE_LEVEL_EVENT;
        event.data = record;
        event.length = int(sizeof *record);
        return ::ReceiveMessage(Module()->GetEventInterface(), CORE_RECIVE_EVENT, P(&event), 0);
    };
    // The server's level already matches: no changer takes part.
    mwiCheckItemLevel same { &check, 3, 1 };
    QCOMPARE(::ReceiveMessage(Module()->GetEventInterface(), MWI_CHECK_LEVEL_CHANGE, P(&same), 0), 0);
    // The changer exists but has not subscribed, and the callback was not called, so the change
    // may go on without the server.
    QVERIFY(m_window->GetLevelChanger());
    QVERIFY(!m_window->GetLevelChanger()->IsSubscribed());
    QCOMPARE(told, QStringList());

    mwiCheckItemLevel record { &check, 1, 3 };
    QCOMPARE(::ReceiveMessage(Module()->GetEventInterface(), MWI_CHECK_LEVEL_CHANGE, P(&record), 0), 0);
    DelayLevel::SkillLevelChanger* changer = m_window->GetLevelChanger();
    QVERIFY(changer && changer->IsSubscribed());
    // Status 5 with this text tells the shell that the server must agree first, while the message
    // itself is still answered 0.
    QCOMPARE(told, QStringList { "5 Need change skill level on server." });
    // A delivery to another subscriber is not this changer's.
    mwiCheckItemLevel carry { &delayed, 1, 3 };
    int other = 0;
    QCOMPARE(deliver(&other, &carry), 0);
    // Gives a wrongly addressed delivery time to send something before the check that nothing was
    // sent.
    QTest::qWait(50);
    QCOMPARE(Sent(DealingPeer::Data, 219).type, 0);
    QCOMPARE(deliver(changer, &carry), 0);
    QTRY_COMPARE(Sent(DealingPeer::Data, 219).type, 219);
    const QByteArray body = Sent(DealingPeer::Data, 219).body;
    // The frame holds the request's id in bytes 0 to 3 and the wanted level after it, here 3.
    QCOMPARE(qFromLittleEndian<qint32>(body.constData() + 4), 3);
    QVERIFY(m_peer->sendFrame(DealingPeer::Data, 216,
        Chunk("<P SkillLevel=\"3\"/>", true, 4, qFromLittleEndian<qint32>(body.constData()))));
    // The second entry comes only after the server's answer. It arrives through the delayed
    // callback, which is why one handle has been recorded.
    QTRY_COMPARE(told.size(), 2);
    QCOMPARE(told.last(), QStringLiteral("1 Skill level change operation completed."));
    QCOMPARE(handles, QList<void*> { changer });
    // An empty callback of the shell is skipped, not thrown through the event.
    mwiCheckItemLevel empty { nullptr, 3, 4 };
    QCOMPARE(::ReceiveMessage(Module()->GetEventInterface(), MWI_CHECK_LEVEL_CHANGE, P(&empty), 0), 0);

    // A login while a change runs holds its event back until the level manager reports the level.
    mwiCheckItemLevel again { &check, 3, 2 };
    QCOMPARE(::ReceiveMessage(Module()->GetEventInterface(), MWI_CHECK_LEVEL_CHANGE, P(&again), 0), 0);
    QVERIFY(m_window->GetLevelChanger());
    RecordAccountEvents();
    emit Session()->StartInterfaceIds();
    // The login would normally tell its account event here; an empty list shows that it is held
    // back while the change runs.
    QCOMPARE(AccountEvents(), (QList<QPair<int, int>> {}));
    auto levels = Module()->GetProvider<levels::LevelsManager>();
    QVERIFY(levels);
    emit levels->LevelChanged(3, 2);
    // The held event comes now and carries the new level 2, not the one that was valid when the
    // login finished.
    QCOMPARE(AccountEvents(), (QList<QPair<int, int>> { { int(ZqDealingAddAccount), 2 } }));
    QCOMPARE(m_window->GetLevelChanger(), nullptr);
    // The change is over and the changer gone, so a further report of the level must not tell the
    // login again.
    emit levels->LevelChanged(2, 2);
    QCOMPARE(AccountEvents(), (QList<QPair<int, int>> {}));

    // 16057 of a temporary account: during the login's own level change the record says so;
    // afterwards the registration is offered.
    QSignalSpy userInfo(Session(), &CIdsObject::UserInfoChanged);
    QVERIFY(m_peer->sendFrame(DealingPeer::Data, 216, Chunk("<File IsTemporary=\"1\"/>", true)));
    QTRY_COMPARE(userInfo.count(), 1);
    QVERIFY(Session()->IsTemporaryAccount());
    // The level wanted, then the answer field needLogin, which the module fills in.
    zqdDelaySwitchLevel level { 4, 0 };
    MissingForms();
    m_dialogs.clear();
    QCOMPARE(::ReceiveMessage(
                 Module()->GetEventInterface(), ZQDEALING_DELAY_SWITCH_LEVEL, P(Session()), P(&level)),
        0);
    // Outside the login the field stays 0, and the registration form is shown instead.
    QCOMPARE(int(level.needLogin), 0);
    QCOMPARE(MissingForms(), QStringList());
    QCOMPARE(m_dialogs, QStringList { QStringLiteral("Gui::FormDemoRequestRegistration") });
    // After the login's start signal the same request answers through the record alone: needLogin
    // becomes 1.
    emit Session()->StartInterfaceIds();
    QCOMPARE(::ReceiveMessage(
                 Module()->GetEventInterface(), ZQDEALING_DELAY_SWITCH_LEVEL, P(Session()), P(&level)),
        0);
    QCOMPARE(int(level.needLogin), 1);
    QCOMPARE(MissingForms(), QStringList());
}

void tst_SessionPeer::statisticsSessionReportsGameMode()
{
    LogIn();
    // The run command's game mode is no broker account: its deals report nothing.
    m_window->CreateGameModeInstant(QStringLiteral("GameMode"), QStringLiteral("x"), OperGameModeDeal);
    QCOMPARE(m_window->GetGameObject(), nullptr);
    // The account goes to game mode: the core starts it and a statistics session logs in on a
    // second dealer connection.
    m_core.answer(CORE_GAME_MODE_ON, [](ZQ_WPARAM p1, ZQ_LPARAM) {
        *reinterpret_cast<int32_t*>(p1) = 0;
        return 0;
    });
    // Outside game mode the servers come from this file, so the statistics session reaches the
    // peer only when it is written before the change of mode.
    const QString cfg = WriteTransportCfg();
    const auto restore = qScopeGuard([this, cfg] {
        m_core.answer(CORE_GAME_MODE_ON, nullptr);
        QFile::remove(cfg);
    });
    // Connections made up to here belong to the account session. The helpers below look only at
    // later ones.
    const size_t before = m_peer->connections().size();
    // A posted event must be made on the heap, since Qt deletes it after delivery. Its kind asks
    // the window to close the session and go to game mode.
    QCoreApplication::postEvent(m_window,
        new events::CloseSessionImpl(
            CIdsObject::CloseToGameMode, QStringLiteral("user"), QStringLiteral("secret")));
    QCoreApplication::sendPostedEvents(m_window);
    idsGame::CIDSGameObject* game = m_window->GetGameObject();
    QVERIFY(game);
    // Looks the connection up anew on each call instead of keeping a pointer, because the list can
    // grow and the link can close in the meantime.
    const auto dealer = [this, before]() -> const DealingPeer::Peer::Connection* {
        for (size_t i = before; i < m_peer->connections().size(); ++i)
            if (m_peer->connections()[i].link == DealingPeer::Dealer && m_peer->connections()[i].open)
                return &m_peer->connections()[i];
        return nullptr;
    };
    // The bodies of the statistics frames received so far; without an open dealer link the list is
    // empty.
    const auto statistics = [&dealer] {
        QList<QByteArray> out;
        if (const auto* connection = dealer())
            for (const DealingPeer::Frame& frame : connection->frames)
                if (frame.type == 184)
                    out << frame.body;
        return out;
    };
    QTRY_VERIFY(dealer() && !dealer()->frames.empty());
    QCOMPARE(dealer()->frames.front().type, 164);
    QCOMPARE(game->GetConnectionState(), int(idsGame::CIDSGameObject::LoggingIn));
    // Frame 192 accepts the login. Only then may the waiting statistics frame go out.
    QVERIFY(m_peer->sendFrame(DealingPeer::Dealer, 192, QByteArray("\x01\x00\x00\x00\x03\x00\x00", 7)));
    QTRY_COMPARE(statistics().size(), 1);
    QCOMPARE(game->GetConnectionState(), int(idsGame::CIDSGameObject::LoggedIn));
    // The frame as a reader of its stated fields sees it.
    QProcess reader;
    // Checks the frame by its own stated lengths: seven bytes of header, the system name ending in
    // a zero, then the login in UTF-16. "user" with its end mark is five characters, hence the 10
    // in the expected line, and the last field says that nothing follows.
    reader.start(QStringLiteral("python3"),
        { QStringLiteral("-c"),
            QStringLiteral("import struct,sys\n"
                           "b=bytes.fromhex(sys.argv[1])\n"
                           "op,lang,a,n=struct.unpack_from('<iBBB',b,0)\n"
                           "os=b[7:7+a]\n"
                           "login=b[7+a:7+a+n].decode('utf-16-le')\n"
                           "print(op,a==len(os) and os[-1]==0,n,login.rstrip('\\0'),len(b)==7+a+n,sep='|')"),
            QString::fromLatin1(statistics().first().toHex()) });
    QVERIFY(reader.waitForFinished(10000));
    QCOMPARE(
        QString::fromUtf8(reader.readAllStandardOutput()).trimmed(), QStringLiteral("1|True|10|user|True"));
    // A deal of game mode goes out at once, without the first answer.
    m_window->CreateGameModeInstant(QStringLiteral("GameMode"), QStringLiteral("x"), OperGameModeDeal);
    QTRY_COMPARE(statistics().size(), 2);
    // The first four bytes are the operation: the frame read above carries 1, and this one carries
    // 2.
    QCOMPARE(qFromLittleEndian<qint32>(statistics().last().constData()), 2);
    // An answer for another operation changes nothing; the current one's drains the queue and the
    // links close.
    QVERIFY(m_peer->sendFrame(DealingPeer::Dealer, 184, QByteArray("\x07\x00\x00\x00", 4)));
    // Time for the foreign answer to be handled, so that the unchanged state below means
    // something.
    QTest::qWait(100);
    QCOMPARE(game->GetConnectionState(), int(idsGame::CIDSGameObject::LoggedIn));
    QVERIFY(dealer());
    QVERIFY(m_peer->sendFrame(DealingPeer::Dealer, 184, QByteArray("\x02\x00\x00\x00", 4)));
    QTRY_COMPARE(game->GetConnectionState(), int(idsGame::CIDSGameObject::Idle));
    // The session goes idle first and the connection closes a little later, so this is waited for
    // separately.
    QTRY_VERIFY(!dealer());
    // Frame 59 drops what waits.
    const size_t third = m_peer->connections().size();
    m_window->CreateGameModeInstant(QString(), QString(), OperSwitchToGameMode);
    m_window->CreateGameModeInstant(QString(), QString(), OperGameModeDeal);
    QCoreApplication::sendPostedEvents(m_window);
    // Two operations were given, and one is waiting in the queue before the server has accepted
    // the login.
    QCOMPARE(game->GetQueueSize(), 1);
    // The connection has to exist before frame 59 can be sent on it.
    QTRY_VERIFY(m_peer->connections().size() > third && m_peer->current(DealingPeer::Dealer));
    QVERIFY(m_peer->sendFrame(DealingPeer::Dealer, 59, QByteArray()));
    QTRY_COMPARE(game->GetQueueSize(), 0);
    QCOMPARE(game->GetConnectionState(), int(idsGame::CIDSGameObject::Idle));
    // A login the session refuses drops its operation and stays idle.
    m_window->ClearStatisticIds();
    QCoreApplication::postEvent(m_window,
        new events::CloseSessionImpl(
            CIdsObject::CloseToGameMode, QStringLiteral("1234567"), QStringLiteral("secret")));
    QCoreApplication::sendPostedEvents(m_window);
    QVERIFY(m_window->GetGameObject());
    QCoreApplication::sendPostedEvents(m_window);
    // The events are delivered twice: first to make the game object, then to run what it posted.
    // Afterwards nothing may be left in the queue.
    QCOMPARE(m_window->GetGameObject()->GetQueueSize(), 0);
    QCOMPARE(m_window->GetGameObject()->GetConnectionState(), int(idsGame::CIDSGameObject::Idle));
}

void tst_SessionPeer::loginService_data()
{
    // "script" is a list of steps that loginService carries out in order, "calls" is what the
    // customer must have been told, and "dialogs" is how many modal forms may have been shown.
    QTest::addColumn<QString>("script");
    QTest::addColumn<QStringList>("calls");
    QTest::addColumn<int>("dialogs");
    // The whole course of a login. The rows that break off show the beginning of it: "state 1"
    // comes with the attempt, and "state 0" when the attempt has ended one way or the other.
    QTest::newRow("a login") << "authorize login"
                             << QStringList { "state 1", "confirmed", "state 0", "state 2", "completed" }
                             << 0;
    QTest::newRow("empty password") << "empty" << QStringList {} << 0;
    // The second call is refused by its return value and tells the customer nothing new.
    QTest::newRow("a second authorize while authorising")
        << "authorize authorize" << QStringList { "state 1" } << 0;
    QTest::newRow("cancel while authorising")
        << "authorize cancel" << QStringList { "state 1", "state 0" } << 0;
    QTest::newRow("cancel idle") << "cancel" << QStringList {} << 0;
    // Cancelling after the login has completed adds no call: there is no attempt left to end.
    QTest::newRow("cancel logged in")
        << "authorize login cancel"
        << QStringList { "state 1", "confirmed", "state 0", "state 2", "completed" } << 0;
    // The second reject arrives while the form for the first is open, and must open no form and
    // make no call of its own.
    QTest::newRow("two dealer-login rejects while the first is shown")
        << "authorize reject164twice" << QStringList { "state 1", "rejected", "state 0" } << 1;
    QTest::newRow("a reject of another frame") << "authorize reject160" << QStringList { "state 1" } << 0;
    QTest::newRow("the link lost while authorising")
        << "authorize drop" << QStringList { "state 1", "rejected", "state 0" } << 1;
    QTest::newRow("the link lost logged in")
        << "authorize login drop" << QStringList { "state 1", "confirmed", "state 0", "state 2", "completed" }
        << 0;
    QTest::newRow("without registration while authorising")
        << "authorize without" << QStringList { "state 1" } << 0;
    QTest::newRow("a demo account without an answer") << "demo" << QStringList { "state 3", "state 0" } << 1;
    // The account comes, but the registration window cannot open (no web library here): said.
    QTest::newRow("a demo account with no window to show it")
        << "answer188 demo unavailable" << QStringList { "state 3", "state 0" } << 1;
    QTest::newRow("the customer leaves") << "authorize leave" << QStringList { "state 1" } << 0;
    // In without registering: the generator's login and the request (187), then the account the
    // server made (188) logs in.
    QTest::newRow("without registration, the account comes")
        << "without4 account login"
        << QStringList { "state 1", "confirmed", "state 0", "state 2", "completed" } << 0;
    // A server that keeps silent, and none that takes the connection: the wait ends with a message.
    QTest::newRow("without registration, no answer in time")
        << "shortwait without4 ended" << QStringList { "state 1", "rejected", "state 0" } << 1;
    QTest::newRow("without registration, nothing listens")
        << "closed without4 ended" << QStringList { "state 1", "rejected", "state 0" } << 1;
}

void tst_SessionPeer::loginService()
{
    QFETCH(QString, script);
    QFETCH(QStringList, calls);
    QFETCH(int, dialogs);
    // Out of game mode the session logs in to the servers of "transport.cfg": the peer.
    const QString path = WriteTransportCfg();
    // init has put the window into game mode. This event takes it out, so that the session is
    // logged out and free for the login service.
    ZQEvent off;
    std::memset(&off, 0, sizeof off);
    off.receiverInterface = Module()->GetEventInterface();
    off.receiverObject = Module();
    off.code = ZQ_GAME_MODE_OFF;
    off.data = &m_config;
    off.length = int(sizeof m_config);
    ::ReceiveMessage(Module()->GetEventInterface(), CORE_RECIVE_EVENT, P(&off), 0);
    QCoreApplication::sendPostedEvents(m_window);
    QVERIFY(!Session()->IsInGameMode());
    QVERIFY(!Session()->IsLogIn());

    RecordingCustomer customer;
    ConnectToAuthorizationServiceData request { &customer, m_window, nullptr };
    QCOMPARE(Request(ZQDEALING_CONNECT_TO_AUTHORIZATION, &request), 0);
    auto* service = static_cast<Ids::AuthorizationService*>(request.service);
    QVERIFY(service);
    // On connecting, the customer is told the present state at once, so it need not ask.
    QCOMPARE(customer.calls, QStringList { "state 0" });
    // The window keeps one service, for its first customer.
    RecordingCustomer second;
    ConnectToAuthorizationServiceData again { &second, m_window, nullptr };
    QCOMPARE(Request(ZQDEALING_CONNECT_TO_AUTHORIZATION, &again), 0);
    // The second customer gets the same service in its record but is told nothing, as the calls go
    // to the first.
    QCOMPARE(again.service, request.service);
    QCOMPARE(second.calls, QStringList());
    customer.calls.clear();
    m_dialogs.clear();
    // Watches the window's object: it becomes null when the service ends, and the two clean-up
    // steps below and at the end rely on that.
    QPointer<IdsModule::AuthorizationObject> object(m_window->GetAuthorizationObject());
    // The customer lives on the stack: it leaves the service before it goes, whatever the outcome.
    const auto leave = qScopeGuard([&object] {
        if (object)
            object->CustomerHasDisconnected();
    });
    // A step closes the peer's listeners; they listen again whatever the outcome.
    bool closed = false;
    const auto reopen = qScopeGuard([this, &closed] {
        if (closed)
            for (DealingPeer::Link link : { DealingPeer::Data, DealingPeer::Dealer })
                for (bool secondary : { false, true })
                    m_peer->reopen(link, secondary);
    });
    for (const QString& step : script.split(QLatin1Char(' '))) {
        if (step == QLatin1String("authorize")) {
            // No call yet means this is the first attempt, which must be taken; with an attempt
            // running the customer has already been told "state 1", and Authorize must return
            // false.
            const bool first = customer.calls.isEmpty();
            m_firstConnection = m_peer->connections().size();
            QCOMPARE(service->Authorize(QStringLiteral("user"), QStringLiteral("secret")), first);
            if (first)
                QVERIFY(LoginSent());
        } else if (step == QLatin1String("empty")) {
            QVERIFY(!service->Authorize(QStringLiteral("user"), QString()));
        } else if (step == QLatin1String("login")) {
            LogIn();
        } else if (step == QLatin1String("cancel")) {
            service->Cancel();
        } else if (step == QLatin1String("reject164twice")) {
            // This hook stands for the open form: while it runs, the same reject is raised again.
            // The list of dialogs must still grow by one only.
            Gui::DialogPresenter::SetHook([this](QDialog&) {
                m_dialogs << QStringLiteral("reject");
                emit Session()->ServerReject(5, QStringLiteral("Wrong password"), 164);
                return int(QDialog::Rejected);
            });
            emit Session()->ServerReject(5, QStringLiteral("Wrong password"), 164);
            // The common hook is put back right after the step, since the one above records a
            // fixed word instead of the form's class.
            InstallDialogHook();
        } else if (step == QLatin1String("reject160")) {
            emit Session()->ServerReject(5, QStringLiteral("No"), 160);
        } else if (step == QLatin1String("drop")) {
            m_peer->drop(DealingPeer::Dealer);
            // Time for the session to notice the closed link and for the service to react, also in
            // the row where it must not.
            QTest::qWait(300);
        } else if (step == QLatin1String("without")) {
            service->AuthorizeWithoutRegistration(1);
        } else if (step == QLatin1String("without4")) {
            m_firstConnection = m_peer->connections().size();
            service->AuthorizeWithoutRegistration(4);
            // With the listeners closed nothing can reach the peer, so the request is checked only
            // when they are open.
            if (!closed) {
                // The generator's login, then the request: platform, language, the level asked.
                QTRY_COMPARE(Sent(DealingPeer::Dealer, 187).body.size(), 12);
                const QByteArray request = Sent(DealingPeer::Dealer, 187).body;
                // The wanted level is the last of three four-byte fields, at offset 8, and must be
                // the 4 passed in.
                QCOMPARE(qFromLittleEndian<qint32>(request.constData() + 8), 4);
                QCOMPARE(m_peer->frames(DealingPeer::Dealer).front().type, 164);
            }
        } else if (step == QLatin1String("account")) {
            QVERIFY(m_peer->sendFrame(DealingPeer::Dealer, 188, Credentials(30, "DB1234 s3cret")));
            QTRY_COMPARE(Session()->GetNameAccount(), QStringLiteral("DB1234"));
            QTRY_COMPARE(Sent(DealingPeer::Data, 141).type, 141);
            QCOMPARE(Session()->RegisterRequestInterval(), 30000);
        } else if (step == QLatin1String("shortwait")) {
            // Shortens the wait to half a second, so that the row in which the server stays silent
            // ends quickly.
            object->SetLoginWaitMilliseconds(500);
        } else if (step == QLatin1String("closed")) {
            closed = true;
            for (DealingPeer::Link link : { DealingPeer::Data, DealingPeer::Dealer })
                for (bool secondary : { false, true })
                    m_peer->close(link, secondary);
        } else if (step == QLatin1String("ended")) {
            // Waits for the attempt to end by itself; the customer's last call is then "state 0"
            // and one message says why.
            QTRY_VERIFY_WITH_TIMEOUT(customer.calls.endsWith(QStringLiteral("state 0")), 15000);
            QCOMPARE(m_messages.size(), 1);
            const QString expected = Module()->tr("EX0156") + QLatin1Char(' ') + Module()->tr("EX0159");
            QVERIFY2(m_messages.first().startsWith(expected), qPrintable(m_messages.first()));
        } else if (step == QLatin1String("answer188")) {
            // Answers the request for an account as soon as it arrives. The answer is queued, so
            // it is sent from the event loop after the peer has finished with the incoming frame.
            m_peer->setOnFrame([this](Peer::Connection&, const DealingPeer::Frame& frame) {
                if (frame.type == 187)
                    QMetaObject::invokeMethod(
                        this,
                        [this] {
                            m_peer->sendFrame(DealingPeer::Dealer, 188, Credentials(30, "DB1234 s3cret"));
                        },
                        Qt::QueuedConnection);
            });
        } else if (step == QLatin1String("unavailable")) {
            // The peer serves the later tests too, and must not go on answering for them.
            m_peer->setOnFrame(nullptr);
            QCOMPARE(m_messages.size(), 1);
            QVERIFY2(m_messages.first().startsWith(Module()->tr("id1362")), qPrintable(m_messages.first()));
        } else if (step == QLatin1String("demo")) {
            // The wait for the temporary account, shortened, ends with a message.
            object->SetRegistrationSetup(
                [](Gui::FormDemoWebRegistration& form) { form.SetWaitMilliseconds(500); });
            // The service makes its own form for the account. The setup above reaches that form
            // and shortens its wait to 500 milliseconds.
            service->GenerateDemoAccount();
        } else if (step == QLatin1String("leave")) {
            service->CustomerHasDisconnected();
            // Released from the event loop, never inside the customer's call.
            QVERIFY(object);
            // The window lets go of the object at once, though it still exists at this point and
            // ends only when the event loop runs.
            QCOMPARE(m_window->GetAuthorizationObject(), nullptr);
            QTRY_VERIFY(!object);
            // The login the service had started goes on without its customer and completes as
            // usual.
            Play(QStringLiteral("d192 x192 x172 x185 d90 d5 d209"));
            QTRY_VERIFY(Session()->IsAuthorizationCompleted());
        }
    }
    QCOMPARE(customer.calls, calls);
    QCOMPARE(int(m_dialogs.size()), dialogs);
    // If the service is still there, removing the window must tell the customer so as its last
    // call. This comes after the comparison with the table, which does not list it.
    if (object) {
        ::ReceiveMessage(&Module()->GetComponentManager(), ZQ_WINDOW_COMPONENT_DELETE, P(m_window), 0);
        m_window = nullptr;
        QVERIFY(customer.calls.endsWith(QStringLiteral("shutdown")));
    }
    // The next test logs in through game mode's own addresses, so the file is not left behind.
    QFile::remove(path);
}

// Makes the application object and runs the slots of the class. The generated file is included
// below because the class with Q_OBJECT is declared in this source file and not in a header.
QTEST_MAIN(tst_SessionPeer)
#include "tst_sessionpeer.moc"

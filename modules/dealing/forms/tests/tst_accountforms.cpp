/*
 * Drives real account forms against a scripted peer that plays both the data and the dealer
 * server. The login is made once and shared, so a test that changes the password or the market
 * range puts it back. A typical test shows a form, types and clicks in it, compares the frame that
 * reached the peer, sends an answer, and then checks the signals, the messages and the session.
 * Messages never wait for a user: a hook records their text in m_shown and rejects them.
 */
#include "api/coremessages.h"
#include "api/dealingmessages.h"
#include "api/gamemoderecords.h"
#include "api/transportconfig.h"
#include "api/windowcomponentmessages.h"
#include "gui/qml/qmlformdialog.h"
#include "modules/dealing/api/formrecords.h"
#include "modules/dealing/forms/account/formaccountinformation.h"
#include "modules/dealing/forms/account/formchangedeposit.h"
#include "modules/dealing/forms/account/formchangeisstudy.h"
#include "modules/dealing/forms/account/formchangepassword.h"
#include "modules/dealing/forms/account/formchangequotemode.h"
#include "modules/dealing/forms/account/formnfachangepassword.h"
#include "modules/dealing/forms/account/formreplenish.h"
#include "modules/dealing/forms/dialogs/dialogpresenter.h"
#include "modules/dealing/forms/messages/formmessage.h"
#include "modules/dealing/forms/models/positionfunctions.h"
#include "modules/dealing/link/addressserver.h"
#include "modules/dealing/module/cidsmodule.h"
#include "modules/dealing/module/window/cwidgetidsstandart.h"
#include "modules/dealing/protocol/cbodychangepassword.h"
#include "modules/dealing/session/object/cidsobject.h"
#include "modules/dealing/tests/bodyreaders.h"
#include "modules/dealing/tests/peer/dealingpeer.h"
#include "testsupport/fakecore.h"
#include "testsupport/quickitems.h"

#include <QQmlContext>
#include <QQuickItem>
#include <QQuickWidget>
#include <QtEndian>
#include <QtTest>

#include <cstring>
#include <memory>

ZQ_MODULE_EXPORT int Initialize(ZQ_SEND_MESSAGE send, void* coreHandle, void* moduleHandle);
// The first argument chooses who receives the message: the tests pass the component manager, the
// event interface, or null for stopping the module.
ZQ_MODULE_EXPORT int ReceiveMessage(void* object, unsigned message, ZQ_WPARAM p1, ZQ_LPARAM p2);

namespace {

// Carries a pointer in an integer message parameter. The object has to live until the call
// returns, which holds for the locals passed below.
template <class T> ZQ_WPARAM P(T* p)
{
    return reinterpret_cast<ZQ_WPARAM>(p);
}

// The cast is unchecked; it holds because initTestCase starts a CIdsModule before anything calls
// this.
CIdsModule* Module()
{
    return static_cast<CIdsModule*>(GetModule());
}

// A file that cannot be opened gives an empty body and no failure at this point.
QByteArray Fixture(const char* folder, const char* name)
{
    QFile file(QString::fromLatin1(folder) + QLatin1Char('/') + QLatin1String(name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QQuickItem* Find(Gui::BaseQmlForm* form, const char* name)
{
    return ZqTest::FindQuickItem(form->rootObject(), QLatin1String(name));
}

// Sends a real mouse click, so a hidden or covered button is not pressed as it would be by calling
// its handler. A missing item is recorded as a failure and ends only this helper.
void Click(Gui::BaseQmlForm* form, const char* name)
{
    QQuickItem* item = Find(form, name);
    QVERIFY2(item, name);
    // The item's own coordinates are mapped to the scene, because the click is delivered to the
    // whole form.
    const QPoint centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint();
    QTest::mouseClick(form, Qt::LeftButton, Qt::NoModifier, centre);
}

// Types into the focused field and keeps what it already holds, so a prefilled field has to be
// emptied first, as changeDeposit does.
void Type(Gui::BaseQmlForm* form, const char* field, const QString& text)
{
    QQuickItem* item = Find(form, field);
    QVERIFY2(item, field);
    item->forceActiveFocus();
    // Each character as the keyboard sends it, letters outside ASCII too.
    for (const QChar c : text) {
        // The character travels in the event's text and not in its key code, which is why the code
        // can stay unknown.
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QCoreApplication::sendEvent(form, &press);
        QCoreApplication::sendEvent(form, &release);
    }
}

// A binary reject (160): the refused request, the code and the UTF-16 text.
QByteArray RejectBody(int request, int code, const QString& text)
{
    // Byte 0 is the request, bytes 1 and 2 the code in little-endian order, and the text starts at
    // byte 3 without a terminator. RejectBody(161, 77, "Too short") gives 3 + 9 * 2 = 21 bytes.
    QByteArray body(3, 0);
    body[0] = char(request);
    qToLittleEndian<quint16>(quint16(code), body.data() + 1);
    body.append(reinterpret_cast<const char*>(text.utf16()), text.size() * 2);
    return body;
}

// Builds the body of a 185 frame: the process id at 0, the type at 4, the range at 6, and the low
// and high limits at 8 and 10. The range is signed so that -1 can be sent; the limits are not.
QByteArray TypeDeal(int processId, int type, int range, int low, int high)
{
    QByteArray body(12, 0);
    qToLittleEndian<qint32>(processId, body.data());
    qToLittleEndian<qint16>(qint16(type), body.data() + 4);
    qToLittleEndian<qint16>(qint16(range), body.data() + 6);
    qToLittleEndian<quint16>(quint16(low), body.data() + 8);
    qToLittleEndian<quint16>(quint16(high), body.data() + 10);
    return body;
}

} // namespace

// The account service forms of a window logged in to the scripted dealing peer: what each sends,
// the answers and rejects that end it, and the messages it shows.
class tst_AccountForms : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test runs initTestCase first and cleanupTestCase last, with init and cleanup around each
    // data row. Tests run in the order declared here, so the two that stop the login and force a
    // reconnect stand at the end.
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();
    void formsShowWaitAndProcess_data();
    void formsShowWaitAndProcess();
    void passwordStrength_data();
    void passwordStrength();
    void changePassword_data();
    void changePassword();
    void forcedPassword_data();
    void forcedPassword();
    void changeDeposit_data();
    void changeDeposit();
    void replenishCeiling_data();
    void replenishCeiling();
    void replenishRefusal_data();
    void replenishRefusal();
    void replenish_data();
    void replenish();
    void quoteMode_data();
    void quoteMode();
    void studyModeWithoutTheService();
    void accountValues_data();
    void accountValues();
    void accountRowsFollowTheSession();
    void cancelledForcedFormStopsTheLogin();
    void quoteModeTimeOutReconnects();

private:
    void InstallHook();
    void LogIn();
    CIdsObject* Session() const { return m_window->GetIdsObject(); }
    // Frames of a type the peer received on a link since the test began.
    QList<QByteArray> Sent(DealingPeer::Link link, int type) const;
    // The form in a shown dialog of its own.
    template <class T> T* Show(T* form)
    {
        // One dialog is held at a time, so showing another form destroys the dialog before it.
        m_dialog = std::make_unique<Gui::QmlFormDialog>(nullptr, form);
        m_dialog->show();
        // Only a warning, so a platform that never reports the window as exposed can still run the
        // test.
        if (!QTest::qWaitForWindowExposed(m_dialog.get()))
            qWarning("the form's dialog is not exposed");
        return form;
    }

    ZqTest::FakeCore m_core;
    std::unique_ptr<DealingPeer::Peer> m_peer;
    // Filled from the listening peer; LogIn passes its address in the event that starts the
    // connection.
    TransportConfig m_config;
    // Created and deleted through component messages to the module, so the test never deletes it
    // itself.
    CWidgetIdsStandart* m_window = nullptr;
    std::unique_ptr<Gui::QmlFormDialog> m_dialog;
    // Each message shown: its document and its text.
    QStringList m_shown;
    // The peer keeps its frames for the whole run; these counts mark where the current test's
    // frames begin on each link.
    size_t m_dataBefore = 0;
    size_t m_dealerBefore = 0;
};

// Takes the place of the dialogs' modal loop, which would block the test until someone closed the
// window.
void tst_AccountForms::InstallHook()
{
    // Every message is closed by the user at once; its document and text are kept.
    Gui::DialogPresenter::SetHook([this](QDialog& dialog) {
        for (auto* form : dialog.findChildren<Gui::BaseQmlForm*>()) {
            // A form without this property gives an empty text, and its entry is then just the
            // document's name and a space.
            const QString message
                = form->rootContext()->contextProperty(QStringLiteral("message")).toString();
            m_shown << form->source().fileName() + QLatin1Char(' ') + message;
        }
        // This is the result the showing code receives, so for a dialog that asks something it
        // means the user cancelled.
        return int(QDialog::Rejected);
    });
}

void tst_AccountForms::initTestCase()
{
    // Installed before the login, so that a message shown while logging in cannot block the run.
    InstallHook();
    m_core.addPeer("MAINWINDOW", "QUORVEL", "quorvelMainWindow");
    // Messages from the fake core are passed on to the module's real entry point.
    m_core.setReceiver([](void* object, unsigned message, ZQ_WPARAM p1, ZQ_LPARAM p2) {
        return ::ReceiveMessage(object, message, p1, p2);
    });
    QVERIFY(m_core.start<CIdsModule>());
    m_peer = std::make_unique<DealingPeer::Peer>();
    QVERIFY(m_peer->isListening());
    // Taken after the peer is known to listen, since LogIn connects with it.
    m_config = m_peer->config();
    LogIn();
}

void tst_AccountForms::cleanupTestCase()
{
    // The order matters: the form uses the session, the session belongs to the window, and the
    // window belongs to the module. Each goes before the thing it depends on, and the peer goes
    // last.
    m_dialog.reset();
    ::ReceiveMessage(&Module()->GetComponentManager(), ZQ_WINDOW_COMPONENT_DELETE, P(m_window), 0);
    m_window = nullptr;
    // The hook captures this object, so it must not stay installed after the tests.
    Gui::DialogPresenter::SetHook(nullptr);
    ::ReceiveMessage(nullptr, CORE_STOP_MODULE, 0, 0);
    m_peer.reset();
}

void tst_AccountForms::init()
{
    // Also drops messages that came in after the previous row had made its checks.
    m_shown.clear();
    m_dataBefore = m_peer->frames(DealingPeer::Data).size();
    m_dealerBefore = m_peer->frames(DealingPeer::Dealer).size();
}

void tst_AccountForms::cleanup()
{
    // Runs after a failed or early-returning test too, so no form stays open to react to the next
    // test's frames.
    m_dialog.reset();
}

// Creates the window, starts the connection with an event and plays the servers' side of the
// login. The later tests rely on the values that the fixtures leave in the session, such as a
// balance of 2,500 and a market range of 15.
void tst_AccountForms::LogIn()
{
    zqwcCreateComponent create { nullptr, nullptr, nullptr, 0 };
    QCOMPARE(
        ::ReceiveMessage(&Module()->GetComponentManager(), ZQ_WINDOW_COMPONENT_CREATE, P(&create), 0), 0);
    // The module returns the new window through the same structure that carried the request.
    m_window = static_cast<CWidgetIdsStandart*>(create.component);
    ZQEvent event;
    // Cleared first, so that fields not set below are zero and not left over from the stack.
    std::memset(&event, 0, sizeof event);
    event.receiverInterface = Module()->GetEventInterface();
    event.receiverObject = Module();
    event.code = ZQ_GAME_MODE_ON;
    event.data = &m_config;
    event.length = int(sizeof m_config);
    QCOMPARE(::ReceiveMessage(Module()->GetEventInterface(), CORE_RECIVE_EVENT, P(&event), 0), 0);
    // Both links have to be connected before the peer can send a frame on either.
    QTRY_VERIFY_WITH_TIMEOUT(
        m_peer->current(DealingPeer::Data) && m_peer->current(DealingPeer::Dealer), 10000);
    QVERIFY(m_peer->sendFrame(DealingPeer::Data, 192, QByteArray("\x01\x00\x00\x00\x03\x00\x00", 7)));
    QVERIFY(m_peer->sendFrame(DealingPeer::Dealer, 192, QByteArray("\x01\x00\x00\x00\x03\x00\x00", 7)));
    QVERIFY(m_peer->sendFrame(DealingPeer::Dealer, 172, Fixture(ZQ_SESSION_FIXTURES, "version_172.bin")));
    QVERIFY(
        m_peer->sendFrame(DealingPeer::Dealer, 185, Fixture(ZQ_SESSION_FIXTURES, "marketranges_185.bin")));
    QVERIFY(m_peer->sendFrame(DealingPeer::Data, 90, Fixture(ZQ_PROTOCOL_FIXTURES, "instruments_90.bin")));
    QVERIFY(m_peer->sendFrame(DealingPeer::Data, 5, Fixture(ZQ_SESSION_FIXTURES, "userinfo_5.bin")));
    QVERIFY(m_peer->sendFrame(DealingPeer::Data, 209, Fixture(ZQ_PROTOCOL_FIXTURES, "positions_209.bin")));
    // The frames are handled in the event loop, so the login is complete only some time after the
    // last one is sent.
    QTRY_VERIFY_WITH_TIMEOUT(Session()->IsAuthorizationCompleted(), 10000);
}

QList<QByteArray> tst_AccountForms::Sent(DealingPeer::Link link, int type) const
{
    QList<QByteArray> out;
    const auto frames = m_peer->frames(link);
    // Each link has its own starting count. If the data link had 12 frames when the test began,
    // the search starts at index 12. Bodies come out in order of arrival, which lets callers use
    // first and last.
    for (size_t i = link == DealingPeer::Data ? m_dataBefore : m_dealerBefore; i < frames.size(); ++i)
        if (frames[i].type == type)
            out << frames[i].body;
    return out;
}

// The width is the one each QML document must give its root item.
void tst_AccountForms::formsShowWaitAndProcess_data()
{
    QTest::addColumn<QString>("form");
    QTest::addColumn<int>("width");
    QTest::newRow("password") << "password" << 414;
    QTest::newRow("forced password") << "forced" << 420;
    QTest::newRow("deposit") << "deposit" << 400;
    QTest::newRow("replenish") << "replenish" << 400;
    QTest::newRow("quote mode") << "quote" << 400;
    QTest::newRow("study mode") << "study" << 375;
}

void tst_AccountForms::formsShowWaitAndProcess()
{
    QFETCH(QString, form);
    QFETCH(int, width);
    // All six forms share this base, so one set of checks covers them.
    Gui::BaseProcessForm* shown = nullptr;
    if (form == QLatin1String("password"))
        shown = Show(new Gui::FormChangePassword(Session()));
    else if (form == QLatin1String("forced"))
        shown = Show(new Gui::FormNFAChangePassword(Session()));
    else if (form == QLatin1String("deposit"))
        shown = Show(new Gui::FormChangeDeposit(Session()));
    else if (form == QLatin1String("replenish"))
        shown = Show(new Gui::FormReplenish(Session()));
    else if (form == QLatin1String("quote"))
        shown = Show(new Gui::FormChangeQuoteMode(Session()));
    else
        shown = Show(new Gui::FormChangeIsStudy(Session()));
    QVERIFY(shown->rootObject());
    QCOMPARE(int(shown->rootObject()->width()), width);
    QQuickItem* action = Find(shown, "actionButton");
    QQuickItem* waiting = Find(shown, "waiting");
    QVERIFY(action && waiting);
    // The button and the waiting sign exclude each other: one belongs to the Wait status, the
    // other to Process.
    QVERIFY(action->isVisible() && !waiting->isVisible());
    // Rendering a frame shows that the document can be drawn and not just loaded; it is repeated
    // below for the waiting state.
    QVERIFY(!shown->grabFramebuffer().isNull());
    // The status is set by hand, so no request goes out and no answer is needed.
    shown->setStatus(Gui::BaseProcessForm::Process);
    QVERIFY(!action->isVisible() && waiting->isVisible());
    // A form that waits for an answer refuses to be closed.
    QVERIFY(!shown->IsCanBeClosed());
    QVERIFY(!shown->grabFramebuffer().isNull());
    shown->setStatus(Gui::BaseProcessForm::Wait);
    QVERIFY(action->isVisible());
}

// The figures in the row names are scores. In these rows a score up to 25 rates 0, 35 to 42 rates
// 1, and 50 or more rates 2; "Ab1x" adds up to 5 + 20 + 10 + 2 = 37 and so rates 1.
void tst_AccountForms::passwordStrength_data()
{
    QTest::addColumn<QString>("password");
    QTest::addColumn<int>("rate");
    QTest::newRow("empty") << "" << 0;
    QTest::newRow("three lower-case letters, 15") << "abc" << 0;
    QTest::newRow("two digits alone, 5") << "12" << 0;
    QTest::newRow("eight lower-case letters, 35") << "abcdefgh" << 1;
    QTest::newRow("upper, lower, digit, special, 75") << "Abcdefg1!" << 2;
    QTest::newRow("upper-case only, 25") << "ABCDEFGH" << 0;
    QTest::newRow("seven lower and three digits, 42") << "abcd123" << 1;
    QTest::newRow("two specials and letters, 50") << "abcdefg!?" << 2;
    QTest::newRow("other characters count for length, 25") << "+-=+-=+-=" << 0;
    QTest::newRow("four characters, 5+20+10+2") << "Ab1x" << 1;
}

void tst_AccountForms::passwordStrength()
{
    QFETCH(QString, password);
    QFETCH(int, rate);
    auto* form = Show(new Gui::FormNFAChangePassword(Session()));
    QVariant result;
    // Functions written in QML take and return QVariant, so both the argument and the result have
    // to be declared that way.
    QVERIFY(QMetaObject::invokeMethod(
        form->rootObject(), "rating", Q_RETURN_ARG(QVariant, result), Q_ARG(QVariant, password)));
    QCOMPARE(result.toInt(), rate);
    // The meter follows the typed text, at most 20 characters of it.
    Type(form, "newPasswordField", password);
    QCOMPARE(Find(form, "meter")->property("rate").toInt(), rate);
}

// In the current column %1 stands for the session's password, filled in when the row runs. An
// answer of 0 means the form itself refuses and sends nothing, 43 and 160 are frame types the peer
// sends back, and -118 stands for a restored dealer link.
void tst_AccountForms::changePassword_data()
{
    QTest::addColumn<QString>("current");
    QTest::addColumn<QString>("repeat");
    QTest::addColumn<int>("answer");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<bool>("accepted");
    // Blanks at both ends and a letter outside ASCII show that the password is neither trimmed nor
    // sent in a one-byte encoding.
    const QString password = QStringLiteral(" Neu pässwort ");
    QTest::newRow("wrong current password") << "x" << password << 0 << "M116" << false;
    QTest::newRow("current with blanks is not trimmed") << " %1 " << password << 0 << "M116" << false;
    QTest::newRow("repetition differs in its last character")
        << "%1" << QStringLiteral(" Neu pässwort_") << 0 << "M117" << false;
    QTest::newRow("confirmed") << "%1" << password << 43 << "" << true;
    QTest::newRow("refused by the server") << "%1" << password << 160 << "Too short" << false;
    QTest::newRow("dealer link restored") << "%1" << password << -118 << "M118" << false;
}

void tst_AccountForms::changePassword()
{
    QFETCH(QString, current);
    QFETCH(QString, repeat);
    QFETCH(int, answer);
    QFETCH(QString, shown);
    QFETCH(bool, accepted);
    // Kept for the comparison with the sent frame and for restoring the session at the end of the
    // row.
    const QString before = Session()->GetPassword();
    const QString password = QStringLiteral(" Neu pässwort ");
    auto* form = Show(new Gui::FormChangePassword(Session()));
    QSignalSpy accept(form, &Gui::BaseQmlForm::Accept);
    QSignalSpy reject(form, &Gui::BaseQmlForm::Reject);
    Type(form, "oldPasswordField", current.arg(before));
    Type(form, "newPasswordField", password);
    Type(form, "confirmPasswordField", repeat);
    Click(form, "actionButton");
    if (!answer) {
        QCOMPARE(form->status(), Gui::BaseProcessForm::Wait);
        QCOMPARE(m_shown.size(), 1);
        QVERIFY2(m_shown.first().startsWith(QLatin1String("FormMessage.qml")), qPrintable(m_shown.first()));
        QVERIFY(m_shown.first().contains(shown));
        // A refusal by the form leaves the typed text in place for another try.
        QCOMPARE(Find(form, "newPasswordField")->property("text").toString(), password);
        // One pass of the event loop gives a wrongly queued request the chance to leave before the
        // count is checked.
        QTest::qWait(0);
        QCOMPARE(Sent(DealingPeer::Dealer, 161).size(), 0);
        return;
    }
    QCOMPARE(form->status(), Gui::BaseProcessForm::Process);
    // Sent as typed, UTF-8.
    QTRY_COMPARE(Sent(DealingPeer::Dealer, 161).size(), 1);
    // The expected bytes come from the protocol's own body class, with both passwords as UTF-8.
    const CBodyChangePassword expected(before.toUtf8().constData(), password.toUtf8().constData());
    QCOMPARE(Sent(DealingPeer::Dealer, 161).first(),
        QByteArray(reinterpret_cast<const char*>(expected.GetBody()), expected.GetLenBody()));
    if (answer == 43)
        QVERIFY(m_peer->sendFrame(DealingPeer::Dealer, 43, QByteArray()));
    else if (answer == 160)
        QVERIFY(
            m_peer->sendFrame(DealingPeer::Dealer, 160, RejectBody(161, 77, QStringLiteral("Too short"))));
    else
        QVERIFY(QMetaObject::invokeMethod(Session(), "DealerServerIsConnect"));
    // Waits for either signal, so a wrong outcome fails at the next line and not by running out of
    // time.
    QTRY_COMPARE(accept.size() + reject.size(), 1);
    QCOMPARE(accept.size(), accepted ? 1 : 0);
    QCOMPARE(m_shown.size(), 1);
    QVERIFY2(
        m_shown.first().startsWith(QLatin1String(accepted ? "FormMessageSuccess.qml" : "FormMessage.qml ")),
        qPrintable(m_shown.first()));
    // An empty expected text is contained in any message, so for the confirmed row only the
    // document is really checked.
    QVERIFY2(m_shown.first().contains(shown), qPrintable(m_shown.first()));
    // 77 is the code in the peer's reject, which the message has to show beside the server's text.
    if (answer == 160)
        QVERIFY(m_shown.first().contains(QLatin1String("77")));
    // The session takes the new password only after the server confirms it.
    QCOMPARE(Session()->GetPassword(), accepted ? password : before);
    // The session is shared by the rows, so the old password is put back for the next one.
    Session()->SetNewPassword(before);
}

// An answer of 0 means nothing is sent, 43 confirms, 44 fails, and -1 has the user press Escape
// while the form waits.
void tst_AccountForms::forcedPassword_data()
{
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::addColumn<int>("answer");
    QTest::addColumn<QString>("shown");
    QTest::newRow("repetition empty") << "Secret1!"
                                      << "" << 0 << QString();
    QTest::newRow("differ") << "Secret1!"
                            << "Secret1?" << 0 << "FormMessage.qml";
    QTest::newRow("confirmed") << " Secret1! "
                               << " Secret1! " << 43 << "FormMessageSuccess.qml";
    QTest::newRow("failed") << "Secret1!"
                            << "Secret1!" << 44 << "FormMessage.qml";
    QTest::newRow("cancelled while waiting") << "Secret1!"
                                             << "Secret1!" << -1 << QString();
}

void tst_AccountForms::forcedPassword()
{
    QFETCH(QString, first);
    QFETCH(QString, second);
    QFETCH(int, answer);
    QFETCH(QString, shown);
    const QString before = Session()->GetPassword();
    auto* form = Show(new Gui::FormNFAChangePassword(Session()));
    QSignalSpy accept(form, &Gui::BaseQmlForm::Accept);
    QSignalSpy reject(form, &Gui::BaseQmlForm::Reject);
    Type(form, "newPasswordField", first);
    if (!second.isEmpty())
        Type(form, "confirmPasswordField", second);
    // Return has to act like the form's button, including being ignored while the repetition is
    // empty.
    QTest::keyClick(form, Qt::Key_Return);
    if (!answer) {
        // An empty repetition leaves the button and the key without effect.
        QCOMPARE(m_shown.size(), shown.isEmpty() ? 0 : 1);
        // Two passwords that differ are reported with the terminal's own code M111.
        if (!shown.isEmpty())
            QVERIFY2(m_shown.first().startsWith(shown) && m_shown.first().endsWith(QLatin1String("M111")),
                qPrintable(m_shown.first()));
        QCOMPARE(form->status(), Gui::BaseProcessForm::Wait);
        QTest::qWait(0);
        QCOMPARE(Sent(DealingPeer::Data, 171).size(), 0);
        return;
    }
    QCOMPARE(form->status(), Gui::BaseProcessForm::Process);
    QTRY_COMPARE(Sent(DealingPeer::Data, 171).size(), 1);
    // The forced form uses the same body as the ordinary one but sends it as type 171 on the data
    // link, not as 161 on the dealer link.
    const CBodyChangePassword expected(before.toUtf8().constData(), first.toUtf8().constData());
    QCOMPARE(Sent(DealingPeer::Data, 171).first(),
        QByteArray(reinterpret_cast<const char*>(expected.GetBody()), expected.GetLenBody()));
    if (answer < 0) {
        // Escape cancels the wait; the form stays, and Cancel then closes it.
        QTest::keyClick(form, Qt::Key_Escape);
        QCOMPARE(form->status(), Gui::BaseProcessForm::Wait);
        QCOMPARE(reject.size(), 0);
        Click(form, "cancelButton");
        QCOMPARE(reject.size(), 1);
        return;
    }
    // Only the failure carries a body; the confirmation is an empty frame.
    QVERIFY(m_peer->sendFrame(
        DealingPeer::Data, answer, answer == 44 ? RejectBody(44, 7, QStringLiteral("Weak")) : QByteArray()));
    QTRY_COMPARE(accept.size() + reject.size(), 1);
    QCOMPARE(accept.size(), answer == 43 ? 1 : 0);
    QCOMPARE(m_shown.size(), 1);
    QVERIFY2(m_shown.first().startsWith(shown), qPrintable(m_shown.first()));
    if (answer == 44)
        QVERIFY(m_shown.first().endsWith(QLatin1String("M111")));
    QCOMPARE(Session()->GetPassword(), answer == 43 ? first : before);
    Session()->SetNewPassword(before);
}

// The shown text is compared in full when the form refuses and as a beginning when the server
// confirms. The refused row stops after the line break, because the test appends the code line
// itself.
void tst_AccountForms::changeDeposit_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("answer");
    QTest::addColumn<QString>("shown");
    // answer -1: refused by the form, nothing sent.
    QTest::newRow("confirmed") << "2500" << 163 << "FormMessageSuccess.qml";
    QTest::newRow("the highest") << "50000" << 163 << "FormMessageSuccess.qml";
    QTest::newRow("refused") << "777" << 160 << "FormMessage.qml Error Not allowed<br>";
    QTest::newRow("another request's reject is not ours") << "10" << 0 << QString();
    QTest::newRow("zero") << "0" << -1 << "FormMessage.qml The deposit can be set from 1 to 50,000 USD.";
    QTest::newRow("above the highest")
        << "50001" << -1 << "FormMessage.qml The deposit can be set from 1 to 50,000 USD.";
}

// Through the form's field and button: an amount out of range is refused by the form, a server's
// refusal is shown with its own text; either way the form stays open for another amount.
void tst_AccountForms::changeDeposit()
{
    QFETCH(QString, typed);
    QFETCH(int, answer);
    QFETCH(QString, shown);
    auto* form = Show(new Gui::FormChangeDeposit(Session()));
    QSignalSpy accept(form, &Gui::BaseQmlForm::Accept);
    QSignalSpy reject(form, &Gui::BaseQmlForm::Reject);
    QQuickItem* field = Find(form, "amount");
    QCOMPARE(field->property("text").toString(), QStringLiteral("1000"));
    // The field starts with 1000, and typed characters would be added to it.
    field->setProperty("text", QString());
    Type(form, "amount", typed);
    Click(form, "actionButton");
    if (answer < 0) {
        QCOMPARE(form->status(), Gui::BaseProcessForm::Wait);
        QCOMPARE(m_shown, QStringList { shown });
        // Refusing an amount neither accepts nor rejects the form, so the user can correct it.
        QCOMPARE(accept.size() + reject.size(), 0);
        QVERIFY(Find(form, "actionButton")->isVisible());
        QTest::qWait(0);
        QCOMPARE(Sent(DealingPeer::Data, 162).size(), 0);
        return;
    }
    QCOMPARE(form->status(), Gui::BaseProcessForm::Process);
    // Without the XML deposit service the binary request carries the balance as a float.
    QTRY_COMPARE(Sent(DealingPeer::Data, 162).size(), 1);
    const QByteArray body = Sent(DealingPeer::Data, 162).first();
    QCOMPARE(body.size(), 4);
    // The amounts in the rows are whole numbers small enough for a float to hold exactly, so a
    // plain comparison is enough.
    QCOMPARE(qFromLittleEndian<float>(body.constData()), typed.toFloat());
    // Reads the same four bytes with a second, independent reader.
    QCOMPARE(DealingTest::StructReading(QStringLiteral("<f"), body).toDouble(), double(typed.toFloat()));
    if (!answer) {
        // A reject names the request it refuses in its first byte. This one names 146 while the
        // form waits for 162, so the form has to go on waiting.
        QVERIFY(m_peer->sendFrame(DealingPeer::Data, 160, RejectBody(146, 5, QStringLiteral("Price"))));
        // Nothing is expected to happen, so the test can only allow some time and then check that
        // nothing did.
        QTest::qWait(50);
        QCOMPARE(reject.size(), 0);
        QCOMPARE(form->status(), Gui::BaseProcessForm::Process);
        return;
    }
    if (answer == 163) {
        QVERIFY(m_peer->sendFrame(DealingPeer::Data, answer, QByteArray()));
        QTRY_COMPARE(accept.size(), 1);
        QCOMPARE(m_shown.size(), 1);
        QVERIFY2(m_shown.first().startsWith(shown), qPrintable(m_shown.first()));
        return;
    }
    // The local server ends its text with a zero, and a text may hold other control characters.
    QVERIFY(m_peer->sendFrame(DealingPeer::Data, 160,
        RejectBody(162, 12, QStringLiteral("Not\x07 allowed") + QChar(0) + QStringLiteral("junk"))));
    QTRY_COMPARE(m_shown.size(), 1);
    // The expected text already ends in "<br>", so mid(4) removes those four characters from the
    // front of the code line. The bell character and the text after the zero must both be gone.
    QCOMPARE(m_shown.first(), shown + Gui::FormMessage::EventCodeLine(12).mid(4));
    QCOMPARE(accept.size() + reject.size(), 0);
    QCOMPARE(form->status(), Gui::BaseProcessForm::Wait);
    // Closed, the message leaves the form open: another amount goes out.
    field->setProperty("text", QString());
    Type(form, "amount", QStringLiteral("3000"));
    Click(form, "actionButton");
    // The count includes the refused request, so the second amount is the last frame.
    QTRY_COMPARE(Sent(DealingPeer::Data, 162).size(), 2);
    QCOMPARE(qFromLittleEndian<float>(Sent(DealingPeer::Data, 162).last().constData()), 3000.0f);
    QVERIFY(m_peer->sendFrame(DealingPeer::Data, 163, QByteArray()));
    QTRY_COMPARE(accept.size(), 1);
}

// The ceiling is what is missing to 50,000, rounded down: 50,000 - 1,234.56 = 48,765.44 gives
// 48765, and 0.60 gives 0. A balance above the limit gives 0 and not a negative number, while an
// overdrawn one raises the ceiling to 50100.
void tst_AccountForms::replenishCeiling_data()
{
    QTest::addColumn<double>("balance");
    QTest::addColumn<int>("ceiling");
    QTest::newRow("49,999.40") << 49999.40 << 0;
    QTest::newRow("60,000") << 60000.0 << 0;
    QTest::newRow("1,234.56") << 1234.56 << 48765;
    QTest::newRow("nothing") << 0.0 << 50000;
    QTest::newRow("overdrawn") << -100.0 << 50100;
}

void tst_AccountForms::replenishCeiling()
{
    QFETCH(double, balance);
    QFETCH(int, ceiling);
    QCOMPARE(Gui::FormReplenish::Ceiling(balance), ceiling);
}

// An empty refusal means the amount is allowed, and the ceiling itself still is. A ceiling of 0
// has a text of its own, since no smaller amount could be suggested.
void tst_AccountForms::replenishRefusal_data()
{
    QTest::addColumn<int>("amount");
    QTest::addColumn<int>("ceiling");
    QTest::addColumn<QString>("refusal");
    QTest::newRow("within") << 100 << 48765 << QString();
    QTest::newRow("at the ceiling") << 48765 << 48765 << QString();
    QTest::newRow("above") << 48766 << 48765
                           << "At most 48,765 USD can be added: the balance may not exceed 50,000 USD.";
    QTest::newRow("nothing may be added")
        << 1 << 0 << "The balance is at its limit of 50,000 USD: nothing can be added.";
}

void tst_AccountForms::replenishRefusal()
{
    QFETCH(int, amount);
    QFETCH(int, ceiling);
    QFETCH(QString, refusal);
    QCOMPARE(Gui::FormReplenish::CeilingRefusal(amount, ceiling), refusal);
}

// The rows depend on a balance of 2,500, which leaves 50,000 - 2,500 = 47,500 to add; 47501 is the
// first amount refused.
void tst_AccountForms::replenish_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("sent");
    QTest::addColumn<QString>("shown");
    QTest::newRow("zero sends nothing") << "0" << false << QString();
    QTest::newRow("empty sends nothing") << "" << false << QString();
    QTest::newRow("above the ceiling") << "47501" << false << "FormMessage.qml";
    QTest::newRow("at the ceiling") << "47500" << true << "FormMessageSuccess.qml";
    QTest::newRow("1,000") << "1000" << true << "FormMessageSuccess.qml";
}

void tst_AccountForms::replenish()
{
    QFETCH(QString, typed);
    QFETCH(bool, sent);
    QFETCH(QString, shown);
    const double balance = Session()->GetUserDepo();
    // Checked first, so a changed fixture fails here and not in the sums below.
    QCOMPARE(balance, 2500.0);
    auto* form = Show(new Gui::FormReplenish(Session()));
    QCOMPARE(form->maximumReplenishMoney(), 47500);
    QSignalSpy accept(form, &Gui::BaseQmlForm::Accept);
    Find(form, "amount")->setProperty("text", QString());
    Type(form, "amount", typed);
    Click(form, "actionButton");
    if (!sent) {
        QCOMPARE(form->status(), Gui::BaseProcessForm::Wait);
        // Zero and an empty field are passed over in silence; only an amount above the ceiling
        // brings up a message.
        QCOMPARE(m_shown.size(), shown.isEmpty() ? 0 : 1);
        if (!shown.isEmpty())
            QVERIFY(m_shown.first().startsWith(shown) && m_shown.first().endsWith(QLatin1String("M110")));
        if (!shown.isEmpty())
            QVERIFY2(m_shown.first().contains(QLatin1String("At most 47,500 USD can be added")),
                qPrintable(m_shown.first()));
        QTest::qWait(0);
        QCOMPARE(Sent(DealingPeer::Data, 162).size(), 0);
        return;
    }
    QTRY_COMPARE(Sent(DealingPeer::Data, 162).size(), 1);
    // The request carries the new balance and not the amount added: 1,000 on top of 2,500 is sent
    // as 3,500.
    QCOMPARE(double(qFromLittleEndian<float>(Sent(DealingPeer::Data, 162).first().constData())),
        balance + typed.toDouble());
    QVERIFY(m_peer->sendFrame(DealingPeer::Data, 163, QByteArray()));
    QTRY_COMPARE(accept.size(), 1);
    QVERIFY(m_shown.first().startsWith(shown));
    // Once confirmed the amount is never sent again, not even after a new position list.
    QVERIFY(QMetaObject::invokeMethod(Session(), "RebindInstrument"));
    // Calls the slot directly with the same amount, since a confirmed form must not send it a
    // second time.
    form->ReplenishMoneyClicked(typed);
    QTest::qWait(50);
    QCOMPARE(Sent(DealingPeer::Data, 162).size(), 1);
}

// A sentRange of 0 means that nothing is sent. The actual price is sent as -1, whatever number
// stands in the field.
void tst_AccountForms::quoteMode_data()
{
    QTest::addColumn<bool>("actual");
    QTest::addColumn<int>("range");
    QTest::addColumn<int>("sentRange");
    // The account is on instant execution, range 15, at most 40; levels 1-3 offer no fixed price.
    QTest::newRow("range 25") << false << 25 << 25;
    QTest::newRow("80 is clamped to the maximum") << false << 80 << 40;
    QTest::newRow("actual price whatever the field holds") << true << 33 << -1;
    QTest::newRow("unchanged closes without sending") << false << 15 << 0;
}

void tst_AccountForms::quoteMode()
{
    QFETCH(bool, actual);
    QFETCH(int, range);
    QFETCH(int, sentRange);
    auto* form = Show(new Gui::FormChangeQuoteMode(Session()));
    // The fixed-price item is offered only where the user level allows it; the instant item follows it.
    const bool fixed = Gui::FormChangeQuoteMode::IsQuoteRequestAllowed();
    QCOMPARE(Find(form, "fixedPrice")->isVisible(), fixed);
    QSignalSpy accept(form, &Gui::BaseQmlForm::Accept);
    QSignalSpy reject(form, &Gui::BaseQmlForm::Reject);
    // The first argument is the position in the list. Where the fixed-price item is offered it
    // takes position 0, and instant execution moves to 1.
    form->StartProcess(fixed ? 1 : 0, actual, range);
    // Asking for the mode the account already has closes the form with Reject and sends no
    // request.
    if (!sentRange) {
        QCOMPARE(reject.size(), 1);
        QTest::qWait(0);
        QCOMPARE(Sent(DealingPeer::Dealer, 186).size(), 0);
        return;
    }
    QCOMPARE(form->status(), Gui::BaseProcessForm::Process);
    // Escape and Cancel wait for the answer.
    QTest::keyClick(form, Qt::Key_Escape);
    QCOMPARE(reject.size(), 0);
    QTRY_COMPARE(Sent(DealingPeer::Dealer, 186).size(), 1);
    const QByteArray body = Sent(DealingPeer::Dealer, 186).first();
    QCOMPARE(body.size(), 8);
    // The form chooses the id, so the test reads it from the request in order to answer that very
    // request.
    const int processId = qFromLittleEndian<qint32>(body.constData());
    QCOMPARE(int(qFromLittleEndian<qint16>(body.constData() + 4)), 1);
    QCOMPARE(int(qFromLittleEndian<qint16>(body.constData() + 6)), sentRange);
    // The request's id, the instant type and the signed range, as struct reads them.
    QCOMPARE(DealingTest::StructReading(QStringLiteral("<iHh"), body),
        QStringLiteral("%1 1 %2").arg(processId).arg(sentRange));
    // Another request's refusal does not end it; its own does, or the answer.
    QByteArray other(10, 0);
    qToLittleEndian<qint32>(processId + 100, other.data());
    qToLittleEndian<qint32>(5, other.data() + 4);
    QVERIFY(m_peer->sendFrame(DealingPeer::Dealer, 194, other));
    QTest::qWait(50);
    QCOMPARE(reject.size(), 0);
    // This row ends with the refusal of its own request, the remaining ones with a 185 answer that
    // carries their id.
    if (actual) {
        QByteArray own = other;
        qToLittleEndian<qint32>(processId, own.data());
        QVERIFY(m_peer->sendFrame(DealingPeer::Dealer, 194, own));
        QTRY_COMPARE(reject.size(), 1);
        QVERIFY(m_shown.first().startsWith(QLatin1String("FormMessage.qml")));
        return;
    }
    QVERIFY(m_peer->sendFrame(DealingPeer::Dealer, 185, TypeDeal(processId, 1, sentRange, 0, 40)));
    QTRY_COMPARE(accept.size(), 1);
    QCOMPARE(m_shown.first(), QStringLiteral("FormMessageSuccess.qml ") + GetModule()->tr("id1311"));
    // The answer also updates the session, where the clamped row shows 40 and not the 80 asked
    // for.
    QCOMPARE(int(Session()->GetMarketRanges().GetMarketRange()), sentRange);
    // Puts the range back to 15, on which the unchanged row relies.
    QVERIFY(m_peer->sendFrame(DealingPeer::Dealer, 185, TypeDeal(processId, 1, 15, 0, 40)));
    QTRY_COMPARE(int(Session()->GetMarketRanges().GetMarketRange()), 15);
}

void tst_AccountForms::studyModeWithoutTheService()
{
    // The peer's trader options lack the study service: the form says so at once.
    QVERIFY(!Session()->IsServerSupportSkillLevel());
    auto* form = Show(new Gui::FormChangeIsStudy(Session()));
    QSignalSpy reject(form, &Gui::BaseQmlForm::Reject);
    QCOMPARE(form->isStudy(), Session()->GetIsInStudyMode());
    // The same mode closes without a word.
    form->StartProcess();
    QCOMPARE(reject.size(), 1);
    QCOMPARE(m_shown.size(), 0);
    Click(form, "isStudy");
    QCOMPARE(form->isStudy(), !Session()->GetIsInStudyMode());
    Click(form, "actionButton");
    // The spy counts from the start of the test, so 2 means one Reject for the unchanged mode and
    // one for the missing service.
    QCOMPARE(reject.size(), 2);
    QCOMPARE(form->status(), Gui::BaseProcessForm::Wait);
    QCOMPARE(m_shown.size(), 1);
    QVERIFY2(m_shown.first().startsWith(QLatin1String("FormLevelError.qml")), qPrintable(m_shown.first()));
    QTest::qWait(50);
    // Looks through every XML message on the data link for a study request, not only those since
    // this test began.
    QCOMPARE(m_peer->xmlMessages(DealingPeer::Data).filter(QLatin1String("NewIsStudy")).size(), 0);
}

// Funds are balance + profit + gross result, here 10,000 - 250 = 9,750. The sixth value is
// reserves in percent of the balance, 1,000 / 10,000 = 10.00, and the last is funds in percent of
// reserves, 9,750 / 1,000 = 975.00. A level of -1 stands for no margin call level and leaves the
// last value uncoloured.
void tst_AccountForms::accountValues_data()
{
    QTest::addColumn<double>("balance");
    QTest::addColumn<double>("profit");
    QTest::addColumn<double>("gross");
    QTest::addColumn<double>("reserves");
    QTest::addColumn<double>("level");
    QTest::addColumn<QString>("bonus");
    QTest::addColumn<QStringList>("values");
    const QString loss = PositionFunctions::GetLossColor();
    const QString profit = PositionFunctions::GetProfitColor();
    auto colour
        = [](const QString& text, const QString& c) { return PositionFunctions::SetFontColor(text, c); };
    QTest::newRow("ordinary") << 10000.0 << -250.0 << 0.0 << 1000.0 << -1.0 << QString()
                              << QStringList { "10,000.00", "-250.00", "9,750.00", "1,000.00", "8,750.00",
                                     "10.00", "975.00" };
    // Shared by the next two rows, which differ only in the colour of the last value: a result
    // equal to the level already counts as a loss, one above it as profit.
    const QStringList head { "10,000.00", "-250.00", "9,750.00", "1,000.00", "8,750.00", "10.00" };
    QTest::newRow("at the margin call level") << 10000.0 << -250.0 << 0.0 << 1000.0 << 975.0 << QString()
                                              << (head + QStringList { colour("975.00", loss) });
    QTest::newRow("above the margin call level") << 10000.0 << -250.0 << 0.0 << 1000.0 << 500.0 << QString()
                                                 << (head + QStringList { colour("975.00", profit) });
    // The gross result enters both the shown profit, -250 + 50 = -200, and the funds, 9,800.
    QTest::newRow("funds include the gross result")
        << 10000.0 << -250.0 << 50.0 << 1000.0 << -1.0 << QString()
        << QStringList { "10,000.00", "-200.00", "9,800.00", "1,000.00", "8,750.00", "10.00", "980.00" };
    // Without reserves there is nothing to divide by, so the last value is a dash.
    QTest::newRow("no reserves") << 500.0 << 0.0 << 0.0 << 0.0 << -1.0 << QString()
                                 << QStringList { "500.00", "0.00", "500.00", "0.00", "8,750.00", "0.00",
                                        "-" };
    // 800 of 500 would be 160 percent and is shown as 100.00; the last value, 500 / 800 = 62.50,
    // has no such cap here.
    QTest::newRow("reserves above the balance")
        << 500.0 << 0.0 << 0.0 << 800.0 << -1.0 << QString()
        << QStringList { "500.00", "0.00", "500.00", "800.00", "8,750.00", "100.00", "62.50" };
    // A bonus text adds a row after the balance, and a balance of zero gives 0.00 percent and no
    // division.
    QTest::newRow("no balance") << 0.0 << 0.0 << 0.0 << 10.0 << -1.0 << "12.50"
                                << QStringList { "0.00", "12.50", "0.00", "0.00", "10.00", "8,750.00", "0.00",
                                       "0.00" };
}

void tst_AccountForms::accountValues()
{
    QFETCH(double, balance);
    QFETCH(double, profit);
    QFETCH(double, gross);
    QFETCH(double, reserves);
    QFETCH(double, level);
    QFETCH(QString, bonus);
    QFETCH(QStringList, values);
    Gui::FormAccountInformation::Figures figures;
    figures.balance = balance;
    figures.profit = profit;
    figures.grossProfit = gross;
    figures.reserves = reserves;
    // Given as a figure and not worked out from the others, which is why the same 8,750.00 appears
    // in each row.
    figures.available = 8750;
    figures.hasMarginCallLevel = level >= 0;
    figures.marginCallLevel = level;
    figures.bonus = bonus;
    QCOMPARE(Gui::FormAccountInformation::Values(figures), values);
}

void tst_AccountForms::accountRowsFollowTheSession()
{
    auto* form = Show(new Gui::FormAccountInformation(Session()));
    QCOMPARE(int(form->rootObject()->width()), 450);
    // Seven rows, because the account has no bonus; a bonus would add an eighth.
    QCOMPARE(form->Rows().size(), 7);
    auto* list = Find(form, "rows");
    QVERIFY(list);
    QTRY_COMPARE(list->property("count").toInt(), 7);
    QCOMPARE(form->Rows().first()->property("valueParameter").toString(), QStringLiteral("2,500.00"));
    // Two notices in a row leave one set of rows; the old rows go only after the list has the new.
    QPointer<QObject> old = form->Rows().first();
    QVERIFY(QMetaObject::invokeMethod(Session(), "UserInfoChanged"));
    QVERIFY(QMetaObject::invokeMethod(Session(), "UserInfoChanged"));
    // Still alive straight after both notices: the old rows are deleted later, from the event
    // loop, when the list no longer uses them.
    QVERIFY(old);
    QCOMPARE(form->Rows().size(), 7);
    QTRY_VERIFY(!old);
    QCOMPARE(list->property("count").toInt(), 7);
    // A new balance reaches the open form.
    QVERIFY(m_peer->sendFrame(DealingPeer::Data, 163, QByteArray()));
    Click(form, "closeButton");
}

void tst_AccountForms::cancelledForcedFormStopsTheLogin()
{
    // The server's state 1 (default password) opens the forced form; cancelling it ends the login.
    m_shown.clear();
    // Nine bytes come before the text, and the state is byte 6. The text follows as UTF-16 and
    // ends with a two-byte zero.
    QByteArray state(9, 0);
    qToLittleEndian<qint16>(12, state.data());
    state[6] = 1;
    const QString text = QStringLiteral("Change password");
    state.append(reinterpret_cast<const char*>(text.utf16()), text.size() * 2).append(2, '\0');
    QVERIFY(m_peer->sendFrame(DealingPeer::Data, 170, state));
    // The hook records the forced form and returns Rejected, which plays the part of the user's
    // Cancel.
    QTRY_COMPARE_WITH_TIMEOUT(m_shown.size(), 1, 10000);
    QTRY_VERIFY_WITH_TIMEOUT(!Session()->IsLogIn(), 10000);
}

void tst_AccountForms::quoteModeTimeOutReconnects()
{
    // The peer counts two kinds of accepted connection, and the reconnect may be of either, so the
    // sum is compared.
    const int accepted
        = m_peer->accepted(DealingPeer::Dealer, false) + m_peer->accepted(DealingPeer::Dealer, true);
    auto* form = Show(new Gui::FormChangeQuoteMode(Session()));
    QSignalSpy reject(form, &Gui::BaseQmlForm::Reject);
    // A short limit lets the wait run out quickly; the peer sends no answer in this test.
    form->SetReplyTimeout(10);
    // 30 differs from the range of 15 left by the earlier rows; the same range would close the
    // form without a request.
    form->StartProcess(Gui::FormChangeQuoteMode::IsQuoteRequestAllowed() ? 1 : 0, false, 30);
    QCOMPARE(form->status(), Gui::BaseProcessForm::Process);
    QTRY_COMPARE(reject.size(), 1);
    // Running out of time closes the form without a message and has the dealer link opened again.
    QCOMPARE(m_shown.size(), 0);
    QTRY_VERIFY_WITH_TIMEOUT(
        m_peer->accepted(DealingPeer::Dealer, false) + m_peer->accepted(DealingPeer::Dealer, true) > accepted,
        10000);
}

// Creates the application object that the widgets need. The include below it brings in the
// meta-object code, because the test class is declared in this source file and not in a header.
QTEST_MAIN(tst_AccountForms)
#include "tst_accountforms.moc"

/*
 * Runs the deal form inside a real module window against a scripted dealing peer. The module is
 * started and logged in once, and its window, session and peer are shared by all the tests, so
 * state left in the session or its clients reaches the next test. Each test opens its own form on
 * a quoted instrument, presses buttons by item name, and reads the process id from the deal frame
 * the peer received. The peer's answers carry that id back, and the form's status, the client's
 * state and the recorded dialogs show how they were handled.
 */
#include "api/coremessages.h"
#include "api/gamemoderecords.h"
#include "api/transportconfig.h"
#include "api/transportmessages.h"
#include "api/transportrecords.h"
#include "api/windowcomponentmessages.h"
#include "gui/qml/resizableqmlformdialog.h"
#include "modules/dealing/core/instruments/item.h"
#include "modules/dealing/deal/clients/exinstantclient.h"
#include "modules/dealing/deal/clients/timeoutdetector.h"
#include "modules/dealing/forms/dialogs/dialogpresenter.h"
#include "modules/dealing/frontend/deal/forms/formdeal.h"
#include "modules/dealing/frontend/dealsession/windowdealsession.h"
#include "modules/dealing/frontend/positions/position.h"
#include "modules/dealing/link/addressserver.h"
#include "modules/dealing/module/cidsmodule.h"
#include "modules/dealing/module/window/cwidgetidsstandart.h"
#include "modules/dealing/session/object/cidsobject.h"
#include "modules/dealing/session/tests/sessiontestkit.h"
#include "modules/dealing/tests/peer/dealingpeer.h"
#include "testsupport/fakecore.h"
#include "testsupport/quickitems.h"

#include <QQmlContext>
#include <QQuickItem>
#include <QtEndian>
#include <QtTest>

#include <cstring>
#include <ctime>
#include <memory>

ZQ_MODULE_EXPORT int Initialize(ZQ_SEND_MESSAGE send, void* coreHandle, void* moduleHandle);
// Called directly by the tests, in place of the core, to deliver component, event and stop
// messages to the module.
ZQ_MODULE_EXPORT int ReceiveMessage(void* object, unsigned message, ZQ_WPARAM p1, ZQ_LPARAM p2);

namespace {

// Messages carry pointers as integers, so the object behind the pointer must live at least until
// the call returns.
template <class T> ZQ_WPARAM P(T* p)
{
    return reinterpret_cast<ZQ_WPARAM>(p);
}

CIdsModule* Module()
{
    return static_cast<CIdsModule*>(GetModule());
}

// Returns an empty array when the file cannot be opened; a missing fixture then shows up as a
// login that does not complete, not as an error here.
QByteArray Fixture(const char* folder, const char* name)
{
    QFile file(QString::fromLatin1(folder) + QLatin1Char('/') + QLatin1String(name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// One chunk of an 8-bit XML message under a process id.
QByteArray Chunk(const QByteArray& text, int subNote, int processId)
{
    // The header is 15 bytes, little-endian: process id at 0, sub note at 8, a byte 1 at 12, text
    // size at 13. Bytes 4 to 7 stay zero. The requote text below is 33 bytes long, so bytes 13 and
    // 14 hold 33 and 0 and the whole chunk is 48 bytes. The size field has 16 bits, so the text
    // must stay under 65536 bytes.
    QByteArray head(15, 0);
    qToLittleEndian<qint32>(processId, head.data());
    qToLittleEndian<qint32>(subNote, head.data() + 8);
    head[12] = 1;
    qToLittleEndian<quint16>(quint16(text.size()), head.data() + 13);
    return head + text;
}

// Presses the middle of the named item through the form's own mouse handling, so a disabled button
// stays without effect as it would for a user. A failed check here leaves only this helper: the
// test is marked failed, but its caller runs on.
void Click(Gui::BaseQmlForm* form, const char* name)
{
    QQuickItem* item = ZqTest::FindQuickItem(form->rootObject(), QLatin1String(name));
    QVERIFY2(item, name);
    const QPoint centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint();
    QTest::mouseClick(form, Qt::LeftButton, Qt::NoModifier, centre);
}

} // namespace

// The deal form against the scripted dealing peer of the XML dialect: the dealer's requote with
// its countdown, accepted by a second press, and a refused deal.
class tst_DealFormPeer : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();
    void requoteIsAcceptedWithItsCountdown();
    void refusedDealReturnsToWait();
    void cancelEndsByTheShortenedTimeOut();

private:
    // A window logged in to the peer: both links, the versions, instant execution, the
    // instruments, the account and its positions.
    void LogIn();
    // Both accessors go through m_window, so they are valid only between LogIn and
    // cleanupTestCase.
    CIdsObject* Session() const { return m_window->GetIdsObject(); }
    ExInstantClient* Instant() const { return m_window->GetDealSession()->GetInstantClient(); }
    // The process id of the newest deal the peer received, once `count` came since the test began.
    int SentDeal(int count) const;
    // A quoted instrument without a position, in a shown deal form on Buy.
    Gui::FormDeal* OpenForm();

    ZqTest::FakeCore m_core;
    std::unique_ptr<DealingPeer::Peer> m_peer;
    TransportConfig m_config;
    // Not owned here: the component manager creates it in LogIn and deletes it on the delete
    // message.
    CWidgetIdsStandart* m_window = nullptr;
    std::unique_ptr<Gui::ResizableQmlFormDialog> m_dialog;
    // Class names of the forms inside presented dialogs, in the order shown, for the current test.
    QStringList m_shown;
    // Count of dealer frames when the current test began; the peer keeps the frames of earlier
    // tests, and SentDeal skips them.
    size_t m_framesBefore = 0;
};

void tst_DealFormPeer::initTestCase()
{
    // The hook takes the place of running a dialog: it notes the forms inside and answers Rejected
    // at once, so no modal loop holds up the test.
    Gui::DialogPresenter::SetHook([this](QDialog& dialog) {
        for (auto* form : dialog.findChildren<Gui::BaseQmlForm*>())
            m_shown << QString::fromLatin1(form->metaObject()->className());
        return int(QDialog::Rejected);
    });
    m_core.addPeer("MAINWINDOW", "QUORVEL", "quorvelMainWindow");
    m_core.setReceiver([](void* object, unsigned message, ZQ_WPARAM p1, ZQ_LPARAM p2) {
        return ::ReceiveMessage(object, message, p1, p2);
    });
    QVERIFY(m_core.start<CIdsModule>());
    m_peer = std::make_unique<DealingPeer::Peer>();
    QVERIFY(m_peer->isListening());
    // Kept in a member because LogIn passes its address to the module inside the event.
    m_config = m_peer->config();
    LogIn();
}

// The order matters: the window goes while its module still runs, the hook is removed because it
// captures this object, and the peer outlives the module that is connected to it.
void tst_DealFormPeer::cleanupTestCase()
{
    ::ReceiveMessage(&Module()->GetComponentManager(), ZQ_WINDOW_COMPONENT_DELETE, P(m_window), 0);
    m_window = nullptr;
    Gui::DialogPresenter::SetHook(nullptr);
    ::ReceiveMessage(nullptr, CORE_STOP_MODULE, 0, 0);
    m_peer.reset();
}

void tst_DealFormPeer::init()
{
    m_shown.clear();
    m_framesBefore = m_peer->frames(DealingPeer::Dealer).size();
}

void tst_DealFormPeer::LogIn()
{
    zqwcCreateComponent create { nullptr, nullptr, nullptr, 0 };
    QCOMPARE(
        ::ReceiveMessage(&Module()->GetComponentManager(), ZQ_WINDOW_COMPONENT_CREATE, P(&create), 0), 0);
    m_window = static_cast<CWidgetIdsStandart*>(create.component);
    ZQEvent event;
    std::memset(&event, 0, sizeof event);
    event.receiverInterface = Module()->GetEventInterface();
    event.receiverObject = Module();
    event.code = ZQ_GAME_MODE_ON;
    event.data = &m_config;
    event.length = int(sizeof m_config);
    QCOMPARE(::ReceiveMessage(Module()->GetEventInterface(), CORE_RECIVE_EVENT, P(&event), 0), 0);
    // Frames can be sent only over a link the peer has accepted, so both must be up before the
    // first one.
    QTRY_VERIFY_WITH_TIMEOUT(
        m_peer->current(DealingPeer::Data) && m_peer->current(DealingPeer::Dealer), 10000);
    // The length is given because the bytes contain zeros, at which a plain C string would end.
    const QByteArray xmlLogin("\x01\x00\x00\x00\x03\x00\x80", 7);
    QVERIFY(m_peer->sendFrame(DealingPeer::Data, 192, xmlLogin));
    QVERIFY(m_peer->sendFrame(DealingPeer::Dealer, 192, QByteArray("\x01\x00\x00\x00\x03\x00\x00", 7)));
    QVERIFY(m_peer->sendFrame(DealingPeer::Dealer, 172, Fixture(ZQ_SESSION_FIXTURES, "version_172.bin")));
    QVERIFY(
        m_peer->sendFrame(DealingPeer::Dealer, 185, Fixture(ZQ_SESSION_FIXTURES, "marketranges_185.bin")));
    QVERIFY(m_peer->sendFrame(DealingPeer::Data, 90, Fixture(ZQ_PROTOCOL_FIXTURES, "instruments_90.bin")));
    QVERIFY(m_peer->sendFrame(DealingPeer::Data, 5, Fixture(ZQ_SESSION_FIXTURES, "userinfo_5.bin")));
    QVERIFY(m_peer->sendFrame(DealingPeer::Data, 209, Fixture(ZQ_PROTOCOL_FIXTURES, "positions_209.bin")));
    // The frames above are handled in the event loop; nothing may use the session's instruments or
    // clients before it reports the login complete.
    QTRY_VERIFY_WITH_TIMEOUT(Session()->IsAuthorizationCompleted(), 10000);
    QVERIFY(Session()->IsInstant());
    QVERIFY(m_window->GetDealSession() && Instant());
}

void tst_DealFormPeer::cleanup()
{
    // Runs after a failed test too, so a form left open does not reach the next one.
    m_dialog.reset();
}

// Counts deal frames past the baseline and returns 0 while there are fewer than asked, which lets
// callers poll it. After the second press of the requote test, SentDeal(2) gives the id of the
// newer frame, while SentDeal(3) would still give 0.
int tst_DealFormPeer::SentDeal(int count) const
{
    int seen = 0;
    int processId = 0;
    const std::vector<DealingPeer::Frame> frames = m_peer->frames(DealingPeer::Dealer);
    for (size_t i = m_framesBefore; i < frames.size(); ++i)
        if (frames[i].type == 216 && frames[i].body.size() >= 4) {
            ++seen;
            processId = qFromLittleEndian<qint32>(frames[i].body.constData());
        }
    return seen >= count ? processId : 0;
}

// Returns null when every instrument has a position or the dialog is not exposed in time, so
// callers check the result first. Taking an instrument without a position makes the deal open a
// new one.
Gui::FormDeal* tst_DealFormPeer::OpenForm()
{
    const instruments::Item* item = nullptr;
    for (int i = 0; i < Session()->GetCountListInstrument() && !item; ++i) {
        CPositionNlf open;
        const instruments::Item* candidate = Session()->GetInstruments().at(i);
        if (candidate && !Session()->GetPosition(candidate->GetId(), open))
            item = candidate;
    }
    if (!item)
        return nullptr;
    zqtrUpdateQuote update;
    std::memset(&update, 0, sizeof update);
    // The quote carries the current time and is delivered before the form is built; the tests then
    // wait for the deal button to become enabled.
    update.candle = { std::time(nullptr), 1.2, 1.2, 1.2, 1.2, 1 };
    ::ReceiveMessage(&Module()->GetComponentManager(), ZQTR_CHANGE_QUOTE,
        P(const_cast<instruments::Item*>(item)), reinterpret_cast<ZQ_LPARAM>(&update));
    auto* form
        = new Gui::FormDeal(Session(), item, Instant(), m_window->GetDealSession()->GetQuoteRequestClient());
    m_dialog = std::make_unique<Gui::ResizableQmlFormDialog>(m_window, form);
    m_dialog->show();
    if (!QTest::qWaitForWindowExposed(m_dialog.get()))
        return nullptr;
    form->setDealDirection(Gui::BaseMakingDealForm::Buy);
    // The larger of the two is at least the minimum lot, and is still one step when the minimum is
    // zero.
    form->GetPositionModel()->setLotValue(std::max<long long>(item->GetMinLot(), item->GetStepLot()));
    return form;
}

void tst_DealFormPeer::requoteIsAcceptedWithItsCountdown()
{
    Gui::FormDeal* form = OpenForm();
    QVERIFY(form);
    QQuickItem* deal = ZqTest::FindQuickItem(form->rootObject(), QStringLiteral("dealButton"));
    QTRY_VERIFY(deal->isEnabled());
    Click(form, "dealButton");
    // Checked without waiting: the press itself must move the form to Process, before any answer
    // can arrive.
    QCOMPARE(form->status(), Gui::BaseDealForm::Process);
    QTRY_VERIFY(SentDeal(1) != 0);
    const int processId = SentDeal(1);
    // Answers are matched by process id, so the id on the wire has to be the one the form holds.
    QCOMPARE(processId, form->GetDealData().GetProcessId());

    // The dealer offers another price for 3 s.
    QVERIFY(m_peer->sendFrame(
        DealingPeer::Data, 216, Chunk("<P Rate=\"1.2345\" TimeOut=\"3000\"/>", 18, processId)));
    QTRY_COMPARE(form->status(), Gui::BaseDealForm::Requote);
    QCOMPARE(form->timeOut(), 3000);
    QQuickItem* footer = ZqTest::FindQuickItem(form->rootObject(), QStringLiteral("dealFooter"));
    QCOMPARE(footer->property("state").toString(), QStringLiteral("Requote"));
    QVERIFY(deal->property("countdownRunning").toBool());
    // The running flag alone would not prove that the countdown moves; a step above zero does.
    QTRY_VERIFY(deal->property("countdownStep").toInt() > 0);
    // Only the start is compared, as the label may be followed by more text.
    QVERIFY(deal->property("text").toString().startsWith(GetModule()->tr("id0702")));

    // The second press deals at the offered price under the same process id.
    Click(form, "dealButton");
    QCOMPARE(form->status(), Gui::BaseDealForm::Process);
    QVERIFY(!deal->property("countdownRunning").toBool());
    QCOMPARE(form->GetDealData().GetProcessId(), processId);
    QCOMPARE(Instant()->GetDealParams().GetRequoteCount(), 1);
    QTRY_VERIFY(SentDeal(2) != 0);

    // The spy is attached before the answer is sent, so the closing signal cannot be missed.
    QSignalSpy closed(form, &Gui::BaseQmlForm::Reject);
    const QByteArray confirm = "<DealConfirm InstrumentId=\""
        + QByteArray::number(form->GetCurrentInstrument()->GetId()) + "\" Lot=\""
        + QByteArray::number(form->GetDealData().GetLot()) + "\" Rate=\"12345\"/>";
    QVERIFY(m_peer->sendFrame(DealingPeer::Data, 216, Chunk(confirm, 17, processId)));
    QTRY_COMPARE(closed.count(), 1);
    // The confirmation waits for a position list that shows the deal. The peer sends none here, so
    // it appears after the session's 3000 ms limit, within the five seconds QTRY_COMPARE allows by
    // default.
    QTRY_COMPARE(m_shown, QStringList { "Gui::FormDealConfirmation" });
}

void tst_DealFormPeer::refusedDealReturnsToWait()
{
    Gui::FormDeal* form = OpenForm();
    QVERIFY(form);
    QTRY_VERIFY(ZqTest::FindQuickItem(form->rootObject(), QStringLiteral("dealButton"))->isEnabled());
    Click(form, "dealButton");
    QCOMPARE(form->status(), Gui::BaseDealForm::Process);
    QTRY_VERIFY(SentDeal(1) != 0);
    // The process id goes at offset 0 and the code at offset 4; the remaining two bytes stay zero.
    QByteArray reject(10, 0);
    qToLittleEndian<qint32>(SentDeal(1), reject.data());
    qToLittleEndian<qint32>(14, reject.data() + 4);
    QVERIFY(m_peer->sendFrame(DealingPeer::Data, 194, reject));
    QTRY_COMPARE(form->status(), Gui::BaseDealForm::Wait);
    // Unlike a confirmed deal, a refusal keeps the form open and frees the client, so the dealer
    // can be asked again.
    QVERIFY(m_dialog->isVisible());
    QVERIFY(!Instant()->IsBusy());
    QTRY_COMPARE(m_shown, QStringList { "Gui::FormMessage" });
}

void tst_DealFormPeer::cancelEndsByTheShortenedTimeOut()
{
    // The account lets a deal be cancelled at once; the cancelled deal's answer never comes, and
    // the client's time-out, shortened here, ends it: the form is idle again and the session
    // reconnects.
    const QByteArray options = "<File BtnCancelInstant=\"1\"/>";
    // One zero byte, then the text size as 16 bits: the 28 bytes of options give 28 and 0.
    QByteArray body(3, 0);
    qToLittleEndian<quint16>(quint16(options.size()), body.data() + 1);
    QSignalSpy changed(Session(), &CIdsObject::DealOptionsChanged);
    QVERIFY(m_peer->sendFrame(DealingPeer::Dealer, 215, body + options));
    // The form is opened only after the session has taken the new options, because they decide
    // whether Cancel can be pressed.
    QTRY_COMPARE(changed.count(), 1);
    // The client belongs to the window, not to the form, so this interval and the cancel option
    // stay set for any test added after this one.
    Instant()->GetTimeOutDetector()->SetInterval(300);
    Gui::FormDeal* form = OpenForm();
    QVERIFY(form);
    QTRY_VERIFY(ZqTest::FindQuickItem(form->rootObject(), QStringLiteral("dealButton"))->isEnabled());
    Click(form, "dealButton");
    QCOMPARE(form->status(), Gui::BaseDealForm::Process);
    QTRY_VERIFY(form->isCancelEnabled());
    Click(form, "cancelButton");
    QCOMPARE(form->status(), Gui::BaseDealForm::Cancel);
    QCOMPARE(
        ZqTest::FindQuickItem(form->rootObject(), QStringLiteral("dealFooter"))->property("state").toString(),
        QStringLiteral("Cancel"));
    // A second press does nothing: Cancel is off until the deal ends.
    QVERIFY(!form->isCancelEnabled());
    // The limit is well above the 300 ms interval, leaving room for a slow machine.
    QTRY_COMPARE_WITH_TIMEOUT(form->status(), Gui::BaseDealForm::Wait, 5000);
    QVERIFY(m_dialog->isVisible());
    QVERIFY(!Instant()->IsBusy());
}

// The class with Q_OBJECT is declared in a source file, so its generated moc code has to be
// included at the end of this file.
QTEST_MAIN(tst_DealFormPeer)
#include "tst_dealformpeer.moc"

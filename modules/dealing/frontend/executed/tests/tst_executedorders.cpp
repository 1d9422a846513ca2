/*
 * Runs the dealing module in-process against a scripted peer that sends frames and records what it
 * receives, then checks the resulting forms, rows, acknowledgements, sounds and stored mails.
 * initTestCase performs the login shared by the tests, and its last frame already carries the two
 * closed positions that the offline test expects. The tests run in declaration order on one
 * session, so they clear the recorded sounds and mails, or compare with the acknowledgements noted
 * beforehand. New reports use closing ids not seen before, because a known id adds no row.
 */
#include "api/coremessages.h"
#include "api/gamemoderecords.h"
#include "api/transportconfig.h"
#include "api/windowcomponentmessages.h"
#include "framework/highlight/messagestorerecords.h"
#include "gui/models/fontmodel.h"
#include "gui/qml/qmlformdialog.h"
#include "gui/quick/qmltypes.h"
#include "modules/dealing/forms/commands/sendmessagestoremail.h"
#include "modules/dealing/forms/dialogs/dialogpresenter.h"
#include "modules/dealing/forms/models/conversionmodel.h"
#include "modules/dealing/frontend/executed/executedordersmodel.h"
#include "modules/dealing/frontend/executed/executedordersmodelitem.h"
#include "modules/dealing/frontend/executed/formexecutedorders.h"
#include "modules/dealing/frontend/positions/tests/positionstestkit.h"
#include "modules/dealing/module/cidsmodule.h"
#include "modules/dealing/module/window/cwidgetidsstandart.h"
#include "modules/dealing/protocol/positionwirerecords.h"
#include "modules/dealing/protocol/wirerecords.h"
#include "modules/dealing/session/object/cidsobject.h"
#include "modules/dealing/session/texts/positiondescription.h"
#include "modules/dealing/tests/peer/dealingpeer.h"
#include "modules/dealing/tests/sounds/recordingsoundplayer.h"
#include "services/richtext/qmltextedit.h"
#include "testsupport/fakecore.h"
#include "testsupport/qmllint.h"
#include "testsupport/quickitems.h"

#include <QQmlContext>
#include <QQuickItem>
#include <QtEndian>
#include <QtTest>

#include <cstddef>
#include <cstring>
#include <memory>

ZQ_MODULE_EXPORT int Initialize(ZQ_SEND_MESSAGE send, void* coreHandle, void* moduleHandle);
// Declared here because the test drives the module through this entry point directly, for
// component creation, events and shutdown.
ZQ_MODULE_EXPORT int ReceiveMessage(void* object, unsigned message, ZQ_WPARAM p1, ZQ_LPARAM p2);

namespace {

// Message parameters are integers, so a pointer has to be cast to pass through them; the
// pointed-to object must outlive the call.
template <class T> ZQ_WPARAM P(T* p)
{
    return reinterpret_cast<ZQ_WPARAM>(p);
}

CIdsModule* Module()
{
    // The cast holds because initTestCase starts the core with CIdsModule; before that there is no
    // module to return.
    return static_cast<CIdsModule*>(GetModule());
}

QString Text(const char* key)
{
    return GetModule()->tr(key);
}

QByteArray Fixture(const char* folder, const char* name)
{
    QFile file(QString::fromLatin1(folder) + QLatin1Char('/') + QLatin1String(name));
    // An unreadable file gives an empty array rather than an error, so a wrong fixture path shows
    // up in a later check.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A closed position of packet 209 on the EUR/JPY instrument (id 5): its closing-deal id, whether it
// hit its take profit, and its money result.
QByteArray Dead(int closedId, bool hitTakeProfit, double profit, double commission = 0)
{
    using R = idsPositionsDateLastChange;
    // The record starts zeroed, so every field not written below reads as 0.
    unsigned char r[sizeof(R)] = {};
    // Writing the first byte is enough for the little-endian id, since 5 fits in one byte and the
    // others are zero.
    r[offsetof(R, instrumentId)] = 5;
    WireRecords::PutLe<int64_t>(r + offsetof(R, lot), 10000);
    // Rates are in points: with the 2 digits set below, 16050 stands for 160.50 and the closing
    // rate 16110 for 161.10.
    WireRecords::PutLe<double>(r + offsetof(R, rate), 16050);
    r[offsetof(R, digits)] = 2;
    // A cleared flag makes the session treat the position as a stop-out, which is how ids 601 and
    // 602 reach the other form.
    r[offsetof(R, hitTakeProfit)] = hitTakeProfit ? 1 : 0;
    WireRecords::PutLe<double>(r + offsetof(R, commission), commission);
    WireRecords::PutLe<int32_t>(r + offsetof(R, closedId), closedId);
    WireRecords::PutLe<double>(r + offsetof(R, closedRate), 16110);
    WireRecords::PutLe<double>(r + offsetof(R, closedProfit), profit);
    // QByteArray copies the bytes, so the result stays valid after the local buffer is gone.
    return QByteArray(reinterpret_cast<const char*>(r), int(sizeof r));
}

// The shown executed-orders forms, oldest first.
QList<Gui::FormExecutedOrders*> ShownForms()
{
    QList<Gui::FormExecutedOrders*> out;
    // Forms are found through visible top-level dialogs, so a form built without a dialog or
    // hidden by its dialog is not counted.
    for (QWidget* top : QApplication::topLevelWidgets())
        if (auto* dialog = qobject_cast<QDialog*>(top); dialog && dialog->isVisible())
            for (auto* form : dialog->findChildren<Gui::FormExecutedOrders*>())
                out << form;
    return out;
}

} // namespace

// The positions the server closed on its own, against the scripted dealing peer: those present
// at the login come as the offline pass, later ones as the online pass; every closing id is
// acknowledged by exactly one frame 155; the stop-out variant with its links, its sound and one
// stored message.
class tst_ExecutedOrders : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void qmllintIsClean();
    void offlinePassAtTheLogin();
    void onlinePassAcknowledgesEachIdOnce();
    void stopOutStoresItsMessageOncePerForm();
    void stopOutLinksByAccountType();
    void itemTexts_data();
    void itemTexts();
    void reportLinkAsksForTheReport();
    void headersAndTradesFitTheirCells();

private:
    CIdsObject* Session() const { return m_window->GetIdsObject(); }
    // The closing ids of the frames 155 the peer received on the dealer link.
    QList<int> Acknowledged() const;
    // The bodies of the message-store mails the module sent since the last call.
    QStringList TakeMails();
    // Closes the shown forms as the user's Close does.
    void CloseShownForms();

    // The fake core stays up for the whole run; messages the module sends are captured here and
    // drained with take().
    ZqTest::FakeCore m_core;
    std::unique_ptr<DealingPeer::Peer> m_peer;
    // A member rather than a local, since the game-mode event carries a pointer to it.
    TransportConfig m_config;
    CWidgetIdsStandart* m_window = nullptr;
    std::shared_ptr<ZqDealingTest::RecordingSoundPlayer> m_player
        = std::make_shared<ZqDealingTest::RecordingSoundPlayer>();
    // Raw records of the fixture's open positions, put in front of the closed ones in every 209
    // frame so that the open positions remain listed.
    QByteArray m_open;
};

void tst_ExecutedOrders::initTestCase()
{
    // The hook answers Rejected at once, so a dialog routed to it does not wait for a user.
    Gui::DialogPresenter::SetHook([](QDialog&) { return int(QDialog::Rejected); });
    m_core.addPeer("MAINWINDOW", "QUORVEL", "quorvelMainWindow");
    // Messages the core addresses to the module are passed to the module's own entry point.
    m_core.setReceiver([](void* object, unsigned message, ZQ_WPARAM p1, ZQ_LPARAM p2) {
        return ::ReceiveMessage(object, message, p1, p2);
    });
    QVERIFY(m_core.start<CIdsModule>());
    m_peer = std::make_unique<DealingPeer::Peer>();
    QVERIFY(m_peer->isListening());
    m_config = m_peer->config();
    Gui::QmlTypes::RegisterComponents();
    // The store's mails: the event code, then the body.
    m_core.copyRecord(CORE_EMIT_EVENT, [](ZQ_WPARAM, ZQ_LPARAM p2) {
        const auto* e = reinterpret_cast<const ZQEvent*>(p2);
        // Bytes 0 to 3 hold the event code and the body follows from byte 4, the layout TakeMails
        // reads. A null event leaves the code 0.
        QByteArray out(4, 0);
        if (!e)
            return out;
        qToLittleEndian<qint32>(e->code, out.data());
        // The data pointer is read as a store message after the code has confirmed the event's
        // kind; other events carry different data.
        if (e->code == MSG_EVENT_NEW_MESSAGE && e->data && static_cast<const MsgStoreMessage*>(e->data)->body)
            out += QByteArray(static_cast<const MsgStoreMessage*>(e->data)->body);
        return out;
    });

    // The component field starts null and is filled by the create message; the window pointer is
    // taken from it afterwards.
    zqwcCreateComponent create { nullptr, nullptr, nullptr, 0 };
    QCOMPARE(
        ::ReceiveMessage(&Module()->GetComponentManager(), ZQ_WINDOW_COMPONENT_CREATE, P(&create), 0), 0);
    m_window = static_cast<CWidgetIdsStandart*>(create.component);
    QVERIFY(m_window);
    // The recording player goes in before the login, so that the sounds of the offline pass are
    // captured too.
    Session()->SetSoundPlayer(m_player);
    ZQEvent event;
    // Clearing the event first keeps the fields not set below from holding stack garbage.
    std::memset(&event, 0, sizeof event);
    event.receiverInterface = Module()->GetEventInterface();
    event.receiverObject = Module();
    event.code = ZQ_GAME_MODE_ON;
    event.data = &m_config;
    event.length = int(sizeof m_config);
    QCOMPARE(::ReceiveMessage(Module()->GetEventInterface(), CORE_RECIVE_EVENT, P(&event), 0), 0);
    // Both links must be up before any frame is sent, as the frames below go to either one.
    QTRY_VERIFY_WITH_TIMEOUT(
        m_peer->current(DealingPeer::Data) && m_peer->current(DealingPeer::Dealer), 10000);
    // The length is given explicitly because the body contains zero bytes, at which a plain C
    // string would end.
    QVERIFY(m_peer->sendFrame(DealingPeer::Data, 192, QByteArray("\x01\x00\x00\x00\x03\x00\x80", 7)));
    QVERIFY(m_peer->sendFrame(DealingPeer::Dealer, 192, QByteArray("\x01\x00\x00\x00\x03\x00\x00", 7)));
    QVERIFY(m_peer->sendFrame(DealingPeer::Dealer, 172, Fixture(ZQ_SESSION_FIXTURES, "version_172.bin")));
    QVERIFY(
        m_peer->sendFrame(DealingPeer::Dealer, 185, Fixture(ZQ_SESSION_FIXTURES, "marketranges_185.bin")));
    QVERIFY(m_peer->sendFrame(DealingPeer::Data, 90, Fixture(ZQ_PROTOCOL_FIXTURES, "instruments_90.bin")));
    QVERIFY(m_peer->sendFrame(DealingPeer::Data, 5, Fixture(ZQ_SESSION_FIXTURES, "userinfo_5.bin")));
    // At the login the server still reports a take profit hit and a stop-out while logged out.
    // The fixture's open positions; its closed one is left out.
    const QByteArray fixture = Fixture(ZQ_PROTOCOL_FIXTURES, "positions_209.bin");
    using R = idsPositionsDateLastChange;
    // The condition admits whole records alone, so a trailing fragment is never read past its end.
    for (int at = 0; at + int(sizeof(R)) <= fixture.size(); at += int(sizeof(R)))
        if (qFromLittleEndian<qint32>(fixture.constData() + at + offsetof(R, closedId)) == 0)
            m_open += fixture.mid(at, int(sizeof(R)));
    // Guards against a missing fixture, which would otherwise leave the later frames without open
    // positions unnoticed.
    QVERIFY(!m_open.isEmpty());
    // Id 501 hit its take profit and 601 did not, so the login yields one position for each kind
    // of form.
    QVERIFY(
        m_peer->sendFrame(DealingPeer::Data, 209, m_open + Dead(501, true, 12.5) + Dead(601, false, -80)));
    QTRY_VERIFY_WITH_TIMEOUT(Session()->IsAuthorizationCompleted(), 10000);
}

void tst_ExecutedOrders::cleanupTestCase()
{
    // The forms go first because they hold pointers to the session that belongs to the window
    // deleted next.
    CloseShownForms();
    ::ReceiveMessage(&Module()->GetComponentManager(), ZQ_WINDOW_COMPONENT_DELETE, P(m_window), 0);
    m_window = nullptr;
    Gui::DialogPresenter::SetHook(nullptr);
    ::ReceiveMessage(nullptr, CORE_STOP_MODULE, 0, 0);
    // The peer is released after the module has stopped, so its links do not vanish under a
    // running session.
    m_peer.reset();
}

QList<int> tst_ExecutedOrders::Acknowledged() const
{
    QList<int> out;
    // This is the whole history since the peer started, so tests note the earlier list and compare
    // with it plus their new ids. Frames of another type or body size are passed over.
    for (const DealingPeer::Frame& frame : m_peer->frames(DealingPeer::Dealer))
        if (frame.type == 155 && frame.body.size() == 4)
            out << qFromLittleEndian<qint32>(frame.body.constData());
    return out;
}

QStringList tst_ExecutedOrders::TakeMails()
{
    QStringList out;
    // Taking the events empties the queue, so events with other codes are dropped here as well.
    for (const auto& sent : m_core.take(CORE_EMIT_EVENT))
        if (qFromLittleEndian<qint32>(sent.record.constData()) == MSG_EVENT_NEW_MESSAGE)
            out << QString::fromUtf8(sent.record.mid(4));
    return out;
}

void tst_ExecutedOrders::CloseShownForms()
{
    // The loop walks a list made beforehand, so forms that close during it do not disturb the
    // iteration.
    for (Gui::FormExecutedOrders* form : ShownForms()) {
        QQuickItem* close = ZqTest::FindQuickItem(form->rootObject(), QStringLiteral("closeButton"));
        // A failed check returns from this helper alone; the calling test runs on but is already
        // marked as failed.
        QVERIFY(close);
        // The button's centre is mapped from its own coordinates to the scene, which is where the
        // click on the form is aimed.
        QTest::mouseClick(form, Qt::LeftButton, Qt::NoModifier,
            close->mapToScene(QPointF(close->width() / 2, close->height() / 2)).toPoint());
    }
    QTRY_VERIFY(ShownForms().isEmpty());
}

void tst_ExecutedOrders::qmllintIsClean()
{
    // A missing tool fails the test instead of skipping it, so the documents cannot go unchecked
    // without notice.
    if (ZqTest::QmlLint::Program().isEmpty())
        QFAIL("qmllint is not installed (package qt6-declarative-dev-tools)");
    const ZqTest::QmlLint lint({ { &Model::FontModel::staticMetaObject, "FontModel", "QObject", false },
        { &Common::RichTextItem::staticMetaObject, "RichTextItem", "QQuickPaintedItem", false },
        { &Common::QmlTextEdit::staticMetaObject, "QmlTextEdit", "Common::RichTextItem", true } });
    const QStringList files = ZqTest::QmlLint::Documents(QStringLiteral(ZQ_EXECUTED_QML_DIR));
    // The fixed count of two, the table and the stop-out page, keeps an empty or wrong folder from
    // passing the lint.
    QCOMPARE(files.size(), 2);
    QByteArray output;
    QVERIFY2(lint.Run(files, { QStringLiteral(ZQ_EXECUTED_QML_DIR) }, &output), output.constData());
}

void tst_ExecutedOrders::offlinePassAtTheLogin()
{
    // One form per kind, each acknowledging its position once, with its own sound.
    QTRY_COMPARE(ShownForms().size(), 2);
    const QList<Gui::FormExecutedOrders*> forms = ShownForms();
    // The two forms are told apart by their flag, so the test does not depend on which one is
    // listed first.
    Gui::FormExecutedOrders* orders = forms[0]->isMarginCall() ? forms[1] : forms[0];
    Gui::FormExecutedOrders* stopOut = forms[0]->isMarginCall() ? forms[0] : forms[1];
    QVERIFY(!orders->isMarginCall() && stopOut->isMarginCall());
    QCOMPARE(orders->GetModel()->rowCount(), 1);
    QCOMPARE(stopOut->GetModel()->rowCount(), 1);
    QCOMPARE(
        ZqTest::FindQuickItem(orders->rootObject(), QStringLiteral("heading"))->property("text").toString(),
        Text("id1203") + QLatin1Char(':'));
    // Frames travel over a link and arrive later, hence the retry. The comparison is exact: an
    // extra or repeated id, or the reverse order, would fail.
    QTRY_COMPARE(Acknowledged(), (QList<int> { 501, 601 }));
    // The player has recorded since before the login, so the test asks for the presence of both
    // sounds and not for an exact list.
    QVERIFY(m_player->played.contains(QStringLiteral("Doing.wav")));
    QVERIFY(m_player->played.contains(QStringLiteral("ConfMinus.wav")));
    // The dead data is gone once shown.
    int executed = 0;
    int marginCall = 0;
    // Both counters are outputs of the call; the return value alone is checked.
    QVERIFY(!Session()->getDataPos().existDeadPosition(executed, marginCall));
    CloseShownForms();
    // Discards the mail stored by the login's stop-out, so it cannot be counted by a later test.
    TakeMails();
}

void tst_ExecutedOrders::onlinePassAcknowledgesEachIdOnce()
{
    m_player->played.clear();
    // Ids from earlier tests stay in the peer's history, so the expected lists below are built on
    // top of this one.
    const QList<int> before = Acknowledged();
    // A take profit hit while logged in: the online form with one row.
    QVERIFY(m_peer->sendFrame(DealingPeer::Data, 209, m_open + Dead(502, true, 30, 1.5)));
    QTRY_COMPARE(ShownForms().size(), 1);
    Gui::FormExecutedOrders* form = ShownForms().first();
    QVERIFY(!form->isMarginCall());
    QCOMPARE(form->GetModel()->rowCount(), 1);
    QCOMPARE(
        ZqTest::FindQuickItem(form->rootObject(), QStringLiteral("heading"))->property("text").toString(),
        Text("id1211") + QLatin1Char(':'));
    QTRY_COMPARE(Acknowledged(), before + QList<int> { 502 });
    QCOMPARE(m_player->played, QStringList { QStringLiteral("Doing.wav") });
    QQuickItem* row = ZqTest::FindQuickItem(form->rootObject(), QStringLiteral("row0"));
    QVERIFY(row);
    QVERIFY(ZqTest::FindQuickItem(row, QStringLiteral("cell2"))
                ->property("text")
                .toString()
                .contains(QStringLiteral("30")));

    // The server repeats the same closing id and adds another: the visible form keeps one row per
    // id and acknowledges only the new one, at once.
    QVERIFY(
        m_peer->sendFrame(DealingPeer::Data, 209, m_open + Dead(502, true, 30, 1.5) + Dead(503, true, 4)));
    // Two rows show that the repeated 502 was recognised by its closing id and that 503 was added.
    QTRY_COMPARE(form->GetModel()->rowCount(), 2);
    QTRY_COMPARE(Acknowledged(), before + QList<int>({ 502, 503 }));
    // The new position joined the open form; no second window was raised for it.
    QCOMPARE(ShownForms(), QList<Gui::FormExecutedOrders*> { form });
    // The retrying comparison stops at the first match, so this pause gives a surplus
    // acknowledgement time to arrive before the list is checked again.
    QTest::qWait(100);
    QCOMPARE(Acknowledged(), before + QList<int>({ 502, 503 }));
    QVERIFY(ZqTest::FindQuickItem(form->rootObject(), QStringLiteral("row1")));
    CloseShownForms();
}

void tst_ExecutedOrders::stopOutStoresItsMessageOncePerForm()
{
    m_player->played.clear();
    // Empties the queue first, so the exact comparison below sees this form's mail alone.
    TakeMails();
    const QList<int> before = Acknowledged();
    QVERIFY(m_peer->sendFrame(DealingPeer::Data, 209, m_open + Dead(602, false, -120)));
    QTRY_COMPARE(ShownForms().size(), 1);
    Gui::FormExecutedOrders* form = ShownForms().first();
    QVERIFY(form->isMarginCall());
    QTRY_COMPARE(Acknowledged(), before + QList<int> { 602 });
    QCOMPARE(m_player->played, QStringList { QStringLiteral("ConfMinus.wav") });
    // The form hands out the base command type, so a cast is needed to reach the title and body.
    const auto* mail = dynamic_cast<const Command::SendMessageStoreMail*>(form->GetMailCommand());
    QVERIFY(mail);
    // Comparing whole lists proves both the text and that exactly one mail was sent.
    QCOMPARE(TakeMails(), QStringList { mail->GetBody() });
    QCOMPARE(mail->GetTitle(), Text("EX0245"));
    // The text on screen and the stored one must be identical, as both come from one string in the
    // constructor.
    QCOMPARE(form->rootContext()->contextProperty("marginCallMessage").toString(), mail->GetBody());
    // Shown again, the form plays its sound again but stores no second message.
    QWidget* dialog = form->window();
    // Hiding and showing the dialog triggers a second showEvent on the same form, with its row
    // already closed and its mail already stored.
    dialog->hide();
    dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(dialog));
    QCOMPARE(m_player->played.size(), 2);
    QCOMPARE(TakeMails(), QStringList());
    // No second 602 appears, because ClosePositions skips the closed item.
    QCOMPARE(Acknowledged(), before + QList<int> { 602 });
    CloseShownForms();
}

void tst_ExecutedOrders::stopOutLinksByAccountType()
{
    // This game-mode account is a demo one: the text without links.
    QVERIFY(Session()->GetTypeAccount() != 0);
    // The form is built without being shown, so showEvent does not run: no sound, no mail, just
    // the texts set by the constructor.
    Gui::FormExecutedOrders form(Session(), true, true);
    QCOMPARE(form.rootContext()->contextProperty("marginCallTitle").toString(), Text("id0009"));
    QCOMPARE(form.rootContext()->contextProperty("marginCallMessage").toString(), Text("id1213"));
    QVERIFY(form.IsEmpty());
    Gui::FormExecutedOrders orders(Session(), false, false);
    // An orders form has no message to store, so its command stays null.
    QVERIFY(!orders.GetMailCommand());

    // A real account's text carries the funding link twice and the support link.
    QByteArray info = Fixture(ZQ_SESSION_FIXTURES, "userinfo_5.bin");
    // The size check makes index 69 the last byte of the record, the one that carries the account
    // type.
    QCOMPARE(info.size(), 70);
    info[69] = char(CIdsObject::RealAccount);
    QVERIFY(m_peer->sendFrame(DealingPeer::Data, 5, info));
    // The type changes once the frame has been received and processed, so the next form must wait
    // for it.
    QTRY_COMPARE(Session()->GetTypeAccount(), int(CIdsObject::RealAccount));
    // A new form is needed, since the message is composed in the constructor and existing forms
    // keep theirs.
    Gui::FormExecutedOrders real(Session(), true, true);
    const QString pay = Module()->GetPayWwwSite();
    const QString chat = Module()->ChatSupportLink();
    QCOMPARE(real.rootContext()->contextProperty("marginCallMessage").toString(),
        Text("id1212").arg(pay, pay, chat));
    // Sends the unmodified record again, so the tests that follow run on the original account
    // type.
    QVERIFY(m_peer->sendFrame(DealingPeer::Data, 5, Fixture(ZQ_SESSION_FIXTURES, "userinfo_5.bin")));
    QTRY_VERIFY(Session()->GetTypeAccount() != int(CIdsObject::RealAccount));
}

void tst_ExecutedOrders::itemTexts_data()
{
    QTest::addColumn<double>("profit");
    QTest::addColumn<double>("total"); // |payback| + profit - |total commission|
    // These records have no commission and no payback, so the total equals the profit rounded to
    // two decimals.
    QTest::newRow("profit") << 25.0 << 25.0;
    // The third decimal checks the rounding: -13.456 becomes -13.46.
    QTest::newRow("loss") << -13.456 << -13.46;
}

void tst_ExecutedOrders::itemTexts()
{
    QFETCH(double, profit);
    QFETCH(double, total);
    // A closed position taken from a list the way the session reads it.
    CListPositionNlf list;
    const QByteArray record = Dead(700, true, profit);
    list.fillArrayLeverage(record.constData(), int(record.size()));
    // Without an instrument the item would return early from UpdatePosition and its texts would
    // stay empty.
    list.setInstrument(Session()->GetInstruments());
    // Must hold before the iterator is dereferenced, as an empty range has no first element.
    QVERIFY(list.beginDeadData() != list.endDeadData());
    const CPositionNlf position = *list.beginDeadData();
    QWidget owner;
    // The model is a child of the widget, which satisfies the model's need for a QWidget parent
    // and deletes it at the end of the test.
    auto& model = *new Gui::ExecutedOrdersModel(Session(), &owner);
    model.UpdateExecutedOrders(position, false);
    // The repeated call carries the same non-zero closing id, so the count remains 1.
    model.UpdateExecutedOrders(position, false);
    QCOMPARE(model.rowCount(), 1);
    const Gui::ExecutedOrdersModelItem* item = model.Item(0);
    // With closeNow false the item waits for acknowledgement.
    QVERIFY(item->IsOpen());
    QCOMPARE(item->ProfitLossText(), Model::ConversionModel::ToString(profit, 2, false));
    // No payback gives an empty text, which is distinct from a formatted zero.
    QCOMPARE(item->ReturnedCommissionText(), QString());
    QCOMPARE(item->ResultText(), Model::ConversionModel::ToString(total, 2, false));
    QCOMPARE(model.data(model.index(0), Gui::ExecutedOrdersModel::ProfitLossRole).toString(),
        Model::ConversionModel::ToColoredString(profit, 2, false));
    // The trade, then the price the order closed it at: 16110 points of 2 digits.
    QCOMPARE(model.data(model.index(0), Gui::ExecutedOrdersModel::ParametersDealRole).toString(),
        IdsModule::GetPositionDescription(position) + QStringLiteral(". ") + Text("id0762") + QLatin1Char(' ')
            + Text("id0809") + QStringLiteral(" 161.10"));
    // Row 1 does not exist, so index() returns an invalid index and data() an empty value.
    QVERIFY(!model.data(model.index(1), Gui::ExecutedOrdersModel::TotalRole).isValid());
    // Role 38 lies just past the last one, 37.
    QVERIFY(!model.data(model.index(0), 38).isValid());
    // A closing id of 0 never equals anything: each report is a row of its own.
    CPositionNlf unnumbered = position;
    unnumbered.setClosedId(0);
    model.UpdateExecutedOrders(unnumbered, false);
    model.UpdateExecutedOrders(unnumbered, false);
    // One numbered row plus two unnumbered ones make three.
    QCOMPARE(model.rowCount(), 3);
}

void tst_ExecutedOrders::reportLinkAsksForTheReport()
{
    auto* form = new Gui::FormExecutedOrders(Session(), true, false);
    Gui::QmlFormDialog dialog(m_window, form);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QQuickItem* link = ZqTest::FindQuickItem(form->rootObject(), QStringLiteral("reportLink"));
    QVERIFY(link);
    // The click makes the form post an event to the window, so the answer comes from a later turn
    // of the event loop.
    QTest::mouseClick(form, Qt::LeftButton, Qt::NoModifier,
        link->mapToScene(QPointF(link->width() / 2, link->height() / 2)).toPoint());
    // The window answers by opening the report request form.
    QTRY_VERIFY(m_window->GetFormDialog() && m_window->GetFormDialog()->GetForm()
        && QString::fromLatin1(m_window->GetFormDialog()->GetForm()->metaObject()->className())
            == QLatin1String("Gui::FormCreateReport"));
    // The report form is closed again before focus is returned to the first dialog.
    m_window->GetFormDialog()->reject();
    // Escape in the form closes it.
    dialog.activateWindow();
    form->setFocus();
    // The key must not be sent until the QML root has active focus, or its handler would not
    // receive it.
    QTRY_VERIFY(form->rootObject()->hasActiveFocus());
    QSignalSpy closed(form, &Gui::BaseQmlForm::Reject);
    QTest::keyClick(form, Qt::Key_Escape);
    // Exactly one signal: the key must close the form and must not do so twice.
    QCOMPARE(closed.count(), 1);
}

// Every header, "Total commission, $" among them in its narrow column, and the trade with its
// closing price are drawn whole in their cells.
void tst_ExecutedOrders::headersAndTradesFitTheirCells()
{
    // The texts as the user reads them: the headers' own lengths.
    PositionsTest::DealingTranslator texts;
    PositionsTest::InstallTexts(texts);
    // Confirms that the translator is in effect; otherwise the test would measure other texts than
    // the user's.
    QCOMPARE(Text("id1210"), QStringLiteral("Total commission, $"));
    CListPositionNlf list;
    const QByteArray record = Dead(901, true, 12.5, 3.0);
    list.fillArrayLeverage(record.constData(), int(record.size()));
    list.setInstrument(Session()->GetInstruments());
    QVERIFY(list.beginDeadData() != list.endDeadData());
    auto* form = new Gui::FormExecutedOrders(Session(), true, false);
    // The row is added before the dialog is shown, so it stays open until showEvent acknowledges
    // it.
    form->UpdateExecutedOrders(*list.beginDeadData());
    Gui::QmlFormDialog dialog(m_window, form);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QQuickItem* root = form->rootObject();
    // A missing item counts as not whole, and half a pixel of slack absorbs fractional text
    // metrics.
    const auto whole = [](QQuickItem* text) {
        return text && text->property("contentHeight").toReal() <= text->height() + 0.5
            && text->property("contentWidth").toReal() <= text->width() + 0.5;
    };
    // Five headers, one for each role of the model.
    for (int i = 0; i < 5; ++i) {
        QQuickItem* header = ZqTest::FindQuickItem(root, QStringLiteral("header%1").arg(i));
        // The failure text shows the content height against the cell height, with -1 for a header
        // that was not found.
        QVERIFY2(whole(header),
            qPrintable(QStringLiteral("header %1: %2 in %3")
                           .arg(i)
                           .arg(header ? header->property("contentHeight").toReal() : -1)
                           .arg(header ? header->height() : -1)));
    }
    QQuickItem* row = ZqTest::FindQuickItem(root, QStringLiteral("row0"));
    QVERIFY(row);
    QQuickItem* trade = ZqTest::FindQuickItem(row, QStringLiteral("cell0"));
    QVERIFY(trade);
    // The closing rate of 16110 points must appear as 161.10, so the cell is measured with the
    // longer text that includes the price.
    QVERIFY2(trade->property("text").toString().contains(QLatin1String("161.10")),
        qPrintable(trade->property("text").toString()));
    QVERIFY2(whole(trade), qPrintable(QString::number(trade->property("contentHeight").toReal())));
    // The table below the header keeps its rows: the dialog grew with the header.
    QQuickItem* table = ZqTest::FindQuickItem(root, QStringLiteral("table"));
    // The table's lower edge, mapped to the scene, must lie within the root item, or its last rows
    // would be cut off.
    QVERIFY(table->mapToScene(QPointF(0, table->height())).y() <= root->height());
    // The translator is a local object, so it is removed before it goes out of scope.
    QCoreApplication::removeTranslator(&texts);
}

// The moc output is included below because the test class with Q_OBJECT is declared in a source
// file and not in a header.
QTEST_MAIN(tst_ExecutedOrders)
#include "tst_executedorders.moc"

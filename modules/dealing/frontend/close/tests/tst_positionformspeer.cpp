/*
 * Drives the close and change-limits forms of a dealing window with simulated mouse and key input,
 * while a scripted peer plays the server over real frames. One module, window, session and peer
 * are built once and shared by the tests; each test opens its own form, reads back what the peer
 * received and sends an answer. The bytes sent are decoded by python3 and xmllint, outside the
 * module, so an encoding mistake cannot cancel itself out in a matching decoder. Those two
 * programs must therefore be on the path. Form status, recorded dialogs and session data show
 * whether the answer arrived.
 */
#include "api/coremessages.h"
#include "api/gamemoderecords.h"
#include "api/transportconfig.h"
#include "api/transportmessages.h"
#include "api/transportrecords.h"
#include "api/windowcomponentmessages.h"
#include "gui/qml/resizableqmlformdialog.h"
#include "gui/quick/qmltypes.h"
#include "modules/dealing/core/instruments/item.h"
#include "modules/dealing/deal/clients/exquoterequestclient.h"
#include "modules/dealing/forms/dialogs/dialogpresenter.h"
#include "modules/dealing/frontend/close/formclose.h"
#include "modules/dealing/frontend/dealsession/windowdealsession.h"
#include "modules/dealing/frontend/limits/formlimit.h"
#include "modules/dealing/frontend/positions/formposition.h"
#include "modules/dealing/frontend/positions/item.h"
#include "modules/dealing/frontend/positions/list.h"
#include "modules/dealing/module/cidsmodule.h"
#include "modules/dealing/module/window/cwidgetidsstandart.h"
#include "modules/dealing/protocol/positionwirerecords.h"
#include "modules/dealing/protocol/wirerecords.h"
#include "modules/dealing/session/object/cidsobject.h"
#include "modules/dealing/tests/peer/dealingpeer.h"
#include "testsupport/fakecore.h"
#include "testsupport/quickitems.h"

#include <QProcess>
#include <QQuickItem>
#include <QTemporaryDir>
#include <QtEndian>
#include <QtTest>

#include <cstddef>
#include <cstring>
#include <ctime>
#include <memory>

// The module's exported entry points. The tests call ReceiveMessage directly, and its first
// argument selects the receiver: the component manager, the event interface, or null for the stop
// message.
ZQ_MODULE_EXPORT int Initialize(ZQ_SEND_MESSAGE send, void* coreHandle, void* moduleHandle);
ZQ_MODULE_EXPORT int ReceiveMessage(void* object, unsigned message, ZQ_WPARAM p1, ZQ_LPARAM p2);

namespace {

// Packs a pointer into the integer message parameter. The pointed-to object has to live until the
// message call returns, which holds for the locals passed here.
template <class T> ZQ_WPARAM P(T* p)
{
    return reinterpret_cast<ZQ_WPARAM>(p);
}

// The cast checks nothing, so this is valid only between the start of CIdsModule in initTestCase
// and the stop message in cleanupTestCase.
CIdsModule* Module()
{
    return static_cast<CIdsModule*>(GetModule());
}

// A file that can't be opened gives an empty array rather than a failure, so a wrong path shows up
// later, as a size or value check that doesn't hold.
QByteArray Fixture(const char* folder, const char* name)
{
    QFile file(QString::fromLatin1(folder) + QLatin1Char('/') + QLatin1String(name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// One chunk of an 8-bit XML message under a process id.
QByteArray Chunk(const QByteArray& text, int subNote, int processId)
{
    // The head is 15 packed bytes, little endian: process id at 0, four zero bytes at 4, sub-note
    // at 8, a one-byte 1 at 12 and the text length at 13. It is the same layout the tests unpack
    // with '<iiiBH', 4+4+4+1+2 = 15. The length field has 16 bits, so the text may not exceed
    // 65535 bytes.
    QByteArray head(15, 0);
    qToLittleEndian<qint32>(processId, head.data());
    qToLittleEndian<qint32>(subNote, head.data() + 8);
    head[12] = 1;
    qToLittleEndian<quint16>(quint16(text.size()), head.data() + 13);
    return head + text;
}

// A reject of frame 160: the sub-code (the source), code 7 and a short text.
QByteArray RejectFrame(int subCode)
{
    QByteArray body(3, 0);
    // Sub-codes above 127 keep their bit pattern in the cast: 146 goes out as the byte 0x92.
    body[0] = char(subCode);
    qToLittleEndian<quint16>(7, body.data() + 1);
    // The explicit length is needed because the text is two-byte characters with zero bytes
    // inside; without it the array would end after the N. The whole body is 7 bytes, and it holds
    // no process id.
    return body + QByteArray("N\0o\0", 4);
}

// Clicks the middle of the item, mapped from item to scene coordinates, so it works for nested
// items. QVERIFY here leaves only this helper: the calling test goes on, already marked as failed.
void Click(Gui::BaseQmlForm* form, QQuickItem* item)
{
    QVERIFY(item);
    QTest::mouseClick(form, Qt::LeftButton, Qt::NoModifier,
        item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint());
}

// The output of a Python program on the file, or of xmllint's XPath on it.
QString Run(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    // Also false when the program could not be started. The marker text then differs from the
    // expected value and names the cause in the comparison's output.
    if (!process.waitForFinished(10000))
        return QStringLiteral("<no answer>");
    return QString::fromUtf8(process.readAllStandardOutput()).trimmed();
}

} // namespace

// The close and change-limits forms against the scripted dealing peer of the XML dialect: the
// request-for-quote road of the close form with its rejects, and the change-limits body as the
// server reads it, with the positions panel's row after the server's answer.
class tst_PositionFormsPeer : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test runs the slots in the order declared here, with init before each test and each data
    // row. The limits test comes last, so the take profit it leaves in the session is not there
    // while the close tests run.
    void initTestCase();
    void cleanupTestCase();
    void init();
    void closeAsksAPriceThenDealsAtIt();
    void closeRejects_data();
    void closeRejects();
    void limitsBodyAndTheRow();

private:
    CIdsObject* Session() const { return m_window->GetIdsObject(); }
    ExQuoteRequestClient* Quotes() const { return m_window->GetDealSession()->GetQuoteRequestClient(); }
    // The newest 216 frame the peer received on the dealer link since the case began, with its
    // XML text; an empty frame when none came.
    DealingPeer::Frame SentXml(QString* text = nullptr) const;
    // The form on the fixture's bought EUR/USD position, shown.
    template <class Form> Form* Open();
    // A file of the temporary folder with these bytes; its path.
    QString Write(const QString& name, const QByteArray& bytes);

    ZqTest::FakeCore m_core;
    std::unique_ptr<DealingPeer::Peer> m_peer;
    // A member because the game mode event carries a pointer to it; a local would end with
    // initTestCase.
    TransportConfig m_config;
    CWidgetIdsStandart* m_window = nullptr;
    std::unique_ptr<Gui::ResizableQmlFormDialog> m_dialog;
    QTemporaryDir m_folder;
    // Class names of the forms in dialogs that went through the presenter hook, in order of
    // appearance.
    QStringList m_shown;
    // Marks into the peer's growing logs. SentXml looks only past them, so moving them forward
    // hides what was sent earlier.
    size_t m_framesBefore = 0;
    int m_xmlBefore = 0;
    // The position as it stood after the fixture was loaded. The forms get its address, and later
    // server updates are not copied into it.
    CPositionNlf m_position;
};

void tst_PositionFormsPeer::initTestCase()
{
    QVERIFY(m_folder.isValid());
    // The hook answers for the user: it notes which forms a dialog holds and returns Rejected, so
    // a confirmation doesn't wait for input that never comes.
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
    m_config = m_peer->config();
    Gui::QmlTypes::RegisterComponents();

    // The component manager fills in the component field, and a result of 0 means success. The
    // window is later given back through the delete message, not with delete.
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
    // The game mode event starts the connections to the peer's address. Both the data and the
    // dealer link must be up before the first frame is sent, since each frame below goes out on
    // one of them.
    QTRY_VERIFY_WITH_TIMEOUT(
        m_peer->current(DealingPeer::Data) && m_peer->current(DealingPeer::Dealer), 10000);
    // The length 7 is given because the literal contains zero bytes.
    QVERIFY(m_peer->sendFrame(DealingPeer::Data, 192, QByteArray("\x01\x00\x00\x00\x03\x00\x80", 7)));
    QVERIFY(m_peer->sendFrame(DealingPeer::Dealer, 192, QByteArray("\x01\x00\x00\x00\x03\x00\x00", 7)));
    QVERIFY(m_peer->sendFrame(DealingPeer::Dealer, 172, Fixture(ZQ_SESSION_FIXTURES, "version_172.bin")));
    // Request for quote: the market ranges with deal type 0.
    QByteArray ranges = Fixture(ZQ_SESSION_FIXTURES, "marketranges_185.bin");
    QCOMPARE(ranges.size(), 12);
    // Overwrites the two bytes at offset 4 of the 12-byte fixture. The IsInstant check further
    // down proves that the session took the change.
    qToLittleEndian<quint16>(0, ranges.data() + 4);
    QVERIFY(m_peer->sendFrame(DealingPeer::Dealer, 185, ranges));
    QVERIFY(m_peer->sendFrame(DealingPeer::Data, 90, Fixture(ZQ_PROTOCOL_FIXTURES, "instruments_90.bin")));
    QVERIFY(m_peer->sendFrame(DealingPeer::Data, 5, Fixture(ZQ_SESSION_FIXTURES, "userinfo_5.bin")));
    QVERIFY(m_peer->sendFrame(DealingPeer::Data, 209, Fixture(ZQ_PROTOCOL_FIXTURES, "positions_209.bin")));
    // Frames are handled in the event loop, so the state is polled; the macro keeps the loop
    // running while it waits.
    QTRY_VERIFY_WITH_TIMEOUT(Session()->IsAuthorizationCompleted(), 10000);
    QVERIFY(!Session()->IsInstant());
    QVERIFY(m_window->GetDealSession() && Quotes());
    // The fixture holds a bought EUR/USD position of 100,000.
    QVERIFY(Session()->GetPosition(1, m_position));
    QCOMPARE(m_position.getLot(), 100000LL);
    // Its quote makes the instrument ready.
    const instruments::Item* item = Session()->getInstrumentForId(1);
    QVERIFY(item);
    zqtrUpdateQuote update;
    std::memset(&update, 0, sizeof update);
    // A quote of the current time with the same 1.2 in each price field. Without a quote the
    // instrument is not ready, and the tests wait for a deal button that is enabled.
    update.candle = { std::time(nullptr), 1.2, 1.2, 1.2, 1.2, 1 };
    ::ReceiveMessage(&Module()->GetComponentManager(), ZQTR_CHANGE_QUOTE,
        P(const_cast<instruments::Item*>(item)), reinterpret_cast<ZQ_LPARAM>(&update));
}

void tst_PositionFormsPeer::cleanupTestCase()
{
    // The order goes from user to used: the dialog was created on the window and its form works
    // with the window's session, so it goes first. The hook captures this test object and is
    // cleared before the object ends. The peer goes last, so it is still there while the module
    // stops.
    m_dialog.reset();
    ::ReceiveMessage(&Module()->GetComponentManager(), ZQ_WINDOW_COMPONENT_DELETE, P(m_window), 0);
    m_window = nullptr;
    Gui::DialogPresenter::SetHook(nullptr);
    ::ReceiveMessage(nullptr, CORE_STOP_MODULE, 0, 0);
    m_peer.reset();
}

void tst_PositionFormsPeer::init()
{
    // Destroys the form of the previous test or data row before the marks are taken.
    m_dialog.reset();
    m_shown.clear();
    m_framesBefore = m_peer->frames(DealingPeer::Dealer).size();
    m_xmlBefore = int(m_peer->xmlMessages(DealingPeer::Dealer).size());
}

DealingPeer::Frame tst_PositionFormsPeer::SentXml(QString* text) const
{
    const std::vector<DealingPeer::Frame> frames = m_peer->frames(DealingPeer::Dealer);
    DealingPeer::Frame found;
    // No early exit, so a later 216 frame replaces an earlier one and the newest wins.
    for (size_t i = m_framesBefore; i < frames.size(); ++i)
        if (frames[i].type == 216)
            found = frames[i];
    const QStringList messages = m_peer->xmlMessages(DealingPeer::Dealer);
    // Frames and XML texts are separate logs read one after the other, so one may already have
    // grown when the other has not. Callers that need both poll until the type is 216 and the text
    // is not empty.
    if (text)
        *text = messages.size() > m_xmlBefore ? messages.last() : QString();
    return found;
}

template <class Form> Form* tst_PositionFormsPeer::Open()
{
    Form* form = nullptr;
    // The two constructors take different arguments and yield different types, so the branch not
    // chosen must be discarded at compile time; a plain if would not compile.
    if constexpr (std::is_same_v<Form, Gui::FormClose>)
        form = new Gui::FormClose(&m_position, Session(), nullptr, Quotes());
    else
        form = new Gui::FormLimit(&m_position, Session(), Quotes());
    m_dialog = std::make_unique<Gui::ResizableQmlFormDialog>(m_window, form);
    m_dialog->show();
    // Null when the window doesn't appear within Qt's default wait. Callers check it before
    // sending clicks, which need an exposed window.
    return QTest::qWaitForWindowExposed(m_dialog.get()) ? form : nullptr;
}

QString tst_PositionFormsPeer::Write(const QString& name, const QByteArray& bytes)
{
    QFile file(m_folder.filePath(name));
    if (!file.open(QIODevice::WriteOnly))
        return QString();
    // The bytes are flushed when the local file object is destroyed on return, so another program
    // can read the whole file. Writing the same name again replaces the old content.
    file.write(bytes);
    return file.fileName();
}

void tst_PositionFormsPeer::closeAsksAPriceThenDealsAtIt()
{
    auto* form = Open<Gui::FormClose>();
    QVERIFY(form);
    QSignalSpy closed(form, &Gui::BaseQmlForm::Reject);
    QQuickItem* deal = ZqTest::FindQuickItem(form->rootObject(), QStringLiteral("dealButton"));
    QTRY_VERIFY(deal->isEnabled());
    Click(form, deal);
    // Compared without waiting: the click itself changes the status, before any answer from the
    // peer.
    QCOMPARE(form->status(), Gui::BaseDealForm::Process);

    // The price request: sub-note 15 under the deal's process id, the whole lot sold.
    QString text;
    QTRY_VERIFY(SentXml(&text).type == 216 && !text.isEmpty());
    // The answers below must carry this id, as it ties them to this form's deal.
    const int processId = form->GetDealData().GetProcessId();
    const QString head = Write(QStringLiteral("request.bin"), SentXml().body.left(15));
    QCOMPARE(Run(QStringLiteral("python3"),
                 { QStringLiteral("-c"),
                     QStringLiteral("import struct,sys\n"
                                    "p,_,n,last,size=struct.unpack('<iiiBH',open(sys.argv[1],'rb').read())\n"
                                    "print(p,n)"),
                     head }),
        QStringLiteral("%1 15").arg(processId));
    const QString request = Write(QStringLiteral("request.xml"), text.toUtf8());
    // Selling off the bought 100,000 gives a lot of -100000. XPath's string() of an absent
    // attribute is empty, so a request without Lot would fail here too.
    QCOMPARE(Run(QStringLiteral("xmllint"),
                 { QStringLiteral("--xpath"), QStringLiteral("string(/P/@Lot)"), request }),
        QStringLiteral("-100000"));
    QCOMPARE(Run(QStringLiteral("xmllint"),
                 { QStringLiteral("--xpath"), QStringLiteral("string(/P/@InstrumentId)"), request }),
        QStringLiteral("1"));

    // The dealer's price; the second press deals at it with the close operation.
    QVERIFY(m_peer->sendFrame(DealingPeer::Data, 216,
        Chunk("<P InstrId=\"1\" Mid=\"1.1995\" ValidTime=\"5000\" Comission=\"0\"/>", 23, processId)));
    QTRY_COMPARE(form->status(), Gui::BaseDealForm::ProcessGetPrice);
    QCOMPARE(
        ZqTest::FindQuickItem(form->rootObject(), QStringLiteral("dealFooter"))->property("state").toString(),
        QStringLiteral("PriceReceived"));
    // Moves the marks past the price request. Otherwise the wait below would be met at once by the
    // old request, and its text would be taken for the deal.
    m_framesBefore = m_peer->frames(DealingPeer::Dealer).size();
    m_xmlBefore = int(m_peer->xmlMessages(DealingPeer::Dealer).size());
    Click(form, deal);
    QCOMPARE(form->status(), Gui::BaseDealForm::ProcessAfterRequest);
    QTRY_VERIFY(SentXml(&text).type == 216 && !text.isEmpty());
    const QString dealText = Write(QStringLiteral("deal.xml"), text.toUtf8());
    // The close operation as the landed fixture of a closing deal has it.
    QString fixtureSubCode;
    // "SubCode=" has eight characters, so mid(8) leaves the value: "SubCode=2" gives "2". Trimming
    // drops a carriage return.
    for (const QByteArray& line : Fixture(ZQ_DEAL_FIXTURES, "deal_close_2.attrs").split('\n'))
        if (line.startsWith("SubCode="))
            fixtureSubCode = QString::fromLatin1(line.mid(8)).trimmed();
    // Guards the next comparison: with an unread fixture the expected value would be empty, and
    // would equal the empty result for a deal without SubCode.
    QCOMPARE(fixtureSubCode, QStringLiteral("2"));
    QCOMPARE(Run(QStringLiteral("xmllint"),
                 { QStringLiteral("--xpath"), QStringLiteral("string(/P/@SubCode)"), dealText }),
        fixtureSubCode);
    // The closing deal carries no take profit or stop loss.
    QCOMPARE(Run(QStringLiteral("xmllint"),
                 { QStringLiteral("--xpath"), QStringLiteral("string(/P/@IsSetTP)"), dealText }),
        QStringLiteral("0"));
    QCOMPARE(Run(QStringLiteral("xmllint"),
                 { QStringLiteral("--xpath"), QStringLiteral("string(/P/@IsSetSL)"), dealText }),
        QStringLiteral("0"));
    QCOMPARE(Run(QStringLiteral("xmllint"),
                 { QStringLiteral("--xpath"), QStringLiteral("string(/P/@Lot)"), dealText }),
        QStringLiteral("-100000"));
    QVERIFY(!Run(QStringLiteral("xmllint"),
        { QStringLiteral("--xpath"), QStringLiteral("string(/P/@Price)"), dealText })
                 .isEmpty());
    // A second press while the deal runs sends nothing.
    const size_t sent = m_peer->frames(DealingPeer::Dealer).size();
    // Called on the form rather than clicked, so the form's own status has to stop it, not a
    // disabled button.
    form->DoDealActionClicked();
    QCOMPARE(m_peer->frames(DealingPeer::Dealer).size(), sent);

    // Sub-note 17 confirms the deal, where 23 above delivered the price. The Rate 11995 is the
    // quoted 1.1995 without its decimal point.
    QVERIFY(m_peer->sendFrame(DealingPeer::Data, 216,
        Chunk("<DealConfirm InstrumentId=\"1\" Lot=\"-100000\" Rate=\"11995\"/>", 17, processId)));
    QTRY_COMPARE(closed.count(), 1);
    // Equality, not contains: exactly one dialog may have appeared during the whole close.
    QTRY_COMPARE(m_shown, QStringList { "Gui::FormCloseConfirmation" });
    // The quote client is shared with the next test, which needs it free to ask for a price.
    QTRY_VERIFY(!Quotes()->IsBusy());
}

void tst_PositionFormsPeer::closeRejects_data()
{
    // The column "ends" tells whether the close form takes the reject as its own and returns to
    // Wait, or leaves its status alone.
    QTest::addColumn<int>("subCode");
    QTest::addColumn<bool>("ends");
    QTest::newRow("146 ends the close") << 146 << true;
    QTest::newRow("14 ends the close") << 14 << true;
    QTest::newRow("142 is the deal form's") << 142 << false;
}

void tst_PositionFormsPeer::closeRejects()
{
    QFETCH(int, subCode);
    QFETCH(bool, ends);
    auto* form = Open<Gui::FormClose>();
    QVERIFY(form);
    QQuickItem* deal = ZqTest::FindQuickItem(form->rootObject(), QStringLiteral("dealButton"));
    QTRY_VERIFY(deal->isEnabled());
    Click(form, deal);
    QCOMPARE(form->status(), Gui::BaseDealForm::Process);
    // The reject is sent only once the request has reached the peer, so it answers a request that
    // is really under way.
    QTRY_VERIFY(SentXml().type == 216);
    QVERIFY(m_peer->sendFrame(DealingPeer::Data, 160, RejectFrame(subCode)));
    if (ends) {
        QTRY_COMPARE(form->status(), Gui::BaseDealForm::Wait);
    } else {
        // That nothing changes can't be polled for, as the status is right from the start. The
        // pause gives the reject time to arrive and be handled first.
        QTest::qWait(200);
        QCOMPARE(form->status(), Gui::BaseDealForm::Process);
        // Brings this row to the same state the other rows reach by themselves before the common
        // clean-up.
        form->setStatus(Gui::BaseDealForm::Wait);
    }
    // A reject ends the attempt, not the form: the dialog stays open for another try.
    QVERIFY(m_dialog->isVisible());
    // The asked price is left to time out.
    Quotes()->CancelOperation();
    // The next row uses the same quote client, so the test may not end while it is busy.
    QTRY_VERIFY_WITH_TIMEOUT(!Quotes()->IsBusy(), 10000);
    m_shown.clear();
}

void tst_PositionFormsPeer::limitsBodyAndTheRow()
{
    auto* form = Open<Gui::FormLimit>();
    QVERIFY(form);
    QSignalSpy closed(form, &Gui::BaseQmlForm::Reject);
    // Take profit 50 dollars, no stop loss.
    QQuickItem* profit = ZqTest::FindQuickItem(form->rootObject(), QStringLiteral("profitInput"));
    // The limit is switched on first, then a click puts the keyboard focus into its value field.
    Click(form, ZqTest::FindQuickItem(profit, QStringLiteral("setLimit")));
    Click(form,
        ZqTest::FindQuickItem(
            ZqTest::FindQuickItem(profit, QStringLiteral("limitValue")), QStringLiteral("input")));
    // Selects what the field already holds, so the typed 50 replaces it instead of being added to
    // it.
    QTest::keyClick(form, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(form, QStringLiteral("50"));
    QQuickItem* change = ZqTest::FindQuickItem(form->rootObject(), QStringLiteral("changeButton"));
    QTRY_VERIFY(change->isEnabled());
    Click(form, change);
    QCOMPARE(form->status(), Gui::FormLimit::Process);

    // Sub-note 14 with SubCode 3, as the server reads it.
    QString text;
    QTRY_VERIFY(SentXml(&text).type == 216 && !text.isEmpty());
    const QString head = Write(QStringLiteral("limits.bin"), SentXml().body.left(15));
    const QString fields = Run(QStringLiteral("python3"),
        { QStringLiteral("-c"),
            QStringLiteral("import struct,sys\n"
                           "p,_,n,last,size=struct.unpack('<iiiBH',open(sys.argv[1],'rb').read())\n"
                           "print(p,n,last)"),
            head });
    const QStringList parts = fields.split(QLatin1Char(' '));
    QCOMPARE(parts.size(), 3);
    QCOMPARE(parts[1], QStringLiteral("14"));
    QCOMPARE(parts[2], QStringLiteral("1"));
    // Taken from the bytes sent, so the confirmation below answers precisely the request the
    // server would have seen.
    const int processId = parts[0].toInt();
    const QString body = Write(QStringLiteral("limits.xml"), text.toUtf8());
    const auto attribute = [&body](const char* name) {
        return Run(QStringLiteral("xmllint"),
            { QStringLiteral("--xpath"), QStringLiteral("string(/P/@%1)").arg(QLatin1String(name)), body });
    };
    QCOMPARE(attribute("SubCode"), QStringLiteral("3"));
    QCOMPARE(attribute("InstrumentId"), QStringLiteral("1"));
    // Positive, as the limits belong to the bought position itself; the close form sends the
    // opposite sign.
    QCOMPARE(attribute("Lot"), QStringLiteral("100000"));
    // Compared as a number, so "50" and "50.00" are equally good. On failure the whole message is
    // printed.
    QVERIFY2(attribute("LimitTP").toDouble() == 50, qPrintable(text));

    // The server confirms the order and sends the position with its take profit.
    QVERIFY(m_peer->sendFrame(DealingPeer::Data, 216,
        Chunk("<P InstrumentId=\"1\" Lot=\"100000\" LimitTP=\"50\" LimitSL=\"0\" Commission=\"0\"/>", 27,
            processId)));
    QTRY_COMPARE(closed.count(), 1);
    QTRY_VERIFY(m_shown.contains(QStringLiteral("Gui::FormLimitConfirmation")));
    // The plain fixture serves as the server's update, with two fields patched by their offsets in
    // the record at the start of the body, which is the EUR/USD position.
    QByteArray positions = Fixture(ZQ_PROTOCOL_FIXTURES, "positions_209.bin");
    using R = idsPositionsDateLastChange;
    positions[int(offsetof(R, takeProfitState))] = 1;
    // Money travels in hundredths: 50 dollars is 5000. PutLe writes it little endian whatever the
    // host's byte order.
    WireRecords::PutLe<int64_t>(
        reinterpret_cast<unsigned char*>(positions.data()) + offsetof(R, takeProfit), 5000);
    QVERIFY(m_peer->sendFrame(DealingPeer::Data, 209, positions));
    ViewModel::List* rows = m_window->GetFormPosition()->GetPositionList();
    // The row is looked up again on each poll and tested for null before its text is read.
    QTRY_VERIFY(rows->GetItemByInstrument(1)
        && rows->GetItemByInstrument(1)->takeProfit().contains(QStringLiteral("50")));
    // A fresh copy from the session, because m_position still holds the state without the take
    // profit.
    CPositionNlf now;
    QVERIFY(Session()->GetPosition(1, now));
    QCOMPARE(now.getLimitTP().value, int64_t(5000));
}

QTEST_MAIN(tst_PositionFormsPeer)
#include "tst_positionformspeer.moc"

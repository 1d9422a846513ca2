/*
 * Drives the dealing module through its exported message function, with a fake core as host and a
 * local server as counterpart, and checks the deal form both by its C++ interface and by its QML
 * items. initTestCase brings up one session that the tests share. Quotes, positions and the
 * execution mode therefore carry over from test to test, and the order in which the slots are
 * declared is part of the setup. Only the recorded sounds and confirmations are cleared in
 * between.
 */
#include "api/coremessages.h"
#include "api/dealingmessages.h"
#include "api/dealingrecords.h"
#include "api/gamemoderecords.h"
#include "api/transportconfig.h"
#include "api/transportmessages.h"
#include "api/transportrecords.h"
#include "api/windowcomponentmessages.h"
#include "gui/combo/qmlcombobox.h"
#include "gui/models/fontmodel.h"
#include "gui/qml/qmlformdialog.h"
#include "gui/qml/resizableqmlformdialog.h"
#include "gui/quick/qmltypes.h"
#include "modules/dealing/api/dealingmodulerecords.h"
#include "modules/dealing/core/instruments/item.h"
#include "modules/dealing/deal/clients/exinstantclient.h"
#include "modules/dealing/deal/clients/exquoterequestclient.h"
#include "modules/dealing/deal/lot/lotfunctions.h"
#include "modules/dealing/forms/dialogs/dialogpresenter.h"
#include "modules/dealing/forms/models/conversionmodel.h"
#include "modules/dealing/frontend/confirmations/formdealconfirmation.h"
#include "modules/dealing/frontend/deal/forms/formdeal.h"
#include "modules/dealing/frontend/deal/models/lotquickselectionitem.h"
#include "modules/dealing/frontend/deal/models/lotquickselectionlistmodel.h"
#include "modules/dealing/frontend/dealsession/windowdealsession.h"
#include "modules/dealing/frontend/positions/position.h"
#include "modules/dealing/frontend/positions/positiondescriptionmodel.h"
#include "modules/dealing/module/cidsmodule.h"
#include "modules/dealing/module/window/cwidgetidsstandart.h"
#include "modules/dealing/session/object/cidsobject.h"
#include "modules/dealing/session/rejects/cmarketranges.h"
#include "modules/dealing/tests/localdealingserver.h"
#include "modules/dealing/tests/sounds/recordingsoundplayer.h"
#include "testsupport/fakecore.h"
#include "testsupport/freeport.h"
#include "testsupport/qmllint.h"
#include "testsupport/quickitems.h"

#include <QProcess>
#include <QQmlContext>
#include <QQuickItem>
#include <QtTest>

#include <cmath>
#include <cstring>
#include <ctime>
#include <memory>

ZQ_MODULE_EXPORT int Initialize(ZQ_SEND_MESSAGE send, void* coreHandle, void* moduleHandle);
// The tests call this directly to play the part of the core.
ZQ_MODULE_EXPORT int ReceiveMessage(void* object, unsigned message, ZQ_WPARAM p1, ZQ_LPARAM p2);

namespace {

// Message parameters carry a pointer as a bare number. Its type is lost on the way, so the caller
// has to pass exactly the struct that the message code calls for.
template <class T> ZQ_WPARAM P(T* p)
{
    return reinterpret_cast<ZQ_WPARAM>(p);
}

CIdsModule* Module()
{
    // An unchecked cast: it relies on initTestCase having started a CIdsModule.
    return static_cast<CIdsModule*>(GetModule());
}

QString Text(const char* key)
{
    return GetModule()->tr(key);
}

QQuickItem* Find(Gui::BaseQmlForm* form, const char* name)
{
    return ZqTest::FindQuickItem(form->rootObject(), QLatin1String(name));
}

void Click(Gui::BaseQmlForm* form, QQuickItem* item)
{
    // The centre is mapped to the scene because the click is sent to the whole widget. The form
    // must be shown and laid out first, or the item has no meaningful size and place.
    const QPoint centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint();
    QTest::mouseClick(form, Qt::LeftButton, Qt::NoModifier, centre);
}

// Whether the item and every parent are visible.
bool Shown(QQuickItem* item)
{
    return item && item->isVisible();
}

} // namespace

// The deal form on a game-mode session of the local dealing server: the footer by status, the
// lot range and its rules, the quick selections, the limit and market-range inputs, and the
// instant road from the deal button to the confirmation.
class tst_DealForm : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void qmllintIsClean();
    void beforeTheFirstQuoteNothingIsSent();
    void footerByStatus_data();
    void footerByStatus();
    void largestLotRule_data();
    void largestLotRule();
    void lotRangeAndWarnings_data();
    void lotRangeAndWarnings();
    void quickSelectionsFollowTheDirection();
    void instrumentLinksChangeTheInstrument();
    void limitInputsCheckTheirMinimum();
    void marketRangeStaysWithinItsBounds();
    void instantDealIsConfirmedAndClosesTheForm();
    void requestOfAnotherModuleOpensTheFilledForm();
    void resultTexts_data();
    void resultTexts();
    void quoteRequestRoad();

private:
    void SendEvent(int code, void* data, int length);
    void Quote(const instruments::Item* item, double price);
    // These accessors go through m_window, so they can be used only after initTestCase has created
    // the component.
    CIdsObject* Session() const { return m_window->GetIdsObject(); }
    ExInstantClient* Instant() const { return m_window->GetDealSession()->GetInstantClient(); }
    ExQuoteRequestClient* Quotes() const { return m_window->GetDealSession()->GetQuoteRequestClient(); }
    // The index picks from the session's list. Tests use it to keep their state apart: 0 carries
    // the instant deal, 1 the quote request, 2 the result texts, and 3 must have no quote yet.
    const instruments::Item* Instrument(int index) const { return Session()->GetInstruments().at(index); }

    ZqTest::FakeCore m_core;
    DealingTest::LocalDealingServer m_server;
    // Created by the module on request in initTestCase; the test only keeps the pointer.
    CWidgetIdsStandart* m_window = nullptr;
    // Given to the session in place of a real player, so a test can read which sounds were asked
    // for.
    std::shared_ptr<ZqDealingTest::RecordingSoundPlayer> m_player
        = std::make_shared<ZqDealingTest::RecordingSoundPlayer>();
    // The confirmations the module ran, answered as the user closing them.
    QStringList m_confirmations;
    // Runs parallel to m_confirmations: the entry at an index holds the texts of the form named at
    // that index.
    QList<QVariantMap> m_confirmationTexts;
};

// The order of the steps matters. The server runs before the module starts, the component must
// exist before its session can be used, and authorization must be complete before the instant mode
// and the clients are checked.
void tst_DealForm::initTestCase()
{
    // Answers each dialog as rejected, so no test waits for a user. Names and texts are copied
    // here because the form is certain to exist only while the hook runs.
    Gui::DialogPresenter::SetHook([this](QDialog& dialog) {
        for (auto* form : dialog.findChildren<Gui::BaseQmlForm*>()) {
            m_confirmations << QString::fromLatin1(form->metaObject()->className());
            QVariantMap texts;
            // Read from the QML context, so the tests compare the values the document is given and
            // not the data they were made from.
            for (const char* name : { "transactionResultValueText", "takeProfitValueText", "priceValueText" })
                texts[QLatin1String(name)] = form->rootContext()->contextProperty(QLatin1String(name));
            m_confirmationTexts << texts;
        }
        return int(QDialog::Rejected);
    });
    QVERIFY(m_server.Start(QStringLiteral(ZQ_LOCAL_DEALING_SERVER)));

    m_core.addPeer("MAINWINDOW", "QUORVEL", "quorvelMainWindow");
    // What the fake core sends to the module goes through the same exported function that the
    // tests call themselves.
    m_core.setReceiver([](void* object, unsigned message, ZQ_WPARAM p1, ZQ_LPARAM p2) {
        return ::ReceiveMessage(object, message, p1, p2);
    });
    QVERIFY(m_core.start<CIdsModule>());

    zqwcCreateComponent create { nullptr, nullptr, nullptr, 0 };
    // The module returns the new window in create.component, which starts as null, so the check
    // after the cast catches a call that returned 0 without making one.
    QCOMPARE(
        ::ReceiveMessage(&Module()->GetComponentManager(), ZQ_WINDOW_COMPONENT_CREATE, P(&create), 0), 0);
    m_window = static_cast<CWidgetIdsStandart*>(create.component);
    QVERIFY(m_window);
    // Set before the game mode starts, so whatever the session plays from then on is recorded.
    Session()->SetSoundPlayer(m_player);
    SendEvent(ZQ_GAME_MODE_ON, &m_server.Config(), int(sizeof m_server.Config()));
    // Signing in takes an exchange with the server. The macro keeps the event loop running while
    // it waits, for at most 20 seconds.
    QTRY_VERIFY_WITH_TIMEOUT(Session()->IsAuthorizationCompleted(), 20000);
    // The tests count on the instant mode until quoteRequestRoad switches the account.
    QVERIFY(Session()->IsInstant());
    QVERIFY(m_window->GetDealSession() && Instant() && Quotes());
    // Has to come before the first form is made, since its QML uses these types.
    Gui::QmlTypes::RegisterComponents();
}

void tst_DealForm::cleanupTestCase()
{
    // The hook captures this object, so it is taken back before the object goes. The module is
    // then stopped while the server still runs, so it does not lose its peer in the middle of its
    // own shutdown.
    Gui::DialogPresenter::SetHook(nullptr);
    ::ReceiveMessage(nullptr, CORE_STOP_MODULE, 0, 0);
    m_server.Stop();
}

// Qt Test calls this before each test and each data row, so sounds and confirmations belong to the
// current run alone. Quotes and positions are left as they are.
void tst_DealForm::init()
{
    m_player->played.clear();
    m_confirmations.clear();
    m_confirmationTexts.clear();
}

// Delivers an event to the module as the core would. A failed comparison returns only from this
// helper: the test is marked as failed, but the caller runs on.
void tst_DealForm::SendEvent(int code, void* data, int length)
{
    ZQEvent event;
    // Fields not set below have to read as zero.
    std::memset(&event, 0, sizeof event);
    event.receiverInterface = Module()->GetEventInterface();
    event.receiverObject = Module();
    event.code = code;
    event.data = data;
    event.length = length;
    QCOMPARE(::ReceiveMessage(Module()->GetEventInterface(), CORE_RECIVE_EVENT, P(&event), 0), 0);
}

// Sets one price on both sides, first at the server and then in the module as a quote update. The
// form and the server must agree on it, or a deal at the shown price would not match the server's.
// As in SendEvent, a failure here does not stop the caller.
void tst_DealForm::Quote(const instruments::Item* item, double price)
{
    const QByteArray name = item->GetIdentifier().toLatin1();
    QVERIFY(m_server.Quote(name, price, item->GetPrecision()));
    zqtrUpdateQuote update;
    std::memset(&update, 0, sizeof update);
    // Four equal prices make a flat candle, so it does not matter which of them is read as the
    // current price.
    update.candle = { std::time(nullptr), price, price, price, price, 1 };
    // The instrument is named by its address, so it must be the session's own item and not a copy.
    // The constness is cast away only because the message parameter has none.
    QCOMPARE(::ReceiveMessage(&Module()->GetComponentManager(), ZQTR_CHANGE_QUOTE,
                 P(const_cast<instruments::Item*>(item)), reinterpret_cast<ZQ_LPARAM>(&update)),
        0);
}

void tst_DealForm::qmllintIsClean()
{
    // A missing tool fails the test instead of skipping it, so the check cannot drop out
    // unnoticed.
    if (ZqTest::QmlLint::Program().isEmpty())
        QFAIL("qmllint is not installed (package qt6-declarative-dev-tools)");
    // The linter works on documents alone and does not run the module, so the C++ types they use
    // are described to it by meta object, QML name and base type.
    const ZqTest::QmlLint lint({ { &Model::FontModel::staticMetaObject, "FontModel", "QObject", false },
        { &Gui::BaseDealForm::staticMetaObject, "BaseDealForm", "QQuickWidget", false },
        { &Gui::BaseMakingDealForm::staticMetaObject, "FormDeal", "Gui::BaseDealForm", false },
        { &Gui::QmlBaseComboBox::staticMetaObject, "QmlBaseComboBox", "QQuickPaintedItem", false },
        { &Gui::QmlComboBox::staticMetaObject, "QmlComboBox", "Gui::QmlBaseComboBox", true } });
    const QString source = QStringLiteral(ZQ_DEALFORM_QML_DIR);
    const QStringList files = ZqTest::QmlLint::Documents(source);
    // The exact number guards against a wrong or empty directory, where the linter would have
    // nothing to complain about. It has to be changed when a document is added or removed.
    QCOMPARE(files.size(), 15);
    QByteArray output;
    // The linter's output becomes the failure message, so the log shows what it objected to.
    QVERIFY2(lint.Run(files, { source }, &output), output.constData());
}

void tst_DealForm::beforeTheFirstQuoteNothingIsSent()
{
    // No quote yet: no margin for the instrument, so no lot can be traded.
    const instruments::Item* item = Instrument(3);
    Gui::FormDeal form(Session(), item, Instant(), Quotes());
    QCOMPARE(form.GetCurrentInstrument(), item);
    QCOMPARE(form.maximalLotValue(), 0LL);
    form.setDealDirection(Gui::BaseMakingDealForm::Buy);
    Model::PositionDescriptionModel* description = form.GetPositionModel()->GetDescriptionModel();
    QVERIFY(!description->isLotValueCorrect());
    // A largest lot of 0 lies below the smallest one, so the warning is that of the empty range
    // and not the one for a lot that is too large.
    QCOMPARE(description->incorrectLotValueWarning(), Text("id0973"));
    QVERIFY(!form.GetPositionModel()->isInstrumentReady());
    // Called directly, past the disabled button: the form itself has to refuse the deal, not only
    // its QML. The status, the client and the silent player then show that nothing was started.
    form.DoDealActionClicked();
    QCOMPARE(form.status(), Gui::BaseDealForm::Wait);
    QVERIFY(!Instant()->IsBusy());
    QVERIFY(m_player->played.isEmpty());
    QVERIFY(form.rootObject());
    QQuickItem* deal = Find(&form, "dealButton");
    QVERIFY(deal);
    // The same refusal as the user sees it.
    QVERIFY(!deal->isEnabled());
}

void tst_DealForm::footerByStatus_data()
{
    QTest::addColumn<bool>("instant");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("state");
    QTest::addColumn<bool>("button");
    QTest::addColumn<QString>("text"); // the deal button's or the waiting label's, before the price
    QTest::addColumn<bool>("price");
    using F = Gui::BaseDealForm;
    QTest::newRow("instant, wait") << true << int(F::Wait) << "Wait" << true << "id0704" << true;
    QTest::newRow("instant, process") << true << int(F::Process) << "Process" << false << "id0701" << true;
    // Keys separated by a blank are translated one by one and joined again: a requote puts its own
    // words before those of the normal deal button.
    QTest::newRow("instant, requote")
        << true << int(F::Requote) << "Requote" << true << "id0702 id0704" << true;
    QTest::newRow("instant, time-out") << true << int(F::TimeOut) << "TimeOut" << false << "id0705" << false;
    QTest::newRow("instant, cancel") << true << int(F::Cancel) << "Cancel" << false << "id0709" << false;
    QTest::newRow("quote, wait") << false << int(F::Wait) << "Wait" << true << "id0706" << false;
    QTest::newRow("quote, process") << false << int(F::Process) << "Process" << false << "id0707" << false;
    // The footer's state name differs from the status name here and in the next row, so the table
    // spells both out. With the price received the button reads as it does for an instant deal.
    QTest::newRow("quote, price") << false << int(F::ProcessGetPrice) << "PriceReceived" << true << "id0704"
                                  << true;
    QTest::newRow("quote, after request")
        << false << int(F::ProcessAfterRequest) << "QuoteRequestProcess" << false << "id0708" << false;
    QTest::newRow("quote, cancel") << false << int(F::Cancel) << "Cancel" << false << "id0709" << false;
}

void tst_DealForm::footerByStatus()
{
    QFETCH(bool, instant);
    QFETCH(int, status);
    const instruments::Item* item = Instrument(0);
    // The price checked in the footer comes from this quote, so it has to arrive before the form
    // is made.
    Quote(item, 1.10000);
    Gui::FormDeal form(Session(), item, Instant(), Quotes());
    // The footer reads the execution mode from the form's context.
    form.rootContext()->setContextProperty(QStringLiteral("isInstant"), instant);
    form.setDealDirection(Gui::BaseMakingDealForm::Buy);
    // Set before the status, so the time is in place when a status with a countdown begins.
    form.setTimeOut(4000);
    form.setStatus(Gui::BaseDealForm::Status(status));
    form.resize(786, 457);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    // Renders a frame of the scene. The image is measured in device pixels, so the comparison with
    // the widget's size expects a pixel ratio of 1.
    const QImage image = form.grabFramebuffer();
    QCOMPARE(image.size(), QSize(786, 457));
    QQuickItem* footer = Find(&form, "dealFooter");
    QVERIFY(footer);
    // QTEST compares with the column of that name in the current data row.
    QTEST(footer->property("state").toString(), "state");
    QQuickItem* button = Find(&form, "dealButton");
    QQuickItem* waiting = Find(&form, "waitingLabel");
    QTEST(Shown(button), "button");
    // The button and the waiting label share one place in the footer: in each status of the table
    // exactly one of them shows.
    QCOMPARE(Shown(waiting), !Shown(button));
    QFETCH(QString, text);
    QStringList words = text.split(QLatin1Char(' '));
    for (QString& word : words)
        word = Text(word.toLatin1().constData());
    const QString shownPrice = form.GetPositionModel()->GetDescriptionModel()->price();
    // Without this check an empty price would make the comparisons below pass with nothing shown.
    QVERIFY(!shownPrice.isEmpty());
    QFETCH(bool, price);
    if (Shown(button)) {
        QCOMPARE(button->property("text").toString(), words.join(QLatin1Char(' ')));
        // Where the row expects no price, the property must be empty and not merely hidden.
        QCOMPARE(button->property("price").toString(), price ? shownPrice : QString());
        // The countdown runs only while a price waits for the user.
        QCOMPARE(button->property("countdownRunning").toBool(),
            status == Gui::BaseDealForm::Requote || status == Gui::BaseDealForm::ProcessGetPrice);
    } else {
        // The waiting label has no separate price, so the price is expected at the end of its
        // text, after one blank.
        const QString expected
            = words.join(QLatin1Char(' ')) + (price ? QLatin1Char(' ') + shownPrice : QString());
        QCOMPARE(waiting->property("text").toString(), expected);
    }
    // The status was only forced and no deal stands behind it. It is put back so that the form is
    // destroyed as an idle one.
    form.setStatus(Gui::BaseDealForm::Wait);
}

// The expected lot is the least of several limits, and each row makes a different one the
// smallest. A deposit of 1e9 takes that limit out of play. Deals in the position's direction have
// less room, deals against it have more, because they first close what is open.
void tst_DealForm::largestLotRule_data()
{
    QTest::addColumn<int>("initial"); // direction of the position
    QTest::addColumn<int>("deal");
    QTest::addColumn<double>("deposit"); // deposit per commission
    QTest::addColumn<double>("maxLot");
    QTest::addColumn<double>("perDeal");
    QTest::addColumn<double>("margin");
    QTest::addColumn<double>("position"); // absolute lot of the position
    QTest::addColumn<double>("metals");   // the answer when the server supports the metals
    QTest::addColumn<double>("other");
    // The margin's 80000 lies below the 100000 per deal and the 500000 in total.
    QTest::newRow("no position, margin")
        << 0 << 1 << 1e9 << 500000.0 << 100000.0 << 80000.0 << 0.0 << 80000.0 << 80000.0;
    QTest::newRow("no position, deposit")
        << 0 << 2 << 30000.0 << 500000.0 << 100000.0 << 80000.0 << 0.0 << 30000.0 << 30000.0;
    // The total still leaves 500000 - 20000 = 480000 and the margin allows 200000, so the 100000
    // per deal decides.
    QTest::newRow("same way, per deal")
        << 1 << 1 << 1e9 << 500000.0 << 100000.0 << 200000.0 << 20000.0 << 100000.0 << 100000.0;
    // The open 20000 counts towards the total: 110000 - 20000 = 90000, which is below the 100000
    // per deal.
    QTest::newRow("same way, what the position leaves")
        << 2 << 2 << 1e9 << 110000.0 << 100000.0 << 200000.0 << 20000.0 << 90000.0 << 90000.0;
    // A deal against the position may close it and open as much on the other side, so twice its
    // lot is added to the margin: 50000 + 2 * 20000 = 90000.
    QTest::newRow("against, margin and twice the position")
        << 1 << 2 << 1e9 << 500000.0 << 100000.0 << 50000.0 << 20000.0 << 90000.0 << 90000.0;
    // The one row where the two answers differ: with the metals supported the position's lot comes
    // on top of the limit per deal, 100000 + 20000 = 120000; otherwise the limit stays at 100000.
    QTest::newRow("against, per deal")
        << 2 << 1 << 1e9 << 500000.0 << 100000.0 << 500000.0 << 20000.0 << 120000.0 << 100000.0;
    // The deposit gains twice the position as the margin does: 10000 + 2 * 20000 = 50000.
    QTest::newRow("against, deposit")
        << 1 << 2 << 10000.0 << 500000.0 << 100000.0 << 500000.0 << 20000.0 << 50000.0 << 50000.0;
}

void tst_DealForm::largestLotRule()
{
    QFETCH(int, initial);
    QFETCH(int, deal);
    Gui::BaseMakingDealForm::MaxLotCalculationInfo info;
    QFETCH(double, deposit);
    QFETCH(double, maxLot);
    QFETCH(double, perDeal);
    QFETCH(double, margin);
    QFETCH(double, position);
    info.depositPerCommission = deposit;
    info.maxLot = maxLot;
    info.maxLotPerDeal = perDeal;
    info.maxLotForAvailableMargin = margin;
    // The signed and the absolute lot describe the same position, so they must agree: 20000 held
    // as a sell goes in as -20000 and 20000.
    info.initialLot = initial == DealSell ? -position : position;
    info.absoluteInitialLot = position;
    info.initialDealDirection = DealDirections(initial);
    info.dealDirection = DealDirections(deal);
    Gui::FormDeal form(Session(), Instrument(0), Instant(), Quotes());
    QFETCH(double, metals);
    QFETCH(double, other);
    // The server decides which column applies, so one run checks only one of the two answers.
    QCOMPARE(form.GetMaxLot(info), Session()->IsServerSupportXagXau() ? metals : other);
}

void tst_DealForm::lotRangeAndWarnings_data()
{
    QTest::addColumn<long long>("minimal");
    QTest::addColumn<long long>("maximal");
    QTest::addColumn<long long>("lot");
    QTest::addColumn<QString>("warning"); // key, "" for none
    QTest::newRow("inside") << 1000LL << 50000LL << 20000LL << "";
    // This row and the next pin both bounds as allowed values.
    QTest::newRow("at the bottom") << 1000LL << 50000LL << 1000LL << "";
    QTest::newRow("at the top") << 1000LL << 50000LL << 50000LL << "";
    QTest::newRow("too small") << 2000LL << 50000LL << 1000LL << "id0971";
    QTest::newRow("too large") << 1000LL << 50000LL << 51000LL << "id0972";
    // The lot is also above the maximum of 0, so this row shows that the empty range takes
    // precedence over the warning for a lot that is too large.
    QTest::newRow("empty range") << 1000LL << 0LL << 1000LL << "id0973";
}

void tst_DealForm::lotRangeAndWarnings()
{
    const instruments::Item* item = Instrument(0);
    Quote(item, 1.10000);
    Gui::FormDeal form(Session(), item, Instant(), Quotes());
    form.setDealDirection(Gui::BaseMakingDealForm::Buy);
    // The range the form worked out: the minimum and the margin's largest lot, on the step.
    QCOMPARE(form.minimalLotValue(), RoundLotByStep(item, item->GetMinLot()));
    // The margin's lot is cut to whole units before it is rounded to the step, since
    // RoundLotByStep is given an integer.
    QCOMPARE(form.maximalLotValue(),
        RoundLotByStep(item, (long long)std::trunc(form.GetMaxDealLotForAvailableMargin())));
    // Guards the setup: without a real range the rows below would test nothing but the empty one.
    QVERIFY(form.maximalLotValue() > form.minimalLotValue());
    QFETCH(long long, minimal);
    QFETCH(long long, maximal);
    QFETCH(long long, lot);
    QFETCH(QString, warning);
    // A new lot works the range out again: the test's range comes after it.
    form.GetPositionModel()->setLotValue(lot);
    form.setMinimalLotValue(minimal);
    form.setMaximalLotValue(maximal);
    Model::PositionDescriptionModel* description = form.GetPositionModel()->GetDescriptionModel();
    QCOMPARE(description->isLotValueCorrect(), warning.isEmpty());
    // The warning may carry a number at %1, so only the words before that place are compared. A
    // text without the place is compared whole.
    if (warning.isEmpty())
        QVERIFY(description->incorrectLotValueWarning().isEmpty());
    else
        QVERIFY2(description->incorrectLotValueWarning().startsWith(
                     Text(warning.toLatin1().constData()).section(QStringLiteral("%1"), 0, 0)),
            qPrintable(description->incorrectLotValueWarning()));
    QVERIFY(form.rootObject());
    // The same verdict must reach the button in the QML.
    QCOMPARE(Find(&form, "dealButton")->isEnabled(), warning.isEmpty());
}

void tst_DealForm::quickSelectionsFollowTheDirection()
{
    const instruments::Item* item = Instrument(0);
    Quote(item, 1.10000);
    Gui::FormDeal form(Session(), item, Instant(), Quotes());
    form.resize(786, 457);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    Model::LotQuickSelectionListModel* lots = form.GetLotQuickSelection();
    QVERIFY(lots);
    QCOMPARE(lots->count(), 3);
    // The largest lot may depend on the direction, so the shares are checked after each change.
    // Sell comes last and stays set, which is why the lots below are negative.
    for (auto direction : { Gui::BaseMakingDealForm::Buy, Gui::BaseMakingDealForm::Sell }) {
        form.setDealDirection(direction);
        for (int i = 0; i < 3; ++i) {
            Model::LotQuickSelectionItem* entry = lots->get(i);
            // The rows stand for 10, 20 and 30 percent, in this order.
            QCOMPARE(entry->GetLotMultiplier(), 10 * (i + 1));
            QCOMPARE(entry->GetLotValue(), GetLotValueByPercent(&form, entry->GetLotMultiplier()));
            // The item learns the range only by signal, so this also shows that the form announced
            // it after the change of direction.
            QCOMPARE(entry->enabledSelector(),
                form.minimalLotValue() <= entry->GetLotValue()
                    && entry->GetLotValue() <= form.maximalLotValue());
        }
    }
    // A click on an item puts its lot into the lot field and the position model, with the sign of
    // the direction.
    QQuickItem* first = Find(&form, "lotItem0");
    QVERIFY(first);
    // Guards the click: a disabled item would leave the lot as it was.
    QVERIFY(lots->get(0)->enabledSelector());
    Click(&form, first);
    QCOMPARE(form.GetPositionModel()->lotValue(), -lots->get(0)->GetLotValue());
    // A range below the largest item greys it, and a click on it does nothing.
    emit form.UpdateMinMaxLotValues(form.minimalLotValue(), lots->get(2)->GetLotValue() - 1);
    // The announced maximum is one below the 30 percent lot, so that item is just outside while
    // the 20 percent item stays inside.
    QVERIFY(!lots->get(2)->enabledSelector());
    QVERIFY(lots->get(1)->enabledSelector());
    Click(&form, Find(&form, "lotItem2"));
    // Still the lot of the first click, so the click on the greyed item had no effect.
    QCOMPARE(form.GetPositionModel()->lotValue(), -lots->get(0)->GetLotValue());
}

void tst_DealForm::instrumentLinksChangeTheInstrument()
{
    Gui::FormDeal form(Session(), Instrument(0), Instant(), Quotes());
    form.resize(786, 457);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    const instruments::Item* second = Instrument(1);
    // The links are found by object name, which is made of a fixed prefix and the instrument's
    // alias.
    QQuickItem* link = Find(&form, ("instrument_" + second->GetAlias()).toLatin1().constData());
    QVERIFY(link);
    Click(&form, link);
    QCOMPARE(form.GetCurrentInstrument(), second);
    // The form and its position model each report an instrument, and both have to follow the
    // click.
    QCOMPARE(form.GetPositionModel()->GetCurrentInstrument(), second);
    // Choosing the same instrument again changes nothing.
    form.GetPositionModel()->setLotValue(7000);
    Click(&form, link);
    // The 7000 was set after the change of instrument and serves as a mark: a second change that
    // reset the lot would wipe it out.
    QCOMPARE(form.GetPositionModel()->lotValue(), 7000LL);
}

void tst_DealForm::limitInputsCheckTheirMinimum()
{
    const instruments::Item* item = Instrument(0);
    Quote(item, 1.10000);
    Gui::FormDeal form(Session(), item, Instant(), Quotes());
    form.setDealDirection(Gui::BaseMakingDealForm::Buy);
    form.resize(786, 457);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QQuickItem* takeProfit = Find(&form, "takeProfit");
    QVERIFY(takeProfit);
    const double minimum = form.GetPositionModel()->minProfitLimit();
    QCOMPARE(takeProfit->property("minimum").toDouble(), minimum);
    // No limit has been chosen yet, so the field cannot be bad.
    QVERIFY(!takeProfit->property("isBad").toBool());
    Click(&form, ZqTest::FindQuickItem(takeProfit, QStringLiteral("setLimit")));
    QVERIFY(takeProfit->property("isLimitSet").toBool());
    // Writes an amount with two decimals into the field and tells whether it is now marked bad.
    // QML bindings are worked out as the property is set, so no waiting is needed.
    const auto value = [&](double amount) {
        takeProfit->setProperty("value", QString::number(amount, 'f', 2));
        return takeProfit->property("isBad").toBool();
    };
    // The minimum itself is allowed. One hundredth less, the smallest step that two decimals can
    // show, is not.
    QVERIFY(!value(minimum));
    QVERIFY(value(minimum - 0.01));
    QVERIFY(ZqTest::FindQuickItem(takeProfit, QStringLiteral("minimum"))
                ->property("text")
                .toString()
                .contains(Text("id0238")));
    // A bad limit alone blocks the deal, even with a valid lot.
    QVERIFY(!Find(&form, "dealButton")->isEnabled());
    QVERIFY(!value(minimum + 1));
    // With no limit chosen the field is off and never bad, whatever it holds.
    value(minimum - 0.01);
    Click(&form, ZqTest::FindQuickItem(takeProfit, QStringLiteral("noLimit")));
    QVERIFY(!takeProfit->property("isBad").toBool());
    // The input is switched off as well, so the bad amount left in it cannot be edited until a
    // limit is chosen again.
    QVERIFY(!ZqTest::FindQuickItem(takeProfit, QStringLiteral("limitValue"))->isEnabled());
}

void tst_DealForm::marketRangeStaysWithinItsBounds()
{
    Gui::FormDeal form(Session(), Instrument(0), Instant(), Quotes());
    form.setDealDirection(Gui::BaseMakingDealForm::Buy);
    form.resize(786, 457);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QQuickItem* group = Find(&form, "marketRangeGroup");
    QVERIFY(group);
    QQuickItem* input = ZqTest::FindQuickItem(group, QStringLiteral("rangeInput"));
    // The bounds are read from the QML input and compared with the model, so the steps below work
    // with whatever range the account has.
    const int bottom = input->property("bottomValue").toInt();
    const int top = input->property("topValue").toInt();
    QCOMPARE(bottom, form.GetPositionModel()->bottomMarketRange());
    QCOMPARE(top, form.GetPositionModel()->topMarketRange());
    // Leaves the actual-price choice, so that the range input and its two buttons take effect.
    Click(&form, ZqTest::FindQuickItem(group, QStringLiteral("marketRange")));
    QVERIFY(!group->property("isActualPrice").toBool());
    // Starts right at the lower bound, where a click on minus must change nothing.
    input->setProperty("text", QString::number(bottom));
    Click(&form, ZqTest::FindQuickItem(group, QStringLiteral("minus")));
    QCOMPARE(group->property("marketRange").toInt(), bottom);
    Click(&form, ZqTest::FindQuickItem(group, QStringLiteral("plus")));
    // The smaller value covers a range whose two bounds are equal, where plus cannot move either.
    QCOMPARE(group->property("marketRange").toInt(), std::min(bottom + 1, top));
    input->setProperty("text", QString::number(top));
    Click(&form, ZqTest::FindQuickItem(group, QStringLiteral("plus")));
    QCOMPARE(group->property("marketRange").toInt(), top);
}

// Expects no position on instrument 0 and leaves one of 20000 there, which the next test builds
// on. The form sits in a real dialog because closing is part of what is checked.
void tst_DealForm::instantDealIsConfirmedAndClosesTheForm()
{
    const instruments::Item* item = Instrument(0);
    Quote(item, 1.10000);
    CPositionNlf open;
    QVERIFY(!Session()->GetPosition(item->GetId(), open));
    auto* form = new Gui::FormDeal(Session(), item, Instant(), Quotes());
    Gui::ResizableQmlFormDialog dialog(m_window, form);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    // Watching starts before the first click, so an early close would be counted too.
    QSignalSpy closed(form, &Gui::BaseQmlForm::Reject);
    QSignalSpy statuses(form, &Gui::BaseDealForm::statusChanged);
    // The user picks Buy, types 20,000 and presses the deal button.
    Click(form, Find(form, "buyButton"));
    QCOMPARE(form->dealDirection(), Gui::BaseMakingDealForm::Buy);
    QQuickItem* lot = ZqTest::FindQuickItem(Find(form, "lotField"), QStringLiteral("input"));
    QVERIFY(lot);
    Click(form, lot);
    // Selects the lot already in the field, so the typed digits replace it and are not added to
    // it.
    QTest::keyClick(form, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(form, QStringLiteral("20000"));
    QCOMPARE(form->GetPositionModel()->lotValue(), 20000LL);
    QQuickItem* deal = Find(form, "dealButton");
    QTRY_VERIFY(deal->isEnabled());
    Click(form, deal);
    // The form and the client must both be busy right after the click, before the server has
    // answered.
    QCOMPARE(form->status(), Gui::BaseDealForm::Process);
    QVERIFY(Instant()->IsBusy());
    QCOMPARE(form->GetDealData().GetLot(), 20000LL);
    // The host may not close the form while the deal runs.
    QVERIFY(!form->IsCanBeClosed());
    // close returns false when the dialog turns the close event down, so the dialog must still be
    // visible afterwards.
    QVERIFY(!dialog.close());
    QVERIFY(dialog.isVisible());
    // The rest follows from the server's answer, so each check waits with its own limit: first the
    // form closes, then the confirmation appears, and the position is looked for last.
    QTRY_COMPARE_WITH_TIMEOUT(closed.count(), 1, 20000);
    QTRY_COMPARE_WITH_TIMEOUT(m_confirmations, QStringList { "Gui::FormDealConfirmation" }, 10000);
    QVERIFY(m_player->played.contains(QStringLiteral("ConfDeal.wav")));
    QVERIFY(m_confirmationTexts.first()
                .value("transactionResultValueText")
                .toString()
                .contains(item->GetAlias()));
    // The confirmed price is the quoted one, written with the instrument's own number of decimals:
    // with 5 of them it reads 1.10000.
    QCOMPARE(m_confirmationTexts.first().value("priceValueText").toString(),
        QString::number(1.1, 'f', item->GetPrecision()));
    QTRY_VERIFY_WITH_TIMEOUT(Session()->GetPosition(item->GetId(), open), 20000);
    QCOMPARE(open.getLot(), 20000LL);
}

void tst_DealForm::requestOfAnotherModuleOpensTheFilledForm()
{
    // A deal asked by another module on an instrument with a position opens the deal form
    // filled from the request instead of dealing at once.
    const instruments::Item* item = Instrument(0);
    CPositionNlf open;
    // Relies on the position left by the instant deal; without it this test stops here.
    QVERIFY(Session()->GetPosition(item->GetId(), open));
    DealingMakeDealData deal;
    // The name is copied below without its closing zero, so the zeroed struct is what ends it.
    std::memset(&deal, 0, sizeof deal);
    deal.lot = 5000;
    const QByteArray name = item->GetIdentifier().toLocal8Bit();
    std::memcpy(deal.identifier, name.constData(), size_t(name.size()));
    deal.direction = DealSell;
    // The flags are negated: 0 here means that a profit limit is set, while the 1 below means that
    // there is no loss limit.
    deal.withoutProfitLimit = 0;
    // Given in hundredths: 2500 reaches the form as 25.0.
    deal.profitLimit = 2500;
    deal.withoutLossLimit = 1;
    CommonDealingRequest request { int32_t(DealingRequestTypes::MakeDeal), Session(), &deal };
    QCOMPARE(::ReceiveMessage(Module()->GetEventInterface(), ZQDEALING_REQUEST, P(&request), 0), 0);
    QVERIFY(!Instant()->IsBusy());
    Gui::FormDeal* form = nullptr;
    // The module opens the dialog itself and the request returns no pointer to it, so it is looked
    // for among the top-level windows. Hidden ones are passed over, since a closed dialog may
    // still exist.
    for (QWidget* top : QApplication::topLevelWidgets())
        if (auto* dialog = dynamic_cast<Gui::QmlFormDialog*>(top))
            if (auto* found = qobject_cast<Gui::FormDeal*>(dialog->GetForm()); found && dialog->isVisible())
                form = found;
    QVERIFY(form);
    QCOMPARE(form->GetCurrentInstrument(), item);
    QCOMPARE(form->dealDirection(), Gui::BaseMakingDealForm::Sell);
    // The request gives a lot without a sign and a separate direction; the form joins them, so
    // 5000 to sell becomes -5000.
    QCOMPARE(form->GetPositionModel()->lotValue(), -5000LL);
    QVERIFY(!form->GetPositionModel()->isWithoutProfitLimit());
    QCOMPARE(form->GetPositionModel()->profitLimit(), 25.0);
    QVERIFY(form->GetPositionModel()->isWithoutLossLimit());
    // The idle form closes as the user's Cancel closes it.
    QSignalSpy closed(form, &Gui::BaseQmlForm::Reject);
    Click(form, Find(form, "cancelButton"));
    QCOMPARE(closed.count(), 1);
}

void tst_DealForm::resultTexts_data()
{
    QTest::addColumn<int>("existing");
    QTest::addColumn<int>("deal");
    QTest::addColumn<long long>("lot");
    QTest::addColumn<long long>("newLot");
    // By the rows below: 0 is a new position or an unknown direction, 1 an exact close, 2 an
    // increase, 3 a decrease and 4 a reversal.
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("hint");
    QTest::addColumn<QString>("summary"); // direction key and lot, "id0969" alone, or empty
    QTest::addColumn<bool>("closes");
    QTest::newRow("new position") << 0 << 1 << 0LL << 5000LL << 0 << ""
                                  << "id0962 5,000" << false;
    // Without a known direction no result can be told, so both the hint and the summary stay
    // empty.
    QTest::newRow("unknown direction") << 1 << 0 << 10000LL << 5000LL << 0 << ""
                                       << "" << false;
    // Deals in the same direction add up: 10000 + 5000 = 15000.
    QTest::newRow("increase") << 1 << 1 << 10000LL << 5000LL << 2 << "id1432"
                              << "id0962 15,000" << false;
    // Equal lots in opposite directions leave nothing, so the summary is one text without a lot.
    // This is the only row that closes the position.
    QTest::newRow("exact close") << 1 << 2 << 10000LL << 10000LL << 1 << "id1431"
                                 << "id0969" << true;
    // The smaller deal leaves 10000 - 4000 = 6000 in the old direction.
    QTest::newRow("decrease") << 1 << 2 << 10000LL << 4000LL << 3 << "id1433"
                              << "id0962 6,000" << false;
    // The deal outweighs the position, so the rest takes the deal's direction: 25000 - 10000 =
    // 15000, now a buy.
    QTest::newRow("reversal") << 2 << 1 << 10000LL << 25000LL << 4 << "id1434"
                              << "id0962 15,000" << false;
    QTest::newRow("sell reversal") << 1 << 2 << 10000LL << 25000LL << 4 << "id1434"
                                   << "id0963 15,000" << false;
}

void tst_DealForm::resultTexts()
{
    QFETCH(int, existing);
    QFETCH(int, deal);
    QFETCH(long long, lot);
    QFETCH(long long, newLot);
    const instruments::Item* item = Instrument(2);
    Gui::FormDeal form(Session(), item, Instant(), Quotes());
    // The form's own lot is set to the deal's, so that it agrees with the arguments passed below.
    form.GetPositionModel()->setLotValue(newLot);
    const auto e = DealDirections(existing);
    const auto d = DealDirections(deal);
    QTEST(Gui::BaseMakingDealForm::GetResultDealType(e, d, lot, newLot), "type");
    QFETCH(QString, hint);
    QCOMPARE(form.GetResultDealHint(e, d, lot, newLot),
        hint.isEmpty() ? QString() : Text(hint.toLatin1().constData()));
    QFETCH(QString, summary);
    QString expected;
    if (summary == QLatin1String("id0969")) {
        expected = Text("id0969");
    } else if (!summary.isEmpty()) {
        // The comma in the table only helps the reader. It is removed and the number is formatted
        // again by ConversionModel, so the rows do not depend on its grouping sign.
        const QStringList parts = summary.split(QLatin1Char(' '));
        expected = Text(parts[0].toLatin1().constData()) + QLatin1Char(' ')
            + Model::ConversionModel::ToString(QString(parts[1]).remove(QLatin1Char(',')).toLongLong())
            + QLatin1Char(' ') + item->GetAlias();
    }
    QCOMPARE(form.GetResultDealDescription(e, d, lot, newLot), expected);
    QTEST(form.GetIsDealWillBeClosed(e, d, lot, newLot), "closes");
    // The button names the direction, "more" for an increase, the lot and "at".
    QString title = Text(d == DealBuy ? "id0962" : "id0963");
    // True for the increase row alone, where both directions are buy; in the other rows the
    // directions differ.
    if (d != DealUnknown && d == e && lot != 0)
        title += QLatin1Char(' ') + Text("id0964");
    title += QLatin1Char(' ') + Model::ConversionModel::ToString(newLot) + QLatin1Char(' ') + Text("id0965")
        + QLatin1Char(' ');
    QCOMPARE(form.GetDealButtonTitle(e, d, lot, newLot), title);
}

// Declared last because it leaves the account in the quote mode, while the earlier tests need the
// instant one.
void tst_DealForm::quoteRequestRoad()
{
    // The account switched to request for quote: the first press asks the price, the second deals
    // at it, the confirmation closes the form. A cancel while the price is asked keeps the form.
    market_ranges::CMarketRanges quote = Session()->GetMarketRanges();
    quote.SetDealType(0);
    QCOMPARE(Session()->SwitchDealType(quote), 0);
    // The call only starts the switch, so the test waits until the session itself reports the new
    // mode.
    QTRY_VERIFY_WITH_TIMEOUT(!Session()->IsInstant(), 10000);
    const instruments::Item* item = Instrument(1);
    Quote(item, 1.30000);
    double close = 0;
    // Makes sure the quote has reached the instrument before the form is built on it.
    QTRY_VERIFY(item->getLastValue(instruments::LastValueClose, close));
    auto* form = new Gui::FormDeal(Session(), item, Instant(), Quotes());
    // The default lot: a share of the largest lot, within the range.
    QVERIFY(form->GetPositionModel()->lotValue() >= form->minimalLotValue());
    Gui::ResizableQmlFormDialog dialog(m_window, form);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    Click(form, Find(form, "buyButton"));
    QQuickItem* deal = Find(form, "dealButton");
    // The first press asks for a price, so the button carries other words than for an instant
    // deal.
    QCOMPARE(deal->property("text").toString(), Text("id0706"));
    QTRY_VERIFY(deal->isEnabled());

    Click(form, deal);
    QCOMPARE(form->status(), Gui::BaseDealForm::Process);
    // Cancel opens after the account's cancel delay.
    QTRY_VERIFY_WITH_TIMEOUT(form->isCancelEnabled(), 10000);
    Click(form, Find(form, "cancelButton"));
    // Cancelling a running request only takes the form back to Wait. On an idle form the same
    // button closes it, as the test before last shows.
    QCOMPARE(form->status(), Gui::BaseDealForm::Wait);
    QVERIFY(dialog.isVisible());
    QVERIFY(form->isCancelEnabled());
    // The form is back at Wait at once, but the client may still be busy with the dropped request.
    // A second press has to wait until it is free.
    QTRY_VERIFY_WITH_TIMEOUT(!Quotes()->IsBusy(), 10000);

    // Watching starts after the cancel, so the single close counted below is the one that follows
    // the deal.
    QSignalSpy closed(form, &Gui::BaseQmlForm::Reject);
    Click(form, deal);
    QCOMPARE(form->status(), Gui::BaseDealForm::Process);
    QTRY_COMPARE_WITH_TIMEOUT(form->status(), Gui::BaseDealForm::ProcessGetPrice, 20000);
    // footerByStatus forces this state; here it is reached by a real answer from the server.
    QCOMPARE(Find(form, "dealFooter")->property("state").toString(), QStringLiteral("PriceReceived"));
    QVERIFY(deal->property("countdownRunning").toBool());
    QCOMPARE(deal->property("text").toString(), Text("id0704"));
    // The price holds for a limited time, and the countdown on the button needs a time above zero
    // to run.
    QVERIFY(form->timeOut() > 0);
    // The same button now accepts the price, so this press sends the deal itself.
    Click(form, deal);
    QCOMPARE(form->status(), Gui::BaseDealForm::ProcessAfterRequest);
    QTRY_COMPARE_WITH_TIMEOUT(closed.count(), 1, 20000);
    QTRY_COMPARE_WITH_TIMEOUT(m_confirmations, QStringList { "Gui::FormDealConfirmation" }, 10000);
    CPositionNlf open;
    // The server's deal has to show up as a position too, not only as a confirmation.
    QTRY_VERIFY_WITH_TIMEOUT(Session()->GetPosition(item->GetId(), open), 20000);
}

// Creates an application with widgets, which the forms need. The moc output is included after it
// because the test class is declared in this source file and not in a header.
QTEST_MAIN(tst_DealForm)
#include "tst_dealform.moc"

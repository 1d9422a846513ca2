/*
 * Drives the dealing module's account forms from end to end: the module runs in a fake core
 * against a local dealing server in game mode, and the tests use mouse and key events on the QML
 * forms. initTestCase starts the server, creates the module's window and sends the game-mode
 * event, and the test methods then share that one session. A form runs inside the call that opens
 * it, so a test first stores a handler with OnNextForm, and the presenter hook runs it while the
 * form is on screen. The hook also logs what was shown, which the tests compare and clear so that
 * one check does not see another's forms. Balance and quote mode carry over between tests, so
 * expected values are read from the session.
 */
#include "api/coremessages.h"
#include "api/dealingmessages.h"
#include "api/gamemoderecords.h"
#include "api/transportconfig.h"
#include "api/transportmessages.h"
#include "api/transportrecords.h"
#include "api/windowcomponentmessages.h"
#include "framework/levels/levelsmanager.h"
#include "gui/qml/baseqmlformdialog.h"
#include "modules/dealing/api/changeexposrecord.h"
#include "modules/dealing/api/dealingmodulerecords.h"
#include "modules/dealing/api/dealingrecords.h"
#include "modules/dealing/api/formrecords.h"
#include "modules/dealing/core/instruments/item.h"
#include "modules/dealing/forms/account/formaccountinformation.h"
#include "modules/dealing/forms/account/formchangequotemode.h"
#include "modules/dealing/forms/account/formreplenish.h"
#include "modules/dealing/forms/dialogs/dialogpresenter.h"
#include "modules/dealing/frontend/dealsession/windowdealsession.h"
#include "modules/dealing/frontend/positions/formposition.h"
#include "modules/dealing/module/cidsmodule.h"
#include "modules/dealing/module/window/cwidgetidsstandart.h"
#include "modules/dealing/sales/cautosalesmain.h"
#include "modules/dealing/session/object/cidsobject.h"
#include "modules/dealing/tests/localdealingserver.h"
#include "testsupport/fakecore.h"
#include "testsupport/freeport.h"
#include "testsupport/quickitems.h"

#include <QProcess>
#include <QQmlContext>
#include <QQuickItem>
#include <QtTest>

#include <cstring>
#include <ctime>

ZQ_MODULE_EXPORT int Initialize(ZQ_SEND_MESSAGE send, void* coreHandle, void* moduleHandle);
// Declared here so that the tests can hand the module its messages directly, as the core does.
ZQ_MODULE_EXPORT int ReceiveMessage(void* object, unsigned message, ZQ_WPARAM p1, ZQ_LPARAM p2);

namespace {

// Message parameters are integers, so a pointer travels as its bits. The receiver works on the
// caller's own object, which therefore has to stay alive for the whole call.
template <class T> ZQ_WPARAM P(T* p)
{
    return reinterpret_cast<ZQ_WPARAM>(p);
}

CIdsModule* Module()
{
    // The cast is unchecked; it holds because initTestCase starts the core with CIdsModule.
    return static_cast<CIdsModule*>(GetModule());
}

QQuickItem* Find(QQuickWidget* form, const char* name)
{
    return ZqTest::FindQuickItem(form->rootObject(), QLatin1String(name));
}

// Returns false only when no item has the name. True means that the click was sent, not that the
// item was visible or reacted to it, so callers check the effect separately.
bool Click(QQuickWidget* form, const char* name)
{
    QQuickItem* item = Find(form, name);
    if (!item)
        return false;
    // The item's centre in scene coordinates is used as a position in the widget. An item of 40 by
    // 20 whose corner is at (100, 50) is clicked at (120, 60).
    const QPoint centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint();
    QTest::mouseClick(form, Qt::LeftButton, Qt::NoModifier, centre);
    return true;
}

} // namespace

// The account forms on a game-mode session of the local dealing server, taken with the mouse:
// the positions panel's Deposit Funds and the account information.
class tst_AccountGame : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void depositFundsAddsToTheBalance();
    void accountInformationShowsTheBalance();
    void buyReservesFunds();
    void quoteModeSwitchesTheServersAccount();

private:
    // Usable only once initTestCase has filled m_window.
    CIdsObject* Session() const { return m_window->GetIdsObject(); }
    // The modal form the window opens next, handed to the user's hands.
    void OnNextForm(std::function<void(Gui::BaseQmlFormDialog&, Gui::BaseQmlForm&)> user);

    ZqTest::FakeCore m_core;
    DealingTest::LocalDealingServer m_server;
    // Comes from the module's answer to the create message; the test does not delete it.
    CWidgetIdsStandart* m_window = nullptr;
    // The account information form opened as the menu does; its rows' values.
    QStringList AccountInformation();
    // The quote-mode form opened as the menu does: the radio buttons clicked in order, then
    // the action button; true when the form closed on the server's answer.
    bool ChangeQuoteMode(const QList<const char*>& buttons);

    // Holds at most one handler and is emptied when a form takes it.
    std::function<void(Gui::BaseQmlFormDialog&, Gui::BaseQmlForm&)> m_user;
    // Class names in the order of opening, with "?" for a dialog that hosts no QML form.
    QStringList m_shown;
    // The texts of the message forms shown.
    QStringList m_messages;
};

// A second call replaces a handler not yet used. The handlers capture locals of the test by
// reference, so the form has to be opened before those locals go out of scope.
void tst_AccountGame::OnNextForm(std::function<void(Gui::BaseQmlFormDialog&, Gui::BaseQmlForm&)> user)
{
    m_user = std::move(user);
}

void tst_AccountGame::initTestCase()
{
    // The hook stands in for the dialog's modal run: it is called with the dialog ready to show,
    // and the number it returns is the dialog's result.
    Gui::DialogPresenter::SetHook([this](QDialog& dialog) {
        auto* host = qobject_cast<Gui::BaseQmlFormDialog*>(&dialog);
        Gui::BaseQmlForm* form = host ? host->GetForm() : nullptr;
        m_shown << (form ? QString::fromLatin1(form->metaObject()->className()) : QStringLiteral("?"));
        if (form && form->rootContext()->contextProperty(QStringLiteral("message")).isValid())
            m_messages << form->rootContext()->contextProperty(QStringLiteral("message")).toString();
        // A form that nobody waits for is logged and answered with Rejected without being shown.
        // This is how the message that follows a deposit gets out of the way.
        if (!form || !m_user)
            return int(QDialog::Rejected);
        // The handler is taken out before it runs because its clicks can open another form, which
        // enters this hook again; that inner form must find no handler. A moved-from std::function
        // has no specified content, hence the explicit nullptr.
        auto user = std::move(m_user);
        m_user = nullptr;
        dialog.show();
        // If the window never gets on screen, the handler is not run, and the flag or value it
        // would have set fails the test.
        if (QTest::qWaitForWindowExposed(&dialog))
            user(*host, *form);
        dialog.hide();
        return dialog.result();
    });
    // The server goes first because the game-mode event below hands its configuration to the
    // module.
    QVERIFY(m_server.Start(QStringLiteral(ZQ_LOCAL_DEALING_SERVER)));
    m_core.addPeer("MAINWINDOW", "QUORVEL", "quorvelMainWindow");
    m_core.setReceiver([](void* object, unsigned message, ZQ_WPARAM p1, ZQ_LPARAM p2) {
        return ::ReceiveMessage(object, message, p1, p2);
    });
    QVERIFY(m_core.start<CIdsModule>());
    // The message is handled before the call returns, with the new window left in
    // create.component.
    zqwcCreateComponent create { nullptr, nullptr, nullptr, 0 };
    QCOMPARE(
        ::ReceiveMessage(&Module()->GetComponentManager(), ZQ_WINDOW_COMPONENT_CREATE, P(&create), 0), 0);
    m_window = static_cast<CWidgetIdsStandart*>(create.component);
    QVERIFY(m_window);
    ZQEvent event;
    // Fields not set below stay zero.
    std::memset(&event, 0, sizeof event);
    event.receiverInterface = Module()->GetEventInterface();
    event.receiverObject = Module();
    event.code = ZQ_GAME_MODE_ON;
    // The event carries only a pointer to the server's configuration and its size, so m_server, a
    // member, keeps the data alive beyond this method.
    event.data = &m_server.Config();
    event.length = int(sizeof m_server.Config());
    QCOMPARE(::ReceiveMessage(Module()->GetEventInterface(), CORE_RECIVE_EVENT, P(&event), 0), 0);
    // Authorization needs an exchange with the server, so the event loop has to run while waiting.
    // No test can use the session before this.
    QTRY_VERIFY_WITH_TIMEOUT(Session()->IsAuthorizationCompleted(), 20000);
    m_window->resize(900, 400);
    m_window->show();
    // Mouse events need a window that is really on screen.
    QVERIFY(QTest::qWaitForWindowExposed(m_window));
}

void tst_AccountGame::cleanupTestCase()
{
    // The hook captures this object, so it is removed before the object can go away.
    Gui::DialogPresenter::SetHook(nullptr);
    ::ReceiveMessage(nullptr, CORE_STOP_MODULE, 0, 0);
    // Stopped after the module, whose session talks to it.
    m_server.Stop();
}

void tst_AccountGame::depositFundsAddsToTheBalance()
{
    // The game account is a practice account: Deposit Funds opens the replenish form.
    QCOMPARE(Session()->GetTypeAccount(), int(CIdsObject::DemoAccount));
    // The amount itself is not fixed; the test needs only a funded account and later compares with
    // this value.
    const double before = Session()->GetUserDepo();
    QVERIFY(before > 0);
    Gui::FormPosition* panel = m_window->GetFormPosition();
    QVERIFY(panel);
    QTRY_VERIFY(Find(panel, "depositButton") && Find(panel, "depositButton")->isVisible());
    // Kept as displayed text, so the last check needs to know nothing of the number format.
    const QString moneyBefore = Find(panel, "money")->property("text").toString();
    bool accepted = false;
    OnNextForm([&accepted](Gui::BaseQmlFormDialog& dialog, Gui::BaseQmlForm& form) {
        QQuickItem* amount = Find(&form, "amount");
        if (!amount)
            return;
        // Whatever amount the form proposes is removed first, otherwise the typed digits would
        // join it.
        amount->setProperty("text", QString());
        amount->forceActiveFocus();
        QTest::keyClicks(&form, QStringLiteral("1000"));
        Click(&form, "actionButton");
        // The wait for the server's answer belongs inside the handler: once the handler returns,
        // the hook hides the dialog and reads its result.
        accepted = QTest::qWaitFor([&dialog] { return dialog.result() == QDialog::Accepted; }, 15000);
    });
    // The click returns only after the form has run, so accepted can be checked at once.
    QVERIFY(Click(panel, "depositButton"));
    QVERIFY(accepted);
    QCOMPARE(m_shown, (QStringList { "Gui::FormReplenish", "Gui::FormMessage" }));
    // The new balance may reach the session after the form has closed. Starting from 50000, it has
    // to become 51000.
    QTRY_COMPARE_WITH_TIMEOUT(Session()->GetUserDepo(), before + 1000, 10000);
    QTRY_VERIFY(Find(panel, "money")->property("text").toString() != moneyBefore);
    m_shown.clear();
}

void tst_AccountGame::accountInformationShowsTheBalance()
{
    QString balance;
    int rows = 0;
    // The rows live as long as the form, so their values are copied out here. The cast is
    // unchecked; the class name compared below confirms the type.
    OnNextForm([&](Gui::BaseQmlFormDialog&, Gui::BaseQmlForm& form) {
        auto& information = static_cast<Gui::FormAccountInformation&>(form);
        rows = int(information.Rows().size());
        balance = information.Rows().first()->property("valueParameter").toString();
        Click(&form, "closeButton");
    });
    idsShowWindowParams params { uint32_t(FormAccountInformation) };
    ::ReceiveMessage(Module()->GetEventInterface(), ZQDEALING_SHOW_WINDOW, P(Session()), P(&params));
    QCOMPARE(m_shown, QStringList { "Gui::FormAccountInformation" });
    QVERIFY(rows >= 7);
    // Only the balance is filled in, which is enough because only the first formatted value is
    // compared.
    Gui::FormAccountInformation::Figures figures;
    figures.balance = Session()->GetUserDepo();
    QCOMPARE(balance, Gui::FormAccountInformation::Values(figures).first());
    m_shown.clear();
}

// Returns an empty list if the form did not open. The form's name stays in m_shown for the caller
// to check and clear.
QStringList tst_AccountGame::AccountInformation()
{
    QStringList values;
    OnNextForm([&values](Gui::BaseQmlFormDialog&, Gui::BaseQmlForm& form) {
        for (QObject* row : static_cast<Gui::FormAccountInformation&>(form).Rows())
            values << row->property("valueParameter").toString();
        Click(&form, "closeButton");
    });
    idsShowWindowParams params { uint32_t(FormAccountInformation) };
    ::ReceiveMessage(Module()->GetEventInterface(), ZQDEALING_SHOW_WINDOW, P(Session()), P(&params));
    return values;
}

void tst_AccountGame::buyReservesFunds()
{
    // The server and the desk quote the first instrument; a Buy of its least lot.
    const instruments::Item* item = Session()->GetInstruments().at(0);
    QVERIFY(item);
    const double price = 1.10100;
    QVERIFY(m_server.Quote(item->GetIdentifier().toLatin1(), price, item->GetPrecision()));
    zqtrUpdateQuote update;
    std::memset(&update, 0, sizeof update);
    // The four prices are the same 1.101 that the server was given, so both sides price the deal
    // alike.
    update.candle = { std::time(nullptr), price, price, price, price, 1 };
    QCOMPARE(::ReceiveMessage(&Module()->GetComponentManager(), ZQTR_CHANGE_QUOTE,
                 P(const_cast<instruments::Item*>(item)), reinterpret_cast<ZQ_LPARAM>(&update)),
        0);
    // Taken before the deal: the sales records must report this deposit, and the available margin
    // must later fall below it.
    const double balance = Session()->GetUserDepo();
    // A second sales engine on the window's session and deal clients, not started: the Buy's
    // records stay in its queue.
    auto_sales::CAutoSalesMain sales;
    sales.SetIdsObject(Session());
    QVERIFY(m_window->GetDealSession());
    sales.SetDealClients(
        m_window->GetDealSession()->GetInstantClient(), m_window->GetDealSession()->GetQuoteRequestClient());
    DealingMakeDealData deal;
    // The name is copied below without its terminator, so the zeros set here end the string. For a
    // six-letter name, byte seven is already zero; the name has to be shorter than the field.
    std::memset(&deal, 0, sizeof deal);
    deal.lot = item->GetMinLot();
    const QByteArray name = item->GetIdentifier().toLocal8Bit();
    std::memcpy(deal.identifier, name.constData(), size_t(name.size()));
    deal.direction = DealBuy;
    deal.withoutProfitLimit = deal.withoutLossLimit = 1;
    CommonDealingRequest request { int32_t(DealingRequestTypes::MakeDeal), Session(), &deal };
    QCOMPARE(::ReceiveMessage(Module()->GetEventInterface(), ZQDEALING_REQUEST, P(&request), 0), 0);
    CPositionNlf open;
    QTRY_VERIFY_WITH_TIMEOUT(Session()->GetPosition(item->GetId(), open), 20000);
    // At least three records are due: the start, the change and the updated list.
    QTRY_VERIFY(sales.GetThread().QueuedCount() >= 3);
    QList<int> causes;
    auto_sales::CTraderData record;
    // Each call takes one record out, and false means that the queue is empty.
    while (sales.GetThread().GetTraderData(record)) {
        causes << int(record.cause);
        if (record.cause == auto_sales::CausePositionChanged) {
            QCOMPARE(record.position.getInstrId(), item->GetId());
            QVERIFY(record.notRealAccount);
            QCOMPARE(record.deposit, balance);
        }
    }
    // The deal started, was confirmed as a change (it opens a position), then the list came.
    const int started = causes.indexOf(int(auto_sales::CauseDealStarted));
    const int changed = causes.indexOf(int(auto_sales::CausePositionChanged));
    QVERIFY2(started >= 0 && changed > started, qPrintable(QString::number(causes.size())));
    // The search starts at the change, so a list update from before it does not count. Causes of
    // started, changed, updated give the positions 0, 1 and 2.
    QVERIFY(causes.indexOf(int(auto_sales::CausePositionsUpdated), changed) > changed);
    QVERIFY(!causes.contains(int(auto_sales::CausePositionClosed)));
    // The deal's confirmation form may come after the records: it must not land in what the
    // account information shows next.
    QTRY_COMPARE(m_shown, QStringList { "Gui::FormDealConfirmation" });
    m_shown.clear();
    // The account information: reserves above 0, funds available below the balance.
    const QStringList values = AccountInformation();
    QCOMPARE(m_shown, QStringList { "Gui::FormAccountInformation" });
    QVERIFY(Session()->GetUsedMarginLeverage() > 0);
    QVERIFY(Session()->GetAvailableMargin() < balance);
    Gui::FormAccountInformation::Figures figures;
    figures.balance = Session()->GetUserDepo();
    figures.profit = Session()->GetProfit();
    figures.grossProfit = Session()->getDataPos().GetGrossProfit();
    figures.reserves = Session()->GetUsedMarginLeverage();
    figures.available = Session()->GetAvailableMargin();
    figures.hasMarginCallLevel = Session()->IsExistMarginCallLevel();
    figures.marginCallLevel = Session()->GetMarginCallLevel();
    // Both sides use the same formatting, so this checks that the form was fed the session's
    // figures. Rows after the sixth are not compared.
    QCOMPARE(values.mid(0, 6), Gui::FormAccountInformation::Values(figures).mid(0, 6));
    m_shown.clear();
    // A one-click Sell of the same lot closes the position: the confirmation is a close for the
    // prompts.
    zqdChangeExPos sell;
    std::memset(&sell, 0, sizeof sell);
    sell.session = Session();
    std::memcpy(sell.instrument, name.constData(), size_t(name.size()));
    sell.direction = DealSell;
    // The same lot in the opposite direction brings the position to nothing, so GetPosition has to
    // turn false.
    sell.lot = item->GetMinLot();
    QCOMPARE(::ReceiveMessage(Module()->GetEventInterface(), ZQDEALING_SET_EX_POSITION, P(&sell), 0), 0);
    QTRY_VERIFY_WITH_TIMEOUT(!Session()->GetPosition(item->GetId(), open), 20000);
    int closedOn = -1;
    // Called again on each retry. Records read are gone from the queue, so the result is kept in
    // closedOn, outside the lambda; it stays -1 until a close is seen.
    const auto drain = [&] {
        while (sales.GetThread().GetTraderData(record))
            if (record.cause == auto_sales::CausePositionClosed)
                closedOn = record.position.getInstrId();
        return closedOn;
    };
    QTRY_COMPARE(drain(), item->GetId());
    QTRY_COMPARE(m_shown, QStringList { "Gui::FormCloseConfirmation" });
    m_shown.clear();
}

// If a button is not found, the handler leaves before the action button is pressed and the result
// stays false.
bool tst_AccountGame::ChangeQuoteMode(const QList<const char*>& buttons)
{
    bool closed = false;
    OnNextForm([&](Gui::BaseQmlFormDialog& dialog, Gui::BaseQmlForm& form) {
        for (const char* button : buttons)
            if (!Click(&form, button))
                return;
        Click(&form, "actionButton");
        // Both conditions are needed: an accepted dialog has a nonzero result, while a rejected
        // one has the result 0 and is recognised only by being hidden.
        closed = QTest::qWaitFor([&dialog] { return !dialog.isVisible() || dialog.result() != 0; }, 15000);
    });
    idsShowWindowParams params { uint32_t(FormChangeQuoteMode) };
    ::ReceiveMessage(Module()->GetEventInterface(), ZQDEALING_SHOW_WINDOW, P(Session()), P(&params));
    return closed;
}

void tst_AccountGame::quoteModeSwitchesTheServersAccount()
{
    // At level 4 the fixed price may be chosen.
    auto levels = Module()->GetProvider<levels::LevelsManager>();
    QVERIFY(levels);
    const int level = levels->CurrentLevel();
    levels->ChangeLevel(4);
    // The level belongs to the module and would reach other tests. The guard puts it back even
    // when a failed check leaves the method early.
    const auto back = qScopeGuard([&] { levels->ChangeLevel(level); });
    QVERIFY(Gui::FormChangeQuoteMode::IsQuoteRequestAllowed());
    QVERIFY(Session()->IsInstant());
    m_shown.clear();
    m_messages.clear();
    // Fixed price: the server's account answers 186 with its new dealing type (185).
    QVERIFY(ChangeQuoteMode({ "fixedPrice" }));
    // The form can close before the session has taken over the new type, so this is a separate
    // wait.
    QTRY_VERIFY_WITH_TIMEOUT(!Session()->IsInstant(), 10000);
    QCOMPARE(m_shown, (QStringList { "Gui::FormChangeQuoteMode", "Gui::FormMessage" }));
    QCOMPARE(m_messages, QStringList { Module()->tr("id1311") });
    // Back to instant execution at the actual price.
    m_shown.clear();
    m_messages.clear();
    QVERIFY(ChangeQuoteMode({ "instant", "actualPrice" }));
    QTRY_VERIFY_WITH_TIMEOUT(Session()->IsInstant(), 10000);
    // With the actual price chosen, the session holds -1 in place of a range.
    QCOMPARE(int(Session()->GetMarketRange()), -1);
    QCOMPARE(m_messages, QStringList { Module()->tr("id1311") });
    // A market range is refused in game mode; nothing changes. The helper process has no
    // texts, so the refusal carries its key.
    m_shown.clear();
    m_messages.clear();
    // True here means only that the form closed; the refusal shows in the message and in the
    // unchanged session.
    QVERIFY(ChangeQuoteMode({ "marketRange" }));
    QCOMPARE(m_shown, (QStringList { "Gui::FormChangeQuoteMode", "Gui::FormMessage" }));
    QCOMPARE(m_messages.size(), 1);
    QCOMPARE(m_messages.first(), QStringLiteral("DDM021"));
    QVERIFY(Session()->IsInstant());
    QCOMPARE(int(Session()->GetMarketRange()), -1);
    m_shown.clear();
}

QTEST_MAIN(tst_AccountGame)
#include "tst_accountgame.moc"

/*
 * Drives the close, limits and change-position forms as real widgets against a local dealing
 * server, checking both what they show and what they cause on the account. initTestCase starts the
 * server, loads the module into a fake core, creates one window and waits for its session to log
 * in. The cases share that window and session, and a position left by one case is reused by the
 * next or opened when there is none. Dialogs run by the forms go to a hook that records them and
 * answers at once.
 */
#include "api/coremessages.h"
#include "api/datapointrecords.h"
#include "api/gamemoderecords.h"
#include "api/transportconfig.h"
#include "api/transportmessages.h"
#include "api/transportrecords.h"
#include "api/windowcomponentmessages.h"
#include "gui/models/fontmodel.h"
#include "gui/qml/qmlformdialog.h"
#include "gui/qml/resizableqmlformdialog.h"
#include "gui/quick/qmltypes.h"
#include "modules/dealing/core/instruments/item.h"
#include "modules/dealing/deal/clients/exinstantclient.h"
#include "modules/dealing/deal/clients/exquoterequestclient.h"
#include "modules/dealing/forms/dialogs/dialogpresenter.h"
#include "modules/dealing/forms/messages/formmessage.h"
#include "modules/dealing/forms/models/conversionmodel.h"
#include "modules/dealing/frontend/changeposition/formchangeposition.h"
#include "modules/dealing/frontend/close/formclose.h"
#include "modules/dealing/frontend/deal/models/lotquickselectionlistmodel.h"
#include "modules/dealing/frontend/dealsession/windowdealsession.h"
#include "modules/dealing/frontend/executed/executedordersmodel.h"
#include "modules/dealing/frontend/executed/executedordersmodelitem.h"
#include "modules/dealing/frontend/executed/formexecutedorders.h"
#include "modules/dealing/frontend/limits/formlimit.h"
#include "modules/dealing/frontend/positions/position.h"
#include "modules/dealing/module/cidsmodule.h"
#include "modules/dealing/module/window/cwidgetidsstandart.h"
#include "modules/dealing/session/object/cidsobject.h"
#include "modules/dealing/session/texts/positiondescription.h"
#include "modules/dealing/tests/localdealingserver.h"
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
// Declared here so that the tests can pass messages straight into the module, as the core does;
// the first argument selects the receiving object.
ZQ_MODULE_EXPORT int ReceiveMessage(void* object, unsigned message, ZQ_WPARAM p1, ZQ_LPARAM p2);

namespace {

// Message parameters are integers, so only the address travels: the object behind it has to live
// until the call returns.
template <class T> ZQ_WPARAM P(T* p)
{
    return reinterpret_cast<ZQ_WPARAM>(p);
}

CIdsModule* Module()
{
    // The unchecked cast holds because initTestCase starts this very module class; it must not be
    // used before that.
    return static_cast<CIdsModule*>(GetModule());
}

QString Text(const char* key)
{
    return GetModule()->tr(key);
}

QQuickItem* Find(Gui::BaseQmlForm* form, const char* name)
{
    // The search begins at the page's root item, so the form must have loaded its page.
    return ZqTest::FindQuickItem(form->rootObject(), QLatin1String(name));
}

// Aims at the item's centre, converted from its own coordinates to the scene's, which are those of
// the form's widget. A failed QVERIFY in a helper like this returns only from the helper: the test
// is marked as failed, but its caller runs on.
void Click(Gui::BaseQmlForm* form, QQuickItem* item)
{
    QVERIFY(item);
    const QPoint centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint();
    QTest::mouseClick(form, Qt::LeftButton, Qt::NoModifier, centre);
}

} // namespace

// The forms on an open position, on a game-mode session of the local dealing server: the close
// form's whole opposite deal and the change-limits form's request, their rejects, and a position
// that went away before the user pressed the button.
class tst_PositionForms : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test runs the slots in the order of declaration, and the cases lean on it.
    // positionGoneBeforeThePress closes the shared position, so limitsAreChangedOnTheServer starts
    // on a new one without limits. The last case needs an instrument with no position and
    // therefore uses the second, which the others leave alone.
    void initTestCase();
    void cleanupTestCase();
    void init();
    void qmllintIsClean();
    void limitValues_data();
    void limitValues();
    void closeFormByStatus_data();
    void closeFormByStatus();
    void limitFormByStatus_data();
    void limitFormByStatus();
    void closeRejects_data();
    void closeRejects();
    void limitRejects_data();
    void limitRejects();
    void positionGoneBeforeThePress();
    void limitsAreChangedOnTheServer();
    void limitsThePositionCannotReachAreRefused();
    void positionIsClosedWhole();
    void changePositionTabs();
    void windowOpensTheForms_data();
    void windowOpensTheForms();
    void executedTakeProfitShowsTheOnlineForm();

private:
    void SendEvent(int code, void* data, int length);
    void Quote(const instruments::Item* item, double price);
    // A position opened by an instant deal of this lot.
    void Open(const instruments::Item* item, long long lot, CPositionNlf& out);
    // These shortcuts go through m_window without a check and are valid once initTestCase has
    // created it.
    CIdsObject* Session() const { return m_window->GetIdsObject(); }
    ExInstantClient* Instant() const { return m_window->GetDealSession()->GetInstantClient(); }
    ExQuoteRequestClient* Quotes() const { return m_window->GetDealSession()->GetQuoteRequestClient(); }
    const instruments::Item* Instrument(int index) const { return Session()->GetInstruments().at(index); }

    ZqTest::FakeCore m_core;
    DealingTest::LocalDealingServer m_server;
    // Received from the module when the component is created; this class does not delete it.
    CWidgetIdsStandart* m_window = nullptr;
    // The dialogs the forms ran, answered as the user closing them.
    QStringList m_dialogs;
    // Texts of the message forms alone, while m_dialogs takes the class name of each recorded
    // form.
    QStringList m_messages;
};

void tst_PositionForms::initTestCase()
{
    // The forms run their dialogs from inside a click, so without an immediate answer a case would
    // stand still there.
    Gui::DialogPresenter::SetHook([this](QDialog& dialog) {
        for (auto* form : dialog.findChildren<Gui::BaseQmlForm*>()) {
            // The meta-object gives the name with its namespace, which is why the cases compare
            // with strings such as "Gui::FormMessage".
            m_dialogs << QString::fromLatin1(form->metaObject()->className());
            if (qobject_cast<Gui::FormMessage*>(form))
                m_messages << form->rootContext()->contextProperty(QStringLiteral("message")).toString();
        }
        return int(QDialog::Rejected);
    });
    // The server has to be up first, because its configuration is what the game mode event below
    // hands to the module.
    QVERIFY(m_server.Start(QStringLiteral(ZQ_LOCAL_DEALING_SERVER)));

    m_core.addPeer("MAINWINDOW", "QUORVEL", "quorvelMainWindow");
    m_core.setReceiver([](void* object, unsigned message, ZQ_WPARAM p1, ZQ_LPARAM p2) {
        return ::ReceiveMessage(object, message, p1, p2);
    });
    QVERIFY(m_core.start<CIdsModule>());

    // The request is filled in by the receiver: after the call its component field holds the new
    // window.
    zqwcCreateComponent create { nullptr, nullptr, nullptr, 0 };
    QCOMPARE(
        ::ReceiveMessage(&Module()->GetComponentManager(), ZQ_WINDOW_COMPONENT_CREATE, P(&create), 0), 0);
    m_window = static_cast<CWidgetIdsStandart*>(create.component);
    QVERIFY(m_window);
    SendEvent(ZQ_GAME_MODE_ON, &m_server.Config(), int(sizeof m_server.Config()));
    // Logging in runs asynchronously over the connection. The checks that follow, and the deals of
    // the cases, need a finished authorization.
    QTRY_VERIFY_WITH_TIMEOUT(Session()->IsAuthorizationCompleted(), 20000);
    // The close cases go through the instant client, so an account of the other kind would make
    // them meaningless.
    QVERIFY(Session()->IsInstant());
    QVERIFY(m_window->GetDealSession() && Instant() && Quotes());
    Gui::QmlTypes::RegisterComponents();
}

void tst_PositionForms::cleanupTestCase()
{
    // The hook captures this object and is taken off first. The module stops before the server to
    // which its session is connected.
    Gui::DialogPresenter::SetHook(nullptr);
    ::ReceiveMessage(nullptr, CORE_STOP_MODULE, 0, 0);
    m_server.Stop();
}

// Qt Test calls this before each data row as well as before each plain case, so a comparison with
// the whole list sees only the dialogs of the current run.
void tst_PositionForms::init()
{
    m_dialogs.clear();
    m_messages.clear();
}

// Delivers an event by a direct call, as if the core had sent it. The structure is zeroed first so
// that the fields not set here hold no stray values.
void tst_PositionForms::SendEvent(int code, void* data, int length)
{
    ZQEvent event;
    std::memset(&event, 0, sizeof event);
    event.receiverInterface = Module()->GetEventInterface();
    event.receiverObject = Module();
    event.code = code;
    event.data = data;
    event.length = length;
    QCOMPARE(::ReceiveMessage(Module()->GetEventInterface(), CORE_RECIVE_EVENT, P(&event), 0), 0);
}

// Sets the price on both sides: the server gets it for its dealing, and the module's components
// get it at once as a candle whose four prices are equal. A case can then take a deal rate without
// waiting for the server's own quote.
void tst_PositionForms::Quote(const instruments::Item* item, double price)
{
    const QByteArray name = item->GetIdentifier().toLatin1();
    QVERIFY(m_server.Quote(name, price, item->GetPrecision()));
    zqtrUpdateQuote update;
    std::memset(&update, 0, sizeof update);
    update.candle = { std::time(nullptr), price, price, price, price, 1 };
    QCOMPARE(::ReceiveMessage(&Module()->GetComponentManager(), ZQTR_CHANGE_QUOTE,
                 P(const_cast<instruments::Item*>(item)), reinterpret_cast<ZQ_LPARAM>(&update)),
        0);
}

// Expects no position on the instrument beforehand. The final comparison wants exactly the
// requested lot, and a deal added to an existing position would end with another one.
void tst_PositionForms::Open(const instruments::Item* item, long long lot, CPositionNlf& out)
{
    Deal::Properties deal;
    deal.SetInstrument(item);
    deal.SetLot(lot);
    deal.SetProcessId(Session()->GetNextProcessId());
    // The rate is taken from the current quote, so a price must have reached the module before
    // this.
    deal.UpdateRate();
    deal.SetRange(-1);
    QVERIFY(Instant()->MakeDeal(deal, WorkDealNewPosition, false, false));
    QTRY_VERIFY_WITH_TIMEOUT(Session()->GetPosition(item->GetId(), out), 20000);
    // The position can arrive while the client is still finishing the deal; the wait lets the
    // caller start another at once.
    QTRY_VERIFY_WITH_TIMEOUT(!Instant()->IsBusy(), 10000);
    QCOMPARE(out.getLot(), lot);
}

// Gives the linter the C++ types under the names the pages use; BaseMakingDealForm, for one, goes
// by FormDeal. A page that begins to use a further form type needs an entry here.
void tst_PositionForms::qmllintIsClean()
{
    if (ZqTest::QmlLint::Program().isEmpty())
        QFAIL("qmllint is not installed (package qt6-declarative-dev-tools)");
    const ZqTest::QmlLint lint({ { &Model::FontModel::staticMetaObject, "FontModel", "QObject", false },
        { &Gui::BaseDealForm::staticMetaObject, "BaseDealForm", "QQuickWidget", false },
        { &Gui::FormClose::staticMetaObject, "FormClose", "Gui::BaseDealForm", false },
        { &Gui::FormLimit::staticMetaObject, "FormLimit", "QQuickWidget", false },
        { &Gui::BaseMakingDealForm::staticMetaObject, "FormDeal", "Gui::BaseDealForm", false },
        { &Gui::FormChangePosition::staticMetaObject, "FormChangePosition", "Gui::BaseMakingDealForm",
            false } });
    // The forms sit beside the deal form's documents at the root of the resource tree.
    QTemporaryDir root;
    QVERIFY(root.isValid());
    QStringList files;
    for (const char* folder :
        { ZQ_DEALFORM_QML_DIR, ZQ_CLOSEFORM_QML_DIR, ZQ_LIMITFORM_QML_DIR, ZQ_CHANGEPOSITION_QML_DIR })
        for (const QString& file : ZqTest::QmlLint::Documents(QString::fromUtf8(folder))) {
            const QString copy = root.filePath(QFileInfo(file).fileName());
            // QFile::copy does not overwrite, so two documents with the same name in different
            // folders fail here instead of hiding one another.
            QVERIFY(QFile::copy(file, copy));
            // The deal form's documents are copied only so that the others can find them; they are
            // not in the list to be linted.
            if (QLatin1String(folder) != QLatin1String(ZQ_DEALFORM_QML_DIR))
                files << copy;
        }
    // The fixed count catches a folder that yields nothing. It has to be changed when a page is
    // added to or removed from the three linted folders.
    QCOMPARE(files.size(), 5);
    QByteArray output;
    QVERIFY2(lint.Run(files, { root.path() }, &output), output.constData());
}

void tst_PositionForms::limitValues_data()
{
    // The columns are the arguments of FormLimit::LimitValue and its expected result. The amount
    // is given in dollars, the result in hundredths.
    QTest::addColumn<bool>("withoutLimit");
    QTest::addColumn<int>("state"); // of the limit the position has now
    QTest::addColumn<double>("amount");
    QTest::addColumn<double>("sent"); // hundredths of a dollar
    QTest::newRow("none, none before") << true << 0 << 25.5 << 0.0;
    // Dropping an existing limit has to differ from never having had one, so this row expects -100
    // where the row above expects 0. The amount of 25.5 plays no part in either.
    QTest::newRow("none, one before is removed") << true << 1 << 25.5 << -100.0;
    QTest::newRow("amount") << false << 0 << 25.5 << 2550.0;
    // 12.345 dollars are 1234.5 hundredths, and the half is rounded up to 1235.
    QTest::newRow("amount replaces") << false << 1 << 12.345 << 1235.0;
}

void tst_PositionForms::limitValues()
{
    QFETCH(bool, withoutLimit);
    QFETCH(int, state);
    QFETCH(double, amount);
    QTEST(Gui::FormLimit::LimitValue(withoutLimit, state, amount), "sent");
}

void tst_PositionForms::closeFormByStatus_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<bool>("button");
    // Several keys may be given, separated by blanks; each is translated on its own and the
    // results are joined again by blanks.
    QTest::addColumn<QString>("text"); // the deal button's or the waiting label's
    using F = Gui::BaseDealForm;
    QTest::newRow("wait") << int(F::Wait) << true << "id0711";
    QTest::newRow("process") << int(F::Process) << false << "id0710";
    QTest::newRow("requote") << int(F::Requote) << true << "id0702 id0712";
    QTest::newRow("cancel") << int(F::Cancel) << false << "id0709";
}

void tst_PositionForms::closeFormByStatus()
{
    QFETCH(int, status);
    const instruments::Item* item = Instrument(0);
    Quote(item, 1.10000);
    CPositionNlf position;
    // The lot of 30000 is used only when no position is left from before, so the case must not
    // depend on that number.
    if (!Session()->GetPosition(item->GetId(), position))
        Open(item, 30000, position);
    Gui::FormClose form(&position, Session(), Instant(), Quotes());
    // The status is set by hand with no deal running, which shows each state of the page without
    // timing the server.
    form.setStatus(Gui::BaseDealForm::Status(status));
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QVERIFY(!form.grabFramebuffer().isNull());
    QCOMPARE(form.rootObject()->width(), 472.0);
    QCOMPARE(Find(&form, "title")->property("text").toString(), Text("id0852") + ":");
    QQuickItem* button = Find(&form, "dealButton");
    QQuickItem* waiting = Find(&form, "waitingLabel");
    QTEST(button->isVisible(), "button");
    // The button and the waiting label replace each other: exactly one of them is visible in each
    // status.
    QCOMPARE(waiting->isVisible(), !button->isVisible());
    QFETCH(QString, text);
    QStringList words = text.split(QLatin1Char(' '));
    for (QString& word : words)
        word = Text(word.toLatin1().constData());
    const QString shown = (button->isVisible() ? button : waiting)->property("text").toString();
    // Only the beginning is compared, so the shown text may go on after the expected words.
    QVERIFY2(shown.startsWith(words.join(QLatin1Char(' '))), qPrintable(shown));
    QVERIFY(Find(&form, "marketRangeGroup")->isVisible());
    // The market range can be edited in Wait and Requote and is locked in Process and Cancel.
    QCOMPARE(Find(&form, "marketRangeGroup")->isEnabled(),
        status != Gui::BaseDealForm::Process && status != Gui::BaseDealForm::Cancel);
    // Back to the idle status before the form is destroyed, since no deal stands behind the one
    // set above.
    form.setStatus(Gui::BaseDealForm::Wait);
}

void tst_PositionForms::limitFormByStatus_data()
{
    QTest::addColumn<int>("status");
    QTest::newRow("wait") << int(Gui::FormLimit::Wait);
    QTest::newRow("process") << int(Gui::FormLimit::Process);
}

void tst_PositionForms::limitFormByStatus()
{
    QFETCH(int, status);
    const instruments::Item* item = Instrument(0);
    Quote(item, 1.10000);
    CPositionNlf position;
    if (!Session()->GetPosition(item->GetId(), position))
        Open(item, 30000, position);
    Gui::FormLimit form(&position, Session(), Quotes());
    form.setStatus(Gui::FormLimit::Status(status));
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    // The grabbed frame is measured in device pixels, so this size holds at a scale factor of 1.
    QCOMPARE(form.grabFramebuffer().size(), QSize(574, 368));
    const bool busy = status == Gui::FormLimit::Process;
    QCOMPARE(Find(&form, "changeButton")->isVisible(), !busy);
    QCOMPARE(Find(&form, "waitingLabel")->isVisible(), busy);
    QCOMPARE(Find(&form, "profitInput")->isEnabled(), !busy);
    QCOMPARE(Find(&form, "lossInput")->isEnabled(), !busy);
    QCOMPARE(ZqTest::FindQuickItem(Find(&form, "lossInput"), QStringLiteral("noLimit"))
                 ->property("text")
                 .toString(),
        Text("id0907"));
    // A form waiting for the server refuses to be closed; the last line therefore returns it to
    // Wait.
    QCOMPARE(form.IsCanBeClosed(), !busy);
    form.setStatus(Gui::FormLimit::Wait);
}

void tst_PositionForms::closeRejects_data()
{
    QTest::addColumn<int>("subCode");
    QTest::addColumn<bool>("ends");
    // The same five codes as in FormClose::IsRejectOnFormAction; the two lists have to be changed
    // together.
    for (int code : { 14, 15, 144, 146, 176 })
        QTest::addRow("%d ends", code) << code << true;
    // Mostly direct neighbours of the accepted codes, so a range test in place of the exact list
    // would be noticed.
    for (int code : { 142, 143, 145, 174, 175, 177 })
        QTest::addRow("%d is another form's", code) << code << false;
}

void tst_PositionForms::closeRejects()
{
    QFETCH(int, subCode);
    const instruments::Item* item = Instrument(0);
    CPositionNlf position;
    if (!Session()->GetPosition(item->GetId(), position))
        Open(item, 30000, position);
    Gui::FormClose form(&position, Session(), Instant(), Quotes());
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    // Process is set without sending anything, so the status can change only through the reject
    // delivered below.
    form.setStatus(Gui::BaseDealForm::Process);
    // The slot is called by its name, and the argument types have to match its signature.
    // Otherwise invokeMethod returns false and the check fails.
    QVERIFY(QMetaObject::invokeMethod(
        &form, "OnServerReject", Q_ARG(int, 3), Q_ARG(QString, QString()), Q_ARG(int, subCode)));
    QFETCH(bool, ends);
    QCOMPARE(form.status(), ends ? Gui::BaseDealForm::Wait : Gui::BaseDealForm::Process);
    form.setStatus(Gui::BaseDealForm::Wait);
}

void tst_PositionForms::limitRejects_data()
{
    QTest::addColumn<int>("subCode");
    QTest::addColumn<bool>("visible");
    QTest::addColumn<bool>("ends");
    // Both of the form's own codes are shown to end the waiting. 14, which ends it on the close
    // form, must not do so here.
    QTest::newRow("145") << 145 << true << true;
    QTest::newRow("177") << 177 << true << true;
    QTest::newRow("another sub-code") << 14 << true << false;
    // The code is one of the form's own, so visibility alone makes the difference: a form that is
    // not shown ignores the reject.
    QTest::newRow("hidden") << 177 << false << false;
}

void tst_PositionForms::limitRejects()
{
    QFETCH(int, subCode);
    QFETCH(bool, visible);
    const instruments::Item* item = Instrument(0);
    CPositionNlf position;
    if (!Session()->GetPosition(item->GetId(), position))
        Open(item, 30000, position);
    Gui::FormLimit form(&position, Session(), Quotes());
    if (visible) {
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
    }
    form.setStatus(Gui::FormLimit::Process);
    QVERIFY(QMetaObject::invokeMethod(
        &form, "OnServerReject", Q_ARG(int, 3), Q_ARG(QString, QString()), Q_ARG(int, subCode)));
    QFETCH(bool, ends);
    QCOMPARE(form.status(), ends ? Gui::FormLimit::Wait : Gui::FormLimit::Process);
    form.setStatus(Gui::FormLimit::Wait);
}

// Checks first what the close form prepares, then closes the position behind the forms' backs and
// presses their buttons with the outdated copy.
void tst_PositionForms::positionGoneBeforeThePress()
{
    const instruments::Item* item = Instrument(0);
    Quote(item, 1.10000);
    CPositionNlf position;
    if (!Session()->GetPosition(item->GetId(), position))
        Open(item, 30000, position);
    {
        // The block destroys this form before the deal below, so it is not there to react to the
        // answer.
        Gui::FormClose close(&position, Session(), Instant(), Quotes());
        QCOMPARE(close.dealDirection(), Gui::FormClose::Sell);
        // A bought 30000 has to give a deal of -30000, whole and with the sign turned.
        QCOMPARE(close.GetDealData().GetLot(), -position.getLot());
        QCOMPARE(int(close.GetDealData().GetOperationType()), int(Deal::ClosePosition));
        QVERIFY(!close.GetDealData().IsProfitLimitSet() && !close.GetDealData().IsLossLimitSet());
    }
    // The position is closed elsewhere; the forms open on the copy the panel still had.
    Deal::Properties deal;
    deal.SetInstrument(item);
    deal.SetLot(-position.getLot());
    deal.SetOperationType(Deal::ClosePosition);
    deal.SetProcessId(Session()->GetNextProcessId());
    deal.UpdateRate();
    deal.SetRange(-1);
    // The deal goes straight to the client without a form, which is how a closing from another
    // place looks to the forms created below.
    QVERIFY(Instant()->MakeDeal(deal, WorkDealClose, true, false));
    CPositionNlf gone;
    QTRY_VERIFY_WITH_TIMEOUT(!Session()->GetPosition(item->GetId(), gone), 20000);
    QTRY_VERIFY_WITH_TIMEOUT(!Instant()->IsBusy(), 10000);
    // The closing deal may have raised dialogs of its own; the comparisons below count only those
    // of the two forms.
    m_dialogs.clear();
    m_messages.clear();
    Gui::FormClose close(&position, Session(), Instant(), Quotes());
    close.DoDealActionClicked();
    QCOMPARE(m_dialogs, QStringList { "Gui::FormMessage" });
    QCOMPARE(m_messages.size(), 1);
    QVERIFY(m_messages.first().startsWith(Text("id1452")));
    // The refused press must leave nothing behind: the status is still Wait and the client has no
    // deal in progress.
    QCOMPARE(close.status(), Gui::BaseDealForm::Wait);
    QVERIFY(!Instant()->IsBusy());
    // The limits form tells the user and closes instead of reading a stale record.
    Gui::FormLimit limits(&position, Session(), Quotes());
    // The form asks its container to close by this signal, so counting it is enough without a
    // dialog around the form.
    QSignalSpy limitsClosed(&limits, &Gui::BaseQmlForm::Reject);
    limits.ChangeLimitClicked();
    QCOMPARE(m_dialogs, (QStringList { "Gui::FormMessage", "Gui::FormMessage" }));
    QCOMPARE(limitsClosed.count(), 1);
    QVERIFY(!limits.GetPositionModel());
    QVERIFY(!Quotes()->IsBusy());
}

// Goes the whole way through the page: choose a limit, type the amount, press the button, and then
// see the changed limit on the session's position.
void tst_PositionForms::limitsAreChangedOnTheServer()
{
    const instruments::Item* item = Instrument(0);
    Quote(item, 1.10000);
    CPositionNlf position;
    if (!Session()->GetPosition(item->GetId(), position))
        Open(item, 30000, position);
    // The later wait for a non-zero state proves something only if the state is zero now.
    QCOMPARE(position.getLimitTPState(), 0);
    auto* form = new Gui::FormLimit(&position, Session(), Quotes());
    Gui::ResizableQmlFormDialog dialog(m_window, form);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QSignalSpy closed(form, &Gui::BaseQmlForm::Reject);
    // The user chooses a take-profit of 50 dollars.
    QQuickItem* profit = Find(form, "profitInput");
    Click(form, ZqTest::FindQuickItem(profit, QStringLiteral("setLimit")));
    QQuickItem* field = ZqTest::FindQuickItem(
        ZqTest::FindQuickItem(profit, QStringLiteral("limitValue")), QStringLiteral("input"));
    QVERIFY(field);
    Click(form, field);
    // Selecting all first makes the typed 50 replace the field's content instead of being added to
    // it.
    QTest::keyClick(form, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(form, QStringLiteral("50"));
    QQuickItem* change = Find(form, "changeButton");
    // The button follows the typed value through the page's bindings, so it may take a turn of the
    // event loop to become enabled.
    QTRY_VERIFY(change->isEnabled());
    Click(form, change);
    // Checked directly after the click: the form has to be busy before the server can answer, or a
    // second press could send the request again.
    QCOMPARE(form->status(), Gui::FormLimit::Process);
    QVERIFY(!form->IsCanBeClosed());
    QTRY_COMPARE_WITH_TIMEOUT(closed.count(), 1, 20000);
    QTRY_VERIFY_WITH_TIMEOUT(m_dialogs.contains("Gui::FormLimitConfirmation"), 10000);
    // The closed form and its confirmation do not yet mean that the session's position is updated,
    // so that is awaited separately.
    QTRY_VERIFY_WITH_TIMEOUT(
        Session()->GetPosition(item->GetId(), position) && position.getLimitTPState() != 0, 20000);
    // 50 dollars arrive as 5000 hundredths, and the stop loss that was not touched stays unset.
    QCOMPARE(position.getLimitTP().value, int64_t(5000));
    QCOMPARE(position.getLimitSLState(), 0);
}

// Change Limits on a bought position: a stop loss larger than the position is worth would put the
// order below zero; the form keeps its button off and the line under the field names the range.
void tst_PositionForms::limitsThePositionCannotReachAreRefused()
{
    const instruments::Item* item = Instrument(0);
    Quote(item, 1.10000);
    CPositionNlf position;
    if (!Session()->GetPosition(item->GetId(), position))
        Open(item, 30000, position);
    // The limit worked out below is that of a bought position, so the sign is made certain first.
    QVERIFY(position.getLot() > 0);
    auto* form = new Gui::FormLimit(&position, Session(), Quotes());
    Gui::ResizableQmlFormDialog dialog(m_window, form);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QQuickItem* loss = Find(form, "lossInput");
    Click(form, ZqTest::FindQuickItem(loss, QStringLiteral("setLimit")));
    QQuickItem* field = ZqTest::FindQuickItem(
        ZqTest::FindQuickItem(loss, QStringLiteral("limitValue")), QStringLiteral("input"));
    QVERIFY(field);
    QQuickItem* change = Find(form, "changeButton");
    QQuickItem* line = ZqTest::FindQuickItem(loss, QStringLiteral("minimum"));
    // The position's value at its open rate, less one point: the stop's price stays above zero.
    const double value = position.getRate() * double(position.getLot());
    // At an open rate of 1.1 and a lot of 30000 the value is 33000, and one point less gives
    // 32997. The result is cut down to whole cents; the small addend keeps a product that falls a
    // hair under a whole number from losing a cent.
    const double top
        = std::floor((position.getRate() - 0.0001) * double(position.getLot()) * 100 + 1e-6) / 100;
    struct Case
    {
        QString typed;
        bool accepted;
    };
    // With those numbers 34000 and 5000000 are refused and 16498 is accepted. The accepted amount
    // comes last and so also shows that the button recovers after a refusal.
    for (const Case& c :
        { Case { QString::number(value + 1000, 'f', 0), false }, Case { QStringLiteral("5000000"), false },
            Case { QString::number(std::floor(top / 2), 'f', 0), true } }) {
        Click(form, field);
        QTest::keyClick(form, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(form, c.typed);
        QTRY_COMPARE(change->isEnabled(), c.accepted);
        const QString text = line->property("text").toString();
        const QString range = GetModule()->tr("id0464") + QLatin1Char(' ')
            + Model::ConversionModel::ToSystemString(top, 2, false, true);
        // The range has to appear exactly when the amount is refused: both a missing hint and a
        // needless one fail.
        QVERIFY2(text.contains(range) != c.accepted, qPrintable(c.typed + QLatin1String(": ") + text));
    }
    // Closes without pressing the button, so this case leaves the position's limits as they were.
    form->CloseForm();
}

// Closes the shared position through the page. The cases after it that use the first instrument
// have to open a new one if they need it.
void tst_PositionForms::positionIsClosedWhole()
{
    const instruments::Item* item = Instrument(0);
    Quote(item, 1.10000);
    CPositionNlf position;
    if (!Session()->GetPosition(item->GetId(), position))
        Open(item, 30000, position);
    auto* form = new Gui::FormClose(&position, Session(), Instant(), Quotes());
    Gui::ResizableQmlFormDialog dialog(m_window, form);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    // The spy is in place before the click, so the signal cannot be missed however soon the answer
    // comes.
    QSignalSpy closed(form, &Gui::BaseQmlForm::Reject);
    QQuickItem* deal = Find(form, "dealButton");
    QTRY_VERIFY(deal->isEnabled());
    Click(form, deal);
    QCOMPARE(form->status(), Gui::BaseDealForm::Process);
    QVERIFY(Instant()->IsBusy());
    // The deal sent must cover the full lot, whatever size the reused position has.
    QCOMPARE(form->GetDealData().GetLot(), -position.getLot());
    // Three results of one deal are awaited one after another: the form closes, the confirmation
    // is shown and the position leaves the session.
    QTRY_COMPARE_WITH_TIMEOUT(closed.count(), 1, 20000);
    QTRY_VERIFY_WITH_TIMEOUT(m_dialogs.contains("Gui::FormCloseConfirmation"), 10000);
    CPositionNlf gone;
    QTRY_VERIFY_WITH_TIMEOUT(!Session()->GetPosition(item->GetId(), gone), 20000);
}

namespace {

// Each preset's lot and label.
QList<QPair<long long, QString>> Presets(const Model::LotQuickSelectionListModel* model)
{
    QList<QPair<long long, QString>> out;
    for (int row = 0; row < model->rowCount(); ++row) {
        const QModelIndex index = model->index(row);
        // The lot is stored as display text; turning it back into a number keeps the expected
        // lists free of formatting.
        out << qMakePair(Model::ConversionModel::ToLongLong(
                             index.data(Model::LotQuickSelectionListModel::NameRole).toString()),
            index.data(Model::LotQuickSelectionListModel::MultiplierRole).toString());
    }
    return out;
}

} // namespace

// Uses a bought position of exactly 10000, so that the presets, the default lots and the cap of
// the decrease tab can be checked as plain numbers.
void tst_PositionForms::changePositionTabs()
{
    const instruments::Item* item = Instrument(0);
    Quote(item, 1.10000);
    CPositionNlf position;
    // A position of another size, such as the 30000 of other cases, is closed first; one of 10000
    // is kept.
    if (Session()->GetPosition(item->GetId(), position) && position.getLot() != 10000) {
        Gui::FormClose close(&position, Session(), Instant(), Quotes());
        close.DoDealActionClicked();
        CPositionNlf gone;
        QTRY_VERIFY_WITH_TIMEOUT(!Session()->GetPosition(item->GetId(), gone), 20000);
        QTRY_VERIFY_WITH_TIMEOUT(!Instant()->IsBusy(), 10000);
    }
    if (!Session()->GetPosition(item->GetId(), position))
        Open(item, 10000, position);
    // The rounded decrease presets hold only for this step: two thirds of 10000 become 7000 and
    // three quarters become 8000.
    QCOMPARE(item->GetStepLot(), int64_t(1000));
    Gui::FormChangePosition form(&position, Session(), Instant(), Quotes());
    // The prefix is empty in English; a blank counts as empty.
    const QString prefix = Text("id0966").trimmed().isEmpty() ? QString() : Text("id0966") + QLatin1Char(' ');
    // The placeholder stays in the string, as in GetEndingInteger, and is filled per row by arg.
    const QString twice = prefix + QStringLiteral("%1 ") + Text("id0968");
    const QString once = prefix + QStringLiteral("%1 ") + Text("id0967");
    using Presets = QList<QPair<long long, QString>>;
    QCOMPARE(::Presets(form.GetIncreasePresets()),
        (Presets { { 10000, twice.arg(2) }, { 20000, twice.arg(3) }, { 30000, twice.arg(4) } }));
    // Half, two thirds and three quarters, to the lot step.
    QCOMPARE(::Presets(form.GetDecreasePresets()),
        (Presets { { 5000, twice.arg(2) }, { 7000, twice.arg(3) }, { 8000, twice.arg(4) } }));
    // The first row is labelled 1 and takes the other word; its lot of 20000 closes the 10000 and
    // opens as much on the other side.
    QCOMPARE(::Presets(form.GetReversePresets()),
        (Presets { { 20000, once.arg(1) }, { 30000, twice.arg(2) }, { 40000, twice.arg(3) } }));
    // 11 is judged by its last digit and so gets the same word as 1.
    QCOMPARE(Gui::FormChangePosition::GetEndingInteger(11), once);
    QCOMPARE(Gui::FormChangePosition::GetEndingInteger(12), twice);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QCOMPARE(form.grabFramebuffer().size(), QSize(786, 467));
    // Built on the all-parameters tab, against the position.
    QCOMPARE(form.GetActiveTab(), Gui::FormChangePosition::TabType_ArbitraryChangeOfLot);
    QCOMPARE(form.dealDirection(), Gui::BaseMakingDealForm::Sell);
    QCOMPARE(form.GetPositionModel()->lotValue(), -10000LL);
    // The margin allows more than the position holds. Only so does the cap of 10000 on the
    // decrease tab prove that the tab sets it.
    QVERIFY(form.maximalLotValue() > 10000);
    struct Tab
    {
        const char* button;
        Gui::FormChangePosition::TabTypes type;
        Gui::BaseMakingDealForm::DealDirection direction;
        long long lot;
    };
    // Lots are signed by direction: Buy adds 10000, a decrease sells half, a reversal sells twice
    // the size. The increase tab comes again at the end to show that the cap and the direction of
    // the earlier tabs do not stick.
    for (const Tab& tab :
        { Tab { "tabIncrease", Gui::FormChangePosition::TabType_AddLot, Gui::BaseMakingDealForm::Buy, 10000 },
            Tab { "tabDecrease", Gui::FormChangePosition::TabType_DelLot, Gui::BaseMakingDealForm::Sell,
                -5000 },
            Tab { "tabReverse", Gui::FormChangePosition::TabType_OverturnLot, Gui::BaseMakingDealForm::Sell,
                -20000 },
            Tab { "tabIncrease", Gui::FormChangePosition::TabType_AddLot, Gui::BaseMakingDealForm::Buy,
                10000 } }) {
        // The tab is changed by a real click, so the page has to call ChangeVisibleTab itself.
        Click(&form, Find(&form, tab.button));
        QCOMPARE(form.GetActiveTab(), tab.type);
        QCOMPARE(form.dealDirection(), tab.direction);
        QCOMPARE(form.GetPositionModel()->lotValue(), tab.lot);
        // A decrease never exceeds the position, whatever the margin allows.
        if (tab.type == Gui::FormChangePosition::TabType_DelLot)
            QCOMPARE(form.maximalLotValue(), 10000LL);
        else
            QVERIFY(form.maximalLotValue() > 10000);
    }
}

// The class name both chooses the window's method and is compared with the form that appears.
void tst_PositionForms::windowOpensTheForms_data()
{
    QTest::addColumn<QString>("form");
    QTest::newRow("close") << "Gui::FormClose";
    QTest::newRow("limits") << "Gui::FormLimit";
    QTest::newRow("change") << "Gui::FormChangePosition";
}

void tst_PositionForms::windowOpensTheForms()
{
    QFETCH(QString, form);
    const instruments::Item* item = Instrument(0);
    Quote(item, 1.10000);
    CPositionNlf position;
    if (!Session()->GetPosition(item->GetId(), position))
        Open(item, 30000, position);
    if (form == QLatin1String("Gui::FormClose"))
        m_window->ShowCloseDialog(&position);
    else if (form == QLatin1String("Gui::FormLimit"))
        m_window->ShowLimitDialog(&position);
    else
        m_window->ShowChangeDialog(&position);
    // The window's methods are not asked for the form they open, so it is looked for among the
    // visible top-level dialogs. This relies on no other such dialog being left open.
    Gui::BaseQmlForm* shown = nullptr;
    for (QWidget* top : QApplication::topLevelWidgets())
        if (auto* dialog = dynamic_cast<Gui::QmlFormDialog*>(top); dialog && dialog->isVisible())
            shown = dialog->GetForm();
    QVERIFY(shown);
    QCOMPARE(QString::fromLatin1(shown->metaObject()->className()), form);
    // Shows that the form was given this position: its page property must match the description
    // made directly from it.
    QCOMPARE(shown->rootContext()->contextProperty(QStringLiteral("currentPosition")).toString(),
        IdsModule::GetPositionDescription(position));
    // The user's Cancel closes the idle form.
    QSignalSpy closed(shown, &Gui::BaseQmlForm::Reject);
    Click(shown, Find(shown, "cancelButton"));
    // An idle form has nothing to wait for, so the signal has to come within the click itself and
    // no retry is used.
    QCOMPARE(closed.count(), 1);
}

void tst_PositionForms::executedTakeProfitShowsTheOnlineForm()
{
    // A position with a take profit of 30 dollars; the server's quotes then run through it.
    const instruments::Item* item = Instrument(1);
    Quote(item, 1.30000);
    double close = 0;
    // Waits until the session has a price near 1.3 for this instrument, because UpdateRate below
    // takes the deal's rate from it.
    QTRY_VERIFY(item->getLastValue(instruments::LastValueClose, close) && close > 1.2);
    CPositionNlf position;
    // A position already there would mix with the new one, so the second instrument has to be
    // empty.
    QVERIFY(!Session()->GetPosition(item->GetId(), position));
    Deal::Properties deal;
    deal.SetInstrument(item);
    deal.SetLot(10000);
    deal.SetProcessId(Session()->GetNextProcessId());
    deal.UpdateRate();
    deal.SetRange(-1);
    idsLimit profit {};
    Gui::BaseMakingDealForm::FillLimitData(profit, false, 30);
    deal.SetProfitLimit(profit);
    QVERIFY(Instant()->MakeDeal(deal, WorkDealNewPosition, false, false));
    QTRY_VERIFY_WITH_TIMEOUT(!Instant()->IsBusy(), 10000);
    // The list must hold the deal's confirmation and nothing else, so an executed-orders dialog
    // coming too early fails here.
    QTRY_COMPARE_WITH_TIMEOUT(m_dialogs, QStringList { "Gui::FormDealConfirmation" }, 10000);
    QTRY_VERIFY_WITH_TIMEOUT(
        Session()->GetPosition(item->GetId(), position) && position.getLimitTPState() != 0, 20000);
    // Collects the visible executed-orders forms. findChildren also descends into dialogs owned by
    // another dialog; comparing window() counts each form only under the dialog it really sits in.
    const auto shown = [] {
        QList<Gui::FormExecutedOrders*> out;
        for (QWidget* top : QApplication::topLevelWidgets())
            if (auto* dialog = qobject_cast<QDialog*>(top); dialog && dialog->isVisible())
                for (auto* form : dialog->findChildren<Gui::FormExecutedOrders*>())
                    if (form->window() == dialog)
                        out << form;
        return out;
    };
    // Without this check a form left open earlier could pass for the one the price jump brings up.
    QVERIFY(shown().isEmpty());
    // Where the price is in dollars, 30 dollars on a lot of 10000 is a move of 0.0030, so going
    // from 1.3 to 1.4 passes the limit by far.
    Quote(item, 1.40000);
    QTRY_COMPARE_WITH_TIMEOUT(shown().size(), 1, 20000);
    Gui::FormExecutedOrders* form = shown().first();
    QVERIFY(!form->isMarginCall());
    QCOMPARE(form->GetModel()->rowCount(), 1);
    // The row must say why it is there: the take profit was hit and the position is no longer
    // open.
    QVERIFY(form->GetModel()->Item(0)->Position().getHitTP() != 0);
    QVERIFY(!form->GetModel()->Item(0)->IsOpen());
    // The form can appear before the session drops the position, hence another wait.
    QTRY_VERIFY_WITH_TIMEOUT(!Session()->GetPosition(item->GetId(), position), 20000);
    form->CloseForm();
    QTRY_VERIFY(shown().isEmpty());
}

// The test class is declared in this source file, so its generated moc code has to be included
// here, after the class.
QTEST_MAIN(tst_PositionForms)
#include "tst_positionforms.moc"

/*
 * Drives the wizard as a user does, with mouse and keys on a shown dialog, against a session
 * logged in to a local dealing server. initTestCase starts the server, the module, the window and
 * the session once, and all cases share them. Most cases open a form with Open, walk to a page
 * with ToSizeStep and Type, and compare the QML items with the position model. The cases depend on
 * each other: instantDealGoesWithRangeFive leaves a position on the third instrument, and the
 * cases on held instruments need it.
 */
#include "api/coremessages.h"
#include "api/dealingmessages.h"
#include "api/dealingrecords.h"
#include "api/gamemoderecords.h"
#include "api/mainwindowmessages.h"
#include "api/transportconfig.h"
#include "api/transportmessages.h"
#include "api/transportrecords.h"
#include "api/windowcomponentmessages.h"
#include "common/utf16/fixedutf16.h"
#include "framework/api/frameworkmessages.h"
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
#include "modules/dealing/frontend/dealsession/windowdealsession.h"
#include "modules/dealing/frontend/positions/position.h"
#include "modules/dealing/frontend/slider/sliderdivisionsmodel.h"
#include "modules/dealing/frontend/wizard/formdealwizard.h"
#include "modules/dealing/module/cidsmodule.h"
#include "modules/dealing/module/window/cwidgetidsstandart.h"
#include "modules/dealing/session/models/instrumentslistmodel.h"
#include "modules/dealing/session/object/cidsobject.h"
#include "modules/dealing/tests/localdealingserver.h"
#include "modules/dealing/tests/sounds/recordingsoundplayer.h"
#include "testsupport/fakecore.h"
#include "testsupport/qmllint.h"
#include "testsupport/quickitems.h"

#include <QQmlContext>
#include <QQuickItem>
#include <QtTest>

#include <cstring>
#include <ctime>
#include <memory>

// The module's exported entry points. The cases send messages straight to ReceiveMessage, in the
// place of the core.
ZQ_MODULE_EXPORT int Initialize(ZQ_SEND_MESSAGE send, void* coreHandle, void* moduleHandle);
ZQ_MODULE_EXPORT int ReceiveMessage(void* object, unsigned message, ZQ_WPARAM p1, ZQ_LPARAM p2);

namespace {

// Messages carry pointers as integers, so what the pointer names has to live until the call
// returns.
template <class T> ZQ_WPARAM P(T* p)
{
    return reinterpret_cast<ZQ_WPARAM>(p);
}

// The cast holds only because initTestCase starts the core with CIdsModule.
CIdsModule* Module()
{
    return static_cast<CIdsModule*>(GetModule());
}

QString Text(const char* key)
{
    return GetModule()->tr(key);
}

// The name has to match the one in the QML document. Click and Type check the result for null;
// other callers use it directly or check it themselves.
QQuickItem* Find(Gui::BaseQmlForm* form, const char* name)
{
    return ZqTest::FindQuickItem(form->rootObject(), QLatin1String(name));
}

// In a QQuickWidget the scene's coordinates are the widget's own, so the point can go to
// QTest::mouseClick as it is.
QPoint Centre(QQuickItem* item)
{
    return item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint();
}

void Click(Gui::BaseQmlForm* form, QQuickItem* item)
{
    // QVERIFY leaves only this helper: the case is marked as failed, but its next line still runs.
    QVERIFY(item);
    QTest::mouseClick(form, Qt::LeftButton, Qt::NoModifier, Centre(item));
}

// The step is kept by the QML root item: 1 is the forecast, 2 the size, 3 the take profit, 4 the
// stop loss and 5 the summary.
int Step(Gui::BaseQmlForm* form)
{
    return form->rootObject()->property("step").toInt();
}

// Types into the item's field what the user types, replacing its text.
void Type(Gui::BaseQmlForm* form, QQuickItem* input, const QString& text)
{
    QVERIFY(input);
    Click(form, input);
    // Selecting everything makes the first typed character replace the old text.
    QTest::keyClick(form, Qt::Key_A, Qt::ControlModifier);
    // With nothing to type, keyClicks would leave the selected text standing, so Backspace has to
    // remove it.
    if (text.isEmpty())
        QTest::keyClick(form, Qt::Key_Backspace);
    else
        QTest::keyClicks(form, text);
}

} // namespace

// The deal wizard on a game-mode session of the local dealing server: the instruments it offers,
// the step gating, the lot slider, the limits and the summary, and the deal placed from the last
// step with the confirmation after it; the window opens the wizard for the Trade button.
class tst_DealWizard : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    // Qt Test runs the slots in the order of declaration, so moving one changes the positions it
    // finds on the session.
    void qmllintIsClean();
    void directionGatesTheFirstStep();
    void sliderSnapsAndTheFieldFollows();
    void lotStepGating_data();
    void lotStepGating();
    void limitsAndSummary();
    void limitRefusalsNameTheRange_data();
    void limitRefusalsNameTheRange();
    void instantDealGoesWithRangeFive();
    void tradeButtonOpensTheWizard();
    void instrumentsWithPositionsAreNotOffered();
    void tradeOpensOnTheChartsInstrument_data();
    void tradeOpensOnTheChartsInstrument();

private:
    void SendEvent(int code, void* data, int length);
    void Quote(const instruments::Item* item, double price);
    // A shown wizard on the instrument, on the dialog.
    Gui::FormDealWizard* Open(
        const instruments::Item* item, std::unique_ptr<Gui::ResizableQmlFormDialog>& dialog);
    // Step 1 with the direction button and Next, then the slider page.
    void ToSizeStep(Gui::FormDealWizard* form, const char* direction);
    // The helpers below go through the window, so they may be used only after initTestCase has
    // created it.
    CIdsObject* Session() const { return m_window->GetIdsObject(); }
    ExInstantClient* Instant() const { return m_window->GetDealSession()->GetInstantClient(); }
    ExQuoteRequestClient* Quotes() const { return m_window->GetDealSession()->GetQuoteRequestClient(); }
    // The index is the place in the session's list; the cases use 0 to 2, the ones that
    // initTestCase quotes.
    const instruments::Item* Instrument(int index) const { return Session()->GetInstruments().at(index); }

    ZqTest::FakeCore m_core;
    DealingTest::LocalDealingServer m_server;
    // Made by the module in answer to the component message, and not deleted here.
    CWidgetIdsStandart* m_window = nullptr;
    // The session gets it as its sound player, and init empties its list before every case.
    std::shared_ptr<ZqDealingTest::RecordingSoundPlayer> m_player
        = std::make_shared<ZqDealingTest::RecordingSoundPlayer>();
    // The confirmations the module ran, answered as the user closing them.
    QStringList m_confirmations;
};

void tst_DealWizard::initTestCase()
{
    // Set before the window and the session exist, so a dialog raised at any time is answered at
    // once instead of waiting for a user.
    Gui::DialogPresenter::SetHook([this](QDialog& dialog) {
        for (auto* form : dialog.findChildren<Gui::BaseQmlForm*>())
            m_confirmations << QString::fromLatin1(form->metaObject()->className());
        return int(QDialog::Rejected);
    });
    // The server has to run before the event below hands its configuration to the module.
    QVERIFY(m_server.Start(QStringLiteral(ZQ_LOCAL_DEALING_SERVER)));

    m_core.addPeer("MAINWINDOW", "QUORVEL", "quorvelMainWindow");
    m_core.setReceiver([](void* object, unsigned message, ZQ_WPARAM p1, ZQ_LPARAM p2) {
        return ::ReceiveMessage(object, message, p1, p2);
    });
    QVERIFY(m_core.start<CIdsModule>());

    zqwcCreateComponent create { nullptr, nullptr, nullptr, 0 };
    QCOMPARE(
        ::ReceiveMessage(&Module()->GetComponentManager(), ZQ_WINDOW_COMPONENT_CREATE, P(&create), 0), 0);
    // The module returns the new window in the record's component field.
    m_window = static_cast<CWidgetIdsStandart*>(create.component);
    QVERIFY(m_window);
    // Given to the session before the login, so the player is in place for whatever the login sets
    // off.
    Session()->SetSoundPlayer(m_player);
    // The event only starts the login. It goes on through the event loop, hence the wait of up to
    // 20 seconds.
    SendEvent(ZQ_GAME_MODE_ON, &m_server.Config(), int(sizeof m_server.Config()));
    QTRY_VERIFY_WITH_TIMEOUT(Session()->IsAuthorizationCompleted(), 20000);
    // The deal case watches the instant client, so a session of another kind would make it
    // meaningless.
    QVERIFY(Session()->IsInstant());
    QVERIFY(m_window->GetDealSession() && Instant() && Quotes());
    Gui::QmlTypes::RegisterComponents();
    // Prices of 1.1, 1.2 and 1.3 for the three instruments. The limit case counts on the 1.2 of
    // the second one.
    for (int i = 0; i < 3; ++i)
        Quote(Instrument(i), 1.10000 + 0.1 * i);
}

void tst_DealWizard::cleanupTestCase()
{
    // The hook holds a pointer to this test object, so it is removed before the object goes.
    Gui::DialogPresenter::SetHook(nullptr);
    ::ReceiveMessage(nullptr, CORE_STOP_MODULE, 0, 0);
    // The server stops after the module, so the session is not cut off while the module still
    // runs.
    m_server.Stop();
}

// Runs before every case. Positions and quotes are not reset, only the records of sounds and
// confirmations.
void tst_DealWizard::init()
{
    m_player->played.clear();
    m_confirmations.clear();
}

void tst_DealWizard::SendEvent(int code, void* data, int length)
{
    ZQEvent event;
    // Fields not set below are zero instead of what was on the stack.
    std::memset(&event, 0, sizeof event);
    event.receiverInterface = Module()->GetEventInterface();
    event.receiverObject = Module();
    event.code = code;
    event.data = data;
    event.length = length;
    QCOMPARE(::ReceiveMessage(Module()->GetEventInterface(), CORE_RECIVE_EVENT, P(&event), 0), 0);
}

// Gives the same price to the server and to the module, so the server and the form work with one
// figure.
void tst_DealWizard::Quote(const instruments::Item* item, double price)
{
    const QByteArray name = item->GetIdentifier().toLatin1();
    QVERIFY(m_server.Quote(name, price, item->GetPrecision()));
    zqtrUpdateQuote update;
    std::memset(&update, 0, sizeof update);
    // All four prices of the candle are equal, so whichever of them is read gives the price asked
    // for.
    update.candle = { std::time(nullptr), price, price, price, price, 1 };
    QCOMPARE(::ReceiveMessage(&Module()->GetComponentManager(), ZQTR_CHANGE_QUOTE,
                 P(const_cast<instruments::Item*>(item)), reinterpret_cast<ZQ_LPARAM>(&update)),
        0);
}

Gui::FormDealWizard* tst_DealWizard::Open(
    const instruments::Item* item, std::unique_ptr<Gui::ResizableQmlFormDialog>& dialog)
{
    // The form is handed to the dialog, and the caller has to keep the dialog for as long as it
    // uses the returned pointer.
    auto* form = new Gui::FormDealWizard(Session(), item, Instant(), Quotes());
    dialog = std::make_unique<Gui::ResizableQmlFormDialog>(m_window, form);
    dialog->show();
    // Null tells the caller that the window did not come up, so that it stops before clicking into
    // nothing.
    if (!QTest::qWaitForWindowExposed(dialog.get()))
        return nullptr;
    return form;
}

void tst_DealWizard::ToSizeStep(Gui::FormDealWizard* form, const char* direction)
{
    Click(form, Find(form, direction));
    // The direction is what enables Next. A click before that would leave the wizard on step 1.
    QTRY_VERIFY(Find(form, "nextButton")->isEnabled());
    Click(form, Find(form, "nextButton"));
    QCOMPARE(Step(form), 2);
}

void tst_DealWizard::qmllintIsClean()
{
    // A missing tool fails the case instead of skipping it, so a machine without it does not pass
    // unnoticed.
    if (ZqTest::QmlLint::Program().isEmpty())
        QFAIL("qmllint is not installed (package qt6-declarative-dev-tools)");
    // qmllint does not run the program and cannot see types registered at run time, so they are
    // described to it from their meta-objects.
    const ZqTest::QmlLint lint({ { &Model::FontModel::staticMetaObject, "FontModel", "QObject", false },
        { &Gui::BaseDealForm::staticMetaObject, "BaseDealForm", "QQuickWidget", false },
        { &Gui::BaseMakingDealForm::staticMetaObject, "FormDeal", "Gui::BaseDealForm", false },
        { &Gui::QmlBaseComboBox::staticMetaObject, "QmlBaseComboBox", "QQuickPaintedItem", false },
        { &Gui::QmlComboBox::staticMetaObject, "QmlComboBox", "Gui::QmlBaseComboBox", true } });
    // The wizard sits beside the deal form's documents at the root of the resource tree.
    QTemporaryDir root;
    QVERIFY(root.isValid());
    QStringList files;
    // Both folders go into one directory, but only the wizard's own documents are checked.
    for (const char* folder : { ZQ_DEALFORM_QML_DIR, ZQ_WIZARD_QML_DIR })
        for (const QString& file : ZqTest::QmlLint::Documents(QString::fromUtf8(folder))) {
            const QString copy = root.filePath(QFileInfo(file).fileName());
            // QFile::copy does not overwrite, so two documents of the same name in the two folders
            // fail here.
            QVERIFY(QFile::copy(file, copy));
            if (QLatin1String(folder) == QLatin1String(ZQ_WIZARD_QML_DIR))
                files << copy;
        }
    // Guards against a wrong folder that would leave nothing to check. A further wizard document
    // needs this number raised.
    QCOMPARE(files.size(), 2);
    QByteArray output;
    QVERIFY2(lint.Run(files, { root.path() }, &output), output.constData());
}

void tst_DealWizard::directionGatesTheFirstStep()
{
    const instruments::Item* item = Instrument(0);
    std::unique_ptr<Gui::ResizableQmlFormDialog> dialog;
    Gui::FormDealWizard* form = Open(item, dialog);
    QVERIFY(form);
    QCOMPARE(Step(form), 1);
    // The title counts 4 steps although the wizard goes up to 5: the summary hides its header.
    QCOMPARE(Find(form, "stepTitle")->property("text").toString(),
        Text("id0101") + " 1 " + Text("id0102") + " 4" + Text("id0151"));
    QVERIFY(!Find(form, "backButton")->isVisible());
    QQuickItem* next = Find(form, "nextButton");
    QVERIFY(!next->isEnabled());
    // Next and Return do nothing without a direction.
    Click(form, next);
    QTest::keyClick(form, Qt::Key_Return);
    QCOMPARE(Step(form), 1);
    QVERIFY(form->dealDirectionName().isEmpty());
    QVERIFY(form->dealDetailedDescription().isEmpty());
    QCOMPARE(form->instrumentAlias(), item->GetAlias());

    // A lot is set before any direction is chosen, so the clicks below show what the direction
    // does to it.
    form->GetPositionModel()->setLotValue(3000);
    Click(form, Find(form, "downButton"));
    QCOMPARE(form->dealDirection(), Gui::BaseMakingDealForm::Sell);
    QCOMPARE(form->dealDirectionName(), Text("id0303"));
    QVERIFY(!form->dealDetailedDescription().isEmpty());
    QCOMPARE(Find(form, "detailedDescription")->property("text").toString(), form->dealDetailedDescription());
    // The lot keeps its size and takes the sign of the direction.
    QCOMPARE(form->GetPositionModel()->lotValue(), -3000LL);
    Click(form, Find(form, "upButton"));
    QCOMPARE(form->dealDirectionName(), Text("id0302"));
    QCOMPARE(form->GetPositionModel()->lotValue(), 3000LL);
    QVERIFY(next->isEnabled());
    // The same key that did nothing above moves on now that Next is enabled.
    QTest::keyClick(form, Qt::Key_Return);
    QCOMPARE(Step(form), 2);
    QVERIFY(Find(form, "backButton")->isVisible());
    Click(form, Find(form, "backButton"));
    QCOMPARE(Step(form), 1);
    // Escape closes the wizard on the steps.
    QSignalSpy closed(form, &Gui::BaseQmlForm::Reject);
    QTest::keyClick(form, Qt::Key_Escape);
    QCOMPARE(closed.count(), 1);
}

void tst_DealWizard::sliderSnapsAndTheFieldFollows()
{
    const instruments::Item* item = Instrument(1);
    std::unique_ptr<Gui::ResizableQmlFormDialog> dialog;
    Gui::FormDealWizard* form = Open(item, dialog);
    QVERIFY(form);
    ToSizeStep(form, "upButton");
    Model::SliderDivisionsModel* divisions = form->GetSliderDivisionsModel();
    // The marks do not depend on the account: these are the 31 of the slider model's own test.
    QCOMPARE(divisions->GetDivisionsCount(), 31);
    // With a largest lot of zero the marks would all stand for 0 and the comparisons below would
    // prove nothing.
    QVERIFY(divisions->maximalLotValue() > 0);
    QQuickItem* slider = Find(form, "slider");
    QQuickItem* input = Find(form, "lotInput");
    QVERIFY(slider && input);
    // The scale's labels are whole in their narrow column.
    for (const char* name : { "leverageLabel", "positionSizeLabel" }) {
        QQuickItem* label = Find(form, name);
        QVERIFY2(label && label->isVisible(), name);
        // Half a pixel is allowed for fractions in the measured text width.
        QVERIFY2(label->property("contentWidth").toDouble() <= label->width() + 0.5, name);
        QVERIFY2(!label->property("truncated").toBool(), name);
    }
    // The field shows a formatted text, so it is turned back into a number before it is compared.
    const auto lotShown
        = [input] { return Model::ConversionModel::ToLongLong(input->property("text").toString()); };
    // The slider's value is a place in the same units as the marks', so -1 here would mean that
    // the handle rests between marks.
    const auto rowOfHandle
        = [&] { return divisions->FindExactDivisionByXPosition(slider->property("value").toDouble()); };
    // Without a default lot multiplier the handle starts on 10 %.
    if (!form->HasDefaultLotValue()) {
        // The first ten rows are 1 to 10 %, so row 9 is the mark at 10 %.
        QCOMPARE(rowOfHandle(), 9);
        QCOMPARE(lotShown(), divisions->GetLotValue(9));
    }
    QCOMPARE(form->GetPositionModel()->lotValue(), lotShown());

    // A drag released between marks snaps to the nearest one and the field shows its lot.
    QQuickItem* handle = Find(form, "handle");
    QVERIFY(handle);
    const QPoint from = Centre(handle);
    // One unit short of the middle between two marks, so that the handle can be on a mark
    // afterwards only by snapping.
    const double target = (divisions->GetXPosition(20) + divisions->GetXPosition(21)) / 2 - 1;
    const QPoint to = slider->mapToScene(QPointF(target + 17 / 2.0, slider->height() / 2)).toPoint();
    QTest::mousePress(form, Qt::LeftButton, Qt::NoModifier, from);
    // Ten small moves instead of one jump, so that the slider sees a drag and passes the places
    // between.
    for (int i = 1; i <= 10; ++i)
        QTest::mouseMove(form, from + (to - from) * i / 10);
    QTest::mouseRelease(form, Qt::LeftButton, Qt::NoModifier, to);
    const int row = rowOfHandle();
    // Either neighbour is accepted, because rounding to whole pixels may tip a drop so near the
    // middle to one side or the other.
    QVERIFY2(row == 20 || row == 21, qPrintable(QString::number(row)));
    QCOMPARE(lotShown(), divisions->GetLotValue(row));
    QCOMPARE(form->GetPositionModel()->lotValue(), divisions->GetLotValue(row));

    // A typed lot moves the handle to the first mark at or above it and keeps the text.
    const long long typed = divisions->GetLotValue(4) + item->GetStepLot();
    Type(form, input, QString::number(typed));
    QCOMPARE(lotShown(), typed);
    QCOMPARE(rowOfHandle(), divisions->FindNearestRightDivisionByLotValue(typed));
    QCOMPARE(form->GetPositionModel()->lotValue(), typed);
    // The optimal label is green while the handle is in the 5-20 % zone.
    QCOMPARE(
        Find(form, "optimalLabel")->property("color").value<QColor>(), QColor(QStringLiteral("#00850c")));
    // Row 30 is 100 %, far outside the optimal zone, so the label has to lose its green.
    Type(form, input, QString::number(divisions->GetLotValue(30)));
    QCOMPARE(rowOfHandle(), 30);
    QVERIFY(
        Find(form, "optimalLabel")->property("color").value<QColor>() != QColor(QStringLiteral("#00850c")));
    // Lot titles are shown only under bold marks and never overlap.
    QList<QRectF> shown;
    for (int i = 0; i < divisions->GetDivisionsCount(); ++i) {
        QQuickItem* title = Find(form, qPrintable(QStringLiteral("lotTitle%1").arg(i)));
        QVERIFY(title);
        if (!title->isVisible())
            continue;
        // The mark at 1 % is bold as well, but its lot title must not be visible.
        QVERIFY(i > 0);
        QVERIFY(divisions->data(divisions->index(i), Model::SliderDivisionsModel::IsBoldRole).toBool());
        // Titles can meet only sideways, so the box needs the x range alone and its height of 1
        // means nothing.
        const QRectF box(title->x(), 0, title->width(), 1);
        // Each visible title is compared with the ones found before it, and at least 5 px have to
        // lie between the two.
        for (const QRectF& other : shown)
            QVERIFY(box.right() + 5 <= other.left() || other.right() + 5 <= box.left());
        shown << box;
    }
    // Without this the loop would also pass if no title were visible at all.
    QVERIFY(!shown.isEmpty());
    form->CloseForm();
}

void tst_DealWizard::lotStepGating_data()
{
    QTest::addColumn<QString>("instrument");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("next");
    // What the line beside the box says: a text of the table and the size it names.
    QTest::addColumn<QString>("warningKey");
    // -1 stands for the slider's largest lot, which is known only once the form is open.
    QTest::addColumn<qlonglong>("warningLot");
    // An empty field keeps Next off but is not scolded with a warning.
    QTest::newRow("empty") << "GBP"
                           << "" << false << "" << 0LL;
    QTest::newRow("zero") << "GBP"
                          << "0" << false << "id0971" << 1000LL;
    QTest::newRow("above the largest lot") << "GBP"
                                           << "999999999" << false << "id0972" << -1LL;
    // 2500 is large enough but 500 over a multiple of 1,000, so the warning names the step.
    QTest::newRow("off the step") << "GBP"
                                  << "2500" << false << "id0010" << 1000LL;
    QTest::newRow("1234 EUR is not dealt as 1,000") << "EUR"
                                                    << "1234" << false << "id0010" << 1000LL;
    // Gold has a step of 1, so it is the point alone that gets 2.5 refused. The next row shows
    // that 25 itself goes on.
    QTest::newRow("Gold 2.5 is not read as 25") << "XAUUSD"
                                                << "2.5" << false << "id0010" << 1LL;
    QTest::newRow("Gold 25") << "XAUUSD"
                             << "25" << true << "" << 0LL;
    QTest::newRow("on the step") << "GBP"
                                 << "3000" << true << "" << 0LL;
}

// A size the deal would change is refused beside the box, naming the step or the bound; a size
// dealt as typed goes on.
void tst_DealWizard::lotStepGating()
{
    QFETCH(QString, instrument);
    QFETCH(QString, typed);
    QFETCH(QString, warningKey);
    QFETCH(qlonglong, warningLot);
    const instruments::Item* item = Session()->getInstrumentForName(instrument.toLatin1().constData(), false);
    QVERIFY(item);
    // The prices set in initTestCase go to the first three instruments of the list, so Gold is
    // given one here.
    if (instrument == QLatin1String("XAUUSD"))
        Quote(item, 1250.0);
    std::unique_ptr<Gui::ResizableQmlFormDialog> dialog;
    Gui::FormDealWizard* form = Open(item, dialog);
    QVERIFY(form);
    ToSizeStep(form, "downButton");
    Type(form, Find(form, "lotInput"), typed);
    // A refused size stays in the field as typed; it is not corrected behind the user's back.
    QCOMPARE(Find(form, "lotInput")->property("text").toString(), typed);
    QTEST(Find(form, "nextButton")->isEnabled(), "next");
    QQuickItem* warning = Find(form, "lotWarning");
    QVERIFY(warning);
    if (warningKey.isEmpty()) {
        QVERIFY(!warning->isVisible());
    } else {
        const long long lot
            = warningLot >= 0 ? warningLot : form->GetSliderDivisionsModel()->maximalLotValue();
        // The expected warning is put together as the form does it: the size at %1, or after a
        // space where the text has none.
        const QString text = Text(warningKey.toLatin1().constData());
        const QString size = Model::ConversionModel::ToString(lot);
        QVERIFY(warning->isVisible());
        QCOMPARE(warning->property("text").toString(),
            text.contains(QLatin1String("%1")) ? text.arg(size) : text + QLatin1Char(' ') + size);
    }
    QFETCH(bool, next);
    // Return has to respect the same gate as the Next button, so a refused size stays on step 2.
    QTest::keyClick(form, Qt::Key_Return);
    QCOMPARE(Step(form), next ? 3 : 2);
    // The forecast is down, so the model holds the typed size with a minus: 3000 becomes -3000.
    if (next)
        QCOMPARE(form->GetPositionModel()->lotValue(), -typed.toLongLong());
    form->CloseForm();
}

void tst_DealWizard::limitsAndSummary()
{
    const instruments::Item* item = Instrument(1);
    std::unique_ptr<Gui::ResizableQmlFormDialog> dialog;
    Gui::FormDealWizard* form = Open(item, dialog);
    QVERIFY(form);
    ToSizeStep(form, "downButton");
    Type(form, Find(form, "lotInput"), QStringLiteral("3000"));
    Click(form, Find(form, "nextButton"));
    QCOMPARE(Step(form), 3);
    Model::Position* model = form->GetPositionModel();

    // Take profit: a value typed but "None" chosen.
    QQuickItem* profit = Find(form, "takeProfit");
    Click(form, ZqTest::FindQuickItem(profit, QStringLiteral("setLimit")));
    QVERIFY(!model->isWithoutProfitLimit());
    Type(form,
        ZqTest::FindQuickItem(
            ZqTest::FindQuickItem(profit, QStringLiteral("limitValue")), QStringLiteral("input")),
        QStringLiteral("1234"));
    // None has to win over the amount just typed. The summary checks it again through its text for
    // no take profit.
    Click(form, ZqTest::FindQuickItem(profit, QStringLiteral("noLimit")));
    QVERIFY(model->isWithoutProfitLimit());
    Click(form, Find(form, "nextButton"));
    QCOMPARE(Step(form), 4);

    // Stop loss below its minimum keeps Next off; at the minimum it goes on.
    QQuickItem* loss = Find(form, "stopLoss");
    QQuickItem* lossInput = ZqTest::FindQuickItem(
        ZqTest::FindQuickItem(loss, QStringLiteral("limitValue")), QStringLiteral("input"));
    Click(form, ZqTest::FindQuickItem(loss, QStringLiteral("setLimit")));
    QVERIFY(!model->isWithoutLossLimit());
    // The minimum comes from the model, so the typed amounts are derived from it and not fixed.
    const double minimum = model->minLossLimit();
    // Below one hundredth there is no positive amount of two decimals under the minimum to type,
    // so the check is left out.
    if (minimum >= 0.01) {
        Type(form, lossInput, QString::number(minimum / 2, 'f', 2));
        QVERIFY(!Find(form, "nextButton")->isEnabled());
    }
    // Rounded up and raised by 7, the amount is whole and clearly above the minimum: 3.2 would
    // give 4 + 7 = 11.
    const double amount = std::ceil(minimum) + 7;
    Type(form, lossInput, QString::number(amount, 'f', 0));
    QVERIFY(Find(form, "nextButton")->isEnabled());
    Click(form, Find(form, "nextButton"));
    QCOMPARE(Step(form), 5);
    QCOMPARE(model->lossLimit(), amount);

    // The summary: the direction, the lot and the alias, None for the take profit.
    QVERIFY(!Find(form, "header")->isVisible());
    // Only the size is looked for in the line; the model itself holds -3000 for a sale.
    const QString line = Find(form, "summaryLine")->property("text").toString();
    QVERIFY2(line.contains(Text("id0303")) && line.contains(Model::ConversionModel::ToString(3000LL)),
        qPrintable(line));
    // The colour is part of the line's markup, and a down forecast has to carry the loss colour.
    QVERIFY(line.contains(Model::ConversionModel::GetLossColor()));
    QCOMPARE(Find(form, "takeProfitValue")->property("text").toString(), Text("id0315"));
    QCOMPARE(Find(form, "stopLossValue")->property("text").toString(),
        Model::ConversionModel::ToString(amount, 2, false));
    QCOMPARE(
        Find(form, "commissionValue")->property("text").toString(), form->GetCommissionWizardDescription());
    QVERIFY(Find(form, "dealFooter")->isVisible());
    QQuickItem* cancel = Find(form, "cancelButton");
    // The button's text follows the state: this one while idle, another while a deal runs, as
    // instantDealGoesWithRangeFive shows.
    QCOMPARE(cancel->property("text").toString(), Text("id0162"));
    // Back from the summary while idle goes to the stop loss again.
    Click(form, cancel);
    QCOMPARE(Step(form), 4);
    form->CloseForm();
}

void tst_DealWizard::limitRefusalsNameTheRange_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("next");
    // Whether the line under the field names the top of the range.
    QTest::addColumn<bool>("namesTop");
    // The second instrument is quoted at 1.2, so 1,000 of it are worth about 1,200: a stop of 1500
    // is out of reach, one of 500 is not.
    QTest::newRow("a stop beyond the position's value") << "stopLoss"
                                                        << "1500" << false << true;
    // The take profit's top is 100,000,000, which 999999999 exceeds.
    QTest::newRow("a take profit of 999999999") << "takeProfit"
                                                << "999999999" << false << true;
    QTest::newRow("a take profit of 0") << "takeProfit"
                                        << "0" << false << true;
    QTest::newRow("a stop loss of 0") << "stopLoss"
                                      << "0" << false << true;
    // An accepted amount leaves the line with the minimum only.
    QTest::newRow("a stop within the position's value") << "stopLoss"
                                                        << "500" << true << false;
}

// 1,000 bought: a limit the position can never reach, or one below its minimum, keeps Next off
// and the line under the field says from what to what a limit may go; one in range goes on.
void tst_DealWizard::limitRefusalsNameTheRange()
{
    QFETCH(QString, page);
    QFETCH(QString, typed);
    QFETCH(bool, namesTop);
    const instruments::Item* item = Instrument(1);
    std::unique_ptr<Gui::ResizableQmlFormDialog> dialog;
    Gui::FormDealWizard* form = Open(item, dialog);
    QVERIFY(form);
    ToSizeStep(form, "upButton");
    Type(form, Find(form, "lotInput"), QStringLiteral("1000"));
    Click(form, Find(form, "nextButton"));
    QCOMPARE(Step(form), 3);
    // The stop loss page comes after the take profit, which is passed with None so that only the
    // stop is judged.
    if (page == QLatin1String("stopLoss")) {
        Click(form, ZqTest::FindQuickItem(Find(form, "takeProfit"), QStringLiteral("noLimit")));
        Click(form, Find(form, "nextButton"));
        QCOMPARE(Step(form), 4);
    }
    Model::Position* model = form->GetPositionModel();
    // The page's name in the data is also the name of its item in the document.
    QQuickItem* input = Find(form, page.toLatin1().constData());
    Click(form, ZqTest::FindQuickItem(input, QStringLiteral("setLimit")));
    Type(form,
        ZqTest::FindQuickItem(
            ZqTest::FindQuickItem(input, QStringLiteral("limitValue")), QStringLiteral("input")),
        typed);
    QTEST(Find(form, "nextButton")->isEnabled(), "next");
    const bool loss = page == QLatin1String("stopLoss");
    // The stop of 1,000 bought reaches zero at the position's value; a take profit is not bounded
    // but by the field.
    const double top = loss ? model->maxLossLimit() : model->maxProfitLimit();
    double price = 0;
    QVERIFY(item->getLastValue(instruments::LastValueClose, price));
    // At a price of 1.2 the stop's top is (1.2 - 0.0001) x 1,000 = 1,199.90. The 1e-6 keeps floor
    // from losing a cent when the product comes out just under a whole number.
    QCOMPARE(top, loss ? std::floor((price - 0.0001) * 100000 + 1e-6) / 100 : 100000000.0);
    const QString line = ZqTest::FindQuickItem(input, QStringLiteral("minimum"))->property("text").toString();
    const double minimum = loss ? model->minLossLimit() : model->minProfitLimit();
    // The line opens with the minimum in every row of the data, refused or not.
    QVERIFY2(line.startsWith(Text("id0239") + QLatin1Char(' ') + QString::number(minimum, 'f', 2)),
        qPrintable(line));
    const QString range
        = Text("id0464") + QLatin1Char(' ') + Model::ConversionModel::ToSystemString(top, 2, false, true);
    QVERIFY2(line.contains(range) == namesTop, qPrintable(line));
    form->CloseForm();
}

void tst_DealWizard::instantDealGoesWithRangeFive()
{
    const instruments::Item* item = Instrument(2);
    CPositionNlf open;
    // No position may exist beforehand, or the one found at the end would not prove that this deal
    // opened it.
    QVERIFY(!Session()->GetPosition(item->GetId(), open));
    std::unique_ptr<Gui::ResizableQmlFormDialog> dialog;
    Gui::FormDealWizard* form = Open(item, dialog);
    QVERIFY(form);
    // Another range in the model does not reach the deal.
    form->GetPositionModel()->setIsActualPrice(true);
    // Differs from the wizard's 5 on purpose, so that the deal's data tell which of the two was
    // used.
    form->GetPositionModel()->setMarketRange(1);
    ToSizeStep(form, "upButton");
    Type(form, Find(form, "lotInput"), QStringLiteral("4000"));
    // Three clicks lead from step 2 over both limit pages to step 5. No limit is set on the way,
    // and the pages let that pass.
    Click(form, Find(form, "nextButton"));
    Click(form, Find(form, "nextButton"));
    Click(form, Find(form, "nextButton"));
    QCOMPARE(Step(form), 5);
    // Placed before the key press, because the form closes by itself once the deal is through.
    QSignalSpy closed(form, &Gui::BaseQmlForm::Reject);
    QQuickItem* deal = Find(form, "dealButton");
    // The button may come on a little late, so it is waited for before Return is pressed.
    QTRY_VERIFY(deal->isEnabled());
    QTest::keyClick(form, Qt::Key_Return);
    // Checked straight after the key, before the waits below give the event loop time for the
    // server's answer.
    QCOMPARE(form->status(), Gui::BaseDealForm::Process);
    QVERIFY(Instant()->IsBusy());
    QCOMPARE(form->GetDealData().GetRange(), short(5));
    QCOMPARE(form->GetDealData().GetLot(), 4000LL);
    // While the deal runs the footer's button reads Cancel and cannot take the user back.
    QQuickItem* cancel = Find(form, "cancelButton");
    QCOMPARE(cancel->property("text").toString(), Text("id0001"));
    // The closing, the confirmation and the position are the results of an asynchronous deal, so
    // each has a wait of its own.
    QTRY_COMPARE_WITH_TIMEOUT(closed.count(), 1, 20000);
    QTRY_COMPARE_WITH_TIMEOUT(m_confirmations, QStringList { "Gui::FormDealConfirmation" }, 10000);
    QTRY_VERIFY_WITH_TIMEOUT(Session()->GetPosition(item->GetId(), open), 20000);
    QCOMPARE(open.getLot(), 4000LL);
    // The client is shared, so it has to be idle again before another case uses it.
    QTRY_VERIFY_WITH_TIMEOUT(!Instant()->IsBusy(), 10000);
}

void tst_DealWizard::tradeButtonOpensTheWizard()
{
    // The shell's deal button in wizard mode: no instrument named.
    m_core.answer(MWI_GET_DEALING_PARAM, [](ZQ_WPARAM p1, ZQ_LPARAM) {
        *reinterpret_cast<int32_t*>(p1) = 0;
        return 0;
    });
    zqdChangePos change {};
    change.session = Session();
    change.operation = 3;
    QCOMPARE(
        ::ReceiveMessage(Module()->GetEventInterface(), ZQDEALING_SET_POSITION_WIZARD, P(&change), 0), 0);
    // Events posted to the window are delivered here by hand, because the dialog is asked for on
    // the next line without a return to the event loop.
    QCoreApplication::sendPostedEvents(m_window);
    // QPointer turns null if the dialog is deleted on closing, so the check at the end does not
    // touch a dead object.
    QPointer<Gui::QmlFormDialog> dialog = m_window->GetFormDialog();
    QVERIFY(dialog);
    auto* form = qobject_cast<Gui::FormDealWizard*>(dialog->GetForm());
    QVERIFY(form);
    QVERIFY(QTest::qWaitForWindowExposed(dialog.data()));
    QCOMPARE(form->size(), QSize(511, 382));
    QSignalSpy closed(form, &Gui::BaseQmlForm::Reject);
    QTest::keyClick(form, Qt::Key_Escape);
    QCOMPARE(closed.count(), 1);
    // Closed may mean deleted or only hidden; both are accepted.
    QTRY_VERIFY(dialog.isNull() || !dialog->isVisible());
    // The fake core is shared by the cases, so the answer given above is taken back.
    m_core.answer(MWI_GET_DEALING_PARAM, nullptr);
}

void tst_DealWizard::instrumentsWithPositionsAreNotOffered()
{
    // The earlier case opened a position on the third instrument.
    const instruments::Item* held = Instrument(2);
    CPositionNlf open;
    QVERIFY(Session()->GetPosition(held->GetId(), open));
    // The list is filled by the constructor, so the form needs no dialog and can live on the
    // stack.
    Gui::FormDealWizard form(Session(), Instrument(0), Instant(), Quotes());
    Model::InstrumentsListModel* list = form.GetInstrumentsModel();
    // An empty list would let the loop below pass without checking anything.
    QVERIFY(list->rowCount() > 0);
    for (int row = 0; row < list->rowCount(); ++row) {
        const QString alias = list->data(list->index(row), Qt::DisplayRole).toString();
        QVERIFY2(alias != held->GetAlias(), qPrintable(alias));
    }
    // -1 is the answer for an alias that is not offered. The first instrument is looked up next to
    // show that the list does not refuse everything.
    QCOMPARE(list->GetIdByText(held->GetAlias()), -1);
    QVERIFY(list->GetIdByText(Instrument(0)->GetAlias()) >= 0);
}

void tst_DealWizard::tradeOpensOnTheChartsInstrument_data()
{
    QTest::addColumn<int>("chart");
    QTest::addColumn<bool>("held");
    // The earlier cases opened a position on the third instrument.
    QTest::newRow("the chart's instrument has no position") << 0 << false;
    QTest::newRow("the chart's instrument has a position") << 2 << true;
}

// The chart shows an instrument; Trade opens the wizard on it when it can, else on another with a
// line saying why the chart's is not offered; either way the chart is left as it is.
void tst_DealWizard::tradeOpensOnTheChartsInstrument()
{
    QFETCH(int, chart);
    QFETCH(bool, held);
    const instruments::Item* shown = Instrument(chart);
    CPositionNlf open;
    // Confirms what the data row assumes before relying on it: a position on index 2 and none on
    // index 0.
    QCOMPARE(Session()->GetPosition(shown->GetId(), open), held);
    // The chart's frame tells the other modules which instrument it shows.
    coreHighlightInstrument highlight;
    std::memset(static_cast<void*>(&highlight), 0, sizeof highlight);
    QVERIFY(Common::SetFixedUtf16Text(
        reinterpret_cast<char*>(&highlight) + offsetof(coreHighlightInstrument, instrument), 255,
        shown->GetIdentifier(), Common::FixedOverflow::Fill));
    // The address of a local stands for the chart's event interface, so the event names a sender
    // other than the dealing module.
    int chartInterface = 0;
    highlight.eventInterface = &chartInterface;
    SendEvent(ZQ_EVENT_HIGHLIGHT_ACTIVE_INSTRUMENT, &highlight, int(sizeof highlight));

    // Counting starts after the highlight sent above, so only events emitted from here on are
    // counted.
    int highlights = 0;
    m_core.answer(CORE_EMIT_EVENT, [&highlights](ZQ_WPARAM, ZQ_LPARAM p2) {
        const auto* event = reinterpret_cast<const ZQEvent*>(p2);
        if (event && event->code == ZQ_EVENT_HIGHLIGHT_ACTIVE_INSTRUMENT)
            ++highlights;
        return 0;
    });
    m_core.answer(MWI_GET_DEALING_PARAM, [](ZQ_WPARAM p1, ZQ_LPARAM) {
        *reinterpret_cast<int32_t*>(p1) = 0;
        return 0;
    });
    zqdChangePos change {};
    change.session = Session();
    change.operation = 3;
    QCOMPARE(
        ::ReceiveMessage(Module()->GetEventInterface(), ZQDEALING_SET_POSITION_WIZARD, P(&change), 0), 0);
    QCoreApplication::sendPostedEvents(m_window);
    QPointer<Gui::QmlFormDialog> dialog = m_window->GetFormDialog();
    QVERIFY(dialog);
    auto* form = qobject_cast<Gui::FormDealWizard*>(dialog->GetForm());
    QVERIFY(form);
    QVERIFY(QTest::qWaitForWindowExposed(dialog.data()));
    QQuickItem* note = Find(form, "heldPositionNote");
    QVERIFY(note);
    if (held) {
        // The wizard has fallen back to another instrument, which one does not matter here.
        QVERIFY(form->GetCurrentInstrument() != shown);
        QVERIFY(note->isVisible());
        // The English text is expected word for word, which is what SetHeldInstrument uses when
        // the translation files lack the key.
        QCOMPARE(note->property("text").toString(),
            shown->GetAlias()
                + QStringLiteral(" has an open position: change or close it from the Trades panel."));
        QCOMPARE(form->GetInstrumentsModel()->GetIdByText(shown->GetAlias()), -1);
    } else {
        QCOMPARE(form->GetCurrentInstrument(), shown);
        QVERIFY(!note->isVisible());
    }
    // The box shows the instrument the wizard opened on.
    const int row = form->GetInstrumentsModel()->GetIdByText(form->GetCurrentInstrument()->GetAlias());
    QVERIFY(row >= 0);
    // The list's default row has to agree with the position's instrument, also when the wizard
    // fell back to another one.
    QCOMPARE(form->GetInstrumentsModel()->GetDefaultCurrentItem(), row);
    // Opening the wizard must not move the chart. OnCurrentInstrumentChanged tells other modules
    // only when the instrument differs from the position's.
    QCOMPARE(highlights, 0);
    QSignalSpy closed(form, &Gui::BaseQmlForm::Reject);
    QTest::keyClick(form, Qt::Key_Escape);
    QCOMPARE(closed.count(), 1);
    QTRY_VERIFY(dialog.isNull() || !dialog->isVisible());
    m_core.answer(MWI_GET_DEALING_PARAM, nullptr);
    // This answer holds a reference to the local counter, so it has to be removed before the case
    // returns.
    m_core.answer(CORE_EMIT_EVENT, nullptr);
}

QTEST_MAIN(tst_DealWizard)
#include "tst_dealwizard.moc"

/*
 * Drives the three confirmation forms against a real session object, with a fake core, a recording
 * sound player and a replayed instrument message in place of the outside world. Confirmation and
 * Position build protocol records through the same settings parsing the records offer, and the
 * tests then read the texts back from each form's QML context. SetSocialLink changes what the fake
 * core answers about the site and has to run before the form is built. Links, window events and
 * closing are observed through BrowserSpy, WindowEvents and signal spies.
 */
#include "api/brandingmessages.h"
#include "api/brandingrecords.h"
#include "common/settings/csettingsio.h"
#include "gui/models/fontmodel.h"
#include "gui/qml/resizableqmlformdialog.h"
#include "gui/quick/qmltypes.h"
#include "modules/dealing/core/events/eventposition.h"
#include "modules/dealing/core/instruments/item.h"
#include "modules/dealing/deal/properties/properties.h"
#include "modules/dealing/forms/models/conversionmodel.h"
#include "modules/dealing/frontend/confirmations/formcloseconfirmation.h"
#include "modules/dealing/frontend/confirmations/formdealconfirmation.h"
#include "modules/dealing/frontend/confirmations/formlimitconfirmation.h"
#include "modules/dealing/frontend/deal/helpers/instrumentformhelper.h"
#include "modules/dealing/module/cidsmodule.h"
#include "modules/dealing/protocol/cidsstreampacket.h"
#include "modules/dealing/session/object/cidsobject.h"
#include "modules/dealing/session/settings/component.h"
#include "modules/dealing/session/tests/sessiontestkit.h"
#include "modules/dealing/tests/sounds/recordingsoundplayer.h"
#include "services/richtext/qmltextedit.h"
#include "testsupport/fakecore.h"
#include "testsupport/qmllint.h"
#include "testsupport/quickitems.h"

#include <QDesktopServices>
#include <QGuiApplication>
#include <QQmlContext>
#include <QQuickItem>
#include <QScreen>
#include <QUrlQuery>
#include <QtTest>

#include <cstring>
#include <memory>

ZQ_MODULE_EXPORT int Initialize(ZQ_SEND_MESSAGE send, void* coreHandle, void* moduleHandle);
// Declared here so that initTestCase can hand it to the fake core as the receiver of its messages.
ZQ_MODULE_EXPORT int ReceiveMessage(void* object, unsigned message, ZQ_WPARAM p1, ZQ_LPARAM p2);

namespace {

// Expected texts come from the same module table as the form's, so the tests hold for whichever
// language is loaded.
QString Text(const char* key)
{
    return GetModule()->tr(key);
}

// A name that was not set gives an invalid QVariant, which one test checks with isValid.
QVariant Context(Gui::BaseQmlForm* form, const char* name)
{
    return form->rootContext()->contextProperty(QLatin1String(name));
}

// A deal answer as the server writes it in XML.
CChangePosNlf Confirmation(long long lot, double result = 0, int takeProfit = -1, int stopLoss = -1,
    double payback = 0, const QString& message = QString())
{
    // The limits are whole hundredths: 2550 is read back as 25.5. A negative value means no limit,
    // so 0 would still be a limit that is set.
    Common::CSettingsIO root(Common::CSettings::Create, QStringLiteral("Deal"));
    // The id must match an instrument in the message that NewSession replays; the forms look their
    // instrument up by it.
    root.SetAttribute<int>(QStringLiteral("InstrumentId"), 1);
    root.SetAttribute(QStringLiteral("Lot"), lot);
    // With the instrument's four decimals this stands for 1.2345.
    root.SetAttribute<double>(QStringLiteral("Rate"), 12345);
    root.SetAttribute<int>(QStringLiteral("IsSetTP"), takeProfit >= 0 ? 1 : 0);
    root.SetAttribute<double>(QStringLiteral("LimitTP"), takeProfit >= 0 ? takeProfit : 0);
    root.SetAttribute<int>(QStringLiteral("IsSetSL"), stopLoss >= 0 ? 1 : 0);
    root.SetAttribute<double>(QStringLiteral("LimitSL"), stopLoss >= 0 ? stopLoss : 0);
    root.SetAttribute<double>(QStringLiteral("PL"), result);
    root.SetAttribute<double>(QStringLiteral("ReturnCommission"), payback);
    root.SetAttribute(QStringLiteral("MessageConfirm"), message);
    return CChangePosNlf::FromXmlDeal(root, 7);
}

// A position as the server lists it, with its commission and swap sums.
CPositionNlf Position(long long lot, double commissionSum, double swapSum)
{
    Common::CSettingsIO item(Common::CSettings::Create, QStringLiteral("Pos"));
    item.SetAttribute<int>(QStringLiteral("InstrId"), 1);
    item.SetAttribute(QStringLiteral("Lot"), lot);
    item.SetAttribute<double>(QStringLiteral("Price"), 12000);
    // The two sums together make the total commission that the close form subtracts: 1.5 and 0.5
    // count as 2.
    item.SetAttribute<double>(QStringLiteral("SumComiss"), commissionSum);
    item.SetAttribute<double>(QStringLiteral("SumSwapComis"), swapSum);
    CPositionNlf position;
    position.Init(item);
    return position;
}

// Where the system browser would have gone.
class BrowserSpy : public QObject
{
    Q_OBJECT
public:
    // Takes over both web schemes for the whole process, so a link opened during a test lands in
    // this object instead of a browser.
    BrowserSpy()
    {
        for (const char* scheme : { "http", "https" })
            QDesktopServices::setUrlHandler(QLatin1String(scheme), this, "Open");
    }
    // The handlers are global and point at this object, so they must go before it does.
    ~BrowserSpy() override
    {
        for (const char* scheme : { "http", "https" })
            QDesktopServices::unsetUrlHandler(QLatin1String(scheme));
    }
    QList<QUrl> opened;

public slots:
    // QDesktopServices calls this by the name given in setUrlHandler, so renaming it, or making it
    // no longer a slot, breaks the spy without a compile error.
    void Open(const QUrl& url) { opened << url; }
};

// The trade-form events the window gets.
class WindowEvents : public QWidget
{
public:
    QList<QPair<int, int>> posted;

protected:
    // The type is checked before the cast, as other custom events may arrive here too. Qt deletes
    // the event after delivery, so the code is copied out and no pointer is kept.
    void customEvent(QEvent* event) override
    {
        if (event->type() == QEvent::Type(64010))
            posted << qMakePair(int(event->type()), static_cast<events::EventPosition*>(event)->getCode());
    }
};

} // namespace

// The deal and close confirmations: their texts by operation, results, sounds, links and the way
// they close.
class tst_DealConfirmations : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void qmllintIsClean();
    void dealConfirmationByOperation_data();
    void dealConfirmationByOperation();
    void dealConfirmationWithoutInstrument();
    void closeConfirmationResult_data();
    void closeConfirmationResult();
    void closeConfirmationNamesBothSides_data();
    void closeConfirmationNamesBothSides();
    void shareLinkCarriesTheValues_data();
    void shareLinkCarriesTheValues();
    void transactionReportStartsTheReport();
    void stoppedSessionClosesConfirmations();
    void limitConfirmationShowsTheNewLimits_data();
    void limitConfirmationShowsTheNewLimits();
    void confirmationsDrawWhole_data();
    void confirmationsDrawWhole();

private:
    // Gives a session with its settings, a sound player and the instruments of the recorded
    // message. The window, when given, becomes the session's parent widget and receives the events
    // that the forms post.
    std::unique_ptr<CIdsObject> NewSession(QWidget* window = nullptr)
    {
        auto session = std::make_unique<CIdsObject>(window, nullptr);
        // The session gets a raw pointer, so m_block has to outlive it. It does, being a member of
        // the test while the sessions are locals.
        session->SetComponentProperties(m_block.get());
        session->SetSoundPlayer(m_player);
        QFile file(QStringLiteral(ZQ_PROTOCOL_FIXTURES "/instruments_90.bin"));
        // If the file can't be opened the session simply has no instruments, and the tests that
        // need one fail on their own checks.
        if (file.open(QIODevice::ReadOnly)) {
            CIdsStreamPacket packet = SessionTest::Received(90, file.readAll());
            session->ReciveIDSMessage(packet, DataConnect);
        }
        // Drops sounds recorded during the setup, so a test can compare the list with exactly the
        // sounds of its form.
        m_player->played.clear();
        return session;
    }
    // Stores the new values and makes the module read the customization again, which fetches them
    // through the answer set in initTestCase. The values last beyond one test, so a test that
    // depends on them sets them itself.
    void SetSocialLink(const QString& link, const QString& site)
    {
        m_social = link;
        m_site = site;
        static_cast<CIdsModule*>(GetModule())->ReadCustomization();
    }

    // Members are destroyed in reverse order, so the fake core, declared first, outlives the
    // settings block and the player.
    ZqTest::FakeCore m_core;
    std::unique_ptr<Property::Component> m_block;
    std::shared_ptr<ZqDealingTest::RecordingSoundPlayer> m_player
        = std::make_shared<ZqDealingTest::RecordingSoundPlayer>();
    QString m_social;
    QString m_site;
};

void tst_DealConfirmations::initTestCase()
{
    m_core.setReceiver([](void* object, unsigned message, ZQ_WPARAM p1, ZQ_LPARAM p2) {
        return ::ReceiveMessage(object, message, p1, p2);
    });
    // The answer captures the test object, not the texts, so each query sees the link and site
    // that are set at that moment.
    m_core.answer(CORE_GET_CUSTOMIZE_SITE, [this](ZQ_WPARAM p1, ZQ_LPARAM) {
        auto* site = reinterpret_cast<csmWWWData*>(p1);
        // Copies the characters alone, with no terminator, so a text must fit its field. An empty
        // text leaves the field as the caller passed it.
        const auto put = [](char16_t* field, const QString& text) {
            std::memcpy(field, text.utf16(), size_t(text.size()) * sizeof(char16_t));
        };
        put(site->socialShare, m_social);
        put(site->siteAddress, m_site);
        put(site->serviceLevels, QStringLiteral("https://levels.example/rules"));
        return 0;
    });
    // The core starts the module after the receiver and the answer are in place, so questions
    // asked during the start already find them.
    QVERIFY(m_core.start<CIdsModule>());
    m_block = std::make_unique<Property::Component>();
}

void tst_DealConfirmations::qmllintIsClean()
{
    // A missing tool fails the test instead of skipping it, so the check can't drop out unnoticed.
    if (ZqTest::QmlLint::Program().isEmpty())
        QFAIL("qmllint is not installed (package qt6-declarative-dev-tools)");
    Gui::QmlTypes::RegisterComponents();
    // The C++ types that the documents use are described to the linter from their meta-objects, so
    // a renamed property or slot shows up as a lint message.
    const ZqTest::QmlLint lint({ { &Model::FontModel::staticMetaObject, "FontModel", "QObject", false },
        { &Common::RichTextItem::staticMetaObject, "RichTextItem", "QQuickPaintedItem", false },
        { &Common::QmlTextEdit::staticMetaObject, "QmlTextEdit", "Common::RichTextItem", true },
        { &Gui::FormCloseConfirmation::staticMetaObject, "FormCloseConfirmation", "QQuickWidget", false } });
    const QString source = QStringLiteral(ZQ_CONFIRMATIONS_QML_DIR);
    const QStringList files = ZqTest::QmlLint::Documents(source);
    // Pins the number of documents. It keeps an empty or wrong directory from passing, and must be
    // changed when a document is added or removed.
    QCOMPARE(files.size(), 5);
    QByteArray output;
    // The linter's output becomes the failure message.
    QVERIFY2(lint.Run(files, { source }, &output), output.constData());
}

void tst_DealConfirmations::dealConfirmationByOperation_data()
{
    // The two last columns differ on purpose: a reversal returns commission, yet it is not a
    // close, so the commission text is asked for with false.
    QTest::addColumn<int>("operation");
    QTest::addColumn<bool>("withPosition");
    QTest::addColumn<bool>("payback");
    QTest::addColumn<bool>("noCommission");
    QTest::newRow("new position") << int(WorkDealNewPosition) << false << false << false;
    QTest::newRow("increase") << int(WorkDealIncrease) << true << false << false;
    QTest::newRow("partial close") << int(WorkDealPartialClose) << true << true << true;
    QTest::newRow("reversal") << int(WorkDealReversal) << true << true << false;
}

void tst_DealConfirmations::dealConfirmationByOperation()
{
    QFETCH(int, operation);
    QFETCH(bool, withPosition);
    auto session = NewSession();
    const instruments::Item* instrument = session->getInstrumentForId(1);
    QVERIFY(instrument);
    // The same sale of 30000 is used for each operation, with a loss, a take-profit of 25.5 and no
    // stop-loss. What changes between rows therefore comes from the operation alone.
    const CChangePosNlf confirmation
        = Confirmation(-30000, -4.5, 2550, -1, 1.25, QStringLiteral("<b>Well done</b>"));
    CPositionNlf position(Confirmation(10000));
    Deal::Properties deal;
    deal.SetRate(12345);
    Gui::FormDealConfirmation form(session.get(), withPosition ? &position : nullptr, confirmation,
        WORK_DEAL_OPEARTION(operation), &deal);
    // Comparing the whole list also proves that the sound was played once.
    QCOMPARE(m_player->played, QStringList { "ConfDeal.wav" });
    QVERIFY(form.rootObject());
    QCOMPARE(Context(&form, "isInstant").toBool(), session->IsInstant());
    QTEST(Context(&form, "showPaybackCommission").toBool(), "payback");
    // An account without fixed results shows no partial result, whatever the operation.
    QVERIFY(!Context(&form, "havePartiallyResult").isValid());
    // The titles must match to the last character: the payback title ends with a colon and no
    // space, unlike the others.
    QCOMPARE(Context(&form, "transactionResultTitleText").toString(), Text("id0753") + ": ");
    QCOMPARE(Context(&form, "takeProfitTitleText").toString(), Text("id0764") + ": ");
    QCOMPARE(Context(&form, "stopLossTitleText").toString(), Text("id0765") + ": ");
    QCOMPARE(Context(&form, "commissionTitleText").toString(), Text("id0755") + ": ");
    QCOMPARE(Context(&form, "priceTitleText").toString(), Text("id0754") + ": ");
    QCOMPARE(Context(&form, "paybackTitleCommission").toString(), Text("id0770") + ":");
    const QString description = Context(&form, "transactionResultValueText").toString();
    // The lot is negative, so the description starts with the word for a sale in all rows.
    QVERIFY2(description.startsWith(Text("id0761") + QLatin1Char(' ')), qPrintable(description));
    QVERIFY2(description.contains(instrument->GetAlias()), qPrintable(description));
    QCOMPARE(
        Context(&form, "takeProfitValueText").toString(), Model::ConversionModel::ToString(25.5, 2, false));
    QCOMPARE(Context(&form, "stopLossValueText").toString(), Text("id0768"));
    QFETCH(bool, noCommission);
    // The expected text comes from the same helper, so what is tested here is the flag the form
    // passes to it.
    QCOMPARE(Context(&form, "commissionValueText").toString(),
        IdsModule::InstrumentFormHelper::Create(instrument)->GetDealConfirmationFormCommission(noCommission));
    QCOMPARE(Context(&form, "returnCommissionValueText").toString(),
        Model::ConversionModel::ToString(1.25, 2, false));
    QCOMPARE(Context(&form, "priceValueText").toString(), QStringLiteral("1.2345"));
    QCOMPARE(Context(&form, "isMotivationResult").toBool(), true);
    QCOMPARE(Context(&form, "mt4MotivationMessage").toString(), QStringLiteral("<b>Well done</b>"));
    // Checks that the context value really reaches the drawn item. A Quick item reports itself
    // visible when its ancestors are visible too, so rows expecting true also cover the items
    // around it.
    QQuickItem* payback = ZqTest::FindQuickItem(form.rootObject(), QStringLiteral("payback"));
    QVERIFY(payback);
    QTEST(payback->isVisible(), "payback");
}

// The session is built by hand and receives no instrument message, so the lookup finds nothing and
// the constructor returns early.
void tst_DealConfirmations::dealConfirmationWithoutInstrument()
{
    CIdsObject session(nullptr, nullptr);
    session.SetComponentProperties(m_block.get());
    session.SetSoundPlayer(m_player);
    m_player->played.clear();
    // Both limits are set, so an empty limit value below shows that the early return came before
    // the values were written.
    Gui::FormDealConfirmation form(
        &session, nullptr, Confirmation(1000, 0, 100, 100), WorkDealNewPosition, nullptr);
    // Titles are filled before the instrument lookup and must be there even so.
    QCOMPARE(Context(&form, "takeProfitTitleText").toString(), Text("id0764") + ": ");
    for (const char* name : { "transactionResultValueText", "takeProfitValueText", "stopLossValueText",
             "commissionValueText", "returnCommissionValueText", "priceValueText" })
        QVERIFY2(Context(&form, name).toString().isEmpty(), name);
    QVERIFY(form.rootObject());
    // The sound belongs to the session, not to the instrument, so it is played in this case as
    // well.
    QCOMPARE(m_player->played, QStringList { "ConfDeal.wav" });
}

void tst_DealConfirmations::closeConfirmationResult_data()
{
    QTest::addColumn<double>("result");
    QTest::addColumn<double>("payback");
    QTest::addColumn<QString>("link");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("sound");
    QTest::addColumn<double>("total");
    QTest::addColumn<bool>("profit");
    QTest::addColumn<bool>("share");
    // The position before the close carries a commission of 2.
    QTest::newRow("profit, link") << 12.5 << 0.5 << "https://share.example/s?a=1"
                                  << "id0359"
                                  << "ConfPlus.wav" << 11.0 << true << true;
    // Differs from the row above in the link alone: a profit without a sharing address must hide
    // the share item.
    QTest::newRow("profit, no link") << 12.5 << 0.5 << ""
                                     << "id0359"
                                     << "ConfPlus.wav" << 11.0 << true << false;
    // Title and sound follow the result, the profit flag follows the total: 3 + 0 - 2 = 1. So the
    // form speaks of no gain and still offers to share.
    QTest::newRow("zero result, payback above commission") << 0.0 << 3.0 << "https://share.example/s?a=1"
                                                           << "id0358"
                                                           << "ConfMinus.wav" << 1.0 << true << true;
    // 0.5 + 1.5 - 2 is exactly 0 in binary, so the row tests the border where the total stops
    // counting as profit.
    QTest::newRow("total exactly zero") << 1.5 << 0.5 << "https://share.example/s?a=1"
                                        << "id0359"
                                        << "ConfPlus.wav" << 0.0 << false << false;
    // 0 - 3 - 2 = -5; the link is set, so it is the loss that hides the share item.
    QTest::newRow("loss") << -3.0 << 0.0 << "https://share.example/s?a=1"
                          << "id0358"
                          << "ConfMinus.wav" << -5.0 << false << false;
}

void tst_DealConfirmations::closeConfirmationResult()
{
    QFETCH(double, result);
    QFETCH(double, payback);
    QFETCH(QString, link);
    // Has to precede the form, whose constructor reads the link once to decide whether sharing is
    // possible.
    SetSocialLink(link, QStringLiteral("https://broker.example"));
    auto session = NewSession();
    const CPositionNlf before = Position(10000, 1.5, 0.5);
    Deal::Properties deal;
    deal.SetRate(12345);
    // The confirmation's lot is the opposite of the held one, as for a full close; both limits are
    // left out.
    Gui::FormCloseConfirmation form(
        session.get(), &before, Confirmation(-10000, result, -1, -1, payback), &deal);
    QFETCH(QString, title);
    QCOMPARE(Context(&form, "profitLossValueTitle").toString(), Text(title.toLatin1().constData()));
    QFETCH(QString, sound);
    QCOMPARE(m_player->played, QStringList { sound });
    QCOMPARE(Context(&form, "profitLossValue").toDouble(), result);
    QCOMPARE(Context(&form, "returnedCommission").toDouble(), payback);
    // The records hold the sums as positive numbers, and the form shows the commission as a
    // negative one.
    QCOMPARE(Context(&form, "totalCommission").toDouble(), -2.0);
    QTEST(Context(&form, "totalResultValue").toDouble(), "total");
    QTEST(Context(&form, "isProfitTotalResult").toBool(), "profit");
    QCOMPARE(Context(&form, "isSocialGeneralLink").toBool(), !link.isEmpty());
    QCOMPARE(Context(&form, "currentPrice").toString(), QStringLiteral("1.2345"));
    QVERIFY(form.rootObject());
    // The item needs both a profit and a link, which the rows vary separately.
    QQuickItem* share = ZqTest::FindQuickItem(form.rootObject(), QStringLiteral("share"));
    QVERIFY(share);
    QTEST(share->isVisible(), "share");
}

// The position's own direction first, then the close, which deals against it: a server may give
// the confirmation's lot the close's sign or the position's.
void tst_DealConfirmations::closeConfirmationNamesBothSides_data()
{
    QTest::addColumn<bool>("hasPosition");
    QTest::addColumn<long long>("positionLot");
    QTest::addColumn<long long>("confirmationLot");
    QTest::addColumn<QString>("held");
    QTest::addColumn<QString>("close");

    QTest::newRow("long, close sold") << true << 10000LL << -10000LL << "id0352"
                                      << "id0353";
    QTest::newRow("short, close bought") << true << -10000LL << 10000LL << "id0353"
                                         << "id0352";
    // The lot of the confirmation repeats the sign of the position. Read by its own sign the close
    // would be a sale; the expected word is the purchase, derived from the held lot.
    QTest::newRow("short, lot with the position's sign") << true << -10000LL << -10000LL << "id0353"
                                                         << "id0352";
    // With no held lot to go by, the sign of the confirmation decides. The empty "held" column
    // also tells the test to expect a single part.
    QTest::newRow("no position: the confirmation's side") << false << 0LL << 10000LL << QString() << "id0352";
}

void tst_DealConfirmations::closeConfirmationNamesBothSides()
{
    QFETCH(bool, hasPosition);
    QFETCH(long long, positionLot);
    QFETCH(long long, confirmationLot);
    QFETCH(QString, held);
    QFETCH(QString, close);
    auto session = NewSession();
    const CPositionNlf before = Position(positionLot, 1.5, 0.5);
    // The position is built in all rows, but its address is passed just when the row has one;
    // otherwise the form gets null.
    Gui::FormCloseConfirmation form(
        session.get(), hasPosition ? &before : nullptr, Confirmation(confirmationLot, 5), nullptr);
    const QString text = Context(&form, "closeConfirmOperation").toString();
    // Must match the text that OperationText puts between the two halves, since the split below
    // depends on it.
    const QString separator = QStringLiteral(". ") + Text("id0762") + QStringLiteral(": ");
    const QStringList parts = text.split(separator);
    // One half reads as a side word, the amount, one more word, the "id0355" text and a price. The
    // amount may be written 10000 or with a comma, point, space or no-break space as group
    // separator.
    const QString word = QStringLiteral("(\\S+) 10[,. \\x{a0}]?000 \\S+ %1 ([0-9.]+)").arg(Text("id0355"));
    // The anchors make the whole half match, so stray text before or after it fails the test.
    const QRegularExpression side(QStringLiteral("^") + word + QStringLiteral("$"));
    QCOMPARE(parts.size(), held.isEmpty() ? 1 : 2);
    // The close is the last part in both cases, as the only one or as the second.
    const QRegularExpressionMatch closing = side.match(parts.last());
    QVERIFY2(closing.hasMatch(), qPrintable(text));
    QCOMPARE(closing.captured(1), Text(close.toLatin1().constData()));
    if (!held.isEmpty()) {
        const QRegularExpressionMatch position = side.match(parts.first());
        QVERIFY2(position.hasMatch(), qPrintable(text));
        QCOMPARE(position.captured(1), Text(held.toLatin1().constData()));
    }
}

void tst_DealConfirmations::shareLinkCarriesTheValues_data()
{
    QTest::addColumn<int>("site");
    QTest::addColumn<QString>("network");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("description");
    // The amount is the total the form will reach: 0.5 + 12.5 - 2 = 11, formatted by the same
    // function.
    const QString money = Model::ConversionModel::ToString(11.0, 2, false);
    // The address holds "&", "=" and "#", which would cut the query apart if the value were not
    // encoded as a whole.
    const QString site = QStringLiteral("https://broker.example/?a=1&b=#top");
    QTest::newRow("facebook") << int(Gui::FormCloseConfirmation::FacebookSocialSite) << "fb"
                              << Text("id1464").arg(money) << Text("id1463") << site;
    QTest::newRow("twitter") << int(Gui::FormCloseConfirmation::TwitterSocialSite) << "tw" << QString()
                             << QString() << Text("id1461").arg(money);
    QTest::newRow("vkontakte") << int(Gui::FormCloseConfirmation::VkontakteSocialSite) << "vk"
                               << Text("id1462").arg(money) << QString() << Text("id1465");
    // The value is outside the enum and must give the same texts as the first site.
    QTest::newRow("other value") << 7 << "fb" << Text("id1464").arg(money) << Text("id1463") << site;
}

void tst_DealConfirmations::shareLinkCarriesTheValues()
{
    QFETCH(int, site);
    // The link has a query item of its own, to show that the form adds to the query and does not
    // replace it.
    SetSocialLink(QStringLiteral("https://share.example/post?campaign=close"),
        QStringLiteral("https://broker.example/?a=1&b=#top"));
    auto session = NewSession();
    const CPositionNlf before = Position(10000, 1.5, 0.5);
    Gui::FormCloseConfirmation form(session.get(), &before, Confirmation(-10000, 12.5, -1, -1, 0.5), nullptr);
    // Must exist before the share call, or the link would go to the system browser.
    BrowserSpy browser;
    form.ShareResultForSocial(Gui::FormCloseConfirmation::SocialSites(site));
    // Checked before first(), which needs a list that is not empty.
    QCOMPARE(browser.opened.size(), 1);
    const QUrl url = browser.opened.first();
    QCOMPARE(url.host(), QStringLiteral("share.example"));
    QCOMPARE(url.path(), QStringLiteral("/post"));
    // The endpoint reads back exactly the values the form put in.
    const QUrlQuery query(url);
    // The item of the link itself has survived.
    QCOMPARE(query.queryItemValue(QStringLiteral("campaign"), QUrl::FullyDecoded), QStringLiteral("close"));
    QTEST(query.queryItemValue(QStringLiteral("social_network"), QUrl::FullyDecoded), "network");
    QCOMPARE(
        query.queryItemValue(QStringLiteral("profit_or_loss"), QUrl::FullyDecoded), QStringLiteral("profit"));
    QTEST(query.queryItemValue(QStringLiteral("title"), QUrl::FullyDecoded), "title");
    QTEST(query.queryItemValue(QStringLiteral("message"), QUrl::FullyDecoded), "message");
    QTEST(query.queryItemValue(QStringLiteral("description"), QUrl::FullyDecoded), "description");
    // One item from the link and five from the form. An unencoded "&" in a value would raise the
    // count.
    QCOMPARE(query.queryItems().size(), 6);
}

void tst_DealConfirmations::transactionReportStartsTheReport()
{
    SetSocialLink(QString(), QString());
    // Declared before the session, so it is destroyed after it and the session's parent widget
    // stays valid.
    WindowEvents window;
    auto session = NewSession(&window);
    Gui::FormCloseConfirmation* form
        = new Gui::FormCloseConfirmation(session.get(), nullptr, Confirmation(-10000, 5), nullptr);
    Gui::ResizableQmlFormDialog dialog(nullptr, form);
    dialog.show();
    // The scene must be laid out and shown before the item has a position to click on.
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QQuickItem* link = ZqTest::FindQuickItem(form->rootObject(), QStringLiteral("reportLink"));
    QVERIFY(link);
    // Attached before the click, so that the rejection it causes is counted.
    QSignalSpy rejected(form, &Gui::BaseQmlForm::Reject);
    // The scene of a Quick widget starts at the widget's own corner, so scene coordinates serve
    // directly as the click position.
    const QPoint centre = link->mapToScene(QPointF(link->width() / 2, link->height() / 2)).toPoint();
    QTest::mouseClick(form, Qt::LeftButton, Qt::NoModifier, centre);
    // The form posts the event, so it arrives when the event loop runs; the macro runs the loop
    // until then.
    QTRY_COMPARE(window.posted.size(), 1);
    QCOMPARE(window.posted.first(), qMakePair(64010, 4));
    // The same click also closes the form, and does so once.
    QCOMPARE(rejected.count(), 1);
}

void tst_DealConfirmations::stoppedSessionClosesConfirmations()
{
    // Locals go in reverse order, so both forms are gone before the session they are connected to.
    auto session = NewSession();
    Gui::FormDealConfirmation deal(session.get(), nullptr, Confirmation(1000), WorkDealNewPosition, nullptr);
    Gui::FormCloseConfirmation close(session.get(), nullptr, Confirmation(-1000), nullptr);
    QSignalSpy dealClosed(&deal, &Gui::BaseQmlForm::Reject);
    QSignalSpy closeClosed(&close, &Gui::BaseQmlForm::Reject);
    // Signals are public, so the test can raise the stop itself. The counts are read without
    // running the event loop, so the forms must react during the emit.
    emit session->StopSession(1);
    QCOMPARE(dealClosed.count(), 1);
    QCOMPARE(closeClosed.count(), 1);
}

void tst_DealConfirmations::limitConfirmationShowsTheNewLimits_data()
{
    QTest::addColumn<int>("takeProfit"); // hundredths, -1 for none
    QTest::addColumn<int>("stopLoss");
    QTest::addColumn<QString>("profitText"); // "" for the coloured amount
    QTest::addColumn<QString>("lossText");
    QTest::newRow("both set") << 2550 << 1200 << ""
                              << "";
    QTest::newRow("take profit only") << 2550 << -1 << ""
                                      << "id1189";
    // An empty text column means that the coloured amount is expected; a key means the text for no
    // limit.
    QTest::newRow("neither") << -1 << -1 << "id1188"
                             << "id1189";
}

void tst_DealConfirmations::limitConfirmationShowsTheNewLimits()
{
    QFETCH(int, takeProfit);
    QFETCH(int, stopLoss);
    auto session = NewSession();
    const CPositionNlf position = Position(10000, 0, 0);
    // The position and the confirmation have the same positive lot, as changing limits does not
    // change the direction.
    Gui::FormLimitConfirmation form(session.get(), position, Confirmation(10000, 0, takeProfit, stopLoss));
    QCOMPARE(m_player->played, QStringList { "ConfDeal.wav" });
    const QString operation = Context(&form, "limitConfirmOperation").toString();
    // A positive lot gives the "id1183" word at the start, and the "id1185" text must follow in
    // the same description.
    QVERIFY2(operation.startsWith(Text("id1183") + QLatin1Char(' ')), qPrintable(operation));
    QVERIFY(operation.contains(Text("id1185")));
    QFETCH(QString, profitText);
    QFETCH(QString, lossText);
    // Dividing by 100.0 turns hundredths into money without losing the fraction: 2550 becomes
    // 25.5.
    QCOMPARE(Context(&form, "limitProfitConfirm").toString(),
        profitText.isEmpty()
            ? Model::ConversionModel::ToColoredSystemString(takeProfit / 100.0, 2, false, true)
            : Text(profitText.toLatin1().constData()));
    QCOMPARE(Context(&form, "limitLossConfirm").toString(),
        lossText.isEmpty() ? Model::ConversionModel::ToColoredSystemString(stopLoss / 100.0, 2, false, true)
                           : Text(lossText.toLatin1().constData()));
    QVERIFY(form.rootObject());
}

void tst_DealConfirmations::confirmationsDrawWhole_data()
{
    // The number selects the form built in the test: 0 for a deal, 1 for a close, and the last
    // branch for the limits.
    QTest::addColumn<int>("kind");
    QTest::newRow("deal") << 0;
    QTest::newRow("close") << 1;
    QTest::newRow("limit") << 2;
}

// Shown as the desk shows them, every row of the window holds pixels of the form: none is left
// black below a first, smaller frame.
void tst_DealConfirmations::confirmationsDrawWhole()
{
    QFETCH(int, kind);
    auto session = NewSession();
    // The lot is positive, and the confirmations below add to it, close it or keep it, to suit
    // each form.
    const CPositionNlf position = Position(10000, 3, 0);
    Gui::BaseQmlForm* form = nullptr;
    if (kind == 0)
        form = new Gui::FormDealConfirmation(
            session.get(), &position, Confirmation(10000, 0, 2550, 1200), WorkDealIncrease, nullptr);
    else if (kind == 1)
        form = new Gui::FormCloseConfirmation(session.get(), &position, Confirmation(-10000, 5), nullptr);
    else
        form = new Gui::FormLimitConfirmation(session.get(), position, Confirmation(10000, 0, 2550, 1200));
    Gui::ResizableQmlFormDialog dialog(nullptr, form);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QQuickItem* root = form->rootObject();
    QVERIFY(root);
    // The dialog takes its size from the root item, and the resize may need turns of the event
    // loop, so the comparison is retried.
    QTRY_COMPARE(dialog.size(), QSize(int(root->width()), int(root->height())));
    // The form has to fill the dialog with no margin, or rows outside it would be counted too.
    QCOMPARE(form->geometry(), dialog.rect());
    QVERIFY2(root->height() > 130, qPrintable(QString::number(root->height())));
    const auto blackRows = [&dialog, form] {
        QImage image;
        // On X11 the pixels are read from the screen, so they include what the window system
        // really shows. On other platforms the form's own framebuffer stands in.
        if (QGuiApplication::platformName() == QLatin1String("xcb"))
            image = dialog.screen()->grabWindow(dialog.winId()).toImage();
        else
            image = form->grabFramebuffer();
        image = image.convertToFormat(QImage::Format_RGB32);
        // A failed grab gives -1, which is not the expected 0, so the macro below tries again
        // instead of passing.
        int rows = image.isNull() ? -1 : 0;
        for (int y = 0; y < image.height(); ++y) {
            // A row counts as black when all its pixels are; the inner loop stops at the first
            // that is not. The mask ignores the alpha byte.
            bool black = true;
            for (int x = 0; x < image.width() && black; ++x)
                black = (image.pixel(x, y) & 0xffffff) == 0;
            rows += black ? 1 : 0;
        }
        return rows;
    };
    // A frame may be drawn late, so the grab is repeated until no black row is left or ten seconds
    // have passed.
    QTRY_COMPARE_WITH_TIMEOUT(blackRows(), 0, 10000);
}

// The moc output is included after this line because classes with Q_OBJECT are defined in this
// source and not in a header.
QTEST_MAIN(tst_DealConfirmations)
#include "tst_dealconfirmations.moc"

#include "common/settings/csettingsio.h"
#include "modules/dealing/core/deliverers/dummyinstrumentsubscriber.h"
#include "modules/dealing/core/instruments/item.h"
#include "modules/dealing/frontend/deal/helpers/dealformfunctions.h"
#include "modules/dealing/frontend/deal/helpers/instrumentformhelper.h"
#include "modules/dealing/frontend/deal/helpers/resourceinstrumentformhelper.h"
#include "modules/dealing/frontend/deal/models/instrumentquickselectionlistmodel.h"
#include "modules/dealing/frontend/deal/models/lotquickselectionitem.h"
#include "modules/dealing/frontend/deal/models/lotquickselectionlistmodel.h"
#include "modules/dealing/module/cidsmodule.h"
#include "modules/dealing/protocol/cidsstreampacket.h"
#include "modules/dealing/session/object/cidsobject.h"
#include "modules/dealing/session/tests/sessiontestkit.h"
#include "testsupport/fakecore.h"

#include <QAbstractItemModelTester>
#include <QLocale>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

namespace {

QString Text(const char* key)
{
    return GetModule()->tr(key);
}

// A number text written with "," and "." in the system's separators.
QString Local(QString text)
{
    // The placeholder keeps the two separators apart. With a decimal comma and a grouping point,
    // 1,234.50 becomes 1.234,50; replacing directly would let the second step also convert the
    // characters written by the first.
    text.replace(QLatin1Char(','), QChar(0x1));
    text.replace(QLatin1Char('.'), QLocale::system().decimalPoint());
    text.replace(QChar(0x1), QLocale::system().groupSeparator());
    return text;
}

// Builds an item from a settings record, with no connection behind it. The alias is always the
// identifier plus /USD, so EUR gives EUR/USD; only the lot step and the commission vary freely
// between rows. The caller owns the result.
std::unique_ptr<instruments::Item> Instrument(const QString& identifier, long long step, double commission)
{
    Common::CSettingsIO record(Common::CSettings::Create, QStringLiteral("Instr"));
    record.SetAttribute(QStringLiteral("Id"), identifier);
    record.SetAttribute(QStringLiteral("Alias"), identifier + QStringLiteral("/USD"));
    record.SetAttribute<int>(QStringLiteral("Reverse"), 1);
    record.SetAttribute<int>(QStringLiteral("Divider"), 10000);
    record.SetAttribute(QStringLiteral("StepLot"), step);
    record.SetAttribute(QStringLiteral("Commiss"), commission);
    return std::make_unique<instruments::Item>(
        nullptr, record, std::make_shared<IdsModule::DummyInstrumentSubscriber>());
}

// What a making form announces to its quick selections.
class RangeSource : public QObject
{
    Q_OBJECT
signals:
    void UpdateMinMaxLotValues(long long minimal, long long maximal);
};

} // namespace

// The instrument texts of the trade forms, the direction helpers and the lot and instrument quick
// selections.
class tst_DealFormParts : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void instrumentTexts_data();
    void instrumentTexts();
    void directionHelpers();
    void lotItemsFollowTheRange_data();
    void lotItemsFollowTheRange();
    void lotListRowsAndChanges();
    void instrumentListTakesTheFirstInstruments_data();
    void instrumentListTakesTheFirstInstruments();

private:
    // A member rather than a local of initTestCase, so the core outlives that function and is
    // there for every test.
    ZqTest::FakeCore m_core;
};

void tst_DealFormParts::initTestCase()
{
    // Set before the load, so messages raised while the module starts already have a receiver.
    m_core.setReceiver([](void* object, unsigned message, ZQ_WPARAM p1, ZQ_LPARAM p2) {
        return ::ReceiveMessage(object, message, p1, p2);
    });
    // If this fails, Qt Test runs none of the test functions.
    QVERIFY(m_core.load<CModule>());
}

// The commission texts show commission times lot step with two decimals: 0.0002 * 1000 gives 0.20.
// The last text has the same wording with the amount forced to 0.00.
void tst_DealFormParts::instrumentTexts_data()
{
    QTest::addColumn<QString>("identifier"); // empty: no instrument
    QTest::addColumn<long long>("step");
    QTest::addColumn<double>("commission");
    QTest::addColumn<bool>("rises");
    QTest::addColumn<QStringList>("texts"); // keys are translated; "-" is a null text

    // wizard description, wizard name, alias, commission name, wizard commission, confirmation
    // commission, confirmation commission without commission
    QTest::newRow("currency pair") << "EUR" << 1000LL << 0.0002 << true
                                   << QStringList { "%id0158|EUR/USD|EUR|USD", "EUR", "EUR/USD", "EUR",
                                          "0.20 %id0312 1,000 EUR", "0.20 %id0769 1,000 EUR",
                                          "0.00 %id0769 1,000 EUR" };
    // Direction affects only the detailed description, which switches from id0158 to id0159.
    QTest::newRow("currency pair, falling")
        << "EUR" << 1000LL << 0.0002 << false
        << QStringList { "%id0159|EUR/USD|EUR|USD", "EUR", "EUR/USD", "EUR", "0.20 %id0312 1,000 EUR",
               "0.20 %id0769 1,000 EUR", "0.00 %id0769 1,000 EUR" };
    // A resource has no detailed description, and its alias stands wherever a currency pair shows
    // the bare identifier.
    QTest::newRow("resource, one unit")
        << "XAU" << 1LL << 2.5 << true
        << QStringList { "-", "XAU/USD", "XAU/USD", "XAU/USD", "2.50 %id0318 1 XAU/USD",
               "2.50 %id0773 1 XAU/USD", "0.00 %id0773 1 XAU/USD" };
    // More than one unit selects other text keys than a single unit does, id0319 and id0774 here.
    // The amount is 0.125 * 10 = 1.25.
    QTest::newRow("resource, several units")
        << "XAG" << 10LL << 0.125 << true
        << QStringList { "-", "XAG/USD", "XAG/USD", "XAG/USD", "1.25 %id0319 10 XAG/USD",
               "1.25 %id0774 10 XAG/USD", "0.00 %id0774 10 XAG/USD" };
    // Step 0 shares the wording of one unit, and the product makes the commission 0.00 even though
    // the rate is 2.5.
    QTest::newRow("resource, step 0")
        << "XAU" << 0LL << 2.5 << true
        << QStringList { "-", "XAU/USD", "XAU/USD", "XAU/USD", "0.00 %id0318 0 XAU/USD",
               "0.00 %id0773 0 XAU/USD", "0.00 %id0773 0 XAU/USD" };
    QTest::newRow("no instrument") << QString() << 0LL << 0.0 << true
                                   << QStringList { "-", "-", "-", "-", "-", "-", "-" };
}

void tst_DealFormParts::instrumentTexts()
{
    QFETCH(QString, identifier);
    QFETCH(long long, step);
    QFETCH(double, commission);
    QFETCH(bool, rises);
    QFETCH(QStringList, texts);
    // The helper gets only a raw pointer. Since item is declared first, it is destroyed after the
    // helper. With no instrument, Create receives null and must still return a usable helper.
    const auto item = identifier.isEmpty() ? nullptr : Instrument(identifier, step, commission);
    const auto helper = IdsModule::InstrumentFormHelper::Create(item.get());
    QCOMPARE(helper->GetInstrument(), item.get());
    // Texts are compared by index, so this order must match the order of the texts in the data
    // rows.
    const QStringList got { helper->GetWizardFormDealDetailedDescription(rises),
        helper->GetWizardFormInstrumentName(), helper->GetWizardFormInstrumentAlias(),
        helper->GetCommissionInstrumentName(), helper->GetWizardFormCommission(),
        helper->GetDealConfirmationFormCommission(false), helper->GetDealConfirmationFormCommission(true) };
    for (int i = 0; i < texts.size(); ++i) {
        QString expected = texts[i];
        if (expected == QLatin1String("-")) {
            // Stricter than isEmpty: an empty but non-null string fails. The message gives the
            // index and the text found.
            QVERIFY2(got[i].isNull(), qPrintable(QString::number(i) + QLatin1Char(' ') + got[i]));
            continue;
        }
        // A key followed by | parts is a translated pattern with three arguments:
        // "%id0158|EUR/USD|EUR|USD" looks up id0158 and fills in the rest. The three-argument
        // arg() replaces in one pass, so inserted text is not scanned for markers again.
        if (expected.startsWith(QLatin1Char('%')) && expected.contains(QLatin1Char('|'))) {
            const QStringList parts = expected.mid(1).split(QLatin1Char('|'));
            expected = Text(parts[0].toLatin1().constData()).arg(parts[1], parts[2], parts[3]);
        } else {
            // Otherwise the text is handled word by word: in "0.20 %id0312 1,000 EUR" the key is
            // translated and the other words get the system's separators. Splitting comes before
            // translation, so a translation may itself contain spaces.
            QStringList words = expected.split(QLatin1Char(' '));
            for (QString& word : words)
                word = word.startsWith(QLatin1Char('%')) ? Text(word.mid(1).toLatin1().constData())
                                                         : Local(word);
            expected = words.join(QLatin1Char(' '));
        }
        QCOMPARE(got[i], expected);
    }
}

void tst_DealFormParts::directionHelpers()
{
    QCOMPARE(Private::GetDealDirectionName(DealBuy), Text("id0302"));
    QCOMPARE(Private::GetDealDirectionName(DealSell), Text("id0303"));
    QVERIFY(Private::GetDealDirectionName(DealUnknown).isEmpty());
    // Zero counts as a buy and only negative amounts as a sell; the closing direction is the exact
    // opposite, so zero closes with a sell.
    QCOMPARE(Private::GetDealDirection(0), DealBuy);
    QCOMPARE(Private::GetDealDirection(-1), DealSell);
    QCOMPARE(Private::GetClosingDealDirection(0), DealSell);
    QCOMPARE(Private::GetClosingDealDirection(-1000), DealBuy);
    // A known direction decides the sign whatever the input's sign, so buying -1000 gives 1000. An
    // unknown direction leaves the value as it is.
    QCOMPARE(Private::GetSignedLotValue(DealSell, 1000), -1000.0);
    QCOMPARE(Private::GetSignedLotValue(DealBuy, -1000), 1000.0);
    QCOMPARE(Private::GetSignedLotValue(DealUnknown, -1000), -1000.0);
    for (WORK_DEAL_OPEARTION operation : { WorkDealIncrease, WorkDealNewPosition })
        QVERIFY(!Private::NeedPaybackCommission(operation));
    // WorkDealNone falls on the payback side, together with the operations that close or reverse.
    for (WORK_DEAL_OPEARTION operation :
        { WorkDealClose, WorkDealPartialClose, WorkDealReversal, WorkDealNone })
        QVERIFY(Private::NeedPaybackCommission(operation));
    // Null and blank-only input gives a null string; other text gains one trailing space and keeps
    // its leading ones.
    QVERIFY(Private::AddSpaceToString(QString()).isNull());
    QVERIFY(Private::AddSpaceToString(QStringLiteral("   ")).isNull());
    QCOMPARE(Private::AddSpaceToString(QStringLiteral("abc")), QStringLiteral("abc "));
    QCOMPARE(Private::AddSpaceToString(QStringLiteral(" a")), QStringLiteral(" a "));
}

// The item under test always holds 30000, so these rows probe both bounds. They are inclusive: a
// maximum of 30000 enables it, 29999 does not.
void tst_DealFormParts::lotItemsFollowTheRange_data()
{
    QTest::addColumn<long long>("minimal");
    QTest::addColumn<long long>("maximal");
    QTest::addColumn<bool>("enabled");
    QTest::newRow("inside") << 1000LL << 50000LL << true;
    QTest::newRow("at the top") << 1000LL << 30000LL << true;
    QTest::newRow("at the bottom") << 30000LL << 90000LL << true;
    QTest::newRow("above the top") << 1000LL << 29999LL << false;
    QTest::newRow("below the bottom") << 30001LL << 90000LL << false;
    QTest::newRow("empty range") << 1000LL << 0LL << false;
}

void tst_DealFormParts::lotItemsFollowTheRange()
{
    QFETCH(long long, minimal);
    QFETCH(long long, maximal);
    QFETCH(bool, enabled);
    RangeSource form;
    Model::LotQuickSelectionItem item(30000, 30, QStringLiteral("(%1%)"), &form);
    // The item lives on the stack, so it is left without a parent. Signal connections do not
    // depend on parentage, and the emits below still reach it.
    item.setParent(nullptr);
    QCOMPARE(item.name(), Local(QStringLiteral("30,000")));
    QCOMPARE(item.multiplier(), QStringLiteral("(30%)"));
    // An item starts disabled until a range has been announced.
    QVERIFY(!item.enabledSelector());
    QSignalSpy changed(&item, &Model::LotQuickSelectionItem::dataChanged);
    emit form.UpdateMinMaxLotValues(minimal, maximal);
    QCOMPARE(item.enabledSelector(), enabled);
    // The change signal follows the enabled state, not the announcement: an item that stays
    // disabled reports nothing.
    QCOMPARE(changed.count(), enabled ? 1 : 0);
    // Announcing the same range again must not add a signal.
    emit form.UpdateMinMaxLotValues(minimal, maximal);
    QCOMPARE(changed.count(), enabled ? 1 : 0);
}

void tst_DealFormParts::lotListRowsAndChanges()
{
    RangeSource form;
    auto* model = new Model::LotQuickSelectionListModel(&form);
    // Checks the model's consistency as rows are added and changed, reporting problems as test
    // failures.
    QAbstractItemModelTester tester(model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    // -1 means that no default lot has been set.
    QCOMPARE(model->GetDefaultLotValue(), -1LL);
    model->SetDefaultLotValue(5000);
    QCOMPARE(model->GetDefaultLotValue(), 5000LL);
    for (int percent : { 10, 20, 30 })
        model->AppendItem(percent * 1000, percent, QStringLiteral("(%1%)"));
    QCOMPARE(model->count(), 3);
    QCOMPARE(model->rowCount(), 3);
    // Items belong to the form, not to the model.
    QCOMPARE(model->get(0)->parent(), &form);
    QVERIFY(!model->get(-1));
    QVERIFY(!model->get(3));
    // The role numbers are written out because the data() calls below use them; 36, just past the
    // last role, must give an invalid value.
    QCOMPARE(model->roleNames().value(33), QByteArray("name"));
    QCOMPARE(model->roleNames().value(34), QByteArray("multiplier"));
    QCOMPARE(model->roleNames().value(35), QByteArray("enabledSelector"));
    QCOMPARE(model->data(model->index(1), 34).toString(), QStringLiteral("(20%)"));
    QVERIFY(!model->data(model->index(1), 36).isValid());

    // A direction change gives new lots; the range announced after it greys the largest.
    QSignalSpy rows(model, &QAbstractItemModel::dataChanged);
    // Items are found by percentage, not by row: 30 matches row 2. An unknown percentage returns
    // false and emits nothing, so the count below stays at 1.
    QVERIFY(model->ChangeItem(30, 60000));
    QVERIFY(!model->ChangeItem(40, 1));
    QCOMPARE(rows.count(), 1);
    QCOMPARE(rows.first().at(0).toModelIndex().row(), 2);
    QCOMPARE(model->data(model->index(2), 33).toString(), Local(QStringLiteral("60,000")));
    QCOMPARE(model->data(model->index(2), 34).toString(), QStringLiteral("(30%)"));
    // 10000 and 20000 fit the range while 60000 does not. The old lot of 30000 would have fitted,
    // so this also proves that the check uses the changed value.
    emit form.UpdateMinMaxLotValues(1000, 50000);
    QCOMPARE(model->data(model->index(0), 35).toBool(), true);
    QCOMPARE(model->data(model->index(1), 35).toBool(), true);
    QCOMPARE(model->data(model->index(2), 35).toBool(), false);
}

// The fixture holds four instruments, so 10 asks for more than exist. The test uses the number of
// titles; the names and their order are taken from the session.
void tst_DealFormParts::instrumentListTakesTheFirstInstruments_data()
{
    QTest::addColumn<int>("n");
    QTest::addColumn<QStringList>("titles");
    QTest::newRow("none") << 0 << QStringList {};
    QTest::newRow("two") << 2 << QStringList { "EUR", "JPY" };
    QTest::newRow("more than there are") << 10 << QStringList { "EUR", "JPY", "EURJPY", "XAU" };
}

void tst_DealFormParts::instrumentListTakesTheFirstInstruments()
{
    QFETCH(int, n);
    QFETCH(QStringList, titles);
    QFile file(QStringLiteral(ZQ_PROTOCOL_FIXTURES "/instruments_90.bin"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    CIdsObject session(nullptr, nullptr);
    CIdsStreamPacket packet = SessionTest::Received(90, file.readAll());
    // Hands the recorded packet to the session as if it had arrived on the data connection, which
    // fills the instrument list.
    session.ReciveIDSMessage(packet, DataConnect);
    QCOMPARE(session.GetCountListInstrument(), 4);

    QObject form;
    auto* model = new Model::InstrumentQuickSelectionListModel(&form);
    QAbstractItemModelTester tester(model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    model->FillByFirstInstruments(&session, (unsigned long)n);
    QStringList got;
    for (int row = 0; row < model->rowCount(); ++row)
        got << model->data(model->index(row), 33).toString();
    // The list is in the session's display order; its first n are the titles.
    QStringList expected;
    // The request is capped at what the session has: 10 becomes 4, and 0 leaves the list empty.
    for (int i = 0; i < std::min(n, session.GetCountListInstrument()); ++i)
        expected << session.GetInstruments().at(i)->GetAlias();
    QCOMPARE(got, expected);
    QCOMPARE(got.size(), titles.size());
    // One row past the end yields an invalid index, for which data() must return an invalid value;
    // with n = 0 this is row 0 of an empty model.
    QVERIFY(!model->data(model->index(model->rowCount()), 33).isValid());
    QCOMPARE(model->roleNames().value(33), QByteArray("title"));
}

// The moc include that follows is needed because classes with Q_OBJECT are declared in this source
// file itself.
QTEST_MAIN(tst_DealFormParts)
#include "tst_dealformparts.moc"

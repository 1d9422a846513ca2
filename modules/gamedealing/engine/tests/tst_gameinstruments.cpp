/*
 * Checks the built-in instrument list, the quote subscriptions built on it and the two-interval
 * leverage table against fixed expected values. Each test builds its own instruments or
 * TestWorker, so no quote carries over from one test to another. Quotes go in through the worker
 * or ChangeQuote and are read back by instrument id. The two XML tests save into a settings tree,
 * serialize it, lint the text and then search that text for the expected items.
 */
#include "common/settings/csettingsio.h"
#include "modules/gamedealing/engine/leverage/gmxmlleverageinitinterface.h"
#include "modules/gamedealing/engine/servdealingexception.h"
#include "modules/gamedealing/engine/tests/testworker.h"

#include <QRegularExpression>
#include <QtTest>

#include <cstring>

// The thirteen game instruments, their quote subscriptions and the game's leverage table.
class tst_GameInstruments : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test pairs this slot with builtInTable by the _data suffix and runs the test once per
    // row, so the two names must change together.
    void builtInTable_data();
    void builtInTable();
    void coreKey();
    void instrumentListPassesXmllint();
    void quotesAndBasePrices();
    void quoteForAnotherObjectChangesNothing();
    void unknownInstrument();
    void leverageTableIterator();
    void leverageTablePassesXmllint();
};

// Covers nine of the thirteen instruments. Index is the position in the list and id is the
// instrument's own number; they part after EURCHF, as AUD sits at index 8 with id 11. Values in a
// row must follow the column order and types declared here.
void tst_GameInstruments::builtInTable_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("identifier");
    QTest::addColumn<int>("id");
    QTest::addColumn<int>("digits");
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("cross");
    QTest::addColumn<QString>("names");
    QTest::addColumn<QString>("alias");

    QTest::newRow("CHF") << 0 << "CHF" << 0 << 4 << 1 << false << "USD CHF"
                         << "USD/CHF";
    QTest::newRow("EUR") << 1 << "EUR" << 1 << 4 << 1 << false << "EUR USD"
                         << "EUR/USD";
    QTest::newRow("JPY") << 3 << "JPY" << 3 << 2 << 1 << false << "USD JPY"
                         << "USD/JPY";
    QTest::newRow("EURJPY") << 4 << "EURJPY" << 4 << 2 << 1 << true << "EUR JPY"
                            << "EUR/JPY";
    QTest::newRow("EURCHF") << 5 << "EURCHF" << 5 << 4 << 1 << true << "EUR CHF"
                            << "EUR/CHF";
    QTest::newRow("AUD") << 8 << "AUD" << 11 << 4 << 1 << false << "AUD USD"
                         << "AUD/USD";
    QTest::newRow("CADJPY") << 10 << "CADJPY" << 21 << 2 << 1 << true << "CAD JPY"
                            << "CAD/JPY";
    QTest::newRow("XAGUSD") << 11 << "XAGUSD" << 26 << 2 << 2 << false << "XAGUSD USD"
                            << "Silver";
    QTest::newRow("XAUUSD") << 12 << "XAUUSD" << 27 << 2 << 2 << false << "XAUUSD USD"
                            << "Gold";
}

void tst_GameInstruments::builtInTable()
{
    QFETCH(int, index);
    QFETCH(QString, identifier);
    QFETCH(int, id);
    QFETCH(int, digits);
    QFETCH(int, type);
    QFETCH(bool, cross);
    QFETCH(QString, names);
    QFETCH(QString, alias);

    const auto instruments = ArenaDealing::CreateInstruments();
    QCOMPARE(instruments.size(), size_t(13));
    const auto& i = instruments[size_t(index)];
    QCOMPARE(i->GetIdentifier(), identifier);
    QCOMPARE(i->GetInstrId(), id);
    QCOMPARE(i->GetNumDig(), digits);
    QCOMPARE(i->GetInstrumentType(), type);
    QCOMPARE(i->IsCross(), cross);
    QString first;
    QString second;
    i->GetFullTwoName(first, second);
    QCOMPARE(first + " " + second, names);
    QCOMPARE(i->GetAlias(), alias);
    // For type 2, the metals, the deal limit equals the instrument's own maximum lot; type 1 has
    // the fixed limit of 50000000.
    QCOMPARE(i->GetMaxLotDeal(), type == 2 ? i->GetMaxLot() : 50000000);
}

// Compares the key byte for byte, so unused bytes and any padding must be zero as well as the
// named parts being right.
void tst_GameInstruments::coreKey()
{
    const coreNameInstrument key = ArenaDealing::CreateInstruments()[4]->GetCoreNameInstrument();
    unsigned char expected[sizeof(coreNameInstrument)] = {};
    const char16_t name[] = u"EURJPY";
    // Six UTF-16 characters take 12 bytes; the terminator needs no copy because the buffer is
    // already zeroed.
    std::memcpy(expected, name, 12);
    std::memcpy(expected + 510, "Mid", 3);
    expected[765] = 'I';
    QCOMPARE(QByteArray(reinterpret_cast<const char*>(&key), sizeof key),
        QByteArray(reinterpret_cast<const char*>(expected), sizeof expected));
}

void tst_GameInstruments::instrumentListPassesXmllint()
{
    TestWorker worker;
    Common::CSettingsIO tree(Common::CSettings::Create, QStringLiteral("Note"));
    worker.Subscriptions().SaveTo(tree);
    const QString xml = Serialized(tree);
    QCOMPARE(Lint(xml), QString());
    QCOMPARE(xml.count(QStringLiteral("<InstrItem ")), 13);
    // If no element matches, captured(0) is empty and the first attribute check below fails.
    const QString gold
        = QRegularExpression(QStringLiteral("<InstrItem [^>]*Id=\"XAUUSD\"[^>]*>")).match(xml).captured(0);
    // The leading space added to each attribute in the search makes it match a whole name: without
    // it, Lot="1" would also be found inside MinLot="1".
    for (const char* attribute : { "Id=\"XAUUSD\"", "CrossQuote=\"\"", "Divider=\"100\"", "Reverse=\"1\"",
             "InstrId=\"27\"", "BaseVal=\"XAU\"", "QuoteVal=\"USD\"", "Alias=\"Gold\"", "Units=\"\"",
             "MinLot=\"1\"", "MaxLot=\"1000\"", "MaxLotDeal=\"1000\"", "StepLot=\"1\"", "Commiss=\"0.65\"",
             "MinLimitPL=\"2\"", "Lot=\"1\"", "UseLeverage=\"0\"" })
        QVERIFY2(gold.contains(QLatin1String(" ") + attribute), attribute);
    const QRegularExpression ids(QStringLiteral("InstrId=\"(\\d+)\""));
    QStringList order;
    for (auto m = ids.globalMatch(xml); m.hasNext();)
        order << m.next().captured(1);
    // Saved order is list order, which here is also ascending id; the gaps, such as 6 and 7, are
    // ids with no instrument.
    QCOMPARE(order.join(','), QStringLiteral("0,1,2,3,4,5,8,9,11,14,21,26,27"));
}

void tst_GameInstruments::quotesAndBasePrices()
{
    TestWorker worker;
    subs::CListSubscruber& list = worker.Subscriptions();
    double price = 0;
    int points = 0;
    // Until a quote arrives the lookup returns false and the base price is 0, even for JPY, whose
    // base price is 1 once quoted.
    QVERIFY(!list.GetValueForId(1, price, points));
    QCOMPARE(list.getBasePriceInstrument(1), 0.0);
    QCOMPARE(list.getBasePriceInstrument(3), 0.0);

    worker.Quote("EUR", 1.25678);
    QVERIFY(list.GetValueForId(1, price, points));
    QCOMPARE(price, 1.25678);
    // Points are the price scaled by the instrument's digits and rounded: 1.25678 with 4 digits is
    // 12567.8, giving 12568, while the price itself stays unrounded.
    QCOMPARE(points, 12568);

    worker.Quote("EUR", 1.25);
    worker.Quote("JPY", 101.5);
    worker.Quote("CHF", 0.9);
    // With USD as the second currency the base price is the quote itself. The crosses 4 and 5 take
    // the EUR quote, 1.25, though neither has a quote of its own. Pairs that start with USD give
    // 1, and so does the unknown id 99.
    QCOMPARE(list.getBasePriceInstrument(1), 1.25);
    QCOMPARE(list.getBasePriceInstrument(4), 1.25);
    QCOMPARE(list.getBasePriceInstrument(5), 1.25);
    QCOMPARE(list.getBasePriceInstrument(3), 1.0);
    QCOMPARE(list.getBasePriceInstrument(0), 1.0);
    QCOMPARE(list.getBasePriceInstrument(99), 1.0);
    // Passing true yields the inverse of the quote, here 1 / 101.5.
    QCOMPARE(list.getSubsForId(3)->GetLastValue(true), 1.0 / 101.5);
}

// ChangeQuote returns 1 when it ignores a call and 0 when it accepts one. The address of a local
// int matches no subscription, and a null bar is ignored even for a valid one; neither may mark an
// item as ready.
void tst_GameInstruments::quoteForAnotherObjectChangesNothing()
{
    TestWorker worker;
    const coreCalcDpa bar { 1, 1.3, 1.3, 1.3, 1.3, 0 };
    int other = 0;
    QCOMPARE(worker.Subscriptions().ChangeQuote(&other, &bar), 1);
    QCOMPARE(worker.Subscriptions().ChangeQuote(worker.Subscriptions().getSubsForId(1), nullptr), 1);
    for (const auto& item : worker.Subscriptions().Items())
        QVERIFY(!item->IsQuoteReady());
    QCOMPARE(worker.Subscriptions().ChangeQuote(worker.Subscriptions().getSubsForId(1), &bar), 0);
    QVERIFY(worker.Subscriptions().getSubsForId(1)->IsQuoteReady());
}

// Id 6 lies in a gap of the id list. The lookups report it with a null or false result, but
// GetPrecision throws, so its callers need a known id or a handler.
void tst_GameInstruments::unknownInstrument()
{
    TestWorker worker;
    QVERIFY(!worker.Subscriptions().getSubsForId(6));
    QVERIFY(!worker.Subscriptions().GetInstrumentForId(6));
    QString first;
    QString second;
    QVERIFY(!worker.Subscriptions().GetFullTwoName(6, first, second));
    QCOMPARE(worker.Subscriptions().GetPrecision(27), 2);
    QVERIFY_THROWS_EXCEPTION(InstrException, worker.Subscriptions().GetPrecision(6));
}

void tst_GameInstruments::leverageTableIterator()
{
    const Leverage::GMXmlLeverageInitInterface table(ArenaDealing::CreateInstruments());
    QStringList entries;
    for (auto it = table.GetIterator(); it->IsValid(); it->GoToNext()) {
        const Leverage::CLeverageItem item = it->GetCurrentIntervalSettings();
        // Fixed notation without decimals keeps large bounds such as 2147483647 out of exponent
        // form, which the text comparisons rely on.
        entries << QStringLiteral("%1 %2 %3 %4 %5")
                       .arg(it->GetCurrentInstrumentId())
                       .arg(item.GetStart(), 0, 'f', 0)
                       .arg(item.GetStop(), 0, 'f', 0)
                       .arg(item.GetLeverage())
                       .arg(item.GetMarginRequirement());
    }
    // Two intervals times 13 instruments give 26 entries, with all instruments of the first
    // interval before the second. Silver, at index 11, therefore returns at 13 + 11 = 24. Currency
    // pairs carry a leverage and zero margin, metals the reverse; above 300000, leverage falls
    // from 100 to 20 and silver's margin rises from 27 to 135.
    QCOMPARE(entries.size(), 26);
    QCOMPARE(entries[0], QStringLiteral("0 0 300000 100 0"));
    QCOMPARE(entries[11], QStringLiteral("26 0 300000 0 27"));
    QCOMPARE(entries[12], QStringLiteral("27 0 300000 0 16"));
    QCOMPARE(entries[13], QStringLiteral("0 300000 2147483647 20 0"));
    QCOMPARE(entries[24], QStringLiteral("26 300000 2147483647 0 135"));
    QCOMPARE(entries[25], QStringLiteral("27 300000 2147483647 0 80"));
}

void tst_GameInstruments::leverageTablePassesXmllint()
{
    const Leverage::GMXmlLeverageInitInterface table(ArenaDealing::CreateInstruments());
    Common::CSettingsIO tree(Common::CSettings::Create, QStringLiteral("Note"));
    table.SaveTo(tree);
    const QString xml = Serialized(tree);
    QCOMPARE(Lint(xml), QString());
    QCOMPARE(xml.count(QStringLiteral("<IntervalItem ")), 2);
    QVERIFY2(xml.contains(QStringLiteral("<IntervalItem RangeOf=\"300000\" RangeTo=\"2147483647\">")),
        qPrintable(xml));

    // The items in document order are the iterator's entries.
    QStringList fromXml;
    // Only whole, unsigned numbers match, so an item written in another form is left out and the
    // count of 26 fails.
    const QRegularExpression item(QStringLiteral(
        "<InstrumentItem InstrId=\"(\\d+)\" Leverage=\"(\\d+)\" MarginRequirement=\"(\\d+)\""));
    for (auto m = item.globalMatch(xml); m.hasNext();) {
        const auto match = m.next();
        fromXml << match.captured(1) + " " + match.captured(2) + " " + match.captured(3);
    }
    QStringList fromIterator;
    for (auto it = table.GetIterator(); it->IsValid(); it->GoToNext())
        fromIterator << QStringLiteral("%1 %2 %3")
                            .arg(it->GetCurrentInstrumentId())
                            .arg(it->GetCurrentIntervalSettings().GetLeverage())
                            .arg(it->GetCurrentIntervalSettings().GetMarginRequirement());
    // The size check comes first because two empty lists would also compare equal.
    QCOMPARE(fromXml.size(), 26);
    QCOMPARE(fromXml, fromIterator);
}

// The class with Q_OBJECT is declared in this source file, so the moc output has to be included
// here, after the declaration, for its meta-object code to be built.
QTEST_MAIN(tst_GameInstruments)
#include "tst_gameinstruments.moc"

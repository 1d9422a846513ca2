#include "api/dealingrecords.h"
#include "api/transportrecords.h"
#include "common/settings/csettingsio.h"
#include "common/utf16/fixedutf16.h"
#include "modules/dealing/core/instruments/list.h"
#include "modules/dealing/protocol/tests/dealingtestkit.h"
#include "modules/dealing/protocol/tests/dealingtestmodule.h"

#include <QSignalSpy>
#include <QtTest>
#include <xercesc/util/PlatformUtils.hpp>

#include <functional>

using namespace DealingTest;

namespace {
QByteArray instrum(const char* identifier, const char* cross, int divider, int reverse, int precision, int id,
    const char* base, const char* quote)
{
    QByteArray r(25, 0);
    std::memcpy(r.data(), identifier, std::min<size_t>(7, std::strlen(identifier)));
    std::memcpy(r.data() + 7, cross, std::min<size_t>(7, std::strlen(cross)));
    r[14] = char(divider & 0xff);
    r[15] = char(divider >> 8);
    r[16] = char(reverse);
    r[17] = char(precision);
    r[18] = char(id);
    std::memcpy(r.data() + 19, base, 3);
    std::memcpy(r.data() + 22, quote, 3);
    return r;
}

// Every subscription call, "+EUR" or "-EUR".
class RecordingSubscriber : public IdsModule::InstrumentSubscriber
{
public:
    void AddSubscribeInstrument(
        instruments::Item*, const QString& identifier, const char* kind) const override
    {
        calls << QLatin1Char('+') + identifier
                + (QByteArray(kind) == "Middle" ? QString() : QStringLiteral("?"));
    }
    void DelSubscribeInstrument(instruments::Item*, const QString& identifier, const char*) const override
    {
        calls << QLatin1Char('-') + identifier;
    }
    QString GetInstrumentDescription(const QString& identifier) const override
    {
        return QStringLiteral("About ") + identifier;
    }
    mutable QStringList calls;
};

// Account-wide deal settings, as the session gives them to binary instruments.
class DealSettings : public IdsModule::SettingsOfDealByInstrument
{
public:
    int64_t GetMinLot() const override { return 100; }
    int64_t GetMaxLot() const override { return 200; }
    int64_t GetMaxLotDeal() const override { return 300; }
    int64_t GetStepLot() const override { return 50; }
    double GetCommission() const override { return 0.5; }
    double GetMinLimitPL() const override { return 5; }
};

template <class T> using Fields = QMap<QString, std::function<QVariant(const instruments::Item&)>>;

const Fields<instruments::Item>& itemFields()
{
    static const Fields<instruments::Item> fields {
        { "identifier", [](const instruments::Item& i) { return i.GetIdentifier(); } },
        { "crossQuote", [](const instruments::Item& i) { return i.GetXQuote(); } },
        { "divider", [](const instruments::Item& i) { return int(i.GetDivider()); } },
        { "reverse", [](const instruments::Item& i) { return int(i.IsReverce()); } },
        { "precision", [](const instruments::Item& i) { return i.GetPrecision(); } },
        { "id", [](const instruments::Item& i) { return i.GetId(); } },
        { "baseValue", [](const instruments::Item& i) { return i.GetBaseValue(); } },
        { "quoteValue", [](const instruments::Item& i) { return i.GetQuoteValue(); } },
        { "alias", [](const instruments::Item& i) { return i.GetAlias(); } },
        { "units", [](const instruments::Item& i) { return i.GetUnit(); } },
        { "minLot", [](const instruments::Item& i) { return qlonglong(i.GetMinLot()); } },
        { "maxLot", [](const instruments::Item& i) { return qlonglong(i.GetMaxLot()); } },
        { "maxLotDeal", [](const instruments::Item& i) { return qlonglong(i.GetMaxLotDeal()); } },
        { "stepLot", [](const instruments::Item& i) { return qlonglong(i.GetStepLot()); } },
        { "commission", [](const instruments::Item& i) { return i.GetCommission(); } },
        { "minLimitPL", [](const instruments::Item& i) { return i.GetMinLimitPL(); } },
        { "useLeverage", [](const instruments::Item& i) { return int(i.UseLeverage()); } },
    };
    return fields;
}

void checkItem(const instruments::Item* item, const QMap<QString, QString>& stated)
{
    QVERIFY(item);
    for (auto it = stated.begin(); it != stated.end(); ++it) {
        QVERIFY2(itemFields().contains(it.key()), qPrintable(it.key()));
        const QVariant got = itemFields()[it.key()](*item);
        if (got.typeId() == QMetaType::Double)
            QCOMPARE(got.toDouble(), it.value().toDouble());
        else
            QCOMPARE(got.toString(), it.value());
    }
}

std::unique_ptr<Common::CSettingsIO> parse(const QByteArray& text)
{
    auto document
        = std::make_unique<Common::CSettingsIO>(Common::CSettings::ReturnDummy, QStringLiteral("File"));
    return document->Parse(QString::fromUtf8(text), Common::CSettings::ReturnDummy) ? std::move(document)
                                                                                    : nullptr;
}

void quote(instruments::Item* item, double close)
{
    zqtrUpdateQuote update {};
    update.candle.time = 1387274400;
    update.candle.close = close;
    item->SetQuote(&update);
}
} // namespace

// A session's instruments: both fills, the lookups, counted subscriptions, base prices of
// crosses and the record other modules get.
class tst_Instruments : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { xercesc::XMLPlatformUtils::Initialize(); }
    void cleanupTestCase() { xercesc::XMLPlatformUtils::Terminate(); }
    void binaryFill();
    void xmlFill();
    void refills_data();
    void refills();
    void namesAndTypes_data();
    void namesAndTypes();
    void lookups();
    void countedSubscriptions();
    void lastValuesAndBasePrices();
    void exchangeRecord();
};

void tst_Instruments::binaryFill()
{
    auto subscriber = std::make_shared<RecordingSubscriber>();
    instruments::List list(nullptr, subscriber);
    const QByteArray body = fixture(QStringLiteral("instruments_90.bin"));
    DealSettings settings;
    list.fillArray(body.constData(), int(body.size()), nullptr);
    const auto stated = expected().value(QStringLiteral("instruments_90.bin"));
    QCOMPARE(list.Size(), stated.size());
    for (int i = 0; i < stated.size(); ++i)
        checkItem(list.getInstrumentForId(stated[i][QStringLiteral("id")].toInt()), stated[i]);
    // Sorted by weight: EUR, JPY, XAU, EURJPY.
    QCOMPARE(list.at(0)->GetIdentifier(), QStringLiteral("EUR"));
    QCOMPARE(list.at(3)->GetIdentifier(), QStringLiteral("EURJPY"));
    QCOMPARE(list.at(4), nullptr);
    QCOMPARE(list.at(-1), nullptr);
    QCOMPARE(list.at(0)->GetAlias(), QStringLiteral("EUR/USD"));
    QCOMPARE(list.at(0)->GetDescInstrument(), QStringLiteral("About EUR"));
    QCOMPARE(subscriber->calls.join(QLatin1Char(' ')), QStringLiteral("+EUR +JPY +EURJPY +XAU"));
    // The session's settings stand in for the lot values.
    list.fillArray(body.constData(), int(body.size()), &settings);
    QCOMPARE(list.at(0)->GetStepLot(), int64_t(50));
    QCOMPARE(list.at(0)->GetCommission(), 0.5);
    QCOMPARE(subscriber->calls.size(), 4);
}

void tst_Instruments::xmlFill()
{
    instruments::List list(nullptr, std::make_shared<IdsModule::DummyInstrumentSubscriber>());
    const auto document = parse(fixture(QStringLiteral("instruments.xml")));
    QVERIFY(document);
    list.InitPacket(*document, nullptr);
    const auto stated = expected().value(QStringLiteral("instruments.xml"));
    QCOMPARE(list.Size(), stated.size());
    for (int i = 0; i < stated.size(); ++i)
        checkItem(list.getInstrumentForId(stated[i][QStringLiteral("id")].toInt()), stated[i]);
    // An update keeps what it does not name.
    const auto update = parse("<File><InstrList><InstrItem InstrId=\"1\" BaseVal=\"EUR\" QuoteVal=\"USD\" "
                              "MaxLot=\"9\"/></InstrList></File>");
    list.InitPacket(*update, nullptr);
    QCOMPARE(list.Size(), 1);
    QCOMPARE(list.at(0)->GetMaxLot(), int64_t(9));
    QCOMPARE(list.at(0)->GetMinLot(), int64_t(1000));
    QCOMPARE(list.at(0)->GetAlias(), QStringLiteral("Euro"));
}

void tst_Instruments::refills_data()
{
    QTest::addColumn<QByteArray>("second"); // a binary body, or XML text starting with '<'
    QTest::addColumn<QString>("ids");       // ids after the refill, in list order
    QTest::addColumn<QString>("calls");     // subscription calls of the refill
    QTest::addColumn<bool>("sameFirst");    // the EUR item is the same object
    const QByteArray eur = instrum("EUR", "", 10000, 1, 4, 1, "EUR", "USD");
    const QByteArray jpy = instrum("JPY", "", 100, 0, 2, 2, "USD", "JPY");
    QTest::newRow("empty body changes nothing") << QByteArray() << "1 2"
                                                << "" << true;
    QTest::newRow("short body removes every instrument") << QByteArray(24, 'x') << ""
                                                         << "-EUR -JPY" << false;
    QTest::newRow("trailing part ignored") << eur + jpy + "abc"
                                           << "1 2"
                                           << "" << true;
    QTest::newRow("a pair under a new id replaces its item")
        << instrum("EUR", "", 10000, 1, 4, 6, "EUR", "USD") + jpy << "6 2"
        << "" << true;
    QTest::newRow("changed base value: removed and recreated")
        << instrum("EUR", "", 10000, 1, 4, 1, "EUX", "USD") + jpy << "1 2"
        << "-EUR +EUR" << false;
    QTest::newRow("XML without InstrList changes nothing") << QByteArray("<File/>") << "1 2"
                                                           << "" << true;
    QTest::newRow("InstrList without items removes everything")
        << QByteArray("<File><InstrList/></File>") << ""
        << "-EUR -JPY" << false;
}

void tst_Instruments::refills()
{
    QFETCH(QByteArray, second);
    QFETCH(QString, ids);
    QFETCH(QString, calls);
    QFETCH(bool, sameFirst);
    auto subscriber = std::make_shared<RecordingSubscriber>();
    instruments::List list(nullptr, subscriber);
    const QByteArray first
        = instrum("EUR", "", 10000, 1, 4, 1, "EUR", "USD") + instrum("JPY", "", 100, 0, 2, 2, "USD", "JPY");
    list.fillArray(first.constData(), int(first.size()), nullptr);
    const instruments::Item* eur = list.at(0);
    subscriber->calls.clear();
    if (second.startsWith('<')) {
        const auto document = parse(second);
        QVERIFY(document);
        list.fillArray(*document, nullptr);
    } else {
        list.fillArray(second.isEmpty() ? nullptr : second.constData(), int(second.size()), nullptr);
    }
    QStringList got;
    for (int i = 0; i < list.Size(); ++i)
        got << QString::number(list.at(i)->GetId());
    QCOMPARE(got.join(QLatin1Char(' ')), ids);
    QCOMPARE(subscriber->calls.join(QLatin1Char(' ')), calls);
    // A recreated item may get the freed one's address, so only a kept item is compared; the
    // calls show a removal.
    if (sameFirst)
        QCOMPARE(list.at(0), eur);
}

void tst_Instruments::namesAndTypes_data()
{
    QTest::addColumn<QByteArray>("record");
    QTest::addColumn<QString>("names");
    QTest::addColumn<int>("type");
    QTest::newRow("EUR reverse") << instrum("EUR", "", 10000, 1, 4, 1, "EUR", "USD") << "EUR USD EUR/USD"
                                 << 1;
    QTest::newRow("JPY direct") << instrum("JPY", "", 100, 0, 2, 2, "USD", "JPY") << "USD JPY USD/JPY" << 1;
    QTest::newRow("XAU reverse") << instrum("XAU", "", 100, 1, 2, 7, "XAU", "USD") << "XAU USD XAU/USD" << 2;
    QTest::newRow("cross") << instrum("EURJPY", "JPY", 100, 0, 2, 5, "EUR", "JPY") << "EUR JPY EUR/JPY" << 1;
    QTest::newRow("seven letters") << instrum("XAUUSDX", "USDX", 100, 0, 2, 8, "XAU", "USD")
                                   << "XAU USDX XAU/USDX" << 2;
}

void tst_Instruments::namesAndTypes()
{
    QFETCH(QByteArray, record);
    QFETCH(QString, names);
    QFETCH(int, type);
    const instruments::Item item(nullptr,
        instruments::ReadInstrum(reinterpret_cast<const unsigned char*>(record.constData())),
        std::make_shared<IdsModule::DummyInstrumentSubscriber>());
    QString first, second;
    item.GetFullTwoName(first, second);
    QCOMPARE(QStringList({ first, second, item.GetFullName() }).join(QLatin1Char(' ')), names);
    QCOMPARE(item.GetInstrumentType(), type);
    QVERIFY(item.isExistInFullName(first));
    QString separated;
    item.GetFullName(separated, QStringLiteral(" - "));
    QCOMPARE(separated, first + " - " + second);
}

void tst_Instruments::lookups()
{
    Session session;
    instruments::List& list = session.list();
    QCOMPARE(list.getInstrumentForName("EUR/USD", true), list.getInstrumentForId(1));
    QCOMPARE(list.getInstrumentForName("EUR/USD", false), nullptr);
    QCOMPARE(list.getInstrumentForName("EURJPY", false), list.getInstrumentForId(5));
    QCOMPARE(list.getInstrumentForName(nullptr, false), nullptr);
    QCOMPARE(list.GetInstrumentForAlias(QStringLiteral("USD/JPY")), list.getInstrumentForId(2));
    QCOMPARE(
        list.getInstrForTwoName(QStringLiteral("JPY"), QStringLiteral("EUR")), list.getInstrumentForId(5));
    QCOMPARE(
        list.getInstrForTwoName(QStringLiteral("EUR"), QStringLiteral("USD")), list.getInstrumentForId(1));
    QCOMPARE(list.getInstrForTwoName(QStringLiteral("GBP"), QStringLiteral("USD")), nullptr);
    QCOMPARE(list.getInstrumentForId(99), nullptr);
    QVERIFY(list.IsExistObject(list.getInstrumentForId(7)));
    QVERIFY(!list.IsExistObject(nullptr));
    list.RemoveInstruments({ list.getInstrumentForId(7) });
    QCOMPARE(list.Size(), 3);
}

void tst_Instruments::countedSubscriptions()
{
    auto subscriber = std::make_shared<RecordingSubscriber>();
    {
        instruments::List list(nullptr, subscriber);
        const QByteArray body = instrum("EUR", "", 10000, 1, 4, 1, "EUR", "USD");
        list.fillArray(body.constData(), int(body.size()), nullptr);
        instruments::Item* eur = list.at(0);
        QVERIFY(eur->IsSubscribed());
        quote(eur, 1.25);
        eur->SubscribeInstrument();
        eur->UnSubscribeInstrument(false);
        QVERIFY(eur->IsSubscribed());
        QVERIFY(eur->IsReadyQuote());
        eur->UnSubscribeInstrument(false);
        QVERIFY(!eur->IsSubscribed());
        QVERIFY(!eur->IsReadyQuote());
        QCOMPARE(eur->GetQuote().close, 0.0);
        eur->SubscribeInstrument();
        eur->SubscribeInstrument();
        eur->UnSubscribeInstrument(true);
        QCOMPARE(eur->GetSubscriptionCount(), 0);
        eur->SubscribeInstrument();
    }
    // The list's end closes what is still open.
    QCOMPARE(subscriber->calls.join(QLatin1Char(' ')), QStringLiteral("+EUR -EUR +EUR -EUR +EUR -EUR"));
}

void tst_Instruments::lastValuesAndBasePrices()
{
    Session session;
    instruments::List& list = session.list();
    const QByteArray extra = instrum("CHF", "", 10000, 0, 4, 3, "USD", "CHF")
        + instrum("CHFJPY", "JPY", 100, 0, 2, 4, "CHF", "JPY")
        + instrum("GBPJPY", "JPY", 100, 0, 2, 9, "GBP", "JPY");
    const QByteArray body = fixture(QStringLiteral("instruments_90.bin")) + extra;
    list.fillArray(body.constData(), int(body.size()), nullptr);
    instruments::Item* eur = list.getInstrumentForId(1);
    instruments::Item* jpy = list.getInstrumentForId(2);
    instruments::Item* chf = list.getInstrumentForId(3);
    QCOMPARE(jpy->GetLastValue(instruments::LastValueClose, false), 1.0);
    QCOMPARE(jpy->GetLastValue(instruments::LastValueClose, true), 0.0);
    QCOMPARE(eur->GetLastValue(instruments::LastValueClose, true), 0.0);
    QSignalSpy changed(eur, &instruments::Item::QuoteChanged);
    quote(eur, 1.234567);
    quote(chf, 0.8);
    QCOMPARE(changed.count(), 1);
    long time = 0;
    QVERIFY(eur->getLastValueTime(instruments::LastValueClose, time));
    QCOMPARE(time, 1387274400L);
    QCOMPARE(eur->GetLastValue(instruments::LastValueClose, false), 1.2346);
    QCOMPARE(chf->GetLastValue(instruments::LastValueClose, true), 1.25);
    // Base prices: EUR for EURJPY, one over CHF for CHFJPY, nothing without GBP's instrument.
    QCOMPARE(list.getBasePriceInstrument(5, instruments::LastValueClose), 1.2346);
    QCOMPARE(list.getBasePriceInstrument(4, instruments::LastValueClose), 1.25);
    QCOMPARE(list.getBasePriceInstrument(9, instruments::LastValueClose), 0.0);
    QCOMPARE(list.getBasePriceInstrument(2, instruments::LastValueClose), 1.0);
    QCOMPARE(list.getBasePriceInstrument(1, instruments::LastValueClose), 1.2346);
    QCOMPARE(list.getBasePriceInstrument(99, instruments::LastValueClose), 1.0);
}

void tst_Instruments::exchangeRecord()
{
    Session session;
    instruments::List& list = session.list();
    const QByteArray body = fixture(QStringLiteral("instruments_90.bin"))
        + instrum("XAUUSDX", "USDX", 100, 0, 2, 8, "XAU", "USD");
    list.fillArray(body.constData(), int(body.size()), nullptr);
    zqdInstrum record;
    std::memset(&record, 0x55, sizeof record);
    QCOMPARE(list.getInstrumentForId(5)->FillDataFromInteface(&record), 0);
    QCOMPARE(QByteArray(record.identifier, 7), QByteArray("EURJPY\0", 7));
    QCOMPARE(QByteArray(record.crossQuote, 7), QByteArray("JPY\0\0\0\0", 7));
    QCOMPARE(int(record.divider), 100);
    QCOMPARE(int(record.id), 5);
    QCOMPARE(QByteArray(record.fullName, 20), QByteArray("EUR/JPY").leftJustified(20, '\0'));
    QCOMPARE(
        Common::FixedUtf16Text(reinterpret_cast<const char*>(&record) + offsetof(zqdInstrum, firstName), 255),
        QStringLiteral("EUR"));
    QCOMPARE(Common::FixedUtf16Text(
                 reinterpret_cast<const char*>(&record) + offsetof(zqdInstrum, secondName), 255),
        QStringLiteral("JPY"));
    QCOMPARE(
        Common::FixedUtf16Text(reinterpret_cast<const char*>(&record) + offsetof(zqdInstrum, alias), 255),
        QStringLiteral("EUR/JPY"));
    QCOMPARE(int64_t(record.stepLot), int64_t(1));
    QCOMPARE(double(record.commission), 0.0);
    // Seven letters fill the field without a terminator.
    QCOMPARE(list.getInstrumentForId(8)->FillDataFromInteface(&record), 0);
    QCOMPARE(QByteArray(record.identifier, 7), QByteArray("XAUUSDX"));
    QCOMPARE(int(record.fullName[19]), 0);
    QCOMPARE(list.getInstrumentForId(8)->FillDataFromInteface(nullptr), 1);

    std::vector<zqdInstrum> entries(3);
    zqdListInstrument out { entries.data(), 3 };
    QCOMPARE(list.GetListInstrumentForInterface(&out), 0);
    QCOMPARE(int(out.count), 3);
    QCOMPARE(int(entries[0].id), 8); // outside the display order: first
    zqdListInstrument none { nullptr, 3 };
    QCOMPARE(list.GetListInstrumentForInterface(&none), 1);
    zqdListInstrument empty { entries.data(), 0 };
    QCOMPARE(list.GetListInstrumentForInterface(&empty), 1);
}

QTEST_GUILESS_MAIN(tst_Instruments)
#include "tst_instruments.moc"

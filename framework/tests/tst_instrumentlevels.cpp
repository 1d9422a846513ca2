// The instrument-name functions the modules share: the lists by level, the "USD" rich text and
// the key record made from a name.

#include "framework/instruments/fromnametostruct.h"
#include "framework/instruments/hightlightusd.h"
#include "framework/instruments/instrumentsbylevel.h"
#include "framework/levels/baseeventpropertyprovider.h"
#include "framework/levels/levelsmanager.h"
#include "framework/module/moduleexports.h"
#include "testsupport/fakecore.h"
#include "testsupport/testmetadata.h"

#include <QtTest>

#include <cstring>

namespace {

// Both methods hand out the same plain provider and the level number is ignored, since these tests
// need only the manager's current level and not the properties of a level.
class Factory : public levels::BasePropertyProviderFactory
{
public:
    std::unique_ptr<levels::BasePropertyProvider> CreateLevelsProvider(int) const override
    {
        return std::make_unique<levels::BaseEventPropertyProvider>();
    }
    std::unique_ptr<levels::BasePropertyProvider> CreatePropertyProvider() const override
    {
        return std::make_unique<levels::BaseEventPropertyProvider>();
    }
};

// The smallest module that owns a levels manager. The manager exists only after DoInitialize has
// run, and currentLevel relies on that to see both states.
class LevelsTestModule : public CModule
{
public:
    static constexpr ModuleMetadata Metadata = ZqTest::TestMetadata("LevelsTestModule");
    int DoReceiveMessageWrap(void*, unsigned, ZQ_WPARAM, ZQ_LPARAM) override { return 0; }
    int DoInitialize(bool) override
    {
        // The manager starts at level 1, which is why the first list read after initialization has
        // 8 names.
        SetProvider(
            LevelsManagerType, std::make_shared<levels::LevelsManager>(std::make_shared<Factory>(), 1));
        return 0;
    }
};

} // namespace

ZQ_DECLARE_MODULE(LevelsTestModule)

class tst_InstrumentLevels : public QObject
{
    Q_OBJECT
private slots:
    void listsByLevel_data()
    {
        QTest::addColumn<int>("level");
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("last");
        // Levels 0 and 6 lie just outside the range that has lists and must give an empty one. The
        // rows for 2, 3 and 5 share one list of 15 names.
        QTest::newRow("0") << 0 << 0 << QString();
        QTest::newRow("1") << 1 << 8 << QStringLiteral("XAGUSD");
        QTest::newRow("2") << 2 << 15 << QStringLiteral("EURJPY");
        QTest::newRow("3") << 3 << 15 << QStringLiteral("EURJPY");
        QTest::newRow("5") << 5 << 15 << QStringLiteral("EURJPY");
        QTest::newRow("6") << 6 << 0 << QString();
    }
    void listsByLevel()
    {
        QFETCH(int, level);
        QFETCH(int, count);
        QFETCH(QString, last);
        const QList<QString> names = Instruments::GetInstrumentsByLevel(level);
        QCOMPARE(names.size(), count);
        // An empty list has no first or last element, so the content checks run only when names
        // are expected.
        if (count) {
            QCOMPARE(names.first(), QStringLiteral("EUR"));
            QCOMPARE(names.last(), last);
            // The longer lists must begin with the eight names of level 1 in the same order, so a
            // higher level adds names only after them.
            QCOMPARE(names.mid(0, 8), Instruments::GetInstrumentsByLevel(1));
        }
    }
    // The list follows the module's levels manager; without the manager it is empty.
    void currentLevel()
    {
        // This has to come before InitializeWrap, which creates the manager; afterwards the list
        // is no longer empty.
        QVERIFY(Instruments::GetInstrumentsByLevel().isEmpty());
        QCOMPARE(GetModule()->InitializeWrap(m_core.send(), m_core.handle(), nullptr), 0);
        auto levels = GetModule()->GetProvider<levels::LevelsManager>();
        QVERIFY(levels);
        QCOMPARE(Instruments::GetInstrumentsByLevel().size(), 8);
        // ChangeLevel takes effect at once: the call without an argument now gives the same list
        // as level 4 asked for directly.
        levels->ChangeLevel(4);
        QCOMPARE(Instruments::GetInstrumentsByLevel(), Instruments::GetInstrumentsByLevel(4));
        // Level 7 has no list, so the result is empty even though a manager is present.
        levels->ChangeLevel(7);
        QVERIFY(Instruments::GetInstrumentsByLevel().isEmpty());
    }

    void usdHighlightRoundTrip_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("rich");
        const QString usd = QStringLiteral("<font color=\"#325683\">USD</font>");
        QTest::newRow("EURUSD") << QStringLiteral("EURUSD") << QStringLiteral("EUR") + usd;
        // Two neighbouring matches are both wrapped, so the replacement may not stop after the
        // first.
        QTest::newRow("USDUSD") << QStringLiteral("USDUSD") << usd + usd;
        // The match is case sensitive; "eurusd" passes through both functions unchanged.
        QTest::newRow("lower case") << QStringLiteral("eurusd") << QStringLiteral("eurusd");
        QTest::newRow("none") << QStringLiteral("GBPJPY") << QStringLiteral("GBPJPY");
    }
    void usdHighlightRoundTrip()
    {
        QFETCH(QString, name);
        QFETCH(QString, rich);
        QCOMPARE(Instruments::HightlightUSD(name), rich);
        QCOMPARE(Instruments::UnHightlightUSD(rich), name);
    }

    void keyFromName_data()
    {
        QTest::addColumn<int>("length");
        QTest::addColumn<int>("kept");
        // The name keeps at most 254 units, one fewer than its 255-unit field, so the terminator
        // always fits: 254 is kept whole and 300 is cut to 254.
        QTest::newRow("short") << 6 << 6;
        QTest::newRow("254") << 254 << 254;
        QTest::newRow("300") << 300 << 254;
    }
    void keyFromName()
    {
        QFETCH(int, length);
        QFETCH(int, kept);
        QString name;
        // The letters run from A to Z and start again, so a copy that is shifted or cut at the
        // wrong place differs from the expected text.
        for (int i = 0; i < length; ++i)
            name += QChar(u'A' + i % 26);
        const coreNameInstrument key = Instruments::FromNameToStruct(name, 'I', 15, -2);
        // The raw bytes are inspected because the packed layout itself is under test. The name
        // takes 255 units or 510 bytes, the type 255 bytes, then comes the kind byte at 765, the
        // period at 766 and the view at 770.
        unsigned char bytes[sizeof key];
        std::memcpy(bytes, &key, sizeof key);
        QCOMPARE(QString::fromUtf16(key.name), name.left(kept));
        QCOMPARE(QByteArray(key.type), QByteArray("Middle"));
        QCOMPARE(bytes[765], static_cast<unsigned char>('I'));
        int32_t period = 0, view = 0;
        // Offsets 766 and 770 are not multiples of four, so the values are copied out and not read
        // through an int pointer.
        std::memcpy(&period, bytes + 766, 4);
        std::memcpy(&view, bytes + 770, 4);
        QCOMPARE(period, 15);
        QCOMPARE(view, -2);
        // Everything past the view type, the alias included, stays zero.
        for (size_t i = 774; i < sizeof key; ++i)
            QCOMPARE(int(bytes[i]), 0);
        // "Middle" fills bytes 510 to 515, so everything from 516 up to the kind byte at 765 must
        // be zero.
        for (size_t i = 516; i < 765; ++i)
            QCOMPARE(int(bytes[i]), 0);
    }

private:
    ZqTest::FakeCore m_core;
};

QTEST_MAIN(tst_InstrumentLevels)
#include "tst_instrumentlevels.moc"

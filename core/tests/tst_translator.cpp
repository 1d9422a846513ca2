/*
 * Inserts, replaces and removes texts and reads them back, first directly, then through
 * QCoreApplication, and at last from four threads during a long run of inserts. Two results must
 * stay apart: a null string means not found, which makes Qt fall back to the key, while a stored
 * empty text comes back as one space.
 */
#include "core/l10n/ctranslator.h"

#include <QThread>
#include <QtTest>

#include <atomic>

// The core's translator: texts by zone and key, as the application's lookups see them.
class tst_Translator : public QObject
{
    Q_OBJECT

private slots:
    void lookups();
    void removingTheLastKeyRemovesTheZone();
    void applicationLookupFallsBackToTheKey();
    void readersWhileTheTableGrows();
};

void tst_Translator::lookups()
{
    CTranslator t(nullptr, "core");
    QCOMPARE(t.objectName(), QStringLiteral("core"));
    QVERIFY(t.isEmpty());
    t.insert("CoreTranslate", "CO0001", QStringLiteral("Configurations"));
    QCOMPARE(t.translate("CoreTranslate", "CO0001"), QStringLiteral("Configurations"));
    t.insert("CoreTranslate", "CO0001", QStringLiteral("Second"));
    // Inserting an existing pair replaces its text, and the third argument has no effect on the
    // lookup.
    QCOMPARE(t.translate("CoreTranslate", "CO0001", "ignored"), QStringLiteral("Second"));
    t.insert("CoreTranslate", "EMPTY", QString());
    QCOMPARE(t.translate("CoreTranslate", "EMPTY"), QStringLiteral(" "));
    // Zones and keys compare with case.
    QVERIFY(t.translate("coretranslate", "CO0001").isNull());
    QVERIFY(t.translate("CoreTranslate", "co0001").isNull());
    QVERIFY(t.translate("Nowhere", "CO0001").isNull());
    QVERIFY(t.translate(nullptr, "CO0001").isNull());
}

void tst_Translator::removingTheLastKeyRemovesTheZone()
{
    CTranslator t;
    t.insert("Zone", "K1", QStringLiteral("one"));
    // Removing an absent key, or a key from an absent zone, must leave the other texts alone.
    t.remove("Zone", "missing");
    t.remove("Other", "K1");
    QCOMPARE(t.translate("Zone", "K1"), QStringLiteral("one"));
    t.remove("Zone", "K1");
    QVERIFY(t.translate("Zone", "K1").isNull());
    QVERIFY(t.isEmpty());
}

void tst_Translator::applicationLookupFallsBackToTheKey()
{
    CTranslator t;
    t.insert("Zone", "K1", QStringLiteral("one"));
    t.insert("Zone", "K2", QString());
    // The translator is local; its QTranslator destructor takes it out of the application again.
    QCoreApplication::installTranslator(&t);
    QCOMPARE(QCoreApplication::translate("Zone", "K1"), QStringLiteral("one"));
    QCOMPARE(QCoreApplication::translate("Zone", "K2"), QStringLiteral(" "));
    QCOMPARE(QCoreApplication::translate("Zone", "K3"), QStringLiteral("K3"));
    QCOMPARE(QCoreApplication::translate("NoZone", "K1"), QStringLiteral("K1"));
}

void tst_Translator::readersWhileTheTableGrows()
{
    CTranslator t;
    t.insert("Zone", "K0", QStringLiteral("zero"));
    std::atomic<bool> done { false };
    std::atomic<int> wrong { 0 };
    std::vector<std::unique_ptr<QThread>> readers;
    for (int i = 0; i < 4; ++i) {
        readers.emplace_back(QThread::create([&] {
            while (!done) {
                // K0 is stored before the threads start and not touched afterwards, so another
                // answer means an insert disturbed a reader.
                if (t.translate("Zone", "K0") != QLatin1String("zero"))
                    ++wrong;
                // A lookup that misses: the loop below puts K17 into Zone3, as 17 % 7 is 3, and
                // not into Zone.
                t.translate("Zone", "K17");
            }
        }));
        readers.back()->start();
    }
    for (int i = 1; i < 20000; ++i) {
        const QByteArray zone = "Zone" + QByteArray::number(i % 7);
        const QByteArray key = "K" + QByteArray::number(i);
        t.insert(zone.constData(), key.constData(), QString::number(i));
    }
    // The threads use t, done and wrong by reference, so all of them must end before these locals
    // go, and before the count is read.
    done = true;
    for (auto& r : readers)
        r->wait();
    QCOMPARE(wrong.load(), 0);
}

QTEST_MAIN(tst_Translator)
#include "tst_translator.moc"

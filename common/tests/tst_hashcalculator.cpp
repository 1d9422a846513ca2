/*
 * Feeds known MD5 and SHA-1 digests to HashCalculator and expects the same text for the same
 * content given as bytes, as a string and as a file. One table serves all three ways in.
 */
#include "common/crypto/hashcalculator.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using Common::HashCalculator;

// Digests as lower-case hexadecimal text; any type but 1 is MD5.
class tst_HashCalculator : public QObject
{
    Q_OBJECT

private slots:
    void digests_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<QByteArray>("digest");
        QTest::newRow("MD5 of nothing")
            << 0 << QByteArray() << QByteArray("d41d8cd98f00b204e9800998ecf8427e");
        QTest::newRow("SHA-1 of nothing")
            << 1 << QByteArray() << QByteArray("da39a3ee5e6b4b0d3255bfef95601890afd80709");
        QTest::newRow("MD5 of abc") << 0 << QByteArray("abc")
                                    << QByteArray("900150983cd24fb0d6963f7d28e17f72");
        QTest::newRow("type 7 is MD5")
            << 7 << QByteArray("abc") << QByteArray("900150983cd24fb0d6963f7d28e17f72");
        QTest::newRow("SHA-1 of abc")
            << 1 << QByteArray("abc") << QByteArray("a9993e364706816aba3e25717850c26c9cd0d89d");
    }

    void digests()
    {
        QFETCH(int, type);
        QFETCH(QByteArray, data);
        QFETCH(QByteArray, digest);
        const HashCalculator calculator(type);
        // The type reads back as it was given: 7 stays 7 although it hashes as MD5.
        QCOMPARE(calculator.GetHashType(), type);
        QCOMPARE(calculator.ComputeHash(data), digest);
        // The rows hold ASCII only, so the string stands for the same bytes in Latin-1 and in
        // UTF-8.
        QCOMPARE(calculator.ComputeHash(QString::fromLatin1(data)), digest);

        QTemporaryDir dir;
        const QString path = dir.path() + QStringLiteral("/module.so");
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(data);
        // QFile buffers its writes; without closing, the calculator could open the path and still
        // find it empty.
        f.close();
        QCOMPARE(calculator.ComputeHashOfFile(path), digest);
    }

    // A file that cannot be opened gives an empty result, which differs from the digest of an
    // empty file.
    void missingFileGivesNothing()
    {
        QTemporaryDir dir;
        const HashCalculator calculator(0);
        QVERIFY(calculator.ComputeHashOfFile(dir.path() + QStringLiteral("/none")).isEmpty());
    }
};

QTEST_GUILESS_MAIN(tst_HashCalculator)
#include "tst_hashcalculator.moc"

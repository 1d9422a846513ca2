// The real terminal with the bar store, the link module and a chart fixture: a chart's EURUSD
// hourly item creates its store file, and a restart finds the stored series again.

#include "modules/datastore/tests/barfilefixture.h"
#include "testsupport/terminalbundle.h"

#include <QDirIterator>
#include <QtTest>

class tst_BarHistoryTerminal : public QObject
{
    Q_OBJECT

private slots:
    void chartItemCreatesItsStoreFile();
};

namespace {
QString findFile(const QString& root, const QString& name)
{
    QDirIterator it(root, { name }, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    return it.hasNext() ? it.next() : QString();
}
} // namespace

void tst_BarHistoryTerminal::chartItemCreatesItsStoreFile()
{
    TerminalBundle bundle;
    QVERIFY(bundle.isValid());
    QVERIFY(bundle.addModule(QStringLiteral(ZQ_BUILD_DIR "/PlugIns/libBarStoreModule.so"), "libA_store.so"));
    QVERIFY(bundle.addModule(QStringLiteral(ZQ_BUILD_DIR "/PlugIns/libLinkModule.so"), "libB_link.so"));
    QVERIFY(bundle.addModule(QStringLiteral(ZQ_FIXTURE_DIR "/libBarChart.so"), "libC_chart.so"));
    QCOMPARE(bundle.run(), 0);
    QVERIFY2(bundle.received().contains("chart item=1 bars=0"), bundle.output().constData());
    const QString file = findFile(bundle.path(), "EURUSD_I60_EURUSD.cjd");
    QVERIFY2(!file.isEmpty(), bundle.output().constData());
    QVERIFY(file.endsWith("/QUORVEL/EURUSD_I60_EURUSD.cjd"));
    QCOMPARE(BarFileFixture::read(file), BarFileFixture::header(2, 'I', 60));

    // Two recent hourly bars, as a history answer would have left them.
    QByteArray bytes = BarFileFixture::read(file);
    const qint64 hour = (QDateTime::currentSecsSinceEpoch() / 3600) * 3600;
    for (qint64 t : { hour - 7200, hour - 3600 }) {
        BarFileFixture::putNumber<int64_t>(bytes, t);
        for (int i = 0; i < 5; ++i)
            BarFileFixture::putNumber<uint64_t>(bytes, 0x3FF8000000000000ull);
    }
    QVERIFY(BarFileFixture::write(file, bytes));
    QFile::remove(bundle.recordFile());
    QCOMPARE(bundle.run(), 0);
    QVERIFY(bundle.received().contains("chart item=1 bars=0"));
    // Found in the store folder at start: neither its header nor its bars are written again.
    QCOMPARE(BarFileFixture::read(file), bytes);
}

QTEST_GUILESS_MAIN(tst_BarHistoryTerminal)
#include "tst_barhistoryterminal.moc"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

// The layering check on the tree itself, and on small trees with one planted include each.
class tst_Layering : public QObject
{
    Q_OBJECT

private slots:
    void treePasses();
    void plantedInclude_data();
    void plantedInclude();

private:
    static int run(const QString& root, QByteArray* output);
};

int tst_Layering::run(const QString& root, QByteArray* output)
{
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(QStringLiteral("python3"), { QStringLiteral(ZQ_SOURCE_DIR "/scripts/layering"), root });
    if (!p.waitForFinished(60000))
        return -1;
    *output = p.readAll();
    return p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
}

void tst_Layering::treePasses()
{
    QByteArray output;
    QCOMPARE(run(QStringLiteral(ZQ_SOURCE_DIR), &output), 0);
    QVERIFY2(output.isEmpty(), output.constData());
}

void tst_Layering::plantedInclude_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("include");
    QTest::addColumn<bool>("refused");

    QTest::newRow("common uses the framework") << "common/a/x.h"
                                               << "framework/module/cmodule.h" << true;
    QTest::newRow("common uses a module's api") << "common/a/x.cpp"
                                                << "modules/shell/api/m.h" << true;
    QTest::newRow("common uses the module services") << "common/a/x.cpp"
                                                     << "services/files/folders.h" << true;
    QTest::newRow("gui uses the module services") << "gui/a/x.cpp"
                                                  << "services/web/qmlwebview.h" << true;
    QTest::newRow("framework uses gui") << "framework/a/x.cpp"
                                        << "gui/models/fontmodel.h" << true;
    QTest::newRow("net uses gui") << "net/a/x.cpp"
                                  << "gui/widgets/w.h" << true;
    QTest::newRow("gui uses the core") << "gui/a/x.cpp"
                                       << "core/host/ccore.h" << true;
    QTest::newRow("module uses another's insides") << "modules/a/x.cpp"
                                                   << "modules/b/file/f.h" << true;
    QTest::newRow("module uses the core") << "modules/a/x.cpp"
                                          << "core/xml/ccorexml.h" << true;
    QTest::newRow("core uses a module's insides") << "core/host/x.cpp"
                                                  << "modules/b/file/f.h" << true;
    QTest::newRow("api uses common") << "api/x.h"
                                     << "common/text/t.h" << true;
    QTest::newRow("module uses another's api") << "modules/a/x.cpp"
                                               << "modules/b/api/m.h" << false;
    QTest::newRow("module uses the dealing margin calculator") << "modules/a/x.cpp"
                                                               << "modules/dealing/leverage/m.h" << false;
    QTest::newRow("module uses the dealing desk's insides") << "modules/a/x.cpp"
                                                            << "modules/dealing/core/c.h" << true;
    QTest::newRow("module uses the framework") << "modules/a/x.cpp"
                                               << "framework/module/cmodule.h" << false;
    QTest::newRow("gui uses the framework") << "gui/a/x.cpp"
                                            << "framework/module/cmodule.h" << false;
    QTest::newRow("module service uses gui") << "services/files/x.cpp"
                                             << "gui/models/fontmodel.h" << false;
    QTest::newRow("everyone uses api") << "common/a/x.h"
                                       << "api/coremessages.h" << false;
    QTest::newRow("a test uses the core") << "gui/tests/tst_x.cpp"
                                          << "core/xml/ccorexml.h" << false;
}

void tst_Layering::plantedInclude()
{
    QFETCH(QString, file);
    QFETCH(QString, include);
    QFETCH(bool, refused);

    QTemporaryDir tree;
    QVERIFY(tree.isValid());
    const QString path = tree.filePath(file);
    QVERIFY(QDir().mkpath(QFileInfo(path).path()));
    QFile source(path);
    QVERIFY(source.open(QIODevice::WriteOnly));
    source.write("#pragma once\n\n#include \"" + include.toUtf8() + "\"\n#include <vector>\n");
    source.close();

    QByteArray output;
    QCOMPARE(run(tree.path(), &output), refused ? 1 : 0);
    QCOMPARE(output.contains(file.toUtf8() + " includes " + include.toUtf8()), refused);
}

QTEST_GUILESS_MAIN(tst_Layering)
#include "tst_layering.moc"

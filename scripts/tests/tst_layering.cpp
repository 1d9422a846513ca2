/*
 * Runs the scripts/layering script with python3 and checks its exit code and output, once on the
 * real source tree and otherwise on small temporary trees. plant writes a source file with a
 * chosen include into such a tree, and run starts the script on it. The script is expected to
 * answer 0 for an accepted tree, and 1 with a "file includes path" message for a refused one.
 * plantedInclude takes its cases from the table in plantedInclude_data, with a new tree for each
 * row.
 */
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
    // Qt Test pairs this with plantedInclude by the _data suffix: it fills the table, then the
    // test runs once per row.
    void plantedInclude_data();
    void plantedInclude();
    void plantedModuleCycle();

private:
    // Gives the script's exit code, or -1 when it did not finish or crashed; on a timeout the
    // output is left untouched.
    static int run(const QString& root, QByteArray* output);
    static bool plant(const QTemporaryDir& tree, const QString& file, const QString& include);
};

int tst_Layering::run(const QString& root, QByteArray* output)
{
    QProcess p;
    // Error output is merged in, so a Python warning or traceback also shows up in the text the
    // tests look at.
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(QStringLiteral("python3"), { QStringLiteral(ZQ_SOURCE_DIR "/scripts/layering"), root });
    // Waits up to 60000 ms, that is one minute; the answer is also false when python3 could not be
    // started.
    if (!p.waitForFinished(60000))
        return -1;
    *output = p.readAll();
    // An exit code means nothing after a crash, and -1 can match neither the 0 nor the 1 the tests
    // expect.
    return p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
}

void tst_Layering::treePasses()
{
    QByteArray output;
    QCOMPARE(run(QStringLiteral(ZQ_SOURCE_DIR), &output), 0);
    // Passing also means silence; any text printed fails the test and is shown as its message.
    QVERIFY2(output.isEmpty(), output.constData());
}

void tst_Layering::plantedInclude_data()
{
    // The column names and types must match the QFETCH lines in plantedInclude, or the fetch fails
    // at run time.
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("include");
    QTest::addColumn<bool>("refused");

    // From here down to "api uses common" every row is refused: these are includes that go against
    // the direction of the layers or into a module's insides.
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
    // The accepted counterpart of the refused include of modules/b/file/f.h: another module may be
    // entered through its api folder.
    QTest::newRow("module uses another's api") << "modules/a/x.cpp"
                                               << "modules/b/api/m.h" << false;
    // The leverage folder is open to other modules although it is not an api folder; the next row
    // shows that the core folder beside it is not.
    QTest::newRow("module uses the dealing margin calculator") << "modules/a/x.cpp"
                                                               << "modules/dealing/leverage/m.h" << false;
    QTest::newRow("module uses the dealing desk's insides") << "modules/a/x.cpp"
                                                            << "modules/dealing/core/c.h" << true;
    QTest::newRow("module uses the framework") << "modules/a/x.cpp"
                                               << "framework/module/cmodule.h" << false;
    // Accepted in this direction only, as "framework uses gui" above is refused.
    QTest::newRow("gui uses the framework") << "gui/a/x.cpp"
                                            << "framework/module/cmodule.h" << false;
    QTest::newRow("module service uses gui") << "services/files/x.cpp"
                                             << "gui/models/fontmodel.h" << false;
    QTest::newRow("everyone uses api") << "common/a/x.h"
                                       << "api/coremessages.h" << false;
    // The same header is refused for ordinary module code above; being in a tests folder lifts the
    // rule.
    QTest::newRow("a test uses the core") << "gui/tests/tst_x.cpp"
                                          << "core/xml/ccorexml.h" << false;
    // Angle brackets name a path from the root as well.
    QTest::newRow("<> common uses the framework") << "common/a/x.h"
                                                  << "<framework/module/cmodule.h>" << true;
    QTest::newRow("<> module uses another's insides") << "modules/a/x.cpp"
                                                      << "<modules/b/file/f.h>" << true;
    // A bracketed name that is no path of the tree must not be reported.
    QTest::newRow("<> a library header") << "common/a/x.h"
                                         << "<QString>" << false;
    // Relative paths count from the including file's folder.
    QTest::newRow("../ gui uses the core") << "gui/a/x.cpp"
                                           << "../../core/host/ccore.h" << true;
    // From modules/a the path leads to modules/b/file/f.h, the same target that is refused when
    // written from the root.
    QTest::newRow("../ module uses another's insides") << "modules/a/x.cpp"
                                                       << "../b/file/f.h" << true;
    // From modules/a/sub this is modules/a/api/m.h, so the include stays within its own module.
    QTest::newRow("../ module uses its own api") << "modules/a/sub/x.cpp"
                                                 << "../api/m.h" << false;
    // The file lies one folder below the root and the path climbs two, so it ends above the tree.
    QTest::newRow("../ leaves the tree") << "common/x.h"
                                         << "../../outside.h" << true;
    // The module graph: shell may use the dealing desk's api, not the other way round.
    QTest::newRow("shell uses the dealing api") << "modules/shell/x.cpp"
                                                << "modules/dealing/api/formrecords.h" << false;
    QTest::newRow("dealing uses a shell api") << "modules/dealing/x.cpp"
                                              << "modules/shell/api/m.h" << true;
    // An api folder alone is not enough between these modules: indicators may not use the chart's,
    // and messages may use the dealing desk's but not the shell's.
    QTest::newRow("indicators use the chart api") << "modules/indicators/x.cpp"
                                                  << "modules/chart/api/chartmessages.h" << true;
    QTest::newRow("messages use the dealing api") << "modules/messages/x.cpp"
                                                  << "modules/dealing/api/dealingmodulerecords.h" << false;
    QTest::newRow("messages use the shell api") << "modules/messages/x.cpp"
                                                << "modules/shell/api/m.h" << true;
    // The chart, shell and news viewer rooms reach their module through its context only.
    QTest::newRow("chart room uses the chart module") << "modules/chart/areas/x.cpp"
                                                      << "modules/chart/module/crgraphmodule.h" << true;
    QTest::newRow("chart api uses the chart module") << "modules/chart/api/x.h"
                                                     << "modules/chart/module/crgraphmodule.h" << true;
    // Resolves to modules/shell/module/shellmodule.h, so a relative path must not get round the
    // rule.
    QTest::newRow("../ shell room uses the shell module") << "modules/shell/pages/x.cpp"
                                                          << "../module/shellmodule.h" << true;
    QTest::newRow("<> news viewer room uses its module") << "modules/newsviewer/panel/x.cpp"
                                                         << "<modules/newsviewer/module/n.h>" << true;
    // The header refused for the chart's areas and api folders is open to the module folder itself
    // and, in the next row, to moduleexports.cpp.
    QTest::newRow("chart module folder uses the chart module")
        << "modules/chart/module/x.cpp"
        << "modules/chart/module/crgraphmodule.h" << false;
    QTest::newRow("chart exports use the chart module") << "modules/chart/moduleexports.cpp"
                                                        << "modules/chart/module/crgraphmodule.h" << false;
    QTest::newRow("chart room uses the chart context") << "modules/chart/areas/x.cpp"
                                                       << "modules/chart/context/chartcontext.h" << false;
    QTest::newRow("a chart test uses the chart module") << "modules/chart/tests/tst_x.cpp"
                                                        << "modules/chart/module/crgraphmodule.h" << false;
    QTest::newRow("trade table room uses its module") << "modules/tradetable/view/x.cpp"
                                                      << "modules/tradetable/module/t.h" << true;
    // modules/a is a made-up name, so the rule is expected to hold for modules in general and not
    // just for known ones.
    QTest::newRow("new module's room uses its module") << "modules/a/sub/x.cpp"
                                                       << "modules/a/module/m.h" << true;
    QTest::newRow("new module's exports use its module") << "modules/a/moduleexports.cpp"
                                                         << "modules/a/module/m.h" << false;
    // Transport has two such folders, linkmodule and module. The client folder may enter neither,
    // while linkmodule, with its subfolders, may use itself and the module folder.
    QTest::newRow("link client uses the link module") << "modules/transport/client/x.cpp"
                                                      << "modules/transport/linkmodule/l.h" << true;
    QTest::newRow("link client uses the link module folder") << "modules/transport/client/x.cpp"
                                                             << "modules/transport/module/l.h" << true;
    QTest::newRow("link series use the link module") << "modules/transport/linkmodule/series/x.cpp"
                                                     << "modules/transport/linkmodule/l.h" << false;
    QTest::newRow("link module uses its module folder") << "modules/transport/linkmodule/x.cpp"
                                                        << "modules/transport/module/l.h" << false;
}

bool tst_Layering::plant(const QTemporaryDir& tree, const QString& file, const QString& include)
{
    const QString path = tree.filePath(file);
    // Creates the missing parent folders and also succeeds when they exist, so several files can
    // go into one tree.
    if (!QDir().mkpath(QFileInfo(path).path()))
        return false;
    QFile source(path);
    if (!source.open(QIODevice::WriteOnly))
        return false;
    const QByteArray name = include.toUtf8();
    // A bracketed include is written as it stands, any other gets quotes: a/b.h becomes "a/b.h".
    // The extra <vector> line is a library header that must not be reported.
    source.write("#pragma once\n\n#include " + (name.startsWith('<') ? name : '"' + name + '"')
        + "\n#include <vector>\n");
    // The QFile closes as it goes out of scope here, so the text is on disk before the script
    // runs.
    return true;
}

void tst_Layering::plantedInclude()
{
    QFETCH(QString, file);
    QFETCH(QString, include);
    QFETCH(bool, refused);

    // Each row starts from an empty folder, removed again at the end of the test, so no earlier
    // include can affect the result.
    QTemporaryDir tree;
    QVERIFY(tree.isValid());
    QVERIFY(plant(tree, file, include));

    QByteArray output;
    QCOMPARE(run(tree.path(), &output), refused ? 1 : 0);
    // The message is expected to name the path without angle brackets; a relative path stays as
    // written, for example ../b/file/f.h.
    const QByteArray path = include.toUtf8().replace('<', "").replace('>', "");
    // Checked both ways: a refused include must be named, and an accepted one must not be. The
    // exit code alone would not show which include was the reason.
    QCOMPARE(output.contains(file.toUtf8() + " includes " + path), refused);
}

// Two modules that are new to the module graph may use each other's api, but not both ways.
void tst_Layering::plantedModuleCycle()
{
    QTemporaryDir tree;
    QVERIFY(tree.isValid());
    // This and the next file give a -> b and c -> a, a chain without a ring, so the first run must
    // pass silently.
    QVERIFY(plant(tree, QStringLiteral("modules/a/x.cpp"), QStringLiteral("modules/b/api/m.h")));
    QVERIFY(plant(tree, QStringLiteral("modules/c/z.cpp"), QStringLiteral("modules/a/api/n.h")));
    QByteArray output;
    QCOMPARE(run(tree.path(), &output), 0);
    QVERIFY2(output.isEmpty(), output.constData());

    // Adds b -> c and closes the ring a -> b -> c -> a; the brackets also show that such includes
    // count in the module graph.
    QVERIFY(plant(tree, QStringLiteral("modules/b/api/y.h"), QStringLiteral("<modules/c/api/k.h>")));
    QCOMPARE(run(tree.path(), &output), 1);
    // All three includes of the ring must be reported, not just the one added last, and each with
    // the same list of modules.
    for (const char* edge : { "modules/a/x.cpp includes modules/b/api/m.h",
             "modules/b/api/y.h includes modules/c/api/k.h", "modules/c/z.cpp includes modules/a/api/n.h" }) {
        QVERIFY2(output.contains(QByteArray(edge) + " (module cycle among a -> b -> c)"), output.constData());
    }
}

// Sets up an application object without a GUI, so the test needs no display.
QTEST_GUILESS_MAIN(tst_Layering)
#include "tst_layering.moc"

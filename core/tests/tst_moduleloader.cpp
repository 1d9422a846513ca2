/*
 * Starts the terminal on a folder of fixture libraries and compares the messages they recorded,
 * line by line and in order, with a table row. Each row gives the libraries to install, extra
 * environment, the expected record and the configuration the run should leave behind. lifeCycle
 * builds a fresh bundle for the row, runs it, and then checks the exit code, the record, the
 * loading lines in the output and the written module list.
 */
#include "testsupport/terminalbundle.h"

#include <QtTest>

// The real terminal, started with fixture modules in its plug-in folder.
class tst_ModuleLoader : public QObject
{
    Q_OBJECT

private:
    static QString fixture(const char* target)
    {
        // ZQ_FIXTURE_DIR must expand to a string literal, as it is joined to the suffix at compile
        // time; FixtureAlpha gives libFixtureAlpha.so in that folder.
        return QStringLiteral(ZQ_FIXTURE_DIR "/lib%1.so").arg(QLatin1String(target));
    }

private slots:
    void lifeCycle_data();
    void lifeCycle();
};

void tst_ModuleLoader::lifeCycle_data()
{
    QTest::addColumn<QStringList>("modules"); // "Target:file name", in file-name order
    QTest::addColumn<QStringList>("env");
    QTest::addColumn<QStringList>("expected");
    QTest::addColumn<QStringList>("configured"); // the default configuration, in load order

    const QStringList refused = { "FixtureNoInfo:libC_noinfo.so", "FixtureNoInitialize:libD_noinit.so",
        "FixtureNoReceive:libE_norecv.so", "FixtureVersion7:libF_version7.so", "FixtureSilent:libG_silent.so",
        ":libH_text.so" };

    QTest::newRow("no main window: refused libraries are skipped")
        << (QStringList { "FixtureAlpha:libA_alpha.so", "FixtureUnderscore:libB_under.so" } + refused)
        << QStringList {}
        << QStringList { "alpha 0 init", "under 0 init", "alpha 3007", "under 3007",
               "alpha 3115 kind=1 nofile=1", "under 3115 kind=1 nofile=1", "alpha 3004", "under 3004",
               "alpha 3005", "under 3005" }
        << QStringList { "libA_alpha.so", "libB_under.so" };

    // With a main window module, 3006 and 3502 go to it alone and 3066 to both modules before the
    // closing 3005; the row above has none of the three.
    QTest::newRow("main window runs the event loop")
        << QStringList { "FixtureAlpha:libA_alpha.so", "FixtureMainWindow:libB_shell.so" } << QStringList {}
        << QStringList { "alpha 0 init", "shell 0 init", "alpha 3007", "shell 3007",
               "alpha 3115 kind=1 nofile=1", "shell 3115 kind=1 nofile=1", "alpha 3004", "shell 3004",
               "shell 3006 object", "shell 3502 object", "alpha 3066", "shell 3066", "alpha 3005",
               "shell 3005" }
        << QStringList { "libA_alpha.so", "libB_shell.so" };

    // libShellModule.so sorts after libA_alpha.so, yet it comes first in the configuration and
    // wherever both modules get a message.
    QTest::newRow("known module names load before the others")
        << QStringList { "FixtureAlpha:libA_alpha.so", "FixtureMainWindow:libShellModule.so" }
        << QStringList {}
        << QStringList { "shell 0 init", "alpha 0 init", "shell 3007", "alpha 3007",
               "shell 3115 kind=1 nofile=1", "alpha 3115 kind=1 nofile=1", "shell 3004", "alpha 3004",
               "shell 3006 object", "shell 3502 object", "shell 3066", "alpha 3066", "shell 3005",
               "alpha 3005" }
        << QStringList { "libShellModule.so", "libA_alpha.so" };

    // The record goes from 3006 straight to the 3005 lines, without 3502 or 3066, and the exit
    // code must still be 0.
    QTest::newRow("main window refusing 3006 skips the event loop")
        << QStringList { "FixtureAlpha:libA_alpha.so", "FixtureMainWindow:libB_shell.so" }
        << QStringList { "ZQ_FIXTURE_MAIN_ANSWER=1" }
        << QStringList { "alpha 0 init", "shell 0 init", "alpha 3007", "shell 3007",
               "alpha 3115 kind=1 nofile=1", "shell 3115 kind=1 nofile=1", "alpha 3004", "shell 3004",
               "shell 3006 object", "alpha 3005", "shell 3005" }
        << QStringList { "libA_alpha.so", "libB_shell.so" };
}

void tst_ModuleLoader::lifeCycle()
{
    QFETCH(QStringList, modules);
    QFETCH(QStringList, env);
    QFETCH(QStringList, expected);
    QFETCH(QStringList, configured);

    TerminalBundle bundle;
    QVERIFY(bundle.isValid());
    for (const QString& m : modules) {
        // The first colon splits the entry: ":libH_text.so" gives an empty target, so a text file
        // is written under that library name.
        const QString target = m.section(QLatin1Char(':'), 0, 0);
        const QString name = m.section(QLatin1Char(':'), 1);
        if (target.isEmpty())
            QVERIFY(bundle.addFile(name, "not a library\n"));
        else
            QVERIFY(bundle.addModule(fixture(target.toLatin1().constData()), name));
    }
    const int code = bundle.run(env);
    QVERIFY2(code == 0, bundle.output().constData());
    QCOMPARE(bundle.received(), expected);
    // Refused libraries never reach the loader; the configuration file lists the others
    // in load order.
    for (const QString& m : modules) {
        const QString name = m.section(QLatin1Char(':'), 1);
        const bool accepted = configured.contains(name);
        // The name is escaped because its dot would match any character, and the newline keeps a
        // longer file name from matching.
        const QRegularExpression loading(QStringLiteral("Loading: [^\n]*/PlugIns/")
            + QRegularExpression::escape(name) + QLatin1Char('\n'));
        // The comparison works both ways: a configured module must have a loading line and a
        // refused one must not.
        QVERIFY2(QString::fromUtf8(bundle.output()).contains(loading) == accepted, qPrintable(name));
    }
    QCOMPARE(bundle.configuredModules(), configured);
}

QTEST_GUILESS_MAIN(tst_ModuleLoader)
#include "tst_moduleloader.moc"

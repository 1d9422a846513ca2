/*
 * Each test starts the terminal through a TerminalBundle with fixture modules copied in, lets it
 * run to exit code 0 and then compares the lines the modules reported. The first test has both the
 * peer and the client module, the second only the client, so the same client calls are seen once
 * answered and once unanswered. The third passes a login that contains path parts and checks which
 * properties files appear on disk. Text that varies from run to run is normalised before the
 * ordered lists are compared.
 */
#include "testsupport/terminalbundle.h"

#include <QDirIterator>
#include <QRegularExpression>
#include <QtTest>

// The proxies of other modules, the properties files and the level switch, through the real
// terminal with fixture modules on both sides.
class tst_Proxies : public QObject
{
    Q_OBJECT

private slots:
    void peersAnswerThroughTheCore();
    void missingPeersGiveEmptyAnswers();
    void loginThatIsNotOneFolderNameWritesNoAccountFile();

private:
    static QString fixture(const char* name)
    {
        // The name is wrapped into a library path: "FwPeers" becomes "/libFwPeers.so" under the
        // fixture folder.
        return QStringLiteral(ZQ_FIXTURE_DIR "/lib%1.so").arg(QLatin1String(name));
    }
    static QStringList filesIn(const QString& root)
    {
        QStringList files;
        // QDir::Hidden keeps dot files in the listing, so a file written under a hidden name is
        // counted too.
        QDirIterator it(root, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext())
            files << it.next();
        return files;
    }
};

void tst_Proxies::peersAnswerThroughTheCore()
{
    TerminalBundle bundle;
    QVERIFY(bundle.isValid());
    QVERIFY(bundle.addModule(fixture("FwPeers"), "libA_peers.so"));
    QVERIFY(bundle.addModule(fixture("FwClient"), "libB_client.so"));
    QCOMPARE(bundle.run(), 0);

    QStringList received = bundle.received();
    // The file names depend on the temporary home; they are checked below. The branding name
    // is the core's.
    QString files;
    // The loop holds references and rewrites the lines in place. The full "properties files" line
    // is saved first because its two paths are checked separately at the end.
    for (QString& line : received) {
        if (line.startsWith(QLatin1String("properties files "))) {
            files = line;
            line = QStringLiteral("properties files");
        }
        // The line is shortened only when it ends with the expected suffix. With another suffix it
        // stays as it is and the comparison fails.
        if (line.startsWith(QLatin1String("main product ")) && line.endsWith(QLatin1String(" (Arena)'")))
            line = QStringLiteral("main product (Arena)");
    }
    // The comparison covers order as well as text, so the list also fixes the sequence: the peers
    // module sees the level change 1->3 before the client does.
    const QStringList expected {
        "dealing connect true account=true",
        "dealing instruments true EURUSD/5,XAUUSD/2",
        "dealing instruments of unknown false size=1",
        "dealing busy unknown false false",
        "dealing busy true true",
        "dealing info true Euro 1000 500000 100000 1000",
        "dealing info unknown false",
        "dealing default lot true 1 10",
        "dealing info lot false",
        "dealing logins trader1",
        "dealing request 7",
        "dealing request sent true",
        "main product (Arena)",
        "main switch to level 3",
        "main switch true",
        "main toolbar false",
        "main element 77",
        "main change show 'Move line'",
        "main change true",
        "main game null 1",
        "news languages en=English,de=Deutsch",
        "news language 1 true 5 false",
        "news show 42",
        "news body true",
        "link short EURUSD,XAUUSD",
        "link full EUR/USD,XAU/USD",
        "link subscribe EURUSD subscriber=1",
        "link unsubscribe EURUSD subscriber=1",
        "chart news true",
        "properties peer 5",
        "properties files",
        "properties peer changed 9",
        "properties peer loaded 7",
        "properties peer main loaded 7",
        "levels peer set 99",
        "peers level 1->3",
        "client level 1->3",
        "levels peer after change 30",
    };
    // QCOMPARE leaves the function on a mismatch, so the complete lists and the terminal's output
    // are printed before it.
    if (received != expected)
        qWarning().noquote() << received.join('\n') << "\n---\n" << bundle.output();
    QCOMPARE(received, expected);

    // Both groups need at least one character, so an empty account path, written as '', fails the
    // match here.
    const QRegularExpression names("properties files '(.+)' '(.+)'");
    const QRegularExpressionMatch match = names.match(files);
    QVERIFY2(match.hasMatch(), qPrintable(files));
    const QString mainFile = match.captured(1);
    const QString accountFile = match.captured(2);
    QVERIFY(mainFile.endsWith(QLatin1String("/properties.qvd")));
    QVERIFY(accountFile.endsWith(QLatin1String("/trader1/properties.xml")));
    // Both files are held to the same contents, although one ends in .qvd and the other in .xml.
    for (const QString& path : { mainFile, accountFile }) {
        QFile file(path);
        QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(path));
        // One attribute per line: compared with the line breaks and indents made single blanks.
        const QByteArray text = file.readAll().simplified();
        QVERIFY2(text.contains("<File>"), text.constData());
        QVERIFY2(text.contains("<CPeersModule>"), text.constData());
        // The type attributes have the form of the Itanium C++ ABI's type names: b for bool, i for
        // int, d for double and 7QString for the seven-letter class name. A file with other type
        // names would fail here.
        QVERIFY2(text.contains("group=\"1\" id=\"1\" type=\"b\" value=\"true\""), text.constData());
        QVERIFY2(text.contains("group=\"1\" id=\"2\" type=\"i\" value=\"7\""), text.constData());
        QVERIFY2(text.contains("group=\"2\" id=\"1\" type=\"7QString\" value=\"blue\""), text.constData());
        QVERIFY2(text.contains("group=\"2\" id=\"2\" type=\"d\" value=\"0.25\""), text.constData());
    }
}

// Only the client is installed, so its calls to the peers must come back as false, 0, -1 or empty
// text and the run must still end with 0.
void tst_Proxies::missingPeersGiveEmptyAnswers()
{
    TerminalBundle bundle;
    QVERIFY(bundle.isValid());
    QVERIFY(bundle.addModule(fixture("FwClient"), "libB_client.so"));
    QCOMPARE(bundle.run(), 0);

    QStringList received = bundle.received();
    for (QString& line : received) {
        // Splitting at the quotes and keeping everything from the third piece on drops the path:
        // "properties files '/x/properties.qvd' ''" becomes " ''", which shows that the second
        // path is empty.
        if (line.startsWith(QLatin1String("properties files ")))
            line = line.section(QLatin1Char('\''), 2);
        // Without a main window the name is the branding's alone.
        if (line.startsWith(QLatin1String("main product ")) && !line.contains(QLatin1Char('(')))
            line = QStringLiteral("main product");
    }
    // The subscribe, unsubscribe and "peers level" lines are absent here. The client still reports
    // level 1->3 although "main switch" is false, so its level change doesn't depend on the peers
    // module.
    const QStringList expected {
        "dealing connect false account=false",
        "dealing instruments false ",
        "dealing instruments of unknown false size=1",
        "dealing busy unknown false false",
        "dealing busy false false",
        "dealing info false  0 0 0 0",
        "dealing info unknown false",
        "dealing default lot false 0 0",
        "dealing info lot false",
        "dealing logins ",
        "dealing request sent false",
        "main product",
        "main switch false",
        "main toolbar false",
        "main element 0",
        "main change false",
        "main game null 1",
        "news languages ",
        "news language 1 false 5 false",
        "news body true",
        "link short ",
        "link full ",
        "chart news false",
        "properties peer -1",
        // Without an account there is no account file.
        " ''",
        "properties peer changed -1",
        "properties peer loaded -1",
        "properties peer main loaded -1",
        "levels peer set -1",
        "client level 1->3",
        "levels peer after change -1",
    };
    if (received != expected)
        qWarning().noquote() << received.join('\n') << "\n---\n" << bundle.output();
    QCOMPARE(received, expected);
}

void tst_Proxies::loginThatIsNotOneFolderNameWritesNoAccountFile()
{
    TerminalBundle bundle;
    QVERIFY(bundle.isValid());
    QVERIFY(bundle.addModule(fixture("FwPeers"), "libA_peers.so"));
    QVERIFY(bundle.addModule(fixture("FwClient"), "libB_client.so"));
    // As a folder name this login would lead two levels up from where the account folder belongs.
    QCOMPARE(bundle.run({ "ZQ_FIXTURE_LOGIN=../../escaped" }), 0);

    const QStringList received = bundle.received();
    // The login itself is passed on unchanged; what is refused is its use as a folder name, seen
    // in the empty second path below.
    QVERIFY(received.contains("dealing logins ../../escaped"));
    const QStringList lines = received.filter(QStringLiteral("properties files "));
    QCOMPARE(lines.size(), 1);
    QVERIFY2(lines.first().endsWith(QLatin1String("/properties.qvd' ''")), qPrintable(lines.first()));
    // The account file is never loaded or written; only the common file exists.
    const QStringList written = filesIn(bundle.path()).filter(QRegularExpression("properties\\.(xml|qvd)$"));
    // The search covers the bundle's whole tree and both file endings, so an account file in
    // another folder of the bundle would raise the count to two.
    QCOMPARE(written.size(), 1);
    QVERIFY(written.first().endsWith(QLatin1String("/properties.qvd")));
    // In the first test the value goes from 9 back to 7 when the files are loaded. Here it stays
    // at 9 because no account file is loaded over it.
    QVERIFY(received.contains("properties peer loaded 9"));
}

QTEST_GUILESS_MAIN(tst_Proxies)
#include "tst_proxies.moc"

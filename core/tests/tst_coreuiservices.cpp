/*
 * Sends help and style messages to a real core and watches the result. File links are diverted
 * from the desktop to a catcher object, so no browser opens and the tests can compare the exact
 * URL. The help folder is built once in a temporary folder, while the core is made anew for each
 * test and pointed at it.
 */
#include "api/coremessages.h"
#include "api/corerecords.h"
#include "core/host/ccore.h"

#include <QDesktopServices>
#include <QStyle>
#include <QtTest>

#include <cstring>
#include <memory>

namespace {
// Message parameters are integers, so records travel as the address of a variable of the caller.
template <class T> ZQ_WPARAM P(T* p)
{
    return reinterpret_cast<ZQ_WPARAM>(p);
}

coreHelpUrl helpUrl(const QString& name)
{
    coreHelpUrl url;
    std::memset(&url, 0, sizeof(url));
    // The record is zeroed and at most 1023 units are copied, so the name is followed by a zero.
    std::memcpy(url.page, name.utf16(), size_t(std::min<qsizetype>(name.size(), 1023)) * sizeof(char16_t));
    return url;
}
} // namespace

// Receives what the core hands to the desktop.
class UrlCatcher : public QObject
{
    Q_OBJECT
public:
    QList<QUrl> opened;
public slots:
    void open(const QUrl& url) { opened << url; }
};

// Help pages and the widget style through the core's switch.
class tst_CoreUiServices : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    std::unique_ptr<CCore> m_core;
    UrlCatcher m_catcher;

    // Calls the core's receiver directly, with the second parameter 0, which these messages don't
    // need.
    int send(unsigned message, ZQ_WPARAM p1 = 0)
    {
        return m_core->ReceiveMessageCore(m_core.get(), message, p1, 0);
    }
    QString help() const { return m_dir.path() + QStringLiteral("/Resources/help/English"); }
    QUrl opened(const QString& path) const { return QUrl::fromLocalFile(path); }

private slots:
    void initTestCase();
    // The catcher is a member of this object, so it must not stay registered after the tests.
    void cleanupTestCase() { QDesktopServices::unsetUrlHandler(QStringLiteral("file")); }
    void init();
    void helpPages_data();
    void helpPages();
    void pagesOutsideTheHelpFolderAreRefused_data();
    void pagesOutsideTheHelpFolderAreRefused();
    void styles();
};

void tst_CoreUiServices::initTestCase()
{
    QVERIFY(QDir().mkpath(help() + QStringLiteral("/sub")));
    // The last name climbs two folders up from help/English and creates Resources/outside.htm. The
    // page outside the help folder thus really exists.
    for (const QString& name : { QStringLiteral("/index.htm"), QStringLiteral("/conf_new.htm"),
             QStringLiteral("/sub/page.htm"), QStringLiteral("/../../outside.htm") }) {
        QFile f(help() + name);
        QVERIFY(f.open(QIODevice::WriteOnly));
    }
    // A link inside the help folder whose target is outside, to show that the real place of a page
    // counts and not its path.
    QVERIFY(QFile::link(
        m_dir.path() + QStringLiteral("/Resources/outside.htm"), help() + QStringLiteral("/link.htm")));
    QDesktopServices::setUrlHandler(QStringLiteral("file"), &m_catcher, "open");
}

void tst_CoreUiServices::init()
{
    m_core = std::make_unique<CCore>();
    // Must come before a help message, as the help folder is looked up below this one.
    m_core->folders().manager().SetPreffixData(m_dir.path() + QStringLiteral("/Resources"));
    m_catcher.opened.clear();
}

void tst_CoreUiServices::helpPages_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("file");
    QTest::newRow("present page") << "conf_new.htm"
                                  << "/conf_new.htm";
    QTest::newRow("page in a sub-folder") << "sub/page.htm"
                                          << "/sub/page.htm";
    QTest::newRow("missing page") << "nothing.htm"
                                  << "/index.htm";
    // A page that doesn't exist leads to the index, even if its path points outside; refusal is
    // for pages that exist there.
    QTest::newRow("missing page outside") << "../../../nothing.htm"
                                          << "/index.htm";
}

void tst_CoreUiServices::helpPages()
{
    QFETCH(QString, page);
    QFETCH(QString, file);
    coreHelpUrl url = helpUrl(page);
    QCOMPARE(send(CORE_SHOW_GLOBAL_HELP, P(&url)), 0);
    QCOMPARE(m_catcher.opened, QList<QUrl>({ opened(help() + file) }));

    m_catcher.opened.clear();
    // Without a record the index is shown as well.
    QCOMPARE(send(CORE_SHOW_GLOBAL_HELP, 0), 0);
    QCOMPARE(m_catcher.opened, QList<QUrl>({ opened(help() + QStringLiteral("/index.htm")) }));
}

void tst_CoreUiServices::pagesOutsideTheHelpFolderAreRefused_data()
{
    QTest::addColumn<QString>("page");
    QTest::newRow("parent folders") << "../../outside.htm";
    QTest::newRow("link that leads out") << "link.htm";
}

void tst_CoreUiServices::pagesOutsideTheHelpFolderAreRefused()
{
    QFETCH(QString, page);
    coreHelpUrl url = helpUrl(page);
    // The answer is 1 and nothing is opened, not even the index.
    QCOMPARE(send(CORE_SHOW_GLOBAL_HELP, P(&url)), 1);
    QVERIFY(m_catcher.opened.isEmpty());
}

// Every request gives a new style that belongs to the caller, who deletes it. Without a place to
// put it the answer is 1.
void tst_CoreUiServices::styles()
{
    QStyle* first = nullptr;
    QStyle* second = nullptr;
    QCOMPARE(send(CORE_CREATE_STYLE, P(&first)), 0);
    QCOMPARE(send(CORE_CREATE_STYLE, P(&second)), 0);
    QVERIFY(first && second && first != second);
    delete first;
    delete second;
    QCOMPARE(send(CORE_CREATE_STYLE, 0), 1);
}

QTEST_MAIN(tst_CoreUiServices)
#include "tst_coreuiservices.moc"

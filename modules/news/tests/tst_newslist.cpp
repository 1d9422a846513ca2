// The news window and its list model in a real core of this process: the module's window made
// through its component messages, fed by the real core from the module's own list indicator over
// a store the test fills, offscreen; the votes in the account's news desktop file.

#include "api/coremessages.h"
#include "api/dataitemrecords.h"
#include "api/dealingmessages.h"
#include "api/dealingrecords.h"
#include "api/gamemoderecords.h"
#include "api/transportconfig.h"
#include "api/transportmessages.h"
#include "api/windowcomponentmessages.h"
#include "api/xmlrecords.h"
#include "framework/wrappers/ccoremodulewrapper.h"
#include "framework/xml/cxmlworkdata.h"
#include "gui/instruments/instrumentslistmodel.h"
#include "modules/chart/tests/corefolders.h"
#include "modules/news/module/cnewsfeedmodule.h"
#include "modules/news/store/cnewsmanager.h"
#include "modules/news/store/csinglelanguagenewsmanager.h"
#include "modules/news/store/csinglenews.h"
#include "modules/news/windows/formnews.h"
#include "modules/news/windows/newsmodel.h"
#include "services/files/folders.h"
#include "testsupport/fixtures/fixturedealing.h"
#include "testsupport/inprocesscore.h"

#include <QAbstractItemModelTester>
#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPointer>
#include <QProcess>
#include <QQuickItem>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QVBoxLayout>
#include <QtTest>

#include <algorithm>
#include <cstring>
#include <memory>

using namespace NewsfeedModule;

namespace {

// The news module of the loaded library; this test's code reaches the library's objects
// through it.
CModule* g_module = nullptr;

// Messages carry addresses as integers. Nothing is copied here, so the object must live at least
// until the message has been handled.
template <class T> ZQ_WPARAM P(T* p)
{
    return reinterpret_cast<ZQ_WPARAM>(p);
}

// News() adds the id as seconds to this base, so a higher id is also a later headline and the
// expected order can be read from the ids.
constexpr int64_t kTime = 1767607200; // 2026-01-05 10:00 UTC

// Builds the record that the dealing fixture sends to the core. The numeric id is what votes are
// filed under, and alias, firstName and secondName are cut from the identifier: EURUSD gives EUR
// and USD.
zqdInstrum Instrument(const char* identifier, uint8_t id)
{
    zqdInstrum record;
    // The copies below write no terminators, so the zeros set here are what ends each text.
    std::memset(static_cast<void*>(&record), 0, sizeof record);
    // The copy stops at the size of the field; an identifier that fills it completely has no zero
    // behind it.
    std::memcpy(record.identifier, identifier, std::min(std::strlen(identifier), sizeof record.identifier));
    record.precision = 5;
    record.id = id;
    const QString alias = QString::fromLatin1(identifier);
    // Copies UTF-16 units to a byte offset in the record, two bytes a character: 12 bytes for
    // EURUSD. It does not look at the size of the field, so the names given here have to be short
    // enough.
    const auto write = [&record](size_t offset, const QString& text) {
        std::memcpy(
            reinterpret_cast<char*>(&record) + offset, text.utf16(), size_t(text.size()) * sizeof(char16_t));
    };
    write(offsetof(zqdInstrum, alias), alias);
    write(offsetof(zqdInstrum, firstName), alias.left(3));
    write(offsetof(zqdInstrum, secondName), alias.mid(3));
    return record;
}

// Catches what the program hands the system browser.
class UrlCatcher : public QObject
{
    Q_OBJECT
public:
    QList<QUrl> urls;
public slots:
    // setUrlHandler finds this by the name "open", so it has to remain a slot that takes one QUrl.
    void open(const QUrl& url) { urls << url; }
};

// The items of a name under an item, however deep.
QList<QQuickItem*> ItemsNamed(QQuickItem* item, const QString& name)
{
    QList<QQuickItem*> found;
    // childItems follows the visual tree. Items made by a QML view or repeater have a visual
    // parent here but need not be QObject children, which is what findChildren would search.
    for (QQuickItem* child : item->childItems()) {
        if (child->objectName() == name)
            found << child;
        found << ItemsNamed(child, name);
    }
    return found;
}

// Reads a saved file with a tool independent of the module's own XML code. The output ends in a
// line break, hence the trimming. If the tool cannot run or finds nothing, the result is empty and
// the comparison in the caller fails.
QString Xpath(const QString& file, const QString& expression)
{
    QProcess xmllint;
    xmllint.start(QStringLiteral("xmllint"), { QStringLiteral("--xpath"), expression, file });
    xmllint.waitForFinished(10000);
    return QString::fromUtf8(xmllint.readAllStandardOutput()).trimmed();
}

} // namespace

// Gives null until initTestCase has loaded the library and found the object.
CModule* GetModule()
{
    return g_module;
}

// One core, one window and one store serve all cases, and the slots run in the order declared.
// News pile up from case to case, so emptyList must come first, and sessionClose last because it
// deletes the window. A case that votes has to withdraw its votes and go back to instrument 0, or
// the totals and the saved file in later cases will be wrong.
class tst_NewsList : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void emptyList();
    void newestFirst();
    void votes_data();
    void votes();
    void recommendation_data();
    void recommendation();
    void buttonTitle_data();
    void buttonTitle();
    void trim();
    void instrumentSwitchRecounts();
    void kindTwoIsSilent();
    void voteColumnAndFooter();
    void scrollKeys_data();
    void scrollKeys();
    void headlineLink();
    void rightClickSelectsOnly();
    void doubleClickOpensBody();
    void componentMessages();
    void serializeMessages();
    void accountDesktop();
    void unsafeAccountName();
    void instrumentsFollowTheStorage();
    void sessionClose();

private:
    CNewsfeedModule* module() const { return static_cast<CNewsfeedModule*>(g_module); }
    // Looks the English store up on each call and gives null when there is none; initTestCase
    // checks that once for all cases.
    CSingleLanguageNewsManager* store() const
    {
        const auto& stores = module()->GetNewsManager()->GetStores();
        auto it = stores.find(QStringLiteral("eng"));
        return it == stores.end() ? nullptr : it->second;
    }
    NewsModel* model() const { return m_form->Model(); }
    static std::shared_ptr<CSingleNews> News(int id, const QString& title, const QStringList& titleHtml = {})
    {
        // Every news names the three instruments, so each instrument lists it.
        auto news = std::make_shared<CSingleNews>(id, long(kTime + id), title, false,
            std::vector<QString> {
                QStringLiteral("EURUSD"), QStringLiteral("GBPUSD"), QStringLiteral("XAUUSD") },
            false, false, QString());
        // Without pieces of its own the news keeps an empty list, and the title is turned into
        // pieces elsewhere: newestFirst reads "Headline&nbsp;3" from the model.
        if (!titleHtml.isEmpty())
            news->SetTitleHTMLList(titleHtml);
        return news;
    }
    // A news as the server sends it while running: the list hears of it through the core and
    // shows it at the top.
    void Add(int id, const QString& title, const QStringList& titleHtml = {})
    {
        // With false the news counts as a single new one and is inserted at the top; true, as in
        // Fill, makes the list rebuild.
        store()->AddNews(News(id, title, titleHtml), false);
        // The store tells the list through the core, so the row appears a little later. If it does
        // not come, the macro returns from this helper only and the calling case runs on, already
        // marked as failed.
        QTRY_COMPARE(model()->IndexToId(0), id);
    }
    // `count` news with ids from `first` on, as a history: one full rebuild lists them.
    void Fill(int first, int count)
    {
        // Only the last call passes true, so the list is rebuilt once, when all the news are in
        // the store.
        for (int i = 0; i < count; ++i)
            store()->AddNews(News(first + i, QStringLiteral("Headline %1").arg(first + i)), i == count - 1);
        QTRY_COMPARE(model()->IndexToId(0), first + count - 1);
        // The list shows at most 100 rows, however many the store holds, so the expected count is
        // the smaller number.
        QTRY_COMPARE(model()->rowCount(), std::min(store()->GetNewsCount(), 100));
    }
    // Calls the form's handler by name, as the selector would. Index 0 stands for all instruments
    // and 1 to 3 for EURUSD, GBPUSD and XAUUSD, in this setup the same numbers as the ids of the
    // records.
    void Select(int index)
    {
        QMetaObject::invokeMethod(m_form, "onCurrentInstrumentChanged", Q_ARG(int, index));
    }
    // Works as a click on a vote button: a second vote with the same mark withdraws the first, and
    // the other mark replaces it. Cases use this to clean up, by voting the mark a row already
    // has.
    void Vote(int row, NewsModel::Mark mark) { model()->ChangeMark(model()->IndexToId(row), mark); }
    // The order is votes for, votes against and their difference, so one vote against reads 0, 1,
    // -1.
    QList<int> Totals() const
    {
        return { model()->GetTotalForValue(), model()->GetTotalAgainstValue(), model()->GetTotalValue() };
    }
    QQuickItem* Root() const { return m_form->rootObject(); }
    QQuickItem* Find(const char* name) const { return Root()->findChild<QQuickItem*>(QLatin1String(name)); }
    QQuickItem* Table() const { return qvariant_cast<QQuickItem*>(Root()->property("table")); }
    // The table makes items just for rows in or near view, so this can be null for a row that the
    // model has. Cases wait for it with QTRY_VERIFY before they click.
    QQuickItem* Row(int row) const
    {
        QQuickItem* item = nullptr;
        QMetaObject::invokeMethod(Table(), "itemAtIndex", Q_RETURN_ARG(QQuickItem*, item), Q_ARG(int, row));
        return item;
    }
    // Null when the row has no item yet or no child of that name.
    QQuickItem* InRow(int row, const char* name) const
    {
        QQuickItem* item = Row(row);
        return item ? item->findChild<QQuickItem*>(QLatin1String(name)) : nullptr;
    }
    // The scene of the QML content starts at the form's own corner, so a scene position can be
    // passed to mouseClick on m_form as it is.
    QPoint Centre(QQuickItem* item) const
    {
        return item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint();
    }
    // Declared first and therefore destroyed last: the folder is still there while the core and
    // the window go away.
    QTemporaryDir m_prefix;
    ZqTest::InProcessCore m_core;
    void* m_news = nullptr;
    void* m_dealing = nullptr;
    QWidget m_host;
    // The module deletes this window, not the test. The guarded pointer turns null by itself,
    // which cleanupTestCase and sessionClose rely on.
    QPointer<FormNews> m_form;
    std::unique_ptr<QAbstractItemModelTester> m_tester;
    UrlCatcher m_browser;
    // Starts above the fixed ids 1 to 4 used in newestFirst. Each case moves it on by the news it
    // adds, so ids stay unique and later news stay newer.
    int m_nextId = 1000;
};

void tst_NewsList::initTestCase()
{
    // The home and data folders must point into the temporary folder before the core is loaded;
    // anything that reads them earlier would work on the real user's files.
    qputenv("HOME", QFile::encodeName(m_prefix.filePath(QStringLiteral("home"))));
    qputenv("XDG_DATA_HOME", QFile::encodeName(m_prefix.filePath(QStringLiteral("data"))));
    m_core.SetDataPrefix(m_prefix.path());
    QVERIFY(QDir().mkpath(m_prefix.filePath(QStringLiteral("users"))));
    SetUsersFolder(m_core, m_prefix.filePath(QStringLiteral("users")));
    QVERIFY(m_core.Load({ QStringLiteral(ZQ_FIXTURE_DIR "/libFwDealing.so"), QStringLiteral(ZQ_NEWS_MODULE) })
        >= 0);
    // Two handles to the same component are needed: this object for direct calls into the class,
    // and the interface fetched after the start for sending messages.
    g_module = static_cast<CModule*>(m_core.Object("Windowcomponent", "QUORVEL", "zqNewsVantor"));
    QVERIFY(g_module);
    // The news servers are a closed local port.
    TransportConfig config;
    std::memset(&config, 0, sizeof config);
    std::strcpy(config.newsHostFirst, "127.0.0.1");
    config.newsPortFirst = 9;
    std::strcpy(config.newsHostSecond, "127.0.0.1");
    config.newsPortSecond = 9;
    ZQEvent event;
    std::memset(static_cast<void*>(&event), 0, sizeof event);
    event.code = ZQ_GAME_MODE_ON;
    event.data = &config;
    // The module gets its server settings before StartObjects, so they are in place when its
    // objects begin to work.
    QCOMPARE(module()->DoCoreReciveEvent(event), 0);
    m_core.StartObjects();
    m_news = m_core.Interface("Windowcomponent", "QUORVEL", "zqNewsVantor");
    m_dealing = m_core.Interface("DEALING", "QUORVEL", "VantorDealingQuorvel");
    QVERIFY(m_news && m_dealing);
    const zqdInstrum instruments[]
        = { Instrument("EURUSD", 1), Instrument("GBPUSD", 2), Instrument("XAUUSD", 3) };
    // The count travels in the last parameter, since the array itself does not tell its length.
    ZqTest::InProcessCore::Send(m_dealing, FIXTURE_DEALING_SET_INSTRUMENTS, P(instruments), 3);
    // The list of instruments reaches the module through the core, so the window is created only
    // after all three have arrived.
    QTRY_COMPARE(module()->GetInstrumentsAliases().size(), 3);

    // The layout must exist before the create message: for a parent without one the module makes
    // no window, as componentMessages shows.
    auto* layout = new QVBoxLayout(&m_host);
    layout->setContentsMargins(0, 0, 0, 0);
    m_host.resize(700, 400);
    zqwcCreateComponent create {};
    create.parentWindow = &m_host;
    QCOMPARE(ZqTest::InProcessCore::Send(m_news, ZQ_WINDOW_COMPONENT_CREATE, P(&create), 0), 0);
    m_form = static_cast<FormNews*>(create.component);
    QVERIFY(m_form);
    QCOMPARE(QByteArray(m_form->metaObject()->className()), QByteArray("NewsfeedModule::FormNews"));
    QCOMPARE(layout->indexOf(m_form), 0);
    QVERIFY(m_form->isVisibleTo(&m_host));
    QVERIFY(Root());
    QVERIFY(model()->GetItemHandle());
    QVERIFY(store());
    // From here on every change of the model in any case is checked against the rules of item
    // models, and a broken rule fails the case that is running.
    m_tester = std::make_unique<QAbstractItemModelTester>(
        model(), QAbstractItemModelTester::FailureReportingMode::QtTest);
    store()->OnStartRealTime();
    m_host.show();
    QVERIFY(QTest::qWaitForWindowExposed(&m_host));
    // All four schemes go to the catcher, including those that the window should refuse. A wrongly
    // opened link is then counted by the test and does not start a program.
    for (const char* scheme : { "http", "https", "mailto", "file" })
        QDesktopServices::setUrlHandler(QLatin1String(scheme), &m_browser, "open");
}

void tst_NewsList::cleanupTestCase()
{
    // The handlers point at a member of this class, so they are taken back before the object is
    // destroyed.
    for (const char* scheme : { "http", "https", "mailto", "file" })
        QDesktopServices::unsetUrlHandler(QLatin1String(scheme));
    // The tester watches the window's model and has to go before the window does.
    m_tester.reset();
    // After a full run sessionClose has already deleted the window and the pointer is null. The
    // message is for runs of selected cases, and it has to come before the core stops.
    if (m_form)
        QCOMPARE(ZqTest::InProcessCore::Send(m_news, ZQ_WINDOW_COMPONENT_DELETE, P(m_form.data()), 0), 0);
    m_core.Stop();
}

void tst_NewsList::init()
{
    // QtTest calls this before every case, so a case that counts opened links starts from none.
    m_browser.urls.clear();
}

void tst_NewsList::emptyList()
{
    QCOMPARE(model()->rowCount(), 0);
    // With no rows there is no id to give, and -1 says so; the way back, from -1 to an index,
    // gives 0, the same as the selection of an empty list.
    QCOMPARE(model()->IndexToId(0), -1);
    QCOMPARE(model()->GetSelectedIndex(), 0);
    QCOMPARE(model()->IdToIndex(-1), 0);
    QVERIFY(!model()->data(model()->index(0, 0), NewsModel::IdRole).isValid());
    // QML delegates read the roles by these names, so changing one breaks the view without a
    // compile error.
    QCOMPARE(model()->roleNames().value(NewsModel::TitleRole), QByteArray("titleNews"));
}

void tst_NewsList::newestFirst()
{
    Fill(1, 3);
    QCOMPARE(model()->IndexToId(0), 3);
    QCOMPARE(model()->IndexToId(2), 1);
    // Rows outside the list are moved to its nearest end: -4 reads row 0, which is news 3, and 50
    // reads row 2, which is news 1.
    QCOMPARE(model()->IndexToId(-4), 3);
    QCOMPARE(model()->IndexToId(50), 1);
    QCOMPARE(model()->IdToIndex(2), 1);
    // An unknown id gives the last row, here 2, and not an error value, so an index got this way
    // does not prove that the news is listed.
    QCOMPARE(model()->IdToIndex(404), 2);
    const QModelIndex first = model()->index(0, 0);
    QCOMPARE(model()->data(first, NewsModel::IdRole).toInt(), 3);
    QCOMPARE(model()->data(first, NewsModel::MarkRole).toInt(), int(NewsModel::MarkNone));
    // The model shows local time. The expected text is made with the same local conversion, so the
    // case passes in any time zone.
    QCOMPARE(model()->data(first, NewsModel::DateRole).toString(),
        QDateTime::fromSecsSinceEpoch(kTime + 3).toString(QStringLiteral("hh:mm dd.MM")));
    QVERIFY(model()
                ->data(first, NewsModel::TitleRole)
                .toStringList()
                .join(QString())
                .contains(QStringLiteral("Headline&nbsp;3")));
    QVERIFY(!model()->data(first, Qt::DisplayRole).isValid());
    // The list grows with every news the store gets, at the top.
    QSignalSpy inserted(model(), &QAbstractItemModel::rowsInserted);
    // One arriving news must insert a single row at 0 and not reset the model, so that the view
    // can keep its position.
    Add(4, QStringLiteral("Headline 4"));
    QCOMPARE(model()->rowCount(), 4);
    QCOMPARE(inserted.count(), 1);
    QCOMPARE(inserted.first().at(1).toInt(), 0);
}

void tst_NewsList::votes_data()
{
    QTest::addColumn<QList<int>>("clicks"); // pairs: row, mark
    QTest::addColumn<QList<int>>("totals"); // for, against, total
    QTest::addColumn<QList<int>>("marks");  // rows 0 and 1
    const int f = NewsModel::MarkFirstCurrency;
    const int a = NewsModel::MarkSecondCurrency;
    const int n = NewsModel::MarkNone;
    QTest::newRow("for") << QList<int> { 0, f } << QList<int> { 1, 0, 1 } << QList<int> { f, n };
    QTest::newRow("for twice withdraws")
        << QList<int> { 0, f, 0, f } << QList<int> { 0, 0, 0 } << QList<int> { n, n };
    // The vote moves: the first click gives 1, 0, 1, and the second takes that away and counts one
    // against, giving 0, 1, -1.
    QTest::newRow("for then against")
        << QList<int> { 0, f, 0, a } << QList<int> { 0, 1, -1 } << QList<int> { a, n };
    QTest::newRow("against then for")
        << QList<int> { 1, a, 1, f } << QList<int> { 1, 0, 1 } << QList<int> { n, f };
    // One vote each way gives a total of 0, yet votes exist; the case below checks that
    // IsStartVote is still true for it.
    QTest::newRow("two rows") << QList<int> { 0, f, 1, a } << QList<int> { 1, 1, 0 } << QList<int> { f, a };
    QTest::newRow("no vote is no button")
        << QList<int> { 0, n } << QList<int> { 0, 0, 0 } << QList<int> { n, n };
}

void tst_NewsList::votes()
{
    QFETCH(QList<int>, clicks);
    QFETCH(QList<int>, totals);
    QFETCH(QList<int>, marks);
    // Two fresh news take rows 0 and 1, so no mark from an earlier case can be on them.
    Fill(m_nextId, 2);
    m_nextId += 2;
    Select(1);
    QTRY_COMPARE(model()->rowCount() > 1, true);
    QCOMPARE(Totals(), (QList<int> { 0, 0, 0 }));
    QSignalSpy changed(model(), &NewsModel::SignalMarkChanged);
    int accepted = 0;
    for (int i = 0; i + 1 < clicks.size(); i += 2) {
        Vote(clicks[i], NewsModel::Mark(clicks[i + 1]));
        // Each real click sends the signal once, also the one that withdraws a vote. A click with
        // MarkNone sends nothing and is left out of the count.
        accepted += clicks[i + 1] == NewsModel::MarkNone ? 0 : 1;
    }
    QCOMPARE(changed.count(), accepted);
    QCOMPARE(Totals(), totals);
    // The flag follows all three numbers and not the total alone: with 1, 1, 0 voting has begun,
    // with 0, 0, 0 it has not.
    QCOMPARE(model()->IsStartVote(), totals != (QList<int> { 0, 0, 0 }));
    for (int row = 0; row < 2; ++row)
        QCOMPARE(model()->data(model()->index(row, 0), NewsModel::MarkRole).toInt(), marks[row]);
    // A news the list does not hold takes no vote and says nothing.
    changed.clear();
    // The id is the key, so a news that is not listed must be turned away before anything is
    // counted.
    model()->ChangeMark(-77, NewsModel::MarkFirstCurrency);
    QCOMPARE(changed.count(), 0);
    // Leaves the instrument's votes to the next case with none counted.
    for (int row = 0; row < 2; ++row)
        if (model()->GetMark(model()->IndexToId(row)) != NewsModel::MarkNone)
            Vote(row, model()->GetMark(model()->IndexToId(row)));
    QCOMPARE(Totals(), (QList<int> { 0, 0, 0 }));
    Select(0);
}

void tst_NewsList::recommendation_data()
{
    QTest::addColumn<int>("votesFor");
    QTest::addColumn<int>("votesAgainst");
    QTest::addColumn<QString>("text");
    QTest::newRow("none") << 0 << 0
                          << QStringLiteral("Start assessing news and get a trading recommendation");
    // Two votes each way give a total of 0, the same as no votes at all, but the text differs. The
    // counts themselves have to be looked at, not just their difference.
    QTest::newRow("even")
        << 2 << 2
        << QStringLiteral(
               "According to your estimation, the news background for the selected instrument is neutral.");
    QTest::newRow("up") << 2 << 1
                        << QStringLiteral("According to your assessment GBPUSD will go up. Buy GBPUSD");
    QTest::newRow("down") << 0 << 1
                          << QStringLiteral("According to your assessment GBPUSD will cheapen. Sell GBPUSD");
}

void tst_NewsList::recommendation()
{
    QFETCH(int, votesFor);
    QFETCH(int, votesAgainst);
    QFETCH(QString, text);
    // Four rows are enough for the largest case, two votes for and two against, with each vote on
    // a news of its own.
    Fill(m_nextId, 4);
    m_nextId += 4;
    Select(2);
    int row = 0;
    for (int i = 0; i < votesFor; ++i)
        Vote(row++, NewsModel::MarkFirstCurrency);
    for (int i = 0; i < votesAgainst; ++i)
        Vote(row++, NewsModel::MarkSecondCurrency);
    QCOMPARE(model()->GetRecomendation(), text);
    // The property is looked up by this exact spelling and must give the same text as the method.
    QCOMPARE(model()->property("recomendation").toString(), text);
    // row now equals the number of votes cast. Voting each row's own mark again withdraws it, so
    // the next row of data starts from zero.
    for (int r = 0; r < row; ++r)
        Vote(r, model()->GetMark(model()->IndexToId(r)));
    Select(0);
}

void tst_NewsList::buttonTitle_data()
{
    QTest::addColumn<int>("instrument");
    QTest::addColumn<QString>("title");
    QTest::newRow("pair") << 1 << QStringLiteral("EUR");
    // A metal shows its whole name, not its first three letters, which would be XAU.
    QTest::newRow("metal") << 3 << QStringLiteral("XAUUSD");
    // This row depends on the one before it: XAUUSD was selected there, and choosing all
    // instruments must leave that title unchanged. Moving or running it alone changes what it
    // sees.
    QTest::newRow("all instruments keep the title") << 0 << QStringLiteral("XAUUSD");
    QTest::newRow("second pair") << 2 << QStringLiteral("GBP");
}

void tst_NewsList::buttonTitle()
{
    QFETCH(int, instrument);
    QFETCH(QString, title);
    Select(instrument);
    QCOMPARE(model()->instrumentButtonTitle(), title);
}

void tst_NewsList::trim()
{
    Select(1);
    // Brings the list to its limit of 100 rows, so the next news has to push one out.
    Fill(m_nextId, 100);
    m_nextId += 100;
    QCOMPARE(model()->rowCount(), 100);
    const int oldest = model()->IndexToId(99);
    const int selected = model()->IndexToId(40);
    Vote(99, NewsModel::MarkFirstCurrency);
    Vote(98, NewsModel::MarkSecondCurrency);
    Vote(97, NewsModel::MarkSecondCurrency);
    // Rows 99, 98 and 97 now hold one vote for and two against: 1 - 2 = -1. The vote for is on the
    // oldest news, the first one to go.
    QCOMPARE(Totals(), (QList<int> { 1, 2, -1 }));
    model()->SetSelectedIndex(40);
    QSignalSpy removed(model(), &QAbstractItemModel::rowsRemoved);
    // The new row moves everything down by one: the selection goes from 40 to 41, the votes
    // against to 98 and 99, and the oldest news drops off together with its vote.
    Add(m_nextId++, QStringLiteral("Newest"));
    QCOMPARE(model()->rowCount(), 100);
    QVERIFY(removed.count() >= 1);
    QCOMPARE(model()->IdToIndex(oldest), 99); // not listed: the last row
    QVERIFY(model()->IndexToId(99) != oldest);
    // The vote on the removed news is subtracted and forgotten.
    QCOMPARE(Totals(), (QList<int> { 0, 2, -2 }));
    QCOMPARE(model()->GetMark(oldest), NewsModel::MarkNone);
    // The selection follows its headline.
    QCOMPARE(model()->GetSelectedIndex(), 41);
    QCOMPARE(model()->IndexToId(41), selected);
    // A selected headline that is trimmed leaves the selection on the last row.
    model()->SetSelectedIndex(99);
    Add(m_nextId++, QStringLiteral("Newer"));
    QCOMPARE(model()->GetSelectedIndex(), 99);
    QCOMPARE(model()->rowCount(), 100);
    // The second arrival has pushed out another voted news and moved the last one to row 99. Row
    // 98 holds no mark, so voting its MarkNone changes nothing, and the next line withdraws the
    // single vote that is left.
    Vote(98, model()->GetMark(model()->IndexToId(98)));
    Vote(99, model()->GetMark(model()->IndexToId(99)));
    QCOMPARE(Totals(), (QList<int> { 0, 0, 0 }));
    Select(0);
}

void tst_NewsList::instrumentSwitchRecounts()
{
    Select(1);
    QTRY_VERIFY(model()->rowCount() >= 2);
    // The ids are kept because the history news added below becomes row 0 and moves these two
    // down; a vote by row would then hit the wrong headline.
    const int first = model()->IndexToId(0);
    const int second = model()->IndexToId(1);
    Vote(0, NewsModel::MarkFirstCurrency);
    Vote(1, NewsModel::MarkFirstCurrency);
    QCOMPARE(Totals(), (QList<int> { 2, 0, 2 }));
    // The switch rebuilds the list for the new instrument, which recounts its votes.
    QSignalSpy reset(model(), &QAbstractItemModel::modelReset);
    Select(2);
    QTRY_VERIFY(reset.count() >= 1);
    // Votes are kept per instrument. The same headlines are listed for GBPUSD, but the two votes
    // were given for EURUSD and do not count here.
    QCOMPARE(Totals(), (QList<int> { 0, 0, 0 }));
    // Back on the first instrument its votes count again, also after a history rebuild.
    reset.clear();
    Select(1);
    QTRY_VERIFY(reset.count() >= 1);
    QCOMPARE(Totals(), (QList<int> { 2, 0, 2 }));
    reset.clear();
    // true makes this a history rebuild, so the model is reset and has to count the marks anew.
    // The result must still be two.
    store()->AddNews(News(m_nextId++, QStringLiteral("History")), true);
    QTRY_VERIFY(reset.count() >= 1);
    QCOMPARE(Totals(), (QList<int> { 2, 0, 2 }));
    model()->ChangeMark(first, NewsModel::MarkFirstCurrency);
    model()->ChangeMark(second, NewsModel::MarkFirstCurrency);
    QCOMPARE(Totals(), (QList<int> { 0, 0, 0 }));
    Select(0);
}

void tst_NewsList::kindTwoIsSilent()
{
    const int rows = model()->rowCount();
    QSignalSpy marks(model(), &NewsModel::SignalMarkChanged);
    QSignalSpy selection(model(), &NewsModel::SelectedIndexChanged);
    QSignalSpy layout(model(), &QAbstractItemModel::modelReset);
    // The update is handed to the model directly, so its effect, if any, is there at once. Neither
    // rows, marks, selection nor layout may react to kind 2.
    model()->UpdateData(coreTypeUpdateDpa { 2, 0, 0 });
    QCOMPARE(model()->rowCount(), rows);
    QCOMPARE(marks.count() + selection.count() + layout.count(), 0);
}

void tst_NewsList::voteColumnAndFooter()
{
    Select(0);
    // The choice is made in the QML selector and not through Select(), so the whole way from the
    // selector to the model and back to the columns is covered.
    QMetaObject::invokeMethod(Find("selector"), "setIndexSelected", Q_ARG(int, 0));
    QTRY_VERIFY(Row(0));
    QQuickItem* heading = Find("voteHeading");
    QQuickItem* footer = Find("footer");
    QQuickItem* picture = Find("footerPicture");
    QVERIFY(heading && footer && picture);
    // The column is hidden by giving its heading no width, which is why the heading's width is
    // compared while the footer's visibility is asked.
    QCOMPARE(heading->width(), 0.0);
    QVERIFY(!footer->isVisible());
    QVERIFY(!InRow(0, "voteColumn")->isVisible());
    // Choosing an instrument in the selector shows the vote column and the footer.
    QMetaObject::invokeMethod(Find("selector"), "setIndexSelected", Q_ARG(int, 2));
    QTRY_COMPARE(model()->GetInstrument(), 2);
    QCOMPARE(model()->instrumentButtonTitle(), QStringLiteral("GBP"));
    // The new width takes effect after the layout has run. Waiting for it also makes sure that the
    // buttons are in place before the clicks below.
    QTRY_COMPARE(heading->width(), 219.0);
    QVERIFY(footer->isVisible());
    QVERIFY(InRow(0, "voteColumn")->isVisible());
    // The button text is built from the title of the instrument button, GBP for GBPUSD.
    QCOMPARE(InRow(0, "voteFor")->property("text").toString(), QStringLiteral("For GBP"));
    QCOMPARE(picture->property("source").toUrl(), QUrl());
    // A click on "For" counts a vote and shows the footer's picture.
    QTest::mouseClick(m_form, Qt::LeftButton, {}, Centre(InRow(0, "voteFor")));
    QTRY_COMPARE(Totals(), (QList<int> { 1, 0, 1 }));
    QVERIFY(InRow(0, "voteFor")->property("checked").toBool());
    QCOMPARE(picture->property("source").toUrl(), QUrl(QStringLiteral("qrc:/backgroundFooterNews.png")));
    QCOMPARE(Find("totalFor")->property("text").toString(), QStringLiteral("1"));
    QCOMPARE(model()->GetSelectedIndex(), 0);
    // "Against" on the same row moves the vote.
    QTest::mouseClick(m_form, Qt::LeftButton, {}, Centre(InRow(0, "voteAgainst")));
    QTRY_COMPARE(Totals(), (QList<int> { 0, 1, -1 }));
    QVERIFY(!InRow(0, "voteFor")->property("checked").toBool());
    QVERIFY(InRow(0, "voteAgainst")->property("checked").toBool());
    QCOMPARE(Find("recommendation")->property("text").toString(),
        QStringLiteral("According to your assessment GBPUSD will cheapen. Sell GBPUSD"));
    // Withdrawn: no vote counted, no picture.
    QTest::mouseClick(m_form, Qt::LeftButton, {}, Centre(InRow(0, "voteAgainst")));
    QTRY_COMPARE(Totals(), (QList<int> { 0, 0, 0 }));
    QCOMPARE(picture->property("source").toUrl(), QUrl());
    // Going back to all instruments hides the column and the footer again; scrollKeys works out
    // its heights without a footer.
    QMetaObject::invokeMethod(Find("selector"), "setIndexSelected", Q_ARG(int, 0));
    QTRY_COMPARE(heading->width(), 0.0);
}

// A row is 23 pixels high, so four rows take 92 of the 102 shown. Going down to row 4, which ends
// at 5 * 23 = 115, scrolls by 115 - 102 = 13, just enough to show it whole. Going up from row 2 at
// the top puts row 1 at 23.
void tst_NewsList::scrollKeys_data()
{
    QTest::addColumn<int>("startY");
    QTest::addColumn<int>("startRow");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("endY");
    QTest::addColumn<int>("endRow");
    // The body shows 102 pixels: rows 0 to 3 whole, 10 pixels of row 4.
    QTest::newRow("down from the last whole row") << 0 << 3 << int(Qt::Key_Down) << 13 << 4;
    QTest::newRow("down inside") << 0 << 1 << int(Qt::Key_Down) << 0 << 2;
    // -1 stands for the last row, whose number is known only when the case runs. The key must
    // neither move the selection nor scroll to it.
    QTest::newRow("down on the last row") << 0 << -1 << int(Qt::Key_Down) << 0 << -1;
    QTest::newRow("up from the first whole row") << 46 << 2 << int(Qt::Key_Up) << 23 << 1;
    // Row 2 begins at 2 * 23 = 46, exactly at the top edge, so it is already whole and the
    // position stays.
    QTest::newRow("up inside") << 46 << 3 << int(Qt::Key_Up) << 46 << 2;
    QTest::newRow("up on the first row") << 0 << 0 << int(Qt::Key_Up) << 0 << 0;
}

void tst_NewsList::scrollKeys()
{
    QFETCH(int, startY);
    QFETCH(int, startRow);
    QFETCH(int, key);
    QFETCH(int, endY);
    QFETCH(int, endRow);
    Select(0);
    // Ten rows are 230 pixels, more than the body shows, so there is room to scroll to each start
    // position in the table.
    QTRY_VERIFY(model()->rowCount() >= 10);
    // 34 bar, 30 headings, 102 body, 1 line; no footer with all instruments.
    m_host.resize(700, 167);
    QObject* scroll = qvariant_cast<QObject*>(Root()->property("scrollArea"));
    // The resize reaches the QML layout later. The expected positions hold for a body of 102
    // pixels, so the case must not go on before that.
    QTRY_COMPARE(qvariant_cast<QQuickItem*>(Root()->property("scrollArea"))->height(), 102.0);
    const int last = model()->rowCount() - 1;
    startRow = startRow < 0 ? last : startRow;
    endRow = endRow < 0 ? last : endRow;
    scroll->setProperty("contentY", startY);
    Table()->setProperty("currentIndex", startRow);
    // A key press goes to the item with active focus; without this wait the key could be lost and
    // the rows would look unmoved.
    QTRY_VERIFY(Table()->hasActiveFocus());
    QTest::keyClick(m_form, Qt::Key(key));
    QCOMPARE(Table()->property("currentIndex").toInt(), endRow);
    QCOMPARE(scroll->property("contentY").toDouble(), double(endY));
    // The later cases click on rows and expect the full height again, with the list at its top.
    m_host.resize(700, 400);
    scroll->setProperty("contentY", 0);
}

void tst_NewsList::headlineLink()
{
    Select(0);
    // The title comes with pieces of its own, so the link under test does not depend on the
    // phrases that the store has loaded.
    Add(m_nextId++, QStringLiteral("EUR rises"),
        { QStringLiteral("<a href=\"http://news.example/eur?a=1&amp;b=2\">EUR</a>"),
            QStringLiteral(" rises") });
    // The selection is put on another row first, so that the check for row 0 below proves that the
    // click moved it.
    model()->SetSelectedIndex(3);
    QTRY_VERIFY(InRow(0, "titleFlow"));
    const QList<QQuickItem*> areas = ItemsNamed(Row(0), QStringLiteral("linkArea"));
    QCOMPARE(areas.size(), 2);
    // Only the fragment with a link takes clicks.
    const auto takesClicks
        = [](QQuickItem* area) { return area->property("enabled").toBool() && area->isVisible(); };
    // The order in which the two areas are found is not relied on; the one that takes clicks is
    // regarded as the link and the other must refuse them.
    QQuickItem* link = takesClicks(areas[0]) ? areas[0] : areas[1];
    QQuickItem* plain = link == areas[0] ? areas[1] : areas[0];
    QVERIFY(takesClicks(link));
    QVERIFY(!takesClicks(plain));
    QTest::mouseClick(m_form, Qt::LeftButton, {}, Centre(link));
    // The address in the markup has &amp; between its parameters, and the browser must get a plain
    // &.
    QTRY_COMPARE(m_browser.urls, QList<QUrl> { QUrl(QStringLiteral("http://news.example/eur?a=1&b=2")) });
    QCOMPARE(Table()->property("currentIndex").toInt(), 0);
    QCOMPARE(model()->GetSelectedIndex(), 0);
    // A link of another scheme is not opened.
    m_form->OpenLink(QStringLiteral("file:///etc/passwd"));
    // The catcher also handles the file scheme, so an opened file link would have made this two.
    QCOMPARE(m_browser.urls.size(), 1);
}

void tst_NewsList::rightClickSelectsOnly()
{
    Select(0);
    QTRY_VERIFY(Row(2));
    QSignalSpy menu(model(), &NewsModel::SignalOnContextMenu);
    // A menu or dialog would be a new top-level widget, so the number before the click is compared
    // with the number after it.
    const int before = QApplication::topLevelWidgets().size();
    // The date is clicked because it holds neither a link nor a vote button, so the row alone
    // reacts.
    QTest::mouseClick(m_form, Qt::RightButton, {}, Centre(InRow(2, "date")));
    QTRY_COMPARE(model()->GetSelectedIndex(), 2);
    QCOMPARE(Table()->property("currentIndex").toInt(), 2);
    QCOMPARE(menu.count(), 1);
    QCOMPARE(QApplication::topLevelWidgets().size(), before);
    QCOMPARE(QApplication::activePopupWidget(), nullptr);
}

void tst_NewsList::doubleClickOpensBody()
{
    Select(0);
    QTRY_VERIFY(Row(1));
    // Counts by class name and visibility, since a closed window may stay in the list of widgets
    // until it is deleted.
    const auto bodies = [] {
        int n = 0;
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (widget->isVisible()
                && QByteArray(widget->metaObject()->className()) == "NewsfeedModule::NewsFormDialog")
                ++n;
        return n;
    };
    QCOMPARE(bodies(), 0);
    QTest::mouseDClick(m_form, Qt::LeftButton, {}, Centre(InRow(1, "date")));
    QTRY_COMPARE(bodies(), 1);
    QCOMPARE(model()->GetSelectedIndex(), 1);
    // The windows are closed here so that later cases, sessionClose above all, find no body left
    // open.
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (QByteArray(widget->metaObject()->className()) == "NewsfeedModule::NewsFormDialog")
            widget->close();
    QTRY_COMPARE(bodies(), 0);
}

// The selector lists the instruments the storage holds, "All instruments" first.
void tst_NewsList::instrumentsFollowTheStorage()
{
    // Row 0 is no instrument of the storage but the entry for all of them, so the names that are
    // compared start at row 1.
    QCOMPARE(m_form->Instruments()->GetInstrument(0), QStringLiteral("All instruments"));
    const zqdInstrum four[] = { Instrument("EURUSD", 1), Instrument("GBPUSD", 2), Instrument("XAUUSD", 3),
        Instrument("AUDUSD", 4) };
    ZqTest::InProcessCore::Send(m_dealing, FIXTURE_DEALING_SET_INSTRUMENTS, P(four), 4);
    const auto listed = [this] {
        QStringList names;
        // An empty name marks the end of the list, so no row count is needed.
        for (int row = 1; !m_form->Instruments()->GetInstrument(row).isEmpty(); ++row)
            names << m_form->Instruments()->GetInstrument(row);
        // Sorted because only the set of names is checked; the order of the storage is left open.
        names.sort();
        return names;
    };
    QTRY_COMPARE(listed(), (QStringList { "AUDUSD", "EURUSD", "GBPUSD", "XAUUSD" }));
    // The same array with a count of 3 leaves out AUDUSD, which must vanish from the list again.
    ZqTest::InProcessCore::Send(m_dealing, FIXTURE_DEALING_SET_INSTRUMENTS, P(four), 3);
    QTRY_COMPARE(listed(), (QStringList { "EURUSD", "GBPUSD", "XAUUSD" }));
}

// Last: the session's end deletes the window and the body windows.
void tst_NewsList::sessionClose()
{
    QTRY_VERIFY(Row(0));
    QTest::mouseDClick(m_form, Qt::LeftButton, {}, Centre(InRow(0, "date")));
    QWidget* body = nullptr;
    // Tried again until the window is visible, with the found widget kept in body. The inner
    // parentheses show that an assignment is meant.
    QTRY_VERIFY((body = [] {
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (widget->isVisible()
                && QByteArray(widget->metaObject()->className()) == "NewsfeedModule::NewsFormDialog")
                return widget;
        return static_cast<QWidget*>(nullptr);
    }()));
    QPointer<QWidget> watched(body);
    // Closing the session deletes the model too, so the tester is dropped first.
    m_tester.reset();
    QCOMPARE(ZqTest::InProcessCore::Send(m_news, CORE_MWINDOW_SESSION_CLOSE, 0, 0), 0);
    // Checked straight after the message without running the event loop: the windows must be gone
    // when the call returns, and a delayed deletion would fail here.
    QVERIFY(watched.isNull());
    QVERIFY(m_form.isNull());
    QCOMPARE(m_host.layout()->count(), 0);
}

void tst_NewsList::componentMessages()
{
    // No layout, no window; the record keeps what the caller put there.
    QWidget bare;
    // Its address serves as a recognisable value for the component field; if it is still there
    // afterwards, the module did not write to the field.
    int marker = 0;
    zqwcCreateComponent create {};
    create.parentWindow = &bare;
    create.component = &marker;
    // The answer is 0 although no window was made, so a caller has to look at the component field
    // and not at the result.
    QCOMPARE(ZqTest::InProcessCore::Send(m_news, ZQ_WINDOW_COMPONENT_CREATE, P(&create), 0), 0);
    QCOMPARE(create.component, static_cast<void*>(&marker));
    QVERIFY(bare.children().isEmpty());
    // The name and the icon: the PNG only into a buffer that holds it.
    QByteArray big(65536, '\0');
    QByteArray small(8, 'x');
    zqwcNameCompUnicode name {};
    name.reserved = 7;
    name.buffer = reinterpret_cast<uint8_t*>(small.data());
    name.size = int32_t(small.size());
    // The buffer of 8 bytes is too small for the icon. The call still succeeds and gives the name,
    // but the bytes and the size stay as they were, while the reserved field is cleared.
    QCOMPARE(ZqTest::InProcessCore::Send(m_news, ZQ_WINDOW_COMPONENT_GET_UNAME, P(&name), 0), 0);
    QCOMPARE(QString::fromUtf16(name.name), QStringLiteral("News"));
    QCOMPARE(name.reserved, 0);
    QCOMPARE(name.size, 8);
    QCOMPARE(small, QByteArray(8, 'x'));
    name.buffer = reinterpret_cast<uint8_t*>(big.data());
    name.size = int32_t(big.size());
    QCOMPARE(ZqTest::InProcessCore::Send(m_news, ZQ_WINDOW_COMPONENT_GET_UNAME, P(&name), 0), 0);
    // With enough room the size changes from that of the buffer to that of the picture, and only
    // that many bytes are decoded below.
    QVERIFY(name.size > 8 && name.size < big.size());
    QVERIFY(big.startsWith("\x89PNG"));
    QImage icon;
    QVERIFY(icon.loadFromData(big.left(name.size), "PNG"));
    QCOMPARE(icon.size(), QSize(16, 16));
    // Resize follows the host; show shows; others' components are refused.
    m_form->resize(10, 10);
    QCOMPARE(ZqTest::InProcessCore::Send(m_news, ZQ_WINDOW_COMPONENT_RESIZE, P(m_form.data()), 0), 0);
    QCOMPARE(m_form->size(), m_host.size());
    m_form->setVisible(false);
    QCOMPARE(ZqTest::InProcessCore::Send(m_news, ZQ_WINDOW_COMPONENT_SHOW, P(m_form.data()), 0), 0);
    QVERIFY(m_form->isVisible());
    for (unsigned message :
        { ZQ_WINDOW_COMPONENT_DELETE, ZQ_WINDOW_COMPONENT_RESIZE, ZQ_WINDOW_COMPONENT_SHOW })
        QCOMPARE(ZqTest::InProcessCore::Send(m_news, message, P(&bare), 0), 1);
}

void tst_NewsList::serializeMessages()
{
    Select(1);
    Fill(m_nextId, 1);
    ++m_nextId;
    const int id = model()->IndexToId(0);
    // Gives the node something to hold: a vote against, which the file later shows as the value 1.
    Vote(0, NewsModel::MarkSecondCurrency);
    const QString path = m_prefix.filePath(QStringLiteral("window.xml"));
    CCoreModuleWrapper core;
    void* serializer = core.CoreSzStart(path);
    QVERIFY(serializer);
    {
        // The wrappers and nodes live in this inner block, so they are gone before CoreSzStop ends
        // the serializer that they use.
        CXMLWorkData root(g_module->GetCoreHandle(), serializer, "Window", g_module->GetSendFunction());
        coreSzNode node { serializer, root.GetNode(), 0 };
        coreSzNode empty { nullptr, nullptr, 0 };
        // The address of a plain integer stands for an object that the module did not create. All
        // four messages have to refuse it, by comparing the pointer and not by using it.
        int other = 0;
        // The desk's save and load, and the core's, on the window; 1 for a null node or another object.
        QCOMPARE(
            ZqTest::InProcessCore::Send(m_news, CORE_SAVE_DESKTOP, P(m_form.data()), ZQ_LPARAM(&node)), 0);
        QCOMPARE(
            ZqTest::InProcessCore::Send(m_news, CORE_SAVE_DESKTOP, P(m_form.data()), ZQ_LPARAM(&empty)), 1);
        QCOMPARE(ZqTest::InProcessCore::Send(m_news, CORE_SAVE_DESKTOP, P(m_form.data()), 0), 1);
        QCOMPARE(ZqTest::InProcessCore::Send(m_news, CORE_SAVE_DESKTOP, P(&other), ZQ_LPARAM(&node)), 1);
        QCOMPARE(ZqTest::InProcessCore::Send(m_news, CORE_LOAD_DESKTOP, P(&other), ZQ_LPARAM(&node)), 1);
        QCOMPARE(ZqTest::InProcessCore::Send(m_news, CORE_SAVE_REQUEST, P(&other), ZQ_LPARAM(&node)), 1);
        QCOMPARE(ZqTest::InProcessCore::Send(m_news, CORE_LOAD_REQUEST, P(&other), ZQ_LPARAM(&node)), 1);
        // Withdrawn, then loaded back from the node.
        Vote(0, NewsModel::MarkSecondCurrency);
        // The mark must really be gone before the load, or finding it afterwards would prove
        // nothing.
        QCOMPARE(model()->GetMark(id), NewsModel::MarkNone);
        CXMLWorkData reread(
            g_module->GetCoreHandle(), serializer, root.GetNode(), g_module->GetSendFunction());
        coreSzNode again { serializer, reread.GetNode(), 0 };
        QCOMPARE(
            ZqTest::InProcessCore::Send(m_news, CORE_LOAD_REQUEST, P(m_form.data()), ZQ_LPARAM(&again)), 0);
        QCOMPARE(model()->GetMark(id), NewsModel::MarkSecondCurrency);
        // A news indicator of the module saves and loads itself in the node.
        coreCreateIndicator create;
        // Cleared first, so that the fields not set below are zero and not left to chance.
        std::memset(static_cast<void*>(&create), 0, sizeof create);
        create.kind = 2;
        create.parameter2 = 1;
        create.name.period.kind = 'I';
        // sizeof covers the terminator as well: ten units, 20 bytes, for the nine letters.
        std::memcpy(create.name.name, u"Indicator", sizeof(u"Indicator"));
        QCOMPARE(ZqTest::InProcessCore::Send(m_news, CORE_CREATE_INDICATOR_OBJECT, P(&create), 0), 0);
        // The module hands the new indicator back in this field. It is the object for the save and
        // load messages below and is given back with the delete message.
        QVERIFY(create.ownerObject);
        std::unique_ptr<CXMLWorkData> child(reread.createNode("Indicator", 1));
        coreSzNode indicatorNode { serializer, child->GetNode(), 0 };
        QCOMPARE(ZqTest::InProcessCore::Send(
                     m_news, CORE_SAVE_REQUEST, P(create.ownerObject), ZQ_LPARAM(&indicatorNode)),
            0);
        QCOMPARE(ZqTest::InProcessCore::Send(
                     m_news, CORE_LOAD_REQUEST, P(create.ownerObject), ZQ_LPARAM(&indicatorNode)),
            0);
        QCOMPARE(ZqTest::InProcessCore::Send(m_news, CORE_LOAD_REQUEST, P(create.ownerObject), 0), 1);
        QCOMPARE(
            ZqTest::InProcessCore::Send(m_news, CORE_DELETE_INDICATOR_OBJECT, P(create.ownerObject), 0), 0);
        // Loading sets the marks only; the totals wait for the next rebuild.
        QCOMPARE(Totals(), (QList<int> { 0, 0, 0 }));
        // Loading did not count this mark, so it is cleared with SetMark and not voted off, which
        // would work on the totals.
        model()->SetMark(id, NewsModel::MarkNone);
    }
    // The file is read from outside only after the serializer has been stopped.
    QVERIFY(core.CoreSzStop(serializer));
    QCOMPARE(
        Xpath(path, QStringLiteral("count(//Instrument[@id='1']/Mark[@newsId='%1'][@value='1'])").arg(id)),
        QStringLiteral("1"));
    Select(0);
}

void tst_NewsList::accountDesktop()
{
    // The folder is asked for through the module's own core functions, so the test looks where the
    // module will write.
    const QString users = Common::GetPathByFolderType(
        g_module->GetSendFunction(), g_module->GetCoreHandle(), ZQ_FOLDERS(161));
    const QString file = users + QStringLiteral("/demo/newsDesktop.xml");
    // A file left from before would bring votes in at the login, while this case starts with none.
    QFile::remove(file);
    // The account logs in: nothing to read yet.
    ZqTest::InProcessCore::Send(m_dealing, FIXTURE_DEALING_EMIT_ACCOUNT, ZQ_WPARAM(ZqDealingAddAccount), 0);
    QCOMPARE(module()->GetAccountName(), QStringLiteral("demo"));
    Select(1);
    Fill(m_nextId, 2);
    m_nextId += 2;
    // Every news names all three instruments, so these two ids stand in rows 0 and 1 under each of
    // them and can be used after switching to XAUUSD.
    const int first = model()->IndexToId(0);
    const int second = model()->IndexToId(1);
    Vote(0, NewsModel::MarkFirstCurrency);
    Select(3);
    Vote(1, NewsModel::MarkSecondCurrency);
    // Logging out saves the votes under the leaving account, though its name is cleared first.
    ZqTest::InProcessCore::Send(m_dealing, FIXTURE_DEALING_EMIT_ACCOUNT, ZQ_WPARAM(ZqDealingDelAccount), 0);
    QVERIFY(module()->GetAccountName().isEmpty());
    QVERIFY(QFile::exists(file));
    // string() takes the first match in the document, so this also says that instrument 1 comes
    // before instrument 3 among those with marks.
    QCOMPARE(Xpath(file, QStringLiteral("string(/NewsDesktop/Instrument[Mark]/@id)")), QStringLiteral("1"));
    QCOMPARE(Xpath(file, QStringLiteral("count(//Instrument/@id)")).toInt() >= 2, true);
    // Exactly the two votes of this case. A vote left behind by an earlier case would be saved as
    // well and make the number larger.
    QCOMPARE(Xpath(file, QStringLiteral("count(//Mark/@newsId)")), QStringLiteral("2"));
    QCOMPARE(
        Xpath(file, QStringLiteral("string(//Instrument[@id='1']/Mark/@newsId)")), QString::number(first));
    QCOMPARE(
        Xpath(file, QStringLiteral("string(//Instrument[@id='3']/Mark/@newsId)")), QString::number(second));
    QCOMPARE(Xpath(file, QStringLiteral("string(//Instrument[@id='3']/Mark/@value)")), QStringLiteral("1"));
    // A second logout writes the same file, not a second copy of every vote.
    ZqTest::InProcessCore::Send(m_dealing, FIXTURE_DEALING_EMIT_ACCOUNT, ZQ_WPARAM(ZqDealingDelAccount), 0);
    QCOMPARE(Xpath(file, QStringLiteral("count(//Mark/@newsId)")), QStringLiteral("2"));
    // Votes withdrawn here come back when the account logs in again.
    Select(1);
    // The same mark again withdraws the vote. Nobody is logged in at this point, so the saved file
    // keeps both.
    Vote(0, NewsModel::MarkFirstCurrency);
    Select(3);
    Vote(1, NewsModel::MarkSecondCurrency);
    // The second argument names the instrument; without it the mark of the selected one is read.
    QCOMPARE(model()->GetMark(second, 3), NewsModel::MarkNone);
    ZqTest::InProcessCore::Send(m_dealing, FIXTURE_DEALING_EMIT_ACCOUNT, ZQ_WPARAM(ZqDealingAddAccount), 0);
    // The login brings back the marks of both instruments, including the one that is not selected
    // at the moment.
    QCOMPARE(model()->GetMark(first, 1), NewsModel::MarkFirstCurrency);
    QCOMPARE(model()->GetMark(second, 3), NewsModel::MarkSecondCurrency);
    // Cleaned up by instrument id, since the two marks belong to different instruments and only
    // one of them is selected.
    model()->SetMark(first, NewsModel::MarkNone, 1);
    model()->SetMark(second, NewsModel::MarkNone, 3);
    Select(0);
}

void tst_NewsList::unsafeAccountName()
{
    const QString users = Common::GetPathByFolderType(
        g_module->GetSendFunction(), g_module->GetCoreHandle(), ZQ_FOLDERS(161));
    const QString outside = QDir(users).absoluteFilePath(QStringLiteral("../newsDesktop.xml"));
    // Removed at the start, so that finding it at the end can only mean that this case wrote it.
    QFile::remove(outside);
    // The account name becomes a folder name below the users folder. These three would climb out
    // of it or reach into a deeper folder, so none may be turned into a path.
    for (const char* name : { "..", "../x", "a/b" }) {
        zqdDealAccount account;
        std::memset(static_cast<void*>(&account), 0, sizeof account);
        std::strcpy(account.name, name);
        ZQEvent event;
        std::memset(static_cast<void*>(&event), 0, sizeof event);
        event.code = ZqDealingDelAccount;
        event.data = &account;
        // The logout event is tried first because it is the one that writes, and the login, which
        // reads, comes next. Both have to answer 1.
        QCOMPARE(module()->DoCoreReciveEvent(event), 1);
        event.code = ZqDealingAddAccount;
        QCOMPARE(module()->DoCoreReciveEvent(event), 1);
        QString path;
        // After a refused login there must be no path at all, so that later saving has nowhere to
        // go.
        QVERIFY(!module()->GetAccountPath(path));
    }
    QVERIFY(!QFile::exists(outside));
    QVERIFY(!QFile::exists(users + QStringLiteral("/x/newsDesktop.xml")));
    QVERIFY(!QFile::exists(users + QStringLiteral("/a/b/newsDesktop.xml")));
}

// As the classes with Q_OBJECT stand in this source file, their moc code has to be included here.
QTEST_MAIN(tst_NewsList)
#include "tst_newslist.moc"

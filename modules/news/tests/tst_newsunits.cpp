// The news module's parts on the kit's fake core: reply classes and news lines, the code pages
// against iconv, the news item, the store's indexes, the manager's language names, the settings
// and the module's own messages.

#include "api/coremessages.h"
#include "api/corerecords.h"
#include "api/dealingmessages.h"
#include "api/dealingrecords.h"
#include "api/gamemoderecords.h"
#include "api/languagemessages.h"
#include "api/languagerecords.h"
#include "api/mainwindowmessages.h"
#include "api/mainwindowrecords.h"
#include "api/moduleinfo.h"
#include "api/newsmessages.h"
#include "api/transportconfig.h"
#include "common/settings/csettingsio.h"
#include "framework/api/frameworkmessages.h"
#include "framework/levels/propertycontainer.h"
#include "modules/news/languages/decoder.h"
#include "modules/news/languages/languages.h"
#include "modules/news/module/cnewsfeedmodule.h"
#include "modules/news/protocol/creaditemnews.h"
#include "modules/news/protocol/replyclass.h"
#include "modules/news/settings/newspropertyproviderfactory.h"
#include "modules/news/store/cnewsmanager.h"
#include "modules/news/store/csinglelanguagenewsmanager.h"
#include "modules/news/store/csinglenews.h"
#include "modules/news/tests/newsexports.h"
#include "net/address/remoteaddress.h"
#include "net/proxy/cproxysettings.h"
#include "testsupport/fakecore.h"

#include <QDir>
#include <QtTest>

#include <algorithm>
#include <cstring>
#include <iconv.h>
#include <set>

using namespace NewsfeedModule;

// Checks the module's parts one by one: some through the exported functions, as the core calls
// them, others on stores, items and managers built in the test. The fake core answers the module's
// requests from handlers set by the tests and keeps the messages the module sends, which the tests
// then take and compare. One module is initialised for the whole run, so its language, property
// container and server list carry over from test to test. Tests that depend on such a state set it
// first or rely on the order of their rows.
class tst_NewsUnits : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void descriptorAndRegistration();
    void languageListIsOneListOfEight();
    void languageIndexBounds_data();
    void languageIndexBounds();
    void replyClasses_data();
    void replyClasses();
    void newsLines_data();
    void newsLines();
    void codePagesDecodeAsIconv_data();
    void codePagesDecodeAsIconv();
    void bodyEscapes();
    void itemSavesAndLoads();
    void storePrunesBothIndexes();
    void storeKeepsOneItemPerTitleAndId();
    void titlesAreEscaped();
    void innerLanguage_data();
    void innerLanguage();
    void replacedContainer_data();
    void replacedContainer();
    void loadedDefaultBecomesACode();
    void levelProviders_data();
    void levelProviders();
    void serverLists();
    void statusWaitsForTheMainWindow();
    void loginFollowsTheAccounts_data();
    void loginFollowsTheAccounts();
    void cacheFileNames_data();
    void cacheFileNames();

private:
    CNewsfeedModule* module() const { return dynamic_cast<CNewsfeedModule*>(GetModule()); }
    // Makes a plain news item, neither important nor tied to a symbol, so that only id, time and
    // title differ between items.
    static std::shared_ptr<CSingleNews> Item(int id, long time, const QString& title)
    {
        return std::make_shared<CSingleNews>(
            id, time, title, false, std::vector<QString>(), false, false, QString());
    }

    ZqTest::FakeCore m_core;
    // What the fake core reports as the active interface language. The handler reads it at each
    // request, so a test changes the language by assigning here and puts English back at its end.
    QString m_interfaceLanguage = QStringLiteral("English");
};

void tst_NewsUnits::initTestCase()
{
    // One language is enough: the list request below marks that single entry as active.
    m_core.answer(CORE_GET_COUNT_LANGUAGES, [](ZQ_WPARAM p1, ZQ_LPARAM) {
        *reinterpret_cast<int32_t*>(p1) = 1;
        return 0;
    });
    m_core.answer(CORE_GET_LIST_LANGUAGES, [this](ZQ_WPARAM p1, ZQ_LPARAM) {
        auto* list = reinterpret_cast<coreLanguageList*>(p1);
        // Copies at most one byte less than the array holds, which leaves its last byte untouched
        // for the terminator.
        std::strncpy(
            list->list[0].name, m_interfaceLanguage.toLatin1().constData(), sizeof list->list[0].name - 1);
        list->list[0].active = 1;
        list->count = 1;
        return 0;
    });
    // Comes after the language answers, so a request made during initialisation already gets them.
    QCOMPARE(::Initialize(m_core.send(), m_core.handle(), nullptr), 0);
}

void tst_NewsUnits::descriptorAndRegistration()
{
    MODULE_INFO info;
    // Zeroed first, so that a non-zero byte found behind the texts can only have been written by
    // the module.
    std::memset(&info, 0, sizeof info);
    QCOMPARE(::GetModuleInfo(&info), 0);
    QCOMPARE(QByteArray(info.name), QByteArray("Ovmar.News module"));
    QCOMPARE(QByteArray(info.description), QByteArray("News module"));
    // The order is minor, middle, major, so 2, 4, 2 is read from the smallest part up; the
    // interface version and the build follow.
    QCOMPARE((QList<int> { info.minorVersion, info.middleVersion, info.majorVersion,
                 info.coreInterfaceVersion, info.buildNumber }),
        (QList<int> { 2, 4, 2, 2, 89 }));
    QCOMPARE(QByteArray(info.translationZone), QByteArray("CTranslateNews"));
    // Nothing stands behind the texts.
    QVERIFY(std::all_of(
        info.description + 11, info.description + sizeof info.description, [](char c) { return !c; }));

    // Set before the interface is created, because the registrations sent during that call are
    // read back only afterwards.
    m_core.copyRecord(CORE_INSERT_TRANSLATE, sizeof(coreInsertTranslate));
    QCOMPARE(::ReceiveMessage(nullptr, CORE_CREATE_INTERFACE, 0, 0), 0);
    QVERIFY(m_core.interfaceOf("Windowcomponent"));
    QCOMPARE(module()->GetEventInterface(), m_core.interfaceOf("Windowcomponent"));
    // A set, so the 84 below counts distinct keys; a key registered twice would count once.
    std::set<QByteArray> keys;
    for (const auto& message : m_core.take(CORE_INSERT_TRANSLATE)) {
        QCOMPARE(QByteArray(message.as<coreInsertTranslate>().zone), QByteArray("CTranslateNews"));
        keys.insert(QByteArray(message.as<coreInsertTranslate>().key));
    }
    QCOMPARE(int(keys.size()), 84);
}

void tst_NewsUnits::languageListIsOneListOfEight()
{
    newsLanguageList* first = nullptr;
    newsLanguageList* second = nullptr;
    QCOMPARE(::ReceiveMessage(nullptr, NI_LIST_LANGUAGES, reinterpret_cast<ZQ_WPARAM>(&first), 0), 0);
    QCOMPARE(::ReceiveMessage(nullptr, NI_LIST_LANGUAGES, reinterpret_cast<ZQ_WPARAM>(&second), 0), 0);
    // Both calls must give the same address: the module lends its one list, and the caller has
    // nothing to free.
    QVERIFY(first && first == second);
    QCOMPARE(first->count, 8);
    QStringList codes;
    for (int i = 0; i < first->count; ++i)
        codes << QString::fromLatin1(first->entries[i].code);
    // The order matters as much as the codes, because other messages name a language by its index
    // here: 0 is "rus" and 7 is "default".
    QCOMPARE(
        codes, QStringList({ "rus", "eng", "rus_eng", "cn_simp", "cn_trad", "pt", "eng_pt", "default" }));
    // The entry holds the key of a translated text, not the text itself, and the language table
    // must use the same key.
    QCOMPARE(QString::fromUtf16(first->entries[2].name), QStringLiteral("C0079"));
    QCOMPARE(QByteArray(Languages::all.findByCode("rus_eng").nameKey()), QByteArray("C0079"));
}

// The rows build on each other. Only the first sets the language; "past" expects the "default"
// that "last" left behind, which shows that a refused index changes nothing.
void tst_NewsUnits::languageIndexBounds_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("answer");
    QTest::addColumn<QString>("language");
    QTest::newRow("below") << -1 << 1 << "eng";
    QTest::newRow("first") << 0 << 0 << "rus";
    QTest::newRow("last") << 7 << 0 << "default";
    QTest::newRow("past") << 8 << 1 << "default";
}

void tst_NewsUnits::languageIndexBounds()
{
    QFETCH(int, index);
    QFETCH(int, answer);
    QFETCH(QString, language);
    if (index == -1)
        module()->SetCurrentLanguage(QStringLiteral("eng"));
    // The index travels in the second parameter. Valid values are 0 to 7; -1 and 8 answer 1 and
    // keep the language.
    QCOMPARE(::ReceiveMessage(nullptr, NEWS_CHANGE_ALL_LANGUAGE, 0, ZQ_LPARAM(index)), answer);
    QCOMPARE(module()->GetCurrentLanguage(), language);
    // No news indicator has this owner: the indicator form refuses whatever the index.
    int owner = 0;
    QCOMPARE(
        ::ReceiveMessage(nullptr, NEWS_SET_INDICATOR_LANGUAGE, reinterpret_cast<ZQ_WPARAM>(&owner), 1), 1);
    // Checked once more, as the refused indicator request must not touch the module's language
    // either.
    QCOMPARE(module()->GetCurrentLanguage(), language);
}

// Letter case does not matter, and text may follow the class word. A cut-off word such as "O" or
// "BA" belongs to no class, nor does an ordinary news line.
void tst_NewsUnits::replyClasses_data()
{
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<bool>("bad");
    QTest::addColumn<bool>("point");
    QTest::newRow("OK") << QByteArray("OK") << true << false << false;
    QTest::newRow("ok and text") << QByteArray("ok fine") << true << false << false;
    QTest::newRow("O") << QByteArray("O") << false << false << false;
    QTest::newRow("BAD") << QByteArray("BAD") << false << true << false;
    QTest::newRow("bad and text") << QByteArray("bad login") << false << true << false;
    QTest::newRow("BA") << QByteArray("BA") << false << false << false;
    QTest::newRow("dot") << QByteArray(".") << false << false << true;
    QTest::newRow("dot and text") << QByteArray(".more") << false << false << true;
    QTest::newRow("news") << QByteArray("1 12:00:00 01/01/2020 0 0 t") << false << false << false;
}

void tst_NewsUnits::replyClasses()
{
    QFETCH(QByteArray, line);
    QFETCH(bool, ok);
    QFETCH(bool, bad);
    QFETCH(bool, point);
    // The size given includes the terminating zero, as the added character shows: "OK" is handed
    // over as 3 bytes and "O" as 2.
    const QByteArray handed = line + '\0';
    QCOMPARE(isOk(handed.constData(), handed.size()), ok);
    QCOMPARE(isBad(handed.constData(), handed.size()), bad);
    QCOMPARE(isPoint(handed.constData(), handed.size()), point);
}

void tst_NewsUnits::newsLines_data()
{
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<int>("id");
    QTest::addColumn<bool>("important");
    QTest::addColumn<bool>("hasBody");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("time");
    // After the id come time, day/month/year, the important flag, the body flag and the title. The
    // title is the rest of the line, with its double space kept.
    QTest::newRow("marker") << QByteArray("* 1001 12:30:00 15/03/2013 1 0 EUR  rises today") << 1001 << true
                            << false << "EUR  rises today"
                            << "2013-03-15 12:30:00";
    QTest::newRow("no marker") << QByteArray("1001 12:30:00 15/03/2013 1 0 EUR  rises today") << 1001 << true
                               << false << "EUR  rises today"
                               << "2013-03-15 12:30:00";
    QTest::newRow("one-digit id") << QByteArray("7 08:00:05 01/02/2020 0 1 seven") << 7 << false << true
                                  << "seven"
                                  << "2020-02-01 08:00:05";
    // A flag is set by 1 alone; neither 2 nor a letter counts as true.
    QTest::newRow("flag 2 is not 1") << QByteArray("5 08:00:05 01/02/2020 2 x t") << 5 << false << false
                                     << "t"
                                     << "2020-02-01 08:00:05";
    // The id survives a line that breaks off early, while the flags stay false and the title
    // empty. The expected time is left empty, so it is not compared.
    QTest::newRow("too few fields") << QByteArray("12 10:00") << 12 << false << false << ""
                                    << "";
    // An unreadable id becomes 0 and the rest of the line is still taken: flags, title and time
    // are all filled.
    QTest::newRow("not a number") << QByteArray("abc 10:00:00 01/01/2000 1 1 t") << 0 << true << true << "t"
                                  << "2000-01-01 10:00:00";
    QTest::newRow("point") << QByteArray(".") << 0 << false << false << ""
                           << "";
}

void tst_NewsUnits::newsLines()
{
    QFETCH(QByteArray, line);
    QFETCH(int, id);
    QFETCH(bool, important);
    QFETCH(bool, hasBody);
    QFETCH(QString, title);
    QFETCH(QString, time);
    const QByteArray handed = line + '\0';
    // The same convention as for the reply classes: the size counts the terminating zero.
    const CReadItemNews::Item item = CReadItemNews::AddNews(handed.constData(), handed.size());
    QCOMPARE(item.id, id);
    QCOMPARE(item.important, important);
    QCOMPARE(item.hasBody, hasBody);
    QCOMPARE(item.title, title);
    if (!time.isEmpty()) {
        // The process runs on a zero-offset zone, so local standard time reads as UTC.
        QCOMPARE(QDateTime::fromSecsSinceEpoch(item.time, Qt::UTC).toString("yyyy-MM-dd hh:mm:ss"), time);
    }
}

// Two languages share each page: "rus" and "eng" use CP1251, "pt" and "eng_pt" use CP1252.
void tst_NewsUnits::codePagesDecodeAsIconv_data()
{
    QTest::addColumn<QByteArray>("language");
    QTest::addColumn<QByteArray>("page");
    QTest::newRow("rus") << QByteArray("rus") << QByteArray("CP1251");
    QTest::newRow("eng") << QByteArray("eng") << QByteArray("CP1251");
    QTest::newRow("pt") << QByteArray("pt") << QByteArray("CP1252");
    QTest::newRow("eng_pt") << QByteArray("eng_pt") << QByteArray("CP1252");
}

void tst_NewsUnits::codePagesDecodeAsIconv()
{
    QFETCH(QByteArray, language);
    QFETCH(QByteArray, page);
    const Decoder decoder(language.constData());
    // The target comes first, then the source. UTF-16LE names the byte order, so no byte order
    // mark is written ahead of the character that is read from out[0].
    iconv_t converter = iconv_open("UTF-16LE", page.constData());
    QVERIFY(converter != iconv_t(-1));
    // Starts at 1, because a zero byte would end the text handed to the decoder before it began.
    for (int byte = 1; byte < 256; ++byte) {
        char in[1] = { char(byte) };
        char16_t out[4] = {};
        // iconv moves both pointers and lowers both counters, so they are set up afresh for each
        // byte.
        char* from = in;
        char* to = reinterpret_cast<char*>(out);
        size_t left = 1;
        size_t room = sizeof out;
        // iconv returns -1 for a byte the page does not define, such as 0x98 in CP1251.
        const bool mapped = iconv(converter, &from, &left, &to, &room) != size_t(-1);
        const char text[2] = { char(byte), 0 };
        const QString decoded = decoder.decodeText(text);
        // A byte the code page leaves out comes out as the replacement character.
        const QString expected = mapped ? QString(QChar(out[0])) : QString(QChar(0xFFFD));
        QVERIFY2(decoded == expected,
            qPrintable(QStringLiteral("byte %1: %2 / %3")
                           .arg(byte, 2, 16)
                           .arg(decoded.isEmpty() ? 0 : decoded[0].unicode(), 4, 16)
                           .arg(expected[0].unicode(), 4, 16)));
    }
    iconv_close(converter);
    Decoder unknown(language.constData());
    // An unknown code is ignored and the decoder keeps the language it had.
    unknown.setLanguage("xx");
    QCOMPARE(QByteArray(unknown.language().code()), language);
}

// The doubled backslashes make the input hold the characters backslash, r, backslash, n, not real
// line ends; turning them into line ends is what is tested.
void tst_NewsUnits::bodyEscapes()
{
    CSingleNews item;
    item.SetBody(QStringLiteral("a\\r\\nb"));
    QCOMPARE(item.GetBody(), QStringLiteral("a\r\nb"));
    QVERIFY(item.IsBodyLoaded());
    // In HTML the escaped pair becomes a line break tag, while a lone escaped r becomes a plain
    // carriage return.
    item.SetBodyHTMLList({ QStringLiteral("a\\r\\nb"), QStringLiteral("c\\rd") });
    QCOMPARE(item.GetBodyHTMLList(), QStringList({ "a<br>b", "c\rd" }));
}

void tst_NewsUnits::itemSavesAndLoads()
{
    // The negative time and the markup characters in the title are there for the round trip: both
    // have to come back from the file unchanged.
    CSingleNews item(
        42, -5, QStringLiteral("EUR & <b>"), true, { QStringLiteral("EURUSD") }, true, false, QString());
    QVERIFY(item.IsInstrument(QStringLiteral("EURUSD")));
    // Symbols are compared with their case.
    QVERIFY(!item.IsInstrument(QStringLiteral("eurusd")));
    // A title list that is already there must survive UpdateHTML; it is not built again from the
    // title. The body list stays empty because no body has been set yet.
    item.SetTitleHTMLList({ QStringLiteral("kept") });
    CSingleLanguageNewsManager store(QStringLiteral("eng"), Communication::CProxySettings());
    item.UpdateHTML(store);
    QCOMPARE(item.GetTitleHTMLList(), QStringList({ "kept" }));
    QCOMPARE(item.GetBodyHTMLList(), QStringList());
    // Set only now, after the HTML check, so that the item is saved with its body marked as
    // loaded.
    item.SetBody(QStringLiteral("text"));

    Common::CSettingsIO file(Common::CSettings::Create, QStringLiteral("File"));
    item.Save(file);
    CSingleNews loaded;
    // Save puts the item into a child named "News" and Load expects that child, not the file's
    // root.
    loaded.Load(file.GetChild(QStringLiteral("News")));
    QCOMPARE(loaded.GetId(), 42);
    QCOMPARE(loaded.GetDateTime(), int64_t(-5));
    QCOMPARE(loaded.GetTitle(), QStringLiteral("EUR & <b>"));
    // The flags come back, but the body text, the symbols and the HTML lists do not. A loaded item
    // can therefore say its body is loaded while GetBody() is empty.
    QVERIFY(loaded.IsImportant() && loaded.IsHaveBody() && loaded.IsBodyLoaded());
    QVERIFY(loaded.GetBody().isEmpty() && loaded.GetSymbols().empty() && loaded.GetTitleHTMLList().isEmpty());
}

// The store grows to 119 items untouched; the 120th cuts it to the newest 100. Pruning has to
// remove an item from the index by id and from the index by time alike, or the two would disagree.
void tst_NewsUnits::storePrunesBothIndexes()
{
    CSingleLanguageNewsManager store(QStringLiteral("eng"), Communication::CProxySettings());
    for (int id = 1; id <= 119; ++id)
        QVERIFY(store.AddNews(Item(id, 1000 + id, QStringLiteral("title %1").arg(id)), true));
    QCOMPARE(store.GetNewsCount(), 119);
    // This number stays 0 while news is only added and goes up by one at the prune, when items
    // disappear.
    QCOMPARE(store.GetNeedRecalculateNumber(), 0);
    QVERIFY(store.AddNews(Item(120, 2000, QStringLiteral("title 120")), true));
    QCOMPARE(store.GetNewsCount(), 100);
    QCOMPARE(store.GetNeedRecalculateNumber(), 1);
    // The iterators point into the store's own indexes, so the mutex is held while they are used.
    QMutexLocker lock(&store.GetMutex());
    // Of the ids 1 to 120 the lowest 20 are gone, so the first one left is 21.
    QCOMPARE(store.BeginId()->first, 21);
    QCOMPARE(int(std::distance(store.BeginTime(), store.EndTime())), 100);
    QCOMPARE(store.BeginTime()->second->GetId(), 21);
    // Times run from 1021 to 1119 and then jump to 2000. Nothing lies at 1500, so the range for it
    // is empty.
    QVERIFY(store.BeginTime(1500) == store.EndTime(1500));
    // Released before the next AddNews, which changes the indexes this lock guards.
    lock.unlock();
    // Adding after a prune just grows the store again: 101 items, and the number stays at 1.
    QVERIFY(store.AddNews(Item(121, 2001, QStringLiteral("title 121")), true));
    QCOMPARE(store.GetNewsCount(), 101);
    QCOMPARE(store.GetNeedRecalculateNumber(), 1);
}

// AddNews returns the item the store holds, which need not be the one handed in; a caller has to
// go on with the returned one.
void tst_NewsUnits::storeKeepsOneItemPerTitleAndId()
{
    CSingleLanguageNewsManager store(QStringLiteral("eng"), Communication::CProxySettings());
    const auto first = Item(1, 100, QStringLiteral("same"));
    QCOMPARE(store.AddNews(first, false), first);
    // A new id with a known title is not stored, and the caller gets the earlier item back.
    QCOMPARE(store.AddNews(Item(2, 101, QStringLiteral("same")), false), first);
    // An item without a title is refused with a null pointer.
    QVERIFY(!store.AddNews(Item(3, 102, QString()), false));
    // A stored id keeps its item and enters neither index again.
    QCOMPARE(store.AddNews(Item(1, 103, QStringLiteral("other")), false), first);
    QCOMPARE(store.GetNewsCount(), 1);
    QMutexLocker lock(&store.GetMutex());
    QCOMPARE(int(std::distance(store.BeginTime(), store.EndTime())), 1);
}

void tst_NewsUnits::titlesAreEscaped()
{
    CSingleLanguageNewsManager store(QStringLiteral("eng"), Communication::CProxySettings());
    // The flag for important news picks red, its absence black. Angle brackets and the ampersand
    // are escaped, and spaces become non-breaking ones. The ampersands this brings in must not be
    // escaped a second time.
    QCOMPARE(store.UpdateHTML(QStringLiteral("<b>x</b> & y"), true),
        QStringList({ "<font color=\"red\">&lt;b&gt;x&lt;/b&gt;&nbsp;&amp;&nbsp;y</font>" }));
    QCOMPARE(store.UpdateHTML(QStringLiteral("plain"), false),
        QStringList({ "<font color=\"black\">plain</font>" }));
}

// A known display name or code decides by itself. "default" and unknown names fall back on the
// interface language, and an interface language without news of its own, such as German, ends at
// "eng".
void tst_NewsUnits::innerLanguage_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("interface");
    QTest::addColumn<QString>("code");
    QTest::newRow("display name") << "Dow Jones (Portuguese)"
                                  << "English"
                                  << "pt";
    QTest::newRow("code") << "pt"
                          << "English"
                          << "pt";
    QTest::newRow("chinese name") << "Dow Jones (Chinese simp)"
                                  << "English"
                                  << "cn_simp";
    QTest::newRow("default, Russian") << "default"
                                      << "Russian"
                                      << "rus";
    QTest::newRow("unknown, Spanish") << "xx"
                                      << "Spanish"
                                      << "eng";
    QTest::newRow("unknown, Portugues") << "xx"
                                        << "Portugues"
                                        << "pt";
    QTest::newRow("unknown, Chinese") << "xx"
                                      << "Chinese (Simplified)"
                                      << "cn_simp";
    QTest::newRow("unknown, German") << "xx"
                                     << "German"
                                     << "eng";
}

void tst_NewsUnits::innerLanguage()
{
    QFETCH(QString, name);
    QFETCH(QString, interface);
    QFETCH(QString, code);
    // Set before the manager is made, so it is right whether the manager asks in its constructor
    // or later.
    m_interfaceLanguage = interface;
    CNewsManager manager;
    QCOMPARE(manager.GetInnerLanguage(name), code);
    m_interfaceLanguage = QStringLiteral("English");
}

// "identical" repeats the defaults, so the language set by hand stays "eng". In the other rows the
// container's language differs from the default and takes effect.
void tst_NewsUnits::replacedContainer_data()
{
    QTest::addColumn<bool>("allNews");
    QTest::addColumn<QString>("language");
    QTest::addColumn<bool>("filter");
    QTest::addColumn<QString>("current");
    QTest::newRow("identical") << true << "default" << false << "eng";
    QTest::newRow("language only") << true << "rus" << false << "rus";
    QTest::newRow("all three") << false << "pt" << true << "pt";
}

void tst_NewsUnits::replacedContainer()
{
    QFETCH(bool, allNews);
    QFETCH(QString, language);
    QFETCH(bool, filter);
    QFETCH(QString, current);
    // A message without a container is refused with 1.
    QCOMPARE(::ReceiveMessage(nullptr, CORE_SET_PROPERTY_CONTAINER, 0, 0), 1);
    // Back to the defaults first: every row starts from the module's own container.
    levels::PropertyContainer defaults;
    // The settings are addressed by the number pairs 1/0, 1/1 and 1/2; the factory's provider in
    // levelProviders holds the same three with the same values.
    defaults.SetProperty<bool>(1, 0, true);
    defaults.SetProperty<QString>(1, 1, QStringLiteral("default"));
    defaults.SetProperty<bool>(1, 2, false);
    QCOMPARE(
        ::ReceiveMessage(nullptr, CORE_SET_PROPERTY_CONTAINER, reinterpret_cast<ZQ_WPARAM>(&defaults), 0), 0);
    // Makes the current language differ from the one in the container. Without this step the first
    // row could not tell a container that was skipped from one that was applied.
    module()->SetCurrentLanguage(QStringLiteral("eng"));
    levels::PropertyContainer next;
    next.SetProperty<bool>(1, 0, allNews);
    next.SetProperty<QString>(1, 1, language);
    next.SetProperty<bool>(1, 2, filter);
    QCOMPARE(
        ::ReceiveMessage(nullptr, CORE_SET_PROPERTY_CONTAINER, reinterpret_cast<ZQ_WPARAM>(&next), 0), 0);
    QCOMPARE(module()->GetCurrentLanguage(), current);
}

// Setting the container takes "default" as it stands; only the serialize message turns it into a
// code, here "rus" from the Russian interface. The check in between pins the moment of the change.
void tst_NewsUnits::loadedDefaultBecomesACode()
{
    m_interfaceLanguage = QStringLiteral("Russian");
    levels::PropertyContainer defaults;
    defaults.SetProperty<QString>(1, 1, QStringLiteral("default"));
    QCOMPARE(
        ::ReceiveMessage(nullptr, CORE_SET_PROPERTY_CONTAINER, reinterpret_cast<ZQ_WPARAM>(&defaults), 0), 0);
    QCOMPARE(module()->GetCurrentLanguage(), QStringLiteral("default"));
    int32_t serialize[2] = { 0, 0 };
    ::ReceiveMessage(nullptr, CORE_PROPERTY_SERIALIZE, 0, reinterpret_cast<ZQ_LPARAM>(serialize));
    QCOMPARE(module()->GetCurrentLanguage(), QStringLiteral("rus"));
    m_interfaceLanguage = QStringLiteral("English");
}

void tst_NewsUnits::levelProviders_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<bool>("made");
    // Goes one step past both ends: levels 1 to 5 have a provider, 0 and 6 give null.
    for (int level = 0; level <= 6; ++level)
        QTest::addRow("level %d", level) << level << (level >= 1 && level <= 5);
}

void tst_NewsUnits::levelProviders()
{
    QFETCH(int, level);
    QFETCH(bool, made);
    const news::NewsPropertyProviderFactory factory;
    const auto provider = factory.CreateLevelsProvider(level);
    QCOMPARE(bool(provider), made);
    if (provider)
        QVERIFY(provider->GetProperties().GetPropertyList().empty());
    const auto properties = factory.CreatePropertyProvider();
    // Each fallback is the opposite of the expected value, so a property that is missing fails the
    // check and cannot pass through its fallback.
    QCOMPARE(properties->GetProperties().GetProperty<QString>(1, 1, QString()), QStringLiteral("default"));
    QCOMPARE(properties->GetProperties().GetProperty<bool>(1, 0, false), true);
    QCOMPARE(properties->GetProperties().GetProperty<bool>(1, 2, true), false);
}

// Walks through the sources of the list: the defaults, the addresses brought by event 1001, and
// the defaults again after event 2002.
void tst_NewsUnits::serverLists()
{
    // Writes each server as host:port, so that address, port and order are compared in one go.
    auto text = [](const CNewsfeedModule::ServerList& list) {
        QStringList out;
        for (const auto& address : *list)
            out << QStringLiteral("%1:%2")
                       .arg(QString::fromStdString(address.GetAddress()))
                       .arg(address.GetPort());
        return out;
    };
    // No "transport.cfg": the two default servers.
    QCOMPARE(text(module()->GetListNewsServers()),
        QStringList({ "news.quorvel.com:443", "news2.quorvel.com:110" }));
    TransportConfig config;
    std::memset(&config, 0, sizeof config);
    std::strcpy(config.newsHostFirst, "127.0.0.1");
    config.newsPortFirst = 1051;
    std::strcpy(config.newsHostSecond, "127.0.0.2");
    config.newsPortSecond = 1052;
    ZQEvent event;
    std::memset(static_cast<void*>(&event), 0, sizeof event);
    event.code = 1001;
    event.data = &config;
    QCOMPARE(module()->DoCoreReciveEvent(event), 0);
    QCOMPARE(text(module()->GetListNewsServers()), QStringList({ "127.0.0.1:1051", "127.0.0.2:1052" }));
    // Event 1001 needs its configuration and is refused with 1 when there is none. Event 2002 is
    // then sent with the same null data and accepted.
    event.data = nullptr;
    QCOMPARE(module()->DoCoreReciveEvent(event), 1);
    event.code = 2002;
    QCOMPARE(module()->DoCoreReciveEvent(event), 0);
    QCOMPARE(text(module()->GetListNewsServers()),
        QStringList({ "news.quorvel.com:443", "news2.quorvel.com:110" }));
}

// The module may not send its status until it hears that the main window is loading, even when the
// window object already exists. The same call is therefore made twice, once on each side of that
// message.
void tst_NewsUnits::statusWaitsForTheMainWindow()
{
    void* window = m_core.addPeer("MAINWINDOW", "QUORVEL", "quorvelMainWindow");
    // Keeps the record's contents with the message, since the test reads them after the call that
    // sent it has ended.
    m_core.copyRecord(MWI_SET_CONNECTION_STATUS, sizeof(mwiConnectionStatus));
    QCOMPARE(::ReceiveMessage(nullptr, CORE_START_MODULE, 0, 0), 0);
    module()->ChangeStatusConnect();
    QCOMPARE(m_core.count(MWI_SET_CONNECTION_STATUS), 0);
    QCOMPARE(::ReceiveMessage(nullptr, CORE_MAIN_WINDOW_IS_LOADING, 0, 0), 0);
    module()->ChangeStatusConnect();
    const auto sent = m_core.take(MWI_SET_CONNECTION_STATUS);
    // One message in all: the attempt before the window was loading is dropped, not sent later.
    QCOMPARE(int(sent.size()), 1);
    QCOMPARE(sent[0].object, window);
    const auto status = sent[0].as<mwiConnectionStatus>();
    // Component, status and importance. No link has been opened, so the status is 0 and the text
    // "Disconnected".
    QCOMPARE((QList<int> { status.component, status.status, status.importance }), (QList<int> { 4, 0, 1 }));
    QCOMPARE(QString::fromUtf16(status.text), QStringLiteral("Disconnected"));
}

// One account of kind 0 or 3 is enough for the login "real", wherever it stands in the list; kinds
// 1 and 2 leave it "anonymous". Game mode overrides this even for kind 0.
void tst_NewsUnits::loginFollowsTheAccounts_data()
{
    QTest::addColumn<QList<int>>("kinds");
    QTest::addColumn<bool>("game");
    QTest::addColumn<QString>("login");
    QTest::newRow("none") << QList<int>() << false << "anonymous";
    QTest::newRow("kinds 1 and 2") << QList<int> { 1, 2 } << false << "anonymous";
    QTest::newRow("kind 3 among them") << QList<int> { 1, 3, 2 } << false << "real";
    QTest::newRow("kind 0") << QList<int> { 0 } << false << "real";
    // The game's practice account is of kind 0; the local news server takes only its default login.
    QTest::newRow("kind 0 in game mode") << QList<int> { 0 } << true << "anonymous";
}

void tst_NewsUnits::loginFollowsTheAccounts()
{
    QFETCH(QList<int>, kinds);
    QFETCH(bool, game);
    QFETCH(QString, login);
    // Each row adds a dealing peer of its own. One left from the row before could still answer
    // with that row's accounts.
    m_core.removePeers("DEALING");
    void* dealing = m_core.addPeer("DEALING", "QUORVEL", "VantorDealingQuorvel");
    // The kinds are copied into the handlers, which stay with the peer after this row's variables
    // are gone.
    m_core.answer(dealing, ZQDEALING_GET_COUNT_ACCOUNT, [kinds](ZQ_WPARAM p1, ZQ_LPARAM) {
        auto* counts = reinterpret_cast<int32_t*>(p1);
        counts[0] = counts[1] = int32_t(kinds.size());
        return 0;
    });
    m_core.answer(dealing, ZQDEALING_GET_LIST_ACCOUNT, [kinds](ZQ_WPARAM p1, ZQ_LPARAM) {
        auto* list = reinterpret_cast<zqdListDealAccount*>(p1);
        // On entry the count is the room in the caller's list, on return the number of entries
        // filled, so a short list is never overrun.
        const int n = std::min<int>(list->count, int(kinds.size()));
        for (int i = 0; i < n; ++i)
            list->entries[i].type = kinds[i];
        list->count = n;
        return 0;
    });
    // Sent once the peer and its answers are in place, so that accounts asked for from here on are
    // this row's.
    QCOMPARE(::ReceiveMessage(nullptr, CORE_MAIN_WINDOW_IS_LOADING, 0, 0), 0);
    TransportConfig config;
    std::memset(&config, 0, sizeof config);
    std::strcpy(config.newsHostFirst, "127.0.0.1");
    config.newsPortFirst = 1051;
    ZQEvent event;
    std::memset(static_cast<void*>(&event), 0, sizeof event);
    // Game mode off brings the broker's addresses: the configuration stays, the game's login does not.
    event.code = game ? ZQ_GAME_MODE_ON : ZQ_GAME_MODE_OFF;
    event.data = &config;
    QCOMPARE(module()->DoCoreReciveEvent(event), 0);
    QCOMPARE(module()->GetLogin(), login);
    // The password does not depend on the login: it is the same in every row.
    QCOMPARE(module()->GetPassword(), QStringLiteral("586"));
}

// The account and the instrument both become parts of the file's path, so a name that climbs out
// of its folder gives no file. The same holds when there is no account.
void tst_NewsUnits::cacheFileNames_data()
{
    QTest::addColumn<QByteArray>("account");
    QTest::addColumn<QString>("instrument");
    QTest::addColumn<bool>("made");
    QTest::newRow("plain") << QByteArray("trader1") << "EURUSD" << true;
    QTest::newRow("instrument climbs") << QByteArray("trader1") << "../../x" << false;
    QTest::newRow("account climbs") << QByteArray("../evil") << "EURUSD" << false;
    QTest::newRow("no account") << QByteArray() << "EURUSD" << false;
}

void tst_NewsUnits::cacheFileNames()
{
    QFETCH(QByteArray, account);
    QFETCH(QString, instrument);
    QFETCH(bool, made);
    zqdDealAccount record;
    std::memset(static_cast<void*>(&record), 0, sizeof record);
    std::strncpy(record.name, account.constData(), sizeof record.name - 1);
    ZQEvent event;
    std::memset(static_cast<void*>(&event), 0, sizeof event);
    // The row without an account removes the current one; the other rows add theirs. It stands
    // last, so there is an account for it to remove.
    event.code = account.isEmpty() ? ZqDealingDelAccount : ZqDealingAddAccount;
    event.data = &record;
    module()->DoCoreReciveEvent(event);
    coreNameInstrument name;
    std::memset(static_cast<void*>(&name), 0, sizeof name);
    // The size is in UTF-16 units of two bytes, so "EURUSD" copies 12 bytes; the zeroed record
    // supplies the terminator.
    std::memcpy(name.name, instrument.utf16(), size_t(instrument.size()) * 2);
    name.period.kind = 'I';
    name.period.lenPeriod = 60;
    CSingleLanguageNewsManager store(QStringLiteral("eng"), Communication::CProxySettings());
    const QString file = store.CreateNameFleshNews(name);
    // An empty text is the refusal; there is no separate error value.
    QCOMPARE(!file.isEmpty(), made);
    if (made) {
        // The name is built from the language, the instrument in lower case and the period length:
        // "eng", "EURUSD" and 60 give eng_eurusd_60.xml in the account's News folder.
        QCOMPARE(file, m_core.folder(161) + QStringLiteral("/trader1/News/eng_eurusd_60.xml"));
        // Asking for the name also creates the folder, so a caller can open the file for writing
        // at once.
        QVERIFY(QDir(m_core.folder(161) + QStringLiteral("/trader1/News")).exists());
    }
}

QTEST_MAIN(tst_NewsUnits)
#include "tst_newsunits.moc"

// Keyword linking, link phrases, the shipped keyword and phrase files and the news title record.

#include "common/settings/csettingsio.h"
#include "modules/news/api/newsdatapoint.h"
#include "modules/news/linking/keywordmanager.h"
#include "modules/news/linking/keywordmanagereurope.h"
#include "modules/news/linking/textsearcher.h"
#include "modules/news/store/csinglelanguagenewsmanager.h"
#include "modules/news/store/csinglenews.h"
#include "net/proxy/cproxysettings.h"

#include <QProcess>
#include <QtTest>
#include <xercesc/util/PlatformUtils.hpp>

#include <algorithm>
#include <cstring>
#include <vector>

using namespace NewsfeedModule;

namespace {

// Checks how a news title becomes a list of instrument symbols, a list of linked HTML pieces and a
// fixed-size record. Small settings trees built in memory come first, then the XML files that ship
// with the module. Keyword cases travel as a compact table through KeyWordsXml, the settings
// parser and LanguageOf into KeyWordManager; phrase cases build their nodes directly for
// TextSearcher. The last cases pass a title through CSingleNews, and finally a language store,
// into CNewsDataPointTitle. The XML library has to be initialised before the first file is parsed,
// so that happens once ahead of all cases.
const QString kAnchor = QStringLiteral("<a style=\"cursor: hand; cursor: pointer;\" href=\"");

// Both arguments go in as they stand, so a case passes text that is already escaped: a link of
// a"b< is expected as Anchor("a&quot;b&lt;", "Euro"), and a space in the text as &nbsp;.
QString Anchor(const QString& href, const QString& text)
{
    return kAnchor + href + QStringLiteral("\">") + text + QStringLiteral("</a>");
}

// "symbol:word,word;symbol:word" as a "Language" element of a keyword file.
QString KeyWordsXml(const QString& language, const QString& table)
{
    // Language, symbols and words are put into the XML unescaped, so a table must not hold
    // characters that XML reserves. "EUR:euro" becomes one Symbol named EUR with one Word whose
    // text is euro.
    QString xml = QStringLiteral("<File><Language id=\"%1\">").arg(language);
    for (const QString& symbol : table.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        // Empty entries were dropped by the split above, so parts[0] exists. An entry without a
        // colon has no second part; value(1) then gives an empty string and the symbol gets an
        // empty list.
        const QStringList parts = symbol.split(QLatin1Char(':'));
        xml += QStringLiteral("<Symbol name=\"%1\"><List>").arg(parts[0]);
        for (const QString& word : parts.value(1).split(QLatin1Char(','), Qt::SkipEmptyParts))
            xml += QStringLiteral("<Word text=\"%1\"/>").arg(word);
        xml += QStringLiteral("</List></Symbol>");
    }
    return xml + QStringLiteral("</Language></File>");
}

// Picks the Language element by its id attribute. With a file read in ReturnDummy mode, a language
// that is absent comes back as a node whose IsDummy() is true, so callers can pass the result on
// without a null test.
Common::CSettings LanguageOf(Common::CSettingsIO& file, const QString& language)
{
    return file.GetChildByAttribute(QStringLiteral("Language"), QStringLiteral("id"), language,
        Common::Private::CSettingsRecursiveFlag(false));
}

// GetTextSymbols appends to the vector it is given, so each call starts from a fresh one. The
// QStringList form lets QCOMPARE print both lists when they differ.
QStringList Symbols(const KeyWordManager& manager, const QString& title)
{
    std::vector<QString> symbols;
    manager.GetTextSymbols(title, symbols);
    return QStringList(symbols.begin(), symbols.end());
}

// Reads text out of a fixed array of UTF-16 units: up to the first zero, or all count units when
// there is none.
QString Units(const char16_t* units, int count)
{
    // std::find returns units + count when no zero is found, so the length stays within the array
    // even for a record whose terminator was overwritten.
    return QString::fromUtf16(units, std::find(units, units + count, u'\0') - units);
}

} // namespace

// QtTest runs the slots in the order declared here and calls a case once per row of its _data
// partner. The cases share no members; each one builds its own file, manager or store, so they can
// be run singly.
class tst_NewsLinking : public QObject
{
    Q_OBJECT
private slots:
    // Xerces needs this before any parser object is made. It runs ahead of every case because
    // QtTest calls initTestCase first.
    void initTestCase() { xercesc::XMLPlatformUtils::Initialize("en_US"); }
    void wordsAsPython_data();
    void wordsAsPython();
    void keyWords_data();
    void keyWords();
    void keyWordsAppend();
    void linkPhrases_data();
    void linkPhrases();
    void shippedFilesAreValid_data();
    void shippedFilesAreValid();
    void shippedKeyWords_data();
    void shippedKeyWords();
    void titleRecord_data();
    void titleRecord();
    void storeEscapesEveryPiece();
};

// The lists are what Python's re.split(r'\W+', title.lower()) gives, empty parts dropped.
void tst_NewsLinking::wordsAsPython_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<QStringList>("words");
    QTest::newRow("hyphen") << "Gold-prices rise" << QStringList { "gold", "prices", "rise" };
    // An apostrophe is no word character, so the possessive leaves a word of one letter, "s",
    // which must be kept.
    QTest::newRow("apostrophe") << "ECB's decision" << QStringList { "ecb", "s", "decision" };
    // Lower-casing and word characters must work beyond ASCII. In "0,5%" the comma splits the
    // number into "0" and "5", and the percent sign disappears.
    QTest::newRow("russian") << QStringLiteral("Рынок ЕВРО-доллар: рост на 0,5%")
                             << QStringList { QStringLiteral("рынок"), QStringLiteral("евро"),
                                    QStringLiteral("доллар"), QStringLiteral("рост"), QStringLiteral("на"),
                                    "0", "5" };
    QTest::newRow("portuguese") << QStringLiteral("Ações da Petrobrás sobem após decisão do Banco Central")
                                << QStringList { QStringLiteral("ações"), "da", QStringLiteral("petrobrás"),
                                       "sobem", QStringLiteral("após"), QStringLiteral("decisão"), "do",
                                       "banco", "central" };
    // The underscore counts as a word character and the hyphen does not: "café_au-lait" gives
    // "café_au" and "lait".
    QTest::newRow("underscore and digits")
        << QStringLiteral("naïve café_au-lait 2024")
        << QStringList { QStringLiteral("naïve"), QStringLiteral("café_au"), "lait", "2024" };
    // Splitting an empty string would give one empty part; dropping empty parts leaves an empty
    // list.
    QTest::newRow("empty") << QString() << QStringList {};
}

void tst_NewsLinking::wordsAsPython()
{
    QFETCH(QString, title);
    QFETCH(QStringList, words);
    QCOMPARE(Private::KeyWordManagerEurope::Words(title), words);
}

void tst_NewsLinking::keyWords_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("table");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QStringList>("symbols");
    const QString euro = QStringLiteral("EUR:euro");
    // A keyword matches the beginning of a word: "euro" is found in both "europe" and "eurozone",
    // and the symbol is still reported once.
    QTest::newRow("prefix europe") << "eng" << euro << "Europe and the eurozone" << QStringList { "EUR" };
    // "neuro" contains "euro" from its second letter, which is not enough in a language that is
    // matched by words.
    QTest::newRow("prefix only at the start of a word") << "eng" << euro << "neuro science" << QStringList {};
    // Title words are lower-cased before they are compared, so an upper-case keyword can match
    // only if loading lower-cases it too.
    QTest::newRow("keyword lower-cased") << "eng"
                                         << "ECB:ECB"
                                         << "ECB's decision" << QStringList { "ECB" };
    // The table and the title both put EURUSD first, yet AUDUSD leads the result: the order comes
    // from the symbol names.
    QTest::newRow("symbols in order") << "eng"
                                      << "EURUSD:eur;AUDUSD:aud"
                                      << "EUR falls, AUD rises" << QStringList { "AUDUSD", "EURUSD" };
    QTest::newRow("a symbol once") << "eng" << euro << "euro, euro and europe" << QStringList { "EUR" };
    QTest::newRow("empty title") << "eng" << euro << "" << QStringList {};
    QTest::newRow("empty word ignored") << "eng"
                                        << "EUR:,euro"
                                        << "a b" << QStringList {};
    QTest::newRow("russian") << "rus" << QStringLiteral("EUR:евро")
                             << QStringLiteral("Рынок ЕВРО-доллар: рост") << QStringList { "EUR" };
    QTest::newRow("portuguese") << "pt" << QStringLiteral("PETR:petrobr")
                                << QStringLiteral("Ações da Petrobrás sobem") << QStringList { "PETR" };
    // Chinese titles have no spaces between words, so the keyword is looked for anywhere in the
    // text. Here it stands after two other characters.
    QTest::newRow("chinese substring")
        << "cn_simp" << QStringLiteral("EUR:欧元") << QStringLiteral("今日欧元上涨") << QStringList { "EUR" };
    // Both keywords occur in the title, but the Chinese lookup reports a single symbol, and it is
    // the one first by name. The same table and title give two symbols in English.
    QTest::newRow("chinese one symbol") << "cn_trad"
                                        << "EURUSD:eur;AUDUSD:aud"
                                        << "EUR falls, AUD rises" << QStringList { "AUDUSD" };
    QTest::newRow("chinese case-insensitive")
        << "cn_simp"
        << "EUR:eur" << QStringLiteral("EUR上涨") << QStringList { "EUR" };
    QTest::newRow("chinese empty title") << "cn_simp" << euro << "" << QStringList {};
    // The manager asks for Russian while keyWords() writes this row's file as English, so the word
    // itself would match but its element is not the one loaded.
    QTest::newRow("other language element") << "rus" << euro << "euro" << QStringList {};
}

void tst_NewsLinking::keyWords()
{
    QFETCH(QString, language);
    QFETCH(QString, table);
    QFETCH(QString, title);
    QFETCH(QStringList, symbols);
    // One row needs the file and the manager to disagree about the language. It is recognised by
    // its tag, so renaming that row would silently turn it into an ordinary match and make it
    // fail.
    const QString fileLanguage
        = QTest::currentDataTag() == QByteArray("other language element") ? "eng" : language;
    Common::CSettingsIO file(Common::CSettings::ReturnDummy, QStringLiteral("File"));
    QVERIFY(file.Parse(KeyWordsXml(fileLanguage, table), Common::CSettings::ReturnDummy));
    KeyWordManager manager(language);
    manager.Load(LanguageOf(file, language));
    QCOMPARE(Symbols(manager, title), symbols);
}

// A caller may collect symbols from several sources in one vector: GBP, already present, stays in
// front and EUR is added behind it, with nothing cleared.
void tst_NewsLinking::keyWordsAppend()
{
    Common::CSettingsIO file(Common::CSettings::ReturnDummy, QStringLiteral("File"));
    QVERIFY(file.Parse(KeyWordsXml("eng", "EUR:euro"), Common::CSettings::ReturnDummy));
    KeyWordManager manager(QStringLiteral("eng"));
    manager.Load(LanguageOf(file, "eng"));
    std::vector<QString> symbols { QStringLiteral("GBP") };
    manager.GetTextSymbols(QStringLiteral("euro"), symbols);
    QCOMPARE(symbols, (std::vector<QString> { QStringLiteral("GBP"), QStringLiteral("EUR") }));
}

void tst_NewsLinking::linkPhrases_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QStringList>("phrases"); // text, link, text, link ...
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("pieces");
    const QStringList bank { "central bank", "cb" };
    // The link text keeps the case of the title, not that of the phrase. Spaces around the match
    // belong to the plain pieces, and each space becomes &nbsp;.
    QTest::newRow("words of any case")
        << "eng" << bank << "The Central Bank acts"
        << QStringList { "The&nbsp;", Anchor("cb", "Central&nbsp;Bank"), "&nbsp;acts" };
    // One space in the phrase matches two in the text, and both survive as two &nbsp; in the link.
    QTest::newRow("two spaces inside")
        << "eng" << bank << "Central  Bank" << QStringList { Anchor("cb", "Central&nbsp;&nbsp;Bank") };
    // "banking" begins with "bank" but is another word, so nothing is linked and the text stays in
    // one piece. Keywords, by contrast, match on beginnings.
    QTest::newRow("whole words only")
        << "eng" << bank << "central banking" << QStringList { "central&nbsp;banking" };
    QTest::newRow("no links") << "eng" << QStringList {} << "a b" << QStringList { "a&nbsp;b" };
    QTest::newRow("empty text") << "eng" << bank << "" << QStringList {};
    // Both phrases start with the word "euro". The one entered first is taken, although the second
    // would cover the whole text; the remainder follows as plain text.
    QTest::newRow("first of one key wins")
        << "eng" << QStringList { "euro", "e1", "euro zone", "e2" } << "euro zone"
        << QStringList { Anchor("e1", "euro"), "&nbsp;zone" };
    // Title text and link address both end up in HTML, so both are escaped. The quote in a"b<
    // would otherwise close the href attribute early.
    QTest::newRow("escaped text and href")
        << "eng" << QStringList { "euro", "a\"b<" } << "<script>x</script> & Euro"
        << QStringList { "&lt;script&gt;x&lt;/script&gt;&nbsp;&amp;&nbsp;", Anchor("a&quot;b&lt;", "Euro") };
    // The phrase is compared with the raw title and escaped afterwards. Escaping first would turn
    // the title into &lt;b&gt; and the phrase would no longer be found.
    QTest::newRow("markup in an anchor") << "eng" << QStringList { "<b>", "t" } << "<b> x"
                                         << QStringList { Anchor("t", "&lt;b&gt;"), "&nbsp;x" };
    // Two matches that touch give two anchors with no empty piece between them.
    QTest::newRow("chinese adjacent")
        << "cn_simp" << QStringList { QStringLiteral("欧元"), "e", QStringLiteral("美元"), "u" }
        << QStringLiteral("欧元美元")
        << QStringList { Anchor("e", QStringLiteral("欧元")), Anchor("u", QStringLiteral("美元")) };
    // "abc" is entered first and also fits, yet "ab" is linked and "cd" is left over. Entry order
    // does not decide here, unlike in the English case above.
    QTest::newRow("chinese shorter prefix wins") << "cn_trad" << QStringList { "abc", "2", "ab", "1" }
                                                 << "abcd" << QStringList { Anchor("1", "ab"), "cd" };
    // Phrases in Chinese text are compared exactly, while keywords in the same language ignore
    // case.
    QTest::newRow("chinese case-sensitive")
        << "cn_simp" << QStringList { "ab", "1" } << "AB" << QStringList { "AB" };
}

void tst_NewsLinking::linkPhrases()
{
    QFETCH(QString, language);
    QFETCH(QStringList, phrases);
    QFETCH(QString, text);
    QFETCH(QStringList, pieces);
    // The tree is made through attributes instead of XML text, so phrases with quotes or angle
    // brackets need no escaping on the way in.
    Common::CSettingsIO file(Common::CSettings::Create, QStringLiteral("File"));
    Common::CSettings node = file.AddChild(QStringLiteral("Language"));
    node.SetAttribute(QStringLiteral("id"), language);
    for (int i = 0; i + 1 < phrases.size(); i += 2) {
        // i advances by two, so i % 4 alternates the element name: Phrase for i = 0, Any for i =
        // 2. The loader therefore has to take an entry whatever its element is called; the second
        // Chinese link depends on it.
        Common::CSettings phrase = node.AddChild(i % 4 ? QStringLiteral("Any") : QStringLiteral("Phrase"));
        phrase.SetAttribute(QStringLiteral("text"), phrases[i]);
        phrase.SetAttribute(QStringLiteral("link"), phrases[i + 1]);
    }
    TextSearcher searcher(language);
    searcher.Load(LanguageOf(file, language));
    QCOMPARE(searcher.UpdateText(text), pieces);
}

void tst_NewsLinking::shippedFilesAreValid_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("keywords") << "NewsKeyWords.xml";
    QTest::newRow("phrases") << "NewsLinkPhrases.xml";
}

void tst_NewsLinking::shippedFilesAreValid()
{
    QFETCH(QString, name);
    const QString path = QStringLiteral(ZQ_NEWS_ETC "/") + name;
    QVERIFY2(QFile::exists(path), qPrintable(path));
    QProcess lint;
    // An outside parser judges the file first, so a fault in the file is told apart from one in
    // the settings reader. xmllint must be installed where the tests run.
    lint.start(QStringLiteral("xmllint"), { QStringLiteral("--noout"), path });
    // This is also false when the program could not be started, so a missing xmllint fails here
    // and not at the exit code.
    QVERIFY(lint.waitForFinished(30000));
    QCOMPARE(lint.exitCode(), 0);
    Common::CSettingsIO file(Common::CSettings::ReturnDummy, QStringLiteral("File"));
    QVERIFY(file.Open(path, Common::CSettings::ReturnDummy));
    for (const QString& language : { QStringLiteral("eng"), QStringLiteral("rus") })
        QVERIFY(!LanguageOf(file, language).IsDummy());
}

void tst_NewsLinking::shippedKeyWords_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QStringList>("symbols");
    QTest::newRow("game headline") << "eng"
                                   << "Market update 3: EUR at 1.08512" << QStringList { "EUR" };
    QTest::newRow("game note") << "eng"
                               << "Session note 2" << QStringList {};
    // The title names gold first, but the result is sorted by symbol, so JPY comes before XAUUSD.
    QTest::newRow("gold and yen") << "eng"
                                  << "Gold climbs as the yen weakens" << QStringList { "JPY", "XAUUSD" };
    QTest::newRow("russian game headline") << "rus" << QStringLiteral("Обзор рынка 4") << QStringList {};
    QTest::newRow("russian") << "rus" << QStringLiteral("Курс евро и фунта стерлингов")
                             << QStringList { "EUR", "GBP" };
}

void tst_NewsLinking::shippedKeyWords()
{
    QFETCH(QString, language);
    QFETCH(QString, title);
    QFETCH(QStringList, symbols);
    Common::CSettingsIO file(Common::CSettings::ReturnDummy, QStringLiteral("File"));
    QVERIFY(file.Open(QStringLiteral(ZQ_NEWS_ETC "/NewsKeyWords.xml"), Common::CSettings::ReturnDummy));
    const Common::CSettings node = LanguageOf(file, language);
    QStringList names;
    // The walk ends at a dummy node, which GetNextSibling gives after the last Symbol. The names
    // are collected in file order, and the comparison below checks that order as well.
    for (Common::CSettings symbol = node.GetChild(QStringLiteral("Symbol")); !symbol.IsDummy();
         symbol = symbol.GetNextSibling(QStringLiteral("Symbol")))
        names << symbol.GetAttribute(QStringLiteral("name"));
    // The names the game's price series carry.
    QCOMPARE(names,
        QStringList({ "EUR", "GBP", "JPY", "CHF", "EURJPY", "EURCHF", "CAD", "NZD", "AUD", "CHFJPY", "CADJPY",
            "XAGUSD", "XAUUSD" }));
    KeyWordManager manager(language);
    manager.Load(node);
    QCOMPARE(Symbols(manager, title), symbols);
}

void tst_NewsLinking::titleRecord_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<QStringList>("html");
    QTest::addColumn<QString>("storedTitle");
    QTest::addColumn<QString>("storedHtml");
    QTest::newRow("plain") << "EUR up" << QStringList { "<a>", "x" } << "EUR up"
                           << "<a>x";
    QTest::newRow("empty") << "" << QStringList {} << ""
                           << "";
    // A title of 300 characters is cut to 254 without an error.
    QTest::newRow("title cut at 254")
        << QString(300, QLatin1Char('t')) << QStringList {} << QString(254, QLatin1Char('t')) << "";
    // The pieces are joined before the cut: all 700 of the first and 323 of the second make 1023,
    // so a cut may fall inside a piece.
    QTest::newRow("html cut at 1023") << "x" << QStringList { QString(700, 'h'), QString(700, 'i') } << "x"
                                      << QString(700, 'h') + QString(323, 'i');
}

void tst_NewsLinking::titleRecord()
{
    QFETCH(QString, title);
    QFETCH(QStringList, html);
    QFETCH(QString, storedTitle);
    QFETCH(QString, storedHtml);
    CSingleNews news(42, 1767607200, title, true, {}, false, false, QString());
    news.SetTitleHTMLList(html);
    CNewsDataPointTitle record;
    // The record starts full of a non-zero pattern, so a field or a tail that Fill leaves
    // unwritten shows up. A zeroed record would hide that.
    std::memset(&record, 0x5a, sizeof record);
    news.Fill(record);
    QCOMPARE(record.time, int64_t(1767607200));
    QCOMPARE(record.id, 42);
    QCOMPARE(int(record.important), 1);
    QCOMPARE(int(record.hasBody), 0);
    QCOMPARE(Units(record.title, CNewsDataPointTitle::kTitleUnits), storedTitle);
    QCOMPARE(Units(record.html, CNewsDataPointTitle::kHtmlUnits), storedHtml);
    // The last unit of each array must be zero even after a cut, so that a reader looking for the
    // end of the text finds it inside the array.
    QCOMPARE(int(record.title[CNewsDataPointTitle::kTitleUnits - 1]), 0);
    QCOMPARE(int(record.html[CNewsDataPointTitle::kHtmlUnits - 1]), 0);
    // Nothing of the old bytes stays behind the text.
    for (int i = storedTitle.size(); i < CNewsDataPointTitle::kTitleUnits; ++i)
        QCOMPARE(int(record.title[i]), 0);
}

// A store with the shipped phrases: markup in a title stays text in the record a chart reads.
void tst_NewsLinking::storeEscapesEveryPiece()
{
    CSingleLanguageNewsManager store(QStringLiteral("eng"), Communication::CProxySettings());
    Common::CSettingsIO phrases(Common::CSettings::ReturnDummy, QStringLiteral("File"));
    QVERIFY(phrases.Open(QStringLiteral(ZQ_NEWS_ETC "/NewsLinkPhrases.xml"), Common::CSettings::ReturnDummy));
    store.LoadLinkPhrases(phrases);
    // Every piece, linked or plain, comes back in its own font element. Only the store's own tags
    // may appear as tags; those from the title are text.
    const QStringList pieces = store.UpdateHTML(QStringLiteral("<script>x</script> Gold <b>"), false);
    QCOMPARE(pieces,
        QStringList({ "<font color=\"black\">&lt;script&gt;x&lt;/script&gt;&nbsp;</font>",
            "<font color=\"black\">" + Anchor("XAUUSD", "Gold") + "</font>",
            "<font color=\"black\">&nbsp;&lt;b&gt;</font>" }));
    CSingleNews news(
        7, 1767607200, QStringLiteral("<script>x</script> Gold <b>"), false, {}, false, false, QString());
    // The news asks the store for its pieces and keeps them, and Fill below then copies them into
    // the record.
    news.UpdateHTML(store);
    CNewsDataPointTitle record;
    news.Fill(record);
    const QString html = Units(record.html, CNewsDataPointTitle::kHtmlUnits);
    // Escaped tags read &lt;script&gt; and do not match, so a hit here would mean that markup from
    // the title reached the record as markup.
    QVERIFY(!html.contains(QLatin1String("<script>")));
    QVERIFY(!html.contains(QLatin1String("<b>")));
}

// The class with Q_OBJECT is declared in this source file and not in a header, so its generated
// moc code is included right after.
QTEST_MAIN(tst_NewsLinking)
#include "tst_newslinking.moc"

/*
 * Writes small language files into a temporary folder and checks which languages are found, which
 * files get registered, how texts reach the translator and which language is chosen. A test first
 * adds its files and then calls discover(), because the folder is read at that moment; files added
 * later would not be seen. The host callbacks record registrations in m_registered and look up
 * zone owners in m_owners, so a test can change the owners after discovery.
 */
#include "core/l10n/ctranslator.h"
#include "core/l10n/systemlocalization.h"

#include <QtTest>

#include <cstring>
#include <map>

namespace {
// One registration as the host received it, copied so that it outlives the callback.
struct Registered
{
    QString fileName;
    QByteArray name;
    QByteArray description;
    int major, middle, minor, core;
};

// Replaces the whole content of the file. A failed check returns from this helper only, so the
// calling test is marked as failed but runs on. The file is closed on return, which makes the
// bytes readable for the next step.
void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}
} // namespace

// The installed languages read from a folder of language files.
class tst_Localization : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<QTemporaryDir> m_dir;
    // Not renewed by init(), unlike the folder, so texts loaded or inserted by one test are still
    // there in the next.
    CTranslator m_translator;
    std::vector<Registered> m_registered;
    std::map<QString, const void*> m_owners;
    std::unique_ptr<Core::SystemLocalization> m_languages;

    void add(const char* name, const QByteArray& text) { writeFile(m_dir->path() + "/" + name, text); }
    // Builds a new language system over the present folder and replaces the earlier one. The
    // callbacks capture this object, so they read its members at the time of the call.
    void discover()
    {
        Core::LocalizationHost host;
        host.translator = &m_translator;
        host.addToConfig = [this](const QString& folder, const QString& file, const MODULE_INFO& info) {
            // A mismatch leaves the callback here, so a registration with the wrong folder is
            // missing from m_registered as well.
            QCOMPARE(folder, QFileInfo(m_dir->path()).absoluteFilePath());
            m_registered.push_back({ file, QByteArray(info.name), QByteArray(info.description),
                info.majorVersion, info.middleVersion, info.minorVersion, info.coreInterfaceVersion });
        };
        host.ownerOfZone = [this](const QString& zone) -> const void* {
            auto it = m_owners.find(zone);
            return it == m_owners.end() ? nullptr : it->second;
        };
        m_languages = std::make_unique<Core::SystemLocalization>(host);
        m_languages->InitLanguageSystem(m_dir->path());
    }
    // Joins the internal name and the shown name with a slash, in list order, so one comparison
    // covers both.
    QStringList names() const
    {
        QStringList out;
        for (const auto& l : m_languages->GetLanguages())
            out << l->GetName() + QLatin1Char('/') + l->GetLangName();
        return out;
    }

private slots:
    void init();
    void firstMainFileNamesTheLanguage();
    void spanishAndPortuguesAreNeverInstalled();
    void oneFilePerZone();
    void languageWithoutName();
    void noFolderGivesEnglish();
    void loadingIntoTheTranslator();
    void filesOfAModule();
    void defaultLanguage_data();
    void defaultLanguage();
    void keptLanguage();
};

void tst_Localization::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    m_registered.clear();
    m_owners.clear();
}

// Though b.lng is written first, a.lng wins: files are taken by name, not by age. The German file
// has another zone, so it neither makes a language nor gets registered.
void tst_Localization::firstMainFileNamesTheLanguage()
{
    add("b.lng", "[Set]\nLanguage=Russian\nLanguageName=Second\nZONE=CTranslateMainGui\n");
    add("a.lng", "[Set]\nLanguage=Russian\nLanguageName=First\nZONE=CTranslateMainGui\n");
    // Only files whose zone is the shell's make a language.
    add("c.lng", "[Set]\nLanguage=German\nZONE=CTranslateGraphic\n");
    discover();
    QCOMPARE(names(), QStringList({ "Russian/First" }));
    // b.lng has the same zone as a.lng, so only a.lng is a file of the language.
    QCOMPARE(m_registered.size(), size_t(1));
    QCOMPARE(m_registered[0].fileName, QStringLiteral("a.lng"));
}

// The files are skipped, and as nothing else is found the list falls back to English. The
// preferred language can still come out as Spanish, so the default may name a language that is not
// installed, and the list has to be asked separately.
void tst_Localization::spanishAndPortuguesAreNeverInstalled()
{
    add("es.lng", "[Set]\nLanguage=Spanish\nZONE=CTranslateMainGui\n");
    add("pt.lng", "[Set]\nLanguage=Portugues\nZONE=CTranslateMainGui\n");
    discover();
    QCOMPARE(names(), QStringList({ "English/English" }));
    QVERIFY(m_registered.empty());
    m_languages->SetUILanguagesSource([] { return QStringList { QStringLiteral("es-ES") }; });
    QCOMPARE(m_languages->GetDefaultLanguage(), QStringLiteral("Spanish"));
    QVERIFY(!m_languages->LangExistInList(QStringLiteral("Spanish")));
}

// Four files of one language give two registrations: ru_graph2.lng loses to ru_graph1.lng in the
// same zone, and a file without a zone is left out. The registered name joins language and zone
// with a hyphen.
void tst_Localization::oneFilePerZone()
{
    add("ru.lng", "[Set]\nLanguage=Russian\nZONE=CTranslateMainGui\nVersion=2.4\n");
    add("ru_graph1.lng", "[Set]\nLanguage=Russian\nZONE=CTranslateGraphic\nVersion=3.1.4\n");
    add("ru_graph2.lng", "[Set]\nLanguage=Russian\nZONE=CTranslateGraphic\n");
    add("ru_nozone.lng", "[Set]\nLanguage=Russian\n");
    discover();
    QCOMPARE(m_registered.size(), size_t(2));
    QCOMPARE(m_registered[0].fileName, QStringLiteral("ru.lng"));
    QCOMPARE(m_registered[0].name, QByteArray("Russian-CTranslateMainGui"));
    QCOMPARE(m_registered[0].description, QByteArray("Language item"));
    QCOMPARE(m_registered[0].core, 2);
    // A version with two parts is filled up with zero, so 2.4 reads as 2.4.0.
    QCOMPARE(
        QString("%1.%2.%3").arg(m_registered[0].major).arg(m_registered[0].middle).arg(m_registered[0].minor),
        QStringLiteral("2.4.0"));
    QCOMPARE(m_registered[1].fileName, QStringLiteral("ru_graph1.lng"));
    QCOMPARE(
        QString("%1.%2.%3").arg(m_registered[1].major).arg(m_registered[1].middle).arg(m_registered[1].minor),
        QStringLiteral("3.1.4"));
}

// The main zone alone is enough to make a language. Without a name it gets the placeholder for
// both names, and even the file that created it is not among its files.
void tst_Localization::languageWithoutName()
{
    add("x.lng", "[Set]\nZONE=CTranslateMainGui\n");
    discover();
    QCOMPARE(names(), QStringList({ "~!~/~!~" }));
    QVERIFY(m_languages->GetLanguages().front()->GetFiles().empty());
}

// A missing folder is no error: the list then holds English alone, and that entry works in queries
// without any file or host behind it.
void tst_Localization::noFolderGivesEnglish()
{
    Core::SystemLocalization languages;
    languages.InitLanguageSystem(m_dir->path() + "/missing");
    QCOMPARE(languages.GetCount(), 1);
    QVERIFY(languages.LangExistInList(QStringLiteral("English")));
    coreLanguageItem items[2];
    std::memset(items, 0, sizeof(items));
    // Room for two goes in and the real number, 1, comes back. The items were zeroed, so the
    // active mark must have been set by the call, for the language passed as the current one.
    coreLanguageList list { 2, items };
    QCOMPARE(languages.GetListLang(list, QStringLiteral("English")), 0);
    QCOMPARE(list.count, 1);
    QCOMPARE(items[0].active, 1);
}

// Each file is read in its own encoding: the first names ISO-8859-5, in which its two bytes spell
// Да, while the second names none and is read as UTF-8. Blanks around key and text are trimmed.
void tst_Localization::loadingIntoTheTranslator()
{
    add("ru.lng",
        "[Set]\nLanguage=Russian\nZONE=CTranslateMainGui\nCODEC=ISO-8859-5\n[Translate]\nMG1=\xb4\xd0\n");
    add("ru_core.lng", "[Set]\nLanguage=Russian\nZONE=CoreTranslate\n[Translate]\nCO0001 = Текст \nEMPTY=\n");
    discover();
    // Put in before loading under a key that no file has, to show that loading adds to a zone and
    // does not clear it.
    m_translator.insert("CoreTranslate", "CO0002", QStringLiteral("Kept"));
    m_languages->AddToTranslate(QStringLiteral("Russian"));
    QCOMPARE(m_translator.translate("CTranslateMainGui", "MG1"), QString::fromUtf8("Да"));
    QCOMPARE(m_translator.translate("CoreTranslate", "CO0001"), QString::fromUtf8("Текст"));
    // An empty text is stored as one blank, which keeps it distinct from a missing translation;
    // that one gives a null string.
    QCOMPARE(m_translator.translate("CoreTranslate", "EMPTY"), QStringLiteral(" "));
    QCOMPARE(m_translator.translate("CoreTranslate", "CO0002"), QStringLiteral("Kept"));
    // A file gone by the time its texts are loaded loads nothing.
    QFile::remove(m_dir->path() + "/ru.lng");
    // The text of the first load has to go, or it would still answer and hide whether the second
    // load did anything.
    m_translator.remove("CTranslateMainGui", "MG1");
    m_languages->AddToTranslate(QStringLiteral("Russian"));
    QVERIFY(m_translator.translate("CTranslateMainGui", "MG1").isNull());
}

void tst_Localization::filesOfAModule()
{
    // Only the addresses matter: each variable plays a module that may own a zone.
    int shell = 0, chart = 0, core = 0;
    add("ru.lng", "[Set]\nLanguage=Russian\nZONE=CTranslateMainGui\n");
    add("ru_core.lng", "[Set]\nLanguage=Russian\nZONE=CoreTranslate\n");
    discover();
    // The owners are those of the moment of the question.
    QVERIFY(!m_languages->LangModuleExistInList(QStringLiteral("Russian"), &shell));
    m_owners[QStringLiteral("CTranslateMainGui")] = &shell;
    m_owners[QStringLiteral("CoreTranslate")] = &core;
    QVERIFY(m_languages->LangModuleExistInList(QStringLiteral("Russian"), &shell));
    QVERIFY(m_languages->LangModuleExistInList(QStringLiteral("Russian"), &core));
    // This module owns no zone, so no file of the language belongs to it; the next check fails
    // earlier, as German is not installed.
    QVERIFY(!m_languages->LangModuleExistInList(QStringLiteral("Russian"), &chart));
    QVERIFY(!m_languages->LangModuleExistInList(QStringLiteral("German"), &shell));
}

void tst_Localization::defaultLanguage_data()
{
    QTest::addColumn<QStringList>("preferred");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("code");
    // Neither fr nor de-DE is known, so the search moves on to ru-RU, where the part behind the
    // hyphen does not prevent the match.
    QTest::newRow("first match wins") << QStringList { "fr", "de-DE", "ru-RU" } << "Russian"
                                      << "ru";
    QTest::newRow("region") << QStringList { "en-GB" } << "English"
                            << "en";
    // Both Chinese codes lead to the same language, and the code returned is ch even when the
    // system said zh.
    QTest::newRow("Chinese script") << QStringList { "zh-Hant" } << "Chinese (Simplified)"
                                    << "ch";
    QTest::newRow("old Chinese code") << QStringList { "ch" } << "Chinese (Simplified)"
                                      << "ch";
    // Only a hyphen may separate the region, and letters must match in case. This row and the next
    // therefore end at English, just like an empty list.
    QTest::newRow("underscore matches nothing") << QStringList { "pt_BR" } << "English"
                                                << "en";
    QTest::newRow("case counts") << QStringList { "RU-ru" } << "English"
                                 << "en";
    QTest::newRow("nothing preferred") << QStringList {} << "English"
                                       << "en";
}

void tst_Localization::defaultLanguage()
{
    QFETCH(QStringList, preferred);
    QFETCH(QString, language);
    QFETCH(QString, code);
    // No folder is read here: the default comes from the system's preferred languages alone,
    // whatever is installed.
    Core::SystemLocalization languages;
    languages.SetUILanguagesSource([preferred] { return preferred; });
    QCOMPARE(languages.GetDefaultLanguage(), language);
    QCOMPARE(languages.GetDefaultLanguageCode(), code);
}

void tst_Localization::keptLanguage()
{
    add("en.lng", "[Set]\nLanguage=English\nZONE=CTranslateMainGui\n");
    add("ru.lng", "[Set]\nLanguage=Russian\nZONE=CTranslateMainGui\n");
    discover();
    m_languages->SetUILanguagesSource([] { return QStringList { QStringLiteral("en-US") }; });
    const QString settings = m_dir->path() + "/etc/localize.cfg";
    // There is no settings file yet, so the answer comes from the preferred en-US. The write that
    // follows must also create the etc folder.
    QCOMPARE(m_languages->ReadActiveLanguage(settings), QStringLiteral("English"));
    QVERIFY(m_languages->WriteActiveLanguage(QStringLiteral("Russian"), settings));
    QCOMPARE(m_languages->ReadActiveLanguage(settings), QStringLiteral("Russian"));
    // Other settings of the file stay.
    writeFile(settings, "[Other]\r\nKey=1\r\n");
    QVERIFY(m_languages->WriteActiveLanguage(QStringLiteral("Russian"), settings));
    QFile f(settings);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QVERIFY(f.readAll().contains("Key=1"));
}

QTEST_MAIN(tst_Localization)
#include "tst_localization.moc"

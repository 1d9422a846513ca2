/*
 * Runs a real core inside the test process against a temporary folder of language files and checks
 * what it lists, switches, stores and translates. The folder is filled once; a new core is then
 * started before each test and data row and destroyed afterwards, so tests share the files on disk
 * but no core state. Requests go in as core messages or direct core calls. Results are read back
 * from the core, from two loaded fixture modules, from the settings file, or through Qt's own
 * translate call, which reaches the core because its translator is installed at start.
 */
#include "api/coremessages.h"
#include "api/datetimerecords.h"
#include "api/languagerecords.h"
#include "core/host/ccore.h"
#include "core/tests/fixtures/fixtureprobe.h"
#include "core/tests/fixtures/translated/translatedprobe.h"

#include <QtTest>
#include <xercesc/util/PlatformUtils.hpp>

#include <cstring>
#include <memory>

namespace {
QString fixture(const char* target)
{
    return QStringLiteral(ZQ_FIXTURE_DIR "/lib%1.so").arg(QLatin1String(target));
}

// Passes a pointer as an integer message parameter. Nothing is copied here, so the pointee must
// stay alive until the call returns.
template <class T> ZQ_WPARAM P(T* p)
{
    return reinterpret_cast<ZQ_WPARAM>(p);
}

// The 3115 records the plain fixture receives.
std::vector<coreGlobalParameters> g_changes;

// Has to be a plain function because its address is handed to the module, so it records into a
// global and not into the test object.
int probe(void*, void*, unsigned message, ZQ_WPARAM p1, ZQ_LPARAM)
{
    // The record is copied, so a test can inspect it after the switch has returned.
    if (message == CORE_CHANGE_GLOBAL_PARAMETERS && p1)
        g_changes.push_back(*reinterpret_cast<coreGlobalParameters*>(p1));
    return 0;
}

// Replaces any previous content. A failed open marks the test as failed but returns only from this
// helper; the caller carries on.
void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}
} // namespace

// Languages through the core's switch: a real core in this process with a language folder of
// its own, a framework module with a translation zone and a plain module.
class tst_CoreLanguages : public QObject
{
    Q_OBJECT

private:
    // Declared before m_core, so the folder outlives the core when the test object is destroyed.
    QTemporaryDir m_dir;
    std::unique_ptr<CCore> m_core;
    void* m_translated = nullptr;
    // Read only by startCore; a change takes effect at the next start, not in a running core.
    QStringList m_uiLanguages { QStringLiteral("ru-RU") };

    int send(unsigned message, ZQ_WPARAM p1 = 0, ZQ_LPARAM p2 = 0)
    {
        return ::SendMessage(m_core.get(), message, p1, p2);
    }
    // Asks module 0 directly, without a core message. Index 0 is the translated fixture because
    // startCore loads it first.
    QString moduleText(const char* key)
    {
        QString out;
        m_core->modules().module(0)->receiveFunction()(m_translated, FIXTURE_TRANSLATE, P(key), P(&out));
        return out;
    }
    // Returns a snapshot: to count announcements, take one before the action and compare it with a
    // fresh one afterwards.
    TranslatedState moduleState()
    {
        TranslatedState state;
        m_core->modules().module(0)->receiveFunction()(m_translated, FIXTURE_LANGUAGE_STATE, P(&state), 0);
        return state;
    }
    QString l10n() const { return m_dir.path() + QStringLiteral("/Resources/l10n"); }
    QString settingsFile() const { return m_dir.path() + QStringLiteral("/home/etc/localize.cfg"); }
    void startCore();
    QStringList listNames(int capacity, int* count, QString* active);

private slots:
    void initTestCase();
    // Runs after the last cleanup, so no core is left when the XML library shuts down.
    void cleanupTestCase() { xercesc::XMLPlatformUtils::Terminate(); }
    void init();
    void cleanup();

    void languagesAreListed();
    void listIsCutToCapacity();
    void languageFilesWinOverDefaults();
    void switchAnnouncesToEveryModule();
    void switchToUnknownLanguageChangesNothing();
    void choiceLastsBetweenRuns();
    void nullRecordsAnswerOne_data();
    void nullRecordsAnswerOne();
    void singleTranslations();
    void translationFiles();
    void emptyAndMissingTexts();
    void formattersUseCoreMonthNames();
    void applicationMenuTranslation();
};

void tst_CoreLanguages::initTestCase()
{
    QVERIFY(m_dir.isValid());
    xercesc::XMLPlatformUtils::Initialize();
    QDir().mkpath(m_dir.path() + QStringLiteral("/PlugIns"));
    QDir().mkpath(m_dir.path() + QStringLiteral("/home/etc"));
    // Set before any core exists, so that a home folder looked up in the environment is also the
    // temporary one.
    qputenv("HOME", (m_dir.path() + QStringLiteral("/home")).toLocal8Bit());
    QDir().mkpath(l10n());
    // Six files make three languages, since files with the same Language value belong together.
    // This one has no LanguageName, so English is listed under its plain name.
    writeFile(l10n() + "/English.lng",
        "[Set]\nLanguage=English\nZONE=CTranslateMainGui\n\n[Translate]\nMG0001=Main\n");
    writeFile(l10n() + "/English_Core.lng",
        "[Set]\nLanguage=English\nZONE=CoreTranslate\n[Translate]\nCO0001=Configurations\n");
    // German deliberately gets just this file, with no core file and no fixture file; the
    // switching test depends on that gap.
    writeFile(
        l10n() + "/German.lng", "[Set]\nLanguage=German\nLanguageName=Deutsch\nZONE=CTranslateMainGui\n");
    writeFile(l10n() + "/Russian.lng",
        "[Set]\nLanguage=Russian\nLanguageName=Русский\nZONE=CTranslateMainGui\nCODEC=UTF-8\n");
    // CO00MAR gives only the short name of March. The formatter test relies on the long name
    // staying built-in.
    writeFile(l10n() + "/Russian_Core.lng",
        "[Set]\nLanguage=Russian\nZONE=CoreTranslate\n[Translate]\nCO0001=Конфигурации\nCO00MAR=мар\n");
    writeFile(l10n() + "/Russian_Fixture.lng",
        "[Set]\nLanguage=Russian\nZONE=CTranslateFixture\nVersion=2.4\n[Translate]\nFX0001=Текст\n");
}

void tst_CoreLanguages::startCore()
{
    g_changes.clear();
    // An earlier core must already be reset through cleanup: this assignment would build the new
    // core before destroying the old one.
    m_core = std::make_unique<CCore>();
    QCoreApplication::installTranslator(m_core->localization().translator());
    m_core->folders().setCurrentDir();
    // The folders are redirected before the configuration and languages are read, so that the
    // reads find the test's files.
    m_core->folders().manager().SetPreffix(m_dir.path());
    m_core->folders().manager().SetPreffixData(m_dir.path() + QStringLiteral("/Resources"));
    m_core->folders().manager().SetHomeTavrin(m_dir.path() + QStringLiteral("/home"));
    m_core->ReadConfiguration();
    QVERIFY(m_core->configurations().current());
    // The lambda keeps its own copy of the list, so later changes to the member do not reach this
    // core.
    const QStringList ui = m_uiLanguages;
    m_core->localization().languages().SetUILanguagesSource([ui] { return ui; });

    // The start-up order of the program entry.
    m_core->ReadLocalization();
    // Load order fixes the indexes used throughout: 0 is the translated fixture, 1 the plain one.
    QCOMPARE(m_core->modules().AddModule(fixture("FixtureTranslated"), nullptr), 0);
    QCOMPARE(m_core->modules().AddModule(fixture("FixtureAlpha"), nullptr), 0);
    m_core->InicModuleFunction(&::SendMessage);
    // From here on records can arrive during start-up too, so tests that count them clear
    // g_changes first.
    m_core->modules().module(1)->receiveFunction()(nullptr, FIXTURE_SET_PROBE, P(&probe), 0);
    m_core->CreateInterface(0, nullptr);
    m_core->FillTranslateInfo();
    m_core->UpdateLocalization();
}

void tst_CoreLanguages::init()
{
    // Without a kept choice the core picks its language from the UI list, which makes Russian the
    // starting language of each test.
    QFile::remove(settingsFile());
    m_uiLanguages = { QStringLiteral("ru-RU") };
    startCore();
}

void tst_CoreLanguages::cleanup()
{
    // A failed check in startCore can return before both modules are loaded, hence the count test.
    // The probe is withdrawn while the module is still there.
    if (m_core && m_core->modules().GetCount() > 1)
        m_core->modules().module(1)->receiveFunction()(nullptr, FIXTURE_SET_PROBE, 0, 0);
    m_core.reset();
}

QStringList tst_CoreLanguages::listNames(int capacity, int* count, QString* active)
{
    std::vector<coreLanguageItem> items(static_cast<size_t>(capacity));
    std::memset(items.data(), 0, items.size() * sizeof(coreLanguageItem));
    // The count works both ways: it goes in as the capacity and comes back as the number filled.
    // With three languages, 5 comes back as 3 and 2 stays 2.
    coreLanguageList list { capacity, items.data() };
    if (send(CORE_GET_LIST_LANGUAGES, P(&list)) != 0)
        return {};
    *count = list.count;
    QStringList names;
    for (int i = 0; i < list.count; ++i) {
        // Must stay larger than the displayName field: the zeros behind the copied bytes end the
        // string for fromUtf16.
        char16_t display[256] = {};
        std::memcpy(display, items[size_t(i)].displayName, sizeof(items[size_t(i)].displayName));
        names << QString::fromLatin1(items[size_t(i)].name) + QLatin1Char('/') + QString::fromUtf16(display);
        // Written only when a returned item is flagged, so the caller's string stays empty if the
        // active language was cut off.
        if (items[size_t(i)].active == 1)
            *active = QString::fromLatin1(items[size_t(i)].name);
    }
    return names;
}

void tst_CoreLanguages::languagesAreListed()
{
    int32_t count = 0;
    QCOMPARE(send(CORE_GET_COUNT_LANGUAGES, P(&count)), 0);
    QCOMPARE(count, 3);
    int filled = 0;
    QString active;
    QCOMPARE(listNames(5, &filled, &active),
        QStringList({ "English/English", "German/Deutsch", QString::fromUtf8("Russian/Русский") }));
    QCOMPARE(filled, 3);
    QCOMPARE(active, QStringLiteral("Russian"));
    // Every file of every language is an item of the current configuration.
    QCOMPARE(m_core->configurations().current()->count(), 6);
}

void tst_CoreLanguages::listIsCutToCapacity()
{
    int filled = 0;
    QString active;
    QCOMPARE(listNames(2, &filled, &active), QStringList({ "English/English", "German/Deutsch" }));
    QCOMPARE(filled, 2);
    // Russian is active but third in the list, so a capacity of 2 drops it.
    QVERIFY(active.isEmpty());
}

void tst_CoreLanguages::languageFilesWinOverDefaults()
{
    QCOMPARE(moduleState().inserted, 0);
    QCOMPARE(moduleText("FX0001"), QString::fromUtf8("Текст"));
    QCOMPARE(m_core->getTranslateCore("CO0001"), QString::fromUtf8("Конфигурации"));
    // A key no file gives keeps the built-in text.
    QCOMPARE(m_core->getTranslateCore("CO0002"), QStringLiteral("List of configurations"));
}

void tst_CoreLanguages::switchAnnouncesToEveryModule()
{
    const int before = moduleState().updates;
    g_changes.clear();
    QCOMPARE(send(CORE_CHANGE_LANG, P("German")), 0);
    QCOMPARE(moduleState().updates, before + 1);
    // The flag is 1 for German, which has only a CTranslateMainGui file, and 0 for Russian below.
    QCOMPARE(moduleState().lastNoFile, 1);
    QCOMPARE(g_changes.size(), size_t(1));
    QCOMPARE(g_changes[0].kind, 1);
    QCOMPARE(g_changes[0].noFile, 1);
    // German has no core file: the core's texts return to the built-in English ones, while the
    // module's zone keeps the texts German does not replace.
    QCOMPARE(m_core->getTranslateCore("CO0001"), QStringLiteral("Configurations"));
    QCOMPARE(moduleText("FX0001"), QString::fromUtf8("Текст"));
    QCOMPARE(m_core->localization().currentLanguage(), QStringLiteral("German"));
    QCOMPARE(moduleState().language, "German");

    QCOMPARE(send(CORE_CHANGE_LANG, P("Russian")), 0);
    QCOMPARE(moduleState().lastNoFile, 0);
    QCOMPARE(moduleState().language, "Russian");
    // The same language again is still announced.
    QCOMPARE(send(CORE_CHANGE_LANG, P("Russian")), 0);
    // Three switches were sent: German, Russian and Russian again.
    QCOMPARE(moduleState().updates, before + 3);
}

void tst_CoreLanguages::switchToUnknownLanguageChangesNothing()
{
    const int before = moduleState().updates;
    g_changes.clear();
    // An unknown name is still answered with 0; only a null record gives 1.
    QCOMPARE(send(CORE_CHANGE_LANG, P("Klingon")), 0);
    QCOMPARE(moduleState().updates, before);
    QVERIFY(g_changes.empty());
    QCOMPARE(m_core->localization().currentLanguage(), QStringLiteral("Russian"));
    // init removed the file, so this also shows that starting a core does not write it.
    QVERIFY(!QFile::exists(settingsFile()));
}

void tst_CoreLanguages::choiceLastsBetweenRuns()
{
    QCOMPARE(send(CORE_CHANGE_LANG, P("German")), 0);
    QVERIFY(QFile::exists(settingsFile()));
    // Restarts by hand because init would delete the settings file under test.
    cleanup();
    startCore();
    QCOMPARE(m_core->localization().currentLanguage(), QStringLiteral("German"));

    // A kept language that is no longer installed gives way to the platform's default.
    writeFile(settingsFile(), "[Localization]\r\nLanguage=Klingon\r\n");
    // The running core is still on German, so the check below also fails if destroying it writes
    // that choice back over the file.
    cleanup();
    // Neither language has a file here, which leaves English.
    m_uiLanguages = { QStringLiteral("fr"), QStringLiteral("pt_BR") };
    startCore();
    QCOMPARE(m_core->localization().currentLanguage(), QStringLiteral("English"));
}

void tst_CoreLanguages::nullRecordsAnswerOne_data()
{
    // The type must match both the row values and QFETCH; QtTest checks this at run time.
    QTest::addColumn<unsigned>("message");
    QTest::newRow("count") << CORE_GET_COUNT_LANGUAGES;
    QTest::newRow("list") << CORE_GET_LIST_LANGUAGES;
    QTest::newRow("change") << CORE_CHANGE_LANG;
    QTest::newRow("insert") << CORE_INSERT_TRANSLATE;
    QTest::newRow("formatters") << CORE_GET_DATETIME_FORMATTERS;
}

void tst_CoreLanguages::nullRecordsAnswerOne()
{
    QFETCH(unsigned, message);
    const int before = moduleState().updates;
    QCOMPARE(send(message, 0), 1);
    QCOMPARE(moduleState().updates, before);
}

void tst_CoreLanguages::singleTranslations()
{
    coreInsertTranslate r;
    std::memset(&r, 0, sizeof(r));
    std::strcpy(r.zone, "CTranslateFixture");
    std::strcpy(r.key, "FX0002");
    // Filled to the last byte: the text ends at its field.
    std::memset(r.text, 'a', sizeof(r.text));
    QCOMPARE(send(CORE_INSERT_TRANSLATE, P(&r)), 0);
    QCOMPARE(moduleText("FX0002"), QString(1024, QLatin1Char('a')));
    // No file and no insert gives this key, so the key itself comes back.
    QCOMPARE(moduleText("FX0003"), QStringLiteral("FX0003"));
}

void tst_CoreLanguages::translationFiles()
{
    coreMessageFile file;
    std::memset(&file, 0, sizeof(file));
    const QByteArray missing = (m_dir.path() + "/missing.lng").toLocal8Bit();
    // A missing file is not an error for the sender: the answer is 0. The record is reused below,
    // and each strcpy ends the new path with its own zero.
    std::strcpy(file.path, missing.constData());
    QCOMPARE(send(CORE_ADD_TRANSLATE_FILE, P(&file)), 0);

    // No "Set" section: the zone "GlobalZone", values read as UTF-8.
    const QString plain = m_dir.path() + "/plain.lng";
    // Each file uses a zone of its own, so a text loaded earlier cannot satisfy a later check.
    writeFile(plain, "[Translate]\nGZ0001=Größe\n");
    std::strcpy(file.path, plain.toLocal8Bit().constData());
    QCOMPARE(send(CORE_ADD_TRANSLATE_FILE, P(&file)), 0);
    QCOMPARE(QCoreApplication::translate("GlobalZone", "GZ0001"), QString::fromUtf8("Größe"));

    // A codec that nothing answers to reads as UTF-8.
    const QString odd = m_dir.path() + "/odd.lng";
    writeFile(odd, "[Set]\nCODEC=no-such-codec\nZONE=OddZone\n[Translate]\nOZ0001=Ёж\n");
    std::strcpy(file.path, odd.toLocal8Bit().constData());
    QCOMPARE(send(CORE_ADD_TRANSLATE_FILE, P(&file)), 0);
    QCOMPARE(QCoreApplication::translate("OddZone", "OZ0001"), QString::fromUtf8("Ёж"));

    // A named 8-bit codec decodes the values.
    const QString cyrillic = m_dir.path() + "/cp1251.lng";
    // In windows-1251 the bytes C4 E0 are the two letters expected below; as UTF-8 they would be
    // invalid. Each hex escape ends at the next backslash, so a hex digit placed directly after
    // one would be swallowed.
    writeFile(cyrillic, "[Set]\nCODEC=windows-1251\nZONE=CpZone\n[Translate]\nCP0001=\xc4\xe0\n");
    std::strcpy(file.path, cyrillic.toLocal8Bit().constData());
    QCOMPARE(send(CORE_ADD_TRANSLATE_FILE, P(&file)), 0);
    QCOMPARE(QCoreApplication::translate("CpZone", "CP0001"), QString::fromUtf8("Да"));
}

void tst_CoreLanguages::emptyAndMissingTexts()
{
    m_core->localization().InsertTranslateCore("CO0099", QString(), "CoreTranslate");
    // An empty text is kept apart from a missing one: it reads as a single space, while an unknown
    // key reads as itself.
    QCOMPARE(m_core->getTranslateCore("CO0099"), QStringLiteral(" "));
    QCOMPARE(m_core->getTranslateCore("CO0098"), QStringLiteral("CO0098"));
    QCOMPARE(QCoreApplication::translate("NoSuchZone", "K1"), QStringLiteral("K1"));
}

void tst_CoreLanguages::formattersUseCoreMonthNames()
{
    coreDateTimeFormatters formatters { nullptr, nullptr };
    QCOMPARE(send(CORE_GET_DATETIME_FORMATTERS, P(&formatters)), 0);
    QVERIFY(formatters.CoreDateTimeToString && formatters.CoreTimetToString);
    const QDateTime time(QDate(2014, 3, 5), QTime(7, 8, 9), Qt::UTC);
    const QString pattern = QStringLiteral("dd MMM yyyy, MMMM");
    QString out;
    formatters.CoreDateTimeToString(&time, &pattern, &out);
    // MMM comes from CO00MAR in the Russian core file; MMMM has no entry there and stays English.
    QCOMPARE(out, QString::fromUtf8("05 мар 2014, March"));
    formatters.CoreTimetToString(time.toSecsSinceEpoch(), &pattern, true, &out);
    QCOMPARE(out, QString::fromUtf8("05 мар 2014, March"));
}

void tst_CoreLanguages::applicationMenuTranslation()
{
    const QString folder = m_dir.path() + QStringLiteral("/menu");
    QVERIFY(QDir().mkpath(folder));
    // The folder exists but is still empty, so there is nothing to install and the call reports
    // false.
    QVERIFY(!m_core->localization().InstallApplicationMenuTranslator(folder));
    // The file of the platform's default language (here "ru"), whatever the current language.
    QCOMPARE(send(CORE_CHANGE_LANG, P("German")), 0);
    // The name decides which file is picked, so the English file is copied under the Russian name.
    // QFile::copy does not overwrite, so the target must not exist yet.
    QVERIFY(
        QFile::copy(QStringLiteral(ZQ_BUILD_DIR "/Resources/l10n/appmenu_en.qm"), folder + "/appmenu_ru.qm"));
    QVERIFY(m_core->localization().InstallApplicationMenuTranslator(folder));
    // Installed after the core's translator, it is asked first.
    m_core->localization().InsertTranslateCore("Services", QStringLiteral("Other"), "MAC_APPLICATION_MENU");
    // Reading "Other" here would mean the core's translator was asked first; Qt searches the most
    // recently installed one first.
    QCOMPARE(QCoreApplication::translate("MAC_APPLICATION_MENU", "Services"), QStringLiteral("Services"));
    QCOMPARE(QCoreApplication::translate("MAC_APPLICATION_MENU", "Hide %1"), QStringLiteral("Hide %1"));
}

// Supplies main and the application object that installing translators needs. The moc include has
// to follow because the Q_OBJECT class is declared in this source file.
QTEST_MAIN(tst_CoreLanguages)
#include "tst_corelanguages.moc"

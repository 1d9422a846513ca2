#include "api/coremessages.h"
#include "api/corerecords.h"
#include "common/text/fixedcopy.h"
#include "framework/l10n/ctranslatemanager.h"
#include "framework/module/moduleexports.h"
#include "framework/module/moduleprovidersearcher.h"
#include "testsupport/fakecore.h"

#include <QSignalSpy>
#include <QtTest>

#include <cstring>

namespace {
// Answers one zone, as the core's translator does for the zones it holds.
class ZoneTranslator : public QTranslator
{
public:
    QString translate(const char* context, const char* sourceText, const char*, int) const override
    {
        if (QByteArray(context) == "CTranslateTest" && QByteArray(sourceText) == "TT0001")
            return QStringLiteral("Translated");
        return QString();
    }
    bool isEmpty() const override { return false; }
};

class CTranslatedTestModule : public CModule
{
public:
    static constexpr ModuleMetadata Metadata { "CTranslatedTestModule", "Translated test module",
        "Noname module", 0, 0, 0, 20, "CTranslateTest" };
    int DoReceiveMessageWrap(void*, unsigned, ZQ_WPARAM, ZQ_LPARAM) override { return 0; }
    int DoInitialize(bool) override { return 0; }
};

template <class T> ZQ_WPARAM ptr(T* p)
{
    return reinterpret_cast<ZQ_WPARAM>(p);
}
} // namespace

ZQ_DECLARE_MODULE(CTranslatedTestModule)

// A module's translation manager: lookups in its zone, texts registered with the core and
// the language-change signal.
class tst_TranslateManager : public QObject
{
    Q_OBJECT

private:
    std::shared_ptr<CTranslateManager> m_manager;
    ZqTest::FakeCore m_core;

private slots:
    void initTestCase();
    void insertBeforeInitializeSendsNothing();
    void insertFillsTheRecord();
    void lookupsInTheModuleZone();
    void languageChangeSignal_data();
    void languageChangeSignal();
};

void tst_TranslateManager::initTestCase()
{
    m_core.copyRecord(CORE_INSERT_TRANSLATE, sizeof(coreInsertTranslate));
    m_manager = std::make_shared<CTranslateManager>(QStringLiteral("CTranslateTest"));
    GetModule()->SetProvider(CModule::TranslateManagerType, m_manager);
    QCOMPARE(GetModule()->GetProvider<CTranslateManager>(), m_manager);
}

void tst_TranslateManager::insertBeforeInitializeSendsNothing()
{
    QCOMPARE(m_manager->InsertTranslate("TT0001", "Default"), 0);
    QCOMPARE(m_core.count(CORE_INSERT_TRANSLATE), 0);
}

void tst_TranslateManager::insertFillsTheRecord()
{
    QCOMPARE(::Initialize(m_core.send(), m_core.handle(), nullptr), 0);
    m_core.clear();
    QCOMPARE(m_manager->InsertTranslate("TT0002", "Default"), 0);
    const std::string longText(2000, 'x');
    QCOMPARE(m_manager->InsertTranslate("OtherZone", "TT0003", longText.c_str()), 0);
    const std::vector<ZqTest::FakeCore::Message> inserted = m_core.take(CORE_INSERT_TRANSLATE);
    QCOMPARE(inserted.size(), size_t(2));
    QCOMPARE(QByteArray(inserted[0].as<coreInsertTranslate>().zone), QByteArray("CTranslateTest"));
    QCOMPARE(QByteArray(inserted[0].as<coreInsertTranslate>().key), QByteArray("TT0002"));
    QCOMPARE(QByteArray(inserted[0].as<coreInsertTranslate>().text), QByteArray("Default"));
    QCOMPARE(QByteArray(inserted[1].as<coreInsertTranslate>().zone), QByteArray("OtherZone"));
    // A long text fills its field to the last byte and stops there.
    QCOMPARE(QByteArray(inserted[1].as<coreInsertTranslate>().text, 1024), QByteArray(1024, 'x'));
}

void tst_TranslateManager::lookupsInTheModuleZone()
{
    QCOMPARE(GetModule()->tr("TT0001"), QStringLiteral("TT0001"));
    ZoneTranslator translator;
    QCoreApplication::installTranslator(&translator);
    QCOMPARE(GetModule()->tr("TT0001"), QStringLiteral("Translated"));
    QCOMPARE(GetModule()->tr(QStringLiteral("TT0001"), QString()), QStringLiteral("Translated"));
    QCOMPARE(GetModule()->tr("TT0009"), QStringLiteral("TT0009"));
    QCoreApplication::removeTranslator(&translator);
}

void tst_TranslateManager::languageChangeSignal_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("emitted");
    QTest::newRow("language changed") << 1 << 1;
    QTest::newRow("another parameter") << 2 << 0;
}

void tst_TranslateManager::languageChangeSignal()
{
    QFETCH(int, kind);
    QFETCH(int, emitted);
    QSignalSpy spy(m_manager.get(), &CTranslateManager::LocalizationLanguageUpdated);
    coreGlobalParameters parameters { kind, 0 };
    QCOMPARE(::ReceiveMessage(nullptr, CORE_CHANGE_GLOBAL_PARAMETERS, ptr(&parameters), 0), 0);
    QCOMPARE(spy.count(), emitted);
    QCOMPARE(::ReceiveMessage(nullptr, CORE_CHANGE_GLOBAL_PARAMETERS, 0, 0), 1);
}

QTEST_MAIN(tst_TranslateManager)
#include "tst_translatemanager.moc"

#include "api/coremessages.h"
#include "api/corerecords.h"
#include "api/languagemessages.h"
#include "api/modulemessages.h"
#include "api/registrymessages.h"
#include "api/transportmessages.h"
#include "framework/api/frameworkmessages.h"
#include "framework/l10n/ctranslatemanager.h"
#include "framework/module/moduleexports.h"
#include "testsupport/fakecore.h"

#include <QtTest>

#include <cstring>
#include <string>
#include <vector>

namespace {

const DefaultTranslation kTexts[] = { { "st0001", "First" }, { "st0002", "Second" } };
const size_t kTextCount = 2;

// Records what reaches it, in the order the module sees it.
class RecordingService : public BaseModuleProvider
{
public:
    explicit RecordingService(std::vector<std::string>& calls)
        : m_calls(calls)
    {
    }
    int ProcessTheMessage(unsigned message, ZQ_WPARAM, ZQ_LPARAM) override
    {
        m_calls.push_back("storage " + std::to_string(message));
        return 1;
    }

private:
    std::vector<std::string>& m_calls;
};

class CStartModule : public CModule
{
public:
    // The zone is the descriptor field's full width.
    static constexpr ModuleMetadata Metadata { "CStartModule", "Test.Start module", "Start tests", 2, 4, 1, 7,
        "CTranslateStartTests", ModuleMetadata::ZoneAtInitialize, kTexts, &kTextCount };

    ModuleServices Services() override
    {
        ModuleServices services;
        services.translation = true;
        services.more.push_back({ InstrumentsStorageType, [this] {
                                     ++made;
                                     return std::make_shared<RecordingService>(calls);
                                 } });
        return services;
    }
    int DoInitialize(bool first) override
    {
        calls.push_back(std::string("initialize ") + (first ? "first" : "again")
            + (GetProvider<CTranslateManager>() ? ", translation" : "")
            + (GetProvider(InstrumentsStorageType) ? ", storage" : ""));
        return 0;
    }
    int OnCreateInterface(ZQ_WPARAM, ZQ_LPARAM) override
    {
        calls.push_back("create");
        return 0;
    }
    int OnStartModule() override
    {
        calls.push_back("start, delta " + std::to_string(GetDeltaTime()));
        return 0;
    }
    int OnMainWindowClosing() override
    {
        calls.push_back("closing");
        return 0;
    }
    int DoReceiveMessageWrap(void*, unsigned message, ZQ_WPARAM, ZQ_LPARAM) override
    {
        calls.push_back("switch " + std::to_string(message));
        return 0;
    }

    std::vector<std::string> calls;
    int made = 0;
};

using Calls = std::vector<std::string>;

} // namespace

ZQ_DECLARE_MODULE(CStartModule)

// The framework's part of a module's start: the descriptor from the module's record, the
// services before the module's own initialisation, the built-in texts, the start work and the
// instruments storage's messages.
class tst_ModuleStart : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void descriptorFromTheRecord();
    void startRunsInTheCoresOrder();
    void reinitialisationKeepsTheServices();
    void storageSeesQuotesAndTheClose();

private:
    CStartModule* module() const { return static_cast<CStartModule*>(GetModule()); }
    ZqTest::FakeCore m_core;
    MODULE_INFO m_beforeInitialize {};
};

void tst_ModuleStart::initTestCase()
{
    QCOMPARE(::GetModuleInfo(&m_beforeInitialize), 0);
    m_core.answer(CORE_GET_DELTA_TIME, [](ZQ_WPARAM p1, ZQ_LPARAM) {
        const int32_t delta = 3600;
        std::memcpy(reinterpret_cast<void*>(p1), &delta, sizeof delta);
        return 0;
    });
    m_core.copyRecord(CORE_INSERT_TRANSLATE, sizeof(coreInsertTranslate));
    QVERIFY(m_core.start<CStartModule>());
}

void tst_ModuleStart::descriptorFromTheRecord()
{
    QCOMPARE(QByteArray(m_beforeInitialize.name), QByteArray("Test.Start module"));
    QCOMPARE(QByteArray(m_beforeInitialize.description), QByteArray("Start tests"));
    QCOMPARE(m_beforeInitialize.majorVersion, 2);
    QCOMPARE(m_beforeInitialize.middleVersion, 4);
    QCOMPARE(m_beforeInitialize.minorVersion, 1);
    QCOMPARE(m_beforeInitialize.buildNumber, 7);
    QCOMPARE(m_beforeInitialize.coreInterfaceVersion, ZQ_CORE_INTERFACE_VERSION);
    QCOMPARE(module()->GetModuleName(), QStringLiteral("CStartModule"));
    // A zone written at initialisation is not in the descriptor the core copies at load.
    QCOMPARE(QByteArray(m_beforeInitialize.translationZone, 20), QByteArray(20, '\0'));

    MODULE_INFO info {};
    QCOMPARE(::GetModuleInfo(&info), 0);
    QCOMPARE(QByteArray(info.translationZone, 20), QByteArray("CTranslateStartTests"));
    QCOMPARE(info.buildNumber, 7);
}

void tst_ModuleStart::startRunsInTheCoresOrder()
{
    QCOMPARE(module()->calls,
        (Calls { "initialize first, translation, storage", "create", "switch 3007", "start, delta 3600" }));
    // The texts go to the core before the module registers anything.
    const auto sent = m_core.messages();
    std::vector<unsigned> order;
    for (const auto& message : sent) {
        if (message.message == CORE_INSERT_TRANSLATE || message.message == CORE_GET_DELTA_TIME)
            order.push_back(message.message);
    }
    QCOMPARE(
        order, (std::vector<unsigned> { CORE_INSERT_TRANSLATE, CORE_INSERT_TRANSLATE, CORE_GET_DELTA_TIME }));
    const auto texts = m_core.take(CORE_INSERT_TRANSLATE);
    QCOMPARE(QByteArray(texts[0].as<coreInsertTranslate>().zone), QByteArray("CTranslateStartTests"));
    QCOMPARE(QByteArray(texts[0].as<coreInsertTranslate>().key), QByteArray("st0001"));
    QCOMPARE(QByteArray(texts[1].as<coreInsertTranslate>().text), QByteArray("Second"));
}

void tst_ModuleStart::reinitialisationKeepsTheServices()
{
    module()->calls.clear();
    QCOMPARE(::ReceiveMessage(nullptr, MWI_REINITIALIZE, 0, 0), 0);
    QCOMPARE(module()->calls, (Calls { "initialize again, translation, storage" }));
    QCOMPARE(module()->made, 1);
}

void tst_ModuleStart::storageSeesQuotesAndTheClose()
{
    module()->calls.clear();
    QCOMPARE(::ReceiveMessage(nullptr, ZQTR_CHANGE_QUOTE, 0, 0), 0);
    QCOMPARE(::ReceiveMessage(nullptr, CORE_MAIN_WINDOW_IS_CLOSING, 0, 0), 0);
    QCOMPARE(
        module()->calls, (Calls { "storage 4022", "switch 4022", "closing", "storage 3081", "switch 3081" }));
}

QTEST_MAIN(tst_ModuleStart)
#include "tst_modulestart.moc"

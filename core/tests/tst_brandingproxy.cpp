/*
 * Checks what CCoreModuleWrapper answers to branding queries, first with no core attached and then
 * with one. For the second case the fake core passes the messages it does not handle itself to a
 * real CCoreCustomization, so a query travels from the wrapper through the module's send function
 * to the branding object and back. The probe module gives GetModule() something to attach to the
 * fake core.
 */
#include "api/coremessages.h"
#include "core/branding/ccorecustomization.h"
#include "framework/module/moduleexports.h"
#include "framework/wrappers/ccoremodulewrapper.h"
#include "testsupport/fakecore.h"
#include "testsupport/testmetadata.h"

#include <QtTest>

#include <memory>

namespace {

class BrandingProbeModule : public CModule
{
public:
    static constexpr ModuleMetadata Metadata = ZqTest::TestMetadata("BrandingProbe");
    int DoReceiveMessageWrap(void*, unsigned, ZQ_WPARAM, ZQ_LPARAM) override { return 1; }
    int DoInitialize(bool) override { return 0; }
};

const QString kPageView = QStringLiteral("icid=lnk_pgvw_solvane_mac");

} // namespace

ZQ_DECLARE_MODULE(BrandingProbeModule)

class tst_BrandingProxy : public QObject
{
    Q_OBJECT

private slots:
    // Has to stay the first slot: Qt Test runs slots in declaration order, and this one needs a
    // module that no core has been attached to yet.
    void defaultsWithoutACore();
    void readsTheCoreBranding_data();
    void readsTheCoreBranding();

private:
    // The core's branding behind the fake core, as the core's table hands it its messages.
    CCoreCustomization m_branding;
    ZqTest::FakeCore m_core;
};

void tst_BrandingProxy::defaultsWithoutACore()
{
    const CCoreModuleWrapper core;
    // The seed text shows that a failed query leaves the caller's string as it was, while the
    // overload without an argument falls back to a default name.
    QString out = QStringLiteral("unchanged");
    QVERIFY(!core.GetProductShortName(out));
    QVERIFY(!core.CoreGetCustomizeName(out));
    QCOMPARE(out, QStringLiteral("unchanged"));
    QCOMPARE(core.CoreGetCustomizeName(), QStringLiteral("Quorvel"));
    QCOMPARE(core.GetChatSupportLink(), QStringLiteral("https://www.quorvel.com/"));
    auto site = std::make_unique<csmWWWData>();
    QVERIFY(!core.CoreGetCustomizeSite(site.get()));
}

void tst_BrandingProxy::readsTheCoreBranding_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("chat");
    QTest::newRow("English") << "English"
                             << "https://www.quorvel.com/livechat-solvane/?" + kPageView;
    QTest::newRow("Russian") << "Russian"
                             << "https://ru.quorvel.com/livechat-solvane/?" + kPageView;
}

void tst_BrandingProxy::readsTheCoreBranding()
{
    QFETCH(QString, language);
    QFETCH(QString, chat);
    m_branding.Update(language);
    // An answer counts only when the branding object marks the message as handled; any other
    // message gets 0.
    m_core.setUnhandled([this](unsigned message, ZQ_WPARAM p1, ZQ_LPARAM p2) {
        bool handled = false;
        const int answer = m_branding.ReceiveMessage(message, p1, p2, &handled);
        return handled ? answer : 0;
    });
    GetModule()->InitializeWrap(m_core.send(), m_core.handle(), nullptr);
    const CCoreModuleWrapper core;
    QString out;
    QVERIFY(core.GetProductShortName(out));
    QCOMPARE(out, QStringLiteral("Solvane"));
    QVERIFY(core.CoreGetCustomizeName(out));
    QCOMPARE(out, QStringLiteral("Quorvel"));
    QCOMPARE(core.CoreGetCustomizeName(), QStringLiteral("Quorvel"));
    QCOMPARE(core.GetChatSupportLink(), chat);
    QVERIFY(!core.CoreGetCustomizeSite(nullptr));
    auto site = std::make_unique<csmWWWData>();
    QVERIFY(core.CoreGetCustomizeSite(site.get()));
    // The field is zero-terminated UTF-16, so fromUtf16 needs no length.
    QCOMPARE(QString::fromUtf16(site->chatSupport), chat);
    // Detaches the fake core, so the next data row starts from an unattached module.
    GetModule()->InitializeWrap(nullptr, nullptr, nullptr);
}

QTEST_MAIN(tst_BrandingProxy)
#include "tst_brandingproxy.moc"

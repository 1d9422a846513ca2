/*
 * Checks the font tables of three platforms, the choice between them by language and their use as
 * a module's provider. The Mac, Linux and Windows tables are constructed directly, so they can be
 * compared with each other in one run. The Mac default table is the reference: its values are
 * spelled out, and the Linux and Windows tables are measured against it. The tests that choose a
 * table by language or look for installed families expect the Linux results.
 */
#include "fonts/createmanager.h"
#include "fonts/linux/chinamanager.h"
#include "fonts/linux/defaultmanager.h"
#include "fonts/macos/chinamanager.h"
#include "fonts/macos/defaultmanager.h"
#include "fonts/windows/chinamanager.h"
#include "fonts/windows/defaultmanager.h"
#include "framework/module/moduleexports.h"
#include "framework/module/moduleprovidersearcher.h"
#include "testsupport/testmetadata.h"

#include <QFontInfo>
#include <QGuiApplication>
#include <QtTest>

#include <map>
#include <set>

namespace {

// A minimal module to hold a provider in moduleFindsItsTable; both handlers ignore their arguments
// and return constants.
class FontProbeModule : public CModule
{
public:
    static constexpr ModuleMetadata Metadata = ZqTest::TestMetadata("FontProbe");
    int DoReceiveMessageWrap(void*, unsigned, ZQ_WPARAM, ZQ_LPARAM) override { return 1; }
    int DoInitialize(bool) override { return 0; }
};

// A table with one element given twice.
class TwiceTable : public font::Manager
{
public:
    // AddElement is protected, so it takes a derived class to offer one code twice. The two
    // entries differ in family, size and weight, so a mixture of them would show.
    TwiceTable()
        : font::Manager(font::Font(QStringLiteral("Lucida Grande"), 10, false))
    {
        AddElement(font::FontTitleForm, QStringLiteral("First"), 18, true);
        AddElement(font::FontTitleForm, QStringLiteral("Second"), 9, false);
    }
};

// Lies beyond the element codes, so asking a table for it yields the fallback.
constexpr font::elementCode kOutside = font::elementCode(200);

// Codes that have an entry of their own rather than the fallback.
std::set<int> entries(const font::Manager& manager)
{
    std::set<int> codes;
    // GetFont returns references, so the address tells the fallback from an entry that merely has
    // the same values. Comparing values would miss a regular Lucida Grande entry of 10 pixels on
    // the Mac default table.
    const font::Font* fallback = &manager.GetFont(kOutside);
    for (int code = 0; code < font::kElementCodeCount; ++code) {
        if (&manager.GetFont(font::elementCode(code)) != fallback)
            codes.insert(code);
    }
    return codes;
}

// Builds the expected set from its gaps, which are few: 2 or 3 codes for Mac and Linux, 16 for
// Windows.
std::set<int> allCodesBut(std::initializer_list<int> missing)
{
    std::set<int> codes;
    for (int code = 0; code < font::kElementCodeCount; ++code)
        codes.insert(code);
    for (int code : missing)
        codes.erase(code);
    return codes;
}

// A failing QCOMPARE returns from this helper only: the test is marked as failed, but the caller
// carries on with its next statement.
void compareFont(const font::Font& font, const QString& family, unsigned long size, bool bold)
{
    QCOMPARE(font.GetFamily(), family);
    QCOMPARE(font.GetSize(), size);
    QCOMPARE(font.IsBold(), bold);
}

} // namespace

ZQ_DECLARE_MODULE(FontProbeModule)

Q_DECLARE_METATYPE(std::shared_ptr<font::Manager>)
Q_DECLARE_METATYPE(std::set<int>)

class tst_FontManager : public QObject
{
    Q_OBJECT

private slots:
    void codesWithoutEntryTakeTheFallback();
    void firstEntryOfACodeStays();
    void gettersAgreeWithTheFont();
    // Qt Test pairs a slot with its _data slot by name, and runs the test once for each row that
    // the _data slot adds.
    void tablesHoldTheirEntries_data();
    void tablesHoldTheirEntries();
    void macTablesFollowTheDesigners();
    void windowsTablesFollowTheirRules();
    void chineseTablesDiffer_data();
    void chineseTablesDiffer();
    void linuxTablesKeepMacSizesAndWeights_data();
    void linuxTablesKeepMacSizesAndWeights();
    void linuxFamiliesAreInstalled_data();
    void linuxFamiliesAreInstalled();
    void languageChoosesTheTable_data();
    void languageChoosesTheTable();
    void moduleFindsItsTable();
};

void tst_FontManager::codesWithoutEntryTakeTheFallback()
{
    const font::Private::MacOS::DefaultManager mac;
    // This code and the next lie within the range but have no Mac entry, unlike the two casts
    // further down, which lie outside it.
    compareFont(mac.GetFont(font::FontSemiboldStandartLabel), QStringLiteral("Lucida Grande"), 10, false);
    compareFont(mac.GetFont(font::FontMSMessageText), QStringLiteral("Lucida Grande"), 10, false);
    const std::set<int> before = entries(mac);
    compareFont(mac.GetFont(kOutside), QStringLiteral("Lucida Grande"), 10, false);
    compareFont(mac.GetFont(font::elementCode(-1)), QStringLiteral("Lucida Grande"), 10, false);
    QCOMPARE(entries(mac), before);
}

void tst_FontManager::firstEntryOfACodeStays()
{
    const TwiceTable table;
    compareFont(table.GetFont(font::FontTitleForm), QStringLiteral("First"), 18, true);
}

void tst_FontManager::gettersAgreeWithTheFont()
{
    const font::Private::MacOS::ChinaManager table;
    // Runs from two codes below zero to two past the last one, so both fallbacks and real entries
    // go through the getters.
    for (int code = -2; code < font::kElementCodeCount + 2; ++code) {
        const auto c = font::elementCode(code);
        const font::Font& f = table.GetFont(c);
        QCOMPARE(table.GetFamily(c), f.GetFamily());
        QCOMPARE(table.GetSize(c), f.GetSize());
        QCOMPARE(table.IsBold(c), f.IsBold());
    }
}

void tst_FontManager::tablesHoldTheirEntries_data()
{
    QTest::addColumn<std::shared_ptr<font::Manager>>("table");
    QTest::addColumn<QString>("fallback");
    QTest::addColumn<std::set<int>>("codes");
    const std::set<int> plain = allCodesBut({ font::FontSemiboldStandartLabel, font::FontMSMessageText });
    // One gap more than the default tables, because AddDesignerElements skips the main buttons for
    // Chinese.
    const std::set<int> chinese = allCodesBut(
        { font::FontSemiboldStandartLabel, font::FontMSMessageText, font::FontMainButtonLabel });
    // The pointer is converted to the base type first: Qt Test checks a cell's type against its
    // column's and does not accept a pointer to the derived class there.
    QTest::newRow("Mac default") << std::shared_ptr<font::Manager>(
        std::make_shared<font::Private::MacOS::DefaultManager>())
                                 << "Lucida Grande" << plain;
    QTest::newRow("Mac Chinese") << std::shared_ptr<font::Manager>(
        std::make_shared<font::Private::MacOS::ChinaManager>())
                                 << "SimSun" << chinese;
    QTest::newRow("Linux default") << std::shared_ptr<font::Manager>(
        std::make_shared<font::Private::Linux::DefaultManager>())
                                   << "DejaVu Sans" << plain;
    QTest::newRow("Linux Chinese") << std::shared_ptr<font::Manager>(
        std::make_shared<font::Private::Linux::ChinaManager>())
                                   << "WenQuanYi Micro Hei" << chinese;
    // One set serves both Windows tables, which have entries for the same codes and differ in
    // their fallback.
    const std::set<int> windows
        = allCodesBut({ 6, 29, 37, 41, 56, 57, 76, 77, 78, 108, 110, 143, 144, 145, 147, 150 });
    QTest::newRow("Windows default") << std::shared_ptr<font::Manager>(
        std::make_shared<font::Private::Windows::DefaultManager>())
                                     << "Segoe UI" << windows;
    QTest::newRow("Windows Chinese") << std::shared_ptr<font::Manager>(
        std::make_shared<font::Private::Windows::ChinaManager>())
                                     << "SimSun" << windows;
}

void tst_FontManager::tablesHoldTheirEntries()
{
    QFETCH(std::shared_ptr<font::Manager>, table);
    QFETCH(QString, fallback);
    QFETCH(std::set<int>, codes);
    // Comparing whole sets catches a surplus entry as well as a missing one.
    QCOMPARE(entries(*table), codes);
    compareFont(table->GetFont(kOutside), fallback, 10, false);
    for (int code = 0; code < font::kElementCodeCount; ++code) {
        // A gap must show the fallback's values, for example SimSun, 10 pixels and regular for the
        // main buttons of the Mac Chinese table.
        if (!codes.count(code))
            compareFont(table->GetFont(font::elementCode(code)), fallback, 10, false);
    }
}

void tst_FontManager::macTablesFollowTheDesigners()
{
    const font::Private::MacOS::DefaultManager mac;
    const std::set<int> bold { 6, 16, 17, 21, 32, 37, 44, 65, 76, 83, 96, 108, 110, 132, 134, 150 };
    // The two start values lie outside the expected sizes, so the first entry replaces both; with
    // no entries at all, the checks for 7 and 30 would fail.
    unsigned long smallest = 1000;
    unsigned long largest = 0;
    for (int code : entries(mac)) {
        const auto c = font::elementCode(code);
        // Works in both directions: a listed code must be bold and an unlisted one must not be.
        QCOMPARE(mac.IsBold(c), bold.count(code) == 1);
        QCOMPARE(mac.GetFamily(c),
            code == font::FontNewsBody ? QStringLiteral("Courier New") : QStringLiteral("Lucida Grande"));
        smallest = std::min(smallest, mac.GetSize(c));
        largest = std::max(largest, mac.GetSize(c));
    }
    QCOMPARE(smallest, 7ul);
    QCOMPARE(mac.GetSize(font::FontGraphGUILabel), 7ul);
    QCOMPARE(largest, 30ul);
    QCOMPARE(mac.GetSize(font::FontMainNumberLevelLabel), 30ul);
    compareFont(mac.GetFont(font::FontNewsBody), QStringLiteral("Courier New"), 11, false);
    compareFont(mac.GetFont(font::FontMainToolBarButtonLabel), QStringLiteral("Lucida Grande"), 12, false);
    compareFont(mac.GetFont(font::FontTitleForm), QStringLiteral("Lucida Grande"), 18, false);
    compareFont(
        mac.GetFont(font::FontIdsDealWizardFinalStepLable), QStringLiteral("Lucida Grande"), 17, true);
    compareFont(mac.GetFont(font::FontIdsDivisionsLabel), QStringLiteral("Lucida Grande"), 8, false);
}

void tst_FontManager::windowsTablesFollowTheirRules()
{
    const font::Private::Windows::DefaultManager windows;
    const font::Private::Windows::ChinaManager chinese;
    const font::Private::MacOS::DefaultManager mac;
    std::map<QString, int> families;
    int sizesUnlikeMac = 0;
    int sharedWithMac = 0;
    const std::set<int> macCodes = entries(mac);
    // Walks only codes with a Windows entry, which keeps the differing fallbacks, Segoe UI and
    // SimSun, out of the comparison with the Chinese table.
    for (int code : entries(windows)) {
        const auto c = font::elementCode(code);
        // operator[] starts an unseen family at zero, so an entry under a wrong family name lowers
        // one of the counts checked below.
        ++families[windows.GetFamily(c)];
        QCOMPARE(windows.IsBold(c),
            code == font::FontMainNumberLevelLabel || code == font::FontMainServiceLevelGroupPanelLabel);
        QCOMPARE(chinese.GetFamily(c), windows.GetFamily(c));
        QCOMPARE(chinese.GetSize(c), windows.GetSize(c));
        QCOMPARE(chinese.IsBold(c), windows.IsBold(c));
        // Without this test the Mac fallback's 10 pixels would be counted as if they were an
        // entry's size.
        if (macCodes.count(code)) {
            ++sharedWithMac;
            if (mac.GetSize(c) != windows.GetSize(c))
                ++sizesUnlikeMac;
        }
    }
    // The four counts add up to 136 entries. Of these, 134 have a Mac entry too, and 46 of those
    // differ in size, which leaves 88 alike.
    QCOMPARE(families[QStringLiteral("Segoe UI")], 61);
    QCOMPARE(families[QStringLiteral("Segoe UI Semibold")], 72);
    QCOMPARE(families[QStringLiteral("Arial")], 2);
    QCOMPARE(families[QStringLiteral("Courier New")], 1);
    QCOMPARE(sharedWithMac, 134);
    QCOMPARE(sizesUnlikeMac, 46);
    compareFont(windows.GetFont(font::GRAPH_GLOBAL), QStringLiteral("Arial"), 10, false);
    compareFont(windows.GetFont(font::FontNewsBody), QStringLiteral("Courier New"), 11, false);
    compareFont(
        windows.GetFont(font::FontSemiboldStandartLabel), QStringLiteral("Segoe UI Semibold"), 12, false);
    compareFont(windows.GetFont(font::FontMainNumberLevelLabel), QStringLiteral("Segoe UI"), 30, true);
    compareFont(
        windows.GetFont(font::FontMainServiceLevelGroupPanelLabel), QStringLiteral("Segoe UI"), 12, true);
    compareFont(windows.GetFont(font::FontMSTitleHintLabel), QStringLiteral("Segoe UI Semibold"), 21, false);
    compareFont(
        windows.GetFont(font::FontMainToolBarButtonLabel), QStringLiteral("Segoe UI Semibold"), 12, false);
    // SimSun is none of the families counted above, so this code must be taking the Chinese
    // fallback.
    compareFont(chinese.GetFont(font::FontStandartBoldLabel), QStringLiteral("SimSun"), 10, false);
}

void tst_FontManager::chineseTablesDiffer_data()
{
    QTest::addColumn<std::shared_ptr<font::Manager>>("plain");
    QTest::addColumn<std::shared_ptr<font::Manager>>("chinese");
    QTest::newRow("Mac") << std::shared_ptr<font::Manager>(
        std::make_shared<font::Private::MacOS::DefaultManager>())
                         << std::shared_ptr<font::Manager>(
                                std::make_shared<font::Private::MacOS::ChinaManager>());
    QTest::newRow("Linux") << std::shared_ptr<font::Manager>(
        std::make_shared<font::Private::Linux::DefaultManager>())
                           << std::shared_ptr<font::Manager>(
                                  std::make_shared<font::Private::Linux::ChinaManager>());
}

// Only the hint title and the main buttons differ; every other entry is the default table's.
void tst_FontManager::chineseTablesDiffer()
{
    QFETCH(std::shared_ptr<font::Manager>, plain);
    QFETCH(std::shared_ptr<font::Manager>, chinese);
    QCOMPARE(plain->GetSize(font::FontMSTitleHintLabel), 20ul);
    // The Chinese table adds this element at 21 before the designers' row of 20 arrives, and the
    // first entry stays.
    QCOMPARE(chinese->GetSize(font::FontMSTitleHintLabel), 21ul);
    QCOMPARE(plain->GetSize(font::FontMainButtonLabel), 10ul);
    // The size could not show the difference, since the default entry and the Chinese fallback are
    // both 10 pixels; the family can.
    QCOMPARE(chinese->GetFamily(font::FontMainButtonLabel), chinese->GetFamily(kOutside));
    // The main buttons are not in this set, as they have no Chinese entry. The hint title has one,
    // so it is skipped by hand.
    for (int code : entries(*chinese)) {
        if (code == font::FontMSTitleHintLabel)
            continue;
        const auto c = font::elementCode(code);
        QCOMPARE(chinese->GetFamily(c), plain->GetFamily(c));
        QCOMPARE(chinese->GetSize(c), plain->GetSize(c));
        QCOMPARE(chinese->IsBold(c), plain->IsBold(c));
    }
}

void tst_FontManager::linuxTablesKeepMacSizesAndWeights_data()
{
    QTest::addColumn<std::shared_ptr<font::Manager>>("mac");
    QTest::addColumn<std::shared_ptr<font::Manager>>("onLinux");
    // Each Linux table is paired with the Mac table of the same language, so the Chinese
    // exceptions are expected on both sides.
    QTest::newRow("default") << std::shared_ptr<font::Manager>(
        std::make_shared<font::Private::MacOS::DefaultManager>())
                             << std::shared_ptr<font::Manager>(
                                    std::make_shared<font::Private::Linux::DefaultManager>());
    QTest::newRow("Chinese") << std::shared_ptr<font::Manager>(
        std::make_shared<font::Private::MacOS::ChinaManager>())
                             << std::shared_ptr<font::Manager>(
                                    std::make_shared<font::Private::Linux::ChinaManager>());
}

void tst_FontManager::linuxTablesKeepMacSizesAndWeights()
{
    QFETCH(std::shared_ptr<font::Manager>, mac);
    QFETCH(std::shared_ptr<font::Manager>, onLinux);
    QCOMPARE(entries(*onLinux), entries(*mac));
    // Covers gaps as well as entries: the fallbacks differ in family but are all 10 pixels and
    // regular.
    for (int code = 0; code < font::kElementCodeCount; ++code) {
        const auto c = font::elementCode(code);
        QCOMPARE(onLinux->GetSize(c), mac->GetSize(c));
        QCOMPARE(onLinux->IsBold(c), mac->IsBold(c));
    }
    // Holds for the Chinese row too, whose entries use the same two families as the default table.
    QCOMPARE(onLinux->GetFamily(font::FontNewsBody), QStringLiteral("Liberation Mono"));
    QCOMPARE(onLinux->GetFamily(font::FontTitleForm), QStringLiteral("DejaVu Sans"));
}

void tst_FontManager::linuxFamiliesAreInstalled_data()
{
    QTest::addColumn<QString>("family");
    QTest::newRow("proportional") << "DejaVu Sans";
    QTest::newRow("fixed pitch") << "Liberation Mono";
    QTest::newRow("Chinese") << "WenQuanYi Micro Hei";
}

// The setup script installs them; a missing one would be drawn in a substitute.
void tst_FontManager::linuxFamiliesAreInstalled()
{
    QFETCH(QString, family);
    QFont font(family);
    font.setPixelSize(12);
    // QFont would give back the family that was asked for; QFontInfo reports the one actually
    // matched, so a substitute shows here.
    QCOMPARE(QFontInfo(font).family(), family);
}

void tst_FontManager::languageChoosesTheTable_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("fallback");
    QTest::newRow("Chinese") << "Chinese (Simplified)"
                             << "WenQuanYi Micro Hei";
    // This row and the next are near misses of the Chinese name, and both must give the default
    // table.
    QTest::newRow("letter case") << "chinese (simplified)"
                                 << "DejaVu Sans";
    QTest::newRow("trailing blank") << "Chinese (Simplified) "
                                    << "DejaVu Sans";
    QTest::newRow("English") << "English"
                             << "DejaVu Sans";
    QTest::newRow("Russian") << "Russian"
                             << "DejaVu Sans";
    QTest::newRow("empty") << ""
                           << "DejaVu Sans";
}

void tst_FontManager::languageChoosesTheTable()
{
    QFETCH(QString, language);
    QFETCH(QString, fallback);
    const auto table = font::CreateManager(language);
    QVERIFY(table);
    // The fallback is what identifies the table: proportional entries are DejaVu Sans in both
    // Linux tables.
    QCOMPARE(table->GetFamily(kOutside), fallback);
    // A second sign of the choice, 20 for the default table and 21 for the Chinese one. The ul
    // suffix matches GetSize's type, as QCOMPARE wants both sides alike.
    QCOMPARE(
        table->GetSize(font::FontMSTitleHintLabel), fallback == QLatin1String("DejaVu Sans") ? 20ul : 21ul);
}

void tst_FontManager::moduleFindsItsTable()
{
    // No table is set at the start, so the one found below comes from SetProvider.
    QVERIFY(!GetModule()->GetProvider<font::Manager>());
    GetModule()->SetProvider(CModule::FontManagerType, font::CreateManager());
    const auto table = GetModule()->GetProvider<font::Manager>();
    QVERIFY(table);
    // The core marks no language, which reads as English.
    QCOMPARE(table->GetFamily(kOutside), QStringLiteral("DejaVu Sans"));
    QCOMPARE(table->ProcessTheMessage(3115, 0, 0), 0);
    // Takes the table out again, leaving the module as the test found it.
    GetModule()->ResetProvider(CModule::FontManagerType);
}

// Creates the application object before the slots run, which the QFont test needs. The moc file is
// included afterwards because the Q_OBJECT class is defined in a source file.
QTEST_MAIN(tst_FontManager)
#include "tst_fontmanager.moc"

/*
 * Runs the dealing module against a fake core and checks its level rows, module properties,
 * settings block and session sounds. One FakeCore and one module instance serve the whole run: the
 * initialize slot connects them, and the tests after it reach the module through Module() or by
 * sending messages to ReceiveMessage. Qt Test calls the slots in the order they are declared, so
 * the case without a core has to stay ahead of initialize. Tests that change the shared level, a
 * module property or the main window's answer put back a working value at their end. Settings are
 * checked both through the getters and in the XML on disk, with the xmllint and sox programs run
 * as outside witnesses.
 */
#include "api/coremessages.h"
#include "api/folderrecords.h"
#include "api/mainwindowmessages.h"
#include "api/windowcomponentmessages.h"
#include "api/xmlmessages.h"
#include "api/xmlrecords.h"
#include "common/settings/csettingsio.h"
#include "framework/api/frameworkmessages.h"
#include "framework/levels/levelsmanager.h"
#include "framework/levels/propertymanager.h"
#include "framework/xml/cxmlworkdata.h"
#include "modules/dealing/forms/bases/defferedformsmanager.h"
#include "modules/dealing/module/cidsmodule.h"
#include "modules/dealing/module/properties/moduleproperties.h"
#include "modules/dealing/module/terminalpropertyproviderfactory.h"
#include "modules/dealing/module/window/cwidgetidsstandart.h"
#include "modules/dealing/session/object/cidsobject.h"
#include "modules/dealing/session/settings/component.h"
#include "modules/dealing/session/sounds/clistsound.h"
#include "modules/dealing/session/sounds/soundeffectplayer.h"
#include "modules/dealing/tests/sounds/recordingsoundplayer.h"
#include "testsupport/fakecore.h"

#include <QProcess>
#include <QSignalSpy>
#include <QtTest>

#include <cstring>

ZQ_MODULE_EXPORT int Initialize(ZQ_SEND_MESSAGE send, void* coreHandle, void* moduleHandle);
ZQ_MODULE_EXPORT int ReceiveMessage(void* object, unsigned message, ZQ_WPARAM p1, ZQ_LPARAM p2);

namespace {
// Packs an address into a message parameter. The same result is also passed in the second
// position, where a ZQ_LPARAM is expected. The pointed-to object has to live until the call
// returns, which the stack variables used here do.
template <class T> ZQ_WPARAM P(T* p)
{
    return reinterpret_cast<ZQ_WPARAM>(p);
}

// The cast has no run-time check. It relies on initialize() having run, since that is where the
// module is started.
CIdsModule* Module()
{
    return static_cast<CIdsModule*>(GetModule());
}

// The index is the property id inside group 7, so the order matters. ConfMinus.wav stands at both
// 4 and 5, which is why nine entries name eight different files.
const char* const kSoundFiles[] = { "startVantor.wav", "logout.wav", "GetPrice.wav", "ConfPlus.wav",
    "ConfMinus.wav", "ConfMinus.wav", "mail.wav", "ConfDeal.wav", "Doing.wav" };

} // namespace

// The dealing desk's level and module properties, the dealing window's settings block and the
// session sounds, on the test kit's core.
class tst_DealingSettings : public QObject
{
    Q_OBJECT
private slots:
    void modulePropertiesWithoutACoreHaveNoSounds();
    // An ordinary test slot, not Qt Test's reserved initTestCase, so it runs in its place in the
    // list and not ahead of everything. Moved to the top, it would give the first case a core, and
    // that case's count of 5 would no longer hold.
    void initialize();
    void levelRows_data();
    void levelRows();
    void levelZeroAndSixHaveNoProvider();
    void modulePropertiesWithACoreNameTheSoundFiles();
    void toolBarReadsSimpleDealOfTheLevel();
    void blockIsWrittenAndReadBack();
    void windowKeepsItsBlockInTheDesk();
    void numberAboutRule_data();
    void numberAboutRule();
    void assignmentCopiesPlacementAndColoursOnly();
    void rememberLoginGoesToTheShellsContainer();
    void soundLookupThroughTheModuleProperties_data();
    void soundLookupThroughTheModuleProperties();
    void sessionPlaysThroughItsPlayer();
    void sessionReadsTheWindowsBlock();
    void dealerMessagesWaitForALoginOncePerId();
    void effectPlayerTakesTheFile();
    void soundListRoundTrip();
    void bundleSoundsAreWaveFiles();

private:
    // Shared by all slots, so an answer registered in one test stays in force for the next ones
    // until it is replaced.
    ZqTest::FakeCore m_core;
    // Set in initialize() and used later as the key under which tests register the main window's
    // answers.
    void* m_mainWindow = nullptr;
};

// Before a core is connected the set holds five entries, all bool. The same constructor gives 14
// once initialize() has run.
void tst_DealingSettings::modulePropertiesWithoutACoreHaveNoSounds()
{
    MainGui::ModuleProperties properties;
    const auto& list = properties.GetProperties().GetPropertyList();
    QCOMPARE(int(list.size()), 5);
    for (const auto& entry : list)
        QVERIFY(std::any_cast<bool>(&entry.second.GetValue()));
    // The third argument is the fallback for a missing entry. It is the opposite of the expected
    // value, so an absent property fails the check instead of passing by accident.
    QCOMPARE(properties.GetProperties().GetProperty<bool>(0, 3, true), false);
    QCOMPARE(properties.GetProperties().GetProperty<bool>(2, 3, false), true);
}

void tst_DealingSettings::initialize()
{
    m_mainWindow = m_core.addPeer("MAINWINDOW", "QUORVEL", "quorvelMainWindow");
    // Messages the core sends to the module go through the exported ReceiveMessage, the same entry
    // point the tests call directly.
    m_core.setReceiver([](void* object, unsigned message, ZQ_WPARAM p1, ZQ_LPARAM p2) {
        return ::ReceiveMessage(object, message, p1, p2);
    });
    QCOMPARE(::Initialize(m_core.send(), m_core.handle(), nullptr), 0);
    QVERIFY(Module()->GetProvider<levels::PropertyManager>());
}

// Levels 1 and 2 have simple deal, 4 and 5 have the quote mode choice, and 3 has neither. The
// third flag is on for 1 to 3 and off for 4 and 5.
void tst_DealingSettings::levelRows_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<bool>("simpleDeal");
    QTest::addColumn<bool>("chooseQuoteMode");
    QTest::addColumn<bool>("third");
    QTest::newRow("1") << 1 << true << false << true;
    QTest::newRow("2") << 2 << true << false << true;
    QTest::newRow("3") << 3 << false << false << true;
    QTest::newRow("4") << 4 << false << true << false;
    QTest::newRow("5") << 5 << false << true << false;
}

// Checks each row twice: in a provider built directly by the factory, then through the module
// after its manager has moved to that level. Passing the negated value as the fallback makes a
// missing entry fail for both true and false rows.
void tst_DealingSettings::levelRows()
{
    QFETCH(int, level);
    QFETCH(bool, simpleDeal);
    const auto provider = terminal::TerminalPropertyProviderFactory().CreateLevelsProvider(level);
    QVERIFY(provider);
    const levels::PropertyContainer& set = provider->GetProperties();
    QCOMPARE(int(set.GetPropertyList().size()), 3);
    QCOMPARE(set.GetProperty<bool>(0, 0, !simpleDeal), simpleDeal);
    QFETCH(bool, chooseQuoteMode);
    QCOMPARE(set.GetProperty<bool>(0, 1, !chooseQuoteMode), chooseQuoteMode);
    QFETCH(bool, third);
    QCOMPARE(set.GetProperty<bool>(0, 2, !third), third);

    // The module's levels manager reads the same row once it moves there.
    auto manager = Module()->GetProvider<levels::LevelsManager>();
    // The level stays changed when the row ends. Tests that depend on the level set it themselves
    // first.
    manager->ChangeLevel(level);
    QCOMPARE(Module()->IsSimpleDeal(), simpleDeal);
}

// 0 and 6 are the neighbours of the valid range 1 to 5. The factory answers them with an empty
// provider, so callers have to test the result before using it.
void tst_DealingSettings::levelZeroAndSixHaveNoProvider()
{
    const terminal::TerminalPropertyProviderFactory factory;
    QVERIFY(!factory.CreateLevelsProvider(0));
    QVERIFY(!factory.CreateLevelsProvider(6));
    QVERIFY(factory.CreatePropertyProvider());
}

void tst_DealingSettings::modulePropertiesWithACoreNameTheSoundFiles()
{
    MainGui::ModuleProperties properties;
    QSignalSpy changed(&properties, &levels::BaseEventPropertyProvider::PropertyChanged);
    const levels::PropertyContainer& set = properties.GetProperties();
    // The five switches found without a core plus nine sound paths: 5 + 9 = 14.
    QCOMPARE(int(set.GetPropertyList().size()), 14);
    const QString folder = m_core.folder(ZqFoldSnd);
    QVERIFY(!folder.isEmpty());
    for (int id = 0; id < 9; ++id)
        QCOMPARE(set.GetProperty<QString>(7, id, QString()), folder + '/' + QLatin1String(kSoundFiles[id]));
    // Each was announced as it was written, before the spy could hear it.
    QCOMPARE(changed.count(), 0);
}

void tst_DealingSettings::toolBarReadsSimpleDealOfTheLevel()
{
    // What the shell's tool bar sends to the dealing window for (0, 0).
    const auto ask = [](int managerType) {
        // Group 0 and id 0 exist in both managers, so the third field decides which one answers.
        corePropertyAddress address { 0, 0, managerType };
        levels::Property property;
        ::ReceiveMessage(nullptr, CORE_GET_MODULE_PROPERTY, P(&address), P(&property));
        return property;
    };
    auto manager = Module()->GetProvider<levels::LevelsManager>();
    // Level 2 gives true and level 3 gives false for the same address. The second value shows that
    // the answer follows the current level and is not kept from the first request.
    manager->ChangeLevel(2);
    levels::Property property = ask(ZQ_PROPERTY_ADDRESS_LEVELS_MANAGER);
    QCOMPARE(property.GetGroup(), 0);
    QCOMPARE(std::any_cast<bool>(property.GetValue()), true);
    manager->ChangeLevel(3);
    QCOMPARE(std::any_cast<bool>(ask(ZQ_PROPERTY_ADDRESS_LEVELS_MANAGER).GetValue()), false);
    // The module property of the same address is the account number's state.
    QCOMPARE(std::any_cast<bool>(ask(ZQ_PROPERTY_ADDRESS_PROPERTY_MANAGER).GetValue()), true);
    // The manager belongs to the shared module, so the test leaves it on level 1 and not on 3.
    manager->ChangeLevel(1);
}

void tst_DealingSettings::blockIsWrittenAndReadBack()
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("desk.xml"));
    // Copies the path as UTF-16, two bytes per code unit and without a terminator. The
    // zero-initialised structure supplies the terminating zero as long as the path is shorter than
    // the array.
    const auto open = [&](const char* root) {
        coreSzCreate file {};
        std::memcpy(file.path, path.utf16(), size_t(path.size()) * 2);
        ZqTest::FakeCore::Send(m_core.handle(), CORE_SZ_START, P(&file), 0);
        void* serializer = file.serializer;
        return std::make_unique<CXMLWorkData>(m_core.handle(), serializer, root, m_core.send());
    };
    // The wrapper hands back its serializer through fillNodeData, and that handle is what gets
    // stopped. Each session is closed before xmllint or the next open touches the file.
    const auto close = [&](CXMLWorkData& data) {
        coreSzNode node {};
        data.fillNodeData(node);
        void* serializer = node.serializer;
        ZqTest::FakeCore::Send(m_core.handle(), CORE_SZ_STOP, P(serializer), 0);
    };

    Property::Component written;
    QVERIFY(written.IsFirstEnter());
    // 0xFF07BE14 does not fit a signed int as a positive number, hence the cast; as an int it is
    // -16269804.
    QCOMPARE(written.GetColorProfit(), int(0xFF07BE14u));
    // -65536 is 0xFFFF0000 in 32 bits: opaque red, the same colour that
    // sessionReadsTheWindowsBlock compares with Qt::red.
    QCOMPARE(written.GetColorLoss(), -65536);
    written.SetAddMoneyFirst(true);
    written.SetColorLoss(0x7F102030);
    {
        auto data = open("IDSVANTOR");
        QVERIFY(data);
        written.WriteData(data.get());
        // A null target has to be accepted and must add nothing. The count of 10 below covers
        // every IDSVANTOR_PROP in the file, so a second block would raise it.
        written.WriteData(nullptr);
        close(*data);
    }
    QProcess xmllint;
    xmllint.start(QStringLiteral("xmllint"),
        { QStringLiteral("--xpath"), QStringLiteral("count(//IDSVANTOR_PROP/@*)"), path });
    QVERIFY(xmllint.waitForFinished(30000));
    QCOMPARE(xmllint.readAllStandardOutput().trimmed(), QByteArray("10"));
    // The block reported a first enter while in memory, yet the flag is stored as 0. That is what
    // makes the block read back below no longer count as a first enter.
    xmllint.start(QStringLiteral("xmllint"),
        { QStringLiteral("--xpath"), QStringLiteral("string(//IDSVANTOR_PROP/@ENTERFIRST)"), path });
    QVERIFY(xmllint.waitForFinished(30000));
    // The serializer writes a bool as 0 or 1.
    QCOMPARE(xmllint.readAllStandardOutput().trimmed(), QByteArray("0"));

    Property::Component read;
    {
        auto data = open("IDSVANTOR");
        read.ReadData(data.get());
        // A null source must leave the values just read in place; the checks below would fail if
        // it reset them to the defaults.
        read.ReadData(nullptr);
        close(*data);
    }
    QVERIFY(!read.IsFirstEnter());
    QVERIFY(read.IsAddMoneyFirst());
    QVERIFY(!read.IsDelMoneyFirst());
    QCOMPARE(read.GetColorLoss(), 0x7F102030);
    QCOMPARE(read.GetColorProfit(), int(0xFF07BE14u));
    QCOMPARE(read.GetCurrentNumberAbout(), 81);
    QVERIFY(read.IsShowBanner() && read.IsShowWizard() && read.IsSavePlaceWindow());
}

// Saves one window's block through the component manager, inspects the file, then loads it into a
// second window. The first window sets two flags by hand, so their values in the file can be told
// from defaults.
void tst_DealingSettings::windowKeepsItsBlockInTheDesk()
{
    zqwcCreateComponent create { nullptr, nullptr, nullptr, 0 };
    // Window messages are addressed to the component manager, unlike the tool bar request above,
    // which passes a null object.
    void* component = &Module()->GetComponentManager();
    QCOMPARE(::ReceiveMessage(component, ZQ_WINDOW_COMPONENT_CREATE, P(&create), 0), 0);
    auto* window = static_cast<CWidgetIdsStandart*>(create.component);
    window->GetComponentProperties()->SetDelMoneyFirst(true);

    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("userdesktop.xml"));
    // Starts a serializer and creates the root element, then returns both handles in the one node
    // structure that a save request takes. The caller has to end with close().
    const auto open = [&](coreSzNode& node) {
        coreSzCreate file {};
        std::memcpy(file.path, path.utf16(), size_t(path.size()) * 2);
        ZqTest::FakeCore::Send(m_core.handle(), CORE_SZ_START, P(&file), 0);
        coreCreateNode root {};
        root.serializer = file.serializer;
        std::strcpy(root.name, "Desk");
        ZqTest::FakeCore::Send(m_core.handle(), CORE_SZ_CREATE_NODE, P(&root), 0);
        node = coreSzNode { file.serializer, root.node, 0 };
    };
    const auto close = [&](coreSzNode& node) {
        ZqTest::FakeCore::Send(m_core.handle(), CORE_SZ_STOP, P(node.serializer), 0);
    };
    window->GetComponentProperties()->SetAddMoneyFirst(true);
    coreSzNode node {};
    open(node);
    QCOMPARE(::ReceiveMessage(component, CORE_SAVE_REQUEST, P(window), P(&node)), 0);
    // A window the registry does not hold, or no node, is refused.
    QCOMPARE(::ReceiveMessage(component, CORE_SAVE_REQUEST, P(&node), P(&node)), 1);
    QCOMPARE(::ReceiveMessage(component, CORE_SAVE_REQUEST, P(window), 0), 1);
    close(node);
    // If xmllint does not run or finds nothing, the result is empty or zero, which matches none of
    // the values expected below.
    const auto xpath = [&](const QString& expression) {
        QProcess xmllint;
        xmllint.start(QStringLiteral("xmllint"), { QStringLiteral("--xpath"), expression, path });
        xmllint.waitForFinished(30000);
        return xmllint.readAllStandardOutput().trimmed();
    };
    QCOMPARE(xpath(QStringLiteral("string(/Desk/IDSVANTOR/IDSVANTOR_PROP/@ADDMONEYFIRST)")), QByteArray("1"));
    QCOMPARE(xpath(QStringLiteral("string(/Desk/IDSVANTOR/IDSVANTOR_PROP/@DELMONEYFIRST)")), QByteArray("1"));
    // Still 10 after the two refused requests, so they added no attributes to the saved block.
    QCOMPARE(xpath(QStringLiteral("count(/Desk/IDSVANTOR/IDSVANTOR_PROP/@*)")), QByteArray("10"));

    // A second window takes the saved block when the desk is loaded.
    zqwcCreateComponent another { nullptr, nullptr, nullptr, 0 };
    QCOMPARE(::ReceiveMessage(component, ZQ_WINDOW_COMPONENT_CREATE, P(&another), 0), 0);
    auto* second = static_cast<CWidgetIdsStandart*>(another.component);
    // Set to the opposite of the saved value, so a true after loading can only come from the file.
    // The spy is attached after this call and therefore counts just what the load emits.
    second->GetComponentProperties()->SetAddMoneyFirst(false);
    QSignalSpy deposit(second->GetIdsObject(), &CIdsObject::DepositChanged);
    coreSzNode reading {};
    {
        coreSzCreate file {};
        std::memcpy(file.path, path.utf16(), size_t(path.size()) * 2);
        ZqTest::FakeCore::Send(m_core.handle(), CORE_SZ_START, P(&file), 0);
        // Loading starts from the existing root: the wrapper opens "Desk", and fillNodeData turns
        // it into the node structure that the load request takes.
        CXMLWorkData root(m_core.handle(), file.serializer, "Desk", m_core.send());
        root.fillNodeData(reading);
        QCOMPARE(::ReceiveMessage(component, CORE_LOAD_REQUEST, P(second), P(&reading)), 0);
        ZqTest::FakeCore::Send(m_core.handle(), CORE_SZ_STOP, P(reading.serializer), 0);
    }
    QVERIFY(second->GetComponentProperties()->IsAddMoneyFirst());
    QCOMPARE(deposit.count(), 1);
    ::ReceiveMessage(component, ZQ_WINDOW_COMPONENT_DELETE, P(second), 0);
    ::ReceiveMessage(component, ZQ_WINDOW_COMPONENT_DELETE, P(window), 0);
}

// Valid numbers run from 81 to 140. A stored number moves on once, by the first
// generateNextNumber, and the second call leaves it: 100 becomes 101 and stays, while 140 wraps to
// 81. A stored number out of range loads as 81 but still moves, to 82. With no stored number at
// all, 81 never moves.
void tst_DealingSettings::numberAboutRule_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<int>("loaded");
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("second");
    QTest::newRow("no key") << QString() << 81 << 81 << 81;
    QTest::newRow("100") << "100" << 100 << 101 << 101;
    QTest::newRow("140 wraps") << "140" << 140 << 81 << 81;
    QTest::newRow("50 out of range") << "50" << 81 << 82 << 82;
    QTest::newRow("141 out of range") << "141" << 81 << 82 << 82;
}

// The XML is written by hand so that the attribute can be left out or lie outside the range.
void tst_DealingSettings::numberAboutRule()
{
    QFETCH(QString, stored);
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("desk.xml"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    const QString attribute
        = stored.isEmpty() ? QString() : QStringLiteral(" NUMBERABOUT=\"%1\"").arg(stored);
    file.write(QStringLiteral("<?xml version=\"1.0\"?><IDSVANTOR><IDSVANTOR_PROP%1/></IDSVANTOR>")
                   .arg(attribute)
                   .toUtf8());
    // QFile buffers its writes, so the file has to be closed before the core opens the same path.
    file.close();
    coreSzCreate created {};
    std::memcpy(created.path, path.utf16(), size_t(path.size()) * 2);
    ZqTest::FakeCore::Send(m_core.handle(), CORE_SZ_START, P(&created), 0);
    void* serializer = created.serializer;
    CXMLWorkData data(m_core.handle(), serializer, "IDSVANTOR", m_core.send());
    Property::Component block;
    block.ReadData(&data);
    ZqTest::FakeCore::Send(m_core.handle(), CORE_SZ_STOP, P(serializer), 0);
    // QTEST compares with the named column of the current row. The serializer is already stopped
    // here, so the block works from what it has read.
    QTEST(block.GetCurrentNumberAbout(), "loaded");
    block.generateNextNumber();
    QTEST(block.GetCurrentNumberAbout(), "first");
    block.generateNextNumber();
    QTEST(block.GetCurrentNumberAbout(), "second");
}

void tst_DealingSettings::assignmentCopiesPlacementAndColoursOnly()
{
    Property::Component source;
    source.SetColorProfit(1);
    source.SetColorLoss(2);
    source.SetOverturnFirst(true);
    source.SetAddMoneyFirst(true);
    Property::Component target;
    // A separate statement, because "Property::Component target = source" would call the copy
    // constructor and not the assignment operator under test.
    target = source;
    QCOMPARE(target.GetColorProfit(), 1);
    QCOMPARE(target.GetColorLoss(), 2);
    QVERIFY(!target.IsOverturnFirst());
    QVERIFY(!target.IsAddMoneyFirst());
    QCOMPARE(target.GetCurrentNumberAbout(), 81);
}

void tst_DealingSettings::rememberLoginGoesToTheShellsContainer()
{
    // No container from the shell: the setting reads true and a write goes nowhere.
    Property::Component alone;
    QVERIFY(alone.GetMemNumAccount());
    alone.SetMemNumAccount(false);
    QVERIFY(alone.GetMemNumAccount());

    // Declared before the block that uses it, so it is destroyed after it. The answer below writes
    // its address through p1 and returns 0 for success.
    levels::PropertyContainer container;
    m_core.answer(m_mainWindow, MWI_GET_MAIN_PROPERTY_CONTAINER, [&](ZQ_WPARAM p1, ZQ_LPARAM) {
        *reinterpret_cast<levels::PropertyContainer**>(p1) = &container;
        return 0;
    });
    Property::Component block;
    // The container is still empty here, so true is the default for a missing entry.
    QVERIFY(block.GetMemNumAccount());
    block.SetMemNumAccount(false);
    QVERIFY(!block.GetMemNumAccount());
    QCOMPARE(container.GetBoolProperty(0, 2, true), false);
    // The previous answer captures the local container by reference and would point to a dead
    // object after this test. From here on the main window refuses the request with 1 again.
    m_core.answer(m_mainWindow, MWI_GET_MAIN_PROPERTY_CONTAINER, [](ZQ_WPARAM, ZQ_LPARAM) { return 1; });
}

void tst_DealingSettings::soundLookupThroughTheModuleProperties_data()
{
    QTest::addColumn<int>("element");
    QTest::addColumn<QString>("file");
    for (int element = 1; element <= 9; ++element) {
        // Maps an element, counted from 1, to the property id of its file. Element 3 takes ids[2]
        // = 8, Doing.wav; element 7 takes ids[6] = 7, ConfDeal.wav; element 8 takes ids[7] = 5,
        // the second ConfMinus.wav.
        const int ids[] = { 0, 1, 8, 2, 3, 4, 7, 5, 6 };
        QTest::addRow("%d", element) << element << QString::fromLatin1(kSoundFiles[ids[element - 1]]);
    }
    // 0 and 10 lie just outside the elements. An empty file name marks a row whose lookup must
    // fail.
    QTest::newRow("0") << 0 << QString();
    QTest::newRow("10") << 10 << QString();
}

void tst_DealingSettings::soundLookupThroughTheModuleProperties()
{
    QFETCH(int, element);
    QFETCH(QString, file);
    Property::Component block;
    // Both outputs start with values that a successful lookup has to change, so the failing rows
    // can prove that neither was written.
    QString path = QStringLiteral("untouched");
    bool enabled = false;
    QCOMPARE(block.getSoundForPath(element, path, enabled), !file.isEmpty());
    if (file.isEmpty()) {
        QCOMPARE(path, QStringLiteral("untouched"));
        QVERIFY(!enabled);
    } else {
        QCOMPARE(path, m_core.folder(ZqFoldSnd) + '/' + file);
        QVERIFY(enabled);
    }
}

void tst_DealingSettings::sessionPlaysThroughItsPlayer()
{
    CWidgetIdsStandart window(nullptr, Module());
    CIdsObject* session = window.GetIdsObject();
    // Window and session hold the same block, not two equal ones, so a setting changed through one
    // is seen by the other.
    QCOMPARE(session->GetComponentProperties(), window.GetComponentProperties());
    QVERIFY(window.IsShowNumAccount());
    auto player = std::make_shared<ZqDealingTest::RecordingSoundPlayer>();
    session->SetSoundPlayer(player);
    // Elements 7 and 8 reach the player as files. Element 10 has no sound, so nothing is played
    // and the list stops at two names.
    session->playSound(7);
    session->playSound(8);
    session->playSound(10);
    QCOMPARE(player->played, QStringList({ "ConfDeal.wav", "ConfMinus.wav" }));

    auto manager = Module()->GetProvider<levels::PropertyManager>();
    // With module property (2, 3) off, element 7 is no longer played and the count stays at 2. The
    // property belongs to the shared module, so it is switched back on before going further.
    manager->SetProperty(levels::Property(2, 3, std::any(false)));
    session->playSound(7);
    QCOMPARE(player->played.size(), 2);
    manager->SetProperty(levels::Property(2, 3, std::any(true)));

    // The account number's display follows the module property.
    manager->SetProperty(levels::Property(0, 1, std::any(false)));
    QVERIFY(!window.IsShowNumAccount());
    manager->SetProperty(levels::Property(0, 1, std::any(true)));
}

void tst_DealingSettings::sessionReadsTheWindowsBlock()
{
    CWidgetIdsStandart window(nullptr, Module());
    CIdsObject* session = window.GetIdsObject();
    // fromRgba keeps the alpha byte, which QColor's plain QRgb constructor would ignore.
    QCOMPARE(session->GetColorProfitLoss(true), QColor::fromRgba(0xFF07BE14u));
    QCOMPARE(session->GetColorProfitLoss(false), QColor(Qt::red));
    QVERIFY(session->IsFirstEnter());
    QVERIFY(session->isShowBanner());
    // A block without a stored number: 81, and it stays.
    QCOMPARE(session->GetCurrentNumberAbout(), 81);
    window.GenerateNextNumberAbout();
    QCOMPARE(session->GetCurrentNumberAbout(), 81);

    levels::PropertyContainer container;
    m_core.answer(m_mainWindow, MWI_GET_MAIN_PROPERTY_CONTAINER, [&](ZQ_WPARAM p1, ZQ_LPARAM) {
        *reinterpret_cast<levels::PropertyContainer**>(p1) = &container;
        return 0;
    });
    // Created once the main window answers with a container, so its write has a place to go. It is
    // also declared after the container and is destroyed before it.
    CWidgetIdsStandart shell(nullptr, Module());
    shell.SetPropertyLastLogin(false);
    QVERIFY(!shell.GetComponentProperties()->GetMemNumAccount());
    QCOMPARE(container.GetBoolProperty(0, 2, true), false);
    m_core.answer(m_mainWindow, MWI_GET_MAIN_PROPERTY_CONTAINER, [](ZQ_WPARAM, ZQ_LPARAM) { return 1; });
}

void tst_DealingSettings::dealerMessagesWaitForALoginOncePerId()
{
    CWidgetIdsStandart window(nullptr, Module());
    auto player = std::make_shared<ZqDealingTest::RecordingSoundPlayer>();
    // The recording player goes in before the first message, so each sound played for a message is
    // counted.
    window.GetIdsObject()->SetSoundPlayer(player);
    // Three calls but two ids: the repeat of 7 adds neither a form nor a sound, which gives 2 for
    // both counts below.
    window.ShowDealerMessageWindow(7, QStringLiteral("Markets close early"));
    window.ShowDealerMessageWindow(7, QStringLiteral("Markets close early"));
    window.ShowDealerMessageWindow(8, QStringLiteral("Second"));
    // No account logged in: both forms wait, each once.
    QCOMPARE(window.GetDefferedForms().Count(), 2);
    QCOMPARE(player->played.size(), 2);
}

// Only the remembered path is checked, not any audible output. Playing the same file again must
// keep the path.
void tst_DealingSettings::effectPlayerTakesTheFile()
{
    sounds::SoundEffectPlayer player;
    QCOMPARE(player.Source(), QString());
    const QString path = QStringLiteral(ZQ_SOUND_FOLDER "/mail.wav");
    player.Play(path);
    QCOMPARE(player.Source(), path);
    player.Play(path);
    QCOMPARE(player.Source(), path);
}

void tst_DealingSettings::soundListRoundTrip()
{
    CListSound sounds;
    sounds.addData(QStringLiteral("Login"), QStringLiteral("/a.wav"), 1, true);
    sounds.addData(QStringLiteral("Error"), QStringLiteral("/b.wav"), 8, false);
    sounds.addData(QStringLiteral("Second error"), QStringLiteral("/c.wav"), 8, true);
    // The switch for the whole list is separate from each item's own flag: after loading, the list
    // is off while the Login item still reports enabled.
    sounds.SetEnabled(false);
    QCOMPARE(sounds.GetSoundsNames(), QStringList({ "Login", "Error", "Second error" }));

    Common::CSettingsIO tree(Common::CSettings::Create, QStringLiteral("Root"));
    sounds.Save(tree);
    QString xml;
    tree.Serialize(xml);
    QVERIFY2(xml.contains(QStringLiteral("ENABLESOUNDS=\"false\"")), qPrintable(xml));

    // Edit the stored form: the first error sound gets another file, and an unknown element comes.
    xml.replace(QStringLiteral("/b.wav"), QStringLiteral("/d.wav"));
    xml.replace(QStringLiteral("</SOUNDS>"),
        QStringLiteral("<SOUNDITEM TYPE=\"5\" ENABLEITEM=\"true\" FILENAME=\"/e.wav\"/></SOUNDS>"));
    // The edited text is parsed into a fresh tree, so nothing of the saved list can reach the
    // loaded one except through the XML.
    Common::CSettingsIO edited(Common::CSettings::Create, QStringLiteral("Root"));
    QVERIFY(edited.Parse(xml, Common::CSettings::Create));

    // Stored items are matched by element number. For element 8 the first sound takes /d.wav with
    // its flag off, then the next item overwrites it with /c.wav and on. The second sound of
    // element 8 is never reached and keeps /kept.wav. The item of element 5 has no sound here and
    // is dropped, so the size stays 3.
    CListSound loaded;
    loaded.addData(QStringLiteral("Login"), QString(), 1, false);
    loaded.addData(QStringLiteral("Error"), QString(), 8, true);
    loaded.addData(QStringLiteral("Second error"), QStringLiteral("/kept.wav"), 8, true);
    loaded.Load(edited);
    QVERIFY(!loaded.IsEnabled());
    QCOMPARE(int(loaded.Sounds().size()), 3);
    QString path;
    bool enabled = true;
    QVERIFY(loaded.getSoundForPath(path, enabled, 1));
    QCOMPARE(path, QStringLiteral("/a.wav"));
    QVERIFY(enabled);
    // Both items of element 8 land on the first sound of that element.
    QVERIFY(loaded.getSoundForPath(path, enabled, 8));
    QCOMPARE(path, QStringLiteral("/c.wav"));
    QVERIFY(enabled);
    QCOMPARE(loaded.Sounds()[2].fileName, QStringLiteral("/kept.wav"));
    enabled = false;
    // A failed lookup in the list clears the path, whereas the settings block's lookup of the same
    // name leaves it untouched.
    QVERIFY(!loaded.getSoundForPath(path, enabled, 5));
    QCOMPARE(path, QString());
    QVERIFY(!enabled);

    // A tree without "SOUNDS" changes nothing.
    Common::CSettingsIO empty(Common::CSettings::Create, QStringLiteral("Root"));
    // The list was switched off by the previous load, so a return to a default of "on" would show
    // here.
    loaded.Load(empty);
    QVERIFY(!loaded.IsEnabled());
}

void tst_DealingSettings::bundleSoundsAreWaveFiles()
{
    QStringList files;
    for (const char* file : kSoundFiles)
        if (!files.contains(QLatin1String(file)))
            files << QLatin1String(file);
    for (const QString& file : files) {
        const QString path = QStringLiteral(ZQ_SOUND_FOLDER "/") + file;
        QVERIFY2(QFile::exists(path), qPrintable(path));
        QProcess sox;
        sox.start(QStringLiteral("sox"), { QStringLiteral("--i"), QStringLiteral("-t"), path });
        // False if sox cannot be started or takes longer than 30 seconds. A run that ends with an
        // error is caught by the exit code.
        QVERIFY(sox.waitForFinished(30000));
        QCOMPARE(sox.exitCode(), 0);
        QCOMPARE(sox.readAllStandardOutput().trimmed(), QByteArray("wav"));
        sox.start(QStringLiteral("sox"), { QStringLiteral("--i"), QStringLiteral("-D"), path });
        QVERIFY(sox.waitForFinished(30000));
        // sox -D prints the length in seconds. Text that is not a number converts to 0 and fails
        // the lower bound.
        const double seconds = sox.readAllStandardOutput().trimmed().toDouble();
        QVERIFY2(seconds > 0.02 && seconds < 1.0, qPrintable(file));
    }
}

// Supplies main() and the application object the slots run under. The class with Q_OBJECT is
// defined in this .cpp, so the moc output has to be included after it.
QTEST_MAIN(tst_DealingSettings)
#include "tst_dealingsettings.moc"

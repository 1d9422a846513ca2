/*
 * Exercises property containers, the property and levels managers and the choice of the settings
 * file against a fake core. The managers are mostly driven as modules drive them, by messages
 * whose parameters are addresses of records, and the results are read back through the managers,
 * their signals or the written XML. Save and Load wrap the serializer steps for the file tests.
 * The core, the temporary folder and the module are shared by all tests, so a test that installs a
 * provider or a peer removes it at its end.
 */
#include "api/coremessages.h"
#include "api/dealingmessages.h"
#include "api/dealingrecords.h"
#include "api/folderrecords.h"
#include "api/mainwindowrecords.h"
#include "api/xmlrecords.h"
#include "common/settings/csettingsio.h"
#include "framework/api/frameworkmessages.h"
#include "framework/levels/baseeventpropertyprovider.h"
#include "framework/levels/levelsmanager.h"
#include "framework/levels/propertymanager.h"
#include "framework/levels/settingsserializer.h"
#include "framework/module/moduleexports.h"
#include "framework/xml/cxmlworkdata.h"
#include "testsupport/fakecore.h"
#include "testsupport/serializerfile.h"
#include "testsupport/testmetadata.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <boost/lexical_cast.hpp>

#include <cstring>

namespace {

// Handles no message of its own and installs no provider, so a test decides which manager is
// present.
class LevelsTestModule : public CModule
{
public:
    // This name becomes the element under "File" that holds the items. The hand-written XML and
    // the lookup in settingsTreeForm() use the same text, so they must change together.
    static constexpr ModuleMetadata Metadata = ZqTest::TestMetadata("CRGraphModule");
    int DoReceiveMessageWrap(void*, unsigned, ZQ_WPARAM, ZQ_LPARAM) override { return 0; }
    int DoInitialize(bool) override { return 0; }
};

// Defaults: a flag, a count, a text and a ratio; each level has its own colour scheme number.
class Factory : public levels::BasePropertyProviderFactory
{
public:
    std::unique_ptr<levels::BasePropertyProvider> CreateLevelsProvider(int level) const override
    {
        auto provider = std::make_unique<levels::BaseEventPropertyProvider>();
        // The value tells which level built the provider: level 2 gives 200, level 5 gives 500.
        provider->GetProperties().AddProperty<int>(9, 1, level * 100);
        return provider;
    }
    // One key for each value type of the round trip. Other tests rely on these defaults and on
    // there being exactly four entries.
    std::unique_ptr<levels::BasePropertyProvider> CreatePropertyProvider() const override
    {
        auto provider = std::make_unique<levels::BaseEventPropertyProvider>();
        provider->GetProperties().AddProperty<bool>(1, 1, false);
        provider->GetProperties().AddProperty<int>(1, 2, 3);
        provider->GetProperties().AddProperty<QString>(2, 1, QStringLiteral("plain"));
        provider->GetProperties().AddProperty<double>(2, 2, 0.5);
        return provider;
    }
};

// Message parameters are integers, so a record travels as its address and the receiver works on
// the caller's own object. The result is passed as the second parameter too.
ZQ_WPARAM P(const void* p)
{
    return reinterpret_cast<ZQ_WPARAM>(p);
}

} // namespace

ZQ_DECLARE_MODULE(LevelsTestModule)

// Level properties, the property and levels managers and their XML forms, with the core's
// serializer in this process.
class tst_LevelProperties : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void containerKeysAndDefaults();
    void managerMessages();
    void xmlRoundTrip_data();
    void xmlRoundTrip();
    void loadedBooleanIgnoresLetterCase();
    void unknownKeysChangeNothing();
    void settingsTreeForm();
    void levelChangeRebuilds();
    void levelChangeThroughTheModule();
    void folderNames_data();
    void folderNames();
    void userFileNeedsTheUsersFolder_data();
    void userFileNeedsTheUsersFolder();

private:
    QString Save(levels::PropertyManager& manager);
    void Load(levels::PropertyManager& manager, const QString& path);
    ZqTest::FakeCore m_core;
    QTemporaryDir m_dir;
    // Numbers the saved files p1.xml, p2.xml and so on, so that no save meets the file of an
    // earlier one.
    int m_files = 0;
};

void tst_LevelProperties::initTestCase()
{
    // Only the serializer answers; every other message fails as it did without a core.
    m_core.setUnhandledAnswer(-1);
    GetModule()->InitializeWrap(m_core.send(), m_core.handle(), nullptr);
}

// Returns the path of the written file, or an empty string when the manager refuses the message.
// The inner block ends the serializer's life before the caller opens the file.
QString tst_LevelProperties::Save(levels::PropertyManager& manager)
{
    const QString path = m_dir.filePath(QStringLiteral("p%1.xml").arg(++m_files));
    {
        ZqTest::SerializerFile file(m_core, path);
        coreSzNode node {};
        // Declared after file and therefore destroyed before it, as a node must not outlive its
        // serializer.
        auto root = file.node("File");
        root->fillNodeData(node);
        // The second field is the save flag: 1 writes, and Load below passes 0 to read.
        SerializeType kind { 0, 1 };
        if (manager.ProcessTheMessage(CORE_PROPERTY_SERIALIZE, P(&node), P(&kind)) != 0)
            return QString();
    }
    return path;
}

// A failed comparison here leaves only this helper: the test is marked as failed, but its caller
// goes on.
void tst_LevelProperties::Load(levels::PropertyManager& manager, const QString& path)
{
    {
        ZqTest::SerializerFile file(m_core, path);
        coreSzNode node {};
        auto root = file.node("File");
        root->fillNodeData(node);
        SerializeType kind { 0, 0 };
        QCOMPARE(manager.ProcessTheMessage(CORE_PROPERTY_SERIALIZE, P(&node), P(&kind)), 0);
    }
}

void tst_LevelProperties::containerKeysAndDefaults()
{
    levels::PropertyContainer c;
    // A missing key raises no error. Get answers with a marker whose group, id and value are all
    // -1, while GetProperty returns the default given by the caller.
    const levels::Property missing = c.Get(5, 7);
    QCOMPARE(missing.GetGroup(), -1);
    QCOMPARE(missing.GetId(), -1);
    QCOMPARE(std::any_cast<int>(missing.GetValue()), -1);
    QCOMPARE(c.GetProperty<int>(5, 7, 42), 42);

    // AddProperty keeps the value that is already there, so the second call has no effect and 1 is
    // read. Set overwrites it with 3 and adds no second entry.
    c.AddProperty<int>(5, 7, 1);
    c.AddProperty<int>(5, 7, 2);
    QCOMPARE(c.GetProperty<int>(5, 7, 0), 1);
    c.Set(levels::Property(5, 7, 3));
    QCOMPARE(c.GetPropertyList().size(), size_t(1));
    QCOMPARE(c.GetProperty<int>(5, 7, 0), 3);
    c.SetBoolProperty(1, 0, true);
    QVERIFY(c.GetBoolProperty(1, 0, false));
    // A read with another type than stored gives the default and says so.
    QTest::ignoreMessage(
        QtWarningMsg, QRegularExpression(QStringLiteral("^Property \\(5, 7\\) holds .*default")));
    QCOMPARE(c.GetProperty<QString>(5, 7, QStringLiteral("default")), QStringLiteral("default"));
    // The failed read as text has left the stored number alone.
    QCOMPARE(c.GetProperty<int>(5, 7, 0), 3);

    levels::PropertyContainer::PropertyList extra;
    extra.emplace(levels::PropertyContainer::Key(5, 7), levels::Property(5, 7, 8));
    extra.emplace(levels::PropertyContainer::Key(6, 0), levels::Property(6, 0, 9));
    // The list is merged in without overwriting: (5, 7) stays 3 although the list holds 8, and the
    // new key (6, 0) arrives with 9.
    c.SetPropertyList(extra);
    QCOMPARE(c.GetProperty<int>(5, 7, 0), 3);
    QCOMPARE(c.GetProperty<int>(6, 0, 0), 9);
}

// The checks build on each other: the signal count and the container's content carry over from one
// message to the next.
void tst_LevelProperties::managerMessages()
{
    levels::PropertyManager manager(std::make_shared<Factory>());
    QSignalSpy changed(&manager, &levels::PropertyManager::PropertyChanged);

    corePropertyAddress address { 1, 2, 0 };
    levels::Property out;
    QCOMPARE(manager.ProcessTheMessage(CORE_GET_MODULE_PROPERTY, P(&address), P(&out)), 0);
    QCOMPARE(std::any_cast<int>(out.GetValue()), 3);
    // A null address or a null result is refused with 1.
    QCOMPARE(manager.ProcessTheMessage(CORE_GET_MODULE_PROPERTY, 0, P(&out)), 1);
    QCOMPARE(manager.ProcessTheMessage(CORE_GET_MODULE_PROPERTY, P(&address), 0), 1);

    levels::Property in(1, 2, 11);
    QCOMPARE(manager.ProcessTheMessage(CORE_SET_MODULE_PROPERTY, P(&address), P(&in)), 0);
    QCOMPARE(manager.ProcessTheMessage(CORE_SET_MODULE_PROPERTY, P(&address), 0), 1);
    // Two set messages were sent, but the refused one announced nothing.
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.first(), QVariantList({ 1, 2 }));

    levels::PropertyContainer* container = nullptr;
    // The answer is a pointer to the manager's live container, not a copy. The checks after the
    // replacement read through this same pointer, so replacing the properties must keep the
    // container object in place.
    QCOMPARE(manager.ProcessTheMessage(CORE_GET_PROPERTY_CONTAINER, P(&container), 0), 0);
    QVERIFY(container);
    QCOMPARE(container->GetProperty<int>(1, 2, 0), 11);

    levels::PropertyContainer replacement;
    replacement.AddProperty<int>(4, 4, 44);
    QCOMPARE(manager.ProcessTheMessage(CORE_SET_PROPERTY_CONTAINER, P(&replacement), 0), 0);
    QCOMPARE(manager.ProcessTheMessage(CORE_SET_PROPERTY_CONTAINER, 0, 0), 1);
    // Replacing is no merge: a key that the new container lacks disappears, and the signal count
    // below shows that its removal is not announced.
    QVERIFY(!container->IsExist(1, 2));
    QCOMPARE(container->GetProperty<int>(4, 4, 0), 44);
    // The container handed back whole announces each value that changed, and only those.
    QCOMPARE(changed.count(), 2);
    QCOMPARE(changed.last(), QVariantList({ 4, 4 }));
    // The replacement still holds (4, 4) with 44, so only the added key is announced and the count
    // goes from 2 to 3.
    replacement.AddProperty<bool>(5, 1, true);
    QCOMPARE(manager.ProcessTheMessage(CORE_SET_PROPERTY_CONTAINER, P(&replacement), 0), 0);
    QCOMPARE(changed.count(), 3);
    QCOMPARE(changed.last(), QVariantList({ 5, 1 }));
    // An identical container is accepted but announces nothing.
    QCOMPARE(manager.ProcessTheMessage(CORE_SET_PROPERTY_CONTAINER, P(&replacement), 0), 0);
    QCOMPARE(changed.count(), 3);
    QCOMPARE(manager.ProcessTheMessage(CORE_CHECK_PROPERTY_CONTAINER, 0, 0), 0);
    QCOMPARE(manager.ProcessTheMessage(CORE_PROPERTY_SERIALIZE, 0, 0), 1);
}

// The written column is a fragment that must occur in the saved file. The type codes equal what
// typeid gives for these types with GCC and Clang, so they depend on the compiler's naming.
void tst_LevelProperties::xmlRoundTrip_data()
{
    QTest::addColumn<int>("group");
    QTest::addColumn<int>("id");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QByteArray>("written");
    QTest::newRow("bool") << 1 << 1 << QVariant(true) << QByteArray("type=\"b\" value=\"true\"");
    QTest::newRow("int") << 1 << 2 << QVariant(-17) << QByteArray("type=\"i\" value=\"-17\"");
    // Only the type is looked for in the file, as the markup characters in the value are written
    // escaped. The text itself is compared after loading.
    QTest::newRow("text") << 2 << 1 << QVariant(QStringLiteral("a <b> & \"c\""))
                          << QByteArray("type=\"7QString\"");
    // Written with 17 significant digits, which is enough to bring back any double unchanged.
    QTest::newRow("double") << 2 << 2 << QVariant(0.1)
                            << QByteArray("type=\"d\" value=\"0.10000000000000001\"");
}

void tst_LevelProperties::xmlRoundTrip()
{
    QFETCH(int, group);
    QFETCH(int, id);
    QFETCH(QVariant, value);
    QFETCH(QByteArray, written);
    // std::any_cast needs the exact stored type, so the QVariant is unpacked to the plain type
    // first. Anything other than a bool, an int or a double becomes a QString.
    auto toAny = [](const QVariant& v) -> std::any {
        switch (v.typeId()) {
        case QMetaType::Bool:
            return v.toBool();
        case QMetaType::Int:
            return v.toInt();
        case QMetaType::Double:
            return v.toDouble();
        default:
            return v.toString();
        }
    };
    levels::PropertyManager source(std::make_shared<Factory>());
    // Each row's value differs from the factory's default, so the target can have obtained it only
    // from the file.
    source.SetProperty(levels::Property(group, id, toAny(value)));
    const QString path = Save(source);
    QVERIFY(!path.isEmpty());
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // Folds line breaks and indentation to single spaces, so the search does not depend on the
    // file's layout.
    const QByteArray text = file.readAll().simplified();
    QVERIFY2(text.contains("<CRGraphModule>"), text.constData());
    QVERIFY2(text.contains(written), text.constData());

    levels::PropertyManager target(std::make_shared<Factory>());
    Load(target, path);
    const levels::Property loaded = target.GetProperty(group, id);
    switch (value.typeId()) {
    case QMetaType::Bool:
        QCOMPARE(std::any_cast<bool>(loaded.GetValue()), value.toBool());
        break;
    case QMetaType::Int:
        QCOMPARE(std::any_cast<int>(loaded.GetValue()), value.toInt());
        break;
    case QMetaType::Double:
        QCOMPARE(std::any_cast<double>(loaded.GetValue()), value.toDouble());
        break;
    default:
        QCOMPARE(std::any_cast<QString>(loaded.GetValue()), value.toString());
    }
}

void tst_LevelProperties::loadedBooleanIgnoresLetterCase()
{
    const QString path = m_dir.filePath(QStringLiteral("case.xml"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // Written by hand because saving gives neither a boolean in mixed case nor an integer that is
    // no number.
    file.write(
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<?quorvel subst=\"1.0\"?>\n<File>\n<CRGraphModule>\n"
        "<item group=\"1\" id=\"1\" type=\"b\" value=\"tRUE\"></item>\n"
        "<item group=\"1\" id=\"2\" type=\"i\" value=\"x12\"></item>\n"
        "</CRGraphModule>\n</File>\n");
    file.close();
    levels::PropertyManager manager(std::make_shared<Factory>());
    Load(manager, path);
    QCOMPARE(std::any_cast<bool>(manager.GetProperty(1, 1).GetValue()), true);
    // Not a number: zero.
    QCOMPARE(std::any_cast<int>(manager.GetProperty(1, 2).GetValue()), 0);
}

void tst_LevelProperties::unknownKeysChangeNothing()
{
    const QString path = m_dir.filePath(QStringLiteral("unknown.xml"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // The first item has a key that the defaults lack. The second has a known key, but a type code
    // that the factory's properties do not use.
    file.write(
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<?quorvel subst=\"1.0\"?>\n<File>\n<CRGraphModule>\n"
        "<item group=\"7\" id=\"7\" type=\"i\" value=\"5\"></item>\n"
        "<item group=\"2\" id=\"1\" type=\"Ss\" value=\"x\"></item>\n"
        "</CRGraphModule>\n</File>\n");
    file.close();
    levels::PropertyManager manager(std::make_shared<Factory>());
    QSignalSpy changed(&manager, &levels::PropertyManager::PropertyChanged);
    Load(manager, path);
    const auto& list = manager.GetProvider()->GetProperties().GetPropertyList();
    // Still the four defaults: neither the unknown key nor the (-1, -1) marker of a missing
    // property was added.
    QCOMPARE(list.size(), size_t(4));
    QVERIFY(!manager.GetProvider()->GetProperties().IsExist(7, 7));
    QVERIFY(!manager.GetProvider()->GetProperties().IsExist(-1, -1));
    // A kind the loader does not read leaves the key with no value, which reads as the default.
    QCOMPARE(manager.GetProvider()->GetProperties().GetProperty<QString>(2, 1, QStringLiteral("d")),
        QStringLiteral("d"));
    // One signal for two items: the known key (2, 1) lost its text, while the unknown key stays
    // silent.
    QCOMPARE(changed.count(), 1);
}

void tst_LevelProperties::settingsTreeForm()
{
    levels::PropertyManager source(std::make_shared<Factory>());
    source.SetProperty(levels::Property(1, 1, true));
    source.SetProperty(levels::Property(2, 1, QStringLiteral("dark")));
    Common::CSettingsIO tree(Common::CSettings::Create, QStringLiteral("File"));
    source.Serialize(tree, 1);
    // The first item is the flag at (1, 1), the only boolean among the defaults.
    Common::CSettings item = tree.GetChild(QStringLiteral("CRGraphModule")).GetFirstChild();
    QCOMPARE(item.GetAttribute(QStringLiteral("type")), QStringLiteral("b"));
    // The tree form writes true as "1", whereas the XML file holds "true". The two forms are not
    // interchangeable.
    QCOMPARE(item.GetAttribute(QStringLiteral("value")), QStringLiteral("1"));

    levels::PropertyManager target(std::make_shared<Factory>());
    target.Serialize(tree, 0);
    QCOMPARE(std::any_cast<bool>(target.GetProperty(1, 1).GetValue()), true);
    QCOMPARE(std::any_cast<QString>(target.GetProperty(2, 1).GetValue()), QStringLiteral("dark"));
    // Never set in the source, so this shows that an untouched default also survives the trip.
    QCOMPARE(std::any_cast<double>(target.GetProperty(2, 2).GetValue()), 0.5);

    item.SetAttribute(QStringLiteral("value"), QStringLiteral("yes"));
    // Conversion is strict here: lexical_cast to bool does not accept "yes" and throws, while the
    // XML loader turns a bad number into zero.
    QVERIFY_THROWS_EXCEPTION(boost::bad_lexical_cast, levels::PropertyManager::MakeProperty(item));
}

void tst_LevelProperties::levelChangeRebuilds()
{
    levels::LevelsManager manager(std::make_shared<Factory>(), 2);
    QCOMPARE(manager.CurrentLevel(), 2);
    // The provider was built for the starting level: 2 * 100.
    QCOMPARE(std::any_cast<int>(manager.GetProperty(9, 1).GetValue()), 200);
    QSignalSpy changed(&manager, &levels::LevelsManager::LevelChanged);

    corePropertyAddress address { 9, 1, 1 };
    levels::Property in(9, 1, 7);
    // A set message changes the current provider only, and the level changes below discard that
    // provider together with the 7.
    QCOMPARE(manager.ProcessTheMessage(CORE_SET_MODULE_PROPERTY, P(&address), P(&in)), 0);
    QCOMPARE(std::any_cast<int>(manager.GetProperty(9, 1).GetValue()), 7);

    // The first field is the level to switch to.
    mwiLevelChanged change { 2, 2 };
    QCOMPARE(manager.ProcessTheMessage(MWI_LEVEL_CHANGED, P(&change), 0), 0);
    QCOMPARE(manager.ProcessTheMessage(MWI_LEVEL_CHANGED, P(&change), 0), 0);
    QCOMPARE(manager.ProcessTheMessage(MWI_LEVEL_CHANGED, 0, 0), 0);
    // Three messages gave two signals. A change to the level already in force still rebuilds and
    // announces, while a null record is answered with 0 and ignored.
    QCOMPARE(changed.count(), 2);
    QCOMPARE(changed.at(0), QVariantList({ 2, 2 }));
    // The value set by message belonged to the old provider.
    QCOMPARE(std::any_cast<int>(manager.GetProperty(9, 1).GetValue()), 200);
    manager.ChangeLevel(5);
    // The signal carries the old level first, then the new one.
    QCOMPARE(changed.last(), QVariantList({ 2, 5 }));
    QCOMPARE(std::any_cast<int>(manager.GetProperty(9, 1).GetValue()), 500);
}

// Here the messages enter through the module instead of going straight to the manager. The
// module's own handler just returns 0, so the results can come only from the registered manager.
void tst_LevelProperties::levelChangeThroughTheModule()
{
    auto manager = std::make_shared<levels::LevelsManager>(std::make_shared<Factory>(), 1);
    GetModule()->SetProvider(CModule::LevelsManagerType, manager);
    mwiLevelChanged change { 4, 1 };
    GetModule()->ReceiveMessageWrap(nullptr, MWI_LEVEL_CHANGED, P(&change), 0);
    QCOMPARE(manager->CurrentLevel(), 4);
    corePropertyAddress address { 9, 1, 1 };
    levels::Property out;
    QCOMPARE(GetModule()->ReceiveMessageWrap(nullptr, CORE_GET_MODULE_PROPERTY, P(&address), P(&out)), 0);
    // 4 * 100: the value comes from the provider rebuilt for level 4, not from the 100 of the
    // starting level.
    QCOMPARE(std::any_cast<int>(out.GetValue()), 400);
    // The module outlives this test, so its manager is taken out again and cannot answer messages
    // of a later test.
    GetModule()->ResetProvider(CModule::LevelsManagerType);
}

void tst_LevelProperties::folderNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("safe");
    QTest::newRow("login") << "trader1" << true;
    // Dots are refused only when they are the whole name, as "." and ".." are; inside a login they
    // are harmless to the path.
    QTest::newRow("dots inside") << "a.b" << true;
    QTest::newRow("empty") << "" << false;
    QTest::newRow("dot") << "." << false;
    QTest::newRow("dot dot") << ".." << false;
    QTest::newRow("slash") << "../x" << false;
    QTest::newRow("backslash") << "a\\b" << false;
    // The length is given because the text would otherwise end at the zero character and become
    // "a", an accepted name.
    QTest::newRow("nul") << QString::fromUtf16(u"a\0b", 3) << false;
}

void tst_LevelProperties::folderNames()
{
    QFETCH(QString, name);
    QFETCH(bool, safe);
    QCOMPARE(levels::SettingsSerializer::IsSafeFolderName(name), safe);
}

void tst_LevelProperties::userFileNeedsTheUsersFolder_data()
{
    QTest::addColumn<bool>("withFolder");
    QTest::newRow("users folder") << true;
    // Not a name relative to whatever folder is current.
    QTest::newRow("no users folder") << false;
}

void tst_LevelProperties::userFileNeedsTheUsersFolder()
{
    QFETCH(bool, withFolder);
    void* dealing = m_core.addPeer("DEALING", "QUORVEL", "VantorDealingQuorvel");
    // The fake desk reports one account, "trader1", so that a login exists in both rows and only
    // the folder setting differs. Each handler fills the record whose address arrives in p1.
    m_core.answer(dealing, ZQDEALING_GET_COUNT_ACCOUNT, [](ZQ_WPARAM p1, ZQ_LPARAM) {
        reinterpret_cast<zqdCountAccount*>(p1)->accounts = 1;
        return 0;
    });
    m_core.answer(dealing, ZQDEALING_GET_LIST_ACCOUNT, [](ZQ_WPARAM p1, ZQ_LPARAM) {
        auto* list = reinterpret_cast<zqdListDealAccount*>(p1);
        std::strcpy(list->entries[0].name, "trader1");
        list->count = 1;
        return 0;
    });
    const QString users = m_dir.filePath(QStringLiteral("users"));
    // An empty text plays the part of a core that has no users folder.
    m_core.setFolder(ZqFoldUsers, withFolder ? users : QString());
    // Only the name is computed: neither the folder nor the file has to exist.
    QCOMPARE(levels::SettingsSerializer::GetFileName(false),
        withFolder ? users + QStringLiteral("/trader1/properties.xml") : QString());
    // The core is shared and this function runs once for each row, so the desk is removed before
    // the next run adds it again.
    m_core.removePeers("DEALING");
}

QTEST_GUILESS_MAIN(tst_LevelProperties)
#include "tst_levelproperties.moc"

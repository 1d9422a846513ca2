// The settings model, the sound events and the language models on the kit's fake core, with the
// chart, dealing and news modules as peers that hand out their containers.

#include "api/coremessages.h"
#include "api/corerecords.h"
#include "api/folderrecords.h"
#include "api/gamemoderecords.h"
#include "api/languagemessages.h"
#include "api/languagerecords.h"
#include "api/mainwindowrecords.h"
#include "api/modulemessages.h"
#include "framework/api/frameworkmessages.h"
#include "framework/levels/propertymanager.h"
#include "framework/module/moduleexports.h"
#include "modules/shell/dialogs/formconfirmexit.h"
#include "modules/shell/gui/mainwindow.h"
#include "modules/shell/module/shellmodule.h"
#include "modules/shell/properties/mainpropertymanager.h"
#include "modules/shell/settings/languageslistmodel.h"
#include "modules/shell/settings/newslangmodel.h"
#include "modules/shell/settings/settingsmodel.h"
#include "modules/shell/settings/soundmodel.h"
#include "shellformtest.h"
#include "shelltexts.h"
#include "testsupport/fakecore.h"

#include <QApplication>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTimer>
#include <QtTest>

#include <cstring>

ZQ_DECLARE_MODULE(ShellModule)

namespace {

// The container a property belongs to. The values travel through an int column of the test data
// and are turned back into a container by CopyOf.
enum Copy { Dealing, News, Chart, ShellCopy, MainProperties };

// One emitted event: its code and name.
QByteArray EventRecord(ZQ_WPARAM, ZQ_LPARAM p2)
{
    // Runs while the message is being sent and turns the event into bytes, so the test can read it
    // later without the sender's record.
    const auto* event = reinterpret_cast<const ZQEvent*>(p2);
    if (!event)
        return QByteArray();
    // A name that fills the whole array has no terminating zero, so the length is bounded by the
    // size of the array. An event with code 3580 and name ZqProxySettings gives "3580
    // ZqProxySettings".
    return QByteArray::number(event->code) + ' '
        + QByteArray(event->text, int(strnlen(event->text, sizeof event->text)));
}

} // namespace

// The shell module is started once, and its live properties are shared by all tests. A
// SettingsModel takes copies of the containers when it is built and hands them back in Save, so
// what a test wants the model to see has to be stored before the model is created. The slots run
// in the order they are declared, and the last one opens the main window.
class tst_Settings : public QObject
{
    Q_OBJECT

private:
    ZqTest::FakeCore m_core;
    ShellTexts m_texts;
    void* m_chart = nullptr;
    void* m_dealing = nullptr;
    void* m_news = nullptr;
    // What the three peers hold as their own settings: the model reads these through the get
    // message, and a save overwrites them through the set message.
    levels::PropertyContainer m_chartLive;
    levels::PropertyContainer m_dealingLive;
    levels::PropertyContainer m_newsLive;
    // Read at the moment the model asks, so a test can switch it before it builds the model.
    bool m_dealingHasContainer = true;
    // The dealing module's answer to the check: 0 accepts the copy, 1 rejects it with a text.
    int m_dealingCheck = 0;
    // The languages the core reports. A language model has to be built after this list is filled.
    std::vector<coreLanguageItem> m_languages;

    ShellModule& Shell() { return *ShellModule::Instance(); }
    void* ShellInterface() { return m_core.interfaceOf("MAINWINDOW"); }
    levels::PropertyContainer& LiveMainProperties()
    {
        // The properties the running shell uses, not a model's copy. Changes here stay for the
        // tests that follow unless they are undone.
        return Shell().GetProvider<MainPropertyManager>()->GetProvider()->GetProperties();
    }
    levels::PropertyContainer& LiveShell()
    {
        // The shell's second container, apart from the main properties: the one that showHints
        // lives in.
        return Shell().GetProvider<levels::PropertyManager>()->GetProvider()->GetProperties();
    }
    // The dealing, shell and main copies are read straight from the model, so an edit shows there
    // without a save. For the chart and the news the result is the peer's live container, which
    // has the edit only after Save.
    levels::PropertyContainer& CopyOf(settings::SettingsModel& model, int copy)
    {
        switch (copy) {
        case Dealing:
            return model.GetIdsPropertyContainer();
        case ShellCopy:
            return model.GetMainPropertyContainer();
        case MainProperties:
            return model.GetMainPropertiesContainer();
        default:
            break;
        }
        // The chart and news copies are seen through what the modules get back.
        return copy == Chart ? m_chartLive : m_newsLive;
    }
    void AnswerContainer(void* peer, levels::PropertyContainer* live, bool* present)
    {
        m_core.answer(peer, CORE_GET_PROPERTY_CONTAINER, [live, present](ZQ_WPARAM p1, ZQ_LPARAM) {
            *reinterpret_cast<levels::PropertyContainer**>(p1) = !present || *present ? live : nullptr;
            return 0;
        });
        m_core.answer(peer, CORE_SET_PROPERTY_CONTAINER, [live](ZQ_WPARAM p1, ZQ_LPARAM) {
            *live = *reinterpret_cast<const levels::PropertyContainer*>(p1);
            return 0;
        });
    }
    void AddLanguage(const char* name, const char16_t* display, bool active)
    {
        coreLanguageItem item;
        // Zeroing the record first also supplies the terminating zeros that the two copies below
        // do not write.
        std::memset(static_cast<void*>(&item), 0, sizeof item);
        std::strncpy(item.name, name, sizeof item.name - 1);
        // Copies the UTF-16 units without the terminator, two bytes each: "English" is 7 units and
        // 14 bytes.
        std::memcpy(item.displayName, display, std::char_traits<char16_t>::length(display) * 2);
        item.active = active ? 1 : 0;
        m_languages.push_back(item);
    }

private slots:
    void initTestCase()
    {
        QCoreApplication::installTranslator(&m_texts);
        // The chart and the news module share one type and differ only by name, so the shell has
        // to tell them apart by the name.
        m_chart = m_core.addPeer("Windowcomponent", "QUORVEL", "Graphics Vantor");
        m_dealing = m_core.addPeer("DEALING", "QUORVEL", "VantorDealingQuorvel");
        m_news = m_core.addPeer("Windowcomponent", "QUORVEL", "zqNewsVantor");
        AnswerContainer(m_chart, &m_chartLive, nullptr);
        AnswerContainer(m_dealing, &m_dealingLive, &m_dealingHasContainer);
        AnswerContainer(m_news, &m_newsLive, nullptr);
        m_core.answer(m_dealing, CORE_CHECK_PROPERTY_CONTAINER, [this](ZQ_WPARAM, ZQ_LPARAM p2) {
            // On a rejection the module writes its reason into the caller's buffer, which is the
            // text Save passes on to the user.
            if (m_dealingCheck == 1)
                std::strcpy(reinterpret_cast<char*>(p2), "The deposit view cannot change now");
            return m_dealingCheck;
        });
        m_core.answer(CORE_GET_COUNT_LANGUAGES, [this](ZQ_WPARAM p1, ZQ_LPARAM) {
            *reinterpret_cast<int32_t*>(p1) = int32_t(m_languages.size());
            return 0;
        });
        m_core.answer(CORE_GET_LIST_LANGUAGES, [this](ZQ_WPARAM p1, ZQ_LPARAM) {
            auto* list = reinterpret_cast<coreLanguageList*>(p1);
            // The caller asks for the count first and then offers a list of that size. Taking the
            // smaller of the two numbers keeps the copy within the caller's list even when the
            // sizes differ.
            const int n = std::min<int>(list->count, int(m_languages.size()));
            std::memcpy(
                static_cast<void*>(list->list), m_languages.data(), size_t(n) * sizeof(coreLanguageItem));
            return 0;
        });
        // Keeps the bytes of each language item, because the test reads them after Apply has
        // returned.
        m_core.copyRecord(CORE_CHANGE_LANG, sizeof(coreLanguageItem));
        m_core.copyRecord(CORE_EMIT_EVENT, &EventRecord);
        // Points the sounds folder at the one in the source tree, so the default files can be
        // checked for real.
        m_core.setFolder(ZqFoldSnd, QStringLiteral(ZQ_SOUND_FOLDER));
        m_core.setReceiver([](void* object, unsigned message, ZQ_WPARAM p1, ZQ_LPARAM p2) {
            return ::ReceiveMessage(object, message, p1, p2);
        });
        QVERIFY(m_core.start<ShellModule>());
    }

    void cleanupTestCase()
    {
        // The launcher set by the language test refers to locals of that test, so it is dropped
        // before the module stops.
        Gui::MainWindow::SetLauncher(nullptr);
        ::ReceiveMessage(nullptr, CORE_STOP_MODULE, 0, 0);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void init()
    {
        // Each test starts with empty peers that accept everything. The shell's own properties are
        // not touched here, so a test that depends on them takes care of them itself.
        m_chartLive.Clear();
        m_dealingLive.Clear();
        m_newsLive.Clear();
        m_dealingHasContainer = true;
        m_dealingCheck = 0;
        // Forgets the recorded messages only: the answers set up in initTestCase are still needed
        // by every test.
        m_core.clear();
    }

    // Each property: the copy it lives in, its key, what it reads with nothing stored, and what
    // a write stores.
    void properties_data()
    {
        QTest::addColumn<QByteArray>("name");
        QTest::addColumn<int>("copy");
        QTest::addColumn<int>("group");
        QTest::addColumn<int>("id");
        QTest::addColumn<QVariant>("absent");
        QTest::addColumn<QVariant>("written");
        QTest::addColumn<QVariant>("stored");
        // In all rows the written value differs from the one read with nothing stored, so a write
        // that was lost would show.
        QTest::newRow("showDepositSize") << QByteArray("showDepositSize") << int(Dealing) << 0 << 0
                                         << QVariant(true) << QVariant(false) << QVariant(false);
        QTest::newRow("showLogin") << QByteArray("showLogin") << int(Dealing) << 0 << 1 << QVariant(true)
                                   << QVariant(false) << QVariant(false);
        // Has the same group as the login settings around it but lives in the shell's main
        // properties, not in the dealing copy.
        QTest::newRow("saveLogin") << QByteArray("saveLogin") << int(MainProperties) << 0 << 2
                                   << QVariant(true) << QVariant(false) << QVariant(false);
        QTest::newRow("savePassword") << QByteArray("savePassword") << int(Dealing) << 0 << 3
                                      << QVariant(true) << QVariant(false) << QVariant(false);
        QTest::newRow("newsLanguage")
            << QByteArray("newsLanguage") << int(News) << 1 << 1 << QVariant(QStringLiteral("default"))
            << QVariant(QStringLiteral("rus")) << QVariant(QStringLiteral("rus"));
        QTest::newRow("showAllNews") << QByteArray("showAllNews") << int(News) << 1 << 0 << QVariant(true)
                                     << QVariant(false) << QVariant(false);
        QTest::newRow("newsUseMathematics") << QByteArray("newsUseMathematics") << int(News) << 1 << 2
                                            << QVariant(false) << QVariant(true) << QVariant(true);
        QTest::newRow("showBanners") << QByteArray("showBanners") << int(Dealing) << 2 << 1 << QVariant(true)
                                     << QVariant(false) << QVariant(false);
        // The only row for the shell's own container; its neighbours in group 2 belong to dealing.
        QTest::newRow("showHints") << QByteArray("showHints") << int(ShellCopy) << 2 << 2 << QVariant(true)
                                   << QVariant(false) << QVariant(false);
        QTest::newRow("playSounds") << QByteArray("playSounds") << int(Dealing) << 2 << 3 << QVariant(true)
                                    << QVariant(false) << QVariant(false);
        QTest::newRow("useProxy") << QByteArray("useProxy") << int(MainProperties) << 5 << 4
                                  << QVariant(false) << QVariant(true) << QVariant(true);
        QTest::newRow("proxyAddress")
            << QByteArray("proxyAddress") << int(MainProperties) << 5 << 5 << QVariant(QString())
            << QVariant(QStringLiteral("proxy.lan")) << QVariant(QStringLiteral("proxy.lan"));
        // The property is a text for the input field, but the container holds a number: "8080" is
        // stored as the int 8080.
        QTest::newRow("proxyPort") << QByteArray("proxyPort") << int(MainProperties) << 5 << 6
                                   << QVariant(QStringLiteral("3128")) << QVariant(QStringLiteral("8080"))
                                   << QVariant(8080);
        // A text that is no number is stored as 0, not left at the default 3128.
        QTest::newRow("proxyPort x") << QByteArray("proxyPort") << int(MainProperties) << 5 << 6
                                     << QVariant(QStringLiteral("3128")) << QVariant(QStringLiteral("x"))
                                     << QVariant(0);
        // The user name and the password are stored in Base64 and read back plain: "ann" is stored
        // as "YW5u". This only changes the form of the text, and anyone who reads the container
        // can turn it back.
        QTest::newRow("proxyUser") << QByteArray("proxyUser") << int(MainProperties) << 5 << 7
                                   << QVariant(QString()) << QVariant(QStringLiteral("ann"))
                                   << QVariant(QStringLiteral("YW5u"));
        QTest::newRow("proxyPassword")
            << QByteArray("proxyPassword") << int(MainProperties) << 5 << 8 << QVariant(QString())
            << QVariant(QStringLiteral("s3cret")) << QVariant(QStringLiteral("czNjcmV0"));
        // Like the port, a text outside and an int inside, with 10 when nothing is stored.
        QTest::newRow("proxyTestTime")
            << QByteArray("proxyTestTime") << int(MainProperties) << 5 << 9 << QVariant(QStringLiteral("10"))
            << QVariant(QStringLiteral("25")) << QVariant(25);
        QTest::newRow("showGraphIndicatorsPanel")
            << QByteArray("showGraphIndicatorsPanel") << int(Chart) << 6 << 0 << QVariant(true)
            << QVariant(false) << QVariant(false);
        QTest::newRow("showLevelsLimits") << QByteArray("showLevelsLimits") << int(Chart) << 6 << 1
                                          << QVariant(true) << QVariant(false) << QVariant(false);
        // Off by default, unlike the two other chart settings.
        QTest::newRow("showCurrentPriceLine") << QByteArray("showCurrentPriceLine") << int(Chart) << 6 << 2
                                              << QVariant(false) << QVariant(true) << QVariant(true);
    }

    void properties()
    {
        QFETCH(QByteArray, name);
        QFETCH(int, copy);
        QFETCH(int, group);
        QFETCH(int, id);
        QFETCH(QVariant, absent);
        QFETCH(QVariant, written);
        QFETCH(QVariant, stored);
        // The main properties hold their own defaults: the key goes for the read of an absent one.
        const levels::PropertyContainer savedMain = LiveMainProperties();
        // Erased before the model is built, because the model works on copies taken at that
        // moment. The shell container is treated the same way, and the peers are already empty
        // from init.
        LiveMainProperties().GetPropertyList().erase({ group, id });
        LiveShell().GetPropertyList().erase({ group, id });
        settings::SettingsModel model;
        QCOMPARE(model.property(name.constData()), absent);
        // Goes through the property system by name, as the settings page does. It returns false
        // when the model declares no writable property of that name.
        QVERIFY(model.setProperty(name.constData(), written));
        // Only these two copies have to be saved to be seen. The other rows leave the live
        // containers alone, since their copy is read from the model.
        if (copy == Chart || copy == News)
            QVERIFY(model.Save());
        const levels::Property property = CopyOf(model, copy).Get(group, id);
        QCOMPARE(property.GetGroup(), group);
        // The value has to be cast to exactly the type it was stored with, otherwise any_cast
        // throws. The type of the expected value picks the cast, so this also checks the type in
        // the container.
        if (stored.typeId() == QMetaType::Bool)
            QCOMPARE(std::any_cast<bool>(property.GetValue()), stored.toBool());
        else if (stored.typeId() == QMetaType::Int)
            QCOMPARE(std::any_cast<int>(property.GetValue()), stored.toInt());
        else
            QCOMPARE(std::any_cast<QString>(property.GetValue()), stored.toString());
        // The port is left out because of its "x" row: with 0 stored, it does not read back as the
        // text that was written.
        if (name != "proxyPort")
            QCOMPARE(model.property(name.constData()), written);
        // Puts back the key erased above and drops whatever a save wrote into the main properties,
        // for the tests that follow.
        LiveMainProperties() = savedMain;
    }

    void saveLoginSignalsOnlyOnChange()
    {
        settings::SettingsModel model;
        QSignalSpy changed(&model, &settings::SettingsModel::saveLoginChanged);
        // Writing the value it already has must stay silent, whatever that value is at this point.
        model.setSaveLogin(model.getSaveLogin());
        QCOMPARE(changed.count(), 0);
        // Flipping the current value is a real change in either state, so the test does not depend
        // on what is stored.
        model.setSaveLogin(!model.getSaveLogin());
        QCOMPARE(changed.count(), 1);
        model.setSaveLogin(model.getSaveLogin());
        QCOMPARE(changed.count(), 1);
    }

    // Every copy is checked, the shell's main properties last, before any goes back; then the
    // four copies go back in order.
    void saveChecksEveryCopyThenHandsThemBack()
    {
        settings::SettingsModel model;
        model.setShowCurrentPriceLine(true);
        model.setProxyAddress(QStringLiteral("10.0.0.1"));
        // Drops the messages sent while the model was built and edited, so only those of the save
        // are counted.
        m_core.clear();
        QVERIFY(model.Save());
        std::vector<std::pair<unsigned, void*>> order;
        // Other messages may come in between: only checks and hand-backs are compared, each with
        // the object it went to.
        for (const auto& m : m_core.messages())
            if (m.message == CORE_CHECK_PROPERTY_CONTAINER || m.message == CORE_SET_PROPERTY_CONTAINER)
                order.emplace_back(m.message, m.object);
        // Five checks but four set messages. The shell is checked twice, for its own copy and for
        // the main properties, yet gets a single set message.
        const std::vector<std::pair<unsigned, void*>> expected { { CORE_CHECK_PROPERTY_CONTAINER,
                                                                     ShellInterface() },
            { CORE_CHECK_PROPERTY_CONTAINER, m_chart }, { CORE_CHECK_PROPERTY_CONTAINER, m_dealing },
            { CORE_CHECK_PROPERTY_CONTAINER, m_news }, { CORE_CHECK_PROPERTY_CONTAINER, ShellInterface() },
            { CORE_SET_PROPERTY_CONTAINER, ShellInterface() }, { CORE_SET_PROPERTY_CONTAINER, m_chart },
            { CORE_SET_PROPERTY_CONTAINER, m_dealing }, { CORE_SET_PROPERTY_CONTAINER, m_news } };
        QCOMPARE(order, expected);
        QCOMPARE(m_chartLive.GetProperty<bool>(6, 2, false), true);
        // The main properties have arrived although no set message of their own was sent for them.
        QCOMPARE(LiveMainProperties().GetProperty<QString>(5, 5, QString()), QStringLiteral("10.0.0.1"));
    }

    void aRejectingModuleStopsTheWholeSave()
    {
        // Taken before the edit, as earlier tests may have left an address in the live properties.
        const QString address = LiveMainProperties().GetProperty<QString>(5, 5, QString());
        settings::SettingsModel model;
        model.setProxyAddress(QStringLiteral("changed.example"));
        model.setShowCurrentPriceLine(true);
        // The dealing module is third in line, so the shell and the chart have already accepted
        // their copies when it refuses.
        m_dealingCheck = 1;
        m_core.clear();
        QString text;
        QVERIFY(!model.Save(&text));
        QCOMPARE(text, QStringLiteral("The deposit view cannot change now"));
        // No module gets its copy, not even those that accepted: a save is all or nothing.
        QCOMPARE(m_core.count(CORE_SET_PROPERTY_CONTAINER), 0);
        QCOMPARE(LiveMainProperties().GetProperty<QString>(5, 5, QString()), address);
        QVERIFY(!m_chartLive.IsExist(6, 2));
    }

    // The dealing module without a container of its own: its copy starts empty, reads give the
    // defaults, and saving hands the edited copy back.
    void aModuleWithoutContainerGetsTheEditedCopy()
    {
        m_dealingHasContainer = false;
        // Stored in the peer but not reachable for the model while the peer reports no container.
        // If it leaked through, showDepositSize would read false below.
        m_dealingLive.SetProperty<bool>(0, 0, false);
        settings::SettingsModel model;
        QVERIFY(model.GetIdsPropertyContainer().GetPropertyList().empty());
        QCOMPARE(model.getShowDepositSize(), true);
        model.setShowLogin(false);
        QVERIFY(model.Save());
        // Only the edited key is left. The false stored for key 0, 0 above went away because the
        // set message replaces the whole container.
        QCOMPARE(m_dealingLive.GetPropertyList().size(), size_t(1));
        QCOMPARE(m_dealingLive.GetProperty<bool>(0, 1, true), false);
    }

    void soundEvents_data()
    {
        QTest::addColumn<int>("event");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("file");
        // The two lists belong together by position, and the position is the event's id. Events 4
        // and 5, "Loss fixed" and "Error", share one file.
        const char* texts[] = { "Beginning session", "Closing session", "Get price", "Profit fixed",
            "Loss fixed", "Error", "Message for clients", "Confirm operation", "Other messages" };
        const char* files[] = { "startVantor.wav", "logout.wav", "GetPrice.wav", "ConfPlus.wav",
            "ConfMinus.wav", "ConfMinus.wav", "mail.wav", "ConfDeal.wav", "Doing.wav" };
        for (int i = 0; i < 9; ++i)
            QTest::newRow(files[i]) << i << QString::fromLatin1(texts[i]) << QString::fromLatin1(files[i]);
    }

    // With nothing stored each event plays its default file of the sounds folder, which ships
    // with the program.
    void soundEvents()
    {
        QFETCH(int, event);
        QFETCH(QString, text);
        QFETCH(QString, file);
        // Has to outlive the model, which reads and writes this container directly.
        levels::PropertyContainer copy;
        settings::SoundModel sounds(copy);
        QCOMPARE(sounds.rowCount(), 9);
        QCOMPARE(sounds.data(sounds.index(event), Model::ZQComboBoxModel::TextRole).toString(), text);
        QCOMPARE(sounds.data(sounds.index(event), Model::ZQComboBoxModel::IdRole).toInt(), event);
        QSignalSpy changed(&sounds, &settings::SoundModel::soundFileNameChanged);
        sounds.SetDefaultCurrentItem(event);
        // Choosing an event signals once even for event 0, which a new model already reports as
        // its current item.
        QCOMPARE(changed.count(), 1);
        const QString expected = QStringLiteral(ZQ_SOUND_FOLDER "/") + file;
        QCOMPARE(sounds.GetSoundFileName(), expected);
        // The file has to exist in the folder, so a default name that does not match a shipped
        // file fails here.
        QVERIFY2(QFileInfo(expected).isFile(), qPrintable(expected));
        sounds.OnPlay();
        // Checks which file the player was given, not that a sound was heard.
        QCOMPARE(sounds.Player().Source(), expected);
    }

    void soundFileChanges()
    {
        levels::PropertyContainer copy;
        settings::SoundModel sounds(copy);
        QSignalSpy changed(&sounds, &settings::SoundModel::soundFileNameChanged);
        // The valid ids are 0 to 8. One past the end and a negative one are both ignored, without
        // a signal.
        sounds.SetDefaultCurrentItem(9);
        sounds.SetDefaultCurrentItem(-1);
        QCOMPARE(sounds.GetDefaultCurrentItem(), 0);
        QCOMPARE(changed.count(), 0);
        sounds.SetDefaultCurrentItem(3);
        sounds.SetSoundFileName(QStringLiteral("/tmp/mine.wav"));
        // A chosen file is stored under group 7 with the event as the id, here event 3.
        QCOMPARE(copy.GetProperty<QString>(7, 3, QString()), QStringLiteral("/tmp/mine.wav"));
        // One signal for choosing event 3 and one for its new file. Setting the same file again
        // below adds none.
        QCOMPARE(changed.count(), 2);
        sounds.SetSoundFileName(QStringLiteral("/tmp/mine.wav"));
        QCOMPARE(changed.count(), 2);
        QCOMPARE(sounds.GetSoundFileName(), QStringLiteral("/tmp/mine.wav"));
    }

    void languages_data()
    {
        QTest::addColumn<int>("active");
        QTest::addColumn<int>("index");
        QTest::newRow("second in use") << 1 << 1;
        // -1 matches none of the three, so no language is marked as active and the model falls
        // back to the first.
        QTest::newRow("none in use") << -1 << 0;
        QTest::newRow("third in use") << 2 << 2;
    }

    void languages()
    {
        QFETCH(int, active);
        QFETCH(int, index);
        m_languages.clear();
        AddLanguage("English", u"English", active == 0);
        // The internal name decides the flag: "Portugues" has one, while the very similar
        // "Portuguese" below has none and gives an empty image path.
        AddLanguage("Portugues", u"Portugu\u00eas", active == 1);
        AddLanguage("Portuguese", u"Portuguese", active == 2);
        Model::LanguagesListModel model;
        QCOMPARE(model.rowCount(), 3);
        QCOMPARE(model.GetInitialLanguageId(), index);
        QCOMPARE(model.data(model.index(1), Model::ZQComboBoxModel::TextRole).toString(),
            QStringLiteral("Portugu\u00eas"));
        QCOMPARE(model.data(model.index(0), Model::ZQComboBoxModel::ImageRole).toString(),
            QStringLiteral(":/engFlag.png"));
        QCOMPARE(model.data(model.index(1), Model::ZQComboBoxModel::ImageRole).toString(),
            QStringLiteral(":/portoFlag.png"));
        QCOMPARE(model.data(model.index(2), Model::ZQComboBoxModel::ImageRole).toString(), QString());
        // Without a main window nothing applies.
        model.SetInitialLanguageId(index == 2 ? 0 : 2);
        model.Apply();
        QCOMPARE(m_core.count(CORE_CHANGE_LANG), 0);
    }

    void newsLanguages_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<int>("index");
        // The null string means that nothing is stored at all, and the test then skips writing the
        // key.
        QTest::newRow("none") << QString() << 0;
        QTest::newRow("rus") << QStringLiteral("rus") << 2;
        // A stored code that is not in the list falls back to entry 0, the default language.
        QTest::newRow("a feed that is gone") << QStringLiteral("klingon") << 0;
    }

    void newsLanguages()
    {
        QFETCH(QString, stored);
        QFETCH(int, index);
        if (!stored.isNull())
            m_newsLive.SetProperty<QString>(1, 1, stored);
        // Built after the value is stored, because it copies the news container at this point.
        settings::SettingsModel settingsModel;
        Model::NewsLangModel model(&settingsModel);
        QCOMPARE(model.rowCount(), 8);
        QCOMPARE(model.GetDefaultCurrentItem(), index);
        QCOMPARE(model.data(model.index(0), Model::ZQComboBoxModel::TextRole).toString(),
            QStringLiteral("Default language"));
        QCOMPARE(model.data(model.index(3), Model::ZQComboBoxModel::TextRole).toString(),
            QStringLiteral("Dow Jones (Russian+English)"));
        model.SetDefaultCurrentItem(3);
        // Choosing an entry writes its code into the settings model: entry 3 is "rus_eng".
        QCOMPARE(settingsModel.getNewsLanguage(), QStringLiteral("rus_eng"));
        model.SetDefaultCurrentItem(8);
        // The list ends at 7, so 8 is ignored and the choice stays at 3.
        QCOMPARE(model.GetDefaultCurrentItem(), 3);
    }

    void loadedSettingsReachTheModules_data()
    {
        QTest::addColumn<bool>("game");
        QTest::addColumn<QStringList>("events");
        // The text is built by EventRecord: the event's code, a space and its name.
        QTest::newRow("outside game mode") << false << QStringList { QStringLiteral("3580 ZqProxySettings") };
        QTest::newRow("game mode") << true << QStringList();
    }

    // A login's loaded settings reach the modules at once, and outside game mode the proxy too.
    void loadedSettingsReachTheModules()
    {
        QFETCH(bool, game);
        QFETCH(QStringList, events);
        ShellTest::SendGameMode<CModule>(Shell(), game);
        // Only the messages of the load itself are to be counted, so those of the switch to game
        // mode are dropped.
        m_core.clear();
        Shell().LoadUserData(QStringLiteral("demo"));
        // Switched off again before the checks, so that a failed check does not leave the shared
        // module in game mode.
        ShellTest::SendGameMode<CModule>(Shell(), false);
        // One set message to each of four objects would give this count; for the news module that
        // is checked below.
        QCOMPARE(m_core.count(CORE_SET_PROPERTY_CONTAINER), 4);
        QCOMPARE(m_core.count(CORE_SET_PROPERTY_CONTAINER, m_news), 1);
        QStringList emitted;
        // Takes the recorded events, which EventRecord turned into text when they were sent.
        for (const auto& m : m_core.take(CORE_EMIT_EVENT))
            emitted << QString::fromLatin1(m.record);
        QCOMPARE(emitted, events);
    }

    // Applying another language asks before closing, hands the item to the core and starts the
    // program again through the launcher, with the zone the process was started with.
    void applyingALanguageRestarts()
    {
        // Apply does nothing without a main window, so this test needs a real one.
        QCOMPARE(::ReceiveMessage(nullptr, CORE_START_MAIN_WINDOW, 0, 0), 0);
        QVERIFY(Shell().GetMainWindow());
        QStringList started;
        QString zone = QStringLiteral("unset");
        // Stands in for starting a process: it notes the command line and the zone and reports
        // success, so no second program runs.
        Gui::MainWindow::SetLauncher([&](const QString& program, const QStringList& arguments,
                                         const QProcessEnvironment& environment) {
            started << program << arguments;
            // The fallback text tells a missing TZ apart from one that is set but empty.
            zone = environment.value(QStringLiteral("TZ"), QStringLiteral("unset"));
            return true;
        });
        m_languages.clear();
        AddLanguage("English", u"English", false);
        AddLanguage("Russian", u"\u0420\u0443\u0441\u0441\u043a\u0438\u0439", true);
        AddLanguage("Spanish", u"Espa\u00f1ol", false);
        Model::LanguagesListModel model;
        QCOMPARE(model.GetInitialLanguageId(), 1);
        model.Apply();
        // The language in use is still the chosen one, so Apply neither asks nor sends anything.
        QCOMPARE(m_core.count(CORE_CHANGE_LANG), 0);
        model.SetInitialLanguageId(2);
        bool asked = false;
        // Set up before Apply, because the question is asked inside it and has to be answered
        // there. Once the form is answered with ContinueWork, the change goes ahead.
        ShellTest::WhenShown<Gui::FormConfirmExit>(
            [](Gui::FormConfirmExit* form) { form->ContinueWork(); }, &asked);
        model.Apply();
        QVERIFY(asked);
        const auto changes = m_core.take(CORE_CHANGE_LANG);
        QCOMPARE(int(changes.size()), 1);
        // The item sent is the chosen one, index 2, with its internal name and not the one on
        // display.
        QCOMPARE(QByteArray(changes[0].as<coreLanguageItem>().name), QByteArray("Spanish"));
        QCOMPARE(started.value(0), QCoreApplication::applicationFilePath());
        // The first argument is the program itself, so the comparison starts after it: the new
        // process gets the same arguments as this one.
        QCOMPARE(started.mid(1), QCoreApplication::arguments().mid(1));
        // The expected zone comes from ZQ_TEST_START_TZ. When that is not set, the new process
        // must not be given a TZ at all.
        QCOMPARE(zone, qEnvironmentVariable("ZQ_TEST_START_TZ", QStringLiteral("unset")));
        QCOMPARE(m_core.count(CORE_MAIN_WINDOW_IS_CLOSING), 1);
        // The window is hidden rather than deleted at this point, so the shell can still return
        // it.
        QVERIFY(!Shell().GetMainWindow()->isVisible());
    }
};

QTEST_MAIN(tst_Settings)
#include "tst_settings.moc"

/*
 * Drives the configuration dialogs offscreen against a real CCore built afresh for each test in a
 * temporary folder tree. A test calls a dialog method or clicks a button, and any modal window
 * this opens blocks the test inside a nested event loop, where the timer of ModalAnswerer finds
 * the window, answers it and records its text. The tests then compare the rows shown in the
 * dialog, the files on disk and the core's own configuration list, which change at different
 * moments. The answers must therefore be queued before the call that opens the window.
 */
#include "api/coremessages.h"
#include "core/dialogs/cmyconfigdialog.h"
#include "core/dialogs/cmynameconfig.h"
#include "core/dialogs/ctreewidget.h"
#include "core/host/ccore.h"

#include <QApplication>
#include <QComboBox>
#include <QDesktopServices>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSpinBox>
#include <QTimer>
#include <QTreeWidget>
#include <QtTest>
#include <xercesc/util/PlatformUtils.hpp>

#include <deque>
#include <memory>

namespace {
// ZQ_FIXTURE_DIR is a string literal joined at compile time, so FixtureAlpha gives that folder
// followed by /libFixtureAlpha.so.
QString fixture(const char* target)
{
    return QStringLiteral(ZQ_FIXTURE_DIR "/lib%1.so").arg(QLatin1String(target));
}

// An unreadable or missing file reads as an empty array, so a contains() check on it simply fails.
QByteArray readAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Flattens a list to one string per top-level row, name and version separated by a space, as in
// "alpha 1.0.0". One comparison then covers content, order and row count.
QStringList rows(const QTreeWidget* list)
{
    QStringList out;
    for (int i = 0; i < list->topLevelItemCount(); ++i)
        out << list->topLevelItem(i)->text(0) + QLatin1Char(' ') + list->topLevelItem(i)->text(1);
    return out;
}

// What to do with the next modal window: a name for the name dialog, or a key for a box.
struct Answer
{
    // The defaults matter: an Answer left untouched presses Return in a message box, or enters an
    // empty name with version 1.0.0 in the name dialog.
    QString name;
    int major = 1, middle = 0, minor = 0;
    Qt::Key key = Qt::Key_Return;
};
} // namespace

// Answers the modal windows the dialog opens, in turn, and keeps the texts of the boxes.
class ModalAnswerer : public QObject
{
    Q_OBJECT
public:
    // Consumed from the front, one entry per window. When the queue is empty a default Answer is
    // used, so a test that just confirms a question need not queue anything.
    std::deque<Answer> answers;
    QStringList boxes;

    ModalAnswerer()
    {
        // The timer keeps firing inside the nested event loop of a modal window, which is the one
        // place where code can run while the test itself waits for that window to close.
        m_timer.setInterval(5);
        connect(&m_timer, &QTimer::timeout, this, &ModalAnswerer::answer);
        m_timer.start();
    }

private slots:
    void answer()
    {
        QWidget* modal = QApplication::activeModalWidget();
        // The property stops a window that is still closing at the next tick from being answered
        // twice, which would use up the answer meant for the next window. The configuration dialog
        // is passed over because the test operates it itself.
        if (!modal || modal->property("answered").toBool() || qobject_cast<CMyConfigDialog*>(modal))
            return;
        modal->setProperty("answered", true);
        const Answer a = answers.empty() ? Answer() : answers.front();
        if (!answers.empty())
            answers.pop_front();
        if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            // Recorded before the key press, since the key closes the box.
            boxes << box->windowTitle() + QStringLiteral(": ") + box->text();
            QTest::keyClick(box, a.key);
        } else if (auto* name = qobject_cast<CmyNameConfig*>(modal)) {
            name->lineEdit1->setText(a.name);
            name->spinMajor->setValue(a.major);
            name->spinMidle->setValue(a.middle);
            name->spinMinor->setValue(a.minor);
            // Clicking the button instead of calling accept() runs whatever the dialog connects to
            // Ok.
            name->buttonOk->click();
        }
    }

private:
    QTimer m_timer;
};

// A dialog whose file choice is given by the test.
class ChoosingDialog : public CMyConfigDialog
{
public:
    QString chosen;

protected:
    // Replaces the file choice, so AddModule() runs without opening a file dialog that the
    // answerer does not know how to answer.
    QString ChooseModuleFile() override { return chosen; }
};

// The configuration dialogs offscreen, against a real core whose configuration folder is a
// temporary one.
class tst_ConfigDialogs : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_home;
    // Declared before m_core so that, even without cleanup(), the core is destroyed first and its
    // folder tree still exists while it shuts down.
    std::unique_ptr<QTemporaryDir> m_root;
    std::unique_ptr<CCore> m_core;

    QString etc() const { return m_root->path() + QStringLiteral("/user/etc"); }
    // Finds a row by the name in its first column and returns null when there is none.
    QTreeWidgetItem* configRow(CMyConfigDialog& d, const QString& name)
    {
        for (int i = 0; i < d.listConfig->topLevelItemCount(); ++i) {
            if (d.listConfig->topLevelItem(i)->text(0) == name)
                return d.listConfig->topLevelItem(i);
        }
        return nullptr;
    }

private slots:
    void initTestCase();
    void cleanupTestCase() { xercesc::XMLPlatformUtils::Terminate(); }
    void init();
    void cleanup();

    void opening();
    void languageItemsAreUserItems();
    void addConfiguration();
    void editConfigurationIsSelectedOnOk();
    void deleteThenCancel();
    void questionKeys_data();
    void questionKeys();
    void addModules_data();
    void addModules();
    void addValidModule();
    void help();
    void shownByTheCore();
};

void tst_ConfigDialogs::initTestCase()
{
    // Xerces has to be initialised before its first parser is used; cleanupTestCase() makes the
    // matching Terminate call after the last test.
    xercesc::XMLPlatformUtils::Initialize();
    QVERIFY(m_home.isValid());
    // Both variables point into a temporary folder, so code that looks up user folders through
    // them stays out of the real home directory.
    qputenv("HOME", m_home.path().toLocal8Bit());
    qputenv("XDG_DATA_HOME", (m_home.path() + QStringLiteral("/xdg")).toLocal8Bit());
}

// Builds the folder tree first and the core second, because the core reads the module folder and
// the language file during the calls at the end. The resulting configuration holds two items, the
// alpha module and the English language file, and the other tests count on exactly these.
void tst_ConfigDialogs::init()
{
    m_root = std::make_unique<QTemporaryDir>();
    QVERIFY(QDir().mkpath(m_root->path() + QStringLiteral("/PlugIns")));
    QVERIFY(QDir().mkpath(m_root->path() + QStringLiteral("/Resources/l10n")));
    QVERIFY(QDir().mkpath(etc()));
    QVERIFY(QFile::copy(fixture("FixtureAlpha"), m_root->path() + QStringLiteral("/PlugIns/libA_alpha.so")));
    QFile lng(m_root->path() + QStringLiteral("/Resources/l10n/English.lng"));
    QVERIFY(lng.open(QIODevice::WriteOnly));
    // Language and ZONE together form the item name English-CTranslateMainGui, and Version
    // supplies the 1.2.3 shown beside it.
    lng.write("[Set]\nLanguage=English\nZONE=CTranslateMainGui\nVersion=1.2.3\n");
    lng.close();
    m_core = std::make_unique<CCore>();
    m_core->folders().setCurrentDir();
    // The folder roots must be redirected before ReadConfiguration(), which would otherwise work
    // on folders outside the temporary tree.
    m_core->folders().manager().SetPreffix(m_root->path());
    m_core->folders().manager().SetPreffixData(m_root->path() + QStringLiteral("/Resources"));
    m_core->folders().manager().SetHomeTavrin(m_root->path() + QStringLiteral("/user"));
    m_core->ReadConfiguration();
    m_core->ReadLocalization();
    m_core->FillTranslateInfo();
    QVERIFY(m_core->configurations().current());
}

void tst_ConfigDialogs::cleanup()
{
    // The core goes before the folder tree it was pointed at.
    m_core.reset();
    m_root.reset();
}

void tst_ConfigDialogs::opening()
{
    CMyConfigDialog d;
    QCOMPARE(d.windowTitle(), QStringLiteral("Configurations"));
    QCOMPARE(d.buttonOk->text(), QStringLiteral("Ok"));
    QCOMPARE(rows(d.listConfig), QStringList({ "QuorvelTerminal 2.4.2" }));
    QVERIFY(d.m_qbDelConfig->isEnabled());
    QVERIFY(d.m_qbEditConfig->isEnabled());
    QCOMPARE(d.comboBox3->currentText(), QStringLiteral("QuorvelTerminal"));
    QVERIFY(rows(d.listViewItems).contains(QStringLiteral("alpha 1.0.0")));

    // The selected configuration's row is painted red.
    d.SetNextLoadConfig();
    // The text colour passed in is black, so the red that comes back can only have been set by
    // rowOptions().
    QStyleOptionViewItem plain;
    plain.palette.setColor(QPalette::Text, Qt::black);
    const QModelIndex index = d.listConfig->model()->index(0, 0);
    QCOMPARE(d.listConfig->rowOptions(plain, index).palette.color(QPalette::Text), QColor(Qt::red));
}

void tst_ConfigDialogs::languageItemsAreUserItems()
{
    CMyConfigDialog d;
    QCOMPARE(rows(d.listViewItems), QStringList({ "English-CTranslateMainGui 1.2.3", "alpha 1.0.0" }));
    QTreeWidgetItem* language = d.listViewItems->topLevelItem(0);
    QTreeWidgetItem* module = d.listViewItems->topLevelItem(1);
    d.listViewItems->setCurrentItem(module);
    // The slot is called directly with the row, and the Delete button follows the kind of item:
    // disabled for a module, enabled for a language file.
    d.changeModulePos(module, 0);
    QVERIFY(!d.m_qbDelItem->isEnabled());
    d.listViewItems->setCurrentItem(language);
    d.changeModulePos(language, 0);
    QVERIFY(d.m_qbDelItem->isEnabled());

    ModalAnswerer answerer;
    // Returns only after the answerer has closed the question; with no answer queued it presses
    // Return, which confirms the deletion.
    d.DeleteModule();
    QCOMPARE(
        answerer.boxes, QStringList({ "Delete module: Do you want to delete English-CTranslateMainGui ?" }));
    QCOMPARE(rows(d.listViewItems), QStringList({ "alpha 1.0.0" }));
    // Only the working copy lost it.
    QCOMPARE(m_core->configurations().current()->count(), 2);
}

void tst_ConfigDialogs::addConfiguration()
{
    CMyConfigDialog d;
    ModalAnswerer answerer;
    // The fields are name, major, middle and minor; the key keeps its default.
    answerer.answers.push_back({ QStringLiteral("Test"), 3, 1, 4 });
    d.AddConfig();
    QCOMPARE(rows(d.listConfig), QStringList({ "QuorvelTerminal 2.4.2", "Test 3.1.4" }));
    // Adding changes just the dialog's working copy. The file and the entry in the core's list
    // appear when Ok is clicked below.
    QVERIFY(!QFile::exists(etc() + QStringLiteral("/Test.xml")));
    // A second configuration of the same name is dropped without a word.
    answerer.answers.push_back({ QStringLiteral("Test"), 9, 9, 9 });
    d.AddConfig();
    QCOMPARE(rows(d.listConfig), QStringList({ "QuorvelTerminal 2.4.2", "Test 3.1.4" }));
    QVERIFY(answerer.boxes.isEmpty());
    d.buttonOk->click();
    QCOMPARE(d.result(), int(QDialog::Accepted));
    QVERIFY(QFile::exists(etc() + QStringLiteral("/Test.xml")));
    QVERIFY(m_core->configurations().isExistName(QStringLiteral("Test")));
}

void tst_ConfigDialogs::editConfigurationIsSelectedOnOk()
{
    CMyConfigDialog d;
    ModalAnswerer answerer;
    // The answer renames the existing configuration and changes its version, so the list still has
    // a single row afterwards instead of an old and a new one.
    answerer.answers.push_back({ QStringLiteral("Mine"), 2, 5, 0 });
    d.listConfig->setCurrentItem(configRow(d, QStringLiteral("QuorvelTerminal")));
    d.EditConfig();
    QCOMPARE(rows(d.listConfig), QStringList({ "Mine 2.5.0" }));
    d.buttonOk->click();
    QCOMPARE(m_core->configurations().selectedName(), QStringLiteral("Mine"));
    // The selection must reach the main configuration file as well as the core in memory, or the
    // next start would not find the renamed configuration.
    QVERIFY(readAll(etc() + QStringLiteral("/MainCfg.qxf")).contains("Mine"));
}

void tst_ConfigDialogs::deleteThenCancel()
{
    {
        // The inner scope destroys the first dialog before the second one is built, so the second
        // takes its rows from the core and not from leftovers of the first.
        CMyConfigDialog d;
        ModalAnswerer answerer;
        answerer.answers.push_back({ QStringLiteral("Test"), 1, 0, 0 });
        d.AddConfig();
        d.buttonOk->click();
    }
    QVERIFY(QFile::exists(etc() + QStringLiteral("/Test.xml")));
    CMyConfigDialog d;
    ModalAnswerer answerer;
    d.listConfig->setCurrentItem(configRow(d, QStringLiteral("Test")));
    d.DeleteConfig();
    QCOMPARE(answerer.boxes, QStringList({ "Delete configuration: Do you want to delete Test ?" }));
    QCOMPARE(rows(d.listConfig), QStringList({ "QuorvelTerminal 2.4.2" }));
    // The file is gone as soon as the question is confirmed, while the dialog is still open.
    // Cancel then leaves the configuration in the core's list.
    QVERIFY(!QFile::exists(etc() + QStringLiteral("/Test.xml")));
    d.buttonCancel->click();
    QCOMPARE(d.result(), int(QDialog::Rejected));
    QVERIFY(m_core->configurations().isExistName(QStringLiteral("Test")));
}

void tst_ConfigDialogs::questionKeys_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("rowsLeft");
    QTest::newRow("Escape answers Cancel") << int(Qt::Key_Escape) << 1;
    QTest::newRow("Return answers OK") << int(Qt::Key_Return) << 0;
}

void tst_ConfigDialogs::questionKeys()
{
    QFETCH(int, key);
    QFETCH(int, rowsLeft);
    CMyConfigDialog d;
    ModalAnswerer answerer;
    Answer a;
    // The key travels through the data table as an int, since Qt::Key itself is not used as a
    // column type here.
    a.key = Qt::Key(key);
    answerer.answers.push_back(a);
    d.DeleteConfig();
    QCOMPARE(d.listConfig->topLevelItemCount(), rowsLeft);
}

void tst_ConfigDialogs::addModules_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QStringList>("boxes");
    // Uses m_home and not m_root because Qt Test calls a data function before init() has run for
    // its rows, and init() replaces m_root for each row.
    const QString folder = m_home.path() + QStringLiteral("/modules");
    QDir().mkpath(folder);
    QFile::copy(fixture("FixtureAlpha"), folder + QStringLiteral("/LIBA_ALPHA.SO"));
    QFile::copy(fixture("FixtureVersion7"), folder + QStringLiteral("/libV7.so"));
    QFile::copy(fixture("FixtureNoReceive"), folder + QStringLiteral("/libNoRecv.so"));
    QFile text(folder + QStringLiteral("/libText.so"));
    text.open(QIODevice::WriteOnly);
    text.write("not a library\n");
    text.close();
    // The file is a copy of the alpha module that the configuration already lists as
    // libA_alpha.so. The names differ only in case, and that still counts as the same item.
    QTest::newRow("already an item, other case") << folder
            + "/LIBA_ALPHA.SO" << QStringList { "Warning!: Library LIBA_ALPHA.SO already exists in config" };
    QTest::newRow("another core version")
        << folder + "/libV7.so" << QStringList { "Warning!: Library libV7.so cannot be loaded" };
    QTest::newRow("no ReceiveMessage")
        << folder + "/libNoRecv.so" << QStringList { "Warning!: Library libNoRecv.so cannot be loaded" };
    // This file fails while it is being loaded, which gives one box with the full path, and is
    // then refused, which gives a second box with the bare file name.
    QTest::newRow("no library") << folder + "/libText.so"
                                << QStringList { "Warning: Library " + folder + "/libText.so not loading",
                                       "Warning!: Library libText.so cannot be loaded" };
}

void tst_ConfigDialogs::addModules()
{
    QFETCH(QString, file);
    QFETCH(QStringList, boxes);
    ChoosingDialog d;
    ModalAnswerer answerer;
    // Two default answers cover the row with the most boxes; the rows with one box leave the
    // second unused.
    answerer.answers.resize(2);
    d.chosen = file;
    const QStringList before = rows(d.listViewItems);
    d.AddModule();
    // Keeps processing events until the recorded boxes match or the wait runs out, so a box that
    // is answered slightly later still counts.
    QTRY_COMPARE(answerer.boxes, boxes);
    QCOMPARE(rows(d.listViewItems), before);
}

void tst_ConfigDialogs::addValidModule()
{
    const QString folder = m_home.path() + QStringLiteral("/valid");
    QDir().mkpath(folder);
    QVERIFY(QFile::copy(fixture("FixtureBeta"), folder + QStringLiteral("/libB_beta.so")));
    ChoosingDialog d;
    d.chosen = folder + QStringLiteral("/libB_beta.so");
    d.AddModule();
    QCOMPARE(rows(d.listViewItems),
        QStringList({ "English-CTranslateMainGui 1.2.3", "alpha 1.0.0", "beta 1.0.0" }));
    // The added module becomes the current row, which the next step relies on when it passes
    // currentItem().
    QCOMPARE(d.listViewItems->currentItem()->text(0), QStringLiteral("beta"));
    d.changeModulePos(d.listViewItems->currentItem(), 0);
    QVERIFY(!d.m_qbDelItem->isEnabled());
    // An empty choice adds nothing.
    d.chosen.clear();
    d.AddModule();
    QCOMPARE(d.listViewItems->topLevelItemCount(), 3);
    d.buttonOk->click();
    // The module is written to the configuration file once Ok is clicked, under its own file name.
    QVERIFY(readAll(etc() + QStringLiteral("/QuorvelTerminal.xml")).contains("libB_beta.so"));
}

// Receives the pages handed to the desktop.
class PageCatcher : public QObject
{
    Q_OBJECT
public:
    QList<QUrl> opened;
public slots:
    // Must remain a slot with this exact name, because setUrlHandler() receives it as the string
    // "open" and finds it through the meta-object system.
    void open(const QUrl& url) { opened << url; }
};

void tst_ConfigDialogs::help()
{
    const QString folder = m_root->path() + QStringLiteral("/Resources/help/English");
    QVERIFY(QDir().mkpath(folder));
    QFile page(folder + QStringLiteral("/conf_new.htm"));
    // An empty page will do, since the test compares the address that is opened and not the
    // content.
    QVERIFY(page.open(QIODevice::WriteOnly));
    page.close();
    PageCatcher catcher;
    QDesktopServices::setUrlHandler(QStringLiteral("file"), &catcher, "open");
    CMyConfigDialog d;
    d.buttonHelp->click();
    CmyNameConfig name;
    name.buttonHelp->click();
    // The handler is registered for the whole process, so it is removed while the catcher still
    // exists; later file links would otherwise go on being routed to it.
    QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
    const QUrl expected = QUrl::fromLocalFile(folder + QStringLiteral("/conf_new.htm"));
    // Two equal entries: the configuration dialog and the name dialog open the same page.
    QCOMPARE(catcher.opened, QList<QUrl>({ expected, expected }));
}

void tst_ConfigDialogs::shownByTheCore()
{
    // Must be queued before the message is sent, because the message does not return until the
    // dialog closes. The dialog's event loop runs the lambda, which clicks Cancel and so lets the
    // call come back.
    QTimer::singleShot(0, [] {
        auto* d = qobject_cast<CMyConfigDialog*>(QApplication::activeModalWidget());
        QVERIFY(d);
        d->buttonCancel->click();
    });
    QCOMPARE(m_core->ReceiveMessageCore(m_core.get(), CORE_SHOW_DIALOG_CONFIG, 0, 0), 0);
}

QTEST_MAIN(tst_ConfigDialogs)
#include "tst_configdialogs.moc"

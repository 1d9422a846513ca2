// The main window's information pages in a real core of this process with the fixture dealing
// module: which pages stand beside Home by interface language (a Russian language file of the
// test's own) and level, with the fixture's demo account logged in, or its real-money account
// logged in through the login form.

#include "api/coremessages.h"
#include "api/dealingmessages.h"
#include "api/languagemessages.h"
#include "api/mainwindowmessages.h"
#include "core/host/ccore.h"
#include "testsupport/fixtures/fixturedealing.h"
#include "testsupport/inprocesscore.h"

#include <QDir>
#include <QFile>
#include <QMainWindow>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

// Packs a pointer into the integer that a message parameter carries. The type is lost on the way,
// so the pointee must match what the message expects and stay alive until Send returns, as the
// locals "window" and "name" do.
template <class T> ZQ_WPARAM P(T* p)
{
    return reinterpret_cast<ZQ_WPARAM>(p);
}

// True only when the file opens and the whole array is accepted. A short write or an error (-1)
// differs from the array's size and gives false.
bool WriteFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

} // namespace

// One core and one main window serve all the rows. Each row of tabOrder picks a language, logs an
// account in, compares the page titles and then removes the account again, because the next row
// starts from the state it leaves.
class tst_InfoPagesRun : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void tabOrder_data();
    void tabOrder();

private:
    QStringList Titles() const;
    QObject* LoginForm() const;

    QTemporaryDir m_home;
    // Declared after m_home, so it is destroyed first and the temporary folder outlives the core
    // that uses it.
    std::unique_ptr<ZqTest::InProcessCore> m_core;
    void* m_shell = nullptr;
    void* m_dealing = nullptr;
    QMainWindow* m_window = nullptr;
};

void tst_InfoPagesRun::initTestCase()
{
    // The environment is set before the core exists, so that paths derived from the home and data
    // folders lead into the temporary folder and not to the user's own files.
    qputenv("HOME", m_home.path().toLocal8Bit());
    qputenv("XDG_DATA_HOME", (m_home.path() + QStringLiteral("/data")).toLocal8Bit());
    qputenv("ZQ_FIXTURE_STAY", "1");
    const QString l10n = m_home.filePath(QStringLiteral("Resources/l10n"));
    QVERIFY(QDir().mkpath(l10n));
    QVERIFY(WriteFile(
        l10n + QStringLiteral("/English.lng"), "[Set]\nLanguage=English\nZONE=CTranslateMainGui\n"));
    // The file has a header and no translated strings, which is why the rows expect the same
    // English titles in both languages. The name "Russian" must match the one tabOrder sends with
    // CORE_CHANGE_LANG.
    QVERIFY(WriteFile(l10n + QStringLiteral("/Russian.lng"),
        "[Set]\nLanguage=Russian\nLanguageName=Русский\nZONE=CTranslateMainGui\nCODEC=UTF-8\n"));
    m_core = std::make_unique<ZqTest::InProcessCore>();
    // Both prefixes must point at the temporary folder before ReadLocalization, which is meant to
    // find the two language files just written.
    m_core->get()->folders().manager().SetPreffix(m_home.path());
    m_core->SetDataPrefix(m_home.filePath(QStringLiteral("Resources")));
    m_core->get()->ReadLocalization();
    QCOMPARE(m_core->Load({ QStringLiteral(ZQ_SHELL_MODULE), QStringLiteral(ZQ_DEALING_FIXTURE) }), 0);
    m_core->get()->FillTranslateInfo();
    m_core->StartObjects();
    QVERIFY(m_core->StartMainWindow());
    m_shell = m_core->Interface("MAINWINDOW", "QUORVEL", "quorvelMainWindow");
    m_dealing = m_core->Interface("DEALING", "QUORVEL", "VantorDealingQuorvel");
    QVERIFY(m_shell && m_dealing);
    // The shell fills this pointer through its address. If it stays null, qobject_cast gives null
    // too and the check on m_window stops the run.
    QWidget* window = nullptr;
    QCOMPARE(ZqTest::InProcessCore::Send(m_shell, MWI_GET_WINDOW_HANDLE, P(&window), 0), 0);
    m_window = qobject_cast<QMainWindow*>(window);
    QVERIFY(m_window);
    m_window->resize(1022, 700);
    // LoginForm counts only visible widgets, and a child is not visible until its window is shown.
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window));
}

void tst_InfoPagesRun::cleanupTestCase()
{
    // Null if initTestCase ends before it creates the core.
    if (m_core)
        m_core->Stop();
}

// Reads the titles afresh on each call, so it can be polled while pages come and go. The result is
// empty when no tab widget starts with Home.
QStringList tst_InfoPagesRun::Titles() const
{
    QStringList titles;
    // The main window's page tabs: the tab widget holding Home.
    for (auto* tabs : m_window->findChildren<QTabWidget*>()) {
        QStringList list;
        for (int i = 0; i < tabs->count(); ++i)
            list << tabs->tabText(i);
        // value(0) gives an empty string for a tab widget without pages, where an index would be
        // out of range.
        if (list.value(0) == QLatin1String("Home"))
            return list;
    }
    return titles;
}

// Null also when the form exists but is hidden, so tabOrder can take null as "logged in" and a
// result as "logged out".
QObject* tst_InfoPagesRun::LoginForm() const
{
    // The shell's classes live in its own library: the form is found by class name.
    for (QWidget* child : m_window->findChildren<QWidget*>())
        if (child->inherits("MainGui::FormAuthorization") && child->isVisible())
            return child;
    return nullptr;
}

void tst_InfoPagesRun::tabOrder_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("level");
    QTest::addColumn<int>("accountType");
    QTest::addColumn<QStringList>("tabs");
    const QString home = QStringLiteral("Home");
    const QString academy = QStringLiteral("Academy");
    const QString analytics = QStringLiteral("Analytics");
    // Academy depends on the language and Analytics on the level. For example, Russian at level 3
    // with account type 1 gives Home, Academy, Analytics; English drops Academy, and level 1 drops
    // Analytics.
    QTest::newRow("English 1 demo") << "English" << 1 << 1 << QStringList({ home });
    QTest::newRow("English 3 demo") << "English" << 3 << 1 << QStringList({ home, analytics });
    // The demo rows at level 5 use account type 2. It takes the same path as type 1, since
    // tabOrder branches only on type 0.
    QTest::newRow("English 5 demo") << "English" << 5 << 2 << QStringList({ home, analytics });
    QTest::newRow("Russian 1 demo") << "Russian" << 1 << 1 << QStringList({ home, academy });
    QTest::newRow("Russian 3 demo") << "Russian" << 3 << 1 << QStringList({ home, academy, analytics });
    QTest::newRow("Russian 5 demo") << "Russian" << 5 << 2 << QStringList({ home, academy, analytics });
    // With the level 3 rows this pins the boundary: no Analytics at 2, Analytics at 3.
    QTest::newRow("English 2 demo") << "English" << 2 << 1 << QStringList({ home });
    // A real-money account (type 0) has the account types page, always last.
    const QString types = QStringLiteral("Prospects for the development");
    QTest::newRow("English 1 real") << "English" << 1 << 0 << QStringList({ home, types });
    QTest::newRow("English 3 real") << "English" << 3 << 0 << QStringList({ home, analytics, types });
    QTest::newRow("English 5 real") << "English" << 5 << 0 << QStringList({ home, analytics, types });
    QTest::newRow("Russian 1 real") << "Russian" << 1 << 0 << QStringList({ home, academy, types });
    QTest::newRow("Russian 3 real") << "Russian" << 3 << 0
                                    << QStringList({ home, academy, analytics, types });
    QTest::newRow("Russian 5 real") << "Russian" << 5 << 0
                                    << QStringList({ home, academy, analytics, types });
}

void tst_InfoPagesRun::tabOrder()
{
    QFETCH(QString, language);
    QFETCH(int, level);
    QFETCH(int, accountType);
    QFETCH(QStringList, tabs);
    const QByteArray name = language.toLatin1();
    QCOMPARE(ZqTest::InProcessCore::Send(m_core->get(), CORE_CHANGE_LANG, P(name.constData()), 0), 0);
    if (accountType != 0) {
        // Here the level is set before the login, the reverse of the real-money path below.
        QCOMPARE(ZqTest::InProcessCore::Send(m_shell, MWI_SWITCH_TO_LEVEL, level, 0), 0);
        ZqTest::InProcessCore::Send(m_dealing, FIXTURE_DEALING_LOGIN, 1, 0);
        ZqTest::InProcessCore::Send(
            m_dealing, FIXTURE_DEALING_EMIT_ACCOUNT, ZqDealingAddAccount, accountType);
        // Retries while events are processed, so the pages may appear some time after the account
        // message.
        QTRY_COMPARE(Titles(), tabs);
        // Uses the same account type as the add above, so that the account is gone before the next
        // row.
        ZqTest::InProcessCore::Send(
            m_dealing, FIXTURE_DEALING_EMIT_ACCOUNT, ZqDealingDelAccount, accountType);
        return;
    }
    // The fixture's login service logs a real-money account in at level 1; the level follows.
    QObject* form = nullptr;
    // The inner parentheses hold an assignment: each retry looks the form up again, and the last
    // result stays in "form".
    QTRY_VERIFY((form = LoginForm()));
    // The login is not sent until the status reads 0. A property that does not exist would also
    // convert to 0.
    QTRY_COMPARE(form->property("status").toInt(), 0);
    // Called by name because the form's class is not linked into the test. The call returns false
    // when no invokable method takes these two strings.
    QVERIFY(QMetaObject::invokeMethod(
        form, "LoginClicked", Q_ARG(QString, QStringLiteral("alpha")), Q_ARG(QString, QStringLiteral("pw"))));
    // The form's disappearance is the sign that the login is through; only then is the level
    // changed.
    QTRY_VERIFY(!LoginForm());
    QCOMPARE(ZqTest::InProcessCore::Send(m_shell, MWI_SWITCH_TO_LEVEL, level, 0), 0);
    QTRY_COMPARE(Titles(), tabs);
    ZqTest::InProcessCore::Send(m_dealing, FIXTURE_DEALING_EMIT_ACCOUNT, ZqDealingDelAccount, 0);
    // The visible form marks the end of the logout, so the titles below are compared once, without
    // retries.
    QTRY_VERIFY(LoginForm());
    // The logout takes every page but Home away.
    QCOMPARE(Titles(), QStringList({ QStringLiteral("Home") }));
}

QTEST_MAIN(tst_InfoPagesRun)
#include "tst_infopagesrun.moc"

// The quotes table as a highlighted element of new users: the module's highlight manager on the
// kit's fake core registers the open view in "TableGroup" at levels 1 and 2 once the event loop
// has run, and a press of the table holds for the account across a restart.

#include "api/folderrecords.h"
#include "api/windowcomponentmessages.h"
#include "framework/highlight/highlightgroup.h"
#include "framework/highlight/highlightitem.h"
#include "framework/highlight/highlightproperties.h"
#include "modules/quotes/highlight/highlightmanager.h"
#include "modules/quotes/highlight/highlightmodel.h"
#include "modules/quotes/tests/quotestablefixture.h"
#include "modules/quotes/view/table.h"

#include <QProcess>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QtTest>

#include <memory>

using namespace QuotesTable;

namespace {

// Runs xmllint on the file and returns its trimmed standard output. If the tool cannot start or
// takes over ten seconds, the marker text comes back, which matches no expected value and so makes
// the comparison fail readably.
QString XPath(const QString& file, const QString& expression)
{
    QProcess lint;
    lint.start(QStringLiteral("xmllint"), { QStringLiteral("--xpath"), expression, file });
    if (!lint.waitForFinished(10000))
        return QStringLiteral("<xmllint did not finish>");
    return QString::fromUtf8(lint.readAllStandardOutput()).trimmed();
}

// Asks the module each time, because stopping the module drops the manager and a new start makes
// another one. A result kept across a restart would be out of date.
std::shared_ptr<TableGui::HighlightManager> Manager()
{
    return Module()->GetHighlightManager();
}

// Null means that either the group or its item is absent, which the tests read as not registered.
zq_common::HighlightItem* TableItem()
{
    zq_common::HighlightGroup* group = Manager()->GetProperties()->FindGroup(QStringLiteral("TableGroup"));
    return group ? group->FindItem(QStringLiteral("tableController")) : nullptr;
}

} // namespace

// Levels given to SetLevel count from 1, while LevelIndex and the saved file count from 0, so
// level 2 appears as 1. All tests share one running module, and the logins use different account
// names so that the saved state of one does not reach another.
class tst_QuotesHighlight : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        m_fixture.Start(true);
        QVERIFY(Manager());
    }
    void cleanup()
    {
        // Does nothing if the test has closed the table already. The events are then drained so
        // that a registration still queued cannot run in the next test.
        CloseTable();
        QCoreApplication::processEvents();
    }
    void cleanupTestCase() { m_fixture.Stop(); }

    void levelTwoRegistersTheTableAfterTheLoop()
    {
        Login("first");
        OpenTable();
        QSignalSpy pressed(Manager().get(), &TableGui::HighlightManager::ItemPressed);
        Fixture::SetLevel(2);
        // The view's own look follows the level first; the registration waits for the loop.
        QCOMPARE(pressed.count(), 0);
        QVERIFY(!TableItem());
        // The polling runs the event loop, which is what lets the queued registration happen.
        QTRY_COMPARE(pressed.count(), 1);
        QCOMPARE(Manager()->GetProperties()->LevelIndex(), 1);
        QVERIFY(TableItem());
        QCOMPARE(TableItem()->Object(), static_cast<QObject*>(m_table));
        QVERIFY(Manager()->IsGroupHighlight(QStringLiteral("TableGroup")));
        TableGui::HighlightModel model(*Manager());
        QVERIFY(model.property("TableGroup").toBool());
        // One more pass of the loop must not apply the level again: one change gives one signal.
        QCoreApplication::processEvents();
        QCOMPARE(pressed.count(), 1);
    }

    void levelsAppliedPerChange_data()
    {
        QTest::addColumn<QList<int>>("levels");
        QTest::addColumn<bool>("withTable");
        QTest::addColumn<int>("applied");
        QTest::addColumn<bool>("registered");
        // Two changes made without a loop pass between them still give two passes, and the second
        // level, 1, has the table group, so the item is registered.
        QTest::newRow("3 then 1 in one pass") << QList<int> { 3, 1 } << true << 2 << true;
        // The level is applied twice as before, but with no open view there is nothing to
        // register.
        QTest::newRow("level 1, table closed") << QList<int> { 3, 1 } << false << 2 << false;
        QTest::newRow("level 4") << QList<int> { 4 } << true << 1 << false;
    }
    void levelsAppliedPerChange()
    {
        QFETCH(QList<int>, levels);
        QFETCH(bool, withTable);
        QFETCH(int, applied);
        QFETCH(bool, registered);
        // The row's tag serves as the account name, which gives every row an account with no
        // earlier press.
        Login(QTest::currentDataTag());
        OpenTable();
        if (!withTable)
            CloseTable();
        QSignalSpy pressed(Manager().get(), &TableGui::HighlightManager::ItemPressed);
        // Level 5 occurs in no row, so the first level of each row is a real change. Its own pass
        // is awaited and cleared from the spy before counting starts.
        Fixture::SetLevel(5);
        QTRY_COMPARE(pressed.count(), 1);
        pressed.clear();
        for (int level : levels)
            Fixture::SetLevel(level);
        QTRY_COMPARE(pressed.count(), applied);
        QCoreApplication::processEvents();
        QCOMPARE(pressed.count(), applied);
        // Every pass applied the latest level.
        QCOMPARE(Manager()->GetProperties()->LevelIndex(), levels.last() - 1);
        QCOMPARE(TableItem() != nullptr, registered);
        QCOMPARE(Manager()->IsGroupHighlight(QStringLiteral("TableGroup")), registered);
    }

    void pressedTableStaysPressedAfterARestart()
    {
        // A missing tool fails the test instead of skipping it, since the saved file could not be
        // checked.
        if (QStandardPaths::findExecutable(QStringLiteral("xmllint")).isEmpty())
            QFAIL("xmllint is not installed (package libxml2-utils)");
        Login("pressing");
        OpenTable();
        // Going through 3 makes 2 a real change whatever level was set before. The same pair is
        // used again after the restart.
        Fixture::SetLevel(3);
        Fixture::SetLevel(2);
        QTRY_VERIFY(TableItem());
        // Held by pointer so that it can be released before the module stops, as it refers to the
        // manager that the stop drops.
        auto model = std::make_unique<TableGui::HighlightModel>(*Manager());
        QVERIFY(model->GetTableGroup());
        QSignalSpy changed(model.get(), &TableGui::HighlightModel::StateChanged);
        TableItem()->ProcessClick();
        QCOMPARE(changed.count(), 1);
        QVERIFY(!model->GetTableGroup());
        model.reset();
        CloseTable();
        // Stopping drops the manager, which writes the account's file.
        QCOMPARE(Send(CORE_STOP_MODULE), 0);
        QVERIFY(!Manager());
        const QString file
            = m_fixture.Core().folder(ZqFoldUsers) + QStringLiteral("/pressing/HighlightProperties.qvd");
        // The file's level attribute counts from 0, so '1' is level 2. The press is stored twice:
        // the group is no longer highlighted, and its item is marked as pressed.
        QCOMPARE(
            XPath(file,
                QStringLiteral("string(/File/level[@level='1']/group[@name='TableGroup']/@IsHighlight)")),
            QStringLiteral("false"));
        QCOMPARE(XPath(file,
                     QStringLiteral(
                         "string(/File/level[@level='1']/group/item[@name='tableController']/@pressed)")),
            QStringLiteral("true"));
        QCOMPARE(Send(CORE_START_MODULE), 0);
        QVERIFY(Manager());
        // The login has to follow the start, because it is what ties the new manager to the
        // account whose press was saved.
        Login("pressing");
        OpenTable();
        Fixture::SetLevel(3);
        Fixture::SetLevel(2);
        QTRY_VERIFY(TableItem());
        QVERIFY(TableItem()->IsPressed());
        QVERIFY(!TableGui::HighlightModel(*Manager()).GetTableGroup());
        // Another account starts highlighted.
        Login("fresh");
        Fixture::SetLevel(3);
        Fixture::SetLevel(2);
        QTRY_VERIFY(TableItem());
        QVERIFY(TableGui::HighlightModel(*Manager()).GetTableGroup());
    }

private:
    // Logs in by handing the module the event that a dealing interface would send for a new
    // account.
    void Login(const char* name)
    {
        zqdDealAccount account;
        // Clearing the whole record leaves a zero behind the name, of which at most size minus one
        // characters are copied.
        std::memset(static_cast<void*>(&account), 0, sizeof account);
        account.dealingInterface = m_fixture.Dealing();
        account.account = m_fixture.Session();
        std::strncpy(account.name, name, sizeof account.name - 1);
        ZQEvent record;
        std::memset(static_cast<void*>(&record), 0, sizeof record);
        record.receiverInterface = m_fixture.Core().interfaceOf("Windowcomponent");
        record.receiverObject = GetModule();
        record.code = ZqDealingAddAccount;
        record.length = sizeof account;
        record.data = &account;
        std::strncpy(record.text, ZQ_DEALING_EVENT_NAME, sizeof record.text - 1);
        QCOMPARE(Send(CORE_RECIVE_EVENT, P(&record)), 0);
        QCOMPARE(Manager()->GetProperties()->User(), QString::fromLatin1(name));
    }
    void OpenTable()
    {
        m_host = std::make_unique<QWidget>();
        m_toolbarHost = std::make_unique<QWidget>();
        zqwcCreateComponent create { m_host.get(), m_toolbarHost.get(), nullptr, 0 };
        QCOMPARE(Send(ZQ_WINDOW_COMPONENT_CREATE, P(&create)), 0);
        m_component = create.component;
        // The component arrives as an untyped pointer, so it is first cast back to the interface
        // it was handed out as. Only from there can dynamic_cast find the table and adjust the
        // address.
        m_table = dynamic_cast<components::Table*>(
            static_cast<QuotesModule::TableComponentInterface*>(m_component));
        QVERIFY(m_table);
    }
    void CloseTable()
    {
        // Makes a second call harmless, so a test may close the table itself before cleanup does.
        if (!m_component)
            return;
        // The component is deleted while its host widgets still exist. The hosts go afterwards.
        QCOMPARE(Send(ZQ_WINDOW_COMPONENT_DELETE, P(m_component)), 0);
        m_component = nullptr;
        m_table = nullptr;
        m_host.reset();
        m_toolbarHost.reset();
        // Qt does not run deferred deletes in a plain processEvents call at this depth, so they
        // are sent explicitly to finish the removal now.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    Fixture m_fixture;
    std::unique_ptr<QWidget> m_host;
    std::unique_ptr<QWidget> m_toolbarHost;
    // Null while no table is open. m_table points to the same object and is set and cleared with
    // it; neither pointer owns it.
    void* m_component = nullptr;
    components::Table* m_table = nullptr;
};

QTEST_MAIN(tst_QuotesHighlight)
#include "tst_quoteshighlight.moc"

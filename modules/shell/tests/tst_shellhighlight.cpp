// The main window's highlights on the kit's fake core with the shell's real window and the real
// highlight store: what each level registers, the deferral to the event loop, a press, and the
// model the forms read.

#include "api/modulemessages.h"
#include "framework/highlight/highlightgroup.h"
#include "framework/highlight/highlightitem.h"
#include "framework/highlight/highlightproperties.h"
#include "framework/highlight/messagestorerecords.h"
#include "framework/levels/levelsmanager.h"
#include "framework/module/moduleexports.h"
#include "modules/shell/gui/mainwindow.h"
#include "modules/shell/highlight/highlightmanager.h"
#include "modules/shell/highlight/highlightmodel.h"
#include "modules/shell/hosts/simplemodulewidget.h"
#include "modules/shell/mainwindow/widgets/tabwidget.h"
#include "modules/shell/module/shellmodule.h"
#include "modules/shell/tables/tablehighlightmarks.h"
#include "modules/shell/tables/tablescontroller.h"
#include "modules/shell/tables/tablewidget.h"
#include "testsupport/fakecore.h"

#include <QHash>
#include <QMetaProperty>
#include <QSignalSpy>
#include <QTabBar>
#include <QtTest>

ZQ_DECLARE_MODULE(ShellModule)

namespace {
// Counts the paint events of the widgets it watches.
class PaintCount : public QObject
{
public:
    int Of(const QObject* widget) const { return m_paints.value(widget); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++m_paints[watched];
        return false;
    }

private:
    QHash<const QObject*, int> m_paints;
};
} // namespace

class tst_ShellHighlight : public QObject
{
    Q_OBJECT
private:
    ZqTest::FakeCore m_core;

    ShellModule& Shell() { return *ShellModule::Instance(); }
    MainGui::HighlightManager* Manager() { return Shell().GetHighlightManager(); }
    zq_common::HighlightGroup* Group(const char* name)
    {
        return Manager()->GetProperties()->FindGroup(QString::fromLatin1(name));
    }
    void SetLevel(int level) { GetModule()->GetProvider<levels::LevelsManager>()->ChangeLevel(level); }

private slots:
    void initTestCase()
    {
        m_core.addPeer("MessageStoreComponent", "QUORVEL", "MessageStore");
        m_core.setReceiver([](void* object, unsigned message, ZQ_WPARAM p1, ZQ_LPARAM p2) {
            return ::ReceiveMessage(object, message, p1, p2);
        });
        QVERIFY(m_core.start<ShellModule>());
        QVERIFY(Manager());
        QCOMPARE(::ReceiveMessage(nullptr, CORE_START_MAIN_WINDOW, 0, 0), 0);
        Manager()->GetProperties()->OnChangeUser(QStringLiteral("trader"));
    }
    void cleanupTestCase()
    {
        ::ReceiveMessage(nullptr, CORE_STOP_MODULE, 0, 0);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // Only groups of the new level are marked; the support button belongs to level 1 even when
    // level 5 registers it, and the analytics tab exists from level 3.
    void levels_data()
    {
        QTest::addColumn<int>("level");
        QTest::addColumn<bool>("support");
        QTest::addColumn<bool>("analytics");
        QTest::newRow("1") << 1 << true << false;
        QTest::newRow("2") << 2 << false << false;
        QTest::newRow("3") << 3 << false << true;
        QTest::newRow("4") << 4 << false << false;
        QTest::newRow("5") << 5 << false << false;
    }
    void levels()
    {
        QFETCH(int, level);
        QFETCH(bool, support);
        QFETCH(bool, analytics);
        MainGui::HighlightModel model(*Manager());
        QSignalSpy state(&model, &MainGui::HighlightModel::StateChanged);
        SetLevel(level);
        // Registered once the level change has finished, from the event loop.
        QCOMPARE(state.count(), 0);
        QTRY_COMPARE(state.count(), 1);
        QCOMPARE(Manager()->GetProperties()->LevelIndex(), level - 1);
        // The store looks groups up at its current level: the support button is a level-1 group.
        if (level == 1)
            QVERIFY(Group("SupportGroup")->FindItem(QStringLiteral("supportButton"))->HasObject());
        else
            QVERIFY(!Group("SupportGroup"));
        QCOMPARE(model.GetSupportGroup(), support);
        QCOMPARE(model.GetAnalyticsGroup(), analytics);
        if (level == 3) {
            zq_common::HighlightItem* tab
                = Group("AnalyticsGroup")->FindItem(QStringLiteral("analyticsTabButton"));
            QVERIFY(tab && tab->HasObject());
            QCOMPARE(tab->Index(), Shell().GetMainWindow()->AnalyticsTabIndex());
        }
        // Elements this window does not have are not registered.
        QCOMPARE(model.GetGraphGroup(), false);
        QCOMPARE(model.GetNewsHeaderGroup(), false);
        QCOMPARE(model.GetDealButton(), false);
        QCOMPARE(model.GetChangeButton(), false);
    }

    // Two changes before the event loop runs: each timer registers the last level.
    void lastLevelWins()
    {
        SetLevel(1);
        QCoreApplication::processEvents();
        MainGui::HighlightModel model(*Manager());
        QSignalSpy state(&model, &MainGui::HighlightModel::StateChanged);
        SetLevel(2);
        SetLevel(3);
        QTRY_COMPARE(state.count(), 2);
        QCOMPARE(Manager()->GetProperties()->LevelIndex(), 2);
        QVERIFY(model.GetAnalyticsGroup());
    }

    // Choosing the analytics tab presses its item: the group is no longer marked.
    void pressingTheTab()
    {
        SetLevel(3);
        MainGui::HighlightModel model(*Manager());
        QTRY_VERIFY(model.GetAnalyticsGroup());
        QSignalSpy state(&model, &MainGui::HighlightModel::StateChanged);
        Gui::MainWindow* window = Shell().GetMainWindow();
        window->GetTabWidget()->setCurrentIndex(window->AnalyticsTabIndex());
        QVERIFY(!model.GetAnalyticsGroup());
        QVERIFY(state.count() >= 1);
        QVERIFY(Group("AnalyticsGroup")->FindItem(QStringLiteral("analyticsTabButton"))->IsPressed());
        window->GetTabWidget()->setCurrentIndex(0);
    }

    // The tables card frames its quotes table while "TableGroup" is marked, and only then.
    void tablesCardMarks()
    {
        Gui::TablesController tables;
        tables.resize(440, 400);
        tables.show();
        QVERIFY(QTest::qWaitForWindowExposed(&tables));
        Gui::TableHighlightMarks* marks = tables.GetHighlightMarks();
        QVERIFY(marks && tables.GetHighlightModel());
        QVERIFY(marks->testAttribute(Qt::WA_TransparentForMouseEvents));
        QWidget* card = tables.GetTableWidget()->parentWidget()->parentWidget();
        const QPoint edge = card->mapTo(&tables, QPoint(card->width() / 2, 1));
        const auto marked = [&] {
            return QColor(tables.grab().toImage().pixel(edge)) == Gui::TableHighlightMarks::MarkColor();
        };
        SetLevel(2);
        QTRY_VERIFY(!tables.GetHighlightModel()->GetTableGroup());
        QVERIFY(!marks->IsTableMarked());
        QVERIFY(!marked());
        // This card is none of the main window's: it is registered by hand for the level.
        Manager()->GetProperties()->AddObject(QStringLiteral("TableGroup"), QStringLiteral("tableController"),
            1, static_cast<QObject*>(tables.GetTableWidget()), -1, MessageTypeNone);
        SetLevel(1);
        QTRY_VERIFY(tables.GetHighlightModel()->GetTableGroup());
        QVERIFY(marks->IsTableMarked());
        QVERIFY(!marks->AreButtonsMarked());
        QTRY_VERIFY(marked());
        SetLevel(2);
        QTRY_VERIFY(!marks->IsTableMarked());
        QTRY_VERIFY(!marked());
    }

    // A change of the card's table paints what shows it alone: neither the component's tool bar,
    // which no frame takes here and which would lie under the component, nor the marks over the
    // card while they mark nothing. Marked, the card is framed again.
    void changesUnderTheCard()
    {
        SetLevel(2);
        Gui::TablesController tables;
        tables.resize(440, 400);
        tables.show();
        QVERIFY(QTest::qWaitForWindowExposed(&tables));
        QTRY_VERIFY(!tables.GetHighlightModel()->GetTableGroup());
        Gui::SimpleModuleWidget* host = tables.GetTableWidget()->GetHost();
        Gui::TableHighlightMarks* marks = tables.GetHighlightMarks();
        QVERIFY(host && marks);
        PaintCount paints;
        for (QWidget* watched :
            { static_cast<QWidget*>(host), host->GetModuleToolBar(), static_cast<QWidget*>(marks) })
            watched->installEventFilter(&paints);
        host->update();
        QTRY_VERIFY(paints.Of(host) > 0);
        QCOMPARE(paints.Of(host->GetModuleToolBar()), 0);
        QCOMPARE(paints.Of(marks), 0);

        Manager()->GetProperties()->AddObject(QStringLiteral("TableGroup"), QStringLiteral("tableController"),
            1, static_cast<QObject*>(tables.GetTableWidget()), -1, MessageTypeNone);
        SetLevel(1);
        QTRY_VERIFY(marks->IsTableMarked());
        QTRY_VERIFY(paints.Of(marks) > 0);
        SetLevel(2);
        QTRY_VERIFY(!marks->IsTableMarked());
    }

    void modelProperties()
    {
        MainGui::HighlightModel model(*Manager());
        const QStringList expected { "SupportGroup", "TableGroup", "LSGroup", "NewsHeaderGroup", "NewsGroup",
            "NewsTabGroup", "LS1Group", "GraphGroup", "AnalyticsGroup", "GroupTableButtons",
            "SelectIndicatorButton", "DealButton", "ChangeButton" };
        const QMetaObject* meta = model.metaObject();
        QStringList names;
        for (int i = meta->propertyOffset(); i < meta->propertyCount(); ++i) {
            QVERIFY(!meta->property(i).isWritable());
            QCOMPARE(meta->property(i).notifySignal().name(), QByteArray("StateChanged"));
            names << QString::fromLatin1(meta->property(i).name());
        }
        QCOMPARE(names, expected);
    }
};

QTEST_MAIN(tst_ShellHighlight)
#include "tst_shellhighlight.moc"

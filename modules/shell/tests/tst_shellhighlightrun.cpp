// The main window's highlights on the chart tool bar in a real core of this process: the shell,
// the fixture dealing module, the chart module and the fixture message store. After a level
// change the first press on a tool bar button the level registered has the store show its
// message; later presses, and buttons the level does not register, show nothing.

#include "api/dealingmessages.h"
#include "api/mainwindowmessages.h"
#include "core/host/ccore.h"
#include "framework/highlight/messagestorerecords.h"
#include "testsupport/fixtures/fixturedealing.h"
#include "testsupport/inprocesscore.h"
#include "testsupport/storeloads.h"

#include <QAbstractButton>
#include <QMainWindow>
#include <QTemporaryDir>
#include <QtTest>

#include <cstring>
#include <memory>
#include <vector>

namespace {

template <class T> ZQ_WPARAM P(T* p)
{
    return reinterpret_cast<ZQ_WPARAM>(p);
}

} // namespace

class tst_ShellHighlightRun : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void firstPressShowsTheMessage_data();
    void firstPressShowsTheMessage();

private:
    QObject* LoginForm() const;
    QAbstractButton* ToolBarButton(const QString& name) const;

    QTemporaryDir m_home;
    std::unique_ptr<ZqTest::InProcessCore> m_core;
    void* m_shell = nullptr;
    void* m_store = nullptr;
    QMainWindow* m_window = nullptr;
};

void tst_ShellHighlightRun::initTestCase()
{
    qputenv("HOME", m_home.path().toLocal8Bit());
    qputenv("XDG_DATA_HOME", (m_home.path() + QStringLiteral("/data")).toLocal8Bit());
    qputenv("ZQ_FIXTURE_STAY", "1");
    m_core = std::make_unique<ZqTest::InProcessCore>();
    m_core->log().copyRecord(MSG_PROVIDER_LOAD_MSG, sizeof(MsgMessageToLoad));
    m_core->get()->folders().manager().SetPreffix(m_home.path());
    m_core->get()->folders().setCurrentDir();
    QCOMPARE(m_core->Load({ QStringLiteral(ZQ_SHELL_MODULE), QStringLiteral(ZQ_DEALING_FIXTURE),
                              QStringLiteral(ZQ_CHART_MODULE), QStringLiteral(ZQ_MESSAGE_STORE_FIXTURE) },
                 &ZqTest::InProcessCore::Record),
        0);
    m_core->StartObjects();
    QVERIFY(m_core->StartMainWindow());
    m_shell = m_core->Interface("MAINWINDOW", "QUORVEL", "quorvelMainWindow");
    m_store
        = m_core->Interface(MSG_STORE_INTERFACE_TYPE, MSG_STORE_INTERFACE_PROVIDER, MSG_STORE_INTERFACE_NAME);
    QVERIFY(m_shell && m_store);
    QWidget* window = nullptr;
    QCOMPARE(ZqTest::InProcessCore::Send(m_shell, MWI_GET_WINDOW_HANDLE, P(&window), 0), 0);
    m_window = qobject_cast<QMainWindow*>(window);
    QVERIFY(m_window);
    m_window->resize(1400, 800);
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window));
    QObject* form = nullptr;
    QTRY_VERIFY((form = LoginForm()));
    QTRY_COMPARE(form->property("status").toInt(), 0);
    QVERIFY(QMetaObject::invokeMethod(
        form, "LoginClicked", Q_ARG(QString, QStringLiteral("alpha")), Q_ARG(QString, QStringLiteral("pw"))));
    QTRY_VERIFY(!LoginForm() && m_window->findChild<QWidget*>(QStringLiteral("bottomFrameElement")));
}

void tst_ShellHighlightRun::cleanupTestCase()
{
    if (m_core)
        m_core->Stop();
}

QObject* tst_ShellHighlightRun::LoginForm() const
{
    for (QWidget* child : m_window->findChildren<QWidget*>())
        if (child->inherits("MainGui::FormAuthorization") && child->isVisible())
            return child;
    return nullptr;
}

QAbstractButton* tst_ShellHighlightRun::ToolBarButton(const QString& name) const
{
    auto* bottom = m_window->findChild<QWidget*>(QStringLiteral("bottomFrameElement"));
    auto* button = bottom ? bottom->findChild<QAbstractButton*>(name) : nullptr;
    return button && button->isVisible() ? button : nullptr;
}

// In this order: an item once pressed stays pressed, and a registration stays for the levels
// above its own. Level 5 registers none of these buttons; levels 2 to 4 register the horizontal
// line, 3 and 4 the trend line and the candles.
void tst_ShellHighlightRun::firstPressShowsTheMessage_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("message"); // -1: none
    QTest::newRow("5 trend line") << 5 << "createLineElement" << -1;
    QTest::newRow("5 horizontal line") << 5 << "createHLineElement" << -1;
    QTest::newRow("2 horizontal line") << 2 << "createHLineElement" << 151;
    QTest::newRow("3 trend line") << 3 << "createLineElement" << 152;
    QTest::newRow("4 candles") << 4 << "showCandleGraphElement" << 153;
    QTest::newRow("3 horizontal line pressed before") << 3 << "createHLineElement" << -1;
    QTest::newRow("4 trend line pressed before") << 4 << "createLineElement" << -1;
}

void tst_ShellHighlightRun::firstPressShowsTheMessage()
{
    QFETCH(int, level);
    QFETCH(QString, button);
    QFETCH(int, message);
    // Down first, so that the level is new each time and its elements registered afresh.
    QCOMPARE(ZqTest::InProcessCore::Send(m_shell, MWI_SWITCH_TO_LEVEL, 1, 0), 0);
    QCOMPARE(ZqTest::InProcessCore::Send(m_shell, MWI_SWITCH_TO_LEVEL, level, 0), 0);
    QTRY_VERIFY(ToolBarButton(button));
    // The registration runs from the event loop once the level change is done.
    QCoreApplication::processEvents();
    m_core->log().clear();
    QTest::mouseClick(ToolBarButton(button), Qt::LeftButton);
    if (QAbstractButton* pressed = ToolBarButton(button); pressed && pressed->isChecked())
        QTest::mouseClick(pressed, Qt::LeftButton);
    std::vector<ZqTest::StoreLoad> shown;
    for (const ZqTest::StoreLoad& load : ZqTest::StoreLoads(m_core->messages()))
        if (load.store == m_store)
            shown.push_back(load);
    if (message < 0) {
        QVERIFY2(shown.empty(), shown.empty() ? "" : qPrintable(QString::number(shown.front().id)));
        return;
    }
    QCOMPARE(int(shown.size()), 1);
    QCOMPARE(shown.front().id, message);
    QCOMPARE(shown.front().type, 1);
    // A second press shows nothing more.
    m_core->log().clear();
    QTest::mouseClick(ToolBarButton(button), Qt::LeftButton);
    if (QAbstractButton* pressed = ToolBarButton(button); pressed && pressed->isChecked())
        QTest::mouseClick(pressed, Qt::LeftButton);
    for (const ZqTest::StoreLoad& load : ZqTest::StoreLoads(m_core->messages()))
        QVERIFY(load.store != m_store);
}

QTEST_MAIN(tst_ShellHighlightRun)
#include "tst_shellhighlightrun.moc"

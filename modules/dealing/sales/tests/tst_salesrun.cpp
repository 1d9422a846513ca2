// The dealing module and the test kit's message store in a real core of this process: a window's
// game-mode session logs in to the local dealing server, and its sales prompts reach the store as
// download requests (7522) through the core.

#include "api/coremessages.h"
#include "api/corerecords.h"
#include "api/eventmessages.h"
#include "api/gamemoderecords.h"
#include "api/windowcomponentmessages.h"
#include "common/text/fixedcopy.h"
#include "framework/highlight/messagestorerecords.h"
#include "modules/dealing/tests/localdealingserver.h"
#include "testsupport/inprocesscore.h"
#include "testsupport/storeloads.h"

#include <QTemporaryDir>
#include <QtTest>

#include <cstring>
#include <vector>

namespace {

template <class T> ZQ_WPARAM P(T* p)
{
    return reinterpret_cast<ZQ_WPARAM>(p);
}

} // namespace

class tst_SalesRun : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void loginPromptsReachTheStore();

private:
    QTemporaryDir m_prefix;
    ZqTest::InProcessCore m_core;
    DealingTest::LocalDealingServer m_server;
    void* m_dealing = nullptr;
    void* m_window = nullptr;
};

void tst_SalesRun::initTestCase()
{
    QVERIFY(m_server.Start(QStringLiteral(ZQ_LOCAL_DEALING_SERVER)));
    m_core.SetDataPrefix(m_prefix.path());
    m_core.log().copyRecord(MSG_PROVIDER_LOAD_MSG, sizeof(MsgMessageToLoad));
    QVERIFY(m_core.Load({ QStringLiteral(ZQ_DEALING_MODULE), QStringLiteral(ZQ_MESSAGE_STORE_FIXTURE) },
                &ZqTest::InProcessCore::Record)
        >= 0);
    m_core.StartObjects();
    m_dealing = m_core.Interface("Windowcomponent", "QUORVEL", "DealingVantor");
    QVERIFY(m_dealing);
    QVERIFY(
        m_core.Interface(MSG_STORE_INTERFACE_TYPE, MSG_STORE_INTERFACE_PROVIDER, MSG_STORE_INTERFACE_NAME));
}

void tst_SalesRun::cleanupTestCase()
{
    if (m_window)
        ZqTest::InProcessCore::Send(m_dealing, ZQ_WINDOW_COMPONENT_DELETE, P(m_window), 0);
    m_core.Stop();
    m_server.Stop();
}

void tst_SalesRun::loginPromptsReachTheStore()
{
    zqwcCreateComponent create { nullptr, nullptr, nullptr, 0 };
    QCOMPARE(ZqTest::InProcessCore::Send(m_dealing, ZQ_WINDOW_COMPONENT_CREATE, P(&create), 0), 0);
    m_window = create.component;
    QVERIFY(m_window);
    // Game mode comes on as the core announces it: the window's session logs in by itself.
    coreGetEvents get;
    std::memset(&get, 0, sizeof get);
    Common::CopyFixed(get.name, ZQ_GAME_MODE_EVENT);
    QCOMPARE(ZqTest::InProcessCore::Send(m_core.get(), CORE_EVENT_GET, P(&get), 0), 0);
    QVERIFY(get.event);
    ZQEvent event;
    std::memset(static_cast<void*>(&event), 0, sizeof event);
    event.event = get.event;
    Common::CopyFixed(event.text, ZQ_GAME_MODE_EVENT);
    event.code = ZQ_GAME_MODE_ON;
    event.data = &m_server.Config();
    event.length = int(sizeof m_server.Config());
    m_core.log().clear();
    QCOMPARE(ZqTest::InProcessCore::Send(m_core.get(), CORE_EMIT_EVENT, P(get.event), P(&event)), 0);
    void* store
        = m_core.Interface(MSG_STORE_INTERFACE_TYPE, MSG_STORE_INTERFACE_PROVIDER, MSG_STORE_INTERFACE_NAME);
    // The game account is a practice account: the start offer for other accounts (2, a sales
    // offer), then a did-you-know tip, a second later.
    const auto find = [this, store](int type) {
        for (const ZqTest::StoreLoad& load : ZqTest::StoreLoads(m_core.messages()))
            if (load.store == store && load.type == type)
                return load.id;
        return -1;
    };
    QTRY_VERIFY_WITH_TIMEOUT(find(0) != -1, 30000);
    QCOMPARE(find(2), 2);
    QVERIFY2(find(0) >= 81 && find(0) <= 140, qPrintable(QString::number(find(0))));
    const std::vector<ZqTest::StoreLoad> loads = ZqTest::StoreLoads(m_core.messages());
    const auto offer
        = std::find_if(loads.begin(), loads.end(), [](const ZqTest::StoreLoad& l) { return l.type == 2; });
    const auto tip
        = std::find_if(loads.begin(), loads.end(), [](const ZqTest::StoreLoad& l) { return l.type == 0; });
    QVERIFY(offer < tip);
}

QTEST_MAIN(tst_SalesRun)
#include "tst_salesrun.moc"

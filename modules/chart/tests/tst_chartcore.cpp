#include "api/coremessages.h"
#include "api/corerecords.h"
#include "api/registrymessages.h"
#include "testsupport/inprocesscore.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <QtTest>

#include <cstring>
#include <memory>

namespace {

// What the chart module sent through the core: the event names, the zones of the texts and the
// interfaces' triples.
void KeepTexts(ZqTest::MessageLog& log)
{
    log.copyRecord(CORE_EVENT_SUBSCRIBE, [](ZQ_WPARAM p1, ZQ_LPARAM) {
        return p1 ? QByteArray(reinterpret_cast<const coreSubscribeEvents*>(p1)->name) : QByteArray();
    });
    log.copyRecord(CORE_INSERT_TRANSLATE, [](ZQ_WPARAM p1, ZQ_LPARAM) {
        return p1 ? QByteArray(reinterpret_cast<const coreInsertTranslate*>(p1)->zone) : QByteArray();
    });
    log.copyRecord(CORE_ADD_INTERFACE, [](ZQ_WPARAM p1, ZQ_LPARAM) {
        const auto* r = reinterpret_cast<const coreAddInterface*>(p1);
        return r ? QByteArray(r->type) + '/' + r->provider + '/' + r->name : QByteArray();
    });
}

QList<QByteArray> Texts(const ZqTest::InProcessCore& core, unsigned message)
{
    QList<QByteArray> texts;
    for (const auto& sent : core.messages()) {
        if (sent.message == message)
            texts << sent.record;
    }
    return texts;
}

} // namespace

// The chart library in a core of this process, as the terminal loads it.
class tst_ChartCore : public QObject
{
    Q_OBJECT
private slots:
    void registersTranslatesAndSubscribes()
    {
        QTemporaryDir prefix;
        ZqTest::InProcessCore core;
        core.SetDataPrefix(prefix.path());
        KeepTexts(core.log());
        // Without a main window module the core answers 1; the modules' interfaces are made.
        QVERIFY(core.Load({ QStringLiteral(ZQ_CHART_MODULE) }, &ZqTest::InProcessCore::Record) >= 0);
        QCOMPARE(Texts(core, CORE_ADD_INTERFACE),
            QList<QByteArray>({ "Windowcomponent/QUORVEL/Graphics Vantor" }));
        const QList<QByteArray> zones = Texts(core, CORE_INSERT_TRANSLATE);
        // The chart's own texts, then the trade settings' 64.
        QCOMPARE(zones.size(), 281 + 64);
        QCOMPARE(zones.count("CTranslateGraphic"), 281 + 64);
        QCOMPARE(QCoreApplication::translate("CTranslateGraphic", "G0019"), QStringLiteral("Chart window"));
        QCOMPARE(QCoreApplication::translate("CTranslateGraphic", "gr0051"), QStringLiteral("gr0051"));

        core.StartObjects();
        QCOMPARE(Texts(core, CORE_EVENT_SUBSCRIBE),
            QList<QByteArray>({ "SkinEventData", "Quorvel Game Mode", "Quorvel Competition Mode",
                "Quorvel Select News", "DelayChangeLevelEvent", "Tips window event", "New message event",
                "Message state changed", "DealingEvent", "Quorvel Game Mode", "Quorvel Competition Mode" }));

        core.Stop();
    }
};

QTEST_MAIN(tst_ChartCore)
#include "tst_chartcore.moc"

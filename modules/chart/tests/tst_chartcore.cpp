#include "api/coremessages.h"
#include "api/corerecords.h"
#include "api/registrymessages.h"
#include "core/host/ccore.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <QtTest>

#include <cstring>
#include <memory>

namespace {

// What the chart module sent through the core.
struct Sent
{
    unsigned message = 0;
    QByteArray text;
};
std::vector<Sent> g_sent;

int RecordingSend(void* object, unsigned message, ZQ_WPARAM p1, ZQ_LPARAM p2)
{
    Sent sent;
    sent.message = message;
    if (message == CORE_EVENT_SUBSCRIBE && p1)
        sent.text = QByteArray(reinterpret_cast<const coreSubscribeEvents*>(p1)->name);
    if (message == CORE_INSERT_TRANSLATE && p1)
        sent.text = QByteArray(reinterpret_cast<const coreInsertTranslate*>(p1)->zone);
    if (message == CORE_ADD_INTERFACE && p1)
        sent.text = QByteArray(reinterpret_cast<const coreAddInterface*>(p1)->type) + '/'
            + reinterpret_cast<const coreAddInterface*>(p1)->provider + '/'
            + reinterpret_cast<const coreAddInterface*>(p1)->name;
    g_sent.push_back(sent);
    return ::SendMessage(object, message, p1, p2);
}

QList<QByteArray> Texts(unsigned message)
{
    QList<QByteArray> texts;
    for (const Sent& s : g_sent) {
        if (s.message == message)
            texts << s.text;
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
        auto core = std::make_unique<CCore>();
        core->folders().manager().SetPreffixData(prefix.path());
        QVERIFY(core->modules().AddModule(QStringLiteral(ZQ_CHART_MODULE), nullptr) >= 0);
        core->InicModuleFunction(&RecordingSend);
        QCoreApplication::installTranslator(core->localization().translator());
        // Without a main window module the core answers 1; the modules' interfaces are made.
        core->CreateInterface(0, nullptr);
        QCOMPARE(Texts(CORE_ADD_INTERFACE), QList<QByteArray>({ "Windowcomponent/QUORVEL/Graphics Vantor" }));
        const QList<QByteArray> zones = Texts(CORE_INSERT_TRANSLATE);
        // The chart's own texts, then the trade settings' 64.
        QCOMPARE(zones.size(), 276 + 64);
        QCOMPARE(zones.count("CTranslateGraphic"), 276 + 64);
        QCOMPARE(QCoreApplication::translate("CTranslateGraphic", "G0019"), QStringLiteral("Chart window"));
        QCOMPARE(QCoreApplication::translate("CTranslateGraphic", "gr0051"), QStringLiteral("gr0051"));

        core->RunStartObjects(0, nullptr);
        QCOMPARE(Texts(CORE_EVENT_SUBSCRIBE),
            QList<QByteArray>({ "SkinEventData", "Quorvel Game Mode", "Quorvel Competition Mode",
                "Quorvel Select News", "DelayChangeLevelEvent", "Tips window event", "New message event",
                "Message state changed", "DealingEvent", "Quorvel Game Mode", "Quorvel Competition Mode" }));

        QCoreApplication::removeTranslator(core->localization().translator());
        core->RunStopObjects();
        core->UnloadModules();
    }
};

QTEST_MAIN(tst_ChartCore)
#include "tst_chartcore.moc"

/*
 * Runs the drawing module inside a core hosted by the test process and reaches both by messages.
 * Loading goes through a send hook that counts the texts on their way to the translator. The core,
 * the module's interface pointer and one bar series are set up once and shared by the tests, so
 * nothing works before initTestCase has passed. The undo test checks a line by exchanging points
 * with it and reading the ones handed back.
 */
#include "api/coremessages.h"
#include "api/corerecords.h"
#include "api/registrymessages.h"
#include "api/undomessages.h"
#include "api/undorecords.h"
#include "core/host/ccore.h"
#include "modules/linestudies/api/drawingrecords.h"
#include "modules/linestudies/tests/barseries.h"
#include "testsupport/inprocesscore.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <cstring>
#include <memory>

namespace {

// Global because the hook is a plain function with no object to keep state in. It is not reset, so
// it covers everything sent since the load.
int g_translations = 0;

int CountingSend(void* object, unsigned message, ZQ_WPARAM p1, ZQ_LPARAM p2)
{
    // The message is compared first, since p1 points to a coreInsertTranslate only for that
    // message.
    if (message == CORE_INSERT_TRANSLATE && p1
        && QByteArray(reinterpret_cast<const coreInsertTranslate*>(p1)->zone) == "CTranslateLS")
        ++g_translations;
    return ::SendMessage(object, message, p1, p2);
}

template <class T> ZQ_WPARAM P(T* p)
{
    return reinterpret_cast<ZQ_WPARAM>(p);
}

} // namespace

// The module in a core of this process, as the terminal loads it: its texts in the core's
// translator and its lines on the core's undo list.
class tst_DrawingCore : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void textsReachTheTranslator();
    void undoRestoresTheLine();

private:
    int toCore(unsigned message, ZQ_WPARAM p1 = 0, ZQ_LPARAM p2 = 0)
    {
        return m_core->get()->SendToHandle(m_core->get(), message, p1, p2);
    }
    int toModule(unsigned message, ZQ_WPARAM p1 = 0, ZQ_LPARAM p2 = 0)
    {
        return m_core->get()->SendToHandle(m_interface, message, p1, p2);
    }
    // One exchange as the chart makes it; the points handed back.
    std::pair<lsPointShape, lsPointShape> exchange(void* line, const lsPointShape& a0, const lsPointShape& a1)
    {
        // The chart's points go in through a, and the module answers in b. As b starts zeroed, an
        // unanswered exchange gives index 0 and fails the comparisons with 10, 20 and 40.
        lsPointShape a[2] = { a0, a1 };
        lsPointShape b[2] = {};
        lsShapeLine data {};
        lsShape shape {};
        shape.data = &data;
        lsControlPointsShapes record { 2, a, 2, b, 1, &shape, 0, 0 };
        toModule(LS_GET_LIST_CONTROL_POINTER, P(line), reinterpret_cast<ZQ_LPARAM>(&record));
        return { b[0], b[1] };
    }

    // Declared before m_core, so the directory is removed only after the core is destroyed.
    QTemporaryDir m_prefix;
    std::unique_ptr<ZqTest::InProcessCore> m_core;
    void* m_interface = nullptr;
    BarSeries m_series { 'I', 60, 4 };
};

void tst_DrawingCore::initTestCase()
{
    m_series.fill(50, 1700000000, 3600, 1.1, 0.0001);
    // The user's folders, where the defaults file goes, stay inside the test's tree.
    qputenv("HOME", QFile::encodeName(m_prefix.path() + QStringLiteral("/home")));
    // Set before the core is built, so that no path is worked out from the old environment.
    qputenv("XDG_DATA_HOME", QFile::encodeName(m_prefix.path() + QStringLiteral("/home/.local/share")));
    m_core = std::make_unique<ZqTest::InProcessCore>();
    m_core->get()->folders().manager().SetPreffixData(m_prefix.path());
    QVERIFY(m_core->Load({ QStringLiteral(ZQ_DRAWING_MODULE) }, &CountingSend) >= 0);
    m_core->StartObjects();
    m_interface = m_core->Interface("LineStudies", "QUORVEL", "zqLineStudies");
    QVERIFY(m_interface);
}

void tst_DrawingCore::cleanupTestCase()
{
    m_core->Stop();
}

void tst_DrawingCore::textsReachTheTranslator()
{
    // An exact count: a text added to or dropped from this zone changes the number.
    QCOMPARE(g_translations, 142);
    // Qt returns the key itself when it finds no translation, so a result that differs from the
    // key proves the lookup worked.
    QCOMPARE(QCoreApplication::translate("CTranslateLS", "LS0200"),
        QStringLiteral("You can't change properties of Line Study in create mode"));
    QCOMPARE(QCoreApplication::translate("CTranslateLS", "C0071Warn"), QStringLiteral("Warning"));
    QCOMPARE(QCoreApplication::translate("CTranslateLS", "IndR0023"), QStringLiteral("Names"));
}

// The line's state goes into the record's memo; undoing the record puts the line back and
// closes the restore.
void tst_DrawingCore::undoRestoresTheLine()
{
    lsCreateRecord create {};
    std::strcpy(create.kind, "Line");
    create.array = m_series.array();
    QCOMPARE(toModule(LS_CREATE_OBJECT, P(&create)), 0);
    void* line = create.object;
    QVERIFY(line);
    // Gives the line the places 10 and 20, which the memo must hold later.
    exchange(line, { 1, m_series.time(10), 10, 1.10, 0 }, { 1, m_series.time(20), 20, 1.20, 0 });

    coreCreateUndo undo {};
    const char16_t name[] = u"Move";
    // The size is in bytes and includes the closing zero: five char16_t make 10.
    std::memcpy(undo.name, name, sizeof name);
    undo.ownerInterface = m_interface;
    undo.ownerObject = line;
    QCOMPARE(toCore(CORE_CREATE_UNDO_START, P(&undo), 0), 0);
    QVERIFY(undo.record);
    // Built only after the start message, which fills in undo.serializer and undo.record.
    coreUndoAtom memo { m_interface, line, undo.serializer };
    QCOMPARE(toModule(CORE_UNDO_COPY, P(&memo)), 0);
    QCOMPARE(toCore(CORE_CREATE_UNDO_STOP, P(undo.record)), 0);
    int32_t count = 0;
    toCore(CORE_GET_UNDO_COUNT, P(&count));
    QCOMPARE(count, 1);

    auto moved = exchange(line, { 1, m_series.time(30), 30, 1.30, 0 }, { 1, m_series.time(40), 40, 1.40, 0 });
    // With no restore pending the chart's point wins. The unary plus passes a plain value, as a
    // reference cannot bind to a packed field.
    QCOMPARE(+(moved.second.index), 40);

    QCOMPARE(toCore(CORE_DO_UNDO), 0);
    toCore(CORE_GET_UNDO_COUNT, P(&count));
    QCOMPARE(count, 0);
    // The restored places win over the chart's at the next exchange.
    auto restored
        = exchange(line, { 1, m_series.time(30), 30, 1.30, 0 }, { 1, m_series.time(40), 40, 1.40, 0 });
    // The chart sent 30 and 40 again, yet 10 and 20 come back.
    QCOMPARE(+(restored.first.index), 10);
    QCOMPARE(+(restored.first.value), 1.10);
    QCOMPARE(+(restored.second.index), 20);
    QCOMPARE(+(restored.second.time), m_series.time(20));
    QCOMPARE(toModule(LS_DELETE_OBJECT, P(line)), 0);
}

QTEST_MAIN(tst_DrawingCore)
#include "tst_drawingcore.moc"

/*
 * Checks the table that routes message ids to the subsystems that claimed them, and the id lists
 * those subsystems offer. The first tests fill tables with small lambdas and look at answers,
 * owners and refused claims. The last one builds real subsystems and checks that their ids
 * strictly ascend.
 */
#include "core/branding/ccorecustomization.h"
#include "core/config/clistallconfig.h"
#include "core/dataitems/czqcoredatatable.h"
#include "core/dialogs/ccoreuiservices.h"
#include "core/folders/ccorefolders.h"
#include "core/l10n/ccorelocalization.h"
#include "core/modes/cgamemode.h"
#include "core/undo/clistundoaction.h"
#include "core/xml/ccorexml.h"
#include "framework/module/messagetable.h"

#include <QtTest>

#include <algorithm>
#include <stdexcept>
#include <vector>

using Ids = std::vector<unsigned>;
// Lets the id list be the type of a test data column.
Q_DECLARE_METATYPE(Ids)

namespace {
// The data table reads only the stop flag of its host while it builds its table.
class IdleHost : public CZqDataHost
{
public:
    int SendToInterface(void*, unsigned, ZQ_WPARAM, ZQ_LPARAM) override { return 0; }
    bool IsStopping() const override { return false; }
    // No flag to read in place, so whether the host is stopping is left to IsStopping().
    const bool* StoppingFlag() const override { return nullptr; }
    bool GetInterfaceTriple(void*, coreInterfaceTriple*) const override { return false; }
    bool IsUndoRestoring() const override { return false; }
    void* CoreHandle() const override { return nullptr; }
    ZQ_SEND_MESSAGE CoreSend() const override { return nullptr; }
    void LogError(const QString&) const override { }
};
} // namespace

class tst_CoreMessageTable : public QObject
{
    Q_OBJECT

private slots:
    void ownerAnswers();
    void secondClaimRefused();
    void subsystemTableClaimed();
    void throwingRowAnswersFailure();
    void subsystemIdsAscend_data();
    void subsystemIdsAscend();
};

// Message 3001 with 2 and 3 is answered 5 by the first owner, and the list of seen messages shows
// that 3200 didn't reach it. One claim may cover several ids.
void tst_CoreMessageTable::ownerAnswers()
{
    MessageTable table("Core");
    std::vector<unsigned> seen;
    QVERIFY(table.Claim("first", { 3000, 3001 }, [&seen](unsigned message, ZQ_WPARAM p1, ZQ_LPARAM p2) {
        seen.push_back(message);
        return int(p1 + p2);
    }));
    QVERIFY(table.Claim("second", { 3200 }, [](unsigned, ZQ_WPARAM, ZQ_LPARAM) { return 1; }));

    QCOMPARE(table.Answer(3001, 2, 3), 5);
    QCOMPARE(table.Answer(3200, 0, 0), 1);
    QCOMPARE(seen, std::vector<unsigned>({ 3001 }));
    QCOMPARE(table.Owner(3000), "first");
    // An id nobody claims is answered 0, as the core answers every id it does not know.
    QCOMPARE(table.Answer(3999, 1, 1), 0);
    QVERIFY(!table.Owner(3999));
}

// The first owner keeps a contested id. Claim answers false if any of its ids was taken, yet the
// free ones are still entered: 3111 stays with events, 3138 goes to undo.
void tst_CoreMessageTable::secondClaimRefused()
{
    MessageTable table("Core");
    QVERIFY(table.Claim("events", { 3110, 3111 }, [](unsigned, ZQ_WPARAM, ZQ_LPARAM) { return 7; }));
    // Has to be announced before the claim that causes it; the test fails if the message doesn't
    // come.
    QTest::ignoreMessage(QtCriticalMsg, "Core: message 3111 is claimed by events and undo; events keeps it");
    QVERIFY(!table.Claim("undo", { 3111, 3138 }, [](unsigned, ZQ_WPARAM, ZQ_LPARAM) { return 8; }));

    QCOMPARE(table.Answer(3111, 0, 0), 7);
    QCOMPARE(table.Owner(3111), "events");
    // The other ids of a refused claim still reach their owner.
    QCOMPARE(table.Answer(3138, 0, 0), 8);
}

// A subsystem's rows join the core's table under its name; the ids come from the rows.
void tst_CoreMessageTable::subsystemTableClaimed()
{
    MessageTable subsystem {
        { 3189, [](ZQ_WPARAM, ZQ_LPARAM) { return 4; } },
        { 3188, [](ZQ_WPARAM p1, ZQ_LPARAM) { return int(p1); } },
    };
    // The rows are given as 3189, 3188 and listed in ascending order.
    QCOMPARE(subsystem.Messages(), std::vector<unsigned>({ 3188, 3189 }));
    MessageTable table("Core");
    QVERIFY(table.Claim("game mode", subsystem));
    QCOMPARE(table.Owner(3189), "game mode");
    QCOMPARE(table.Answer(3188, 9, 0), 9);
    // A plain 0 may be an owner's answer or mean that nobody claimed the id; this flag tells them
    // apart.
    bool handled = false;
    QCOMPARE(table.Answer(3189, 0, 0, &handled), 4);
    QVERIFY(handled);
    QCOMPARE(table.Answer(3190, 0, 0, &handled), 0);
    QVERIFY(!handled);
    // Each contested id is reported by itself, so two messages are expected.
    QTest::ignoreMessage(
        QtCriticalMsg, "Core: message 3188 is claimed by game mode and undo; game mode keeps it");
    QTest::ignoreMessage(
        QtCriticalMsg, "Core: message 3189 is claimed by game mode and undo; game mode keeps it");
    QVERIFY(!table.Claim("undo", subsystem));
}

// An exception from a row doesn't leave Answer: the failure function gets the id, and what it
// returns becomes the answer. It isn't called for 3001, whose 0 is an ordinary answer.
void tst_CoreMessageTable::throwingRowAnswersFailure()
{
    // The return type must be spelled out, since a lambda that only throws would be taken to
    // return void.
    MessageTable table { { 3000, [](ZQ_WPARAM, ZQ_LPARAM) -> int { throw std::runtime_error("row"); } },
        { 3001, [](ZQ_WPARAM, ZQ_LPARAM) { return 0; } } };
    std::vector<unsigned> failed;
    table.SetFailure([&failed](unsigned message) {
        failed.push_back(message);
        return 1;
    });
    QCOMPARE(table.Answer(3000, 0, 0), 1);
    QCOMPARE(table.Answer(3001, 0, 0), 0);
    QCOMPARE(failed, std::vector<unsigned>({ 3000 }));
}

// The subsystems are built without a core, because nothing but their id lists is read. A new
// subsystem with messages needs a row here to be covered.
void tst_CoreMessageTable::subsystemIdsAscend_data()
{
    QTest::addColumn<Ids>("ids");

    IdleHost host;
    QTest::newRow("localization") << CCoreLocalization(nullptr).Messages().Messages();
    QTest::newRow("ui services") << CCoreUiServices(nullptr).Messages().Messages();
    QTest::newRow("data table") << CZqCoreDataTable(&host).Messages().Messages();
    QTest::newRow("folders") << CCoreFolders().Messages().Messages();
    QTest::newRow("undo") << CListUndoAction(nullptr).Messages().Messages();
    QTest::newRow("game mode") << CGameMode(nullptr).Messages().Messages();
    QTest::newRow("customization") << CCoreCustomization().Messages().Messages();
    QTest::newRow("configurations") << CListAllConfig().Messages().Messages();
    QTest::newRow("serializer") << CCoreXml::Messages();
}

// The serializer's list is searched by halves; every list is kept in id order.
void tst_CoreMessageTable::subsystemIdsAscend()
{
    QFETCH(Ids, ids);
    // An empty list would pass the order check without proving anything.
    QVERIFY(!ids.empty());
    // Looks for a neighbour pair in which the first id is greater than or equal to the second.
    // Thus 3001, 3000 fails, and so does a doubled 3000, 3000.
    QVERIFY(std::adjacent_find(ids.begin(), ids.end(), std::greater_equal<unsigned>()) == ids.end());
}

QTEST_MAIN(tst_CoreMessageTable)
#include "tst_coremessagetable.moc"

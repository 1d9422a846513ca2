/*
 * Runs drawing objects through the data table: attaching them to an item's outputs, listing,
 * calculating and deleting them. The fixture's owners, components and drawing module write what
 * they are told into one shared journal, so the tests can check the order of events across them.
 * Items are made by sending requests to the table, and each test starts with a new table and an
 * empty journal.
 */
#include "common/text/fixedcopy.h"
#include "core/tests/fixtures/registry/registryfixture.h"

#include <QtTest>

using namespace RegistryFixture;

// Drawing objects anchored to the outputs of data items: attaching, listing, deferred deletion
// during a calculation, and the drawing module's part when items go.
class tst_LineStudies : public QObject
{
    Q_OBJECT

private:
    Host host;
    std::unique_ptr<CZqCoreDataTable> table;
    std::unique_ptr<Owner> price;
    std::unique_ptr<Owner> indicators;
    std::unique_ptr<DrawingModule> drawing;

    // The handled flag is dropped, so a test that only looks at the answer cannot tell whether the
    // table knew the message.
    int send(unsigned message, void* item, ZQ_LPARAM p2 = 0)
    {
        bool handled = false;
        return table->ReceiveMessage(message, ptr(item), p2, &handled);
    }
    // Asks the table for the five-minute Bid series of a symbol on behalf of the owner. The reply
    // comes back in the item field of the same record, which the memset leaves null until the
    // table fills it.
    CZqCoreDataItem* request(Owner& owner, const char16_t* symbol)
    {
        coreDemandsIndicator r;
        std::memset(&r, 0, sizeof(r));
        r.owner = &owner.peer;
        Common::CopyFixed(r.name.name, symbol);
        Common::CopyFixed(r.name.type, "Bid");
        r.name.period = { 'I', 5, 0 };
        bool handled = false;
        table->ReceiveMessage(CORE_CREATE_DPA_ITEM, ptr(&r), 0, &handled);
        return static_cast<CZqCoreDataItem*>(r.item);
    }
    // Creates an MA item and then hands it one output array of the input, which places it below
    // that input: a change of the input reaches it.
    CZqCoreDataItem* indicatorOn(CZqCoreDataItem* input, int output = 0)
    {
        CZqCoreDataItem* item = request(*indicators, u"MA");
        zqDataPointArray* array = input->outputArray(output);
        coreAddOwnerDpa add { 1, &array };
        send(CORE_ADD_OWNER_DPA, item, ptr(&add));
        return item;
    }
    // Does not check that the table accepted the object; it returns the new drawing either way.
    // The peer tells the table which module to notify when the object is deleted.
    Drawing* attach(CZqCoreDataItem* item, int output, const QString& tag)
    {
        Drawing* d = drawing->make(tag, 1.5);
        coreLsAdd add { item->outputArray(output), &drawing->peer, d };
        send(CORE_ADD_LS, item, ptr(&add));
        return d;
    }
    int countFor(CZqCoreDataItem* item, zqDataPointArray* array)
    {
        // The count starts at -5, which no real count can be, so a message that leaves the record
        // unanswered shows up in the comparison.
        coreLsCountForDpa c { array, 0, -5 };
        send(CORE_GET_COUNT_LS, item, ptr(&c));
        return c.count;
    }

private slots:
    void init()
    {
        journal().clear();
        host.peers.clear();
        table = std::make_unique<CZqCoreDataTable>(&host);
        // The host must know the table before the owners and the drawing module are built on it.
        host.table = table.get();
        price = std::make_unique<Owner>(host, "price", 1, 1);
        indicators = std::make_unique<Owner>(host, "indicators", 0, 2);
        drawing = std::make_unique<DrawingModule>(host);
    }

    void cleanup()
    {
        // The table goes first, while the owners and the drawing module it may still notify are
        // alive. Then the host's pointer is cleared so that it does not dangle.
        table.reset();
        host.table = nullptr;
    }

    // An array of another item and a null array are both ignored, and attaching the same object to
    // the same output again adds nothing.
    void attachOnlyToOwnOutputsOnce()
    {
        CZqCoreDataItem* view = request(*price, u"EURUSD");
        CZqCoreDataItem* other = request(*price, u"GBPUSD");
        Drawing* d = drawing->make(QStringLiteral("d"), 1);
        coreLsAdd foreign { other->outputArray(0), &drawing->peer, d };
        send(CORE_ADD_LS, view, ptr(&foreign));
        QCOMPARE(view->lineStudies().count(), 0);
        coreLsAdd none { nullptr, &drawing->peer, d };
        send(CORE_ADD_LS, view, ptr(&none));
        QCOMPARE(view->lineStudies().count(), 0);

        coreLsAdd own { view->outputArray(0), &drawing->peer, d };
        send(CORE_ADD_LS, view, ptr(&own));
        send(CORE_ADD_LS, view, ptr(&own));
        QCOMPARE(view->lineStudies().count(), 1);
    }

    void countAndListPerOutput()
    {
        CZqCoreDataItem* view = request(*price, u"EURUSD");
        CZqCoreDataItem* ma = indicatorOn(view);
        Drawing* a = attach(ma, 0, QStringLiteral("a"));
        Drawing* b = attach(ma, 1, QStringLiteral("b"));
        Drawing* c = attach(ma, 1, QStringLiteral("c"));
        QCOMPARE(countFor(ma, ma->outputArray(0)), 1);
        QCOMPARE(countFor(ma, ma->outputArray(1)), 2);
        // In queries a null array means the first output, so this finds a alone, whereas attaching
        // with null is refused. An array that belongs to another item counts zero.
        QCOMPARE(countFor(ma, nullptr), 1);
        QCOMPARE(countFor(ma, view->outputArray(0)), 0);

        void* objects[2] = { nullptr, nullptr };
        // The count goes in as the room in the array and comes back as the number written. Objects
        // are listed in the order they were attached.
        coreLsListForDpa list { ma->outputArray(1), 0, 2, objects };
        send(CORE_GET_DATA_LS, ma, ptr(&list));
        QCOMPARE(list.count, 2);
        QCOMPARE(objects[0], static_cast<void*>(b));
        QCOMPARE(objects[1], static_cast<void*>(c));

        void* one[1] = { nullptr };
        // With room for one, the second object is left out and the count says 1, not the 2 that
        // exist.
        coreLsListForDpa small { ma->outputArray(1), 0, 1, one };
        send(CORE_GET_DATA_LS, ma, ptr(&small));
        QCOMPARE(one[0], static_cast<void*>(b));
        QCOMPARE(small.count, 1);

        // The array still holds b and c from the first query, so finding a in front proves that it
        // was written anew.
        coreLsListForDpa first { nullptr, 0, 2, objects };
        send(CORE_GET_DATA_LS, ma, ptr(&first));
        QCOMPARE(first.count, 1);
        QCOMPARE(objects[0], static_cast<void*>(a));
    }

    // Both calculation messages pass their start value on to the attached objects. While the table
    // is in the loading state the request with start 5 does not reach them.
    void calculationRunsTheObjects()
    {
        CZqCoreDataItem* view = request(*price, u"EURUSD");
        Drawing* d = attach(view, 0, QStringLiteral("d"));
        send(CORE_CALCULATE_DPA, view, 4);
        send(CORE_CALCULATE_CHILD, view, 6);
        QCOMPARE(d->starts, std::vector<unsigned>({ 4, 6 }));
        coreStateLoading loading { 1, 0 };
        table->ChangeStateSystemLoad(&loading);
        send(CORE_CALCULATE_DPA, view, 5);
        QCOMPARE(d->starts.size(), size_t(2));
    }

    // An object may delete itself from inside its own calculation. The count stays 2 until the
    // pass is over, so the list does not change under the loop and next still gets its turn. Only
    // then is the drawing module told, and the second pass runs next alone.
    void deletionDuringTheCalculationWaits()
    {
        CZqCoreDataItem* view = request(*price, u"EURUSD");
        Drawing* self = attach(view, 0, QStringLiteral("self"));
        Drawing* next = attach(view, 0, QStringLiteral("next"));
        self->onCalculate = [&](Drawing* d) {
            send(CORE_DEL_LS, view, ptr(d));
            journal() << QStringLiteral("after delete %1").arg(view->lineStudies().count());
        };
        send(CORE_CALCULATE_DPA, view, 1);
        QCOMPARE(journal(), QStringList({ "calc self 1", "after delete 2", "calc next 1", "4501 self" }));
        QCOMPARE(view->lineStudies().count(), 1);
        journal().clear();
        send(CORE_CALCULATE_DPA, view, 2);
        QCOMPARE(journal(), QStringList({ "calc next 2" }));
        QCOMPARE(next->starts, std::vector<unsigned>({ 1, 2 }));
    }

    // The detaching message takes the object off the item silently, which leaves it to the caller;
    // the deleting one also makes the module journal its 4501 line. An address that was never
    // attached is ignored without any notice.
    void deleteTellsTheDrawingModuleDetachDoesNot()
    {
        CZqCoreDataItem* view = request(*price, u"EURUSD");
        Drawing* a = attach(view, 0, QStringLiteral("a"));
        Drawing* b = attach(view, 0, QStringLiteral("b"));
        send(CORE_DEL_SAFE_LS, view, ptr(a));
        QCOMPARE(view->lineStudies().count(), 1);
        QVERIFY(journal().isEmpty());
        send(CORE_DEL_LS, view, ptr(b));
        QCOMPARE(journal(), QStringList({ "4501 b" }));
        QCOMPARE(view->lineStudies().count(), 0);
        int stranger = 0;
        send(CORE_DEL_LS, view, ptr(&stranger));
        QCOMPARE(journal().size(), 1);
    }

    // Removing the only component makes the item go. The owner is told first, then the drawing
    // module once for each object in order of attachment, with nothing between. The item must not
    // be touched after that message, so only the journal is checked.
    void itemGoesAfterItsOwnerWithItsObjects()
    {
        Component chart(QStringLiteral("chart"));
        CZqCoreDataItem* view = request(*price, u"EURUSD");
        CORE_OBJECT_SYSTEM s = chart.system();
        send(CORE_ADD_WINDOW_COMPONENT, view, ptr(&s));
        for (const char* tag : { "a", "b", "c" })
            attach(view, 0, QString::fromLatin1(tag));
        journal().clear();
        send(CORE_DEL_WINDOW_COMPONENT, view, ptr(&s));
        const int at = journal().indexOf(QStringLiteral("3050 price2"));
        QVERIFY(at >= 0);
        QCOMPARE(journal().mid(at, 4), QStringList({ "3050 price2", "4501 a", "4501 b", "4501 c" }));
    }

    // Only the subscribed component hears of this request: the object stays attached and the
    // module gets no deletion notice. An unknown item still answers 0, while a missing request
    // answers 1.
    void lineStudiesOfAModuleAreWithdrawnFromSubscribers()
    {
        Component chart(QStringLiteral("chart"));
        CZqCoreDataItem* view = request(*price, u"EURUSD");
        CORE_OBJECT_SYSTEM s = chart.system();
        send(CORE_ADD_WINDOW_COMPONENT, view, ptr(&s));
        attach(view, 0, QStringLiteral("a"));
        journal().clear();
        coreDelLsFromModule request { 0, view, nullptr, nullptr };
        bool handled = false;
        QCOMPARE(table->ReceiveMessage(CORE_DEL_LS_FROM_MODULE, ptr(&request), 0, &handled), 0);
        QCOMPARE(journal(), QStringList({ "chart 3229" }));
        QCOMPARE(view->lineStudies().count(), 1);
        int stranger = 0;
        coreDelLsFromModule unknown { 0, &stranger, nullptr, nullptr };
        QCOMPARE(table->ReceiveMessage(CORE_DEL_LS_FROM_MODULE, ptr(&unknown), 0, &handled), 0);
        QCOMPARE(table->ReceiveMessage(CORE_DEL_LS_FROM_MODULE, 0, 0, &handled), 1);
    }

    // The component is subscribed to the lower item only, yet the objects of both items must be
    // recalculated.
    void lengthChangeRecalculatesEveryItemBelow()
    {
        Component chart(QStringLiteral("chart"));
        CZqCoreDataItem* view = request(*price, u"EURUSD");
        CZqCoreDataItem* ma = indicatorOn(view);
        CORE_OBJECT_SYSTEM s = chart.system();
        send(CORE_ADD_WINDOW_COMPONENT, ma, ptr(&s));
        Drawing* onView = attach(view, 0, QStringLiteral("v"));
        Drawing* onMa = attach(ma, 1, QStringLiteral("m"));
        bool handled = false;
        table->ReceiveMessage(CORE_CHANGE_COUNT_DPA, 0, 500, &handled);
        // Start 3 once each, before the notification recalculates with its own start.
        for (Drawing* d : { onView, onMa }) {
            QVERIFY(!d->starts.empty());
            QCOMPARE(d->starts.front(), 3u);
            // The literal is a long to match the type std::count returns, since QCOMPARE wants
            // both sides to have one type.
            QCOMPARE(std::count(d->starts.begin(), d->starts.end(), 3u), 1L);
        }
    }
};

QTEST_GUILESS_MAIN(tst_LineStudies)
#include "tst_linestudies.moc"

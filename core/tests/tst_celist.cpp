/*
 * Exercises the linked list in its two ownership modes: CEList deletes its elements when it is
 * destroyed, while CSubscribeDpaData merely refers to elements that belong to someone else.
 * Element counts its destructor calls in g_destroyed, which init() resets before each test, so a
 * test can tell who freed what.
 */
#include "core/lists/celist.h"
#include "core/lists/csubscribedpadata.h"

#include <QtTest>

namespace {
int g_destroyed = 0;
struct Element : baseItemElementForList
{
    explicit Element(int v)
        : value(v)
    {
    }
    ~Element() override { ++g_destroyed; }
    int value;
};
} // namespace

// The core's linked list: order, ownership and removal.
class tst_CEList : public QObject
{
    Q_OBJECT

private slots:
    void init() { g_destroyed = 0; }
    void orderAndIndex();
    void ownership();
    void removal();
};

void tst_CEList::orderAndIndex()
{
    CEList list;
    for (int i = 0; i < 3; ++i)
        list.addOne(new Element(i));
    // A null element is ignored, so the count stays at 3.
    list.addOne(nullptr);
    QCOMPARE(list.getCountList(), 3);
    QCOMPARE(static_cast<Element*>(list.getItemOne(0))->value, 0);
    QCOMPARE(static_cast<Element*>(list.getItemOne(2))->value, 2);
    QVERIFY(!list.getItemOne(3));
    QVERIFY(!list.getItemOne(-1));
}

void tst_CEList::ownership()
{
    // Lives on the stack and outlives both lists; a list that deleted it would free memory that
    // was never allocated with new.
    Element kept(7);
    {
        CEList owning;
        owning.addOne(new Element(1));
        owning.addOne(new Element(2));
        CSubscribeDpaData borrowed;
        borrowed.addItem(&kept);
        borrowed.addItem(&kept);
    }
    QCOMPARE(g_destroyed, 2);
    QCOMPARE(kept.value, 7);
}

void tst_CEList::removal()
{
    Element a(1), b(2);
    CSubscribeDpaData list;
    list.addItem(&a);
    list.addItem(&b);
    list.addItem(&a);
    // Removes the first match only: a, b, a becomes b, a.
    list.delItem(&a);
    QCOMPARE(list.getCountList(), 2);
    QCOMPARE(list.getItemOne(0), static_cast<baseItemElementForList*>(&b));
    QCOMPARE(list.getItemOne(1), static_cast<baseItemElementForList*>(&a));
    list.delItemSafe(&b);
    list.delItem(&a);
    QCOMPARE(list.getCountList(), 0);
    QVERIFY(!list.head());
    QVERIFY(!list.tail());
    list.delFromList(nullptr);

    CEList owning;
    auto* only = new Element(3);
    owning.addOne(only);
    BaseList* node = owning.getWin(only);
    // Unlinks the node but frees neither it nor its element, so the test deletes both, element
    // first because it is reached through the node.
    owning.delFromListSafe(node);
    QCOMPARE(owning.getCountList(), 0);
    QCOMPARE(g_destroyed, 0);
    delete node->element;
    delete node;
    QCOMPARE(g_destroyed, 1);
}

QTEST_GUILESS_MAIN(tst_CEList)
#include "tst_celist.moc"

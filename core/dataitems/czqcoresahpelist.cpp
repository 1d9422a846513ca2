/*
 * Keeps the drawing objects of an item unique by object pointer and runs their calculations in
 * list order. A callback may come back into remove() or detach() during calculat(), so m_busy
 * turns those deletions into marks, which the outermost pass carries out at its end.
 */
#include "core/dataitems/czqcoresahpelist.h"

#include "core/dataitems/czqcoresahpeitem.h"

CZqCoreSahpeItem* CZqCoreSahpeList::entry(BaseList* node)
{
    return static_cast<CZqCoreSahpeItem*>(node->element);
}

BaseList* CZqCoreSahpeList::find(void* object) const
{
    for (BaseList* node = m_list.head(); node; node = node->next) {
        if (entry(node)->object().m_object == object)
            return node;
    }
    return nullptr;
}

bool CZqCoreSahpeList::add(zqDataPointArray* array, const CORE_OBJECT_SYSTEM& object)
{
    if (find(object.m_object))
        return false;
    m_list.addOne(new CZqCoreSahpeItem(m_table, array, object));
    return true;
}

int CZqCoreSahpeList::countFor(const zqDataPointArray* array) const
{
    int n = 0;
    for (BaseList* node = m_list.head(); node; node = node->next) {
        if (entry(node)->array() == array)
            ++n;
    }
    return n;
}

bool CZqCoreSahpeList::listFor(
    const zqDataPointArray* array, void** objects, int32_t capacity, int32_t* written) const
{
    int32_t n = 0;
    for (BaseList* node = m_list.head(); node; node = node->next) {
        if (entry(node)->array() != array)
            continue;
        // The check comes before the write: with capacity 2 and three matches, two objects are
        // stored, then false is returned and written stays untouched.
        if (n >= capacity)
            return false;
        objects[n++] = entry(node)->object().m_object;
    }
    *written = n;
    return true;
}

void CZqCoreSahpeList::remove(void* object)
{
    BaseList* node = find(object);
    if (!node)
        return;
    if (m_busy)
        entry(node)->setPendingDelete();
    else
        m_list.delFromList(node);
}

void CZqCoreSahpeList::detach(void* object)
{
    BaseList* node = find(object);
    if (!node)
        return;
    // Ownership goes first, because the entry's destructor reads it to decide whether the drawing
    // module must delete the object.
    entry(node)->releaseObject();
    // During a pass the walk still stands on the list: the entry leaves right after it.
    if (m_busy)
        entry(node)->setPendingDelete();
    else
        m_list.delFromList(node);
}

void CZqCoreSahpeList::calculat(unsigned start)
{
    // A count, not a flag, as passes can nest: an inner pass goes from 2 to 1 and returns, the
    // outer one reaches 0 and sweeps.
    ++m_busy;
    for (BaseList* node = m_list.head(); node; node = node->next) {
        if (!entry(node)->pendingDelete())
            entry(node)->calculate(start);
    }
    if (--m_busy > 0)
        return;
    for (BaseList* node = m_list.head(); node;) {
        // The successor is read before the node may be deleted.
        BaseList* next = node->next;
        if (entry(node)->pendingDelete())
            m_list.delFromList(node);
        node = next;
    }
}

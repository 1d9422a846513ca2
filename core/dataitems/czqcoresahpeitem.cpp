/*
 * Ties one drawing object to the drawing module through the table's send(): the constructor asks
 * for the calculation callback, calculate() uses it, and the destructor sends the deletion while
 * the entry still owns the object.
 */
#include "core/dataitems/czqcoresahpeitem.h"

#include "core/dataitems/czqcoredatatable.h"

CZqCoreSahpeItem::CZqCoreSahpeItem(
    CZqCoreDataTable* table, zqDataPointArray* array, const CORE_OBJECT_SYSTEM& object)
    : m_table(table)
    , m_array(array)
    , m_object(object)
{
    m_table->send(m_object.m_if, LS_GET_CALC_FUNCTION, reinterpret_cast<ZQ_WPARAM>(m_object.m_object),
        reinterpret_cast<ZQ_LPARAM>(&m_callback));
}

CZqCoreSahpeItem::~CZqCoreSahpeItem()
{
    if (m_ownsObject)
        m_table->send(m_object.m_if, LS_DELETE_OBJECT, reinterpret_cast<ZQ_WPARAM>(m_object.m_object), 0);
}

void CZqCoreSahpeItem::calculate(unsigned start) const
{
    // With no callback supplied, or while the table is stopping, the call does nothing.
    if (m_callback && !m_table->isStopping())
        m_callback(m_object.m_object, start);
}

#include "core/lists/czqindata.h"

#include "api/datapointrecords.h"

CZqInData::CZqInData(void* item, zqDataPointArray* array)
    : m_item(item)
    , m_array(array)
{
    // An array already attached to an item follows the entry; a fresh one stays unattached.
    if (m_array && m_array->item)
        m_array->item = m_item;
}

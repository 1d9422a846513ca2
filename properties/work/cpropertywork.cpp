/*
 * Passes page events to the creator's callback; with a null callback they are silent.
 * SetPropertyMessage writes first and notifies afterwards, so the callback comes after the new
 * value.
 */
#include "properties/work/cpropertywork.h"

#include "api/coremessages.h"

CPropertyWork::CPropertyWork(void* receiver, void* context, void* object, ZQ_SEND_MESSAGE callback)
    : m_receiver(receiver)
    , m_context(context)
    , m_object(object)
    , m_callback(callback)
{
}

CPropertyWork::~CPropertyWork()
{
    // The base part still exists here, so page() can be used during this call, but its address
    // must not be kept.
    if (m_callback)
        m_callback(m_receiver, PROP_PAGE_CLOSED, ZQ_WPARAM(&page()), 0);
}

void* CPropertyWork::setObject(void* object)
{
    m_object = object;
    return m_object;
}

void CPropertyWork::SetPropertyMessage(int group, int index, QVariant value)
{
    PROPERTY* item = SetProperty(group, index, value);
    notifyChanged(item);
}

void CPropertyWork::notifyChanged(PROPERTY* item)
{
    notifyChanged(&page(), item);
}

void CPropertyWork::notifyChanged(PROPERTY_PAGE* page, PROPERTY* item)
{
    if (m_callback)
        m_callback(m_receiver, PROP_PROPERTY_CHANGED, ZQ_WPARAM(page), ZQ_LPARAM(item));
}

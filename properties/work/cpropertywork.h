#pragma once

#include "api/zqtypes.h"
#include "properties/model/cpropertyhead.h"

// A page that knows whom to tell: every value written through it, and its own end, go to the
// creator's callback (10053, 10055) with the receiver as the first argument.
class CPropertyWork : public CPropertyHead
{
public:
    CPropertyWork(void* receiver, void* context, void* object, ZQ_SEND_MESSAGE callback);
    CPropertyWork(const CPropertyWork&) = delete;
    CPropertyWork& operator=(const CPropertyWork&) = delete;
    ~CPropertyWork() override;

    void* setObject(void* object);
    void* object() const { return m_object; }
    // The creator's own pointer, as it was given.
    void* context() const { return m_context; }

    void SetPropertyMessage(int group, int index, QVariant value);
    // 10053 for an item written into the page (or into the page header given).
    void notifyChanged(PROPERTY* item);
    void notifyChanged(PROPERTY_PAGE* page, PROPERTY* item);

private:
    void* m_receiver;
    void* m_context;
    void* m_object;
    ZQ_SEND_MESSAGE m_callback;
};

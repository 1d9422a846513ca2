#pragma once

#include "core/api/dataitemrecords.h"
#include "core/lists/baseitemelementforlist.h"

// One subscriber of an item, or the owner record of an item (then with the owner's callback).
class CSubscribeData : public baseItemElementForList
{
public:
    CSubscribeData(const CORE_OBJECT_SYSTEM& system, coreCalcCallback callback);

    void* interfaceHandle() const { return m_system.m_if; }
    void* object() const { return m_system.m_object; }
    bool matches(const CORE_OBJECT_SYSTEM& system) const;
    coreCalcCallback callback() const { return m_callback; }
    // This subscriber's own 3009 record, reused for every update.
    coreCoreUpdateDpaData& updateRecord() { return m_update; }

    bool pendingDelete() const { return m_pendingDelete; }
    void markPendingDelete() { m_pendingDelete = true; }

private:
    CORE_OBJECT_SYSTEM m_system;
    coreCalcCallback m_callback;
    coreCoreUpdateDpaData m_update;
    bool m_pendingDelete = false;
};

#pragma once

#include "api/dataitemrecords.h"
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
    // This subscriber's own 3009 record, reused for every update of the one item it subscribes
    // to. Its name, item and subscriber fields are filled when the item's name version (never 0)
    // differs from the one they hold.
    coreCoreUpdateDpaData& updateRecord(void* item, const coreNameInstrument& name, uint32_t nameVersion)
    {
        if (m_filledVersion != nameVersion) {
            m_update.name = name;
            m_update.item = item;
            m_update.subscriberInterface = m_system.m_if;
            m_update.subscriberObject = m_system.m_object;
            m_filledVersion = nameVersion;
        }
        return m_update;
    }

    bool pendingDelete() const { return m_pendingDelete; }
    void markPendingDelete() { m_pendingDelete = true; }

private:
    CORE_OBJECT_SYSTEM m_system;
    coreCalcCallback m_callback;
    // The record's last fields and the two below are what a delivery reads: they sit together.
    coreCoreUpdateDpaData m_update;
    uint32_t m_filledVersion = 0;
    bool m_pendingDelete = false;
};

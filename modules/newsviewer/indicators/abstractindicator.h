#pragma once

#include "api/dataitemrecords.h"
#include "api/exnamerecords.h"

struct zqDataPointArray;

namespace Components {

// One data item the viewer follows as a window component of the core's registry.
class AbstractIndicator
{
public:
    AbstractIndicator();
    AbstractIndicator(const AbstractIndicator&) = delete;
    AbstractIndicator& operator=(const AbstractIndicator&) = delete;
    // Unsubscribes from the item; the core deletes an item left without users.
    virtual ~AbstractIndicator();

    virtual bool Rename() = 0;
    virtual bool Rebuild(const coreRebuildDpa& rebuild) = 0;
    virtual bool UpdateLast(const coreCoreUpdateDpaData& data) = 0;
    virtual bool UpdateAll(const coreCoreUpdateDpaData& data) = 0;
    virtual bool UpdateProperties(const coreCoreUpdateDpaData& data) = 0;

    // Kind 0 the last points, 1 all of them, 2 the properties; false for any other kind.
    bool Update(const coreCoreUpdateDpaData& data);

    void* GetHandle() const { return m_handle; }
    zqDataPointArray* GetDataArray() const { return m_array; }
    const coreQuestExData& GetExData() const { return m_exData; }

protected:
    bool Subscribe();
    bool FetchExName();

    void* m_handle = nullptr;
    zqDataPointArray* m_array = nullptr;
    coreQuestExData m_exData;

private:
    bool m_subscribed = false;
};

} // namespace Components

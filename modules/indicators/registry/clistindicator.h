#pragma once

#include "api/dataitemrecords.h"
#include "modules/indicators/registry/factory.h"
#include "modules/indicators/registry/indicatortype.h"

#include <QString>

#include <vector>

class CBaseIndicator;

namespace Indicators {
class ModuleList;
}

// The module's live indicator objects, in creation order, and the creators of the kinds.
class CListIndicator
{
public:
    using Registry = Indicators::Factory<Indicators::Type,
        CBaseIndicator*(
            void* owner, coreNameInstrument& instrument, zqDataPointArray* array, coreCalcCallback fn)>;

    explicit CListIndicator(Indicators::ModuleList& catalogue);
    CListIndicator(const CListIndicator&) = delete;
    CListIndicator& operator=(const CListIndicator&) = delete;
    // Objects still listed are destroyed with the list: nothing else owns them.
    ~CListIndicator();

    // A new object set up from the defaults and calculated, or null (logged).
    CBaseIndicator* CreateIndicator(coreCreateIndicator* request);
    void addItem(CBaseIndicator* indicator);
    void deleteItem(CBaseIndicator* indicator);
    bool isMyIndicator(const void* indicator) const;
    CBaseIndicator* isMyOwner(void* owner) const;
    QString GetNameByType(Indicators::Type type) const;
    int Count() const { return int(m_items.size()); }
    Registry& GetRegistry() { return m_registry; }

    // The calculation entry handed to the core.
    static int CalcFunction(void* object, unsigned mode);

private:
    std::vector<CBaseIndicator*> m_items;
    Indicators::ModuleList& m_catalogue;
    Registry m_registry;
};

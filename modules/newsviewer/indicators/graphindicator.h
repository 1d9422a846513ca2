#pragma once

#include "modules/newsviewer/indicators/abstractindicator.h"

struct coreInfoCreateIndicator;
struct namePeriod;

namespace Components {

// The price item a news series is built on.
class GraphIndicator : public AbstractIndicator
{
public:
    // False without a price item or without its output array.
    bool Create(const coreInfoCreateIndicator& info);
    bool GetPeriod(namePeriod& period) const;

    bool Rename() override;
    bool Rebuild(const coreRebuildDpa&) override { return false; }
    bool UpdateLast(const coreCoreUpdateDpaData&) override { return true; }
    bool UpdateAll(const coreCoreUpdateDpaData&) override { return true; }
    bool UpdateProperties(const coreCoreUpdateDpaData&) override { return true; }
};

} // namespace Components

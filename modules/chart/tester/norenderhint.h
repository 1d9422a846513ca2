#pragma once

#include "modules/chart/tester/renderhint.h"

namespace Strategy {

// Leaves the painter's hint as the caller set it.
class NoRenderHint : public RenderHint
{
public:
    explicit NoRenderHint(QPainter::RenderHint hint)
        : RenderHint(hint)
    {
    }

    void SetHint(QPainter&, bool) override { }
};

} // namespace Strategy

#pragma once

#include "modules/chart/timeframe/styles/timeframebuttonstate.h"

#include <memory>

namespace GuiStyles {

// The checked look of a timeframe button.
class TimeframeCheckedButton : public TimeframeButtonState
{
public:
    // A new painter on every call.
    static std::shared_ptr<TimeframeButtonState> GetInstance();

    void Draw(const QRect& rect, QPainter* painter, const TimeframeButtonStyle* style) override;
};

} // namespace GuiStyles

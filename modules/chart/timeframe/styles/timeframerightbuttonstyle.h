#pragma once

#include "modules/chart/timeframe/styles/timeframebuttonstyle.h"

namespace GuiStyles {

// The last button of the bar: a rounded right cap.
class TimeframeRightButtonStyle : public TimeframeButtonStyle
{
    Q_OBJECT
public:
    void GetNormalPixmaps(QPixmap& left, QPixmap& middle, QPixmap& right) const override;
    void GetCheckedPixmaps(QPixmap& left, QPixmap& middle, QPixmap& right) const override;
    void GetHoveredPixmaps(QPixmap& left, QPixmap& middle, QPixmap& right) const override;
};

} // namespace GuiStyles

#pragma once

#include "gui/factories/stylesfactory.h"

namespace GuiStyles {

// The Windows look: taller tabs that overlap only to the left; buttons as on the Mac.
class WinStylesFactory : public StylesFactory
{
public:
    std::shared_ptr<QStyle> CreateTabBarStyle() const override;
    std::shared_ptr<QStyle> CreateButtonStyle(const QList<QPixmap>& images) const override;
};

} // namespace GuiStyles

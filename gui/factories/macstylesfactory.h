/*
 * Declares a factory without data that makes the tab bar and button styles.
 */
#pragma once

#include "gui/factories/stylesfactory.h"

namespace GuiStyles {

class MacStylesFactory : public StylesFactory
{
public:
    std::shared_ptr<QStyle> CreateTabBarStyle() const override;
    std::shared_ptr<QStyle> CreateButtonStyle(const QList<QPixmap>& images) const override;
};

} // namespace GuiStyles

#pragma once

#include <QProxyStyle>

namespace GuiStyles {

// Context menus with a plain frame in the palette's Window and Dark colours.
class ContextMenuStyle : public QProxyStyle
{
public:
    ContextMenuStyle();

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
        const QWidget* widget = nullptr) const override;
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
        const QWidget* widget = nullptr) const override;
};

} // namespace GuiStyles

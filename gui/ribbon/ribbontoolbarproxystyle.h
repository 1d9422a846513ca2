#pragma once

#include <QProxyStyle>

namespace GuiStyles {

// The ribbon tool bar: its background strip is one image scaled to the bar.
class RibbonToolBarProxyStyle : public QProxyStyle
{
public:
    RibbonToolBarProxyStyle();

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
        const QWidget* widget = nullptr) const override;
    int pixelMetric(PixelMetric metric, const QStyleOption* option = nullptr,
        const QWidget* widget = nullptr) const override;
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
        const QWidget* widget = nullptr) const override;
};

} // namespace GuiStyles

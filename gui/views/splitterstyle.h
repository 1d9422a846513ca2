#pragma once

#include <QProxyStyle>

namespace GuiStyles {

// Leaves every control element undrawn, so a splitter shows only its own background.
class SplitterStyle : public QProxyStyle
{
public:
    SplitterStyle();

    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
        const QWidget* widget = nullptr) const override;
};

} // namespace GuiStyles

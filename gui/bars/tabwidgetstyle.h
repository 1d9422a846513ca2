#pragma once

#include <QPixmap>
#include <QProxyStyle>

namespace GuiStyles {

// Tab widgets whose tab strip is one background image; the pages fill the rest.
class TabWidgetStyle : public QProxyStyle
{
public:
    explicit TabWidgetStyle(const QPixmap& background);

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
        const QWidget* widget = nullptr) const override;
    QRect subElementRect(
        SubElement element, const QStyleOption* option, const QWidget* widget) const override;

    void SetLeftMarginTabBar(int margin);

private:
    QPixmap m_background;
    int m_tabBarHeight;
    int m_leftMargin = 0;
};

} // namespace GuiStyles

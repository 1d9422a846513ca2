#include "gui/bars/tabwidgetstyle.h"

#include "gui/styles/basestyle.h"

#include <QPainter>
#include <QStyleOptionTabWidgetFrame>

namespace GuiStyles {

TabWidgetStyle::TabWidgetStyle(const QPixmap& background)
    : QProxyStyle(CreateBaseStyle())
    , m_background(background)
    , m_tabBarHeight(background.isNull() ? 30 : background.height())
{
}

void TabWidgetStyle::SetLeftMarginTabBar(int margin)
{
    m_leftMargin = margin;
}

void TabWidgetStyle::drawPrimitive(
    PrimitiveElement element, const QStyleOption* option, QPainter* painter, const QWidget* widget) const
{
    if (element != PE_FrameTabWidget) {
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        return;
    }
    if (IsOption(option, QStyleOption::SO_TabWidgetFrame) && !m_background.isNull() && option->rect.isValid())
        painter->drawTiledPixmap(option->rect, m_background);
}

QRect TabWidgetStyle::subElementRect(
    SubElement element, const QStyleOption* option, const QWidget* widget) const
{
    if (!IsOption(option, QStyleOption::SO_TabWidgetFrame))
        return QProxyStyle::subElementRect(element, option, widget);
    const auto* frame = static_cast<const QStyleOptionTabWidgetFrame*>(option);
    const bool top = frame->shape == QTabBar::RoundedNorth || frame->shape == QTabBar::TriangularNorth;
    const int g = m_tabBarHeight;
    const int W = frame->rect.width();
    const int H = frame->rect.height();
    const QSize bar = frame->tabBarSize;
    const QSize left = frame->leftCornerWidgetSize;
    const QSize right = frame->rightCornerWidgetSize;
    switch (element) {
    case SE_TabWidgetTabBar:
        return QRect(left.width() + m_leftMargin, top ? g - bar.height() : H - g, bar.width(), bar.height());
    case SE_TabWidgetTabPane:
        return QRect(0, top ? 0 : H - g, W, g);
    case SE_TabWidgetTabContents:
        return QRect(0, top ? g : 0, W, H - g);
    case SE_TabWidgetLeftCorner:
        return QRect(0, top ? 0 : H - g, left.width(), left.height());
    case SE_TabWidgetRightCorner:
        return QRect(W - right.width(), top ? 0 : H - g, right.width(), right.height());
    default:
        return QProxyStyle::subElementRect(element, option, widget);
    }
}

} // namespace GuiStyles

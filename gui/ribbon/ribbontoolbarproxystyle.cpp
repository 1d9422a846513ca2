/*
 * Draws a tool bar's background from one image and leaves the rest to the base style. Primitives
 * and metrics pass through unchanged; of the controls, only CE_ToolBar is handled here. The base
 * style comes from CreateBaseStyle and belongs to the proxy from then on.
 */
#include "gui/ribbon/ribbontoolbarproxystyle.h"

#include "gui/styles/basestyle.h"

#include <QPainter>
#include <QPixmap>
#include <QStyleOption>

namespace GuiStyles {

RibbonToolBarProxyStyle::RibbonToolBarProxyStyle()
    : QProxyStyle(CreateBaseStyle())
{
}

void RibbonToolBarProxyStyle::drawPrimitive(
    PrimitiveElement element, const QStyleOption* option, QPainter* painter, const QWidget* widget) const
{
    QProxyStyle::drawPrimitive(element, option, painter, widget);
}

int RibbonToolBarProxyStyle::pixelMetric(
    PixelMetric metric, const QStyleOption* option, const QWidget* widget) const
{
    return QProxyStyle::pixelMetric(metric, option, widget);
}

void RibbonToolBarProxyStyle::drawControl(
    ControlElement element, const QStyleOption* option, QPainter* painter, const QWidget* widget) const
{
    if (element != CE_ToolBar) {
        QProxyStyle::drawControl(element, option, painter, widget);
        return;
    }
    if (!IsOption(option, QStyleOption::SO_ToolBar))
        return;
    const QPixmap background(QStringLiteral(":/ToolBarBackgroud.png"));
    // A missing image leaves the bar without a background, since the base style isn't asked for
    // one in this branch.
    if (!background.isNull())
        painter->drawPixmap(option->rect, background);
}

} // namespace GuiStyles

#include "modules/chart/timeframe/styles/timeframeseparatorstyle.h"

#include <QAction>
#include <QPainter>
#include <QStyleFactory>
#include <QStyleOption>

namespace GuiStyles {

TimeframeSeparatorStyle::TimeframeSeparatorStyle(QObject* parent)
    : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion")))
{
    setParent(parent);
}

void TimeframeSeparatorStyle::drawPrimitive(
    PrimitiveElement element, const QStyleOption* option, QPainter* painter, const QWidget* widget) const
{
    painter->setRenderHint(QPainter::Antialiasing, true);
    if (element != PE_IndicatorToolBarSeparator) {
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        return;
    }
    // The style belongs to the separator's action, which is checked beside the checked button.
    const auto* action = qobject_cast<const QAction*>(parent());
    const bool lit = action && action->isChecked();
    const QPixmap piece(lit ? QStringLiteral(":/RectButtonSeparatorAboutPressed.png")
                            : QStringLiteral(":/RectButtonSeparatorNormal.png"));
    if (!piece.isNull())
        painter->drawPixmap(option->rect, piece);
}

} // namespace GuiStyles

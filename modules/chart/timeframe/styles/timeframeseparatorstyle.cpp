#include "modules/chart/timeframe/styles/timeframeseparatorstyle.h"

#include <QAction>
#include <QPainter>
#include <QStyleFactory>
#include <QStyleOption>

namespace GuiStyles {

TimeframeSeparatorStyle::TimeframeSeparatorStyle(const QAction* action, QObject* parent)
    : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion")))
    , m_action(action)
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
    // The separator's action is checked beside the checked button.
    const bool lit = m_action && m_action->isChecked();
    const QPixmap piece(lit ? QStringLiteral(":/RectButtonSeparatorAboutPressed.png")
                            : QStringLiteral(":/RectButtonSeparatorNormal.png"));
    if (!piece.isNull())
        painter->drawPixmap(option->rect, piece);
}

} // namespace GuiStyles

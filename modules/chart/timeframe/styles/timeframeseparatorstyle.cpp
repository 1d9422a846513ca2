/*
 * Draws a tool bar separator from one of two images, chosen at each paint by the checked flag of
 * its action, and passes other primitives to Fusion.
 */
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
    // The base constructor takes the underlying style, not a parent, so the parent is set here.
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
    // The flag is set even if an image fails to load, so loading is not repeated at each paint.
    if (!m_piecesLoaded) {
        m_litPiece = QPixmap(QStringLiteral(":/RectButtonSeparatorAboutPressed.png"));
        m_normalPiece = QPixmap(QStringLiteral(":/RectButtonSeparatorNormal.png"));
        m_piecesLoaded = true;
    }
    const QPixmap& piece = lit ? m_litPiece : m_normalPiece;
    // The image is stretched to the separator's rectangle; a null one draws nothing.
    if (!piece.isNull())
        painter->drawPixmap(option->rect, piece);
}

} // namespace GuiStyles

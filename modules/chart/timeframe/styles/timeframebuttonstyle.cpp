/*
 * Replaces the push button's background with image pieces and leaves the label and other elements
 * to Fusion. A paint enters drawControl, which splits the button into bevel and label; the bevel
 * comes back through the proxy and goes to the checked or normal painter, which asks this style's
 * subclass for its pieces.
 */
#include "modules/chart/timeframe/styles/timeframebuttonstyle.h"

#include "modules/chart/timeframe/styles/timeframecheckedbutton.h"
#include "modules/chart/timeframe/styles/timeframenormalbutton.h"

#include <QPainter>
#include <QStyleFactory>
#include <QStyleOptionButton>

namespace GuiStyles {

TimeframeButtonStyle::TimeframeButtonStyle()
    : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion")))
{
}

void TimeframeButtonStyle::drawControl(
    ControlElement element, const QStyleOption* option, QPainter* painter, const QWidget* widget) const
{
    painter->setRenderHint(QPainter::Antialiasing, true);
    switch (element) {
    case CE_PushButton:
        if (const auto* button = qstyleoption_cast<const QStyleOptionButton*>(option)) {
            DrawButton(button, painter, widget);
            return;
        }
        // An option of another type falls through to Fusion.
        break;
    case CE_PushButtonBevel:
        DrawButtonBevel(option, painter);
        return;
    default:
        break;
    }
    QProxyStyle::drawControl(element, option, painter, widget);
}

QPixmap TimeframeButtonStyle::Piece(const QString& path) const
{
    auto found = m_pieces.constFind(path);
    // A failed load is stored as a null pixmap and not tried again. The returned copies share one
    // cache key, which lets ToHeight find its scaled image.
    if (found == m_pieces.constEnd())
        found = m_pieces.insert(path, QPixmap(path));
    return *found;
}

int TimeframeButtonStyle::pixelMetric(
    PixelMetric metric, const QStyleOption* option, const QWidget* widget) const
{
    switch (metric) {
    // Without margin, frame or shift, the label does not move when the button is pressed.
    case PM_ButtonMargin:
    case PM_ButtonShiftHorizontal:
    case PM_ButtonShiftVertical:
    case PM_DefaultFrameWidth:
        return 0;
    default:
        return QProxyStyle::pixelMetric(metric, option, widget);
    }
}

void TimeframeButtonStyle::DrawButton(
    const QStyleOptionButton* option, QPainter* painter, const QWidget* widget) const
{
    proxy()->drawControl(CE_PushButtonBevel, option, painter, widget);
    proxy()->drawControl(CE_PushButtonLabel, option, painter, widget);
    if (option->state & State_HasFocus) {
        QStyleOptionFocusRect focus;
        // Copies only the part common to all options, such as rectangle, state and palette.
        focus.QStyleOption::operator=(*option);
        proxy()->drawPrimitive(PE_FrameFocusRect, &focus, painter, widget);
    }
}

// The hovered pieces are never chosen here: a hovered button keeps its normal or checked look.
void TimeframeButtonStyle::DrawButtonBevel(const QStyleOption* option, QPainter* painter) const
{
    // The temporary shared pointer keeps the painter alive until Draw returns.
    if (option->state & State_On)
        TimeframeCheckedButton::GetInstance()->Draw(option->rect, painter, this);
    else
        TimeframeNormalButton::GetInstance()->Draw(option->rect, painter, this);
}

} // namespace GuiStyles

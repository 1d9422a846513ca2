/*
 * Paints a picture button inside the chart window and turns mouse events handed to it into a
 * cursor change or a press event for that window. Draw sizes the button anew through UpdateStyle,
 * so the rectangle the mouse and tool tip methods test is the one left by the last sizing. Draw
 * also records what it covered, and Bounds hands that record out while the button's shown state is
 * unchanged. A hidden or disabled button draws nothing and ignores the mouse.
 */
#include "modules/chart/panels/cpicbutton.h"

#include "gui/painters/textlayoutcache.h"
#include "modules/chart/context/chartcontext.h"
#include "modules/chart/levels/cgraphlevelproperties.h"
#include "modules/chart/widget/crgraphwidget.h"
#include "modules/chart/widget/customevent.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QPainter>

namespace {
QFont OwnerFont(const QWidget* owner)
{
    return owner ? owner->font() : QFont();
}

ChartContext* OwnerContext(CRGraphWidget* widget)
{
    return widget ? widget->Context() : nullptr;
}

// One press event for every button, as the window expects it.
CustomEvent& PressEvent()
{
    // sendEvent delivers before it returns and does not take ownership, so one static object can
    // serve every press.
    static CustomEvent event(CPicButton::kPressEvent);
    return event;
}
} // namespace

CPicButton::CPicButton(CRGraphWidget* widget, const QPixmap& picture, const QString& caption,
    const QString& text, unsigned int flags)
    : CBaseWidget(widget)
    , m_picture(picture)
    , m_caption(caption)
    , m_text(text)
    , m_flags(flags)
    , m_background(widget ? widget->palette().color(widget->backgroundRole()) : QColor())
    , m_font(OwnerFont(widget), OwnerContext(widget))
    , m_widget(widget)
{
}

bool CPicButton::IsVisible() const
{
    const CGraphLevelProperties* policy = m_widget ? m_widget->GetLevelProperties() : nullptr;
    // A button without a window or without level properties counts as visible.
    return !policy || !policy->GetFlag(1);
}

// Leaves the caption's font set on the painter and the measured caption in m_captionRect, which
// Draw needs for the underline, the picture's place and the bounds.
int CPicButton::UpdateStyle(QPainter& painter)
{
    if (m_flags & kShowCaption) {
        painter.setFont(m_font.font());
        m_captionRect = m_widget
            ? m_widget->TextLayouts().Bounds(painter, QRect(), Qt::AlignLeft | Qt::AlignTop, m_caption)
            : painter.boundingRect(QRect(), Qt::AlignLeft | Qt::AlignTop, m_caption);
        // The 8 extra pixels are the margins: a caption 60 wide and a picture 12 wide make 80,
        // with the caption starting at 4 and the picture at 67.
        SetSize(m_picture.width() + m_captionRect.width() + 8,
            std::max(m_picture.height(), m_captionRect.height()));
    } else {
        SetSize(m_picture.width(), m_picture.height());
    }
    return GetRect().height();
}

QRect CPicButton::Bounds() const
{
    // After a change of the shown state the recorded rectangle describes the wrong picture, so the
    // whole plane is given until the next Draw in the window.
    if (!m_hasDrawn || m_drawnActive != IsActive())
        return CRGraphWidget::WholePlane();
    return m_drawn;
}

void CPicButton::Draw(QPainter& painter)
{
    // The bounds are the window's; a print or a picture of the chart leaves them.
    const bool onWindow = m_widget && painter.device() == m_widget;
    const bool active = IsActive();
    const auto keep = [&](const QRect& drawn) {
        if (!onWindow)
            return;
        m_hasDrawn = true;
        m_drawnActive = active;
        m_drawn = drawn;
    };
    if (!active) {
        // An empty rectangle is recorded, not skipped, so that Bounds can tell a button drawn as
        // hidden from one never drawn.
        keep(QRect());
        return;
    }
    // Must come before GetRect, since it may change the button's size.
    UpdateStyle(painter);
    const QRect rect = GetRect();
    if (!(m_flags & kShowCaption)) {
        keep(QRect(rect.topLeft(), m_picture.size()));
        painter.drawPixmap(rect.topLeft(), m_picture);
        return;
    }
    const QColor textColor = IsUnavailable() ? m_unavailableColor : m_textColor;
    painter.setPen(textColor);
    painter.setFont(m_font.font());
    const QPoint baseline(rect.left() + 4, rect.bottom() - 4);
    if (m_widget)
        m_widget->TextLayouts().Draw(painter, baseline, m_caption);
    else
        painter.drawText(baseline, m_caption);
    if ((m_flags & kUnderline) && !IsUnavailable()) {
        painter.setPen(QPen(m_textColor, 1.0, Qt::DotLine, Qt::SquareCap, Qt::BevelJoin));
        painter.drawLine(QPoint(rect.left() + 4, rect.bottom() - 1),
            QPoint(rect.left() + m_captionRect.width() + 2, rect.bottom() - 1));
    }
    // Centres the picture on the caption's height, then lowers it by 2: a caption 16 high and a
    // picture 10 high put it 8 - 5 + 2 = 5 below the top. It can therefore reach past the button's
    // rectangle, which is why the bounds unite both.
    const QPoint picture(rect.right() - m_picture.width(),
        rect.top() + m_captionRect.height() / 2 - m_picture.height() / 2 + 2);
    // The fading multiplies the opacity the painter came with, and that value is put back for
    // whatever is drawn next.
    const qreal opacity = painter.opacity();
    if (IsUnavailable())
        painter.setOpacity(opacity * 0.4);
    painter.drawPixmap(picture, m_picture);
    painter.setOpacity(opacity);
    // The caption's glyphs reach from its ascent to its descent round the baseline.
    const QFontMetrics metrics(painter.font());
    const QRect caption(QPoint(baseline.x() - 2, baseline.y() - metrics.ascent() - 2),
        QPoint(baseline.x() + m_captionRect.width() + 2, baseline.y() + metrics.descent() + 2));
    keep(rect.united(QRect(picture, m_picture.size())).united(caption));
}

void CPicButton::mouseMoveEvent(QMouseEvent* event)
{
    QWidget* owner = Owner();
    if (!IsActive() || IsUnavailable() || !owner || !event)
        return;
    const bool hand = owner->cursor().shape() == Qt::PointingHandCursor;
    if (GetRect().contains(event->position().toPoint())) {
        if (!hand) {
            // Saved only on the move that brings the hand, so later moves inside do not overwrite
            // the saved cursor with the hand itself.
            m_savedCursor = owner->cursor();
            owner->setCursor(m_buttonCursor);
        }
    } else if (hand) {
        owner->setCursor(m_savedCursor);
    }
}

void CPicButton::mousePressEvent(QMouseEvent* event)
{
    QWidget* owner = Owner();
    if (!IsActive() || IsUnavailable() || !owner || !event
        || !GetRect().contains(event->position().toPoint()))
        return;
    QCoreApplication::sendEvent(owner, &PressEvent());
}

QString CPicButton::ToolTipAt(const QPoint& point) const
{
    if (!IsActive() || !GetRect().contains(point))
        return QString();
    // Empty for a button that can be pressed, which gives no tool tip.
    return m_unavailable;
}

/*
 * Measures a tool bar button and keeps track of which part of it, the button proper or its menu
 * part, is hovered or pressed. Both parts come from the widget's style, and the mouse handlers
 * store the matching rectangle for painting code to read. enterEvent, mouseMoveEvent and
 * leaveEvent work as a sequence over m_lastCursorPos, where the point (0, 0) stands for no cursor.
 */
#include "gui/ribbon/ribbontoolbutton.h"

#include <QApplication>
#include <QEnterEvent>
#include <QFontMetrics>
#include <QMouseEvent>
#include <QPixmap>
#include <QStyleOptionToolButton>
#include <QToolBar>

#include <algorithm>

namespace Gui {

namespace {

// Stands for a limit that doesn't apply, so that std::min passes over it.
constexpr int kUnlimited = 16777215;

} // namespace

RibbonToolButton::RibbonToolButton(QWidget* parent)
    : QToolButton(parent)
{
    // Without tracking, moves arrive only while a mouse button is held, and hovering from one part
    // to the other would go unnoticed.
    setAttribute(Qt::WA_MouseTracking);
    installEventFilter(this);
}

void RibbonToolButton::SetTextPosition(TextPositions position)
{
    m_textPosition = position;
    update();
}

void RibbonToolButton::SetIsUnited(bool united)
{
    m_united = united;
    update();
}

QRect RibbonToolButton::GetTextBoudingRect(const QString& text, const QFont& font)
{
    const QRect bounds = QFontMetrics(font).boundingRect(text);
    // QRect takes inclusive corners, so bounds of 40 by 12 come out as 41 by 12.
    return QRect(QPoint(0, 0), QPoint(bounds.width(), bounds.height() - 1));
}

void RibbonToolButton::GetPartRects(QRect& buttonPart, QRect& menuPart) const
{
    QStyleOptionToolButton option;
    initStyleOption(&option);
    buttonPart = style()->subControlRect(QStyle::CC_ToolButton, &option, QStyle::SC_ToolButton, this);
    menuPart = style()->subControlRect(QStyle::CC_ToolButton, &option, QStyle::SC_ToolButtonMenu, this);
}

void RibbonToolButton::GetActivePartRect(const QPoint& point, QRect& rect) const
{
    QRect button, menu;
    GetPartRects(button, menu);
    if (button.contains(point))
        rect = button;
    else if (menu.contains(point))
        rect = menu;
}

QSize RibbonToolButton::GetMaximalIconSize() const
{
    const QIcon icon = this->icon();
    if (icon.isNull())
        return QSize(0, 0);
    QToolBar* bar = qobject_cast<QToolBar*>(parentWidget());
    // The button may sit in the bar directly or inside one container widget.
    if (!bar && parentWidget())
        bar = qobject_cast<QToolBar*>(parentWidget()->parentWidget());
    QSize limit(kUnlimited, kUnlimited);
    if (bar && bar->iconSize().width() >= 0 && bar->iconSize().height() >= 0)
        limit = icon.actualSize(bar->iconSize(), QIcon::Normal, QIcon::Off);
    // An icon that lists no sizes is measured by the button's icon size alone.
    QSize largest(kUnlimited, kUnlimited);
    const QList<QSize> sizes = icon.availableSizes(QIcon::Normal, QIcon::Off);
    if (!sizes.isEmpty()) {
        // Width and height grow separately: sizes of 16 by 32 and 32 by 16 give 32 by 32.
        largest = QSize(0, 0);
        for (const QSize& size : sizes)
            largest = largest.expandedTo(size);
    }
    // The tightest limit wins on each axis: widths of 32, 24 and 48 give 24.
    return QSize(std::min({ limit.width(), iconSize().width(), largest.width() }),
        std::min({ limit.height(), iconSize().height(), largest.height() }));
}

QSize RibbonToolButton::sizeHint() const
{
    const QRect text = GetTextBoudingRect(this->text(), font());
    int textWidth = text.width();
    const int textHeight = text.height();
    if (popupMode() == QToolButton::MenuButtonPopup)
        textWidth += QPixmap(QStringLiteral(":/ToolButtonMenuArrow.png")).width() + 4;
    const QSize icon = GetMaximalIconSize();
    // Without a menu arrow, an icon of 24 by 24 and a text of 41 by 12 give 83 by 36 side by side
    // (24 + 41 + 12 + 6 and 24 + 12), and 53 by 52 with the text under the icon (41 + 12 and 12 +
    // 24 + 4 + 12).
    QSize hint;
    if (m_textPosition == TextBesideIcon) {
        hint = QSize(icon.width() + textWidth + 12 + (this->icon().isNull() ? 0 : 6),
            std::max(icon.height(), textHeight) + 12);
    } else {
        hint = QSize(std::max(icon.width(), textWidth) + 12, textHeight + icon.height() + 4 + 12);
    }
    // The maximum is applied last, so it wins over a larger minimum.
    return hint.expandedTo(minimumSize()).boundedTo(maximumSize());
}

bool RibbonToolButton::eventFilter(QObject* watched, QEvent* event)
{
    // A disabled widget drops the press before mousePressEvent is reached, so the beep has to come
    // from a filter, which sees the event earlier.
    if (watched == this && event->type() == QEvent::MouseButtonPress && !isEnabled())
        QApplication::beep();
    return QToolButton::eventFilter(watched, event);
}

void RibbonToolButton::enterEvent(QEnterEvent* event)
{
    QToolButton::enterEvent(event);
    m_lastCursorPos = mapFromGlobal(QCursor::pos());
    GetActivePartRect(m_lastCursorPos, m_hoveredRect);
}

void RibbonToolButton::leaveEvent(QEvent* event)
{
    QToolButton::leaveEvent(event);
    m_lastCursorPos = QPoint(0, 0);
    m_hoveredRect = QRect();
}

void RibbonToolButton::mouseMoveEvent(QMouseEvent* event)
{
    QAbstractButton::mouseMoveEvent(event);
    if (m_lastCursorPos == QPoint(0, 0))
        return;
    const QPoint position = event->position().toPoint();
    GetActivePartRect(position, m_hoveredRect);
    QRect button, menu;
    GetPartRects(button, menu);
    // Going from one part to the other causes no enter or leave event, so the repaint for the
    // newly hovered part is asked for here.
    const bool crossed = (button.contains(m_lastCursorPos) && menu.contains(position))
        || (menu.contains(m_lastCursorPos) && button.contains(position));
    if (crossed)
        update();
    m_lastCursorPos = position;
}

void RibbonToolButton::mousePressEvent(QMouseEvent* event)
{
    // Set before the base class runs, since a press on the menu part can open the menu in that
    // call and the pressed part must be known by then.
    GetActivePartRect(event->position().toPoint(), m_pressedRect);
    QToolButton::mousePressEvent(event);
}

void RibbonToolButton::mouseReleaseEvent(QMouseEvent* event)
{
    // Cleared first, because the base call can emit clicked, and slots that run then should find
    // no part pressed.
    m_pressedRect = QRect();
    QToolButton::mouseReleaseEvent(event);
}

} // namespace Gui

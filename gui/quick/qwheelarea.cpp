/*
 * Turns wheel events into deltas and moves a clamped value by each. wheelEvent calls the delta
 * setters, these call the value setters, and QML can enter at either level. By the time a
 * wheelMoved signal goes out, the value is already up to date.
 */
#include "gui/quick/qwheelarea.h"

#include <QWheelEvent>

#include <algorithm>

QWheelArea::QWheelArea(QQuickItem* parent)
    : QQuickItem(parent)
{
    setAcceptedMouseButtons(Qt::NoButton);
}

void QWheelArea::setVerticalDelta(qreal delta)
{
    m_verticalDelta = delta;
    // In a range of 0 to 100, a delta of 20 takes a value of 50 to 30, and a value of 10 only to
    // 0.
    setVerticalValue(m_verticalValue - delta);
    emit verticalWheelMoved();
}

void QWheelArea::setHorizontalDelta(qreal delta)
{
    m_horizontalDelta = delta;
    setHorizontalValue(m_horizontalValue - delta);
    emit horizontalWheelMoved();
}

void QWheelArea::setVerticalValue(qreal value)
{
    // std::clamp needs an upper bound no lower than its lower one; with a maximum below the
    // minimum the value settles on the minimum.
    value = std::clamp(value, m_verticalMinimum, std::max(m_verticalMinimum, m_verticalMaximum));
    if (value == m_verticalValue)
        return;
    m_verticalValue = value;
    emit verticalValueChanged();
}

void QWheelArea::setHorizontalValue(qreal value)
{
    value = std::clamp(value, m_horizontalMinimum, std::max(m_horizontalMinimum, m_horizontalMaximum));
    if (value == m_horizontalValue)
        return;
    m_horizontalValue = value;
    emit horizontalValueChanged();
}

// One notch (120 eighths of a degree) moves 20 pixels, as a scroll area steps.
void QWheelArea::wheelEvent(QWheelEvent* event)
{
    const QPoint degrees = event->angleDelta();
    if (degrees.y() != 0)
        setVerticalDelta(degrees.y() / 6.0);
    if (degrees.x() != 0)
        setHorizontalDelta(degrees.x() / 6.0);
    // Accepted even when the value is at its limit, so the turn doesn't go on to an item below.
    event->accept();
}

/*
 * Declares an item that keeps, for each axis, the last delta, a value and the range of that value.
 * A delta is stored as given and subtracted from the value; only the value is held to the range.
 * QML can follow the turns themselves through the wheelMoved signals, or the resulting position
 * through the valueChanged ones.
 */
#pragma once

#include <QQuickItem>

// "WheelArea": passes mouse-wheel turns over its area to QML as deltas, clamped to the ranges set.
class QWheelArea : public QQuickItem
{
    Q_OBJECT
    Q_PROPERTY(qreal verticalDelta READ verticalDelta WRITE setVerticalDelta NOTIFY verticalWheelMoved)
    Q_PROPERTY(
        qreal horizontalDelta READ horizontalDelta WRITE setHorizontalDelta NOTIFY horizontalWheelMoved)
    Q_PROPERTY(qreal verticalValue READ verticalValue WRITE setVerticalValue NOTIFY verticalValueChanged)
    Q_PROPERTY(
        qreal horizontalValue READ horizontalValue WRITE setHorizontalValue NOTIFY horizontalValueChanged)
    Q_PROPERTY(qreal verticalMinimumValue MEMBER m_verticalMinimum NOTIFY verticalRangeChanged)
    Q_PROPERTY(qreal verticalMaximumValue MEMBER m_verticalMaximum NOTIFY verticalRangeChanged)
    Q_PROPERTY(qreal horizontalMinimumValue MEMBER m_horizontalMinimum NOTIFY horizontalRangeChanged)
    Q_PROPERTY(qreal horizontalMaximumValue MEMBER m_horizontalMaximum NOTIFY horizontalRangeChanged)
public:
    explicit QWheelArea(QQuickItem* parent = nullptr);

    qreal verticalDelta() const { return m_verticalDelta; }
    qreal horizontalDelta() const { return m_horizontalDelta; }
    qreal verticalValue() const { return m_verticalValue; }
    qreal horizontalValue() const { return m_horizontalValue; }
    void setVerticalDelta(qreal delta);
    void setHorizontalDelta(qreal delta);
    void setVerticalValue(qreal value);
    void setHorizontalValue(qreal value);

signals:
    // Emitted for each delta set, even one equal to the last or one that leaves the value at its
    // limit.
    void verticalWheelMoved();
    void horizontalWheelMoved();
    void verticalValueChanged();
    void horizontalValueChanged();
    void verticalRangeChanged();
    void horizontalRangeChanged();

protected:
    void wheelEvent(QWheelEvent* event) override;

private:
    qreal m_verticalDelta = 0;
    qreal m_horizontalDelta = 0;
    qreal m_verticalValue = 0;
    qreal m_horizontalValue = 0;
    // The range starts as 0 to 0, so the value stays 0 until QML widens it.
    qreal m_verticalMinimum = 0;
    qreal m_verticalMaximum = 0;
    qreal m_horizontalMinimum = 0;
    qreal m_horizontalMaximum = 0;
};

/*
 * Exposes a bounded value and its position to QML as linked properties. Writing either one goes
 * through setValue, and bindings follow through the notify signals.
 */
#pragma once

#include <QObject>

// "RangeModel": a value within bounds, kept in step with a position along a control (slider,
// scroll bar) and snapped to the step size.
class QRangeModel : public QObject
{
    Q_OBJECT
    Q_PROPERTY(qreal value READ value WRITE setValue NOTIFY valueChanged)
    Q_PROPERTY(qreal minimumValue READ minimum WRITE setMinimum NOTIFY rangeChanged)
    Q_PROPERTY(qreal maximumValue READ maximum WRITE setMaximum NOTIFY rangeChanged)
    Q_PROPERTY(qreal stepSize READ stepSize WRITE setStepSize NOTIFY rangeChanged)
    Q_PROPERTY(qreal position READ position WRITE setPosition NOTIFY positionChanged)
    Q_PROPERTY(
        qreal positionAtMinimum READ positionAtMinimum WRITE setPositionAtMinimum NOTIFY positionRangeChanged)
    Q_PROPERTY(
        qreal positionAtMaximum READ positionAtMaximum WRITE setPositionAtMaximum NOTIFY positionRangeChanged)
    Q_PROPERTY(bool inverted READ inverted WRITE setInverted NOTIFY invertedChanged)
public:
    explicit QRangeModel(QObject* parent = nullptr);

    qreal value() const { return m_value; }
    qreal minimum() const { return m_minimum; }
    qreal maximum() const { return m_maximum; }
    qreal stepSize() const { return m_stepSize; }
    // Computed from the value at each call, so it has no field that could fall out of step.
    qreal position() const;
    qreal positionAtMinimum() const { return m_posAtMin; }
    qreal positionAtMaximum() const { return m_posAtMax; }
    bool inverted() const { return m_inverted; }

    // Out-of-range input is clamped, not rejected, and an unchanged result emits nothing.
    void setValue(qreal value);
    void setMinimum(qreal minimum);
    void setMaximum(qreal maximum);
    void setStepSize(qreal stepSize);
    void setPosition(qreal position);
    void setPositionAtMinimum(qreal position);
    void setPositionAtMaximum(qreal position);
    void setInverted(bool inverted);

    // Both conversions are pure queries: they apply bounds and step but leave the model untouched,
    // so QML can try out a position before setting it.
    Q_INVOKABLE qreal valueForPosition(qreal position) const;
    Q_INVOKABLE qreal positionForValue(qreal value) const;

public slots:
    void toMinimum();
    void toMaximum();
    void increaseSingleStep();
    void decreaseSingleStep();

signals:
    void valueChanged(qreal value);
    void positionChanged(qreal position);
    // Shared by minimum, maximum and step size. It is emitted before the value is bounded again,
    // so a handler still reads the previous value.
    void rangeChanged();
    void positionRangeChanged();
    void invertedChanged(bool inverted);

private:
    qreal Bounded(qreal value) const;
    // Every change to a field that affects value or position has to end here.
    void Update(qreal oldValue, qreal oldPosition);

    // Kept within the bounds and on the step grid, except where the maximum cuts off the last
    // step.
    qreal m_value = 0;
    qreal m_minimum = 0;
    qreal m_maximum = 99;
    // 0 means continuous, without snapping.
    qreal m_stepSize = 0;
    // The ends may be in either order, as the interpolation works with a negative distance too.
    qreal m_posAtMin = 0;
    qreal m_posAtMax = 0;
    bool m_inverted = false;
};

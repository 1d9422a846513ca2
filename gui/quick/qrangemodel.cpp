/*
 * Converts between a value and a position by linear interpolation and keeps the value bounded.
 * Only the value is stored; the position is computed from it on demand. A setter that changes
 * something therefore notes the old value or position first, changes its field and ends in Update,
 * which bounds the value again and signals real differences.
 */
#include "gui/quick/qrangemodel.h"

#include <algorithm>
#include <cmath>

QRangeModel::QRangeModel(QObject* parent)
    : QObject(parent)
{
}

// Snaps to steps counted from the minimum, then clamps. With 0 to 99 and step 10, 42 becomes 40,
// while 97 rounds to 100 and is cut to 99, so the maximum stays reachable off the grid. A maximum
// below the minimum counts as the minimum, because std::clamp needs ordered bounds.
qreal QRangeModel::Bounded(qreal value) const
{
    qreal v = value;
    if (m_stepSize > 0)
        v = m_minimum + std::round((v - m_minimum) / m_stepSize) * m_stepSize;
    return std::clamp(v, m_minimum, std::max(m_minimum, m_maximum));
}

qreal QRangeModel::positionForValue(qreal value) const
{
    const qreal span = m_maximum - m_minimum;
    // Inverting just swaps the ends. For values 0 to 100 on positions 0 to 200, 25 lies at 50, or
    // at 150 when inverted.
    const qreal from = m_inverted ? m_posAtMax : m_posAtMin;
    const qreal to = m_inverted ? m_posAtMin : m_posAtMax;
    // An empty range would divide by zero below.
    if (span <= 0)
        return from;
    return from + (Bounded(value) - m_minimum) / span * (to - from);
}

qreal QRangeModel::valueForPosition(qreal position) const
{
    const qreal from = m_inverted ? m_posAtMax : m_posAtMin;
    const qreal to = m_inverted ? m_posAtMin : m_posAtMax;
    // Adding 1 keeps qFuzzyCompare usable around zero. Equal ends, which is also the initial
    // state, leave nothing to interpolate, so any position means the minimum.
    if (qFuzzyCompare(from + 1, to + 1))
        return m_minimum;
    return Bounded(m_minimum + (position - from) / (to - from) * (m_maximum - m_minimum));
}

qreal QRangeModel::position() const
{
    return positionForValue(m_value);
}

// Expects the value and position from before the change. The value is settled first, since the
// position is derived from it, and valueChanged precedes positionChanged.
void QRangeModel::Update(qreal oldValue, qreal oldPosition)
{
    m_value = Bounded(m_value);
    if (!qFuzzyCompare(oldValue + 1, m_value + 1))
        emit valueChanged(m_value);
    const qreal pos = position();
    if (!qFuzzyCompare(oldPosition + 1, pos + 1))
        emit positionChanged(pos);
}

void QRangeModel::setValue(qreal value)
{
    const qreal oldValue = m_value;
    const qreal oldPosition = position();
    // May be out of bounds for a moment; Update corrects it before any signal goes out.
    m_value = value;
    Update(oldValue, oldPosition);
}

void QRangeModel::setMinimum(qreal minimum)
{
    if (qFuzzyCompare(minimum + 1, m_minimum + 1))
        return;
    const qreal oldValue = m_value;
    // Must be read before the minimum changes, because position() depends on it.
    const qreal oldPosition = position();
    m_minimum = minimum;
    emit rangeChanged();
    // Raising the minimum to 30 lifts a value of 20 to 30. The 20 is not remembered, so lowering
    // the minimum again leaves 30.
    Update(oldValue, oldPosition);
}

void QRangeModel::setMaximum(qreal maximum)
{
    if (qFuzzyCompare(maximum + 1, m_maximum + 1))
        return;
    const qreal oldValue = m_value;
    const qreal oldPosition = position();
    m_maximum = maximum;
    emit rangeChanged();
    Update(oldValue, oldPosition);
}

void QRangeModel::setStepSize(qreal stepSize)
{
    // A negative step becomes 0, which turns snapping off.
    stepSize = std::max<qreal>(0, stepSize);
    if (qFuzzyCompare(stepSize + 1, m_stepSize + 1))
        return;
    const qreal oldValue = m_value;
    const qreal oldPosition = position();
    m_stepSize = stepSize;
    emit rangeChanged();
    Update(oldValue, oldPosition);
}

void QRangeModel::setPosition(qreal position)
{
    // The position is not stored as given: with values 0 to 100, step 10 and positions 0 to 200,
    // 57 means 28.5, snaps to 30 and reads back as 60.
    setValue(valueForPosition(position));
}

void QRangeModel::setPositionAtMinimum(qreal position)
{
    if (qFuzzyCompare(position + 1, m_posAtMin + 1))
        return;
    const qreal oldPosition = this->position();
    m_posAtMin = position;
    emit positionRangeChanged();
    // Moving an end of the control leaves the value alone, so only positionChanged can follow.
    Update(m_value, oldPosition);
}

void QRangeModel::setPositionAtMaximum(qreal position)
{
    if (qFuzzyCompare(position + 1, m_posAtMax + 1))
        return;
    const qreal oldPosition = this->position();
    m_posAtMax = position;
    emit positionRangeChanged();
    Update(m_value, oldPosition);
}

void QRangeModel::setInverted(bool inverted)
{
    if (inverted == m_inverted)
        return;
    const qreal oldPosition = position();
    m_inverted = inverted;
    emit invertedChanged(inverted);
    Update(m_value, oldPosition);
}

void QRangeModel::toMinimum()
{
    setValue(m_minimum);
}

void QRangeModel::toMaximum()
{
    setValue(m_maximum);
}

void QRangeModel::increaseSingleStep()
{
    // Without a step size a tenth of the range is used, 9.9 for 0 to 99. At the maximum the clamp
    // in setValue makes this a no-op.
    setValue(m_value + (m_stepSize > 0 ? m_stepSize : (m_maximum - m_minimum) / 10));
}

void QRangeModel::decreaseSingleStep()
{
    setValue(m_value - (m_stepSize > 0 ? m_stepSize : (m_maximum - m_minimum) / 10));
}

/*
 * Writes a mark's fields so that a change emits dataChanged with the mark itself and an equal
 * value emits nothing. The setters go through the Set template, which compares with ==, except the
 * one for the place: that is a double and is compared with a tolerance.
 */
#include "modules/dealing/frontend/slider/sliderdivisionsmodelitem.h"

#include "common/numbers/numbers.h"

#include <cfloat>

namespace Model {

template <class T> void SliderDivisionsModelItem::Set(T& field, T value)
{
    if (field == value)
        return;
    // The field is stored before the signal, so a slot run by it already reads the new value.
    field = value;
    emit dataChanged(this);
}

void SliderDivisionsModelItem::setLotValue(long long value)
{
    Set(m_lotValue, value);
}

void SliderDivisionsModelItem::setMultiplier(int value)
{
    Set(m_multiplier, value);
}

void SliderDivisionsModelItem::setXPosition(double value)
{
    if (Common::double_eq(m_xPosition, value, DBL_EPSILON))
        return;
    m_xPosition = value;
    emit dataChanged(this);
}

void SliderDivisionsModelItem::setXExtent(int value)
{
    Set(m_xExtent, value);
}

void SliderDivisionsModelItem::setIsEnabled(bool value)
{
    Set(m_enabled, value);
}

void SliderDivisionsModelItem::setIsBold(bool value)
{
    Set(m_bold, value);
}

void SliderDivisionsModelItem::setIsLotValueTitleVisible(bool value)
{
    Set(m_lotTitle, value);
}

void SliderDivisionsModelItem::setIsMultiplierTitleVisible(bool value)
{
    Set(m_multiplierTitle, value);
}

void SliderDivisionsModelItem::setTitlesAlignment(TitleAlignments value)
{
    Set(m_alignment, value);
}

} // namespace Model

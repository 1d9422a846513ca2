/*
 * Keeps one line's values in memory and exchanges them with the drawing object only in Apply and
 * Reset, through whichever accessors are bound; the plain setters touch the stored copy alone.
 */
#include "services/widgets/properties/lineproperties.h"

namespace CommonData::Private {

LineProperties::LineProperties(const QString& name, int width, const QColor& color, eCoreTypeShowPen type)
    : m_name(name)
    , m_width(width)
    , m_color(color)
    , m_type(type)
{
}

// Width 0, white and solid only hold the place until Reset reads the getters; an Apply before that
// would push them into the object.
LineProperties::LineProperties(const QString& name, std::function<void(int)> setWidth,
    std::function<int()> getWidth, std::function<void(QColor)> setColor, std::function<QColor()> getColor,
    std::function<void(eCoreTypeShowPen)> setType, std::function<eCoreTypeShowPen()> getType)
    : m_setWidth(std::move(setWidth))
    , m_getWidth(std::move(getWidth))
    , m_setColor(std::move(setColor))
    , m_getColor(std::move(getColor))
    , m_setType(std::move(setType))
    , m_getType(std::move(getType))
    , m_name(name)
    , m_width(0)
    , m_color(Qt::white)
    , m_type(coreTypePenSolid)
{
}

void LineProperties::Apply() const
{
    // A line made from plain values has no setters, and calling an empty std::function throws.
    if (m_setWidth)
        m_setWidth(m_width);
    if (m_setColor)
        m_setColor(m_color);
    if (m_setType)
        m_setType(m_type);
}

void LineProperties::Reset()
{
    if (m_getWidth)
        m_width = m_getWidth();
    if (m_getColor)
        m_color = m_getColor();
    if (m_getType)
        m_type = m_getType();
}

} // namespace CommonData::Private

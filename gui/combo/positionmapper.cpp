/*
 * Hides behind one function whether a point belongs to a widget or a Qt Quick item. The Create
 * overloads capture their target in a QPointer, so a mapper may outlive it and then returns the
 * point unchanged.
 */
#include "gui/combo/positionmapper.h"

#include <QQuickItem>
#include <QWidget>

namespace Gui {

PositionMapper::PositionMapper(std::function<QPoint(const QPoint&)> map)
    : m_map(std::move(map))
{
}

// The function must not be empty: calling an empty std::function throws std::bad_function_call.
QPoint PositionMapper::MapToGlobal(const QPoint& point) const
{
    return m_map(point);
}

std::shared_ptr<PositionMapper> PositionMapper::Create(QWidget* widget)
{
    QPointer<QWidget> guard(widget);
    return std::make_shared<PositionMapper>(
        [guard](const QPoint& point) { return guard ? guard->mapToGlobal(point) : point; });
}

std::shared_ptr<PositionMapper> PositionMapper::Create(QQuickItem* item)
{
    QPointer<QQuickItem> guard(item);
    return std::make_shared<PositionMapper>([guard](const QPoint& point) {
        // An item outside any window has no place on the screen, so its point also comes back
        // unchanged.
        return guard && guard->window() ? guard->mapToGlobal(QPointF(point)).toPoint() : point;
    });
}

} // namespace Gui

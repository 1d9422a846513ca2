#pragma once

#include <QPoint>
#include <QPointer>
#include <functional>
#include <memory>

class QQuickItem;
class QWidget;

namespace Gui {

// Turns a point of a widget (or of a Qt Quick item standing in for one) into screen coordinates.
class PositionMapper
{
public:
    explicit PositionMapper(std::function<QPoint(const QPoint&)> map);

    QPoint MapToGlobal(const QPoint& point) const;

    static std::shared_ptr<PositionMapper> Create(QWidget* widget);
    static std::shared_ptr<PositionMapper> Create(QQuickItem* item);

private:
    std::function<QPoint(const QPoint&)> m_map;
};

} // namespace Gui

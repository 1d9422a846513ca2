#pragma once

#include <QPoint>

#include <memory>

class QGraphicsProxyWidget;
class QQuickItem;
class QWidget;

namespace Common {

// Turns a point of a widget into screen coordinates, also where the widget is embedded in a
// graphics scene or is a Qt Quick item of a form shown in a QQuickWidget, where Qt's own
// mapToGlobal does not climb out of the embedding.
class PositionMapper
{
public:
    virtual ~PositionMapper() = default;
    virtual QPoint MapToGlobal(const QPoint& point) const = 0;

    static std::shared_ptr<PositionMapper> Create(const QWidget* widget);
    static std::shared_ptr<PositionMapper> Create(const QGraphicsProxyWidget* proxy);
    static std::shared_ptr<PositionMapper> Create(const QQuickItem* item);

    static QGraphicsProxyWidget* GetGraphicsProxyWidget(const QWidget* widget);
    static bool ContainedAtQml(const QWidget* widget);
};

} // namespace Common

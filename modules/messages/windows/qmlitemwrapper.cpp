/*
 * Gives a QML item the geometry and visibility interface that the pop-ups use for their pointed
 * object. Both pointers are guarded, so once the item is destroyed the calls return zero geometry
 * or false.
 */
#include "modules/messages/windows/qmlitemwrapper.h"

#include <QWidget>

#include <cmath>

namespace MsgGui {

namespace {
// Halves round upwards.
int Round(qreal value)
{
    // 2.5 gives 3 and -2.5 gives -2, whereas std::round would give -3.
    return int(std::floor(value + 0.5));
}
} // namespace

QmlItemWrapper::QmlItemWrapper(QQuickItem* item, QWidget* view)
    : m_item(item)
    , m_view(view)
{
    if (!item)
        return;
    connect(item, &QQuickItem::visibleChanged, this, &Wrapper::VisibleChanged);
    // QPointer is cleared before this signal goes out, so IsAlive is already false in the
    // receiver.
    connect(item, &QObject::destroyed, this, &Wrapper::PointedDestroyed);
}

QPoint QmlItemWrapper::mapToGlobal(const QPoint& point) const
{
    if (!m_item)
        return QPoint();
    const QPointF scene = m_item->mapToScene(QPointF(point));
    const QPoint rounded(Round(scene.x()), Round(scene.y()));
    // Scene coordinates are taken as the view's own widget coordinates. Without a view the item
    // maps itself through its window.
    if (m_view)
        return m_view->mapToGlobal(rounded);
    return m_item->mapToGlobal(QPointF(point)).toPoint();
}

QSize QmlItemWrapper::frameSize() const
{
    if (!m_item)
        return QSize(0, 0);
    return QSize(Round(m_item->width()), Round(m_item->height()));
}

QRect QmlItemWrapper::GetBoundingRect() const
{
    QQuickItem* parent = m_item ? m_item->parentItem() : nullptr;
    if (!parent)
        return QRect(0, 0, 0, 0);
    // In the parent item's own coordinates.
    const QRectF r = parent->boundingRect();
    return QRect(Round(r.x()), Round(r.y()), Round(r.width()), Round(r.height()));
}

bool QmlItemWrapper::IsVisible() const
{
    return m_item && m_item->isVisible();
}

} // namespace MsgGui

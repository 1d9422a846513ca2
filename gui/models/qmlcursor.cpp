/*
 * Lets a QML form choose the mouse pointer by name: the name becomes a Qt cursor shape, which is
 * set on the given item or else on the form's widget.
 */
#include "gui/models/qmlcursor.h"

#include <QCursor>
#include <QGraphicsProxyWidget>
#include <QQuickItem>
#include <QWidget>

namespace {

Qt::CursorShape ShapeFor(const QString& typeCursor)
{
    if (typeCursor == QLatin1String("PointingHandCursor"))
        return Qt::PointingHandCursor;
    if (typeCursor == QLatin1String("IBeamCursor"))
        return Qt::IBeamCursor;
    // Names are compared exactly, so any other text, an empty one included, gives the arrow.
    return Qt::ArrowCursor;
}

} // namespace

QmlCursor::QmlCursor(QWidget* widget)
    : QObject(widget)
    , m_widget(widget)
{
}

// Only the form's widget gets its inherited cursor back; a shape set on an item stays.
QmlCursor::~QmlCursor()
{
    if (m_widget)
        m_widget->unsetCursor();
}

void QmlCursor::ChangeCursor(const QString& typeCursor, QObject* item)
{
    const Qt::CursorShape shape = ShapeFor(typeCursor);
    if (auto* quickItem = qobject_cast<QQuickItem*>(item)) {
        quickItem->setCursor(shape);
        return;
    }
    if (auto* proxy = qobject_cast<QGraphicsProxyWidget*>(item)) {
        proxy->setCursor(shape);
        return;
    }
    // Reached for a null item and for an object of any other class.
    if (m_widget)
        m_widget->setCursor(shape);
}

void QmlCursor::ChangeCursor(const QString& typeCursor)
{
    // qobject_cast of a null pointer gives null, so the shape lands on the widget.
    ChangeCursor(typeCursor, nullptr);
}

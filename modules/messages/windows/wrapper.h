#pragma once

#include "framework/tips/msgstoretipwindow.h"

#include <QObject>
#include <QPoint>
#include <QRect>
#include <QSize>

namespace MsgGui {

// The object a tip or pop-up points at, a widget or a QML item, seen through one geometry. It
// watches the object: once the object is gone every operation answers as for no object and
// `PointedDestroyed()` is emitted.
class Wrapper : public QObject
{
    Q_OBJECT
public:
    // A new adapter the caller owns; null for an unknown class. `view` is the QML item's view,
    // when the sender gave one.
    static Wrapper* Create(QObject* object, WindowClassType classType, QObject* view = nullptr);

    virtual QPoint mapToGlobal(const QPoint& point) const = 0;
    virtual QSize frameSize() const = 0;
    virtual QRect GetBoundingRect() const = 0;
    virtual bool IsVisible() const = 0;
    virtual bool IsAlive() const = 0;

signals:
    void VisibleChanged();
    void PointedDestroyed();
};

} // namespace MsgGui

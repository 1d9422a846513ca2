#pragma once

#include "framework/tips/msgstoretipwindow.h"

#include <QPoint>

#include <memory>

class QObject;
class QWidget;

namespace MsgGui {

// The geometry of an object a tip can point at, a widget or a QML item.
class ObjectWindow
{
public:
    virtual ~ObjectWindow() = default;

    virtual int x() const = 0;
    virtual int y() const = 0;
    virtual int width() const = 0;
    virtual int height() const = 0;
    virtual QPoint mapToGlobal(const QPoint& point) const = 0;
};

// An adapter for `object` taken as `classType`; empty when the object is null or not of that class.
// `view` is the widget that shows a QML item, when the caller knows it.
std::shared_ptr<ObjectWindow> CreateObjectWindow(
    QObject* object, WindowClassType classType, QWidget* widget, QObject* view);

} // namespace MsgGui

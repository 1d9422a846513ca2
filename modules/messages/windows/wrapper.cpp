/*
 * Chooses the adapter for a pointed-at object from its window class and hands the caller a new
 * one, or null.
 */
#include "modules/messages/windows/wrapper.h"

#include "modules/messages/windows/qmlitemwrapper.h"
#include "modules/messages/windows/qwidgetwrapper.h"

namespace MsgGui {

Wrapper* Wrapper::Create(QObject* object, WindowClassType classType, QObject* view)
{
    switch (classType) {
    case QDeclarativeItemClass:
        return new QmlItemWrapper(qobject_cast<QQuickItem*>(object), qobject_cast<QWidget*>(view));
    case QWidgetClass:
        // Only a QML item has use for `view`; it is ignored here.
        return new QWidgetWrapper(qobject_cast<QWidget*>(object));
    default:
        return nullptr;
    }
}

} // namespace MsgGui

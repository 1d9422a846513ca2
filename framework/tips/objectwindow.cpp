/*
 * Picks the adapter by the class the caller states and checks the object's real type against it,
 * so a mismatch gives an empty pointer.
 */
#include "framework/tips/objectwindow.h"

#include "framework/tips/objectdeclarativeitem.h"
#include "framework/tips/objectwidget.h"

#include <QWidget>

namespace MsgGui {

std::shared_ptr<ObjectWindow> CreateObjectWindow(
    QObject* object, WindowClassType classType, QWidget* widget, QObject* view)
{
    if (!object)
        return nullptr;
    switch (classType) {
    case QWidgetClass:
        if (auto* pointed = qobject_cast<QWidget*>(object))
            return std::make_shared<ObjectWidget>(pointed);
        return nullptr;
    case QDeclarativeItemClass:
        // Matched by class name: the framework links no Qt Quick.
        if (object->inherits("QQuickItem"))
            return std::make_shared<ObjectDeclarativeItem>(object, widget, qobject_cast<QWidget*>(view));
        return nullptr;
    }
    // Reached when classType is neither of the two classes, such as WindowClassType(2).
    return nullptr;
}

} // namespace MsgGui

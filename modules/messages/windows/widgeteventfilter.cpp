/*
 * Turns the show and hide events of the watched object into VisibleChanged().
 */
#include "modules/messages/windows/widgeteventfilter.h"

#include <QEvent>

namespace MsgGui {

bool WidgetEventFilter::eventFilter(QObject* object, QEvent* event)
{
    if (event->type() == QEvent::Show || event->type() == QEvent::Hide)
        emit VisibleChanged();
    // The base filter returns false, so the event still reaches the object.
    return QObject::eventFilter(object, event);
}

} // namespace MsgGui

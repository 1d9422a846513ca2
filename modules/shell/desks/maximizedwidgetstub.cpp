/*
 * Forwards saving to the frame's SaveWidgetImpl; calling Save instead would return to the root and
 * recurse without end.
 */
#include "modules/shell/desks/maximizedwidgetstub.h"

#include "modules/shell/desks/mariganewidget.h"

namespace Marigane {

MaximizedWidgetStub::MaximizedWidgetStub(MariganeWidget* frame, QWidget* parent)
    : QWidget(parent)
    , m_frame(frame)
{
    setObjectName(frame->objectName());
}

void MaximizedWidgetStub::Save(CXMLWorkData& parent)
{
    m_frame->SaveWidgetImpl(parent);
}

} // namespace Marigane

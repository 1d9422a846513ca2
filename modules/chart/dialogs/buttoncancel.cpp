/*
 * Cancels the panel on Return or Enter; other keys stop here, as the event stays accepted.
 */
#include "modules/chart/dialogs/buttoncancel.h"

#include "modules/chart/dialogs/cselectprimitivewidget.h"

#include <QKeyEvent>

namespace gui {

void ButtonCancel::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        GetPanel()->Cancel();
}

} // namespace gui

/*
 * Opens help on Return or Enter; other keys stop here, as the event stays accepted.
 */
#include "modules/chart/dialogs/buttonhelp.h"

#include "modules/chart/dialogs/cselectprimitivewidget.h"

#include <QKeyEvent>

namespace gui {

void ButtonHelp::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        GetPanel()->OnHelp();
}

} // namespace gui

/*
 * Looks a host up by dynamic_cast over the top-level windows, trying the caller's own window
 * first.
 */
#include "modules/shell/desks/iaddingcomponenthost.h"

#include <QApplication>
#include <QWidget>

namespace Marigane {

// `signalOwner` is written only on success, so callers initialise it themselves.
IAddingComponentHost* FindAddingComponentHost(const QWidget* near, QObject** signalOwner)
{
    QList<QWidget*> candidates;
    if (near)
        candidates.append(near->window());
    candidates.append(QApplication::topLevelWidgets());
    for (QWidget* window : candidates) {
        if (auto* host = dynamic_cast<IAddingComponentHost*>(window)) {
            if (signalOwner)
                *signalOwner = window;
            return host;
        }
    }
    return nullptr;
}

} // namespace Marigane

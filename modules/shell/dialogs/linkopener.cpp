#include "modules/shell/dialogs/linkopener.h"

#include "gui/dialogs/dialogpresenter.h"
#include "gui/qml/resizableqmlformdialog.h"
#include "modules/shell/dialogs/formmessage.h"
#include "services/files/desktop.h"

#include <QApplication>

namespace Gui {

bool OpenLinkOrTell(const QString& url, QWidget* parent)
{
    if (Common::OpenBrowser(url))
        return true;
    // Over a form that is already open (its link was clicked), else over the given window.
    QWidget* over = QApplication::activeModalWidget() ? QApplication::activeModalWidget() : parent;
    const QString text = QStringLiteral("No web browser could be started on this computer. To read the page, "
                                        "open this address in a browser:");
    DialogPresenter::ExecOwned(new ResizableQmlFormDialog(
        over, new FormMessage(text, QStringLiteral("No web browser"), QString(), QString(), url)));
    return false;
}

} // namespace Gui

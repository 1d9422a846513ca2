/*
 * Wraps the desktop open calls so that a failure is shown to the user as well as returned. The
 * notice carries the address as text, so the page can still be reached by hand.
 */
#include "services/files/linkopener.h"

#include "gui/dialogs/dialogpresenter.h"
#include "gui/qml/formaddressnotice.h"
#include "gui/qml/resizableqmlformdialog.h"
#include "services/files/desktop.h"

#include <QApplication>
#include <QDir>
#include <QUrl>

namespace Gui {

namespace {

void TellNoBrowser(const QString& address, QWidget* parent)
{
    // Over a form that is already open (its link was clicked), else over the given window.
    QWidget* over = QApplication::activeModalWidget() ? QApplication::activeModalWidget() : parent;
    const QString text = QStringLiteral("No web browser could be started on this computer. To read the page, "
                                        "open this address in a browser:");
    DialogPresenter::ExecOwned(new ResizableQmlFormDialog(
        over, new FormAddressNotice(text, QStringLiteral("No web browser"), address)));
}

} // namespace

bool OpenLinkOrTell(const QString& url, QWidget* parent)
{
    if (Common::OpenBrowser(url))
        return true;
    TellNoBrowser(url, parent);
    return false;
}

bool OpenFileOrTell(const QString& path, QWidget* parent)
{
    if (Common::OpenLocalFile(path))
        return true;
    // OpenLocalFile returns false both for a refused path and for a failed start. Repeating its
    // absolute-path test tells them apart, so the notice appears only for the second. The path is
    // cleaned the same way, so the address shown is the one that was tried.
    if (QDir::isAbsolutePath(path))
        TellNoBrowser(QUrl::fromLocalFile(QDir::cleanPath(path)).toString(), parent);
    return false;
}

} // namespace Gui

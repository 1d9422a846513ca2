/*
 * Keeps at most one web window per link type and sends browser links outside the program. ShowLink
 * creates a window or gives the open one a new address, and the dialog's destroyed signal takes
 * its entry out of the shared map. An HTTP status equal to the refresh code from the deal options
 * stops the page and has the owning widget start the external link process again for that type.
 */
#include "web.h"

#include "framework/proxies/cmainwindowmodulewrapper.h"
#include "modules/dealing/forms/web/webwindows.h"
#include "modules/dealing/module/web/weblibrary.h"
#include "modules/dealing/module/window/cwidgetidsstandart.h"
#include "modules/dealing/session/object/cidsobject.h"
#include "services/files/desktop.h"

#include <QDialog>

namespace Controller {

Web::Web(CWidgetIdsStandart* window)
    : m_window(window)
{
    CIdsObject* session = window ? window->GetIdsObject() : nullptr;
    if (!session)
        return;
    // Read once here, as the signal connected next reports only later changes.
    UpdateRefreshCodeValue();
    connect(session, &CIdsObject::DealOptionsChanged, this, &Web::OnDealOptionsChanged);
}

Web::~Web()
{
    // The map is emptied first, so anything that close() triggers finds no entries. Disconnecting
    // keeps WindowDestroyed from being called on a controller being destroyed.
    const auto windows = std::move(m_windows);
    m_windows.clear();
    for (const auto& entry : windows) {
        QDialog* dialog = entry.second.dialog;
        disconnect(dialog, nullptr, this, nullptr);
        dialog->close();
        // A window shown without delete-on-close still goes with the controller.
        delete dialog;
    }
}

void Web::ShowLink(LinkType type, const QString& url)
{
    if (type == kBrowserLink) {
        Common::OpenBrowser(url);
        return;
    }
    const auto found = m_windows.find(type);
    if (found != m_windows.end()) {
        found->second.window->UpdateLink(url);
        return;
    }
    QWidget* main = CMainWindowModuleWrapper().GetWindow();
    if (!main)
        return;
    Gui::WebWindows* library = IdsModule::WebLibrary::Get();
    Gui::WebWindow* window = library ? library->CreateFormWeb(main, url, type) : nullptr;
    if (!window)
        return;
    QDialog* dialog = window->Dialog();
    // Closing destroys the dialog and so drops its entry; the next link of this type then opens a
    // new window.
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setWindowTitle(main->windowTitle());
    dialog->resize(800, 600);
    const QRect outer = main->geometry();
    const QRect own = dialog->geometry();
    // Centres the dialog on the main window, using the size set just above. With the main window
    // from 100 to 1299 and a dialog 800 wide, x is 699 - 399 = 300.
    dialog->move((outer.left() + outer.right()) / 2 - (own.right() - own.left()) / 2,
        (outer.top() + outer.bottom()) / 2 - (own.bottom() - own.top()) / 2);
    connect(dialog, &QObject::destroyed, this, &Web::WindowDestroyed);
    // The window's class lives in the web library: its signal is reached by name.
    connect(dialog, SIGNAL(httpStatusCoreReceived(Gui::FormWeb*, int)), this,
        SLOT(OnHttpStatusCoreReceived(Gui::FormWeb*, int)));
    m_windows[type] = Entry { window, dialog };
    dialog->show();
}

QDialog* Web::GetWindow(LinkType type) const
{
    const auto found = m_windows.find(type);
    return found == m_windows.end() ? nullptr : found->second.dialog;
}

void Web::WindowDestroyed(QObject* object)
{
    // The window is half gone: it is known by its address alone.
    for (auto it = m_windows.begin(); it != m_windows.end(); ++it) {
        if (static_cast<QObject*>(it->second.dialog) == object) {
            // Erasing invalidates the iterator, so the search must end here.
            m_windows.erase(it);
            return;
        }
    }
}

void Web::OnDealOptionsChanged()
{
    UpdateRefreshCodeValue();
}

void Web::UpdateRefreshCodeValue()
{
    CIdsObject* session = m_window ? m_window->GetIdsObject() : nullptr;
    // Without a session the last known code is kept.
    if (session)
        m_refreshCode = session->GetDealOptions().GetAnalyticsWebRefreshCode();
}

void Web::OnHttpStatusCoreReceived(Gui::FormWeb* formWeb, int httpStatusCode)
{
    // With a refresh code of 401, say, a 404 is ignored here.
    if (!formWeb || httpStatusCode != m_refreshCode)
        return;
    for (const auto& entry : m_windows) {
        if (entry.second.window->Form() != formWeb)
            continue;
        entry.second.window->StopLoadPage();
        if (m_window)
            m_window->StartShowExternalLinkProcess(entry.second.window->type());
        // Leaving at once means the map is not walked further after a call that may lead to
        // changes in it.
        return;
    }
}

} // namespace Controller

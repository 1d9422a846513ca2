#include "closablewebpagewithpartiallylinkdelegation.h"

#include "services/files/desktop.h"

#include <QWebEngineNewWindowRequest>

namespace IdsModule {

namespace {

bool IsWebLink(const QUrl& url)
{
    return url.scheme() == QLatin1String("http") || url.scheme() == QLatin1String("https");
}

} // namespace

ClosableWebPageWithPartiallyLinkDelegation::ClosableWebPageWithPartiallyLinkDelegation(QObject* parent)
    : ClosableWebPage(parent)
{
    connect(this, &QWebEnginePage::newWindowRequested, this,
        &ClosableWebPageWithPartiallyLinkDelegation::OnNewWindowRequested);
}

ClosableWebPageWithPartiallyLinkDelegation::ClosableWebPageWithPartiallyLinkDelegation(
    QWebEngineProfile* profile, QObject* parent)
    : ClosableWebPage(profile, parent)
{
    connect(this, &QWebEnginePage::newWindowRequested, this,
        &ClosableWebPageWithPartiallyLinkDelegation::OnNewWindowRequested);
}

bool ClosableWebPageWithPartiallyLinkDelegation::acceptNavigationRequest(
    const QUrl& url, NavigationType type, bool isMainFrame)
{
    m_lastNavigationUrl = url;
    // A clicked link to another host leaves the window for the system browser.
    if (type == NavigationTypeLinkClicked && isMainFrame && url.host() != this->url().host()) {
        if (IsWebLink(url))
            Common::OpenBrowser(url.toString());
        m_lastNavigationUrl.clear();
        return false;
    }
    return QWebEnginePage::acceptNavigationRequest(url, type, isMainFrame);
}

void ClosableWebPageWithPartiallyLinkDelegation::OnNewWindowRequested(QWebEngineNewWindowRequest& request)
{
    // No window is made inside the terminal: the page goes to the system browser once.
    const QUrl url = request.requestedUrl().isEmpty() ? m_lastNavigationUrl : request.requestedUrl();
    m_lastNavigationUrl.clear();
    if (IsWebLink(url))
        Common::OpenBrowser(url.toString());
}

} // namespace IdsModule

/*
 * Decides which links stay in a closable web page and which leave for the system browser. A
 * navigation request is remembered first, then refused and handed to OpenInBrowser if it is a
 * main-frame click to another host. A request for a new window takes its own address or, failing
 * that, the remembered one. The opener is shared by all such pages in the process, and the
 * desktop's handler serves while none is set.
 */
#include "closablewebpagewithpartiallylinkdelegation.h"

#include <QDesktopServices>
#include <QWebEngineNewWindowRequest>

namespace IdsModule {

namespace {

std::function<bool(QString const&)>& Browser()
{
    // Built at first use and empty until SetBrowser fills it, so an early call cannot meet an
    // unbuilt object.
    static std::function<bool(QString const&)> open;
    return open;
}

} // namespace

void ClosableWebPageWithPartiallyLinkDelegation::SetBrowser(std::function<bool(QString const&)> open)
{
    Browser() = std::move(open);
}

bool ClosableWebPageWithPartiallyLinkDelegation::OpenInBrowser(const QUrl& url)
{
    const QString scheme = url.scheme().toLower();
    if (scheme != QLatin1String("http") && scheme != QLatin1String("https")
        && scheme != QLatin1String("mailto"))
        return false;
    if (Browser())
        return Browser()(url.toString(QUrl::FullyEncoded));
    return QDesktopServices::openUrl(url);
}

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
        OpenInBrowser(url);
        m_lastNavigationUrl.clear();
        return false;
    }
    return QWebEnginePage::acceptNavigationRequest(url, type, isMainFrame);
}

void ClosableWebPageWithPartiallyLinkDelegation::OnNewWindowRequested(QWebEngineNewWindowRequest& request)
{
    // No window is made inside the terminal: the page goes to the system browser once.
    const QUrl url = request.requestedUrl().isEmpty() ? m_lastNavigationUrl : request.requestedUrl();
    // The address was copied above, so clearing the member does not affect the call below.
    m_lastNavigationUrl.clear();
    OpenInBrowser(url);
}

} // namespace IdsModule

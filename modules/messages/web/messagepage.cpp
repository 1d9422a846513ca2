#include "modules/messages/web/messagepage.h"

#include <QAction>
#include <QWebEngineScript>
#include <QWebEngineScriptCollection>
#include <QWebEngineSettings>

namespace MsgGui {

namespace {

// The address the engine reports for a link is parsed, and a link such as "command://Switch
// Level 3" parses to nothing. The view's own script, in a world the page's scripts never reach
// (they do not run at all), points the clicked link at an address that carries the link's text
// (a relative one made whole) and always parses (the click itself stays the user's); the navigation is
// refused as every click is. An address of a scheme the engine knows, on a host that never resolves; never
// loaded.
const char kLinkCarrier[] = "http://zqlink.invalid/?";
const char kLinkScript[] = R"(
var originals = new WeakMap();
document.addEventListener('click', function (event) {
    var link = event.target && event.target.closest ? event.target.closest('a[href]') : null;
    if (!link)
        return;
    if (!originals.has(link)) {
        var own = link.getAttribute('href');
        originals.set(link, /^\s*[A-Za-z][A-Za-z0-9+.-]*:/.test(own) ? own : link.href);
    }
    link.setAttribute('href', 'http://zqlink.invalid/?' + encodeURIComponent(originals.get(link)));
}, true);
)";

} // namespace

MessagePage::MessagePage(QObject* parent)
    : QWebEnginePage(parent)
{
    QWebEngineSettings* s = settings();
    s->setAttribute(QWebEngineSettings::JavascriptEnabled, false);
    s->setAttribute(QWebEngineSettings::PluginsEnabled, false);
    s->setAttribute(QWebEngineSettings::LocalContentCanAccessFileUrls, false);
    s->setAttribute(QWebEngineSettings::LocalContentCanAccessRemoteUrls, false);
    s->setAttribute(QWebEngineSettings::JavascriptCanOpenWindows, false);
    s->setAttribute(QWebEngineSettings::ShowScrollBars, false);
    s->setAttribute(QWebEngineSettings::ErrorPageEnabled, false);
    // The browser side fetches a page's icon outside the page's own policy.
    s->setAttribute(QWebEngineSettings::AutoLoadIconsForPage, false);
    s->setAttribute(QWebEngineSettings::HyperlinkAuditingEnabled, false);
    s->setAttribute(QWebEngineSettings::DnsPrefetchEnabled, false);
    action(QWebEnginePage::OpenLinkInThisWindow)->setEnabled(false);
    QWebEngineScript links;
    links.setName(QStringLiteral("links"));
    links.setWorldId(QWebEngineScript::ApplicationWorld);
    links.setInjectionPoint(QWebEngineScript::DocumentCreation);
    links.setRunsOnSubFrames(false);
    links.setSourceCode(QString::fromLatin1(kLinkScript));
    scripts().insert(links);
}

void MessagePage::LoadHtml(const QString& html)
{
    m_expectLoad = true;
    // Not a file address: the page's own links and images cannot reach local files.
    setHtml(html, QUrl(QStringLiteral("qrc:/messages/")));
}

bool MessagePage::acceptNavigationRequest(const QUrl& url, NavigationType type, bool isMainFrame)
{
    if (type == NavigationTypeLinkClicked) {
        const QString address = url.toString(QUrl::FullyEncoded);
        if (address.startsWith(QLatin1String(kLinkCarrier)))
            emit LinkClicked(QUrl::fromPercentEncoding(address.mid(int(qstrlen(kLinkCarrier))).toLatin1()));
        else
            emit LinkClicked(url.toString());
        return false;
    }
    if (isMainFrame && m_expectLoad) {
        m_expectLoad = false;
        return true;
    }
    return false;
}

QWebEnginePage* MessagePage::createWindow(WebWindowType)
{
    return nullptr;
}

} // namespace MsgGui

/*
 * Wraps a Qt Quick web view, built from an embedded QML document, as an item for QML forms. The
 * url and html setters store their value and emit a change signal, which runs LoadUrl or LoadHtml;
 * until componentComplete has built the view these return at once, and componentComplete then
 * loads the stored value itself. Settings go straight to the view's settings object, or wait in
 * m_pendingSettings until there is one. What the view reports comes back through the slots at the
 * end, which turn it into the item's own signals.
 */
#include "services/web/qmlwebview.h"

#include "gui/quick/qmltypes.h"

#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>

#include <cmath>

namespace Common {

namespace {

// Load status codes of the Qt Quick web view's loading information.
enum { LoadStarted = 0, LoadStopped = 1, LoadSucceeded = 2, LoadFailed = 3 };

const char* const ViewDocument = R"(
import QtQuick
import QtWebEngine
WebEngineView {
    // HTML text: only its own document loads, every other navigation is refused.
    property bool htmlMode: false
    property bool showContextMenu: false
    signal linkActivated(string link)
    signal loadStatus(int status)
    // An address of a scheme the engine knows, on a host that never resolves; never loaded.
    readonly property string linkCarrier: "http://zqlink.invalid/?"
    // The address the engine reports for a link is parsed, and a link such as "command://Switch
    // Level 3" parses to nothing. The view's own script, in a world the page's scripts never
    // reach, points the clicked link at an address that carries the link's text (a relative one
    // made whole) and always parses (the click itself stays the user's); the navigation is
    // refused as every click is.
    Component.onCompleted: {
        var links = WebEngine.script()
        links.name = "links"
        links.worldId = WebEngineScript.ApplicationWorld
        links.injectionPoint = WebEngineScript.DocumentCreation
        links.runsOnSubFrames = false
        links.sourceCode = "var originals = new WeakMap();"
            + " document.addEventListener('click', function (event) {"
            + " var link = event.target && event.target.closest ? event.target.closest('a[href]') : null;"
            + " if (!link) return;"
            + " if (!originals.has(link)) { var own = link.getAttribute('href');"
            + " originals.set(link, /^\\s*[A-Za-z][A-Za-z0-9+.-]*:/.test(own) ? own : link.href); }"
            + " link.setAttribute('href', '" + linkCarrier + "' + encodeURIComponent(originals.get(link)));"
            + " }, true);"
        userScripts.insert(links)
    }
    // A refused navigation still reports its start and stop; they are not the page's loads.
    property string refused: ""
    function refuse(request) {
        refused = request.url.toString()
        request.reject()
    }
    onNavigationRequested: function(request) {
        if (request.navigationType === WebEngineNavigationRequest.LinkClickedNavigation) {
            refuse(request)
            var text = request.url.toString()
            linkActivated(text.indexOf(linkCarrier) === 0 ? decodeURIComponent(text.substring(linkCarrier.length))
                                                           : text)
            return
        }
        var scheme = request.url.toString().split(":")[0]
        if (htmlMode && scheme !== "data" && scheme !== "about")
            refuse(request)
    }
    onCertificateError: function(error) { error.rejectCertificate() }
    onContextMenuRequested: function(request) { request.accepted = !showContextMenu }
    onLoadingChanged: function(info) {
        if (refused !== "" && info.url.toString() === refused) {
            if (info.status !== WebEngineView.LoadStartedStatus)
                refused = ""
            return
        }
        loadStatus(info.status)
    }
}
)";

} // namespace

QmlWebView::QmlWebView(QQuickItem* parent)
    : QQuickItem(parent)
{
    // The item draws nothing of its own; the child view does the drawing.
    setFlag(ItemHasContents, false);
    connect(this, &QmlWebView::urlChanged, this, &QmlWebView::LoadUrl);
    connect(this, &QmlWebView::htmlChanged, this, &QmlWebView::LoadHtml);
}

void QmlWebView::RegisterTypes()
{
    Gui::QmlTypes::Register<QmlWebView>("ZqComponent", 1, 0, "QmlWebView");
}

// The scheme is compared in lower case. An address that QUrl cannot parse is refused whatever its
// scheme, and so are file, javascript and command links.
bool QmlWebView::IsOpenableLink(const QUrl& url)
{
    const QString scheme = url.scheme().toLower();
    return url.isValid()
        && (scheme == QLatin1String("http") || scheme == QLatin1String("https")
            || scheme == QLatin1String("mailto"));
}

void QmlWebView::componentComplete()
{
    QQuickItem::componentComplete();
    QQmlEngine* engine = qmlEngine(this);
    if (!engine)
        return;
    QQmlComponent component(engine);
    component.setData(ViewDocument, QUrl());
    // beginCreate holds back the document's Component.onCompleted until completeCreate, so the
    // parent, the owner and the context menu flag are set before the view completes.
    QObject* object = component.beginCreate(engine->rootContext());
    m_view = qobject_cast<QQuickItem*>(object);
    if (!m_view) {
        // The object is null where the document could not be built, and deleting null does
        // nothing. m_view stays null, so the setters go on storing values but nothing loads.
        delete object;
        qWarning().noquote() << "QmlWebView:" << component.errorString();
        return;
    }
    // The parent item places the view on the screen; the QObject parent makes this item its owner.
    m_view->setParentItem(this);
    m_view->setParent(this);
    m_view->setProperty("showContextMenu", m_contextMenu);
    component.completeCreate();
    // The size is kept to whole numbers here and in geometryChange: a width of 400.4 gives 400,
    // one of 400.5 gives 401.
    m_view->setSize(QSizeF(std::round(width()), std::round(height())));
    // With m_view set, SetSetting now reaches the view's own settings object. This has to come
    // before the load below, so that the first page already obeys them.
    for (const auto& setting : m_pendingSettings)
        SetSetting(setting.first.constData(), setting.second);
    m_pendingSettings.clear();
    // The view is known here only as a QQuickItem, so its signals are connected by name, and a
    // wrong signature shows at run time rather than when compiling. Connecting before the load
    // keeps its first status from being missed.
    connect(m_view, SIGNAL(linkActivated(QString)), this, SLOT(OnLinkClicked(QString)));
    connect(m_view, SIGNAL(linkHovered(QUrl)), this, SLOT(OnLinkHovered(QUrl)));
    connect(m_view, SIGNAL(loadStatus(int)), this, SLOT(OnLoadStatus(int)));
    // Where both were set before the view existed, the HTML text wins.
    if (!m_html.isEmpty())
        LoadHtml();
    else if (!m_url.isEmpty())
        LoadUrl();
}

void QmlWebView::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry)
{
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    if (m_view)
        m_view->setSize(QSizeF(std::round(newGeometry.width()), std::round(newGeometry.height())));
}

QObject* QmlWebView::Settings() const
{
    return m_view ? m_view->property("settings").value<QObject*>() : nullptr;
}

// The default counts only before the view exists and while no value is waiting; afterwards the
// view's own setting is the answer.
bool QmlWebView::Setting(const char* name, bool defaultValue) const
{
    if (QObject* settings = Settings())
        return settings->property(name).toBool();
    auto it = m_pendingSettings.find(QByteArray(name));
    return it == m_pendingSettings.end() ? defaultValue : it->second;
}

void QmlWebView::SetSetting(const char* name, bool value)
{
    if (QObject* settings = Settings())
        settings->setProperty(name, value);
    else
        m_pendingSettings[QByteArray(name)] = value;
}

bool QmlWebView::autoLoadImages() const
{
    return Setting("autoLoadImages", true);
}

bool QmlWebView::localContentCanAccessRemoteUrls() const
{
    return Setting("localContentCanAccessRemoteUrls", false);
}

bool QmlWebView::linksIncludedInFocusChain() const
{
    return Setting("linksIncludedInFocusChain", true);
}

void QmlWebView::setAutoLoadImages(bool autoLoadImages)
{
    SetSetting("autoLoadImages", autoLoadImages);
}

void QmlWebView::setLocalContentCanAccessRemoteUrls(bool localContentCanAccessRemoteUrls)
{
    SetSetting("localContentCanAccessRemoteUrls", localContentCanAccessRemoteUrls);
}

void QmlWebView::setLinksIncludedInFocusChain(bool linksIncludedInFocusChain)
{
    SetSetting("linksIncludedInFocusChain", linksIncludedInFocusChain);
}

void QmlWebView::setIsNeedShowContextMenu(bool flag)
{
    m_contextMenu = flag;
    if (m_view)
        m_view->setProperty("showContextMenu", flag);
}

void QmlWebView::setUrl(const QString& url)
{
    // Setting the same address again loads nothing, unlike setHtml, which loads on every call.
    if (url == m_url)
        return;
    m_url = url;
    emit urlChanged();
}

void QmlWebView::setHtml(const QString& html)
{
    m_html = html;
    emit htmlChanged();
}

void QmlWebView::StopLoadPage()
{
    if (m_view)
        QMetaObject::invokeMethod(m_view, "stop");
}

void QmlWebView::LoadUrl()
{
    if (!m_view)
        return;
    m_view->setProperty("htmlMode", false);
    // LoadHtml switches scripts off in the same settings object, so a page shown after an HTML
    // text needs them switched on again.
    SetSetting("javascriptEnabled", true);
    m_view->setProperty("url", QUrl(m_url));
}

void QmlWebView::LoadHtml()
{
    if (!m_view)
        return;
    // Set before the load, so the navigation handler already holds the text to its own document.
    // loadHtml itself arrives there as a data address, one of the two schemes let through; an http
    // address is refused.
    m_view->setProperty("htmlMode", true);
    SetSetting("javascriptEnabled", false);
    SetSetting("localContentCanAccessFileUrls", false);
    // The browser side fetches a page's icon outside the page's own policy.
    SetSetting("autoLoadIconsForPage", false);
    SetSetting("hyperlinkAuditingEnabled", false);
    QMetaObject::invokeMethod(m_view, "loadHtml", Q_ARG(QString, m_html), Q_ARG(QUrl, QUrl()));
}

void QmlWebView::OnLinkClicked(const QString& link)
{
    emit linkTextClicked(link);
    const QUrl url(link);
    if (IsOpenableLink(url))
        emit linkClicked(url);
}

void QmlWebView::OnLinkHovered(const QUrl& url)
{
    // The view reports only the address under the mouse, so title and text content go out empty.
    emit linkHovered(url.toString(), QString(), QString());
}

void QmlWebView::OnLoadStatus(int status)
{
    switch (status) {
    case LoadStarted:
        emit loadStarted();
        break;
    case LoadSucceeded:
        emit loadFinished();
        break;
    // A stopped load is reported as failed, so that whoever waits for the end of a load hears of
    // this one too.
    case LoadStopped:
    case LoadFailed:
        emit loadFailed();
        break;
    default:
        break;
    }
}

} // namespace Common

#include "modules/messages/web/messagepage.h"

#include <QAction>
#include <QWebEngineSettings>

namespace MsgGui {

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
    action(QWebEnginePage::OpenLinkInThisWindow)->setEnabled(false);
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
        emit LinkClicked(url);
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

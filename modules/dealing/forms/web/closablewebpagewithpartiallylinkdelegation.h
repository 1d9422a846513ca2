#pragma once

#include "closablewebpage.h"

#include <QUrl>

#include <functional>

namespace IdsModule {

// A closable page that keeps links to its own host and sends every other link, and every page
// meant for a new window, to the system browser.
class ClosableWebPageWithPartiallyLinkDelegation : public ClosableWebPage
{
    Q_OBJECT

public:
    explicit ClosableWebPageWithPartiallyLinkDelegation(QObject* parent);
    ClosableWebPageWithPartiallyLinkDelegation(QWebEngineProfile* profile, QObject* parent);

    // The system browser of every such page; without one the desktop's handler of the link.
    static void SetBrowser(std::function<bool(QString const&)> open);
    // Opens http, https and mailto links only.
    static bool OpenInBrowser(const QUrl& url);

protected:
    bool acceptNavigationRequest(const QUrl& url, NavigationType type, bool isMainFrame) override;

private:
    void OnNewWindowRequested(QWebEngineNewWindowRequest& request);

    QUrl m_lastNavigationUrl;
};

} // namespace IdsModule

/*
 * Keeps one CDownload per URL in a map, starts or resumes it on request, and passes its signals on
 * with the manager attached. A finished or failed download stays in the map, with its data
 * readable, until ClearUrl or AbortAll removes it.
 */
#include "cdownloadmanager.h"

#include "cdownload.h"

#include <QNetworkCookie>
#include <QNetworkCookieJar>
#include <QNetworkProxy>

#include <stdexcept>

namespace Download {

CDownloadManager::CDownloadManager(QObject* parent)
    : QObject(parent)
    , m_proxy(std::make_unique<QNetworkProxy>())
    , m_jar(std::make_unique<QNetworkCookieJar>())
{
}

CDownloadManager::~CDownloadManager()
{
    // Deleting the mapped downloads here, not as QObject children later, ensures they are gone
    // before the member cookie jar they use.
    for (auto& entry : m_downloads) {
        entry.second->disconnect(this);
        delete entry.second;
    }
    m_downloads.clear();
}

CDownload* CDownloadManager::Find(QString const& url) const
{
    const auto it = m_downloads.find(url);
    return it == m_downloads.end() ? nullptr : it->second;
}

CDownload* CDownloadManager::Get(QString const& url) const
{
    if (auto* download = Find(url))
        return download;
    throw std::out_of_range(url.toStdString());
}

void CDownloadManager::Download(
    QString const& url, bool useProxy, bool useCookies, RequestBuilderFunction builder)
{
    CDownload* download = Find(url);
    // A known URL reuses its download and the bytes it holds; the builder passed this time is then
    // ignored.
    if (!download) {
        download = new CDownload(this, url, builder);
        if (m_firstRetryDelay > 0)
            download->SetFirstRetryDelay(m_firstRetryDelay);
        connect(download, &CDownload::SignalDownloadFinished, this, &CDownloadManager::SlotDownloadFinished);
        connect(download, &CDownload::SignalError, this, &CDownloadManager::SlotError);
        m_downloads.emplace(url, download);
    }
    // Passing false doesn't undo an earlier true: the download keeps the proxy or jar it was
    // given.
    if (useProxy)
        download->SetProxy(m_proxy.get());
    if (useCookies)
        download->SetCookie(m_jar.get());
    download->Download();
}

void CDownloadManager::ClearUrl(QString const& url)
{
    // Throws for an unknown URL before anything is changed.
    CDownload* download = Get(url);
    download->disconnect(this);
    download->Abort();
    // Deferred, because a handler of this download's own signal may be the caller.
    download->deleteLater();
    // Erasing comes last since url may refer to the map's own key, as it does when AbortAll calls.
    m_downloads.erase(url);
}

void CDownloadManager::AbortAll()
{
    // Starts over from the first entry each time, because ClearUrl erases it and would invalidate
    // a running iterator.
    while (!m_downloads.empty())
        ClearUrl(m_downloads.begin()->first);
}

QByteArray CDownloadManager::GetData(QString const& url) const
{
    return Get(url)->GetData();
}

QUrl CDownloadManager::GetHeaderLocation(QString const& url) const
{
    return Get(url)->GetHeaderLocation();
}

QMap<QByteArray, QByteArray> CDownloadManager::GetCookie(QString const& url) const
{
    QMap<QByteArray, QByteArray> cookies;
    // If several matching cookies share a name, the last one from the jar wins.
    for (const QNetworkCookie& cookie : m_jar->cookiesForUrl(QUrl(url)))
        cookies.insert(cookie.name(), cookie.value());
    return cookies;
}

void CDownloadManager::SetCookie(QString const& url, QByteArray const& name, QByteArray const& value)
{
    // The cookie has no domain or path of its own, so the jar takes both from the URL.
    m_jar->setCookiesFromUrl({ QNetworkCookie(name, value) }, QUrl(url));
}

void CDownloadManager::SetProxyHost(QString const& host)
{
    // A named host is an HTTP proxy; without one the application's setting holds.
    m_proxy->setType(host.isEmpty() ? QNetworkProxy::DefaultProxy : QNetworkProxy::HttpProxy);
    // QNetworkAccessManager copies its proxy, so changes made by these setters reach a download at
    // its next start with useProxy set.
    m_proxy->setHostName(host);
}

void CDownloadManager::SetProxyPort(unsigned short port)
{
    m_proxy->setPort(port);
}

void CDownloadManager::SetProxyLogin(QString const& login)
{
    m_proxy->setUser(login);
}

void CDownloadManager::SetProxyPassword(QString const& password)
{
    m_proxy->setPassword(password);
}

void CDownloadManager::SlotDownloadFinished(QString const& url)
{
    // Runs inside the download's own signal, so its data can be read from the handler.
    emit SignalDownloadFinished(*this, url);
}

void CDownloadManager::SlotError(QString const& url, QNetworkReply::NetworkError error)
{
    emit SignalError(*this, url, error);
}

} // namespace Download

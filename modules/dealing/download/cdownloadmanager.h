#pragma once

#include "cdownloadrequestbuilder.h"

#include <QByteArray>
#include <QMap>
#include <QNetworkReply>
#include <QObject>
#include <QString>
#include <QUrl>

#include <map>
#include <memory>

class QNetworkCookieJar;
class QNetworkProxy;

namespace Download {

class CDownload;

// The downloads of one client by URL, sharing one proxy and one cookie jar.
class CDownloadManager : public QObject
{
    Q_OBJECT

public:
    explicit CDownloadManager(QObject* parent);
    ~CDownloadManager() override;

    void Download(QString const& url, bool useProxy, bool useCookies, RequestBuilderFunction builder);
    // These three throw std::out_of_range, with the URL as its text, for a URL not held here.
    void ClearUrl(QString const& url);
    QByteArray GetData(QString const& url) const;
    QUrl GetHeaderLocation(QString const& url) const;
    void AbortAll();

    QMap<QByteArray, QByteArray> GetCookie(QString const& url) const;
    void SetCookie(QString const& url, QByteArray const& name, QByteArray const& value);

    void SetProxyHost(QString const& host);
    void SetProxyPort(unsigned short port);
    void SetProxyLogin(QString const& login);
    void SetProxyPassword(QString const& password);
    QNetworkProxy const& GetProxy() const { return *m_proxy; }

    CDownload* Find(QString const& url) const;
    int Count() const { return int(m_downloads.size()); }
    // Tests shorten the wait before a download's first retry.
    void SetFirstRetryDelay(int ms) { m_firstRetryDelay = ms; }

signals:
    void SignalDownloadFinished(Download::CDownloadManager const& manager, QString const& url);
    void SignalError(
        Download::CDownloadManager const& manager, QString const& url, QNetworkReply::NetworkError error);

public slots:
    void SlotDownloadFinished(QString const& url);
    void SlotError(QString const& url, QNetworkReply::NetworkError error);

private:
    CDownload* Get(QString const& url) const;

    std::map<QString, CDownload*> m_downloads;
    std::unique_ptr<QNetworkProxy> m_proxy;
    std::unique_ptr<QNetworkCookieJar> m_jar;
    int m_firstRetryDelay = 0;
};

} // namespace Download

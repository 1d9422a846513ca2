#pragma once

#include "cdownloadrequestbuilder.h"

#include <QByteArray>
#include <QMutex>
#include <QNetworkReply>
#include <QObject>
#include <QString>
#include <QUrl>

#include <memory>

class QNetworkAccessManager;
class QNetworkCookieJar;
class QNetworkProxy;
class QTimer;

namespace Download {

// One download of one URL into memory. After an error it asks again, later each time, from the
// bytes it already holds; redirects are not followed, the caller reads "Location".
class CDownload : public QObject
{
    Q_OBJECT

public:
    // Retries after an error: the first waits this long, each next one twice as long.
    static constexpr int kFirstRetryDelay = 1000;
    static constexpr int kMaxRetries = 5;

    CDownload(QObject* parent, QString const& url, RequestBuilderFunction builder);
    ~CDownload() override;

    void Download();
    void Abort();
    void Disconnect();
    void ClearReply(bool deleteNow);

    QByteArray GetData() const { return m_data; }
    QUrl GetHeaderLocation() const;
    bool IsLoad() const;
    int GetRetryCount() const { return m_retries; }
    bool IsRetryPending() const;
    int NextRetryDelay() const { return m_firstRetryDelay << m_retries; }

    void SetProxy(QNetworkProxy const* proxy);
    void SetCookie(QNetworkCookieJar* jar);
    // Tests shorten the wait before the first retry.
    void SetFirstRetryDelay(int ms) { m_firstRetryDelay = ms; }

signals:
    void SignalDownloadFinished(QString const& url);
    void SignalError(QString const& url, QNetworkReply::NetworkError error);

public slots:
    void SlotDownload();
    void SlotDownloadProgress(qint64 downloadSize, qint64 totalSize);
    void SlotError(QNetworkReply::NetworkError error);
    void SlotFinished();

private:
    void DisconnectReply();
    bool HasErrorStatus() const;

    QByteArray m_data;
    QString m_url;
    std::unique_ptr<QNetworkAccessManager> m_manager;
    QNetworkReply* m_reply = nullptr;
    qint64 m_totalSize = -2;
    qint64 m_received = 0;
    qint64 m_resumePos = 0;
    bool m_finished = false;
    std::unique_ptr<QTimer> m_retryTimer;
    RequestBuilderFunction m_builder = nullptr;
    QMutex m_mutex;
    int m_retries = 0;
    int m_firstRetryDelay = kFirstRetryDelay;
};

} // namespace Download

/*
 * Fetches a URL into a byte array and resumes with a Range request after a failure. Download sends
 * the request, SlotDownloadProgress collects the bytes, and the reply ends in SlotFinished or in
 * SlotError, which arms a timer that leads back to Download. The received count and total size
 * outlive a single reply, and the next request's range is built from them.
 */
#include "cdownload.h"

#include <QMutexLocker>
#include <QNetworkAccessManager>
#include <QNetworkCookieJar>
#include <QNetworkProxy>
#include <QNetworkRequest>
#include <QTimer>

namespace Download {

CDownload::CDownload(QObject* parent, QString const& url, RequestBuilderFunction builder)
    : QObject(parent)
    , m_url(url)
    , m_manager(std::make_unique<QNetworkAccessManager>())
    , m_retryTimer(std::make_unique<QTimer>())
    , m_builder(builder)
{
    // The banner reads each redirect's target itself.
    m_manager->setRedirectPolicy(QNetworkRequest::ManualRedirectPolicy);
    m_retryTimer->setSingleShot(true);
}

CDownload::~CDownload()
{
    m_retryTimer->stop();
    // Disconnecting comes first because abort emits the error and finished signals at once, which
    // would run slots of an object being destroyed.
    if (m_reply) {
        m_reply->disconnect(this);
        m_reply->abort();
        delete m_reply;
        m_reply = nullptr;
    }
}

void CDownload::Download()
{
    {
        QMutexLocker lock(&m_mutex);
        m_finished = false;
    }
    // A direct call replaces a waiting retry; otherwise the timer would later send a second
    // request.
    m_retryTimer->stop();
    // Disconnect cuts this connection, so it is made again here. It must stay unique, or one
    // timeout would start several downloads.
    connect(m_retryTimer.get(), &QTimer::timeout, this, &CDownload::SlotDownload, Qt::UniqueConnection);
    if (m_reply)
        ClearReply(false);

    QNetworkRequest request { QUrl(m_url) };
    if (m_received > 0) {
        m_resumePos = m_received;
        QByteArray range = "bytes=" + QByteArray::number(m_resumePos) + '-';
        // The range end is inclusive: with 500 of 2000 bytes held the header is "bytes=500-1999".
        // With an unknown total it stays open as "bytes=500-".
        if (m_totalSize > m_resumePos)
            range += QByteArray::number(m_totalSize - 1);
        request.setRawHeader("Range", range);
    } else {
        m_resumePos = 0;
    }
    // The builder runs anew for each request, retries included. Its headers are set last, so one
    // named Range would replace the value above.
    if (m_builder) {
        CDownloadRequestBuilder builder(m_url);
        m_builder(builder);
        for (auto it = builder.HeaderBegin(); it != builder.HeaderEnd(); ++it)
            request.setRawHeader(it->first.toLatin1(), it->second.toLatin1());
    }
    m_reply = m_manager->get(request);
    connect(m_reply, &QNetworkReply::downloadProgress, this, &CDownload::SlotDownloadProgress);
    connect(m_reply, &QNetworkReply::errorOccurred, this, &CDownload::SlotError);
    connect(m_reply, &QNetworkReply::finished, this, &CDownload::SlotFinished);
}

void CDownload::SlotDownload()
{
    Download();
}

bool CDownload::HasErrorStatus() const
{
    // Before a status arrives the attribute converts to 0, which doesn't count as an error.
    return m_reply && m_reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt() >= 400;
}

void CDownload::SlotDownloadProgress(qint64 downloadSize, qint64 totalSize)
{
    if (!m_reply || HasErrorStatus())
        return; // an error page is not the file
    const int status = m_reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (m_resumePos > 0 && status == 200) {
        // The server ignored the range and sends the whole file again.
        m_data.clear();
        // Clearing the resume position also keeps this branch from running again and dropping the
        // new bytes at the next progress signal.
        m_resumePos = 0;
        m_totalSize = -2;
    }
    // -2 means no size was reported yet, as Qt itself uses -1 for an unknown length. A resumed
    // reply keeps the first total, since its own covers just the remainder.
    if (m_totalSize == -2)
        m_totalSize = totalSize;
    if (downloadSize > 0)
        m_data += m_reply->readAll();
    // downloadSize counts this reply alone: resumed at 500 with 300 more bytes, the sum is 800.
    m_received = m_resumePos + downloadSize;
}

void CDownload::SlotError(QNetworkReply::NetworkError error)
{
    emit SignalError(m_url, error);
    if (m_retries >= kMaxRetries)
        return;
    // The delay is taken before the count rises, giving 1000, 2000, 4000, 8000 and 16000 ms by
    // default. A sixth error in a row is only reported.
    m_retryTimer->start(NextRetryDelay());
    ++m_retries;
}

void CDownload::SlotFinished()
{
    // Qt emits finished after an error too; that case belongs to SlotError.
    if (!m_reply || m_reply->error() != QNetworkReply::NoError)
        return;
    {
        // The lock ends before the signal is emitted, so a handler may call Download, which takes
        // the same non-recursive mutex.
        QMutexLocker lock(&m_mutex);
        if (m_finished)
            return;
        m_finished = true;
    }
    m_retries = 0;
    // The reply itself is kept, so a handler can still read its Location header.
    Disconnect();
    emit SignalDownloadFinished(m_url);
}

void CDownload::DisconnectReply()
{
    if (!m_reply)
        return;
    disconnect(m_reply, &QNetworkReply::downloadProgress, this, &CDownload::SlotDownloadProgress);
    disconnect(m_reply, &QNetworkReply::errorOccurred, this, &CDownload::SlotError);
}

void CDownload::Disconnect()
{
    DisconnectReply();
    if (m_reply)
        disconnect(m_reply, &QNetworkReply::finished, this, &CDownload::SlotFinished);
    m_retryTimer->stop();
    // This also disarms a timer started afterwards, as when a SignalError handler aborts and
    // SlotError then carries on.
    disconnect(m_retryTimer.get(), &QTimer::timeout, this, &CDownload::SlotDownload);
}

void CDownload::Abort()
{
    // Must precede abort, whose error signal would otherwise schedule a retry. The bytes held so
    // far stay, so a later Download resumes.
    Disconnect();
    if (!m_reply)
        return;
    // A reply that reported its error has ended already.
    if (m_reply->isRunning() && m_reply->error() == QNetworkReply::NoError)
        m_reply->abort();
    ClearReply(false);
}

void CDownload::ClearReply(bool deleteNow)
{
    if (!m_reply)
        return;
    DisconnectReply();
    disconnect(m_reply, &QNetworkReply::finished, this, &CDownload::SlotFinished);
    // Immediate deletion is not for calls made from within the reply's own signals; those need the
    // deferred form.
    if (deleteNow)
        delete m_reply;
    else
        m_reply->deleteLater();
    m_reply = nullptr;
}

bool CDownload::IsRetryPending() const
{
    return m_retryTimer->isActive();
}

QUrl CDownload::GetHeaderLocation() const
{
    if (!m_reply)
        return {};
    // The value is returned as sent, so a relative target is not resolved against the URL.
    return QUrl(QString::fromLatin1(m_reply->rawHeader("Location")));
}

bool CDownload::IsLoad() const
{
    // An unknown length, reported as -1, never counts as loaded because the received count is not
    // negative.
    return m_totalSize != -2 && m_received == m_totalSize;
}

void CDownload::SetProxy(QNetworkProxy const* proxy)
{
    if (proxy)
        m_manager->setProxy(*proxy);
}

void CDownload::SetCookie(QNetworkCookieJar* jar)
{
    // The jar must not be null and has to outlive its use here, since setCookieJar makes the
    // manager its parent and the next statement undoes that.
    m_manager->setCookieJar(jar);
    // The manager that shares the jar keeps it.
    jar->setParent(nullptr);
}

} // namespace Download

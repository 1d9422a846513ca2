/*
 * Fetches one URL at a time into a file through Qt's network classes. GetFile drops any earlier
 * transfer, opens the target and sends the request; OnMetaData judges the status, OnReadyRead
 * appends the data and OnFinished completes the file. The ends of a transfer meet in Finish, where
 * m_done lets Done out once per GetFile. m_failed decides what CloseAllFiles does with a resumed
 * file.
 */
#include "modules/messages/download/httphelper.h"

#include <QFile>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSaveFile>
#include <QUrl>

namespace Common {

HttpHelper::HttpHelper(
    QObject* parent, const QString& host, quint16 port, const QString& user, const QString& password)
    : QObject(parent)
    , m_host(host)
    , m_port(port)
    , m_user(user)
    , m_password(password)
{
}

HttpHelper::~HttpHelper()
{
    StopDownload();
    CloseAllFiles();
}

void HttpHelper::InitHttp()
{
    // The manager is made once and keeps its proxy for later transfers.
    if (m_http)
        return;
    m_http = new QNetworkAccessManager(this);
    if (!m_host.isEmpty())
        m_http->setProxy(QNetworkProxy(QNetworkProxy::HttpProxy, m_host, m_port, m_user, m_password));
}

void HttpHelper::GetFile(const QString& urlText, const QString& filePath, bool overwrite)
{
    InitHttp();
    StopDownload();
    // Comes before the flags are reset, because CloseAllFiles reads m_failed as the previous
    // transfer left it.
    CloseAllFiles();
    m_failed = false;
    m_done = false;
    m_resuming = false;

    const QUrl url(urlText);
    const int port = url.port(80);
    QNetworkRequest request(url);
    request.setHeader(QNetworkRequest::UserAgentHeader, QStringLiteral("DownloadHttp1.0.0 (1.0.0)"));
    request.setRawHeader("Accept", "*/*");
    request.setRawHeader(
        "Referer", (url.host(QUrl::FullyEncoded) + QLatin1Char(':') + QString::number(port)).toLatin1());
    if (!m_host.isEmpty())
        request.setRawHeader("Proxy-Authorization",
            "Basic " + (m_user + QLatin1Char(':') + m_password).toLocal8Bit().toBase64());

    if (QFile::exists(filePath) && !overwrite) {
        auto file = std::make_unique<QFile>(filePath);
        const qint64 size = file->size();
        if (file->open(QIODevice::Append)) {
            // Asks for what follows the bytes already there: a file of 1000 bytes sends
            // "bytes=1000-", and append mode puts the answer behind them.
            request.setRawHeader("Range", "bytes=" + QByteArray::number(size) + '-');
            m_resuming = true;
            m_file = std::move(file);
        }
    } else {
        // Written beside the target and renamed over it once the whole body is in.
        auto file = std::make_unique<QSaveFile>(filePath);
        if (file->open(QIODevice::WriteOnly))
            m_file = std::move(file);
    }

    m_reply = m_http->get(request);
    connect(m_reply, &QNetworkReply::metaDataChanged, this, &HttpHelper::OnMetaData);
    connect(m_reply, &QNetworkReply::readyRead, this, &HttpHelper::OnReadyRead);
    connect(m_reply, &QNetworkReply::finished, this, &HttpHelper::OnFinished);
    connect(m_reply, &QNetworkReply::downloadProgress, this,
        [this](qint64 received, qint64 total) { emit DownloadProgress(int(received), int(total)); });
}

void HttpHelper::OnMetaData()
{
    if (!m_reply || m_failed || m_done)
        return;
    const QVariant status = m_reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    // A reply without an HTTP status is not judged here.
    if (!status.isValid())
        return;
    const int code = status.toInt();
    // A partial answer (206) is accepted only if this transfer asked for a range.
    if (code == 200 || (code == 206 && m_resuming))
        return;
    // 416: the file is already whole. Anything else ends the transfer as failed.
    const bool whole = code == 416;
    // Set before CloseAllFiles, which deletes a resumed file when m_failed is true. For 416 it
    // stays false, so the complete file is kept and Done reports success. The reason is read
    // before DropReply because that clears m_reply.
    m_failed = !whole;
    const QString reason
        = whole ? QString() : m_reply->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString();
    DropReply();
    CloseAllFiles();
    Finish(!whole, reason);
}

// The reply is let go and aborted once its signal has returned.
void HttpHelper::DropReply()
{
    QNetworkReply* reply = m_reply;
    m_reply = nullptr;
    if (!reply)
        return;
    // Aborting a reply emits finished, which must not reach OnFinished for a transfer already
    // given up. Using the reply as context also cancels the queued call if the reply is destroyed
    // first.
    reply->disconnect(this);
    QMetaObject::invokeMethod(
        reply,
        [reply] {
            reply->abort();
            reply->deleteLater();
        },
        Qt::QueuedConnection);
}

void HttpHelper::OnReadyRead()
{
    if (!m_reply || m_failed)
        return;
    const QByteArray bytes = m_reply->readAll();
    if (m_file)
        m_file->write(bytes);
}

void HttpHelper::OnFinished()
{
    if (!m_reply)
        return;
    QNetworkReply* reply = m_reply;
    m_reply = nullptr;
    // deleteLater frees the reply after control returns to the event loop, so the error and the
    // data can still be read below.
    reply->deleteLater();
    if (m_done)
        return;
    if (reply->error() != QNetworkReply::NoError) {
        m_failed = true;
        CloseAllFiles();
        Finish(true, reply->errorString());
        return;
    }
    OnMetaData();
    if (m_done)
        return;
    if (m_file) {
        // Picks up what arrived after the last readyRead.
        const QByteArray rest = reply->readAll();
        // The commit does not see a write of its buffer that fails (a full disk): the buffer
        // is written out and checked first.
        bool written = m_file->write(rest) == rest.size() && m_file->flush();
        if (auto* save = dynamic_cast<QSaveFile*>(m_file.get())) {
            if (written)
                written = save->commit();
            else
                save->cancelWriting();
        } else {
            m_file->close();
        }
        // Closed and released before Done goes out, so a listener can open or delete the file.
        m_file.reset();
        if (!written) {
            Finish(true, QStringLiteral("The downloaded file could not be written"));
            return;
        }
    }
    Finish(false, QString());
}

void HttpHelper::Finish(bool error, const QString& errorString)
{
    if (m_done)
        return;
    // Set before the signal, so that a slot calling back into this object cannot cause a second
    // Done.
    m_done = true;
    emit Done(error, errorString);
}

// Emits no Done and leaves the file open; CloseAllFiles deals with the file.
void HttpHelper::StopDownload()
{
    DropReply();
}

void HttpHelper::CloseAllFiles()
{
    // A resumed file that was merely stopped, not failed, is closed and kept, so a later GetFile
    // can continue from its new size.
    if (!m_file)
        return;
    // A transfer that did not end well leaves no file behind.
    if (auto* save = dynamic_cast<QSaveFile*>(m_file.get()))
        save->cancelWriting();
    else if (m_failed)
        static_cast<QFile*>(m_file.get())->remove();
    else
        m_file->close();
    m_file.reset();
}

} // namespace Common

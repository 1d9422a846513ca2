#pragma once

#include <QMap>
#include <QObject>
#include <QPointer>
#include <QString>

#include <memory>

class QFileDevice;
class QNetworkAccessManager;
class QNetworkReply;

namespace Common {

// Downloads one URL into a local file and reports the end once with Done.
class HttpHelper : public QObject
{
    Q_OBJECT
public:
    // An empty host: no proxy of its own (the application's proxy applies).
    HttpHelper(
        QObject* parent, const QString& host, quint16 port, const QString& user, const QString& password);
    ~HttpHelper() override;

    // Without `overwrite` an existing file is resumed from its size.
    void GetFile(const QString& url, const QString& filePath, bool overwrite);
    void StopDownload();
    void CloseAllFiles();

signals:
    void Done(bool error, QString errorString);
    void DownloadProgress(int received, int total);

private:
    void InitHttp();
    void Finish(bool error, const QString& errorString);
    void OnReadyRead();
    void OnMetaData();
    void OnFinished();
    void DropReply();

    QNetworkAccessManager* m_http = nullptr;
    QString m_host;
    quint16 m_port;
    QString m_user;
    QString m_password;
    bool m_failed = false;
    bool m_done = false;
    bool m_resuming = false;
    QPointer<QNetworkReply> m_reply;
    std::unique_ptr<QFileDevice> m_file;
};

} // namespace Common

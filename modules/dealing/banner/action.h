#pragma once

#include "api/mainwindowrecords.h"
#include "bannerrequests.h"

#include <QMap>
#include <QNetworkReply>
#include <QObject>
#include <QString>

class QTimer;

namespace Download {
class CDownloadManager;
}

namespace banner {

// The banner server's cycle: a view request answered by a redirect to the picture, the picture
// kept in the banner folder, and a click request answered by a redirect to the page a click
// opens. A new cycle starts every minute.
class Action : public QObject
{
    Q_OBJECT

public:
    struct Addresses
    {
        QString site;
        QString view;
        QString click;
    };
    // Pictures larger than this are not kept.
    static constexpr qint64 kMaxPictureSize = 2 * 1024 * 1024;
    static constexpr int kRotationInterval = 60000;

    Action(QString const& bannerFolder, mwiProxyState const* proxy, Addresses const& addresses);
    ~Action() override;

    void startShowBanner(QString const& broker, bool real);
    void stopShowBanner();
    void resetBannerTimer();
    void abort();
    void setParamForBanner(bannerParam const& param) { m_current = param; }
    void SetPicture(QString const& path);
    void ShowPicture(QString const& url);
    QString GetBannerAddress() const;
    QString getImageSource() const { return m_imageSource; }
    void UpdateLabelSize() { }
    void InDownload(QString const& url);
    // One rotation step, as the timer runs it.
    void Rotate() { TimerNewRequestDone(); }

    bool IsStopped() const { return m_stopped; }
    bool IsBusy() const { return !m_busyUrl.isEmpty(); }
    QTimer* GetRotationTimer() const { return m_timer; }
    QString GetRequestCode() const { return m_requestCode; }
    // Where the picture of a URL is kept: a name made from the URL inside the banner folder.
    QString LocalFile(QString const& pictureUrl) const;
    static QString DefaultImage() { return QStringLiteral("qrc:/Logo.jpg"); }

signals:
    void imageSourceChanged(QString const& path);

private slots:
    void SlotGetFileNameFinished(Download::CDownloadManager const& downloadManager, QString const& url);
    void SlotDownloadFinished(Download::CDownloadManager const& downloadManager, QString const& url);
    void SlotGetClickURLFinished(Download::CDownloadManager const& downloadManager, QString const& url);
    void SlotError(Download::CDownloadManager const& downloadManager, QString const& url,
        QNetworkReply::NetworkError error);
    void TimerNewRequestDone();

private:
    void InitDownloadManager(Download::CDownloadManager* manager);
    void AbortAll();
    void getNameFile(QString const& requestText, bool checked);
    QString RequestText(QString const& what);
    void SendClickRequest(QMap<QByteArray, QByteArray> const& cookies);
    void StartTimer();

    mwiProxyState m_proxy {};
    bannerParam m_current;
    bannerParam m_previous;
    QTimer* m_timer = nullptr;
    QString m_brokerPart;
    QString m_accountPart;
    Addresses m_addresses;
    QString m_folder;
    QString m_imageSource;
    bool m_stopped = true;
    Download::CDownloadManager* m_fileNames = nullptr;
    Download::CDownloadManager* m_pictures = nullptr;
    Download::CDownloadManager* m_clicks = nullptr;
    QMap<QString, QString> m_pictureFiles;
    QString m_pictureUrl;
    QString m_clickUrl;
    QString m_requestCode;
    QString m_busyUrl;
};

} // namespace banner

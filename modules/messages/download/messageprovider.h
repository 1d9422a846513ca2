#pragma once

#include "framework/highlight/messagestorerecords.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <deque>
#include <functional>
#include <memory>
#include <set>

namespace Common {
class CSettingsIO;
class HttpHelper;
} // namespace Common
namespace Msg {
class ShowMessagePolicy;
}

namespace MessageStorageModule {

class IdUrlMapper;

// Fetches broker messages by number: header, body and banner one after the other, from the URLs of
// "messagePaths.xml" over HTTP or from the local messages folder, one request at a time.
class MessageProvider : public QObject
{
    Q_OBJECT
public:
    struct Folders
    {
        QString defaults;      // the download targets "header", "body" and "banner"
        QString users;         // <users>/<login>/loadedMessages.xml
        QString urlTable;      // the folder of "messagePaths.xml"
        QString localMessages; // where "file://" parts are read
    };

    MessageProvider(const Folders& folders, const QString& language, std::function<QString()> login,
        const Msg::ShowMessagePolicy* policy);
    ~MessageProvider() override;

    int LoadMessage(const MsgMessageToLoad* request);
    int DelInfoAboutMessages(const MsgInfoToDelete* request);
    void Clear();
    // The wait before a header download; tests make it short.
    void SetHeaderDelay(std::function<int(MessageType)> delay) { m_delay = std::move(delay); }

    static int GetRandomValueFromValueWithDelta(int value, int delta);
    static int GetDelayForType(MessageType type);
    int GetDelayForCurrentMessage() const { return m_delay ? m_delay(m_currentType) : 0; }
    QString GetLoadedMessagesPath() const;
    // The message servers of the URL table: what message pages may load from.
    QStringList ServerAddresses() const;
    static QString ReadFileContents(const QString& path);

    static const char* m_messageIdFilename;
    static const char* m_filePrefix;

private slots:
    void FirstFileDownloadComplete(bool error, QString errorString);
    void SecondFileDownloadComplete(bool error, QString errorString);
    void BannerDownloadComplete(bool error, QString errorString);
    void GetFileAfterDelay();

private:
    struct Request
    {
        MessageType type;
        int id;
        bool skipPolicy;
        bool reload;
    };

    int LoadMessageImpl();
    bool IsPending(int id) const;
    void LoadNextMessage();
    void DeleteLaterHttpHelper();
    Common::CSettingsIO* GetLoadedIds();
    bool IsLoaded(int id);
    QString ProcessFile(const QString& path, const QString& defaultPath);
    void ParseFiles(MessageType type);
    void SaveMessage(
        const QByteArray& title, const QByteArray& headerText, const QByteArray& bodyText, MessageType type);
    void SendEvent(MsgStoreMessage& record);
    // The current number marked as fetched in the loaded-ids file.
    void MarkLoaded();
    // The local file a "file://" URL names, or "" when it would leave the local messages folder.
    QString LocalPath(const QString& url) const;
    QString UrlOf(const char* attribute) const;
    void StartPart(
        const QString& url, const QString& target, int delay, void (MessageProvider::*done)(bool, QString));
    void LogFailure(const QString& what, const QString& why) const;

    QString m_headerFile, m_bodyFile, m_bannerFile;
    QString m_currentHeaderFile, m_currentBodyFile, m_currentBannerFile;
    std::unique_ptr<Common::CSettingsIO> m_loadedIds;
    QString m_loadedIdsPath;
    QTimer m_timer;
    std::unique_ptr<IdUrlMapper> m_mapper;
    MessageType m_currentType = -1;
    int m_currentId = -1;
    bool m_currentSkipPolicy = false;
    bool m_currentReload = false;
    QString m_pendingUrl, m_pendingTarget;
    QPointer<Common::HttpHelper> m_helper;
    std::deque<Request> m_queue;
    // From the start of a request to the end of its last part.
    bool m_busy = false;
    // Numbers the URL table has no header address for.
    std::set<int> m_noHeader;
    Folders m_folders;
    std::function<QString()> m_login;
    const Msg::ShowMessagePolicy* m_policy;
    std::function<int(MessageType)> m_delay;
};

} // namespace MessageStorageModule

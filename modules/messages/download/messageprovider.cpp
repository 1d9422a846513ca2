/*
 * Fetches numbered messages one at a time and announces them for storage. LoadMessage filters and
 * queues a request, LoadMessageImpl starts the next one, and the header, body and banner stages
 * follow, each called by the Done signal of a download or directly for a local page. After the
 * body, ParseFiles and SaveMessage build the record, mark the number as loaded and send the event.
 * m_busy and the m_current fields describe the message in progress, and LoadNextMessage moves on
 * after success and failure alike.
 */
#include "modules/messages/download/messageprovider.h"

#include "common/settings/csettingsio.h"
#include "common/utf16/fixedutf16.h"
#include "framework/module/cmodule.h"
#include "framework/wrappers/ccoremodulewrapper.h"
#include "modules/dealing/api/dealingmodulerecords.h"
#include "modules/messages/download/httphelper.h"
#include "modules/messages/download/idurlmapper.h"
#include "modules/messages/policy/showmessagepolicy.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <algorithm>
#include <cstring>

namespace MessageStorageModule {

const char* MessageProvider::m_messageIdFilename = "loadedMessages.xml";
const char* MessageProvider::m_filePrefix = "file://";

namespace {
// Cuts the text to N - 1 bytes and leaves the rest zero, so the field is terminated in every case:
// 300 bytes into a field of 255 keep 254.
template <size_t N> void SetField(char (&field)[N], const QByteArray& text)
{
    std::memset(field, 0, N);
    std::memcpy(field, text.constData(), size_t(std::min<qsizetype>(text.size(), qsizetype(N) - 1)));
}
} // namespace

// The three parts download to fixed file names that every message shares, which is why messages
// must not overlap. `policy` is kept as a plain pointer and may be null.
MessageProvider::MessageProvider(const Folders& folders, const QString& language,
    std::function<QString()> login, const Msg::ShowMessagePolicy* policy)
    : m_headerFile(QDir(folders.defaults).absoluteFilePath(QStringLiteral("header")))
    , m_bodyFile(QDir(folders.defaults).absoluteFilePath(QStringLiteral("body")))
    , m_bannerFile(QDir(folders.defaults).absoluteFilePath(QStringLiteral("banner")))
    , m_mapper(std::make_unique<IdUrlMapper>(
          QDir(folders.urlTable).absoluteFilePath(QStringLiteral("messagePaths.xml")), language))
    , m_folders(folders)
    , m_login(std::move(login))
    , m_policy(policy)
    , m_delay(&MessageProvider::GetDelayForType)
{
    m_timer.setSingleShot(true);
    connect(&m_timer, &QTimer::timeout, this, &MessageProvider::GetFileAfterDelay);
}

MessageProvider::~MessageProvider()
{
    Clear();
}

// The result includes both ends, since bounded leaves out its upper limit: 10000 with delta 5000
// gives 10000 to 15000.
int MessageProvider::GetRandomValueFromValueWithDelta(int value, int delta)
{
    return value + int(QRandomGenerator::global()->bounded(delta + 1));
}

// Milliseconds to wait before the header is fetched: type 0 waits 180 to 200 seconds, types 1 and
// 3 wait 10 to 15, type 2 waits 120 to 130, and other types do not wait.
int MessageProvider::GetDelayForType(MessageType type)
{
    switch (type) {
    case 0:
        return GetRandomValueFromValueWithDelta(180000, 20000);
    case 1:
    case 3:
        return GetRandomValueFromValueWithDelta(10000, 5000);
    case 2:
        return GetRandomValueFromValueWithDelta(120000, 10000);
    default:
        return 0;
    }
}

void MessageProvider::LogFailure(const QString& what, const QString& why) const
{
    if (CModule* module = GetModule())
        module->ShowLogInfo(LogTypeError, LogLevel4,
            QStringLiteral("Message %1: %2 not fetched: %3").arg(m_currentId).arg(what, why));
}

QStringList MessageProvider::ServerAddresses() const
{
    return m_mapper->GetServerAddresses();
}

// Empty while nobody is logged in. GetLoadedIds then returns null, IsLoaded answers false and
// MarkLoaded records nothing.
QString MessageProvider::GetLoadedMessagesPath() const
{
    const QString login = m_login ? m_login() : QString();
    if (login.isEmpty())
        return QString();
    return QDir(QDir(m_folders.users).absoluteFilePath(login))
        .absoluteFilePath(QString::fromLatin1(m_messageIdFilename));
}

// The list belongs to one login and is cached with its path. When the login changes the path
// differs, so the old list is dropped and the new one opened. A missing file starts as an empty
// list in memory and reaches the disk with the first Save.
Common::CSettingsIO* MessageProvider::GetLoadedIds()
{
    const QString path = GetLoadedMessagesPath();
    if (m_loadedIds && path != m_loadedIdsPath)
        m_loadedIds.reset();
    if (!m_loadedIds && !path.isEmpty()) {
        m_loadedIds
            = std::make_unique<Common::CSettingsIO>(Common::CSettings::ReturnDummy, QStringLiteral("File"));
        if (QFile::exists(path))
            m_loadedIds->Open(path, Common::CSettings::ReturnDummy);
        else
            m_loadedIds->Parse(QStringLiteral("<File/>"), Common::CSettings::ReturnDummy);
        m_loadedIdsPath = path;
    }
    return m_loadedIds.get();
}

// Compares the id as text, so an entry "07" does not match 7, and an entry counts only with loaded
// set to "1".
bool MessageProvider::IsLoaded(int id)
{
    Common::CSettingsIO* loaded = GetLoadedIds();
    if (!loaded)
        return false;
    for (Common::CSettings m = std::as_const(*loaded).GetChild(QStringLiteral("message")); m;
         m = std::as_const(m).GetNextSibling(QStringLiteral("message"))) {
        if (m.GetAttribute(QStringLiteral("id")) == QString::number(id)
            && m.GetAttribute(QStringLiteral("loaded")) == QLatin1String("1"))
            return true;
    }
    return false;
}

// Returns 0 also for a request that is deliberately ignored, and 1 for a null request or a number
// without a header address. `reload` passes over the loaded and pending checks but not over
// m_noHeader.
int MessageProvider::LoadMessage(const MsgMessageToLoad* request)
{
    if (!request)
        return 1;
    if (!request->skipPolicy && m_policy && m_policy->IsIgnoreMessageByType(request->type))
        return 0;
    // A number already found without a header address was logged then; it stays dropped.
    if (m_noHeader.count(request->id))
        return 1;
    // A number already fetched, waiting or being fetched is stored once.
    if (!request->reload && (IsLoaded(request->id) || IsPending(request->id)))
        return 0;
    m_queue.push_back({ request->type, request->id, request->skipPolicy, request->reload });
    // If all parts are local pages, the message is processed completely before this call returns.
    return LoadMessageImpl();
}

bool MessageProvider::IsPending(int id) const
{
    // m_currentId keeps the last number after a message ends, so it counts only while m_busy is
    // set.
    if (m_busy && m_currentId == id)
        return true;
    return std::any_of(m_queue.begin(), m_queue.end(), [id](const Request& r) { return r.id == id; });
}

QString MessageProvider::UrlOf(const char* attribute) const
{
    return m_mapper->GetUrlInfo(m_currentId).GetAttribute(QString::fromLatin1(attribute)).trimmed();
}

QString MessageProvider::LocalPath(const QString& url) const
{
    const QString relative = url.mid(url.indexOf(QLatin1String(m_filePrefix)) + int(qstrlen(m_filePrefix)));
    const QDir folder(m_folders.localMessages);
    const QString base = QDir::cleanPath(folder.absolutePath());
    const QString path = QDir::cleanPath(folder.absoluteFilePath(relative));
    // The added slash keeps a sibling such as "/m2/a" from passing as part of "/m".
    if (!path.startsWith(base + QLatin1Char('/')))
        return QString();
    // A link inside the folder may still point out of it.
    const QFileInfo info(path);
    // A file that does not exist has no canonical path; the callers check for existence
    // themselves.
    if (info.exists()) {
        const QString canonicalBase = QFileInfo(base).canonicalFilePath();
        if (!info.canonicalFilePath().startsWith(canonicalBase + QLatin1Char('/')))
            return QString();
    }
    return path;
}

// Takes requests from the front until one gets under way or the queue is empty. Requests that need
// no fetching are passed over in the loop, so they do not hold up those behind them.
int MessageProvider::LoadMessageImpl()
{
    // Busy also while a message is being announced: a request made from there waits its turn.
    while (!m_busy && !m_queue.empty()) {
        const Request request = m_queue.front();
        m_queue.pop_front();
        m_currentType = request.type;
        m_currentId = request.id;
        m_currentSkipPolicy = request.skipPolicy;
        m_currentReload = request.reload;
        // Reset for each message, because a local page of the previous one may have replaced these
        // paths.
        m_currentHeaderFile = m_headerFile;
        m_currentBodyFile = m_bodyFile;
        m_currentBannerFile = m_bannerFile;

        const QString url = UrlOf("headerUrl");
        if (url.isEmpty()) {
            // Dropped; the queue goes on.
            if (m_noHeader.insert(m_currentId).second)
                LogFailure(QStringLiteral("header"), QStringLiteral("no header address"));
            // The result 1 is given when the last request in the queue has no header address; an
            // earlier one dropped on the way does not show in it.
            if (m_queue.empty())
                return 1;
            continue;
        }
        // A number marked while this request waited is not fetched again.
        if (!m_currentReload && IsLoaded(m_currentId))
            continue;
        // Set before the header stage is called, since with local pages that stage runs on at once
        // and ends in LoadNextMessage, which clears the flag.
        m_busy = true;
        if (url.contains(QLatin1String(m_filePrefix))) {
            m_currentHeaderFile = LocalPath(url);
            // A refused path or a missing file enters the stage as an error, the same way as a
            // failed download.
            FirstFileDownloadComplete(
                m_currentHeaderFile.isEmpty() || !QFile::exists(m_currentHeaderFile), QString());
            return 0;
        }
        // The delay applies to the header alone; the body and the banner start with a delay of 0.
        StartPart(url, m_currentHeaderFile, GetDelayForCurrentMessage(),
            &MessageProvider::FirstFileDownloadComplete);
        return 0;
    }
    return 0;
}

void MessageProvider::LoadNextMessage()
{
    // Must be cleared first, or the loop in LoadMessageImpl would not take the next request.
    m_busy = false;
    if (!m_queue.empty())
        LoadMessageImpl();
}

// Prepares one download and leaves its start to the timer. The address and target are kept in
// members for GetFileAfterDelay. Even a delay of 0 goes through the event loop, so the transfer
// does not start inside the caller. The helper has no parent and is freed by
// DeleteLaterHttpHelper.
void MessageProvider::StartPart(
    const QString& url, const QString& target, int delay, void (MessageProvider::*done)(bool, QString))
{
    auto* helper = new Common::HttpHelper(nullptr, QString(), 0, QString(), QString());
    m_helper = helper;
    connect(helper, &Common::HttpHelper::Done, this, done);
    m_pendingUrl = url;
    m_pendingTarget = target;
    m_timer.start(std::max(delay, 0));
}

void MessageProvider::GetFileAfterDelay()
{
    if (m_currentId != -1 && m_helper)
        m_helper->GetFile(m_pendingUrl, m_pendingTarget, true);
}

void MessageProvider::DeleteLaterHttpHelper()
{
    if (!m_helper)
        return;
    // Disconnected first, so the dropped helper cannot call a stage any more. It is freed with
    // deleteLater because the stages run inside its own Done signal.
    disconnect(m_helper, nullptr, this, nullptr);
    m_helper->StopDownload();
    m_helper->deleteLater();
    m_helper = nullptr;
}

void MessageProvider::FirstFileDownloadComplete(bool error, QString errorString)
{
    DeleteLaterHttpHelper();
    // Clear sets the number to -1, and a stage that still arrives afterwards must not go on.
    if (m_currentId == -1)
        return;
    const QString url = UrlOf("bodyUrl");
    // Without a body there is nothing to continue with, so a missing address ends the message just
    // as a failed header does.
    if (error || url.isEmpty()) {
        LogFailure(QStringLiteral("header"), error ? errorString : QStringLiteral("no body address"));
        // Removes the shared download file, not m_currentHeaderFile, which may be a page in the
        // local messages folder.
        if (error)
            QFile::remove(m_headerFile);
        LoadNextMessage();
        return;
    }
    if (url.contains(QLatin1String(m_filePrefix))) {
        m_currentBodyFile = LocalPath(url);
        SecondFileDownloadComplete(
            m_currentBodyFile.isEmpty() || !QFile::exists(m_currentBodyFile), QString());
        return;
    }
    StartPart(url, m_currentBodyFile, 0, &MessageProvider::SecondFileDownloadComplete);
}

void MessageProvider::SecondFileDownloadComplete(bool error, QString errorString)
{
    DeleteLaterHttpHelper();
    if (m_currentId == -1)
        return;
    if (error) {
        LogFailure(QStringLiteral("body"), errorString);
        // A header already read stays only until the next message.
        QFile::remove(m_headerFile);
        LoadNextMessage();
        return;
    }
    // The message is stored as soon as its body is there. The banner comes later and is optional,
    // so a missing or failed banner does not lose the message.
    ParseFiles(m_currentType);
    const QString url = UrlOf("bannerUrl");
    if (url.isEmpty()) {
        LoadNextMessage();
        return;
    }
    if (url.contains(QLatin1String(m_filePrefix))) {
        m_currentBannerFile = LocalPath(url);
        BannerDownloadComplete(
            m_currentBannerFile.isEmpty() || !QFile::exists(m_currentBannerFile), QString());
        return;
    }
    StartPart(url, m_currentBannerFile, 0, &MessageProvider::BannerDownloadComplete);
}

void MessageProvider::BannerDownloadComplete(bool error, QString errorString)
{
    DeleteLaterHttpHelper();
    if (m_currentId == -1)
        return;
    if (error) {
        LogFailure(QStringLiteral("banner"), errorString);
    } else {
        // The record carries the path of the banner file and not its contents, so the file is not
        // deleted here. A path too long for the field is cut.
        MsgStoreBanner banner;
        std::memset(static_cast<void*>(&banner), 0, sizeof banner);
        banner.id = m_currentId;
        Common::SetFixedUtf16Text(static_cast<void*>(banner.path), sizeof banner.path / sizeof(char16_t),
            m_currentBannerFile, Common::FixedOverflow::Cut);
        CCoreModuleWrapper core;
        void* dealing
            = core.CoreGetInterface(kDealingInterfaceType, kDealingInterfaceProvider, kDealingInterfaceName);
        if (CModule* module = GetModule(); module && module->GetSendFunction())
            module->GetSendFunction()(
                dealing, STORE_AUTOSALES_BANNER, reinterpret_cast<ZQ_WPARAM>(&banner), 0);
    }
    // Reached after success and failure alike, so the queue goes on in both cases.
    LoadNextMessage();
}

QString MessageProvider::ReadFileContents(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    QByteArray bytes = file.readAll();
    const int zero = bytes.indexOf('\0');
    // The text ends at the first zero byte. Latin-1 maps each byte to one character, so toLatin1
    // in ParseFiles gets the same bytes back. A file that cannot be opened reads as empty text.
    if (zero >= 0)
        bytes.truncate(zero);
    return QString::fromLatin1(bytes);
}

// A downloaded part is deleted once it is read, because the next message uses the same path. A
// local page that has text stays where it is.
QString MessageProvider::ProcessFile(const QString& path, const QString& defaultPath)
{
    const QString text = ReadFileContents(path);
    if (text.isEmpty() || path == defaultPath)
        QFile::remove(path);
    return text;
}

void MessageProvider::ParseFiles(MessageType type)
{
    const QByteArray header = ProcessFile(m_currentHeaderFile, m_headerFile).toLatin1();
    QByteArray title;
    // Tags are searched in a lower-case copy, and its positions hold for the original because the
    // length is the same. For "<html><TITLE>Hi</title>" the tag is at 6, the text starts at 13 and
    // the end tag is at 15, which gives "Hi". Without a closing tag the title stays empty.
    const QByteArray lower = header.toLower();
    const int open = lower.indexOf("<title>");
    if (open >= 0) {
        const int start = open + 7;
        const int close = lower.indexOf("</title>", start);
        if (close >= 0)
            title = header.mid(start, close - start);
    }
    const QByteArray body = ProcessFile(m_currentBodyFile, m_bodyFile).toLatin1();
    SaveMessage(title, header, body, type);
}

void MessageProvider::SaveMessage(
    const QByteArray& title, const QByteArray& headerText, const QByteArray& bodyText, MessageType type)
{
    // Returns before MarkLoaded, so a number that brought neither title nor body is not marked and
    // can be requested again.
    if (title.isEmpty() && bodyText.isEmpty())
        return;
    MsgStoreMessage record = MsgStoreFreshMessage();
    record.time = int32_t(QDateTime::currentSecsSinceEpoch());
    record.type = type;
    // Types 0 and 1 get the question icon, types 2 to 4 the exclamation icon, and others none.
    record.iconType = (type == 0 || type == 1) ? QuestionIcon
        : (type >= 2 && type <= 4)             ? ExclamationIcon
                                               : NoIcon;
    SetField(record.header, title);
    SetField(record.preview, headerText);
    // record.body points into this local copy, so it has to live until SendEvent returns. The
    // length counts the closing zero: 10 bytes of text give 11.
    QByteArray body = bodyText;
    record.bodyLength = int32_t(body.size() + 1);
    record.body = body.data();
    SetField(record.account, (m_login ? m_login() : QString()).toLatin1());
    record.status = 0;
    record.extra = 0;
    record.notify = 1;
    record.id = 0;
    // Marked on disk before the announcement: storing it may open windows, and a run killed
    // there must not store the message again at its next start.
    MarkLoaded();
    SendEvent(record);
}

void MessageProvider::MarkLoaded()
{
    Common::CSettingsIO* loaded = GetLoadedIds();
    if (!loaded)
        return;
    Common::CSettings mark = std::as_const(*loaded).GetChild(QStringLiteral("message"));
    // An existing entry for the number is reused, so a reloaded message does not add a second one.
    while (mark && mark.GetAttribute(QStringLiteral("id")) != QString::number(m_currentId))
        mark = std::as_const(mark).GetNextSibling(QStringLiteral("message"));
    if (!mark)
        mark = loaded->AddChild(QStringLiteral("message"));
    mark.SetAttribute(QStringLiteral("id"), QString::number(m_currentId));
    mark.SetAttribute(QStringLiteral("loaded"), QStringLiteral("1"));
    // The login's folder may not exist yet, and saving does not succeed without it.
    QDir().mkpath(QFileInfo(m_loadedIdsPath).absolutePath());
    loaded->Save(m_loadedIdsPath);
}

void MessageProvider::SendEvent(MsgStoreMessage& record)
{
    CCoreModuleWrapper core;
    void* event = core.CoreEventGet(QString::fromLatin1(MSG_NEW_MESSAGE_EVENT));
    if (event)
        core.CoreEmitEvent(event, MSG_EVENT_NEW_MESSAGE, MSG_NEW_MESSAGE_EVENT, &record, 0);
}

// Forgets the given numbers so they can be loaded again, by copying the other entries into a new
// document: marks 1, 2, 3 with a request for 2 leave 1 and 3. Nothing changes while nobody is
// logged in.
int MessageProvider::DelInfoAboutMessages(const MsgInfoToDelete* request)
{
    Common::CSettingsIO* loaded = GetLoadedIds();
    if (!loaded || !request)
        return 0;
    Common::CSettingsIO kept(Common::CSettings::ReturnDummy, QStringLiteral("File"));
    kept.Parse(QStringLiteral("<File/>"), Common::CSettings::ReturnDummy);
    const int32_t* begin = request->ids;
    // A null list or a negative count gives an empty range, so all entries are kept.
    const int32_t* end = request->ids ? request->ids + std::max(request->count, 0) : request->ids;
    for (Common::CSettings m = std::as_const(*loaded).GetChild(QStringLiteral("message")); m;
         m = std::as_const(m).GetNextSibling(QStringLiteral("message"))) {
        const int id = m.GetAttribute(QStringLiteral("id")).toInt();
        if (std::find(begin, end, id) != end)
            continue;
        Common::CSettings copy = kept.AddChild(QStringLiteral("message"));
        copy.SetAttribute(QStringLiteral("id"), m.GetAttribute(QStringLiteral("id")));
        copy.SetAttribute(QStringLiteral("loaded"), m.GetAttribute(QStringLiteral("loaded")));
    }
    const QString path = m_loadedIdsPath;
    // Drops the cached list, which still holds the removed entries; the next GetLoadedIds reads
    // the saved file.
    m_loadedIds.reset();
    QDir().mkpath(QFileInfo(path).absolutePath());
    kept.Save(path);
    return 0;
}

// Abandons the current message and the queue without logging or announcing anything. The timer is
// stopped and the number set to -1 before the helper goes, so no delayed start or late stage
// carries on. Numbers in m_noHeader are kept, so they stay dropped afterwards.
void MessageProvider::Clear()
{
    m_loadedIds.reset();
    m_timer.stop();
    m_currentId = -1;
    m_busy = false;
    DeleteLaterHttpHelper();
    m_queue.clear();
}

} // namespace MessageStorageModule

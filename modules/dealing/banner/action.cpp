/*
 * Rotates an advertising picture and the link behind it. Each cycle runs through three download
 * managers in turn: the view address answers with a redirect naming the picture, the picture is
 * fetched or taken from the local folder, and the click address answers with a redirect naming the
 * page to open. Cycles start at login and on timer ticks, and m_busyUrl stays set for the whole
 * chain so that a second one cannot start. The last click reply, an error or an abort clears it.
 * The eight-digit request code ties the first and last request of a cycle together.
 */
#include "action.h"

#include "common/files/savefile.h"
#include "modules/dealing/download/cdownloadmanager.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTimer>
#include <QUrl>

#include <cstring>

namespace banner {

namespace {

// Reads at most size bytes, so a field filled to its end without a terminating zero is still read
// correctly.
QString FixedText(const char* field, size_t size)
{
    return QString::fromUtf8(field, int(qstrnlen(field, size)));
}

// A relative redirect such as "/page" has no host and is refused, as is any scheme other than http
// and https.
bool IsWebLink(const QUrl& url)
{
    return url.isValid() && !url.host().isEmpty()
        && (url.scheme() == QLatin1String("http") || url.scheme() == QLatin1String("https"));
}

} // namespace

Action::Action(QString const& bannerFolder, mwiProxyState const* proxy, Addresses const& addresses)
    : m_addresses(addresses)
    , m_folder(bannerFolder)
    , m_imageSource(DefaultImage())
    , m_clickUrl(addresses.site)
{
    // Must come before the InitDownloadManager calls below, which read m_proxy.
    if (proxy)
        std::memcpy(&m_proxy, proxy, sizeof m_proxy);
    m_timer = new QTimer(this);
    connect(m_timer, &QTimer::timeout, this, &Action::TimerNewRequestDone);
    m_fileNames = new Download::CDownloadManager(this);
    m_pictures = new Download::CDownloadManager(this);
    m_clicks = new Download::CDownloadManager(this);
    for (auto* manager : { m_fileNames, m_pictures, m_clicks }) {
        InitDownloadManager(manager);
        connect(manager, &Download::CDownloadManager::SignalError, this, &Action::SlotError);
    }
    connect(m_fileNames, &Download::CDownloadManager::SignalDownloadFinished, this,
        &Action::SlotGetFileNameFinished);
    connect(
        m_pictures, &Download::CDownloadManager::SignalDownloadFinished, this, &Action::SlotDownloadFinished);
    connect(m_clicks, &Download::CDownloadManager::SignalDownloadFinished, this,
        &Action::SlotGetClickURLFinished);
}

Action::~Action() = default;

void Action::InitDownloadManager(Download::CDownloadManager* manager)
{
    if (!m_proxy.use)
        return;
    manager->SetProxyHost(FixedText(m_proxy.host, sizeof m_proxy.host));
    manager->SetProxyPort(static_cast<unsigned short>(m_proxy.port));
    manager->SetProxyLogin(FixedText(m_proxy.user, sizeof m_proxy.user));
    manager->SetProxyPassword(FixedText(m_proxy.password, sizeof m_proxy.password));
}

void Action::StartTimer()
{
    m_timer->setSingleShot(false);
    m_timer->start(kRotationInterval);
}

void Action::startShowBanner(QString const& broker, bool real)
{
    SetPicture(DefaultImage());
    m_stopped = false;
    m_brokerPart = QStringLiteral("/") + QString::fromLatin1(QUrl::toPercentEncoding(broker));
    m_accountPart = real ? QStringLiteral("/real") : QStringLiteral("/virtual");
    // A timer already running keeps its rhythm; the login request below goes out without waiting
    // for a tick.
    if (!m_timer->isActive())
        StartTimer();
    getNameFile(RequestText(QStringLiteral("Login")), true);
}

void Action::stopShowBanner()
{
    // Until the next startShowBanner, timer ticks and getNameFile return without a request.
    m_stopped = true;
    AbortAll();
    m_busyUrl.clear();
    if (m_timer->isActive())
        m_timer->stop();
    SetPicture(DefaultImage());
}

void Action::resetBannerTimer()
{
    // Drops the running cycle, so the next request comes one full kRotationInterval later.
    abort();
    m_timer->stop();
    StartTimer();
}

void Action::abort()
{
    AbortAll();
    m_busyUrl.clear();
}

void Action::AbortAll()
{
    m_fileNames->AbortAll();
    m_pictures->AbortAll();
    m_clicks->AbortAll();
}

void Action::SetPicture(QString const& path)
{
    m_imageSource = path;
    emit imageSourceChanged(m_imageSource);
}

void Action::ShowPicture(QString const& url)
{
    // A picture that arrives after m_pictureUrl has moved on to another address is ignored.
    if (url != m_pictureUrl || !m_pictureFiles.contains(url))
        return;
    SetPicture(m_pictureFiles.value(url));
}

QString Action::GetBannerAddress() const
{
    // The code is empty until the first RequestText, so the site address is given. During a later
    // cycle m_clickUrl still holds the previous result.
    return m_requestCode.size() == 8 ? m_clickUrl : m_addresses.site;
}

// The name is the SHA-1 of the whole address, so addresses differing only in their query get
// separate files. The suffix comes from the path alone: "a.PNG?x=1" gives "png", while a missing,
// long or unusual suffix becomes "img".
QString Action::LocalFile(QString const& pictureUrl) const
{
    const QUrl url(pictureUrl);
    QString suffix = QFileInfo(url.path()).suffix().toLower();
    static const QRegularExpression plain(QStringLiteral("^[a-z0-9]{1,5}$"));
    if (!plain.match(suffix).hasMatch())
        suffix = QStringLiteral("img");
    const QByteArray hash = QCryptographicHash::hash(pictureUrl.toUtf8(), QCryptographicHash::Sha1).toHex();
    return m_folder + QLatin1Char('/') + QString::fromLatin1(hash) + QLatin1Char('.') + suffix;
}

// Also replaces m_requestCode, which SendClickRequest reads later in the cycle. For broker "A B"
// on a demo account, "Login" gives "?what=Login/A%20B/virtual&clientid=0&n=" and eight hex digits.
QString Action::RequestText(QString const& what)
{
    m_requestCode.clear();
    for (int i = 0; i < 8; ++i)
        m_requestCode += QString::number(QRandomGenerator::global()->bounded(16), 16);
    return QStringLiteral("?what=") + what + m_brokerPart + m_accountPart + QStringLiteral("&clientid=0&n=")
        + m_requestCode;
}

void Action::InDownload(QString const& url)
{
    if (!m_busyUrl.isEmpty())
        return;
    m_busyUrl = url;
    m_fileNames->Download(url, true, true, &FileNameGetterCallback);
}

void Action::getNameFile(QString const& requestText, bool)
{
    if (m_stopped)
        return;
    QString address = m_addresses.view;
    const QString scheme = QUrl(address).scheme();
    // An address without a scheme gets http. In "host:80/view" QUrl takes "host" as the scheme, so
    // that form is prefixed too.
    if (scheme != QLatin1String("http") && scheme != QLatin1String("https"))
        address = QStringLiteral("http://") + address;
    if (!m_busyUrl.isEmpty())
        return;
    m_busyUrl = address + requestText;
    m_fileNames->Download(m_busyUrl, true, true, &FileNameGetterCallback);
}

void Action::TimerNewRequestDone()
{
    if (m_stopped)
        return;
    // Holds the values of the last tick, because m_previous is overwritten on every tick that gets
    // this far, even one that sends no request.
    const bannerParam previous = m_previous;
    m_previous = m_current;
    QString what;
    if (m_current.positions > 0) {
        // With open positions, a result strictly between -2 and 1 shows the default picture and
        // requests nothing.
        if (m_current.profit > -2 && m_current.profit < 1) {
            SetPicture(DefaultImage());
            return;
        }
        const QString label = RangeLabel(m_current.profit);
        // An unchanged range asks for "Profit/" or "Loss/", a changed one for "Timer/". With 5 on
        // two ticks running, the request is "Profit/" and the label of 5.
        if (RangeLabel(previous.profit) == label)
            what = (m_current.profit >= 1 ? QStringLiteral("Profit/") : QStringLiteral("Loss/")) + label;
        else
            what = QStringLiteral("Timer/") + label;
    } else {
        what = QStringLiteral("Timer/") + RangeLabel(0);
    }
    // Tested before RequestText runs, since a new code would replace the one the running cycle
    // still needs for its click request.
    if (!m_stopped && m_busyUrl.isEmpty())
        getNameFile(RequestText(what), true);
}

void Action::SlotGetFileNameFinished(Download::CDownloadManager const&, QString const& url)
{
    m_pictureUrl = m_fileNames->GetHeaderLocation(url).toString();
    const QString local = LocalFile(m_pictureUrl);
    const auto cookies = m_fileNames->GetCookie(url);
    m_fileNames->ClearUrl(url);
    // Both the entry and the file are required: a file deleted meanwhile, or one without an entry,
    // is downloaded again. On a hit the cycle skips straight to the click request.
    if (m_pictureFiles.contains(m_pictureUrl) && QFile::exists(local)) {
        ShowPicture(m_pictureUrl);
        SendClickRequest(cookies);
        return;
    }
    // Cookies are handed from reply to request along the chain, since each stage uses its own
    // manager.
    for (auto it = cookies.cbegin(); it != cookies.cend(); ++it)
        m_pictures->SetCookie(m_pictureUrl, it.key(), it.value());
    m_pictures->Download(m_pictureUrl, true, true, nullptr);
}

void Action::SlotDownloadFinished(Download::CDownloadManager const&, QString const& url)
{
    const QByteArray data = m_pictures->GetData(url);
    const auto cookies = m_pictures->GetCookie(url);
    m_pictures->ClearUrl(url);
    const QString local = LocalFile(url);
    bool written = false;
    // An empty folder name, a picture above kMaxPictureSize or a folder that cannot be created
    // leaves written false.
    if (!m_folder.isEmpty() && data.size() <= kMaxPictureSize && QDir().mkpath(m_folder)) {
        written = Common::SaveFile(local, data);
    }
    // A picture that could not be kept is not shown; the cycle goes on to its click page.
    if (written) {
        if (!m_pictureFiles.contains(url))
            m_pictureFiles.insert(url, local);
        ShowPicture(url);
    }
    SendClickRequest(cookies);
}

void Action::SendClickRequest(QMap<QByteArray, QByteArray> const& cookies)
{
    // Sends the same code as the view request of this cycle.
    const QString url = m_addresses.click + QStringLiteral("?n=") + m_requestCode;
    for (auto it = cookies.cbegin(); it != cookies.cend(); ++it)
        m_clicks->SetCookie(url, it.key(), it.value());
    m_clicks->Download(url, true, true, &ClickUrlGetterCallback);
}

void Action::SlotGetClickURLFinished(Download::CDownloadManager const&, QString const& url)
{
    const QUrl location = m_clicks->GetHeaderLocation(url);
    m_clicks->ClearUrl(url);
    m_clickUrl = !url.isEmpty() && IsWebLink(location) ? location.toString() : m_addresses.site;
    // Ends the cycle; the next tick may start another.
    m_busyUrl.clear();
}

void Action::SlotError(Download::CDownloadManager const&, QString const&, QNetworkReply::NetworkError)
{
    // A failure at any stage ends the whole cycle. The picture and click link stay as they are,
    // and the timer keeps running, so a later tick tries again.
    AbortAll();
    m_busyUrl.clear();
}

} // namespace banner

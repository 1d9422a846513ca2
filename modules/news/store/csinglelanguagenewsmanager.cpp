/*
 * Keeps one language's headlines in two maps that share the same items, runs the news client and
 * passes indicator calls on to a container. Items enter through AddNews and bodies through
 * SetNewsBody; both work under m_mutex and may then post an event, which event() turns into an
 * indicator update or a body window. A body not yet loaded takes a round trip: ShowNews notes the
 * id and asks the client, SetNewsBody clears the note and posts, and ShowNews runs again. Proxy
 * settings and connection state go under the job manager's mutex, not m_mutex.
 */
#include "modules/news/store/csinglelanguagenewsmanager.h"

#include "common/utf16/fixedutf16.h"
#include "framework/levels/settingsserializer.h"
#include "framework/log/loghelper.h"
#include "modules/news/context/newscontext.h"
#include "modules/news/indicators/cindicatorscontainer.h"
#include "modules/news/indicators/cnewsindicator.h"
#include "modules/news/indicators/csamplenewsindicator.h"
#include "modules/news/indicators/indicatorwithoutbase.h"
#include "modules/news/store/connector.h"
#include "modules/news/store/csinglenews.h"
#include "modules/news/store/shownewsevent.h"
#include "modules/news/windows/newsformdialog.h"
#include "net/job/jobmanager.h"
#include "net/proxy/cproxysettings.h"
#include "net/socket/socket.h"
#include "net/thread/mutexlocker.h"

#include <QCoreApplication>
#include <QDir>
#include <QMutexLocker>
#include <QPointer>

#include <algorithm>

namespace NewsfeedModule {

namespace {
NewsContext* StoreModule()
{
    return NewsContext::Instance();
}

// A capacity of zero or less gives an empty string; without the test, -1 would turn into a huge
// size_t.
QString Text(const char16_t* units, int capacity)
{
    return capacity > 0 ? Common::FixedUtf16Text(units, size_t(capacity)) : QString();
}
} // namespace

// The object is the ownerObject that CreateIndicator stored. Null, which a duplicate owner gets,
// yields 1 without touching an indicator.
int CalculateFunction(void* object, unsigned int mode)
{
    return object ? static_cast<CNewsIndicator*>(object)->calculat(mode) : 1;
}

CSingleLanguageNewsManager::CSingleLanguageNewsManager(
    const QString& language, const Communication::CProxySettings& proxy)
    : m_indicators(std::make_unique<CIndicatorsContainer>())
    , m_language(language)
    , m_linkPhrases(language)
    , m_keyWords(language)
{
    NewsContext* module = StoreModule();
    Communication::JobManager* jobs = module ? module->GetJobManager() : nullptr;
    Communication::SocketManager* sockets = module ? module->GetSocketManager() : nullptr;
    // Without both managers m_client stays null for good, yet the store still holds news and
    // indicators: Init and LoadHistory then do nothing, and IsConnected answers false.
    if (!jobs || !sockets) {
        LogHelper::ShowLogInfo(LogTypeError, LogLevel2,
            QStringLiteral("CSingleLanguageNewsManager: no worker thread, no news client for ") + language);
        return;
    }
    // The managers serve a client as soon as it is registered.
    Communication::MutexLocker lock(jobs->GetMutex());
    m_client.reset(new NewsBaseClient(*jobs, *sockets, this, language, proxy));
}

CSingleLanguageNewsManager::~CSingleLanguageNewsManager()
{
    if (m_client) {
        // The client was given a pointer to this store, so that is cleared before the client is
        // stopped and the members go away.
        m_client->SetOwner(nullptr);
        Communication::MutexLocker lock(m_client->GetJobManager().GetMutex());
        m_client->StopClient();
        m_client->Kill();
    }
    m_client.reset();
    m_indicators.reset();
}

void CSingleLanguageNewsManager::Init()
{
    if (m_client)
        m_client->StartClient();
}

// Returns the item the store holds, which for a repeated title or id is the earlier one and not
// the argument. A null item or an empty title gives null. The result shares the stored object,
// unlike that of FindNews.
CSingleLanguageNewsManager::News CSingleLanguageNewsManager::AddNews(const News& item, bool history)
{
    if (!item || item->GetTitle().isEmpty())
        return nullptr;
    bool realTime = false;
    {
        QMutexLocker lock(&m_mutex);
        for (const auto& entry : m_byTime) {
            if (entry.second->GetTitle() == item->GetTitle())
                return entry.second;
        }
        // An id already stored keeps its item: the indexes never disagree.
        auto stored = m_byId.find(item->GetId());
        if (stored != m_byId.end())
            return stored->second;
        // The HTML is made before the item enters either map, so whoever takes the mutex next
        // finds it rendered.
        item->UpdateHTML(*this);
        m_byTime.emplace(long(item->GetDateTime()), item);
        m_byId.emplace(item->GetId(), item);
        m_lastNewsTime = item->GetDateTime();
        if (int(m_byId.size()) >= PruneAt)
            Prune();
        realTime = m_realTime;
    }
    // Nothing is posted before OnStartRealTime, whose own RecalculateAll covers the items gathered
    // until then. A history item asks for the full pass, a live one for the pass over new items,
    // and either is posted only after the mutex is released.
    if (realTime)
        Post(history ? RecalculateAll : RecalculateNew);
    return item;
}

// Runs with m_mutex already held by AddNews, so it must not lock. With 120 ids stored, drop is 120
// - 100 = 20, and the 20 lowest ids leave both maps; the id decides, not the time.
void CSingleLanguageNewsManager::Prune()
{
    const int drop = int(m_byId.size()) - KeepCount;
    for (int i = 0; i < drop && !m_byId.empty(); ++i) {
        // This is a copy of the pointer, because a reference into the map would dangle after the
        // erase while the time and id are still needed below.
        const News oldest = m_byId.begin()->second;
        m_byId.erase(m_byId.begin());
        auto range = m_byTime.equal_range(long(oldest->GetDateTime()));
        for (auto it = range.first; it != range.second; ++it) {
            // Several items can share one second, so the id picks the right entry. Erasing
            // invalidates the iterator, hence the break.
            if (it->second->GetId() == oldest->GetId()) {
                m_byTime.erase(it);
                break;
            }
        }
    }
    ++m_needRecalculate;
}

void CSingleLanguageNewsManager::Post(QEvent::Type type)
{
    // Qt takes ownership of the event and accepts it from any thread; event() then runs in the
    // thread this object lives in.
    QCoreApplication::postEvent(this, new QEvent(type));
}

void CSingleLanguageNewsManager::OnStartRealTime()
{
    {
        QMutexLocker lock(&m_mutex);
        // The flag is never cleared again, so a repeated call posts no second full recalculation.
        if (m_realTime)
            return;
        m_realTime = true;
    }
    Post(RecalculateAll);
}

bool CSingleLanguageNewsManager::event(QEvent* e)
{
    if (!e)
        return false;
    // The indicators' mode is 1 for the full pass and 0 for the pass after a new item.
    if (e->type() == RecalculateAll) {
        UpdateIndicators(1);
        return true;
    }
    if (e->type() == RecalculateNew) {
        UpdateIndicators(0);
        return true;
    }
    if (e->type() == ShowNewsEvent::EventType) {
        ShowNews(static_cast<ShowNewsEvent*>(e)->GetId());
        return false;
    }
    return false;
}

// An empty body changes nothing, and an id that waits to be shown keeps waiting. The body of an
// item pruned in the meantime is dropped, and the ShowNews that may follow finds no item and
// returns.
void CSingleLanguageNewsManager::SetNewsBody(int id, const QString& body)
{
    if (body.isEmpty())
        return;
    bool show = false;
    {
        QMutexLocker lock(&m_mutex);
        auto it = m_byId.find(id);
        if (it != m_byId.end()) {
            it->second->SetBody(body);
            // The pieces are made from the raw body, since SetBodyHTMLList resolves the line-break
            // escapes itself.
            it->second->SetBodyHTMLList(UpdateHTML(body, false));
        }
        // The number of erased entries is 1 or 0, so a body opens a window only if ShowNews noted
        // its id, and one note opens it once.
        show = m_waitingToShow.erase(id) > 0;
    }
    if (show)
        QCoreApplication::postEvent(this, new ShowNewsEvent(id));
}

void CSingleLanguageNewsManager::ShowNews(int id)
{
    News item;
    {
        QMutexLocker lock(&m_mutex);
        auto it = m_byId.find(id);
        if (it == m_byId.end())
            return;
        item = it->second;
        // The note is made before the request goes out, so even an immediate answer finds it in
        // SetNewsBody.
        if (item->IsHaveBody() && !item->IsBodyLoaded())
            m_waitingToShow.emplace(id, item);
    }
    if (!item->IsHaveBody() || item->IsBodyLoaded()) {
        ShowNewsWidget(id);
        return;
    }
    // The store mutex is free again by now, which matters because the body comes back through
    // SetNewsBody, and that takes it.
    if (m_client)
        m_client->LoadNewsBody(id);
}

void CSingleLanguageNewsManager::ShowNewsWidget(int id) const
{
    News item;
    {
        QMutexLocker lock(&m_mutex);
        auto it = m_byId.find(id);
        if (it == m_byId.end())
            return;
        // The window gets its own copy, taken under the mutex, so a later change to the stored
        // item cannot race with what the dialog reads.
        item = it->second->Clone();
    }
    NewsContext* module = StoreModule();
    QWidget* parent = module ? module->GetMainWindowHandle() : nullptr;
    // The dialog may go with its parent window first; the holder then deletes nothing.
    auto* window = new NewsFormDialog(parent, item);
    std::shared_ptr<QDialog> dialog(
        window, [guard = QPointer<QDialog>(window)](QDialog*) { delete guard.data(); });
    // The pointer is not kept: the Connector holds the dialog and deletes itself when the dialog
    // finishes. It is created before open(), so the finish is already connected when the window
    // appears.
    new Connector(dialog);
    dialog->open();
}

void CSingleLanguageNewsManager::LoadHistory(int count)
{
    if (m_client)
        m_client->LoadNewsHistory(count);
}

// Hands out a copy, so changes to it do not reach the store; null when the id is unknown or
// already pruned.
CSingleLanguageNewsManager::News CSingleLanguageNewsManager::FindNews(int id)
{
    QMutexLocker lock(&m_mutex);
    auto it = m_byId.find(id);
    return it == m_byId.end() ? nullptr : it->second->Clone();
}

void CSingleLanguageNewsManager::GetTextSymbols(const QString& text, std::vector<QString>& symbols) const
{
    m_keyWords.GetTextSymbols(text, symbols);
}

// The link phrases escape every piece: a title or body is text from the server, never markup.
QStringList CSingleLanguageNewsManager::UpdateHTML(const QString& text, bool important) const
{
    const QString colour = important ? QStringLiteral("color=\"red\"") : QStringLiteral("color=\"black\"");
    QStringList pieces;
    // Each piece carries its own complete font element, because CSingleNews::Fill joins the pieces
    // with nothing between them.
    for (const QString& piece : m_linkPhrases.UpdateText(text))
        pieces << QStringLiteral("<font ") + colour + QStringLiteral(">") + piece + QStringLiteral("</font>");
    return pieces;
}

void CSingleLanguageNewsManager::LoadKeyWords(const Common::CSettings& file)
{
    m_keyWords.Load(file.GetChildByAttribute(QStringLiteral("Language"), QStringLiteral("id"), m_language,
        Common::Private::CSettingsRecursiveFlag(false)));
}

void CSingleLanguageNewsManager::LoadLinkPhrases(const Common::CSettings& file)
{
    m_linkPhrases.Load(file.GetChildByAttribute(QStringLiteral("Language"), QStringLiteral("id"), m_language,
        Common::Private::CSettingsRecursiveFlag(false)));
}

// The instrument's name becomes part of a file name: one that is no plain name gives no file.
QString CSingleLanguageNewsManager::CreateNameFleshNews(const coreNameInstrument& instrument) const
{
    NewsContext* module = StoreModule();
    QString folder;
    if (!module || !module->GetAccountPath(folder) || folder.isEmpty())
        return QString();
    const QString name = Text(instrument.name, 255).toLower();
    if (!levels::SettingsSerializer::IsSafeFolderName(name)
        || !levels::SettingsSerializer::IsSafeFolderName(m_language))
        return QString();
    const QString news = folder + QStringLiteral("/News");
    if (!QDir().mkpath(news))
        return QString();
    // With language "en", instrument name "EURUSD" and a lenPeriod of 60, the file is
    // News/en_eurusd_60.xml under the account folder, so each language, instrument and period gets
    // its own.
    return news + QLatin1Char('/') + m_language + QLatin1Char('_') + name + QLatin1Char('_')
        + QString::number(instrument.period.lenPeriod) + QStringLiteral(".xml");
}

int CSingleLanguageNewsManager::CreateIndicator(coreCreateIndicator* record)
{
    if (!record)
        return 1;
    // A second indicator for the same owner gets no object: the core's calculations of it fail.
    if (IsIdenticalOwnerName(record->name)) {
        record->ownerObject = nullptr;
        record->callback = &CalculateFunction;
        return 0;
    }
    // The requester's kind travels in parameter2 (the last word of its 3008 request): the core's
    // own kind word says only that the item is independent.
    CNewsIndicator* indicator = nullptr;
    if (record->parameter2 == 0)
        indicator = new CSampleNewsIndicator(this, record->name, record->item);
    else if (record->parameter2 == 1)
        indicator = new IndicatorWithoutBase(this, record->name, record->item);
    else
        return 1;
    bool important = false;
    bool rateOfChange = false;
    if (NewsContext* module = StoreModule())
        module->GetNewsFilters(important, rateOfChange);
    // The filters are set before Initialize, so it already sees them. The record is filled only
    // after the container has accepted the indicator; until then a failure leaves this method to
    // delete it.
    indicator->SetImportantFilter(important);
    indicator->SetCalculateFilter(rateOfChange);
    indicator->Initialize();
    if (AddIndicator(indicator) != 0) {
        delete indicator;
        return 1;
    }
    // The pointer is stored from a CNewsIndicator*, not from a derived type, because
    // CalculateFunction casts the void pointer back to exactly that type.
    record->ownerObject = indicator;
    record->callback = &CalculateFunction;
    return 0;
}

// Zero means success, and CreateIndicator deletes its object on any other result. The manager is
// set before the container sees the indicator, which also redirects one that comes from another
// store.
int CSingleLanguageNewsManager::AddIndicator(CNewsIndicator* indicator)
{
    if (!indicator || !m_indicators)
        return 0;
    indicator->SetManager(this);
    return m_indicators->AddIndicator(indicator);
}

int CSingleLanguageNewsManager::RemoveIndicator(CNewsIndicator* indicator)
{
    return m_indicators ? m_indicators->RemoveIndicator(indicator) : 1;
}

int CSingleLanguageNewsManager::DeleteIndicator(CNewsIndicator* indicator)
{
    return m_indicators ? m_indicators->DeleteIndicator(indicator) : 1;
}

CNewsIndicator* CSingleLanguageNewsManager::FindIndicator(const CNewsIndicator* indicator) const
{
    return m_indicators ? m_indicators->FindIndicator(indicator) : nullptr;
}

CNewsIndicator* CSingleLanguageNewsManager::FindIndicatorByOwner(const void* owner) const
{
    return m_indicators ? m_indicators->FindIndicatorByOwner(owner) : nullptr;
}

void CSingleLanguageNewsManager::UpdateIndicators(unsigned mode)
{
    if (m_indicators)
        m_indicators->UpdateIndicators(mode);
}

void CSingleLanguageNewsManager::RecalculateIfNeed()
{
    if (m_indicators)
        m_indicators->RecalculateIfNeed();
}

void CSingleLanguageNewsManager::SetCalculateFilter(bool on)
{
    if (m_indicators)
        m_indicators->SetCalculateFilter(on);
}

void CSingleLanguageNewsManager::SetImportantFilter(bool on)
{
    if (m_indicators)
        m_indicators->SetImportantFilter(on);
}

bool CSingleLanguageNewsManager::IsIdenticalOwnerName(const coreNameInstrument& name) const
{
    return m_indicators && m_indicators->IsIdenticalOwnerName(name) != nullptr;
}

// Speaks of the indicators, not of the news: a store full of headlines but without indicators
// counts as empty.
bool CSingleLanguageNewsManager::IsEmpty() const
{
    return !m_indicators || m_indicators->IsEmpty();
}

void CSingleLanguageNewsManager::ReOwnerAllIndicators(CSingleLanguageNewsManager* target)
{
    if (!m_indicators || !target || target == this)
        return;
    // The loop takes the first indicator until none is left, so it ends only because
    // RemoveIndicator takes each one out of this container. Removal must leave the object alive,
    // as the target store receives the same pointer. The recalculation mark is needed because its
    // values came from this store's news.
    while (CNewsIndicator* indicator = m_indicators->First()) {
        m_indicators->RemoveIndicator(indicator);
        target->AddIndicator(indicator);
        indicator->SetNeedRecalculate();
    }
}

void CSingleLanguageNewsManager::SetProxySettings(const Communication::CProxySettings& proxy)
{
    if (!m_client)
        return;
    Communication::MutexLocker lock(m_client->GetJobManager().GetMutex());
    m_client->SetProxySettings(proxy);
}

bool CSingleLanguageNewsManager::IsConnected() const
{
    if (!m_client)
        return false;
    Communication::MutexLocker lock(m_client->GetJobManager().GetMutex());
    // A link the server refused is up to no more than a greeting: it shows as disconnected.
    return m_client->IsSessionUp();
}

QString CSingleLanguageNewsManager::GetConnectedAddress() const
{
    if (!m_client)
        return QString();
    Communication::MutexLocker lock(m_client->GetJobManager().GetMutex());
    // The result is converted to a QString of its own before the lock is released at the return.
    return QString::fromStdString(m_client->GetConnectedAddress());
}

int CSingleLanguageNewsManager::GetNewsCount() const
{
    QMutexLocker lock(&m_mutex);
    return int(m_byId.size());
}

int64_t CSingleLanguageNewsManager::GetLastNewsTime() const
{
    QMutexLocker lock(&m_mutex);
    return m_lastNewsTime;
}

int CSingleLanguageNewsManager::GetNeedRecalculateNumber() const
{
    QMutexLocker lock(&m_mutex);
    return m_needRecalculate;
}

} // namespace NewsfeedModule

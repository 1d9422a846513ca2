/*
 * Keeps the news stores by language code and sends each request to the right one. GetNewsContainer
 * makes a store on first use, and the calls that delete an indicator or change its language let
 * CheckEmpty delete a store that has become empty. Searches stop at the first store with a hit,
 * while filter and proxy changes go to every store. The map owns the stores through raw pointers,
 * so an entry has to leave it whenever its store is deleted.
 */
#include "modules/news/store/cnewsmanager.h"

#include "common/settings/csettingsio.h"
#include "framework/wrappers/ccoremodulewrapper.h"
#include "modules/news/context/newscontext.h"
#include "modules/news/context/newstranslations.h"
#include "modules/news/indicators/cnewsindicator.h"
#include "modules/news/languages/languages.h"
#include "modules/news/store/csinglelanguagenewsmanager.h"
#include "modules/news/store/csinglenews.h"
#include "net/proxy/cproxysettings.h"
#include "services/files/folders.h"

#include <QMutexLocker>

namespace NewsfeedModule {

namespace {
// The callers test the result for null and then go on without a module.
NewsContext* ManagerModule()
{
    return NewsContext::Instance();
}

// The interface languages that have a news feed of their own; any other reads English.
QString CodeOfInterfaceLanguage(const QString& language)
{
    if (language == QLatin1String("Chinese (Simplified)"))
        return QStringLiteral("cn_simp");
    if (language == QLatin1String("Portugues"))
        return QStringLiteral("pt");
    if (language == QLatin1String("Russian"))
        return QStringLiteral("rus");
    return QStringLiteral("eng");
}
} // namespace

CNewsManager::CNewsManager() = default;

// Filled on first use: a manager made while the library unloads touches no table.
const std::map<QString, QString>& CNewsManager::Names() const
{
    if (m_names.empty()) {
        for (const language_class& entry : Languages::all.entries()) {
            if (entry == Languages::DEFAULT)
                continue;
            // The shown name is the key and the code the value, since the lookup goes from shown
            // text to code.
            m_names[DisplayName(QString::fromLatin1(entry.code()))] = QString::fromLatin1(entry.code());
        }
    }
    return m_names;
}

CNewsManager::~CNewsManager()
{
    for (auto& store : m_stores)
        delete store.second;
    m_stores.clear();
    m_names.clear();
}

QString CNewsManager::DisplayName(const QString& code)
{
    // A lookup that throws a standard exception ends here as an empty name, so callers need no
    // handler of their own.
    try {
        const language_class& entry = Languages::all.findByCode(code.toLatin1().constData());
        return QString::fromUtf8(NewsTranslationText(entry.nameKey()));
    } catch (const std::exception&) {
        return QString();
    }
}

QString CNewsManager::GetInnerLanguage(const QString& name) const
{
    // A display name is tried first, then a code, which comes back unchanged. Any other text falls
    // back to the interface language: "Russian" there gives "rus", and "French", which has no feed
    // of its own, gives "eng".
    const std::map<QString, QString>& names = Names();
    auto named = names.find(name);
    if (named != names.end())
        return named->second;
    for (const auto& entry : names) {
        if (entry.second == name)
            return name;
    }
    return CodeOfInterfaceLanguage(CCoreModuleWrapper().GetCurrentLanguage());
}

// The store's files are read under its mutex; the client starts after it, since a start takes
// the worker thread's mutex, which the worker holds while it hands items to the store.
CSingleLanguageNewsManager* CNewsManager::GetNewsContainer(const QString& language)
{
    // Stores are keyed by the inner code, so a display name and its code lead to the same store.
    const QString code = GetInnerLanguage(language);
    auto found = m_stores.find(code);
    if (found != m_stores.end())
        return found->second;
    NewsContext* module = ManagerModule();
    // The proxy is read before the store is made, because the constructor takes it; without a
    // module the zeroed state is passed.
    mwiProxyState state {};
    if (module) {
        module->RefreshLoginData();
        module->GetProxyData(state);
    }
    auto* store = new CSingleLanguageNewsManager(code, Communication::CProxySettings(state));
    m_stores[code] = store;
    const QString folder = module
        ? Common::GetPathByFolderType(module->GetSendFunction(), module->GetCoreHandle(), ZQ_FOLDERS(162))
        : QString();
    {
        QMutexLocker lock(&store->GetMutex());
        Common::CSettingsIO keyWords(Common::CSettings::ReturnDummy, QStringLiteral("File"));
        keyWords.Open(folder + QStringLiteral("/NewsKeyWords.xml"), Common::CSettings::UseDefault);
        store->LoadKeyWords(keyWords);
        Common::CSettingsIO phrases(Common::CSettings::ReturnDummy, QStringLiteral("File"));
        phrases.Open(folder + QStringLiteral("/NewsLinkPhrases.xml"), Common::CSettings::UseDefault);
        store->LoadLinkPhrases(phrases);
    }
    store->Init();
    return store;
}

int CNewsManager::CreateIndicator(coreCreateIndicator* record)
{
    NewsContext* module = ManagerModule();
    // Without a module the indicator goes to the store for Languages::ENG.
    CSingleLanguageNewsManager* store
        = GetNewsContainer(module ? module->GetCurrentLanguage() : QString::fromLatin1(Languages::ENG));
    return store ? store->CreateIndicator(record) : 1;
}

// Null means that no store knows the indicator.
CNewsIndicator* CNewsManager::FindIndicator(CNewsIndicator* indicator) const
{
    for (const auto& store : m_stores) {
        if (CNewsIndicator* found = store.second->FindIndicator(indicator))
            return found;
    }
    return nullptr;
}

CNewsIndicator* CNewsManager::FindIndicatorByOwner(void* owner) const
{
    for (const auto& store : m_stores) {
        if (CNewsIndicator* found = store.second->FindIndicatorByOwner(owner))
            return found;
    }
    return nullptr;
}

int CNewsManager::DeleteIndicator(CNewsIndicator* indicator)
{
    for (const auto& store : m_stores) {
        if (store.second->DeleteIndicator(indicator) == 0) {
            // This may erase the entry the loop stands on, so the return has to follow at once.
            CheckEmpty(store.second);
            return 0;
        }
    }
    return 1;
}

int CNewsManager::IndicatorChangeLanguage(CNewsIndicator& indicator, const QString& language)
{
    CSingleLanguageNewsManager* old = indicator.GetManager();
    // The target is fetched, and made if need be, while the indicator still belongs to its old
    // store.
    CSingleLanguageNewsManager* target = GetNewsContainer(language);
    if (old != target) {
        if (old)
            old->RemoveIndicator(&indicator);
        if (target)
            target->AddIndicator(&indicator);
        // Comes last because it may delete the old store; by then the indicator has been handed to
        // the new one.
        if (old)
            CheckEmpty(old);
    }
    // Runs even when both languages lead to the same store.
    return indicator.calculat(1);
}

void CNewsManager::AllIndicatorChangeLanguage(const QString& language)
{
    // The target has to exist before the loop, which hands the indicators of all other stores over
    // to it.
    CSingleLanguageNewsManager* target = GetNewsContainer(language);
    for (const auto& store : m_stores) {
        if (store.second != target)
            store.second->ReOwnerAllIndicators(target);
    }
    // Waits until the loop is over: a deletion inside it would erase the entry the loop stands on.
    CheckEmptyAll();
}

// Looks the store up by its language code and deletes it only when it is empty. After true the
// caller must not use the pointer again.
bool CNewsManager::CheckEmpty(CSingleLanguageNewsManager* store)
{
    if (!store)
        return false;
    for (auto it = m_stores.begin(); it != m_stores.end(); ++it) {
        if (it->second->GetLanguageCode() != store->GetLanguageCode())
            continue;
        if (!it->second->IsEmpty())
            return false;
        // The pointer is saved first because erase invalidates the iterator, and the entry goes
        // before the delete so that the map does not hold a dead store.
        CSingleLanguageNewsManager* gone = it->second;
        m_stores.erase(it);
        delete gone;
        return true;
    }
    return false;
}

void CNewsManager::CheckEmptyAll()
{
    // A deletion invalidates the iterator of the inner loop, so that loop is left and a new pass
    // begins. With three stores, two of them empty, there are three passes: two that delete one
    // store each and a last one that finds nothing.
    bool destroyed = true;
    while (destroyed) {
        destroyed = false;
        for (const auto& store : m_stores) {
            if (CheckEmpty(store.second)) {
                destroyed = true;
                break;
            }
        }
    }
}

void CNewsManager::Clear()
{
    // Drops the pointers without deleting; a store still alive would lose its owner here.
    m_stores.clear();
}

void CNewsManager::DestroyStores()
{
    // With the swap m_stores is already empty while the destructors run, so a call back into the
    // manager finds no store that is being deleted.
    std::map<QString, CSingleLanguageNewsManager*> stores;
    stores.swap(m_stores);
    for (auto& store : stores)
        delete store.second;
}

std::shared_ptr<CSingleNews> CNewsManager::FindNews(int id) const
{
    for (const auto& store : m_stores) {
        if (std::shared_ptr<CSingleNews> item = store.second->FindNews(id))
            return item;
    }
    return nullptr;
}

void CNewsManager::ShowNews(int id) const
{
    // Only the first store that has the id shows it, in the same order as FindNews.
    for (const auto& store : m_stores) {
        if (store.second->FindNews(id)) {
            store.second->ShowNews(id);
            return;
        }
    }
}

void CNewsManager::SetProxySettings(const Communication::CProxySettings& proxy)
{
    for (const auto& store : m_stores)
        store.second->SetProxySettings(proxy);
}

// A null state leaves the proxy settings as they are.
void CNewsManager::SetProxySettings(const mwiProxyState* state)
{
    if (state)
        SetProxySettings(Communication::CProxySettings(*state));
}

void CNewsManager::SetImportantFilter(bool on)
{
    for (const auto& store : m_stores)
        store.second->SetImportantFilter(on);
}

void CNewsManager::SetCalculateFilter(bool on)
{
    for (const auto& store : m_stores)
        store.second->SetCalculateFilter(on);
}

void CNewsManager::RecalculateIfNeed()
{
    for (const auto& store : m_stores)
        store.second->RecalculateIfNeed();
}

// One connected store is enough for true.
bool CNewsManager::IsConnected() const
{
    for (const auto& store : m_stores) {
        if (store.second->IsConnected())
            return true;
    }
    return false;
}

// With several connected stores, the first by language code gives the address; with none the
// result is an empty string.
QString CNewsManager::GetConnectedAddress() const
{
    for (const auto& store : m_stores) {
        if (store.second->IsConnected())
            return store.second->GetConnectedAddress();
    }
    return QString();
}

} // namespace NewsfeedModule

#pragma once

#include "api/dataitemrecords.h"

#include <QString>

#include <map>
#include <memory>

struct mwiProxyState;

namespace Communication {
class CProxySettings;
}

namespace NewsfeedModule {

class CNewsIndicator;
class CSingleLanguageNewsManager;
class CSingleNews;

// The module's news: one store per language, made on first use and dropped when no indicator
// reads it. GUI thread only.
class CNewsManager
{
public:
    CNewsManager();
    CNewsManager(const CNewsManager&) = delete;
    CNewsManager& operator=(const CNewsManager&) = delete;
    virtual ~CNewsManager();

    // A language code for a display name, a code, or anything else (then the interface
    // language's code).
    QString GetInnerLanguage(const QString& name) const;
    CSingleLanguageNewsManager* GetNewsContainer(const QString& language);
    int CreateIndicator(coreCreateIndicator* record);
    CNewsIndicator* FindIndicator(CNewsIndicator* indicator) const;
    CNewsIndicator* FindIndicatorByOwner(void* owner) const;
    int DeleteIndicator(CNewsIndicator* indicator);
    int IndicatorChangeLanguage(CNewsIndicator& indicator, const QString& language);
    void AllIndicatorChangeLanguage(const QString& language);
    bool CheckEmpty(CSingleLanguageNewsManager* store);
    void CheckEmptyAll();
    // Forgets every store; the caller has ended them.
    void Clear();
    // Ends every store and its client.
    void DestroyStores();
    std::shared_ptr<CSingleNews> FindNews(int id) const;
    void ShowNews(int id) const;
    void SetProxySettings(const Communication::CProxySettings& proxy);
    void SetProxySettings(const mwiProxyState* state);
    void SetImportantFilter(bool on);
    void SetCalculateFilter(bool on);
    void RecalculateIfNeed();
    bool IsConnected() const;
    QString GetConnectedAddress() const;

    const std::map<QString, CSingleLanguageNewsManager*>& GetStores() const { return m_stores; }
    // The language names in display text; one table with the language list's.
    static QString DisplayName(const QString& code);

private:
    const std::map<QString, QString>& Names() const;

    std::map<QString, CSingleLanguageNewsManager*> m_stores;
    mutable std::map<QString, QString> m_names;
};

} // namespace NewsfeedModule

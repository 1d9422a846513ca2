#pragma once

#include "common/settings/csettings.h"

#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

namespace NewsfeedModule {

class CSingleLanguageNewsManager;
struct CNewsDataPointTitle;

// One news item: the server's line, the instruments its title names, the body once fetched and
// the HTML renderings of title and body.
class CSingleNews
{
public:
    CSingleNews() = default;
    CSingleNews(int id, long time, const QString& title, bool important, std::vector<QString> symbols,
        bool hasBody, bool bodyLoaded, const QString& body);
    virtual ~CSingleNews() = default;

    int GetId() const { return m_id; }
    int64_t GetDateTime() const { return m_time; }
    const QString& GetTitle() const { return m_title; }
    const QString& GetBody() const { return m_body; }
    void GetTitle(QString& out) const { out = m_title; }
    void GetBody(QString& out) const { out = m_body; }
    bool IsImportant() const { return m_important; }
    bool IsHaveBody() const { return m_hasBody; }
    bool IsBodyLoaded() const { return m_bodyLoaded; }
    const QStringList& GetTitleHTMLList() const { return m_titleHtml; }
    const QStringList& GetBodyHTMLList() const { return m_bodyHtml; }
    const std::vector<QString>& GetSymbols() const { return m_symbols; }
    bool IsInstrument(const QString& symbol) const;

    void SetBody(const QString& text);
    void SetBodyHTMLList(const QStringList& list);
    void SetTitleHTMLList(const QStringList& list) { m_titleHtml = list; }
    // Fills only the lists that are still empty.
    void UpdateHTML(const CSingleLanguageNewsManager& store);
    std::shared_ptr<CSingleNews> Clone() const;
    // The title record of a news point; longer texts are cut, the last unit of each stays 0.
    void Fill(CNewsDataPointTitle& record) const;

    void Save(Common::CSettings settings) const;
    void Load(Common::CSettings settings);

private:
    std::vector<QString> m_symbols;
    int m_id = 0;
    int64_t m_time = 0;
    QString m_title;
    bool m_important = false;
    bool m_hasBody = false;
    bool m_bodyLoaded = false;
    QString m_body;
    QStringList m_titleHtml;
    QStringList m_bodyHtml;
};

} // namespace NewsfeedModule

#pragma once

#include "common/settings/csettings.h"

#include <QString>
#include <QStringList>

#include <memory>

namespace NewsfeedModule {

namespace Private {
class Dictonary;
}

// Cuts a news title or body into HTML pieces in which the language's link phrases are anchors.
// Every piece is escaped: the text is the server's, never markup.
class TextSearcher
{
public:
    explicit TextSearcher(const QString& language);
    virtual ~TextSearcher();
    TextSearcher(const TextSearcher&) = delete;
    TextSearcher& operator=(const TextSearcher&) = delete;

    // Every child of one "Language" element is a phrase ("text") and its target ("link").
    void Load(const Common::CSettings& languageElement);
    QStringList UpdateText(const QString& text) const;

    static std::unique_ptr<Private::Dictonary> CreateDictonary(const QString& language);

private:
    std::unique_ptr<Private::Dictonary> m_dictonary;
};

} // namespace NewsfeedModule

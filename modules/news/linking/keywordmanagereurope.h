#pragma once

#include "modules/news/linking/keywordmanagerimpl.h"

namespace NewsfeedModule::Private {

// Alphabetic languages: a symbol is named when one of its keywords starts a word of the title.
class KeyWordManagerEurope : public KeyWordManagerImpl
{
public:
    void GetTextSymbols(const QString& text, std::vector<QString>& symbols) const override;
    // The lower-cased words of a text, split at runs of non-word characters.
    static QStringList Words(const QString& text);
};

} // namespace NewsfeedModule::Private

#pragma once

#include "modules/news/linking/keywordmanagerimpl.h"

namespace NewsfeedModule::Private {

// The Chinese languages: the first keyword found anywhere in the title names its symbol, and
// only that one.
class KeyWordManagerAsia : public KeyWordManagerImpl
{
public:
    void GetTextSymbols(const QString& text, std::vector<QString>& symbols) const override;
};

} // namespace NewsfeedModule::Private

#pragma once

#include "modules/news/linking/dictonary.h"

#include <map>

namespace NewsfeedModule::Private {

// The Chinese languages: phrases match character by character; of phrases starting alike the
// smallest in order wins.
class DictonaryAsia : public Dictonary
{
public:
    void AddPhrase(const QString& phrase, const QString& link) override;
    std::vector<Link> Find(const QString& text) const override;

private:
    std::multimap<QString, QString> m_phrases;
};

} // namespace NewsfeedModule::Private

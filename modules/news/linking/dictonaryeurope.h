#pragma once

#include "modules/news/linking/dictonary.h"
#include "modules/news/linking/phrase.h"

#include <map>

namespace NewsfeedModule::Private {

// Alphabetic languages: phrases match whole lower-cased words, whatever white space lies between.
class DictonaryEurope : public Dictonary
{
public:
    void AddPhrase(const QString& phrase, const QString& link) override;
    std::vector<Link> Find(const QString& text) const override;

private:
    // By the first unit of the first word; equal keys keep their order.
    std::multimap<ushort, Phrase> m_phrases;
};

} // namespace NewsfeedModule::Private

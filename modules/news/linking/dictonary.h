#pragma once

#include "modules/news/linking/link.h"

#include <QString>

#include <vector>

namespace NewsfeedModule::Private {

// The link phrases of one language.
class Dictonary
{
public:
    Dictonary() = default;
    Dictonary(const Dictonary&) = delete;
    Dictonary& operator=(const Dictonary&) = delete;
    virtual ~Dictonary() = default;

    virtual void AddPhrase(const QString& phrase, const QString& link) = 0;
    // The phrases found, in text order and not overlapping.
    virtual std::vector<Link> Find(const QString& text) const = 0;
};

} // namespace NewsfeedModule::Private

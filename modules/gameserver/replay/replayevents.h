/*
 * Carries replay results between threads as Qt events, one for each tick, news item or end of
 * data; once posted, an event belongs to Qt, which deletes it after delivery. The payloads are
 * const copies, so the receiver does not depend on the replay thread's lists.
 */
#pragma once

// The events the replay thread posts to the module's event receiver.

#include "modules/gameserver/news/rawnews.h"
#include "modules/gameserver/store/rtquotes.h"

#include <QEvent>
#include <QString>

#include <string>
#include <vector>

namespace gms {

// The numbers lie between QEvent::User (1000) and QEvent::MaxUser (65535), the range Qt leaves to
// applications.
enum ReplayEventType { EndDataEventType = 64567, PostQuoteEventType = 64568, PostNewsEventType = 64569 };

class EndDataEvent : public QEvent
{
public:
    EndDataEvent()
        : QEvent(static_cast<QEvent::Type>(EndDataEventType))
    {
    }
};

class PostQuoteEvent : public QEvent
{
public:
    PostQuoteEvent(const QString& name, const std::vector<QuotePair>& values)
        : QEvent(static_cast<QEvent::Type>(PostQuoteEventType))
        , name(name)
        , values(values)
    {
    }
    const QString name;
    const std::vector<QuotePair> values;
};

class PostNewsEvent : public QEvent
{
public:
    PostNewsEvent(const std::string& language, const RawNews& news)
        : QEvent(static_cast<QEvent::Type>(PostNewsEventType))
        , language(language)
        , news(news)
    {
    }
    const std::string language;
    const RawNews news;
};

} // namespace gms

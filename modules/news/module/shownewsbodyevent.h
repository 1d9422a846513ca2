#pragma once

#include <QEvent>

namespace NewsfeedModule {

// Asks the module, on the GUI thread, to open the body window of a news.
class ShowNewsBodyEvent : public QEvent
{
public:
    static constexpr QEvent::Type EventType = QEvent::Type(1666);

    explicit ShowNewsBodyEvent(int newsId)
        : QEvent(EventType)
        , m_newsId(newsId)
    {
    }
    int GetNewsId() const { return m_newsId; }

private:
    int m_newsId;
};

} // namespace NewsfeedModule

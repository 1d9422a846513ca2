#pragma once

#include <QEvent>

namespace NewsfeedModule {

// Posted to a news store when a body that the user waits for has come.
class ShowNewsEvent : public QEvent
{
public:
    static constexpr QEvent::Type EventType = QEvent::Type(1003);

    explicit ShowNewsEvent(int id)
        : QEvent(EventType)
        , m_id(id)
    {
    }
    int GetId() const { return m_id; }

private:
    int m_id;
};

} // namespace NewsfeedModule

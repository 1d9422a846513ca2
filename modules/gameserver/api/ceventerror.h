#pragma once

#include <QEvent>

namespace main_module {

// Posted to a game-mode module's event receiver when one of its ports cannot be opened.
class CEventError : public QEvent
{
public:
    static constexpr int EventType = 1001;

    explicit CEventError(int code)
        : QEvent(static_cast<QEvent::Type>(EventType))
        , m_code(code)
    {
    }
    int code() const { return m_code; }

private:
    int m_code;
};

} // namespace main_module

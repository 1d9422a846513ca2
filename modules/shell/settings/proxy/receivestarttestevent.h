#pragma once

#include <QEvent>

namespace Gui {

// Posted by the proxy test form to itself: the test starts once the dialog shows.
class ReceiveStartTestEvent : public QEvent
{
public:
    static constexpr QEvent::Type Kind = QEvent::Type(1001);

    ReceiveStartTestEvent()
        : QEvent(Kind)
    {
    }
};

} // namespace Gui

#include "modules/news/module/newseventhandler.h"

#include "modules/news/module/callbackevent.h"
#include "modules/news/module/cnewsfeedmodule.h"
#include "modules/news/module/shownewsbodyevent.h"

#include <QMetaObject>

namespace NewsfeedModule {

namespace {
CNewsfeedModule* HandlerModule()
{
    return dynamic_cast<CNewsfeedModule*>(GetModule());
}
} // namespace

int CallbackEvent::Execute() const
{
    CNewsfeedModule* module = HandlerModule();
    return module && m_member ? (module->*m_member)(m_first, m_second) : 1;
}

void NewsEventHandler::Post(std::function<void()> call)
{
    QMetaObject::invokeMethod(this, std::move(call), Qt::QueuedConnection);
}

bool NewsEventHandler::event(QEvent* event)
{
    if (event->type() == ShowNewsBodyEvent::EventType) {
        if (CNewsfeedModule* module = HandlerModule())
            module->ShowNews(static_cast<ShowNewsBodyEvent*>(event)->GetNewsId());
        return true;
    }
    if (event->type() == CallbackEvent::EventType) {
        static_cast<CallbackEvent*>(event)->Execute();
        return true;
    }
    return QObject::event(event);
}

} // namespace NewsfeedModule

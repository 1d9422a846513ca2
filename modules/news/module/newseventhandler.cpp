#include "modules/news/module/newseventhandler.h"

#include <QMetaObject>

namespace NewsfeedModule {

void NewsEventHandler::Post(std::function<void()> call)
{
    QMetaObject::invokeMethod(this, std::move(call), Qt::QueuedConnection);
}

} // namespace NewsfeedModule

#pragma once

#include <QObject>

#include <functional>

namespace NewsfeedModule {

// Runs module calls on the GUI thread, later: what a worker thread asks of the module, and
// the second step of a session close.
class NewsEventHandler : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    void Post(std::function<void()> call);
};

} // namespace NewsfeedModule

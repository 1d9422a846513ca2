#pragma once

#include <QObject>

#include <functional>

namespace NewsfeedModule {

// Runs module calls on the GUI thread, later: the news body a headline asks for, member calls
// posted as events, what a worker thread asks of the module, and the second step of a session
// close.
class NewsEventHandler : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    void Post(std::function<void()> call);

protected:
    bool event(QEvent* event) override;
};

} // namespace NewsfeedModule

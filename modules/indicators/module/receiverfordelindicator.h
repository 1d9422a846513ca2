#pragma once

#include <QObject>

class CCoreModuleWrapper;

namespace object_receiver {

// Receives the delete requests that property forms post, and asks the core to drop the item
// once the event loop delivers them, after the form's own loop has ended.
class ReceiverForDelIndicator : public QObject
{
    Q_OBJECT
public:
    explicit ReceiverForDelIndicator(CCoreModuleWrapper& core);

protected:
    void customEvent(QEvent* event) override;

private:
    CCoreModuleWrapper& m_core;
};

} // namespace object_receiver

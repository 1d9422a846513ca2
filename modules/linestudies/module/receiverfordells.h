#pragma once

#include <QObject>

namespace object_receiver {

// Receives the deletion a form posts (type 2000) and asks the core to drop the object, so the
// form has closed before its object goes.
class ReceiverForDelLs : public QObject
{
public:
    static constexpr int kEventType = 2000;

protected:
    void customEvent(QEvent* event) override;
};

} // namespace object_receiver

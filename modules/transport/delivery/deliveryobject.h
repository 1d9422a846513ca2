#pragma once

#include <QObject>
#include <atomic>

class WorkEvent;

// The one receiver of the module's work events, living on the GUI thread. Events run only while
// delivery is enabled; the others are dropped when they arrive.
class DeliveryObject : public QObject
{
    Q_OBJECT

public:
    DeliveryObject();
    ~DeliveryObject() override;

    static DeliveryObject* getInstance();
    // Posts to the instance; the event loop owns the event from then on. Without an instance
    // the event is deleted.
    static void spostEvent(WorkEvent* event);
    void postEvent(WorkEvent* event);
    void removePostedEvents();

    void setEnabled(bool enabled) { m_enabled.store(enabled); }
    bool isEnabled() const { return m_enabled.load(); }

protected:
    void customEvent(QEvent* event) override;

private:
    std::atomic<bool> m_enabled { false };
};

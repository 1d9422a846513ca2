#pragma once

#include <QObject>

class QSocketNotifier;

// SIGTERM and SIGINT end the event loop, so the terminal stops its modules and exits as when
// its last window closes. The handler only writes a byte to a pipe the GUI thread watches.
class TerminationRequest : public QObject
{
    Q_OBJECT
public:
    explicit TerminationRequest(QObject* parent = nullptr);
    ~TerminationRequest() override;

private:
    void Received();

    QSocketNotifier* m_notifier = nullptr;
};

#pragma once

#include "modules/gameserver/replay/timeprocess.h"

#include <QThread>

#include <atomic>

class QObject;

namespace gms {

// The replay thread: one step per second while the servers are active, every tick and news
// item posted to the module's event receiver.
class Emitter : public QThread
{
public:
    Emitter(QObject* receiver, const std::atomic<bool>& serversActive);
    ~Emitter() override;

    void start();
    // Ends the thread and drops every event still queued for the receiver.
    void stop();
    void ReturnToEmit();
    bool isEmptyData() const { return m_timeProcess.empty(); }
    TimeProcess& timeProcess() { return m_timeProcess; }

    void emitRt(const PointTime& point);
    void emitNews(const LanguageNews& languageAndNews);

    static constexpr unsigned long StepMs = 1000;

protected:
    void run() override;

private:
    QObject* m_receiver;
    const std::atomic<bool>& m_serversActive;
    std::atomic<bool> m_stop { false };
    TimeProcess m_timeProcess;
};

} // namespace gms

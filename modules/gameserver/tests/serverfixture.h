/*
 * Runs one server factory on a working thread of its own and keeps what that thread logs. start()
 * creates the thread, its managers and the factory, queues the job that starts the factory, and
 * runs the thread last. The log is static, so fixtures share it: one mutex guards it between the
 * logging threads and the test.
 */
#pragma once

// One local server factory on its own working thread, as the module runs it.

#include "lineclient.h"

#include "modules/gameserver/server/serverlimits.h"
#include "net/job/jobmanager.h"
#include "net/job/jobstart.h"
#include "net/socket/socketmanager.h"
#include "net/thread/workingthread.h"

#include <QMutex>
#include <QMutexLocker>
#include <QStringList>

#include <atomic>
#include <memory>

// What the servers' working threads log, kept for the tests that read it.
class ServerLog
{
public:
    static void Hook(coreLogMsgType, coreLogMsgLevel, const std::string& text)
    {
        QMutexLocker lock(&mutex());
        lines() << QString::fromStdString(text);
    }
    static QStringList Lines()
    {
        QMutexLocker lock(&mutex());
        // Returns a copy made under the lock, so the caller can walk through it while the servers
        // go on logging.
        return lines();
    }
    static void Clear()
    {
        QMutexLocker lock(&mutex());
        lines().clear();
    }

private:
    static QMutex& mutex()
    {
        static QMutex m;
        return m;
    }
    static QStringList& lines()
    {
        static QStringList l;
        return l;
    }
};

template <class Factory> class ServerFixture
{
public:
    template <class Store>
    void start(Store& store, const GameServerModule::Credentials& login, quint16 port,
        const GameServerModule::ServerLimits& limits = GameServerModule::ServerLimits())
    {
        m_thread = std::make_unique<Communication::WorkingThread>();
        m_thread->SetLog(&ServerLog::Hook);
        auto* jobs = m_thread->CreateManager<Communication::JobManager>();
        auto* sockets = m_thread->CreateManager<Communication::SocketManager>();
        m_factory.reset(new Factory(*jobs, *sockets, store, login, [this](int busy) { m_busyPort = busy; }));
        m_factory->SetLimits(limits);
        m_factory->SetPort(port);
        m_factory->AddJob(
            std::unique_ptr<Communication::Job>(new Communication::JobStart(m_factory.get(), true)),
            Communication::PriorityHigh);
        m_thread->Start();
    }

    // A repeated call, or one without start(), finds null pointers and does nothing, so the
    // destructor may follow it.
    void stop()
    {
        if (m_thread)
            m_thread->Stop();
        // The fixture's reference keeps the factory alive until the thread is gone.
        m_thread.reset();
        m_factory.reset();
    }

    ~ServerFixture() { stop(); }

    int busyPort() const { return m_busyPort; }

private:
    std::unique_ptr<Communication::WorkingThread> m_thread;
    boost::intrusive_ptr<Factory> m_factory;
    // Stays 0 until the factory's callback reports a port.
    std::atomic<int> m_busyPort { 0 };
};

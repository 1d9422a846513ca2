#pragma once

// What the local server targets share: one connection without a socket on a worker that is
// never started, fed through its receive path (AddReadData, OnRead). Its replies queue behind
// one held byte of the output buffer, so nothing reaches a socket and they can be read back.

#include "common/fuzz/fuzzinput.h"
#include "net/client/socketsubject.h"
#include "net/job/jobmanager.h"
#include "net/packet/buffer.h"
#include "net/socket/socket.h"
#include "net/socket/socketmanager.h"
#include "net/thread/mutexlocker.h"
#include "net/thread/workingthread.h"

#include <QCoreApplication>

#include <algorithm>
#include <cctype>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace ZqFuzz {

// Quote and news dates ("hh:mm:ss dd/MM/yyyy") come from the clock: two runs compare
// without them.
inline std::string maskDates(std::string text)
{
    static const char shape[] = "99:99:99 99/99/9999";
    const size_t n = sizeof shape - 1;
    for (size_t at = 0; at + n <= text.size(); ++at) {
        bool match = true;
        for (size_t i = 0; i < n && match; ++i)
            match = shape[i] == '9' ? std::isdigit(static_cast<unsigned char>(text[at + i])) != 0
                                    : text[at + i] == shape[i];
        if (match) {
            text.replace(at, n, "<date>");
            at += 5;
        }
    }
    return text;
}

// The application object of the whole fuzzing process, for the text codecs.
inline void ensureApplication()
{
    static int argc = 1;
    static char name[] = "fuzzer";
    static char* argv[] = { name, nullptr };
    static QCoreApplication application(argc, argv);
}

// One accepted connection; Connection is a LineServer taking (jobs, sockets, socket, args...).
template <class Connection> class Session
{
public:
    template <class... Args>
    explicit Session(Args&&... args)
        : m_thread(new Communication::WorkingThread)
    {
        Communication::JobManager* jobs = m_thread->CreateManager<Communication::JobManager>();
        Communication::SocketManager* sockets = m_thread->CreateManager<Communication::SocketManager>();
        Communication::MutexLocker lock(m_thread->GetMutex());
        m_connection.reset(new Connection(
            *jobs, *sockets, std::unique_ptr<Communication::Socket>(), std::forward<Args>(args)...));
        m_connection->SetStateWork(Communication::SocketSubject::StateWorking);
        hold();
        m_connection->OnConnect();
        collect();
    }
    // The connection goes before the store it reads.
    ~Session()
    {
        m_connection.reset();
        m_thread.reset();
    }

    Connection& connection() { return *m_connection; }

    void receiveBurst(const std::string& burst, int chunk)
    {
        const size_t step = chunk > 0 ? static_cast<size_t>(chunk) : burst.size();
        for (size_t from = 0; from < burst.size() && m_connection->IsConnected(); from += step) {
            m_connection->AddReadData(
                burst.data() + from, static_cast<int>(std::min(step, burst.size() - from)));
            m_connection->OnRead();
        }
        collect();
    }
    // The worker's pass: text posted from the store's thread goes out.
    void pass()
    {
        m_connection->FlushPosted();
        collect();
    }
    const std::string& written() const { return m_written; }

private:
    // A byte held at the front of the output queue keeps every write queued behind it.
    void hold()
    {
        Communication::Buffer& out = m_connection->GetOutBuffer();
        out.Clear();
        out.Append('\0');
    }
    void collect()
    {
        const Communication::Buffer& out = m_connection->GetOutBuffer();
        if (out.GetSize() > 1)
            m_written.append(out.GetData() + 1, out.GetSize() - 1);
        hold();
    }

    std::unique_ptr<Communication::WorkingThread> m_thread;
    boost::intrusive_ptr<Connection> m_connection;
    std::string m_written;
};

} // namespace ZqFuzz

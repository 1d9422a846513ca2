#pragma once

// What the server client targets share: the module state with a send function that keeps a
// digest of every message the "core" receives, the delivery object on the fuzzing thread, and
// a link without a socket. The link's bytes come in through the subject's receive path
// (AddReadData, OnRead); what the client writes is queued behind one held byte, so nothing
// reaches a socket and the written commands can be read back.

#include "api/coremessages.h"
#include "api/transportmessages.h"
#include "api/transportrecords.h"
#include "common/fuzz/fuzzinput.h"
#include "modules/transport/context/linkmodulestate.h"
#include "modules/transport/delivery/deliveryobject.h"
#include "net/job/jobmanager.h"
#include "net/socket/socketmanager.h"
#include "net/thread/mutexlocker.h"
#include "net/thread/workingthread.h"

#include <QCoreApplication>
#include <QFile>
#include <QHash>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace ZqFuzz {

// One line per message that reached the core, with the record bytes it carried.
inline std::string& digest()
{
    static std::string text;
    return text;
}

struct LogTrace
{
    uint64_t count = 0;
    uint64_t hash = 0;
};

inline LogTrace& logTrace()
{
    static LogTrace trace;
    return trace;
}

// What the run sent and logged.
inline std::string runTrace()
{
    return digest() + "logs " + std::to_string(logTrace().count) + ' ' + std::to_string(logTrace().hash)
        + '\n';
}

inline void appendBytes(std::string& out, const void* bytes, size_t n)
{
    out.append(static_cast<const char*>(bytes), n);
}

inline int recordMessage(void* handle, unsigned message, ZQ_WPARAM p1, ZQ_LPARAM p2)
{
    std::string& out = digest();
    out += "msg " + std::to_string(message) + ' ' + std::to_string(reinterpret_cast<intptr_t>(handle)) + ' '
        + std::to_string(p1) + ':';
    if (message == ZQTR_GET_LAST_CANDLE) {
        if (p2)
            std::memset(reinterpret_cast<void*>(p2), 0, sizeof(coreCalcDpa));
    } else if (message == ZQTR_CHANGE_QUOTE && p2) {
        appendBytes(out, reinterpret_cast<const void*>(p2), sizeof(zqtrUpdateQuote));
    } else if (message == CORE_DPA_CHANGE_CONNECT && p2) {
        appendBytes(out, reinterpret_cast<const void*>(p2), sizeof(coreStateConnect));
    } else if (message == ZQTR_ADD_HIST_DATA && p2) {
        const zqtrAnswerDataRequest* answer = reinterpret_cast<const zqtrAnswerDataRequest*>(p2);
        appendBytes(out, &answer->key, sizeof answer->key);
        out += std::to_string(answer->word) + ' ' + std::to_string(answer->count);
        if (answer->points && answer->count > 0)
            appendBytes(out, answer->points, sizeof(coreCalcDpa) * static_cast<size_t>(answer->count));
    }
    out += '\n';
    return 0;
}

// The application, module state and delivery object of the whole fuzzing process.
class LinkEnvironment
{
public:
    static LinkEnvironment& instance()
    {
        static LinkEnvironment environment;
        return environment;
    }

    // A fresh start for one run: empty digest, no cache file left by the run before.
    void reset()
    {
        digest().clear();
        logTrace() = LogTrace();
        QFile::remove(tempFolder() + QStringLiteral("/trNode.dat"));
    }
    // Delivers the work events posted so far, as the GUI thread's event loop would. Every
    // receiver's at once: only such a pass lets the application drop the entries it sent, and
    // a pass for one receiver would walk all the others' left behind by every earlier input.
    void deliver() { QCoreApplication::sendPostedEvents(nullptr, 0); }

private:
    LinkEnvironment()
        : m_application(m_argc, m_argv)
    {
        m_state.SetSend(&recordMessage);
        m_state.SetCredentials("demo", "secret");
        m_state.SetCacheFolder(tempFolder());
        m_state.enableOutSideMessage = true;
        // A server may send a great many lines that each log a refusal: the logs are kept as
        // a count and a running hash.
        m_state.SetLogHook([](int type, int level, const QString& text) {
            LogTrace& trace = logTrace();
            ++trace.count;
            trace.hash
                = (trace.hash ^ (qHash(text) + 31 * static_cast<uint64_t>(type) + level)) * 1099511628211ULL;
        });
        LinkModuleState::SetInstance(&m_state);
        m_delivery.setEnabled(true);
    }

    int m_argc = 1;
    char m_name[8] = "fuzzer";
    char* m_argv[2] = { m_name, nullptr };
    QCoreApplication m_application;
    LinkModuleState m_state;
    DeliveryObject m_delivery;
};

inline CORE_OBJECT_SYSTEM owner(int n)
{
    CORE_OBJECT_SYSTEM s;
    s.m_if = reinterpret_cast<void*>(static_cast<intptr_t>(0x3000 + n));
    s.m_object = reinterpret_cast<void*>(static_cast<intptr_t>(0x4000 + n));
    return s;
}

inline coreNameInstrument key(const char* name, char side, char kind, int minutes)
{
    coreNameInstrument k;
    std::memset(&k, 0, sizeof k);
    for (int i = 0; name[i] && i < 254; ++i)
        k.name[i] = static_cast<char16_t>(name[i]);
    k.type[0] = side;
    k.period.kind = kind;
    k.period.lenPeriod = minutes;
    return k;
}

inline coreDataRequest request(const coreNameInstrument& k, int64_t from, int64_t to, int count, int word)
{
    coreDataRequest r;
    std::memset(&r, 0, sizeof r);
    r.name = k;
    std::memcpy(r.rest + 0, &from, 8);
    std::memcpy(r.rest + 8, &to, 8);
    std::memcpy(r.rest + 16, &count, 4);
    std::memcpy(r.rest + 20, &word, 4);
    return r;
}

// One client on a worker that is never started: its passes run on the fuzzing thread.
template <class Client> class Link
{
public:
    Link()
        : m_thread(new Communication::WorkingThread)
    {
        Communication::JobManager* jobs = m_thread->CreateManager<Communication::JobManager>();
        Communication::SocketManager* sockets = m_thread->CreateManager<Communication::SocketManager>();
        Communication::MutexLocker lock(m_thread->GetMutex());
        m_client.reset(new Client(*jobs, *sockets));
    }
    ~Link()
    {
        m_client.reset();
        m_thread.reset();
    }

    Client& client() { return *m_client; }

    // The server's side of a new connection; the client's writes are held from now on.
    void connect()
    {
        m_client->SetStateWork(Communication::SocketSubject::StateWorking);
        if (!m_client->IsConnected())
            m_client->OnConnect();
        hold();
    }
    // One read of the socket: false once the link is down, the rest of the burst then never
    // arrives.
    bool receive(const char* bytes, size_t n)
    {
        if (!m_client->IsConnected())
            return false;
        m_client->AddReadData(bytes, static_cast<int>(n));
        m_client->OnRead();
        return m_client->IsConnected();
    }
    void receiveBurst(const std::string& burst, int chunk)
    {
        const size_t step = chunk > 0 ? static_cast<size_t>(chunk) : burst.size();
        for (size_t from = 0; from < burst.size(); from += step)
            if (!receive(burst.data() + from, std::min(step, burst.size() - from)))
                break;
        collectWrites();
    }
    // What the client wrote since the last call.
    void collectWrites()
    {
        Communication::Buffer& out = m_client->GetOutBuffer();
        if (out.GetSize() > 1)
            m_written.append(out.GetData() + 1, out.GetSize() - 1);
        hold();
    }
    const std::string& written() const { return m_written; }

private:
    // A byte held at the front of the output queue keeps every write queued behind it.
    void hold()
    {
        Communication::Buffer& out = m_client->GetOutBuffer();
        out.Clear();
        if (m_client->IsConnected())
            out.Append('\0');
    }

    std::unique_ptr<Communication::WorkingThread> m_thread;
    boost::intrusive_ptr<Client> m_client;
    std::string m_written;
};

} // namespace ZqFuzz

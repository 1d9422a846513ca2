#pragma once

#include "api/zqtypes.h"
#include "testsupport/messagelog.h"

#include <QStringList>

#include <memory>

class CCore;

namespace ZqTest {

// The real core in the test's own process, with real modules loaded from their files, in the
// order the program entry runs them: load, start, main window; stopped and unloaded at the end.
// A test may hand the modules Record, which keeps every message in the log as FakeCore does, or a
// send function of its own, which answers what it wants and passes the rest on to ::SendMessage.
class InProcessCore
{
public:
    InProcessCore();
    ~InProcessCore();
    InProcessCore(const InProcessCore&) = delete;
    InProcessCore& operator=(const InProcessCore&) = delete;

    CCore* get() const { return m_core.get(); }
    CCore* operator->() const { return m_core.get(); }

    // Adds the modules in order, gives them the send function (the core's own when null),
    // installs the core's translator and creates the interfaces. -1 when a module does not load;
    // else what the core answers to the interfaces' creation: 0, or 1 without a main window.
    int Load(const QStringList& modules, ZQ_SEND_MESSAGE send = nullptr);
    // The user's data folders under `prefix` (before Load).
    void SetDataPrefix(const QString& prefix);
    void StartObjects();
    bool StartMainWindow();
    // Stops and unloads the modules; later calls do nothing.
    void Stop();

    // The core's bus, as the modules reach it.
    static int Send(void* object, unsigned message, ZQ_WPARAM p1, ZQ_LPARAM p2);
    // The core's bus, keeping every message in the log of the core made last.
    static int Record(void* object, unsigned message, ZQ_WPARAM p1, ZQ_LPARAM p2);

    using Message = MessageLog::Message;
    MessageLog& log() { return m_log; }
    std::vector<Message> messages() const { return m_log.messages(); }
    std::vector<Message> take(unsigned message) { return m_log.take(message); }
    int count(unsigned message, const void* object = nullptr) const { return m_log.count(message, object); }

    // The first interface registered under the triple, or null.
    void* Interface(const char* type, const char* provider, const char* name) const;
    // The module's own object behind that interface, or null.
    void* Object(const char* type, const char* provider, const char* name) const;

private:
    // The terminal initialises Xerces before it makes its core, and the core's readers rely on it.
    struct XercesUse
    {
        XercesUse();
        ~XercesUse();
        XercesUse(const XercesUse&) = delete;
        XercesUse& operator=(const XercesUse&) = delete;
    } m_xerces;
    std::unique_ptr<CCore> m_core;
    bool m_translator = false;
    bool m_stopped = false;
    MessageLog m_log;
    static InProcessCore* s_current;
};

} // namespace ZqTest

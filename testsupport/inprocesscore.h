#pragma once

#include "api/zqtypes.h"

#include <QStringList>

#include <memory>

class CCore;

namespace ZqTest {

// The real core in the test's own process, with real modules loaded from their files, in the
// order the program entry runs them: load, start, main window; stopped and unloaded at the end.
// A test may hand the modules its own send function, which records or answers what it wants and
// passes the rest on to ::SendMessage.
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

    // The first interface registered under the triple, or null.
    void* Interface(const char* type, const char* provider, const char* name) const;

private:
    std::unique_ptr<CCore> m_core;
    bool m_translator = false;
    bool m_stopped = false;
};

} // namespace ZqTest

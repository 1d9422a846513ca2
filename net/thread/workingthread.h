#pragma once

#include "api/logtypes.h"
#include "net/thread/mutex.h"
#include "net/thread/thread.h"
#include "net/thread/workingthreadchildmanager.h"

#include <atomic>
#include <chrono>
#include <memory>
#include <poll.h>
#include <string>
#include <thread>
#include <vector>

namespace Communication {

// One background thread running its managers in a loop: every manager's Do(), then a wait
// for the rest of the 100 ms pass that ends early when one of the managers' descriptors is
// ready or another thread called Wake(), until Stop(). Every manager pass runs under the
// thread's recursive mutex.
class WorkingThread : public Thread
{
public:
    typedef void (*LogHook)(coreLogMsgType type, coreLogMsgLevel level, const std::string& text);

    WorkingThread();
    ~WorkingThread() override;

    // Managers are created before Start(); the thread owns them.
    template <class T> T* CreateManager()
    {
        std::unique_ptr<T> manager(new T(*this));
        T* raw = manager.get();
        AddManager(std::move(manager));
        return raw;
    }
    void AddManager(std::unique_ptr<WorkingThreadChildManager> manager);

    void Start();
    void Stop();
    // Any thread, no lock: the next pass starts at once. A wake during a pass is kept for
    // the wait after it.
    void Wake();
    // True on the thread's own passes.
    bool IsCurrent() const { return m_runner.load() == std::this_thread::get_id(); }
    bool IsStoped() const { return m_stop.load(); }

    void SetLog(LogHook hook) { m_log = hook; }
    void OutLog(coreLogMsgType type, coreLogMsgLevel level, const std::string& text) const;

    Mutex& GetMutex() { return m_mutex; }

    void ForAllManagers(void (WorkingThreadChildManager::*member)());
    void DoManagersWork();
    void StartManagers();
    void StopManagers();

    void Do() override;

    static constexpr unsigned long PassPauseMs = 100;

private:
    void WaitForNextPass(std::chrono::steady_clock::time_point deadline, bool failed);
    void ClearWake();

    std::vector<pollfd> m_waitSet;
    Mutex m_mutex;
    std::vector<std::unique_ptr<WorkingThreadChildManager>> m_managers;
    LogHook m_log = nullptr;
    int m_wake = -1;
    std::atomic<bool> m_stop { false };
    std::atomic<std::thread::id> m_runner {};
};

} // namespace Communication

#pragma once

#include "modules/gamedealing/server/link/cownerclient.h"

#include <QMutex>

#include <chrono>
#include <functional>
#include <vector>

namespace query_out {

// The worker's output: replies are posted to their owner's link at once, in the order they are
// queued; sends that must wait (the data-link packets after a deal) are kept here until due and
// run by the output thread with no lock held.
class CListOutQuery
{
public:
    typedef std::chrono::steady_clock Clock;

    // 0 with no bytes; the bytes of an owner without the link are dropped. Call it holding the
    // account list's lock.
    int addOutData(const owner_out::COwnerClient& owner, const unsigned char* bytes, int n);
    // Runs after the delay, on the output thread.
    void addDelayed(main_client::CMainClient* account, Clock::duration delay, std::function<void()> send);
    // Drops what waits for the account.
    void DelQuery(const main_client::CMainClient* account);
    // Takes the sends that are due, in order.
    std::vector<std::function<void()>> TakeDue();
    void freeData();

private:
    struct Delayed
    {
        main_client::CMainClient* account;
        Clock::time_point due;
        std::function<void()> send;
    };

    QMutex m_lock;
    std::vector<Delayed> m_delayed;
};

} // namespace query_out

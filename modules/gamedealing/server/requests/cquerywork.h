#pragma once

#include <QThread>

#include <atomic>

namespace base_query {
class CListQuery;
}

namespace QueryThread {

// Runs the worker's requests one after another in arrival order.
class CQueryWork : public QThread
{
public:
    explicit CQueryWork(base_query::CListQuery& list)
        : m_list(list)
    {
    }
    // Sets the stop flag and waits for the thread; the request in progress finishes first.
    void Terminate();

protected:
    void run() override;

private:
    base_query::CListQuery& m_list;
    std::atomic<bool> m_stop { false };
};

} // namespace QueryThread

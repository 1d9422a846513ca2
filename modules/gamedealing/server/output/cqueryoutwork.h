#pragma once

#include <QThread>

#include <atomic>

namespace query_out {
class CListOutQuery;
}

namespace QueryThread {

// Runs the output queue's delayed sends as they fall due.
class CQueryOutWork : public QThread
{
public:
    void InitList(query_out::CListOutQuery* queue) { m_queue = queue; }
    // Sets the stop flag and waits for the thread.
    void Terminate();

protected:
    void run() override;

private:
    query_out::CListOutQuery* m_queue = nullptr;
    std::atomic<bool> m_stop { false };
};

} // namespace QueryThread

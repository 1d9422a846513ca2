#pragma once

#include <QThread>

#include <atomic>

namespace dl_operation {

class CListOperation;

// Sends waiting prices, expires unused ones and removes finished operations.
class COperatThread : public QThread
{
public:
    void SetListOperation(CListOperation* list) { m_list = list; }
    void Terminate();

protected:
    void run() override;

private:
    CListOperation* m_list = nullptr;
    std::atomic<bool> m_stop { false };
};

} // namespace dl_operation

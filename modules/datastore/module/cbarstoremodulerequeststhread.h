#pragma once

#include <QThread>

class CBarStoreModule;

// Runs the store's request loop: queued reads and writes, served until the store stops.
class CBarStoreModuleRequestsThread : public QThread
{
public:
    explicit CBarStoreModuleRequestsThread(CBarStoreModule* module)
        : m_module(module)
    {
    }

protected:
    void run() override;

private:
    CBarStoreModule* m_module;
};

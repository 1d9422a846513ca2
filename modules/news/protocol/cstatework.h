#pragma once

#include "net/packet/buffer.h"

#include <QString>

namespace NewsfeedModule {

class CState;
class NewsBaseClient;

// Where the lines go in one phase of the connection; it returns to its predecessor when done.
class CStateWork
{
public:
    explicit CStateWork(NewsBaseClient& client)
        : m_client(client)
    {
    }
    virtual ~CStateWork() = default;

    virtual void Stop() { }
    virtual void Start(CStateWork* predecessor) { m_predecessor = predecessor; }
    virtual void InternalStateFinish(const CState*) { }
    virtual int DoWork(const Communication::Buffer& line) = 0;
    virtual void AddNews(int, long long, const QString&, bool, bool) { }
    virtual void Restart() = 0;

    void Write(const QString& text);
    void SendStart();
    void SendStop();
    CStateWork* GetPredecessor() const { return m_predecessor; }

protected:
    NewsBaseClient& m_client;
    CStateWork* m_predecessor = nullptr;
};

} // namespace NewsfeedModule

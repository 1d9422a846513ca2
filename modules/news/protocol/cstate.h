/*
 * Gives the base for handlers that read the lines of one step of the talk with the news server. A
 * handler writes through the client and reaches its work through the pointer set by SetWork. The
 * hooks do nothing by default, so a handler overrides just those it needs.
 */
#pragma once

#include "net/packet/buffer.h"

#include <QString>

namespace NewsfeedModule {

class CStateWork;
class NewsBaseClient;

// A handler of the lines of one protocol step.
class CState
{
public:
    explicit CState(NewsBaseClient& client)
        : m_client(client)
    {
    }
    virtual ~CState() = default;

    virtual void StartWork() { }
    virtual void StopWork() { }
    virtual void InitWork() { }
    virtual void BrokenWork() { }
    virtual void RestoreWork() { }
    // 0 handled, 1 failure.
    virtual int DoWork(const Communication::Buffer&) { return 0; }

    void SetWork(CStateWork* work) { m_work = work; }
    CStateWork* GetWork() const { return m_work; }
    void Write(const QString& text);

    static bool isGoodAnswer(const Communication::Buffer& line);
    static bool isBadAnswer(const Communication::Buffer& line);

protected:
    NewsBaseClient& m_client;
    // Null until SetWork is called; the handler does not delete it.
    CStateWork* m_work = nullptr;
};

} // namespace NewsfeedModule

#pragma once

#include "api/modulemessages.h"
#include "api/zqtypes.h"
#include "core/events/clistsubscribeevent.h"
#include "framework/module/cmodule.h"
#include "framework/module/messagetable.h"
#include "testsupport/messagelog.h"
#include "testsupport/moduleentries.h"

#include <QByteArray>
#include <QMutex>
#include <QString>
#include <QTemporaryDir>
#include <QThread>

#include <algorithm>
#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace ZqTest {

// The core as a module under test sees it, in the test's own process: the interface registry,
// folders in a temporary tree, the named events, the core's real serializer and a record of
// every message sent through it. A test hooks the answer of any message, to the core or to a
// peer handle it gave the module. One fake core lives at a time; Send reaches it.
class FakeCore
{
public:
    typedef std::function<int(ZQ_WPARAM p1, ZQ_LPARAM p2)> Answer;
    typedef std::function<int(void* object, unsigned message, ZQ_WPARAM p1, ZQ_LPARAM p2)> Receiver;

    // One message as it reached the fake core, with a copy of its record when the test asked for
    // one (copyRecord).
    using Message = MessageLog::Message;
    using Copy = MessageLog::Copy;

    FakeCore();
    ~FakeCore();
    FakeCore(const FakeCore&) = delete;
    FakeCore& operator=(const FakeCore&) = delete;

    // The send function and core handle a module gets in Initialize.
    static int Send(void* object, unsigned message, ZQ_WPARAM p1, ZQ_LPARAM p2);
    ZQ_SEND_MESSAGE send() const { return &Send; }
    void* handle() const { return const_cast<FakeCore*>(this); }

    // The core's load of the module the test links, up to its interfaces: Initialize with this
    // core, then 3007. The module object, or null when a step fails.
    template <class Module> Module* load(void* moduleHandle = nullptr)
    {
        if (::Initialize(send(), handle(), moduleHandle) != 0
            || ::ReceiveMessage(nullptr, CORE_CREATE_INTERFACE, 0, 0) != 0)
            return nullptr;
        return static_cast<Module*>(GetModule());
    }
    // The core's start of the module, as the core runs it: the load, then 3004.
    template <class Module> Module* start(void* moduleHandle = nullptr)
    {
        if (!load<Module>(moduleHandle) || ::ReceiveMessage(nullptr, CORE_START_MODULE, 0, 0) != 0)
            return nullptr;
        return static_cast<Module*>(GetModule());
    }

    // The module's receive entry: messages to the interfaces it registered and event deliveries.
    void setReceiver(Receiver receiver) { m_receiver = std::move(receiver); }

    // A peer interface the module finds with 3001/3002; its messages go to the answers given for
    // its handle (0 when none).
    void* addPeer(const char* type, const char* provider = "", const char* name = "");
    void removePeers(const char* type);

    // Answers every message, to the core and to any handle, after recording it: for tests of the
    // module side on its own, where the test plays the whole core.
    void answerEvery(std::function<int(const Message&)> answer);
    // Answers a message, whatever handle it goes to, or only the message to one handle (the core's
    // or a peer's), instead of the fake core.
    void answer(unsigned message, Answer answer);
    void answer(const void* object, unsigned message, Answer answer);
    // What answers a message that neither a hook nor the fake core handles (a core message it
    // does not know, or one to a handle it never gave out): a core service of the test's own, or
    // a fixed answer (0 unless set).
    void setUnhandled(std::function<int(unsigned message, ZQ_WPARAM p1, ZQ_LPARAM p2)> service)
    {
        m_unhandled = std::move(service);
    }
    void setUnhandledAnswer(int answer)
    {
        m_unhandled = [answer](unsigned, ZQ_WPARAM, ZQ_LPARAM) { return answer; };
    }
    // Keeps `bytes` bytes of the record that p1 (or p2) points to as the message's record, or
    // what the test's copy makes of the message (a record with the array it points to).
    void copyRecord(unsigned message, size_t bytes, bool fromP2 = false)
    {
        m_log.copyRecord(message, bytes, fromP2);
    }
    void copyRecord(unsigned message, Copy copy) { m_log.copyRecord(message, std::move(copy)); }
    // The same, copied once the message is answered: for a record the answer fills.
    void copyAnswered(unsigned message, size_t bytes, bool fromP2 = false)
    {
        m_log.copyAnswered(message, bytes, fromP2);
    }
    void copyAnswered(unsigned message, Copy copy) { m_log.copyAnswered(message, std::move(copy)); }

    // The temporary tree; folder kind k is answered as <root>/<k> unless set.
    QString root() const { return m_root.path(); }
    QString folder(int kind) const;
    void setFolder(int kind, const QString& path);

    // The handle the module's own CORE_ADD_INTERFACE got, by type; null when none.
    void* interfaceOf(const char* type) const;
    CListSubscribeEvent& events() { return m_events; }

    std::vector<Message> messages() const { return m_log.messages(); }
    std::vector<Message> take(unsigned message) { return m_log.take(message); }
    int count(unsigned message, const void* object = nullptr) const { return m_log.count(message, object); }
    void clear() { m_log.clear(); }

private:
    struct Interface
    {
        QByteArray type, provider, name;
        void* object = nullptr; // the module's object; null for a peer
        bool peer = false;
    };

    int reply(const Message& sent);
    int toCore(unsigned message, ZQ_WPARAM p1, ZQ_LPARAM p2);
    int toHandle(void* object, unsigned message, ZQ_WPARAM p1, ZQ_LPARAM p2);
    Interface* find(const void* handle) const;

    static FakeCore* s_current;
    QTemporaryDir m_root;
    std::map<int, QString> m_folders;
    std::vector<std::unique_ptr<Interface>> m_interfaces;
    std::map<std::pair<const void*, unsigned>, Answer> m_answers;
    CListSubscribeEvent m_events;
    MessageTable m_eventMessages;
    Receiver m_receiver;
    std::function<int(const Message&)> m_every;
    std::function<int(unsigned, ZQ_WPARAM, ZQ_LPARAM)> m_unhandled;
    // Guards the answers.
    mutable QMutex m_lock;
    MessageLog m_log;
};

} // namespace ZqTest

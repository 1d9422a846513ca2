/*
 * Stands in for the core in tests by answering its messages. They enter through Send, which logs
 * them, and reply takes the first it finds of the answer for every message, the hook for this
 * object and message, the hook for the message alone, and the built-in handling. Messages to the
 * fake itself end in toCore, which keeps the interface list; the others end in toHandle, which
 * passes them to the module's receiver. The fake core made last is the current one.
 */
#include "testsupport/fakecore.h"
#include "common/text/fixedcopy.h"
#include "common/utf16/fixedutf16.h"

#include "api/coremessages.h"
#include "api/corerecords.h"
#include "api/folderrecords.h"
#include "core/xml/ccorexml.h"

#include <QDir>
#include <QMutexLocker>

#include <xercesc/util/PlatformUtils.hpp>

namespace ZqTest {

FakeCore* FakeCore::s_current = nullptr;

namespace {

// A field filled to its end has no terminating zero, so the search stops at size.
QByteArray text(const char* field, size_t size)
{
    return QByteArray(field, int(strnlen(field, size)));
}

} // namespace

// Event messages go out through Send as well, so they are logged and can be hooked like the
// others.
FakeCore::FakeCore()
    : m_eventMessages(m_events.Messages([](void* handle, ZQEvent* record) {
        Send(handle, CORE_RECIVE_EVENT, reinterpret_cast<ZQ_WPARAM>(record), 0);
    }))
{
    xercesc::XMLPlatformUtils::Initialize();
    s_current = this;
}

FakeCore::~FakeCore()
{
    // A test may make the next fake core before it lets go of the last one.
    if (s_current == this)
        s_current = nullptr;
    // Xerces counts the Initialize calls, so another live fake core keeps it running.
    xercesc::XMLPlatformUtils::Terminate();
}

int FakeCore::Send(void* object, unsigned message, ZQ_WPARAM p1, ZQ_LPARAM p2)
{
    FakeCore* self = s_current;
    // The answer is -1 while no fake core is current.
    if (!self)
        return -1;
    const Message sent = self->m_log.record(object, message, p1, p2);
    const int answer = self->reply(sent);
    // A hook may have let go of the fake core.
    if (s_current == self)
        self->m_log.answered(sent);
    return answer;
}

int FakeCore::reply(const Message& sent)
{
    if (m_every)
        return m_every(sent);
    // The hook is copied under the lock and run after its release, so it can send messages, set
    // answers or even replace itself without locking twice.
    Answer hook;
    {
        QMutexLocker locker(&m_lock);
        auto it = m_answers.find({ sent.object, sent.message });
        if (it == m_answers.end())
            it = m_answers.find({ nullptr, sent.message });
        if (it != m_answers.end())
            hook = it->second;
    }
    if (hook)
        return hook(sent.p1, sent.p2);
    return sent.object == this ? toCore(sent.message, sent.p1, sent.p2)
                               : toHandle(sent.object, sent.message, sent.p1, sent.p2);
}

// Each entry has its own allocation, so the returned handle stays valid when the vector grows,
// until removePeers drops the entry.
void* FakeCore::addPeer(const char* type, const char* provider, const char* name)
{
    auto entry = std::make_unique<Interface>();
    entry->type = type;
    entry->provider = provider;
    entry->name = name;
    entry->peer = true;
    m_interfaces.push_back(std::move(entry));
    return m_interfaces.back().get();
}

void FakeCore::removePeers(const char* type)
{
    m_interfaces.erase(std::remove_if(m_interfaces.begin(), m_interfaces.end(),
                           [&](const std::unique_ptr<Interface>& i) { return i->peer && i->type == type; }),
        m_interfaces.end());
}

// An empty function brings back the hooks and the built-in handling.
void FakeCore::answerEvery(std::function<int(const Message&)> answer)
{
    m_every = std::move(answer);
}

void FakeCore::answer(unsigned message, Answer answer)
{
    QMutexLocker locker(&m_lock);
    m_answers[{ nullptr, message }] = std::move(answer);
}

// An empty answer stored here still hides the one for all objects, and the built-in handling runs.
void FakeCore::answer(const void* object, unsigned message, Answer answer)
{
    QMutexLocker locker(&m_lock);
    m_answers[{ object, message }] = std::move(answer);
}

QString FakeCore::folder(int kind) const
{
    auto it = m_folders.find(kind);
    if (it != m_folders.end())
        return it->second;
    // Kind 3, for instance, becomes subfolder 3 of m_root. mkpath also succeeds when the folder is
    // already there, so repeated calls give the same path.
    const QString path = m_root.path() + QLatin1Char('/') + QString::number(kind);
    QDir().mkpath(path);
    return path;
}

void FakeCore::setFolder(int kind, const QString& path)
{
    m_folders[kind] = path;
}

void* FakeCore::interfaceOf(const char* type) const
{
    for (const auto& i : m_interfaces)
        if (!i->peer && i->type == type)
            return i.get();
    return nullptr;
}

// Only addresses are compared, so a handle that is not in the list gives null without being read.
FakeCore::Interface* FakeCore::find(const void* handle) const
{
    for (const auto& i : m_interfaces)
        if (i.get() == handle)
            return i.get();
    return nullptr;
}

int FakeCore::toHandle(void* object, unsigned message, ZQ_WPARAM p1, ZQ_LPARAM p2)
{
    Interface* target = find(object);
    if (!target)
        return m_unhandled ? m_unhandled(message, p1, p2) : 0;
    // A peer has no object behind it, so it takes the message and answers 0.
    if (target->peer || !m_receiver)
        return 0;
    return m_receiver(target->object, message, p1, p2);
}

int FakeCore::toCore(unsigned message, ZQ_WPARAM p1, ZQ_LPARAM p2)
{
    if (CCoreXml::IsXmlMessage(message))
        return CCoreXml::ReceiveMessage(message, p1, p2);
    // The named events are the core's own code.
    if (m_eventMessages.Contains(message))
        return m_eventMessages.Answer(message, p1, p2);
    switch (message) {
    case CORE_ADD_INTERFACE: {
        auto* r = reinterpret_cast<coreAddInterface*>(p1);
        const QByteArray type = text(r->type, sizeof r->type);
        const QByteArray provider = text(r->provider, sizeof r->provider);
        const QByteArray name = text(r->name, sizeof r->name);
        // A test that creates the module's interfaces once per case gets the same handle again.
        Interface* entry = nullptr;
        for (const auto& i : m_interfaces)
            if (!i->peer && i->type == type && i->provider == provider && i->name == name)
                entry = i.get();
        if (!entry) {
            m_interfaces.push_back(std::make_unique<Interface>());
            entry = m_interfaces.back().get();
            entry->type = type;
            entry->provider = provider;
            entry->name = name;
        }
        // The record goes both ways: it brings the module's object and leaves with the handle. A
        // repeated registration swaps the object, so messages to the same handle then reach the
        // newest one.
        entry->object = r->object;
        r->module = nullptr;
        r->object = entry;
        return 0;
    }
    case CORE_GET_INTERFACE:
    case CORE_GET_INTERFACE_COUNT: {
        auto* r = reinterpret_cast<coreNameInterface*>(p1);
        const QByteArray type = text(r->type, sizeof r->type);
        const QByteArray provider = text(r->provider, sizeof r->provider);
        const QByteArray name = text(r->name, sizeof r->name);
        std::vector<void*> found;
        // An empty field matches everything, so a record with only a type finds that type under
        // each provider and name, peers included.
        for (const auto& i : m_interfaces)
            if ((type.isEmpty() || i->type == type) && (provider.isEmpty() || i->provider == provider)
                && (name.isEmpty() || i->name == name))
                found.push_back(i.get());
        if (message == CORE_GET_INTERFACE_COUNT) {
            if (p2)
                *reinterpret_cast<int32_t*>(p2) = int32_t(found.size());
            return 0;
        }
        // The count sits unaligned inside the packed record.
        int32_t capacity = r->count;
        // Without room for handles the call only asks whether there is a match: 0 for yes, 1 for
        // no.
        if (!r->handles || capacity <= 0)
            return found.empty() ? 1 : 0;
        // With room for 2 and 3 matches, the first two registered are handed out and count becomes
        // 2.
        const int32_t n = std::min<int32_t>(capacity, int32_t(found.size()));
        for (int32_t k = 0; k < n; ++k)
            r->handles[k] = found[size_t(k)];
        r->count = n;
        return n > 0 ? 0 : 1;
    }
    case CORE_GET_INFO_INTERFACE: {
        auto* out = reinterpret_cast<coreInterfaceTriple*>(p2);
        const Interface* i = find(reinterpret_cast<void*>(p1));
        // An unknown handle is answered with 1 and the output record is left as it was.
        if (!out || !i)
            return 1;
        Common::CopyFixed(out->type, i->type.constData());
        Common::CopyFixed(out->provider, i->provider.constData());
        Common::CopyFixed(out->name, i->name.constData());
        return 0;
    }
    case CORE_GET_TYPE_FOLDER: {
        auto* r = reinterpret_cast<coreGetTypeFolder*>(p1);
        const QString path = QDir::toNativeSeparators(folder(r->kind));
        Common::SetFixedUtf16Text(r->path, path);
        return 0;
    }
    default:
        return m_unhandled ? m_unhandled(message, p1, p2) : 0;
    }
}

} // namespace ZqTest

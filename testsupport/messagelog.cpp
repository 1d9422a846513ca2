#include "testsupport/messagelog.h"

#include <QMutexLocker>

namespace ZqTest {

void MessageLog::copyRecord(unsigned message, size_t bytes, bool fromP2)
{
    copyRecord(message, [bytes, fromP2](ZQ_WPARAM p1, ZQ_LPARAM p2) {
        const auto* source = reinterpret_cast<const char*>(fromP2 ? p2 : p1);
        return source ? QByteArray(source, int(bytes)) : QByteArray();
    });
}

void MessageLog::copyRecord(unsigned message, Copy copy)
{
    QMutexLocker locker(&m_lock);
    m_copies[message] = std::move(copy);
}

MessageLog::Message MessageLog::record(void* object, unsigned message, ZQ_WPARAM p1, ZQ_LPARAM p2)
{
    QMutexLocker locker(&m_lock);
    Message m;
    m.object = object;
    m.message = message;
    m.p1 = p1;
    m.p2 = p2;
    m.thread = QThread::currentThread();
    auto copy = m_copies.find(message);
    if (copy != m_copies.end())
        m.record = copy->second(p1, p2);
    m_messages.push_back(m);
    return m;
}

std::vector<MessageLog::Message> MessageLog::messages() const
{
    QMutexLocker locker(&m_lock);
    return m_messages;
}

std::vector<MessageLog::Message> MessageLog::take(unsigned message)
{
    QMutexLocker locker(&m_lock);
    std::vector<Message> out, rest;
    for (Message& m : m_messages)
        (m.message == message ? out : rest).push_back(std::move(m));
    m_messages.swap(rest);
    return out;
}

int MessageLog::count(unsigned message, const void* object) const
{
    QMutexLocker locker(&m_lock);
    return int(std::count_if(m_messages.begin(), m_messages.end(),
        [&](const Message& m) { return m.message == message && (!object || m.object == object); }));
}

void MessageLog::clear()
{
    QMutexLocker locker(&m_lock);
    m_messages.clear();
}

} // namespace ZqTest

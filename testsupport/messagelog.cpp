/*
 * Keeps the messages in the order they were recorded, with optional copies of what their
 * parameters point to. record() appends an entry and returns a copy of it; answered() later uses
 * that copy's serial to find the entry again. Each public operation works under m_lock, which is
 * not recursive, and a test's Copy runs while it is held, so a Copy must not call back into the
 * log.
 */
#include "testsupport/messagelog.h"

#include <QMutexLocker>

namespace ZqTest {

namespace {
// Captures the size and the side by value; a null pointer yields an empty record, any other must
// have that many readable bytes.
MessageLog::Copy Bytes(size_t bytes, bool fromP2)
{
    return [bytes, fromP2](ZQ_WPARAM p1, ZQ_LPARAM p2) {
        const auto* source = reinterpret_cast<const char*>(fromP2 ? p2 : p1);
        return source ? QByteArray(source, int(bytes)) : QByteArray();
    };
}
} // namespace

void MessageLog::copyRecord(unsigned message, size_t bytes, bool fromP2)
{
    addCopy(message, Bytes(bytes, fromP2), false);
}

void MessageLog::copyRecord(unsigned message, Copy copy)
{
    addCopy(message, std::move(copy), false);
}

void MessageLog::copyAnswered(unsigned message, size_t bytes, bool fromP2)
{
    addCopy(message, Bytes(bytes, fromP2), true);
}

void MessageLog::copyAnswered(unsigned message, Copy copy)
{
    addCopy(message, std::move(copy), true);
}

void MessageLog::addCopy(unsigned message, Copy copy, bool answered)
{
    QMutexLocker locker(&m_lock);
    // One copier per message number: copyAnswered after copyRecord for the same number replaces
    // it, timing included.
    m_copies[message] = Copier { std::move(copy), answered };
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
    // clear() does not reset the counter, so an answer to a cleared message cannot match a newer
    // entry.
    m.serial = ++m_serial;
    auto copy = m_copies.find(message);
    if (copy != m_copies.end() && !copy->second.answered)
        m.record = copy->second.copy(m.p1, m.p2);
    m_messages.push_back(m);
    return m;
}

void MessageLog::answered(const Message& sent)
{
    QMutexLocker locker(&m_lock);
    auto copy = m_copies.find(sent.message);
    if (copy == m_copies.end() || !copy->second.answered)
        return;
    // Sends made while it was answered came after it; a message the test took is gone.
    for (auto m = m_messages.rbegin(); m != m_messages.rend(); ++m) {
        if (m->serial == sent.serial) {
            // Reads through the sender's own pointers, which must still be valid here.
            m->record = copy->second.copy(sent.p1, sent.p2);
            return;
        }
    }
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
    // One pass, so both the taken and the remaining messages keep their order.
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

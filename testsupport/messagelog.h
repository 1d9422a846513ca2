#pragma once

#include "api/zqtypes.h"

#include <QByteArray>
#include <QMutex>
#include <QThread>

#include <algorithm>
#include <cstring>
#include <functional>
#include <map>
#include <vector>

namespace ZqTest {

// A record of the messages a test's core saw, in order, with a copy of the records the test
// asked for: the sender's record may be gone when the test looks. Any thread may add to it.
class MessageLog
{
public:
    typedef std::function<QByteArray(ZQ_WPARAM p1, ZQ_LPARAM p2)> Copy;

    struct Message
    {
        void* object = nullptr;
        unsigned message = 0;
        ZQ_WPARAM p1 = 0;
        ZQ_LPARAM p2 = 0;
        QThread* thread = nullptr;
        QByteArray record;
        // The log's count of the message, from 1.
        quint64 serial = 0;

        template <class T> T as() const
        {
            T value {};
            std::memcpy(static_cast<void*>(&value), record.constData(),
                std::min(sizeof value, size_t(record.size())));
            return value;
        }
    };

    // Keeps `bytes` bytes of the record that p1 (or p2) points to as the message's record, or
    // what the test's copy makes of the message (a record with the array it points to).
    void copyRecord(unsigned message, size_t bytes, bool fromP2 = false);
    void copyRecord(unsigned message, Copy copy);
    // The same, copied once the message is answered: for a record the answer fills.
    void copyAnswered(unsigned message, size_t bytes, bool fromP2 = false);
    void copyAnswered(unsigned message, Copy copy);

    Message record(void* object, unsigned message, ZQ_WPARAM p1, ZQ_LPARAM p2);
    // After the answer to a message record() kept: its copy, when the test asked for one then.
    void answered(const Message& sent);
    std::vector<Message> messages() const;
    std::vector<Message> take(unsigned message);
    int count(unsigned message, const void* object = nullptr) const;
    void clear();

private:
    struct Copier
    {
        Copy copy;
        bool answered = false;
    };
    void addCopy(unsigned message, Copy copy, bool answered);

    mutable QMutex m_lock;
    std::map<unsigned, Copier> m_copies;
    std::vector<Message> m_messages;
    quint64 m_serial = 0;
};

} // namespace ZqTest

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

    Message record(void* object, unsigned message, ZQ_WPARAM p1, ZQ_LPARAM p2);
    std::vector<Message> messages() const;
    std::vector<Message> take(unsigned message);
    int count(unsigned message, const void* object = nullptr) const;
    void clear();

private:
    mutable QMutex m_lock;
    std::map<unsigned, Copy> m_copies;
    std::vector<Message> m_messages;
};

} // namespace ZqTest

#pragma once

#include <QByteArray>

namespace packet {

// The body of the initialisation request (frame 4): the client option bytes with their count,
// then the re-initialisation flag.
class Init
{
public:
    explicit Init(bool reinit);
    int Size() const { return int(m_body.size()); }
    const char* Body() const { return m_body.constData(); }

private:
    QByteArray m_body;
};

} // namespace packet

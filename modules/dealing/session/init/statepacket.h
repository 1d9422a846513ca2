#pragma once

namespace initialization {

// Whether one initialisation step was seen.
class StatePacket
{
public:
    void Init() { m_seen = 0; }
    void Set() { m_seen = 1; }
    bool IsSet() const { return m_seen != 0; }

private:
    unsigned char m_seen = 0;
};

} // namespace initialization

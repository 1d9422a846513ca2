#pragma once

namespace Communication {

// Which events to watch for, or which happened, on one descriptor.
class SelectFlags
{
public:
    SelectFlags(bool read = false, bool write = false, bool error = false)
        : m_read(read)
        , m_write(write)
        , m_error(error)
    {
    }

    bool IsRead() const { return m_read; }
    void SetRead(bool on) { m_read = on; }
    bool IsWrite() const { return m_write; }
    void SetWrite(bool on) { m_write = on; }
    bool IsError() const { return m_error; }
    void SetError(bool on) { m_error = on; }
    bool Is() const { return m_read || m_write || m_error; }

private:
    bool m_read;
    bool m_write;
    bool m_error;
};

} // namespace Communication

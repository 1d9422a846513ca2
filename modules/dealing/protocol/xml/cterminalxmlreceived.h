#pragma once

#include <cstdint>
#include <vector>

class CIdsPacket;

// One received chunk of an XML message: the body of a type-216 frame, a 15-byte header
// followed by the chunk's bytes.
class CTerminalXmlReceived
{
public:
    enum CodeTypeFlags { Unicode = 1, Compressed = 2, Coded = 4 };
    static constexpr int HeaderSize = 15;

    struct Header
    {
        int32_t processId = 0; // -1 for a message that answers no request
        int32_t codeType = 0;
        int32_t subNoteType = 0;
        uint8_t last = 0;
        uint16_t length = 0;
    };

    // Throws std::runtime_error "Error parsing CTerminalXmlReceived." unless the body holds
    // exactly the header and its chunk.
    explicit CTerminalXmlReceived(const CIdsPacket& packet);
    CTerminalXmlReceived(const char* body, int length);

    const Header& GetXmlHeader() const { return m_header; }
    const std::vector<char>& GetXmlBody() const { return m_chunk; }
    int GetProcessId() const { return m_header.processId; }
    int GetCodeType() const { return m_header.codeType; }
    int GetSubNoteType() const { return m_header.subNoteType; }
    bool IsLast() const { return m_header.last != 0; }
    int GetLength() const { return m_header.length; }
    bool IsUnicode() const { return (m_header.codeType & Unicode) != 0; }
    bool IsComporessed() const { return (m_header.codeType & Compressed) != 0; }
    bool IsCoded() const { return (m_header.codeType & Coded) != 0; }

private:
    void Read(const char* body, int length);

    Header m_header;
    std::vector<char> m_chunk;
};

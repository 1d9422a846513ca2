#pragma once

#include "modules/dealing/session/rejects/creject.h"

#include <memory>
#include <vector>

class CIdsStreamPacket;
namespace Packet {
class IdsXml;
}

// The last reject the server sent: every fill empties the list and adds at most one.
class CListReject
{
public:
    CListReject();
    explicit CListReject(CIdsStreamPacket& packet);

    // Binary reject: source, code, text to the end of the body.
    void InitPacket(CIdsStreamPacket& packet);
    // The whole body is the text; source and code are the caller's.
    void InitPacket(CIdsStreamPacket& packet, unsigned char source, unsigned short code);
    // Process id, code, text length in bytes, text; a length equal to the whole body's takes the
    // rest of the body up to its first zero.
    void InitPacketInstant(CIdsStreamPacket& packet);
    // Attributes "ErrorId" and "MSG" and the message's process id; always one reject.
    void InitPacket(std::unique_ptr<Packet::IdsXml>& message);

    void add(const CReject& reject) { m_rejects.push_back(reject); }
    bool GetTopReject(CReject& out) const;
    bool getStringReject(QString& out) const;
    int getCodeReject() const;
    int getSubCodeReject() const;
    int count() const { return int(m_rejects.size()); }

private:
    std::vector<CReject> m_rejects;
};

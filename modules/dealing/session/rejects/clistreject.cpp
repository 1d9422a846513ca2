/*
 * Turns a refusal, received as a binary frame or as XML, into a reject whose text and codes can
 * then be asked for. Each InitPacket form and InitPacketInstant empty the list first, so a body
 * too short to read leaves no reject from an earlier packet behind. The getters look at the front
 * entry and report an empty list with false or -1.
 */
#include "modules/dealing/session/rejects/clistreject.h"

#include "common/settings/csettingsio.h"
#include "modules/dealing/protocol/cidsstreampacket.h"
#include "modules/dealing/protocol/xml/idsxml.h"
#include "modules/dealing/session/wire/wirereader.h"

namespace {
// The text of `bytes` UTF-16 bytes at offset; an odd last byte is dropped.
QString TextOf(const Wire::Reader& body, int offset, int bytes)
{
    QString text;
    for (int i = 0; i + 1 < bytes; i += 2)
        text.append(QChar(char16_t(body.U16(offset + i))));
    return text;
}
} // namespace

CListReject::CListReject()
{
    m_rejects.reserve(2);
}

CListReject::CListReject(CIdsStreamPacket& packet)
    : CListReject()
{
    InitPacket(packet);
}

void CListReject::InitPacket(CIdsStreamPacket& packet)
{
    m_rejects.clear();
    const Wire::Reader body(packet.GetBody(), packet.GetLenBody());
    // Source byte, two-byte code, then text: exactly three bytes still give a reject, with empty
    // text.
    if (body.Length() < 3)
        return;
    Reject head;
    head.source = body.U8(0);
    head.code = body.U16(1);
    CReject reject(head);
    // A server may end its text with a zero.
    QString text = TextOf(body, 3, body.Length() - 3);
    const qsizetype end = text.indexOf(QChar());
    if (end >= 0)
        text.truncate(end);
    reject.changeText(text);
    add(reject);
}

void CListReject::InitPacket(CIdsStreamPacket& packet, unsigned char source, unsigned short code)
{
    m_rejects.clear();
    // The caller supplies source and code, so the whole body is text, and it is not cut at a zero.
    const Wire::Reader body(packet.GetBody(), packet.GetLenBody());
    if (body.Length() == 0)
        return;
    Reject head;
    head.source = source;
    head.code = code;
    CReject reject(head);
    reject.changeText(TextOf(body, 0, body.Length()));
    add(reject);
}

void CListReject::InitPacketInstant(CIdsStreamPacket& packet)
{
    m_rejects.clear();
    const Wire::Reader body(packet.GetBody(), packet.GetLenBody());
    if (body.Length() < 10)
        return;
    // The ten-byte head ends with the text's byte count. In a body of 30, a count of 20 reads ten
    // characters, 30 means the whole body and reads the same 20 bytes up to a zero, and 25 exceeds
    // what is left, so no reject is added.
    int textBytes = body.U16(8);
    // The game-mode dealing server counts the whole body there and ends its text with a zero.
    const bool wholeBody = textBytes == body.Length();
    if (wholeBody)
        textBytes = body.Length() - 10;
    else if (textBytes > body.Length() - 10)
        return;
    QString text = TextOf(body, 10, textBytes);
    const int end = wholeBody ? int(text.indexOf(QChar())) : -1;
    if (end >= 0)
        text.truncate(end);
    idsRejectEx head;
    head.processId = body.I32(0);
    head.code = body.I32(4);
    CReject reject(head);
    reject.changeText(text);
    add(reject);
}

void CListReject::InitPacket(std::unique_ptr<Packet::IdsXml>& message)
{
    m_rejects.clear();
    idsRejectEx head;
    QString text;
    // A null message still adds a reject, with a default head and empty text, so the list is not
    // empty after this form.
    if (message) {
        const Common::CSettings& root = message->GetParsedXml();
        head.processId = message->GetProcessId();
        head.code = root.GetAttribute<int>("ErrorId", 0);
        text = root.GetAttribute<QString>("MSG", QString());
    }
    CReject reject(head);
    reject.changeText(text);
    add(reject);
}

bool CListReject::GetTopReject(CReject& out) const
{
    if (m_rejects.empty())
        return false;
    out = m_rejects.front();
    return true;
}

bool CListReject::getStringReject(QString& out) const
{
    if (m_rejects.empty())
        return false;
    out = m_rejects.front().GetErrorStr();
    return true;
}

int CListReject::getCodeReject() const
{
    return m_rejects.empty() ? -1 : m_rejects.front().GetErrorCode();
}

int CListReject::getSubCodeReject() const
{
    return m_rejects.empty() ? -1 : m_rejects.front().GetCodeOfErrorSource();
}

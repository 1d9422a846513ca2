/*
 * Plays the server side of the two dealing links on four loopback listeners, keeps the frames a
 * client sends and writes bytes back. The listeners lie in pairs: half the index gives the link,
 * and an odd index is the secondary address. accept adds one Connection for each socket, and read
 * cuts its bytes into frames. frames, pings, send and drop work on the newest open connection of a
 * link, so after a reconnect they no longer see the earlier one. Connections are marked closed but
 * not removed, which keeps the positions held by the socket slots right.
 */
#include "modules/dealing/tests/peer/dealingpeer.h"

#include "api/transportconfig.h"
#include "modules/dealing/core/scrambler.h"
#include "modules/dealing/link/addressserver.h"

#include <QHostAddress>
#include <QTcpServer>
#include <QTcpSocket>

#include <cstring>

namespace DealingPeer {

// A frame is the type, the body's length with the low byte first, the body, and the type once more
// except for type 38. Type 5 with the body "ab" gives 05 02 00 61 62 05. The length has 16 bits,
// so a body may hold at most 65535 bytes.
QByteArray frameBytes(int type, const QByteArray& body)
{
    QByteArray out;
    out.append(char(type))
        .append(char(body.size() & 0xff))
        .append(char((body.size() >> 8) & 0xff))
        .append(body);
    if (type != 38)
        out.append(char(type));
    return out;
}

Peer::Peer()
{
    for (int i = 0; i < 4; ++i) {
        m_servers[i] = new QTcpServer(this);
        // Port 0 lets the system pick a free port. It is remembered, so reopen can listen on the
        // same one after close.
        if (m_servers[i]->listen(QHostAddress::LocalHost, 0))
            m_ports[i] = m_servers[i]->serverPort();
        connect(m_servers[i], &QTcpServer::newConnection, this, [this, i] { accept(i); });
    }
}

Peer::~Peer()
{
    // Aborted while m_connections still exists: the disconnected slot writes to it, and the
    // sockets themselves are deleted only later, with their servers.
    for (Connection& c : m_connections)
        if (c.socket)
            c.socket->abort();
}

bool Peer::isListening() const
{
    for (int i = 0; i < 4; ++i)
        if (!m_servers[i]->isListening())
            return false;
    return true;
}

quint16 Peer::port(Link link, bool secondary) const
{
    return m_ports[serverIndex(link, secondary)];
}

AddressServer Peer::address() const
{
    AddressServer a;
    std::memset(&a, 0, sizeof a);
    for (char* host : { a.dataPrimary, a.dataSecondary, a.dealerPrimary, a.dealerSecondary })
        std::strcpy(host, "127.0.0.1");
    a.dataPrimaryPort = port(Data, false);
    a.dataSecondaryPort = port(Data, true);
    a.dealerPrimaryPort = port(Dealer, false);
    a.dealerSecondaryPort = port(Dealer, true);
    return a;
}

TransportConfig Peer::config() const
{
    const AddressServer a = address();
    TransportConfig c;
    std::memset(&c, 0, sizeof c);
    std::strcpy(c.dataHostFirst, a.dataPrimary);
    std::strcpy(c.dataHostSecond, a.dataSecondary);
    std::strcpy(c.dealerHostFirst, a.dealerPrimary);
    std::strcpy(c.dealerHostSecond, a.dealerSecondary);
    c.dataPortFirst = a.dataPrimaryPort;
    c.dataPortSecond = a.dataSecondaryPort;
    c.dealerPortFirst = a.dealerPrimaryPort;
    c.dealerPortSecond = a.dealerSecondaryPort;
    return c;
}

void Peer::accept(int index)
{
    // One newConnection signal may stand for several waiting sockets, so all of them are taken.
    while (QTcpSocket* socket = m_servers[index]->nextPendingConnection()) {
        Connection c;
        c.socket = socket;
        // Index 3 gives Link(1) and the secondary address; index 0 gives Link(0) and the primary.
        c.link = Link(index / 2);
        c.secondary = index % 2 == 1;
        m_connections.push_back(c);
        // The slots keep the position and not an address, which could become invalid when the
        // container grows.
        const size_t at = m_connections.size() - 1;
        connect(socket, &QTcpSocket::readyRead, this, [this, at] { read(at); });
        connect(socket, &QTcpSocket::disconnected, this, [this, at] { m_connections[at].open = false; });
    }
}

void Peer::read(size_t index)
{
    Connection& c = m_connections[index];
    c.received.append(c.socket->readAll());
    // Frames are cut again from the start each time: the byte counts here are small.
    std::vector<Frame> frames;
    int at = 0;
    // Three bytes, the type and the length, are needed before the size of a frame is known.
    while (c.received.size() - at >= 3) {
        const auto* b = reinterpret_cast<const unsigned char*>(c.received.constData() + at);
        const int type = b[0];
        // The shift binds tighter than the or: the bytes 02 01 give 258.
        const int length = b[1] | b[2] << 8;
        const int total = 3 + length + (type == 38 ? 0 : 1);
        // An incomplete frame stays in received and is cut once the rest has arrived.
        if (c.received.size() - at < total)
            break;
        frames.push_back({ type, c.received.mid(at + 3, length) });
        at += total;
    }
    // The received bytes only grow, so the frames found before come out the same again, and the
    // callback runs just for those after them.
    const size_t before = c.frames.size();
    c.frames = frames;
    for (size_t i = before; i < c.frames.size(); ++i)
        if (m_onFrame)
            m_onFrame(c, c.frames[i]);
}

// Counts closed connections as well, so a reconnect shows as a higher number.
int Peer::accepted(Link link, bool secondary) const
{
    int n = 0;
    for (const Connection& c : m_connections)
        n += c.link == link && c.secondary == secondary;
    return n;
}

// Searches from the newest back; null when no connection of the link is open.
const Peer::Connection* Peer::current(Link link) const
{
    for (auto it = m_connections.rbegin(); it != m_connections.rend(); ++it)
        if (it->link == link && it->open)
            return &*it;
    return nullptr;
}

std::vector<Frame> Peer::frames(Link link) const
{
    std::vector<Frame> out;
    if (const Connection* c = current(link))
        for (const Frame& f : c->frames)
            if (f.type != 28)
                out.push_back(f);
    return out;
}

int Peer::pings(Link link) const
{
    int n = 0;
    if (const Connection* c = current(link))
        for (const Frame& f : c->frames)
            n += f.type == 28 && f.body.isEmpty();
    return n;
}

bool Peer::send(Link link, const QByteArray& bytes)
{
    const Connection* c = current(link);
    // flush hands the bytes to the system at once instead of waiting for the event loop. With no
    // open connection or a short write the result is false.
    return c && c->socket->write(bytes) == bytes.size() && c->socket->flush();
}

void Peer::close(Link link, bool secondary)
{
    // The listener goes first, so a client that reconnects at once is refused.
    m_servers[serverIndex(link, secondary)]->close();
    for (Connection& c : m_connections)
        if (c.link == link && c.secondary == secondary && c.open) {
            // Marked before abort, which emits disconnected at once, so slots running then already
            // see the connection as closed.
            c.open = false;
            c.socket->abort();
        }
}

bool Peer::reopen(Link link, bool secondary)
{
    const int i = serverIndex(link, secondary);
    return m_servers[i]->isListening() || m_servers[i]->listen(QHostAddress::LocalHost, m_ports[i]);
}

// Cuts only the newest open connection and leaves the listener up, so the client can connect
// again.
void Peer::drop(Link link)
{
    for (auto it = m_connections.rbegin(); it != m_connections.rend(); ++it)
        if (it->link == link && it->open) {
            it->open = false;
            it->socket->abort();
            return;
        }
}

QStringList Peer::xmlMessages(Link link) const
{
    QStringList out;
    QByteArray joined;
    for (const Frame& f : frames(link)) {
        // Only type 216 bodies that hold the whole 15-byte header count as message parts.
        if (f.type != 216 || f.body.size() < 15)
            continue;
        const auto* b = reinterpret_cast<const unsigned char*>(f.body.constData());
        const int codeType = b[4];
        const bool last = b[12] != 0;
        // Parts are joined until one has a nonzero byte 12; a message whose last part has not come
        // is left out of the result.
        joined.append(f.body.mid(15));
        if (!last)
            continue;
        QByteArray plain = joined;
        // The code type of the last part decides for the whole message. With 5 both bits are set:
        // the bytes are decrypted, then read as UTF-16.
        if (codeType & 4) {
            // The output buffer is two bytes longer than the input, and chop takes them off again.
            plain = QByteArray(joined.size() + 2, 0);
            IdsModule::Decrypt(joined.constData(), static_cast<unsigned long>(joined.size()), plain.data());
            plain.chop(2);
        }
        // Two bytes make one UTF-16 unit, so 10 bytes give 5; without the bit the text is read in
        // the local 8-bit encoding.
        out << ((codeType & 1)
                ? QString::fromUtf16(reinterpret_cast<const char16_t*>(plain.constData()), plain.size() / 2)
                : QString::fromLocal8Bit(plain));
        joined.clear();
    }
    return out;
}

} // namespace DealingPeer

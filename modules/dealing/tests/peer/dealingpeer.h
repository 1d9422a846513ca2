#pragma once

// A scripted dealing server for tests: a primary and a secondary listener per link on
// 127.0.0.1, every connection's bytes kept and cut into frames, and frames sent on request.

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QString>

#include <functional>
#include <vector>

class QTcpServer;
class QTcpSocket;
struct AddressServer;
struct TransportConfig;

namespace DealingPeer {

enum Link { Data = 0, Dealer = 1 };

struct Frame
{
    int type = 0;
    QByteArray body;
    bool operator==(const Frame& other) const { return type == other.type && body == other.body; }
};

// The frame bytes: type, 16-bit length, body and, but for type 38, the type again.
QByteArray frameBytes(int type, const QByteArray& body);

class Peer : public QObject
{
    Q_OBJECT

public:
    struct Connection
    {
        QTcpSocket* socket = nullptr;
        Link link = Data;
        bool secondary = false;
        QByteArray received;
        std::vector<Frame> frames;
        bool open = true;
    };

    Peer();
    ~Peer() override;

    bool isListening() const;
    quint16 port(Link link, bool secondary) const;
    // The four addresses for a session's SetAddress.
    AddressServer address() const;
    // The same four addresses as the servers record of ZQ_GAME_MODE_ON.
    TransportConfig config() const;

    // Every connection accepted so far, oldest first.
    const std::vector<Connection>& connections() const { return m_connections; }
    int accepted(Link link, bool secondary) const;
    // The newest open connection of a link, or null.
    const Connection* current(Link link) const;
    // The frames of the link's newest connection that are not pings (type 28).
    std::vector<Frame> frames(Link link) const;
    int pings(Link link) const;

    // Bytes written as they are on the link's newest connection.
    bool send(Link link, const QByteArray& bytes);
    bool sendFrame(Link link, int type, const QByteArray& body) { return send(link, frameBytes(type, body)); }
    // Stops a listener and drops its connections; reopen listens on the same port again.
    void close(Link link, bool secondary);
    bool reopen(Link link, bool secondary);
    // Drops the link's newest connection, the listeners staying up.
    void drop(Link link);

    // The type-216 chunks received on the link's newest connection, joined and unscrambled as
    // their code type says; one text per message.
    QStringList xmlMessages(Link link) const;

    // Called for every frame received, with its connection.
    void setOnFrame(std::function<void(Connection&, const Frame&)> onFrame)
    {
        m_onFrame = std::move(onFrame);
    }

private:
    void accept(int index);
    void read(size_t index);
    static int serverIndex(Link link, bool secondary) { return int(link) * 2 + (secondary ? 1 : 0); }

    QTcpServer* m_servers[4] = {};
    quint16 m_ports[4] = {};
    std::vector<Connection> m_connections;
    std::function<void(Connection&, const Frame&)> m_onFrame;
};

} // namespace DealingPeer

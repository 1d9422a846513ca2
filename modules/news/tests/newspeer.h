#pragma once

// A scripted news server on 127.0.0.1: it records every line the client writes and sends what
// the test tells it to.

#include <QByteArray>
#include <QPointer>
#include <QStringList>
#include <QTcpServer>
#include <QTcpSocket>

class NewsPeer : public QObject
{
public:
    NewsPeer()
    {
        m_server.listen(QHostAddress::LocalHost, 0);
        QObject::connect(&m_server, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket* socket = m_server.nextPendingConnection()) {
                ++m_connections;
                m_socket = socket;
                m_bytes.clear();
                QObject::connect(socket, &QTcpSocket::readyRead, this, [this, socket] {
                    if (socket == m_socket)
                        m_bytes += socket->readAll();
                });
                if (!greeting.isEmpty()) {
                    socket->write(greeting);
                    socket->flush();
                }
            }
        });
    }

    // Sent to every new connection at once when set.
    QByteArray greeting;

    quint16 port() const { return m_server.serverPort(); }
    int connections() const { return m_connections; }
    bool connected() const { return m_socket && m_socket->state() == QAbstractSocket::ConnectedState; }
    // The lines of the current connection, without their CR LF.
    QStringList lines() const
    {
        QStringList all = QString::fromLatin1(m_bytes).split(QStringLiteral("\r\n"));
        all.removeLast();
        return all;
    }
    QByteArray bytes() const { return m_bytes; }
    void send(const QByteArray& data)
    {
        if (m_socket) {
            m_socket->write(data);
            m_socket->flush();
        }
    }
    void drop()
    {
        if (m_socket)
            m_socket->abort();
    }

private:
    QTcpServer m_server;
    QPointer<QTcpSocket> m_socket;
    QByteArray m_bytes;
    int m_connections = 0;
};

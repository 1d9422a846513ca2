#pragma once

// A text-line client of the local servers on 127.0.0.1, for the tests. While it waits it keeps
// the test thread's event loop turning, so that replayed quotes and news reach the servers.

#include "net/client/ownlinks.h"
#include "testsupport/freeport.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>

class LineClient
{
public:
    // The server starts listening on its working thread's next pass: refused tries are repeated.
    // `own`: the connection is made as one of this process's own links, known to its servers.
    bool connectTo(quint16 port, int timeoutMs = 5000, bool own = false)
    {
        QDeadlineTimer deadline(timeoutMs);
        while (!deadline.hasExpired()) {
            if (own) {
                Communication::OwnLinks::Remove(m_ownPort);
                m_ownPort = m_socket.bind(QHostAddress::LocalHost, 0) ? m_socket.localPort() : 0;
                Communication::OwnLinks::Add(m_ownPort);
            }
            m_socket.connectToHost(QStringLiteral("127.0.0.1"), port);
            if (m_socket.waitForConnected(1000))
                return true;
            m_socket.abort();
            QCoreApplication::processEvents();
            QThread::msleep(20);
        }
        return false;
    }

    void send(const QByteArray& line) { m_socket.write(line + "\r\n"), m_socket.flush(); }

    // The next line without its "\r\n"; empty when none came in time.
    QByteArray line(int timeoutMs = 5000)
    {
        QDeadlineTimer deadline(timeoutMs);
        while (m_buffer.indexOf("\r\n") < 0 && !deadline.hasExpired()) {
            m_socket.waitForReadyRead(20);
            m_buffer += m_socket.readAll();
            QCoreApplication::processEvents();
        }
        const int end = m_buffer.indexOf("\r\n");
        if (end < 0)
            return QByteArray();
        const QByteArray text = m_buffer.left(end);
        m_buffer.remove(0, end + 2);
        return text;
    }

    // Lines up to and including the block's "." line.
    QList<QByteArray> block(int timeoutMs = 5000)
    {
        QList<QByteArray> lines;
        for (;;) {
            const QByteArray text = line(timeoutMs);
            if (text.isNull())
                return lines;
            lines << text;
            if (text == ".")
                return lines;
        }
    }

    // The first line that begins with the prefix; the lines before it are dropped.
    QByteArray lineStartingWith(const QByteArray& prefix, int timeoutMs = 8000)
    {
        QDeadlineTimer deadline(timeoutMs);
        while (!deadline.hasExpired()) {
            const QByteArray text = line(int(std::max<qint64>(1, deadline.remainingTime())));
            if (text.startsWith(prefix))
                return text;
        }
        return QByteArray();
    }

    // True when nothing arrives in the given time (the server stays silent).
    bool silentFor(int ms)
    {
        QDeadlineTimer deadline(ms);
        while (!deadline.hasExpired()) {
            m_socket.waitForReadyRead(20);
            m_buffer += m_socket.readAll();
            QCoreApplication::processEvents();
        }
        return m_buffer.isEmpty();
    }

    // Waits until the server closes the connection.
    bool closedWithin(int timeoutMs)
    {
        QDeadlineTimer deadline(timeoutMs);
        while (m_socket.state() == QAbstractSocket::ConnectedState && !deadline.hasExpired()) {
            m_socket.waitForReadyRead(20);
            m_buffer += m_socket.readAll();
            QCoreApplication::processEvents();
        }
        return m_socket.state() != QAbstractSocket::ConnectedState;
    }

    // Forgets what was received so far.
    void drop()
    {
        m_buffer += m_socket.readAll();
        m_buffer.clear();
    }

    QTcpSocket& socket() { return m_socket; }

    LineClient() = default;
    LineClient(const LineClient&) = delete;
    LineClient& operator=(const LineClient&) = delete;
    ~LineClient() { Communication::OwnLinks::Remove(m_ownPort); }

private:
    QTcpSocket m_socket;
    QByteArray m_buffer;
    unsigned m_ownPort = 0;
};

using ZqTest::FreePort;

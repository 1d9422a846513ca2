#pragma once

#include "modules/dealing/core/scrambler.h"
#include "net/client/ownlinks.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QList>
#include <QTcpSocket>
#include <QtEndian>

#include <algorithm>
#include <cstdint>
#include <cstring>

// The terminal's end of one dealing link, speaking frames over 127.0.0.1 with blocking reads.
class DealingPeer
{
public:
    struct Frame
    {
        int type = -1;
        QByteArray body;
        template <class T> T at(int offset) const
        {
            T value {};
            if (offset + int(sizeof(T)) <= body.size())
                std::memcpy(&value, body.constData() + offset, sizeof(T));
            return value;
        }
        // The 216 chunk header.
        int note() const { return at<int32_t>(8); }
        int requestValue() const { return at<int32_t>(0); }
    };

    // The desk's login body: two bytes and the scrambled 200-byte text field.
    static QByteArray LoginBody(const QByteArray& text)
    {
        QByteArray field(200, 0);
        std::memcpy(field.data(), text.constData(), size_t(std::min<qsizetype>(text.size(), 200)));
        QByteArray coded(201, 0);
        IdsModule::Encrypt(field.constData(), 200, coded.data());
        return QByteArray("\x01\x02", 2) + coded.left(200);
    }

    static QByteArray Wire(int type, const QByteArray& body)
    {
        QByteArray out;
        out.append(char(type));
        out.append(char(body.size() & 0xff));
        out.append(char((body.size() >> 8) & 0xff));
        out.append(body);
        out.append(char(type));
        return out;
    }

    DealingPeer() = default;
    DealingPeer(const DealingPeer&) = delete;
    DealingPeer& operator=(const DealingPeer&) = delete;
    ~DealingPeer() { Communication::OwnLinks::Remove(m_ownPort); }

    // `own`: the link is made as one of this process's own, as the terminal's desk makes it.
    bool connect(int port, bool own = false)
    {
        if (own) {
            Communication::OwnLinks::Remove(m_ownPort);
            m_ownPort = m_socket.bind(QHostAddress::LocalHost, 0) ? m_socket.localPort() : 0;
            Communication::OwnLinks::Add(m_ownPort);
        }
        m_socket.connectToHost(QStringLiteral("127.0.0.1"), quint16(port));
        return m_socket.waitForConnected(3000);
    }
    void send(int type, const QByteArray& body) { sendRaw(Wire(type, body)); }
    void sendRaw(const QByteArray& bytes)
    {
        m_socket.write(bytes);
        m_socket.waitForBytesWritten(3000);
    }
    QTcpSocket& socket() { return m_socket; }

    // The next frame, or type -1 when none comes in time.
    Frame next(int ms = 5000)
    {
        QElapsedTimer timer;
        timer.start();
        for (;;) {
            Frame frame;
            if (take(frame))
                return frame;
            const int left = ms - int(timer.elapsed());
            if (left <= 0 || m_socket.state() != QAbstractSocket::ConnectedState)
                return Frame();
            if (m_socket.waitForReadyRead(left))
                m_in += m_socket.readAll();
        }
    }
    // The frames up to and including the first of that type.
    QList<Frame> until(int type, int ms = 5000)
    {
        QList<Frame> frames;
        for (;;) {
            Frame frame = next(ms);
            if (frame.type < 0)
                return frames;
            frames.append(frame);
            if (frame.type == type)
                return frames;
        }
    }
    bool closedWithin(int ms)
    {
        QElapsedTimer timer;
        timer.start();
        while (timer.elapsed() < ms) {
            if (m_socket.state() != QAbstractSocket::ConnectedState)
                return true;
            if (m_socket.waitForReadyRead(50))
                m_in += m_socket.readAll();
        }
        return m_socket.state() != QAbstractSocket::ConnectedState;
    }

private:
    bool take(Frame& frame)
    {
        if (m_in.size() < 3)
            return false;
        const int length = uint8_t(m_in[1]) | (uint8_t(m_in[2]) << 8);
        if (m_in.size() < length + 4)
            return false;
        frame.type = uint8_t(m_in[0]);
        frame.body = m_in.mid(3, length);
        // A check byte that is not the type is a broken frame.
        if (uint8_t(m_in[3 + length]) != frame.type)
            frame.type = -2;
        m_in.remove(0, length + 4);
        return true;
    }

    QTcpSocket m_socket;
    unsigned m_ownPort = 0;
    QByteArray m_in;
};

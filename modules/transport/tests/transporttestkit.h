#pragma once

// Helpers of the transport tests: a scripted line server on 127.0.0.1 and the module state
// sending to the fake core.

#include "api/coremessages.h"
#include "api/dataitemrecords.h"
#include "api/transportmessages.h"
#include "api/transportrecords.h"
#include "modules/transport/context/linkmodulestate.h"
#include "modules/transport/delivery/deliveryobject.h"
#include "net/thread/workingthread.h"
#include "testsupport/fakecore.h"
#include "testsupport/pumpuntil.h"

#include <QCoreApplication>
#include <QRandomGenerator>
#include <QStringList>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>
#include <bzlib.h>
#include <cstring>
#include <functional>
#include <memory>
#include <vector>

// What reached the "core" through the module's send function, read back from the fake core's
// copy of its record.
struct SentMessage
{
    void* handle = nullptr;
    unsigned message = 0;
    void* object = nullptr;
    QThread* thread = nullptr;
    coreCalcDpa candle {};
    coreNameInstrument key {};
    int state = -1;
    int word = 0;
    std::vector<coreCalcDpa> points;
    bool nullPoints = false;
};

// The module state the clients read, sending to the fake core, with delivery enabled. The fake
// core keeps the quotes, connection states and history answers (with their bars) and answers
// the last candle of a series.
class ModuleFixture
{
public:
    ModuleFixture()
    {
        core.copyRecord(ZQTR_CHANGE_QUOTE, sizeof(zqtrUpdateQuote), true);
        core.copyRecord(CORE_DPA_CHANGE_CONNECT, sizeof(coreStateConnect), true);
        core.copyRecord(ZQTR_ADD_HIST_DATA, [](ZQ_WPARAM, ZQ_LPARAM p2) {
            const auto* answer = reinterpret_cast<const zqtrAnswerDataRequest*>(p2);
            if (!answer)
                return QByteArray();
            QByteArray bytes(reinterpret_cast<const char*>(answer), sizeof *answer);
            if (answer->points)
                bytes.append(reinterpret_cast<const char*>(answer->points),
                    qsizetype(answer->count) * qsizetype(sizeof(coreCalcDpa)));
            return bytes;
        });
        core.answer(ZQTR_GET_LAST_CANDLE, [this](ZQ_WPARAM, ZQ_LPARAM p2) {
            if (p2)
                std::memcpy(reinterpret_cast<void*>(p2), &lastCandle, sizeof(coreCalcDpa));
            return 0;
        });
        state.SetSend(core.send());
        state.SetCredentials("demo", "s3cret");
        state.enableOutSideMessage = true;
        state.SetLogHook([this](int, int, const QString& text) { logs << text; });
        LinkModuleState::SetInstance(&state);
        delivery.setEnabled(true);
    }
    ~ModuleFixture()
    {
        delivery.removePostedEvents();
        LinkModuleState::SetInstance(nullptr);
    }

    // Every message but the last-candle questions, in order.
    std::vector<SentMessage> sent() const
    {
        std::vector<SentMessage> out;
        for (const ZqTest::FakeCore::Message& m : core.messages())
            if (m.message != ZQTR_GET_LAST_CANDLE)
                out.push_back(decode(m));
        return out;
    }
    std::vector<SentMessage> take(unsigned message)
    {
        std::vector<SentMessage> out;
        for (const ZqTest::FakeCore::Message& m : core.take(message))
            out.push_back(decode(m));
        return out;
    }

    ZqTest::FakeCore core;
    coreCalcDpa lastCandle {};
    LinkModuleState state;
    DeliveryObject delivery;
    QStringList logs;

private:
    static SentMessage decode(const ZqTest::FakeCore::Message& m)
    {
        SentMessage sent;
        sent.handle = m.object;
        sent.message = m.message;
        sent.object = reinterpret_cast<void*>(m.p1);
        sent.thread = m.thread;
        if (m.message == ZQTR_CHANGE_QUOTE && !m.record.isEmpty()) {
            const auto quote = m.as<zqtrUpdateQuote>();
            sent.candle = quote.candle;
            sent.key = quote.key;
        } else if (m.message == CORE_DPA_CHANGE_CONNECT && !m.record.isEmpty()) {
            sent.state = m.as<coreStateConnect>().state;
        } else if (m.message == ZQTR_ADD_HIST_DATA && !m.record.isEmpty()) {
            const auto answer = m.as<zqtrAnswerDataRequest>();
            sent.key = answer.key;
            sent.word = answer.word;
            sent.nullPoints = answer.points == nullptr;
            const char* bars = m.record.constData() + sizeof answer;
            for (int i = 0; answer.points && i < answer.count; ++i) {
                coreCalcDpa bar;
                std::memcpy(&bar, bars + size_t(i) * sizeof bar, sizeof bar);
                sent.points.push_back(bar);
            }
        }
        return sent;
    }
};

inline coreNameInstrument MakeKey(const char* name, char side, char kind, int minutes)
{
    coreNameInstrument key;
    std::memset(&key, 0, sizeof key);
    for (int i = 0; name[i] && i < 254; ++i)
        key.name[i] = static_cast<char16_t>(name[i]);
    key.type[0] = side;
    key.period.kind = kind;
    key.period.lenPeriod = minutes;
    return key;
}

inline coreDataRequest MakeRequest(
    const coreNameInstrument& key, int64_t from, int64_t to, int count, int word)
{
    coreDataRequest request;
    std::memset(&request, 0, sizeof request);
    request.name = key;
    std::memcpy(request.rest + 0, &from, 8);
    std::memcpy(request.rest + 8, &to, 8);
    std::memcpy(request.rest + 16, &count, 4);
    std::memcpy(request.rest + 20, &word, 4);
    return request;
}

inline QByteArray Bzip2(const QByteArray& plain)
{
    unsigned size = static_cast<unsigned>(plain.size() + plain.size() / 100 + 1024);
    QByteArray out(static_cast<int>(size), '\0');
    if (BZ2_bzBuffToBuffCompress(out.data(), &size, const_cast<char*>(plain.constData()),
            static_cast<unsigned>(plain.size()), 9, 0, 0)
        != BZ_OK)
        return QByteArray();
    out.resize(static_cast<int>(size));
    return out;
}

// A server of one connection that answers each command, or each block of a block command
// (ended by a "." line), with what the script gives. Replies leave in small pieces of random
// length (fixed seed), one piece per pump step, so that the client reads lines split anywhere.
class ScriptedServer
{
public:
    typedef std::function<QByteArray(const QByteArray& command)> Script;

    explicit ScriptedServer(Script script)
        : m_script(std::move(script))
        , m_random(17)
    {
        m_server.listen(QHostAddress::LocalHost, 0);
        QObject::connect(&m_server, &QTcpServer::newConnection, [this] {
            while (QTcpSocket* peer = m_server.nextPendingConnection()) {
                ++connections;
                m_peer.reset(peer);
                m_input.clear();
                m_pending.clear();
                QObject::connect(peer, &QTcpSocket::readyRead, [this, peer] { onRead(peer); });
                send(greeting);
            }
        });
    }

    quint16 port() const { return m_server.serverPort(); }
    bool connected() const { return m_peer && m_peer->state() == QAbstractSocket::ConnectedState; }

    void send(const QByteArray& bytes) { m_outgoing += bytes; }
    // Sends the next piece of the queued reply.
    void step()
    {
        if (!m_peer || m_outgoing.isEmpty())
            return;
        const int n = maxPiece <= 0 ? static_cast<int>(m_outgoing.size())
                                    : 1 + static_cast<int>(m_random.bounded(static_cast<quint32>(maxPiece)));
        m_peer->write(m_outgoing.left(n));
        m_peer->flush();
        m_outgoing.remove(0, n);
    }
    bool idle() const { return m_outgoing.isEmpty(); }
    void dropConnection()
    {
        if (m_peer)
            m_peer->disconnectFromHost();
    }

    // Every line the client wrote, the password masked.
    QStringList transcript;
    QByteArray greeting = "OK\r\n";
    int maxPiece = 7;
    int connections = 0;

private:
    static bool isBlockCommand(const QByteArray& line)
    {
        return line == "REQU" || line == "DROP" || line == "HIST" || line == "HISN" || line == "OPT";
    }
    void onRead(QTcpSocket* peer)
    {
        m_input += peer->readAll();
        int end;
        while ((end = m_input.indexOf("\r\n")) >= 0) {
            QByteArray line = m_input.left(end);
            m_input.remove(0, end + 2);
            if (line.startsWith("USER ")) {
                const QList<QByteArray> parts = line.split(' ');
                transcript << QString::fromLatin1(parts.value(0) + ' ' + parts.value(1) + " ****");
            } else {
                transcript << QString::fromLatin1(line);
            }
            if (m_pending.isEmpty() && !isBlockCommand(line)) {
                send(m_script(line));
                continue;
            }
            m_pending += line + "\r\n";
            if (line == ".") {
                send(m_script(m_pending));
                m_pending.clear();
            }
        }
    }

    Script m_script;
    QTcpServer m_server;
    std::unique_ptr<QTcpSocket> m_peer;
    QByteArray m_input;
    QByteArray m_pending;
    QByteArray m_outgoing;
    QRandomGenerator m_random;
};

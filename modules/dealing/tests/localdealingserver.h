#pragma once

// The local dealing server's worker in its helper process on two free loopback ports, as the
// dealing tests run it: the game-mode servers record naming it, and quotes it is told to send.

#include "api/transportconfig.h"
#include "testsupport/freeport.h"

#include <QByteArray>
#include <QProcess>
#include <QStringList>
#include <QTest>

#include <cstring>

namespace DealingTest {

class LocalDealingServer
{
public:
    LocalDealingServer() { std::memset(&m_config, 0, sizeof m_config); }
    ~LocalDealingServer() { Stop(); }
    LocalDealingServer(const LocalDealingServer&) = delete;
    LocalDealingServer& operator=(const LocalDealingServer&) = delete;

    // False when the program does not start or does not say it is ready within 15 s.
    bool Start(const QString& program)
    {
        const int dataPort = ZqTest::FreePort();
        const int dealerPort = ZqTest::FreePort();
        m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_process.start(program, { QString::number(dataPort), QString::number(dealerPort) });
        if (!m_process.waitForStarted(10000))
            return false;
        QByteArray output;
        if (!QTest::qWaitFor(
                [&] { return (output += m_process.readAllStandardOutput()).contains("ready"); }, 15000))
            return false;
        for (char* host : { m_config.dataHostFirst, m_config.dataHostSecond, m_config.dealerHostFirst,
                 m_config.dealerHostSecond })
            std::strcpy(host, "127.0.0.1");
        m_config.dataPortFirst = m_config.dataPortSecond = dataPort;
        m_config.dealerPortFirst = m_config.dealerPortSecond = dealerPort;
        return true;
    }

    void Stop()
    {
        if (m_process.state() == QProcess::NotRunning)
            return;
        m_process.terminate();
        m_process.waitForFinished(5000);
    }

    // The servers record of ZQ_GAME_MODE_ON that names the helper.
    TransportConfig& Config() { return m_config; }

    // The helper quotes the instrument at the price; false when it does not confirm within 10 s.
    bool Quote(const QByteArray& name, double price, int precision)
    {
        m_process.write(name + ' ' + QByteArray::number(price, 'f', precision) + '\n');
        QByteArray output;
        return QTest::qWaitFor(
            [&] { return (output += m_process.readAllStandardOutput()).contains("quoted " + name); }, 10000);
    }

private:
    QProcess m_process;
    TransportConfig m_config;
};

} // namespace DealingTest

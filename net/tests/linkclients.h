#pragma once

#include "net/client/clientdealing.h"
#include "net/client/clientnews.h"
#include "net/client/clientzqdrt.h"
#include "net/job/jobcheckenablehistory.h"
#include "net/job/jobcheckjobhistlist.h"
#include "net/job/jobconnectcontrol.h"
#include "net/job/jobdatacontrol.h"
#include "net/job/jobhellocontrol.h"
#include "net/job/jobstart.h"
#include "net/job/jobstop.h"
#include "net/job/jobswitchservercontrol.h"
#include "net/packet/textpacket.h"

#include <QStringList>
#include <stdexcept>

// Test links that speak a line protocol: every line is collected, a "." line ends a block.
template <class Base> class LineLink : public Base
{
public:
    template <class... Args>
    explicit LineLink(Args&&... args)
        : Base(std::forward<Args>(args)...)
        , m_packet(Communication::Buffer(std::string("\r\n")), Communication::Buffer())
    {
    }

    void ProcessBuffer() override
    {
        Communication::Buffer input;
        this->Read(input);
        bytesRead += static_cast<int>(input.GetSize());
        while (input.GetSize() > 0) {
            m_packet.Append(input);
            if (!m_packet.IsComplete())
                continue;
            const QString line = QString::fromStdString(m_packet.AcceptBuffer().ToString());
            if (line == "THROW")
                throw std::runtime_error("bad line");
            if (line == ".") {
                blocks << current.join('|');
                current.clear();
            } else {
                current << line;
            }
        }
    }
    void StartHistory() override { ++historyRuns; }
    void ErrorWork(int, const std::string& text) override { errors << QString::fromStdString(text); }
    void OnConnect() override
    {
        const bool wasConnected = this->IsConnected();
        Base::OnConnect();
        if (!wasConnected && this->IsConnected()) {
            ++connects;
            connectedPort = this->GetConnectedPort();
            if (!greeting.empty())
                this->Write(greeting);
        }
    }

    Communication::Job* ConnectJob() const { return this->m_jobConnect; }
    Communication::Job* StartJob() const { return this->m_jobStart; }
    Communication::Job* StopJob() const { return this->m_jobStop; }
    Communication::Job* DataJob() const { return this->m_jobData; }
    Communication::Job* ReturnJob() const { return this->m_jobSwitchServer; }
    Communication::Job* HistoryJob() const { return this->m_jobHistory; }
    Communication::Job* HelloJob() const { return this->m_jobHello; }

    QStringList blocks;
    QStringList current;
    QStringList errors;
    std::string greeting;
    int bytesRead = 0;
    int historyRuns = 0;
    int connects = 0;
    int connectedPort = 0;

private:
    Communication::TextPacket m_packet;
};

class NewsLink : public LineLink<Communication::ClientNews>
{
public:
    using LineLink::LineLink;
};

class QuoteLink : public LineLink<Communication::ClientZqdRT>
{
public:
    using LineLink::LineLink;
    Communication::Job* HistoryListJob() const { return m_jobHistoryList; }
};

class DealingLink : public LineLink<Communication::ClientDealing>
{
public:
    using LineLink::LineLink;
    void CreatePingPacket(char* buffer, int& length) override
    {
        static const char ping[] = { 'P', 0, 1, '\r', '\n' };
        if (length < int(sizeof ping)) {
            length = 0;
            return;
        }
        std::copy(ping, ping + sizeof ping, buffer);
        length = sizeof ping;
    }
};

#pragma once

#include "api/mainwindowrecords.h"
#include "modules/transport/client/czlibpacket.h"
#include "modules/transport/client/reportdata.h"
#include "modules/transport/jobs/jobmanager.h"
#include "net/client/clientzqdrt.h"
#include "net/packet/buffer.h"

#include <QString>
#include <atomic>

struct ListLine;
class listNodes;
class oneUnitHist;

// The common part of the quote and history server clients: the receive path cut into CR LF
// lines, the line utilities, the job queue and the loading indicator. Runs on the worker thread
// except where an operation says otherwise.
class CommonTransportClient : public Communication::ClientZqdRT
{
public:
    CommonTransportClient(Communication::JobManager& jobs, Communication::SocketManager& sockets);
    ~CommonTransportClient() override;

    void ProcessBuffer() override;
    void pushDataFromSession(Communication::Buffer& buffer);
    void OnConnect() override;
    void OnDisconnect() override;
    void ErrorWork(int, const std::string&) override { }

    virtual QString GetConnectionStatusDescription() const = 0;
    virtual int GetConnectionStatus() const;
    virtual int getPercentLoad(const reportData* report) const;
    virtual int getCountHistJob() const = 0;

    // Safe from any thread.
    void addJob(zqBaseJob* job) { m_jobs.AddJob(job); }
    void delJobForName(const coreNameInstrument& key) { m_jobs.DeleleJobByName(key); }
    void clearJobs();
    void setNewCurrJob() { m_jobs.SetNewCurrJob(); }
    void markCurrentJobDone() { m_jobs.MarkCurrentJobDone(); }
    bool ifJobExists(const coreNameInstrument& key) const { return m_jobs.IfJobExists(key); }
    int DeleleAllDropCommand() { return m_jobs.DeleleAllDropCommand(); }
    bool IsEmptyJobList() const { return m_jobs.IsEmpty(); }
    transport::JobManager& jobs() { return m_jobs; }

    int protocolState() const { return m_protocolState.load(); }
    int serverState() const { return m_serverState.load(); }

    void fillReportData(reportData* report, bool unused, bool reset);
    void UpdateMainWindowStatusBar(const mwiUpdateStatusBar& record);
    void FreeStatusBarResource();

    // Line utilities.
    int getLenOneString(const char* data, unsigned length, unsigned* next, char delimiter = '\n') const;
    bool testOkRecive(const char* line, unsigned length) const;
    bool testBADRecive(const char* line, unsigned length) const;
    bool testEndCommand(const char* line, unsigned length) const;
    int getCountFieldInCommand(const char* line, unsigned length) const;
    int getCharForStr(const char* text, int* position, char* out, int max, char delimiter, bool* found) const;
    void SBcopyStrToBuf(const char* line, unsigned length, char* out, unsigned size) const;
    double ConvertStringToDouble(const char* text) const;
    int64_t getTimeFromStr(const char* time, const char* date) const;
    const char* getStrData(char letter) const;

    // Received × 100 / expected, within 0-100; 0 when nothing is expected.
    static int percentOf(int64_t received, int64_t expected);

protected:
    // Hands every complete line to handleLine until a line has no handler; removes the lines
    // taken from the receive buffer. False when a line past the bound restarted the link.
    bool processPackage();
    // One line with its line end; false when the current state has no handler.
    virtual bool handleLine(const char* line, unsigned length) = 0;
    // Called at every line start; answers false to wait for more bytes.
    virtual bool atLineStart(int offset);
    // The server's greeting: OK is answered with the user's login and moves to loginState;
    // anything else is logged as failure and fails the link.
    bool handShake(const char* line, unsigned length, int loginState, const QString& failure);
    // An instrument line of the list answer, cut at blanks; false when its name may not
    // stand in a command.
    bool readListLine(const char* line, unsigned length, ListLine& out) const;
    void setProtocolState(int state) { m_protocolState.store(state); }
    void setServerState(int state) { m_serverState.store(state); }
    CZLibPacket& receiveBuffer() { return m_packet; }
    void log(int type, int level, const QString& text) const;
    // The base connect; true, with the address logged under `client`, when this made the connection.
    bool ConnectLogged(const char* client);
    // The base disconnect; true, with the address logged under `client`, when a connection went.
    bool DisconnectLogged(const char* client);
    // Marks the history job running and writes its query; false, with the job done and the
    // failure logged under `client`, for an instrument the registry does not know or a period
    // without a server name.
    bool startHistoryJob(
        oneUnitHist& job, const listNodes& registry, const char* client, char (&query)[1000]) const;
    void LogDropped(const QString& text) const override { log(1, 4, text); }
    reportData& report() { return m_report; }
    void refreshStatusBar(bool reset = false) { fillReportData(&m_report, false, reset); }

    transport::JobManager m_jobs;

private:
    void clearStatusBar();
    // Drops what is held and restarts the link after its wait.
    void refuseLine();

    std::atomic<int> m_serverState { 2 };
    reportData m_report;
    std::atomic<int> m_protocolState { 1 };
    CZLibPacket m_packet;
    Communication::Buffer m_received;
    // The record last handed to the status bar, so that an unchanged one is not posted again.
    mwiUpdateStatusBar m_lastStatus {};
    bool m_statusShown = false;
    char m_lastPeriod = 0;
    int32_t m_lastMinutes = 0;
    char16_t m_lastName[256] = {};
};

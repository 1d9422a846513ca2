/*
 * Runs the dialogue with the history server as a state machine driven by received lines.
 * handleLine picks the handler by the protocol state: handshake, login answer, instrument list,
 * period list, then bars. pushClients drives the other side: it opens the link when jobs wait,
 * starts the next job once the state is Working and no query is out, and closes the link when no
 * jobs are left. The server state keeps queries apart: startJob sets QueryRunning, and the end or
 * BAD line of the answer sets Idle again.
 */
#include "modules/transport/client/historyclient.h"

#include "modules/transport/client/linefields_p.h"
#include "modules/transport/context/linkmodulestate.h"
#include "modules/transport/delivery/deliveryobject.h"
#include "modules/transport/delivery/showinstatusbarevent.h"
#include "net/job/jobmanager.h"
#include "net/socket/zqsocketexception.h"
#include "net/thread/mutexlocker.h"
#include "net/thread/workingthreadchildmanager.h"

#include <cstring>
#include <string>

namespace {

// A bzip2 stream opens with "BZh" and its block size digit.
bool startsCompressed(const char* data, int length, bool& incomplete)
{
    static const char magic[] = "BZh";
    incomplete = false;
    // Only the bytes at hand are compared: "BZ" stays a possible start, while "US" is ruled out at
    // once. With no bytes at all the comparison matches too and the result is incomplete.
    const int n = std::min(length, 3);
    if (std::memcmp(data, magic, static_cast<size_t>(n)) != 0)
        return false;
    // "BZh" alone could still be text, so the decision waits for the fourth byte: "BZh9" opens a
    // stream, "BZh0" does not.
    if (length < 4) {
        incomplete = true;
        return false;
    }
    return data[3] >= '1' && data[3] <= '9';
}

} // namespace

HistoryClient::HistoryClient(Communication::JobManager& jobs, Communication::SocketManager& sockets)
    : CommonTransportClient(jobs, sockets)
    , m_registry(nullptr)
{
}

HistoryClient::~HistoryClient() = default;

void HistoryClient::addJobForHist(const CORE_OBJECT_SYSTEM& owner, const coreDataRequest* request)
{
    m_jobs.AddJobForHistory(owner, request);
}

void HistoryClient::delJobFromList(const CORE_OBJECT_SYSTEM& owner, const coreNameInstrument& key)
{
    m_jobs.DelJobFromList(owner, key);
}

void HistoryClient::onChangeDesktop()
{
    // Taken before the link is looked at, so that the test and the disconnect happen under one
    // lock.
    Communication::MutexLocker lock(GetJobManager().GetMutex());
    if (!IsConnected())
        return;
    OnDisconnect();
    // OnDisconnect returns early when DisconnectLogged answers false; this call posts the status
    // in that case too.
    updateConnectionInfo();
}

void HistoryClient::updateConnectionInfo()
{
    DeliveryObject::spostEvent(new ShowInStatusBarEvent(ComponentHistoryLink, ImportanceMinor,
        static_cast<ConnectionStatus>(GetConnectionStatus()), GetConnectionStatusDescription()));
}

// False means that the current state has no handler for received lines.
bool HistoryClient::handleLine(const char* line, unsigned length)
{
    switch (protocolState()) {
    case Greeting:
        handShake(line, length, LoginSent, QStringLiteral("Hist : HandShake - Bad"));
        return true;
    case LoginSent:
        autoRizate(line, length);
        return true;
    case ReceivingList:
        getList(line, length);
        return true;
    case PeriodQuery:
        getIntTicker(line, length);
        return true;
    case Working:
        getDataCurrency(line, length);
        return true;
    default:
        return false;
    }
}

// Decides whether the text at offset may be read as a line now. Only a plain buffer with a query
// running is examined; once startCompressed has switched the mode, the first test lets the
// unpacked lines through.
bool HistoryClient::atLineStart(int offset)
{
    // The server may answer a query with its bars as one bzip2 stream.
    if (protocolState() != Working || serverState() != QueryRunning
        || receiveBuffer().mode() != CZLibPacket::Plain)
        return true;
    bool incomplete = false;
    const char* at = receiveBuffer().data() + offset;
    const int rest = receiveBuffer().length() - offset;
    if (startsCompressed(at, rest, incomplete)) {
        // A damaged stream has lost the bars of the running query, so the link is given up instead
        // of reading on.
        if (!receiveBuffer().startCompressed(offset)) {
            log(1, 4, QStringLiteral("Hist : compressed data - Bad"));
            OnError();
            return false;
        }
        return true;
    }
    // False here means fewer than four bytes that still fit the stream's opening: taken as text
    // now, the start of a stream would be lost.
    return !incomplete;
}

void HistoryClient::autoRizate(const char* line, unsigned length)
{
    // A refused login fails the link, as on the quote link: going on would only end every job
    // without data.
    if (testBADRecive(line, length)) {
        log(1, 4, QStringLiteral("Hist : HistoryClient::autoRizate - Bad"));
        Refused();
        return;
    }
    // Must come before updateConnectionInfo, which reads IsSessionUp to choose the status and the
    // address shown.
    SessionUp();
    updateConnectionInfo();
    Write("OPT\r\nkeepalive=1200\r\n.\r\n");
    // An OK line answering OPT arrives in this state as well; getList skips OK lines, so it does
    // no harm to the list.
    setProtocolState(ReceivingList);
    Write("LIST\r\n");
    log(0, 2, QStringLiteral("Hist - authorization ok."));
}

// Takes one line of the LIST answer. The end line and a BAD line both lead on to the period query,
// so a refused list does not stop the login sequence.
void HistoryClient::getList(const char* line, unsigned length)
{
    if (testOkRecive(line, length))
        return;
    const bool bad = testBADRecive(line, length);
    if (bad || testEndCommand(line, length)) {
        setProtocolState(PeriodQuery);
        m_periodQueryIndex = 0;
        if (bad)
            log(1, 4, QStringLiteral("Hist : List commnd - Bad"));
        setIntTicker();
        return;
    }
    try {
        ListLine item;
        const bool named = readListLine(line, length, item);
        // A line without a precision is refused here, as are a name or description above 100
        // characters and more than 5 side letters.
        if (!named || !item.hasPrecision || item.name.size() > 100 || item.sides.size() > 5
            || item.info.size() > 100) {
            log(1, 4, QStringLiteral("Hist : LIST bad format"));
            return;
        }
        // One node is added for each side letter: a line with the sides "BA" gives two nodes that
        // share name, description and precision.
        for (const char side : item.sides)
            m_registry.addNode(std::unique_ptr<nodeList>(new nodeList(
                item.name.c_str(), getStrData(side), item.info.c_str(), item.digits, NodeListed)));
    } catch (...) {
        // A line that throws is logged and lost; the state is unchanged, so the next list line is
        // still read.
        log(1, 4, QStringLiteral("HistoryClient::getList"));
    }
}

// Sends one INT query, for the instrument at m_periodQueryIndex, which getList has just set to 0.
// Nothing is sent when the registry has no name at that index.
void HistoryClient::setIntTicker()
{
    std::string name;
    if (m_registry.nameAt(m_periodQueryIndex, name))
        Write("INT " + name + "\r\n");
    setProtocolState(PeriodQuery);
}

// Takes one line of the INT answer, "name side period time date". Name and side are read only to
// reach the period, which goes to the registry without them. The end line or a BAD line makes the
// client ready for jobs.
void HistoryClient::getIntTicker(const char* line, unsigned length)
{
    if (testOkRecive(line, length))
        return;
    const bool bad = testBADRecive(line, length);
    if (bad || testEndCommand(line, length)) {
        setProtocolState(Working);
        if (bad)
            log(1, 4, QStringLiteral("Hist : Int commnd - Bad"));
        return;
    }
    char text[1024];
    SBcopyStrToBuf(line, length, text, sizeof text);
    char name[101], side[6], server[101], time[101], date[101];
    int at = 0;
    bool found = false;
    bool ok;
    // Here the name is two words. Reading starts at 0, so "KM ABC B ..." gives the words "KM" and
    // "ABC" and the name "KM_ABC"; two words of at most 20 characters fit the buffer easily.
    if (std::strncmp(text, "KM ", 3) == 0) {
        char first[21], second[21];
        ok = getCharForStr(text, &at, first, 20, ' ', &found) == 0 && found
            && getCharForStr(text, &at, second, 20, ' ', &found) == 0 && found;
        if (ok)
            std::snprintf(name, sizeof name, "%s_%s", first, second);
    } else {
        ok = getCharForStr(text, &at, name, 100, ' ', &found) == 0 && found;
    }
    // The date must be closed by the carriage return, so a line cut short by the 1024 byte buffer
    // fails here.
    ok = ok && getCharForStr(text, &at, side, 5, ' ', &found) == 0 && found
        && getCharForStr(text, &at, server, 100, ' ', &found) == 0 && found
        && getCharForStr(text, &at, time, 100, ' ', &found) == 0 && found
        && getCharForStr(text, &at, date, 100, '\r', &found) == 0 && found;
    time_period period;
    // ok has to be tested first: after a failed field the buffers behind it were never filled.
    if (!ok || getTimeFromStr(time, date) < 0 || convertServerInterval(server, period) != 0) {
        log(1, 4, QStringLiteral("Hist : Int commnd disassemble - Bad"));
        return;
    }
    m_registry.addIntervalAllClient(period);
}

// Takes one line of a query's answer. The end line and a BAD line both free the client for the
// next job; any other line is read as a bar and handed to the job manager.
void HistoryClient::getDataCurrency(const char* line, unsigned length)
{
    if (testOkRecive(line, length))
        return;
    if (testBADRecive(line, length)) {
        log(1, 4, QStringLiteral("Hist : Data recive - Bad"));
        // Without Idle, pushClients would never start another job on this link.
        setServerState(Idle);
        markCurrentJobDone();
        refreshStatusBar();
        return;
    }
    if (testEndCommand(line, length)) {
        setServerState(Idle);
        markCurrentJobDone();
        refreshStatusBar();
        FreeStatusBarResource();
        return;
    }
    try {
        coreCalcDpa point;
        BarFields bar;
        // The quick reading in place comes first. Minus one stands both for a line it cannot read
        // and for a bad time, and either way the general reading below decides.
        const int64_t plainTime = bar.read(line, length) ? getTimeFromStr(bar.time, bar.date) : -1;
        if (plainTime >= 0) {
            point.time = plainTime;
            point.open = bar.values[0];
            point.high = bar.values[1];
            point.low = bar.values[2];
            point.close = bar.values[3];
            point.volume = bar.values[4];
        } else {
            // Fields 0 to 2 are name, side and period; 3 and 4 are time and date, 5 to 9 the
            // numbers.
            const LineFields fields(line, length);
            const int64_t time = getTimeFromStr(fields[3], fields[4]);
            if (time < 0) {
                // A bar without a valid time cannot be placed in the series: it is dropped.
                log(1, 4,
                    QStringLiteral("Hist : Data commnd disassemble - Bad ")
                        + QString::fromLocal8Bit(fields[3]) + QLatin1Char(' ')
                        + QString::fromLocal8Bit(fields[4]));
                return;
            }
            point.time = time;
            point.open = ConvertStringToDouble(fields[5]);
            point.high = ConvertStringToDouble(fields[6]);
            point.low = ConvertStringToDouble(fields[7]);
            point.close = ConvertStringToDouble(fields[8]);
            point.volume = ConvertStringToDouble(fields[9]);
        }
        m_jobs.GetDataCurrency(point);
        refreshStatusBar();
    } catch (...) {
        log(1, 4, QStringLiteral("Hist : Data line dropped: ") + QString::fromLocal8Bit(line, int(length)));
    }
}

void HistoryClient::StartHistory()
{
    pushClients();
}

// Moves the job queue on by one step. Answers 1 when the client was just started, otherwise what
// IsCurrentJob says on a connected link, and 0 when there is nothing to run or the jobs were
// cleared after an error.
int HistoryClient::pushClients()
{
    if (m_jobs.IsEmpty()) {
        // The link is closed only from Working; a login under way is left to finish first.
        if (IsConnected() && protocolState() == Working)
            StopClient();
        return 0;
    }
    if (GetStateWork() != StateWorking) {
        StartClient();
        return 1;
    }
    if (IsConnected() && protocolState() == Working && serverState() != QueryRunning) {
        try {
            if (!m_jobs.HistoryPushClients([this](oneUnitHist& job) { startJob(job); },
                    [this](bool reset) { refreshStatusBar(reset); }))
                return 0;
        } catch (const Communication::ZqSocketException&) {
            log(1, 4, QStringLiteral("ZqSocketException exception, <HistoryClient::pushJobs>"));
            clearJobs();
            return 0;
        } catch (...) {
            log(1, 4, QStringLiteral("RemoteSessionException exception, <HistoryClient::pushJobs>"));
            clearJobs();
            return 0;
        }
    }
    return IsConnected() ? m_jobs.IsCurrentJob() : 0;
}

void HistoryClient::startJob(oneUnitHist& job)
{
    char query[1000];
    if (!startHistoryJob(job, m_registry, "Hist", query))
        return;
    // Set before the query goes out, because atLineStart looks for a compressed answer only while
    // QueryRunning is set.
    setServerState(QueryRunning);
    Write(query);
    refreshStatusBar(true);
}

void HistoryClient::OnConnect()
{
    if (!ConnectLogged("HistoryClient"))
        return;
    setServerState(Idle);
    updateConnectionInfo();
}

void HistoryClient::OnDisconnect()
{
    if (!DisconnectLogged("HistoryClient"))
        return;
    // The rest of the running job's bars cannot arrive on this link any more, so the job is ended
    // here.
    markCurrentJobDone();
    m_periodQueryIndex = 0;
    setServerState(Idle);
    updateConnectionInfo();
}

int HistoryClient::GetConnectionStatus() const
{
    if (IsSessionUp())
        return 2;
    // 3 marks a link that is down because no jobs wait, 0 one that is down although jobs do.
    return m_jobs.IsEmpty() ? 3 : 0;
}

QString HistoryClient::GetConnectionStatusDescription() const
{
    if (IsSessionUp())
        return QString::fromStdString(GetConnectedAddress());
    LinkModuleState* state = LinkModuleState::Instance();
    return state ? state->tr("Tra0059") : QStringLiteral("Tra0059");
}

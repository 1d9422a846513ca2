/*
 * Keeps the quote link: it logs in, reads the instrument list, subscribes to what the program's
 * subscribers want and spreads the quotes received. Subscribe and unsubscribe calls record the
 * wish in m_subscriptions and m_registry and queue command jobs, which pushClients starts on the
 * link. write notes in m_answers which answers each command will bring, and getDataCurrency takes
 * them off in the same order, so the front entry tells what a received line means. After a lost
 * link the wishes stay marked, and requAllInstrument sends them again at the end of the next list.
 */
#include "modules/transport/client/realtimeclient.h"
#include "common/utf16/fixedutf16.h"
#include "modules/transport/periods/keytext.h"

#include "api/transportmessages.h"
#include "modules/transport/client/linefields_p.h"
#include "modules/transport/context/linkmodulestate.h"
#include "modules/transport/delivery/csendmessge.h"
#include "modules/transport/delivery/deliveryobject.h"
#include "modules/transport/delivery/showinstatusbarevent.h"

#include <cstring>
#include <exception>
#include <string>

namespace {

std::string keyName(const coreNameInstrument& key)
{
    return PackedLocal8Bit(key.name, 255);
}

char keySide(const coreNameInstrument& key)
{
    // A key with an empty type counts as side 'B'.
    return key.type[0] ? key.type[0] : 'B';
}

std::string keyLine(const coreNameInstrument& key)
{
    return keyName(key) + ' ' + keySide(key) + "\r\n";
}

// The periods offered for every listed instrument.
const std::vector<time_period>& listedPeriods()
{
    // Built once, on the first call, and shared by every listed instrument afterwards.
    static const std::vector<time_period> periods = { time_period('I', 0, 0), time_period('I', 1, 0),
        time_period('I', 5, 0), time_period('I', 10, 0), time_period('I', 60, 0), time_period('I', 180, 0),
        time_period('D', 0, 0), time_period('M', 0, 0), time_period('Y', 0, 0) };
    return periods;
}

// Rounds to float precision and back, so 16777217 becomes 16777216. Quote prices and volumes pass
// through it; daily and history values do not.
double single(double value)
{
    return static_cast<double>(static_cast<float>(value));
}

} // namespace

// The version stays "0.5" until options has read an answer. From "0.6" on, quotes carry a volume
// and the ELST command is sent.
RealTimeClient::RealTimeClient(Communication::JobManager& jobs, Communication::SocketManager& sockets)
    : CommonTransportClient(jobs, sockets)
    , m_version("0.5")
    , m_registry("trNode.dat")
{
}

RealTimeClient::~RealTimeClient() = default;

// Sends a command and queues the answers it will bring: first the OK line, then the data block
// closed by an end line. The commands must be written in the order in which the server answers
// them, or the front of m_answers no longer fits the lines. Zero means that nothing is awaited.
void RealTimeClient::write(const char* text, int answer, int block)
{
    Write(text);
    if (answer)
        m_answers.addWaitEvent(answer);
    if (block)
        m_answers.addWaitEvent(block);
}

bool RealTimeClient::handleLine(const char* line, unsigned length)
{
    switch (protocolState()) {
    case Greeting:
        if (handShake(line, length, LoginSent, QStringLiteral("Rt - <Handshake - Error!!!!>")))
            log(1, 0, QStringLiteral("Handshake - Ok."));
        return true;
    case LoginSent:
        autoRizate(line, length);
        return true;
    case ListRequested:
        options(line, length);
        return true;
    case ReceivingList:
        getList(line, length);
        return true;
    case Working:
        getDataCurrency(line, length);
        return true;
    default:
        return false;
    }
}

// Handles the answer to the login. After a refusal no LIST is sent and the state does not move on.
void RealTimeClient::autoRizate(const char* line, unsigned length)
{
    if (testBADRecive(line, length)) {
        log(1, 4, QStringLiteral("Rt - bad login or password !!!"));
        Refused();
        log(1, 4, QStringLiteral("Rt - bad login or password !!!"));
        return;
    }
    log(0, 2, QStringLiteral("Rt - authorization ok."));
    SessionUp();
    updateConnectionInfo();
    setProtocolState(ListRequested);
    Write("LIST\r\n");
    // Marks the nodes kept from before. List lines add their nodes as NodeListed, and
    // removeNotServerInstruments runs at the end of the list, so the marking has to come before
    // the first list line is handled.
    m_registry.setTypeForAll(NodeNotConfirmed);
}

// Settles the version from the first line received after the login: OK gives 0.6, BAD gives 0.5,
// any other line leaves it as it was. The state moves on in each case, so this runs once per
// login.
void RealTimeClient::options(const char* line, unsigned length)
{
    if (testOkRecive(line, length)) {
        m_version.inicData("0.6");
        log(1, 0, QStringLiteral("Rt - set version 0.6"));
    } else if (testBADRecive(line, length)) {
        m_version.inicData("0.5");
        log(1, 0, QStringLiteral("Rt - set version 0.5"));
    }
    setProtocolState(ReceivingList);
    Write("OPT\r\nprotocol-version=0.6\r\n.\r\n");
}

// Takes one line of the instrument list. A BAD answer tells the list subscribers and gives the
// link up, while the end line turns the finished list into subscriptions.
void RealTimeClient::getList(const char* line, unsigned length)
{
    if (testOkRecive(line, length))
        return;
    if (testBADRecive(line, length)) {
        log(1, 4, QStringLiteral("RT : List - Bad"));
        m_listSubscribers.Pe_SendMessageNoData(ZQTR_LIST_INSTRUMENT_CHANGED);
        OnError();
        return;
    }
    if (testEndCommand(line, length)) {
        m_registry.removeNotServerInstruments();
        log(1, 0, QStringLiteral("List recived - Ok"));
        // Set for good: from now on SubscribeSymbolList answers a new subscriber at once.
        m_listReceived.store(true);
        // Needs the finished list, since subscribeListed refuses keys that are not in it. The
        // commands sent here are answered in the Working state set next.
        requAllInstrument();
        setProtocolState(Working);
        m_registry.sortNodes();
        m_listSubscribers.Pe_SendMessageNoData(ZQTR_LIST_INSTRUMENT_CHANGED);
        return;
    }
    try {
        ListLine item;
        const bool named = readListLine(line, length, item);
        // Only instruments with an M among their first four side letters are taken: "BAM" passes,
        // "BA" is skipped without a log entry. Empty sides are skipped the same way.
        if (item.sides.substr(0, 4).find_first_of("Mm") == std::string::npos)
            return;
        if (!named) {
            log(1, 4, QStringLiteral("RT : List - bad instrument name"));
            return;
        }
        // Two decimals are assumed when the line gives no precision.
        const int precision = item.hasPrecision ? item.digits : 2;
        std::unique_ptr<nodeList> node(
            new nodeList(item.name.c_str(), getStrData('M'), item.info.c_str(), precision, NodeListed));
        m_registry.addNode(std::move(node), listedPeriods());
    } catch (...) {
        log(1, 4, QStringLiteral("Rt - <RealTimeClient::getList Unknown throw>"));
        OnError();
    }
}

// Takes one line in the Working state. OK, BAD and end lines move the queue of awaited answers;
// all others are data, read according to the entry at its front.
void RealTimeClient::getDataCurrency(const char* line, unsigned length)
{
    if (testOkRecive(line, length)) {
        m_answers.removeFirst();
        return;
    }
    if (testBADRecive(line, length)) {
        log(1, 4, QStringLiteral("Data recived - bad"));
        // After a refusal the remaining entries are dropped together and the current job ends
        // without further data.
        m_answers.inicData();
        markCurrentJobDone();
        refreshStatusBar();
        return;
    }
    if (testEndCommand(line, length)) {
        // An end line counts only when a data block is at the front. For a history job the queue
        // is OK, OK, history: two OK lines uncover the history entry, its end line empties the
        // queue, and only then is the job done.
        if (m_answers.isPointState()) {
            m_answers.removeFirst();
            if (m_answers.getWaitAnswer() == 0)
                markCurrentJobDone();
            refreshStatusBar();
        }
        FreeStatusBarResource();
        return;
    }
    try {
        // History is told by the queue, the other two by their length: a quote has at most six
        // fields, "name side time date price volume", while a daily line has fourteen.
        if (m_answers.getWaitAnswer() == AnswerHistory)
            getHistData(line, length);
        else if (getCountFieldInCommand(line, length) < 7)
            strToDigView(line, length);
        else
            strToDigViewDay(line, length);
    } catch (const std::exception& e) {
        log(1, 4,
            QStringLiteral("Rt - Error (%1) %2 : recive data - Bad")
                .arg(QString::fromLocal8Bit(e.what()),
                    QString::fromLocal8Bit(line, static_cast<int>(length))));
        // An exception while a data line is read gives up the link, not just the line.
        OnError();
    } catch (...) {
        log(1, 4,
            QString::fromLocal8Bit(line, static_cast<int>(length))
                + QStringLiteral(" RT : recive data - Bad"));
        OnError();
    }
}

// Applies one quote to the registry and to the subscribers. Answers 0 when it was applied and 1
// when it was dropped; a missing name, side or date also calls OnError.
int RealTimeClient::strToDigView(const char* line, unsigned length)
{
    const LineFields fields(line, length);
    if (!fields.has(0)) {
        log(1, 4, QStringLiteral("Rt : LAST - bad name quote"));
        OnError();
        return 1;
    }
    if (!fields.has(1)) {
        log(1, 4, QStringLiteral("Rt : LAST - bad type quote"));
        OnError();
        return 1;
    }
    if (!fields.has(2)) {
        log(1, 4, QStringLiteral("Rt : LAST - bad time format"));
        return 1;
    }
    if (!fields.has(3)) {
        log(1, 4, QStringLiteral("Rt : LAST - bad date format"));
        OnError();
        return 1;
    }
    const int64_t time = getTimeFromStr(fields[2], fields[3]);
    // A quote without a price has nothing to apply.
    if (time < 0 || !fields.has(4))
        return 1;
    const double price = single(ConvertStringToDouble(fields[4]));
    // Below version 0.6, or without a sixth field, the quote counts with a volume of 1.
    const double volume
        = (m_version >= "0.6" && fields.has(5)) ? single(ConvertStringToDouble(fields[5])) : 1.0;
    const char side = fields[1][0];
    m_registry.upDateAll(fields[0], side, price, volume, time);
    m_subscriptions.updateAll(fields[0], side, price, volume, time);
    return 0;
}

// Applies one daily line: name, side, a field that is not used, time, date, open, high, low,
// close, volume, then time and date of the high and of the low. A bad line is logged and dropped,
// and the link stays up.
int RealTimeClient::strToDigViewDay(const char* line, unsigned length)
{
    const LineFields fields(line, length);
    if (!fields.has(2)) {
        log(1, 4, QStringLiteral("Rt : bad elst format"));
        return 1;
    }
    if (!fields.has(3)) {
        log(1, 4, QStringLiteral("Rt : time - bad format"));
        return 1;
    }
    if (!fields.has(4)) {
        log(1, 4, QStringLiteral("Rt : date - bad format"));
        return 1;
    }
    // The last field read is number 13, so fewer than 14 fields cannot fill the data.
    if (fields.count() < 14) {
        log(1, 4, QStringLiteral("Rt : bad elst format"));
        return 1;
    }
    zqtrElstData data;
    data.dayTime = getTimeFromStr(fields[3], fields[4]);
    data.highTime = getTimeFromStr(fields[10], fields[11]);
    data.lowTime = getTimeFromStr(fields[12], fields[13]);
    if (data.dayTime < 0 || data.highTime < 0 || data.lowTime < 0) {
        log(1, 4, QStringLiteral("Rt : date/time - bad format"));
        return 1;
    }
    data.open = ConvertStringToDouble(fields[5]);
    data.high = ConvertStringToDouble(fields[6]);
    data.low = ConvertStringToDouble(fields[7]);
    data.close = ConvertStringToDouble(fields[8]);
    data.volume = ConvertStringToDouble(fields[9]);
    m_registry.upDateElstData(fields[0], fields[1][0], data);
    return 0;
}

// Takes one line of a history answer, "name side time date price volume". The price becomes the
// close, while open, high and low stay zero from the initialisation. A missing volume counts as 1,
// and a bad time gives up the link.
int RealTimeClient::getHistData(const char* line, unsigned length)
{
    const LineFields fields(line, length);
    const int64_t time = getTimeFromStr(fields[2], fields[3]);
    if (time < 0) {
        log(1, 4, QStringLiteral("Rt : recive hist data - Bad"));
        OnError();
        return 0;
    }
    coreCalcDpa point {};
    point.time = time;
    point.close = ConvertStringToDouble(fields[4]);
    point.volume = fields.has(5) ? ConvertStringToDouble(fields[5]) : 1.0;
    if (m_jobs.AddCandleOne(point))
        refreshStatusBar();
    return 1;
}

void RealTimeClient::SubscribeSymbolList(const CORE_OBJECT_SYSTEM* subscriber)
{
    if (!subscriber)
        return;
    log(1, 0, QStringLiteral("Rt - list subscribe"));
    m_listSubscribers.AddSubscriber(subscriber);
    // The list is already there, so this subscriber alone is told; the others have had their
    // message.
    if (m_listReceived.load() && subscriber->m_if)
        DeliveryObject::spostEvent(new CSendMessge(ZQTR_LIST_INSTRUMENT_CHANGED, *subscriber));
}

void RealTimeClient::UnSubscribeSymbolList(const CORE_OBJECT_SYSTEM* subscriber)
{
    if (!subscriber)
        return;
    log(1, 0, QStringLiteral("Rt - list unsubscribe"));
    m_listSubscribers.DeleteSubscriber(subscriber);
}

// Tells the subscribers of one key about its connection: 0 is sent when the instrument is
// requested, 1 when it is dropped.
void RealTimeClient::sendConnectState(const coreNameInstrument& key, int stopped)
{
    coreStateConnect state {};
    state.state = stopped;
    m_subscriptions.Pe_SendMessageChangeConnect(key, state);
}

// Registers the subscriber, then looks at the instrument's status to see whether the server must
// be asked. The request is queued at once on a working link; otherwise it is left marked for the
// next login.
void RealTimeClient::SubscribeSymbolData(const CORE_OBJECT_SYSTEM* subscriber, const coreNameInstrument* key)
{
    if (!key) {
        log(1, 4, QStringLiteral("Error in RealTimeClient::SubscribeSymbolData <bad lpsSymbolNamePeriod>"));
        return;
    }
    CTransportValue* value = m_subscriptions.findClient(key, true);
    m_subscriptions.AddSubscriber(value, subscriber);
    const std::string name = keyName(*key);
    const int state = m_registry.addInterval(name.c_str(), keySide(*key), time_period(key->period));
    // The registry cannot take this instrument. The subscriber stays registered all the same, so
    // requAllInstrument tries the key again after the next list.
    if (state < 0) {
        sendConnectState(*key, 0);
        return;
    }
    // The instrument has been requested already or will be, so a refresh is enough to bring the
    // new subscriber current values.
    if (state == Subscribed || state == SubscribeWanted) {
        addElstInstrumentJob(key);
        return;
    }
    log(1, 0,
        QStringLiteral("Future REQU (subsribe) ") + Common::FixedUtf16Text(key->name, 255)
            + QString::asprintf(" %s %c %d", key->type, key->period.kind, key->period.lenPeriod));
    if (IsConnected() && protocolState() == Working) {
        addRequInstrumentJob(key);
        m_registry.setSubscribe(name.c_str(), keySide(*key), Subscribed);
        sendConnectState(*key, 0);
    } else {
        // requAllInstrument looks for this status at the end of the list and sends the request
        // then.
        m_registry.setSubscribe(name.c_str(), keySide(*key), SubscribeWanted);
    }
}

void RealTimeClient::UnSubscribeSymbolData(
    const CORE_OBJECT_SYSTEM* subscriber, const coreNameInstrument* key)
{
    if (!key)
        return;
    CTransportValue* value = m_subscriptions.findClient(key, false);
    if (!value)
        return;
    m_subscriptions.DelSubscriber(value, subscriber);
    const std::string name = keyName(*key);
    // DROP names only instrument and side, not the period, so it would also cut off subscribers of
    // other periods. It is sent only when none of them are left.
    if (m_subscriptions.subscriberCount(*key) > 0 || m_subscriptions.existClient(name.c_str(), keySide(*key)))
        return;
    addDropInstrumentJob(key);
    if (m_registry.findNodePeriod(key)) {
        m_registry.setSubscribe(name.c_str(), keySide(*key), NotSubscribed);
        sendConnectState(*key, 1);
    }
}

// Unpacks the request into a history job. A second request for a name that already has a job is
// ignored, as is a null one.
void RealTimeClient::addJobForHist(const CORE_OBJECT_SYSTEM& owner, const coreDataRequest* request)
{
    if (!request || ifJobExists(request->name))
        return;
    int64_t from, to;
    int32_t count, word;
    // The numbers lie packed in a byte array: from at 0, to at 8, count at 16 and one more word at
    // 20. Copying them out avoids any demand on alignment.
    std::memcpy(&from, request->rest + 0, 8);
    std::memcpy(&to, request->rest + 8, 8);
    std::memcpy(&count, request->rest + 16, 4);
    std::memcpy(&word, request->rest + 20, 4);
    char side[256];
    // The side is closed with a zero of its own, so the source needs none within its 255 bytes.
    std::memcpy(side, request->name.type, 255);
    side[255] = 0;
    addJob(new oneUnitHist(owner, keyName(request->name).c_str(), side, time_period(request->name.period),
        from, to, count, word));
}

void RealTimeClient::addRequInstrumentJob(const coreNameInstrument* key)
{
    if (key)
        addJob(new oneUnitCommand(*key, OpSubscribe));
}

void RealTimeClient::addDropInstrumentJob(const coreNameInstrument* key)
{
    if (key)
        addJob(new oneUnitCommand(*key, OpDrop));
}

void RealTimeClient::addElstInstrumentJob(const coreNameInstrument* key)
{
    if (key)
        addJob(new oneUnitCommand(*key, OpRefresh));
}

void RealTimeClient::getListCountInterval(const coreNameInstrument* key, int* count) const
{
    if (key && count)
        *count = m_registry.getCountInterval(key);
}

// Without any intervals out is left untouched, count included, so the caller must set count
// beforehand.
void RealTimeClient::getListInterval(const coreNameInstrument* key, zqtrInterval* out) const
{
    if (!key || !out || !out->list || m_registry.getCountInterval(key) == 0)
        return;
    // count goes in as the caller gave it with the list and is replaced by the result.
    out->count = m_registry.getIntervals(key, out->list, out->count);
}

void RealTimeClient::updateConnectionInfo()
{
    DeliveryObject::spostEvent(new ShowInStatusBarEvent(ComponentQuoteLink, ImportanceMain,
        static_cast<ConnectionStatus>(GetConnectionStatus()), GetConnectionStatusDescription()));
}

QString RealTimeClient::GetConnectionStatusDescription() const
{
    if (IsSessionUp())
        return QString::fromStdString(GetConnectedAddress());
    LinkModuleState* state = LinkModuleState::Instance();
    // Without a module state the text's key is shown untranslated.
    return state ? state->tr("Tra0059") : QStringLiteral("Tra0059");
}

int RealTimeClient::getPercentLoad(const reportData* report) const
{
    return CommonTransportClient::getPercentLoad(report);
}

void RealTimeClient::StartHistory()
{
    pushClients();
}

// Nothing is started without a connection and the jobs stay queued. The protocol state is passed
// along because the job manager chooses the jobs to start.
void RealTimeClient::pushClients()
{
    if (!IsConnected())
        return;
    int drained = 0;
    m_jobs.RealTimePushClients(
        protocolState(), [this](zqBaseJob& job) { startJob(job); }, drained);
}

// The casts rely on kind() alone: JobCommand must be reported only by oneUnitCommand.
void RealTimeClient::startJob(zqBaseJob& job)
{
    if (job.kind() == JobCommand)
        startCommandJob(static_cast<oneUnitCommand&>(job));
    else
        startDataJob(static_cast<oneUnitHist&>(job));
}

void RealTimeClient::startCommandJob(oneUnitCommand& job)
{
    switch (job.operation()) {
    case OpRefresh:
        SendElstCommand();
        break;
    case OpDrop:
        setDropInstr(job.key());
        break;
    case OpSubscribe:
        requInstrument(job.key());
        break;
    }
    // A command job is done as soon as it is sent; its answers are followed in m_answers, not in
    // the job. That holds also when the instrument is no longer in the registry and nothing was
    // sent.
    job.setState(JobDone);
}

// Sends a history query. When startHistoryJob answers false nothing is written and m_answers is
// unchanged.
void RealTimeClient::startDataJob(oneUnitHist& job)
{
    char query[1000];
    if (!startHistoryJob(job, m_registry, "Rt", query))
        return;
    write("STOP\r\n", AnswerOk);
    // With the OK for STOP the queue now holds OK, OK, history, which is how getDataCurrency knows
    // the bars when they come.
    write(query, AnswerOk, AnswerHistory);
    setProtocolState(Working);
    refreshStatusBar(true);
}

// Ends a command sequence opened by STOP. From version 0.6 on, this adds OK, ELST block, OK, LAST
// block to the queue; before that only the last two. STAR queues nothing.
void RealTimeClient::writeRefreshTail()
{
    if (m_version >= "0.6")
        write("ELST\r\n", AnswerOk, AnswerElst);
    write("LAST\r\n", AnswerOk, AnswerLast);
    write("STAR\r\n");
}

void RealTimeClient::requInstrument(const coreNameInstrument& key)
{
    if (!m_registry.findNodePeriod(&key))
        return;
    write("STOP\r\n", AnswerOk);
    // REQU and its key line queue no answer; the one OK is expected after the closing dot.
    write("REQU\r\n");
    write(keyLine(key).c_str());
    write(".\r\n", AnswerOk);
    writeRefreshTail();
}

// Counterpart of requInstrument; it asks for LAST but not for ELST afterwards.
void RealTimeClient::setDropInstr(const coreNameInstrument& key)
{
    if (!m_registry.findNodePeriod(&key))
        return;
    write("STOP\r\n", AnswerOk);
    write("DROP\r\n");
    write(keyLine(key).c_str());
    write(".\r\n", AnswerOk);
    write("LAST\r\n", AnswerOk, AnswerLast);
    write("STAR\r\n");
}

void RealTimeClient::SendElstCommand()
{
    write("STOP\r\n", AnswerOk);
    writeRefreshTail();
}

// Requests the instruments of all subscribed keys in one REQU block, once the list has been read.
void RealTimeClient::requAllInstrument()
{
    write("STOP\r\n", AnswerOk);
    write("REQU\r\n");
    std::string lines;
    for (const coreNameInstrument& key : m_subscriptions.keys()) {
        const int before = m_registry.subscribeListed(key);
        // A key that the list does not hold is left out and its subscribers get no message.
        if (before < 0)
            continue;
        // Keys in another status add no line, so an instrument that is already subscribed is not
        // requested twice.
        if (before == NotSubscribed || before == SubscribeWanted)
            lines += keyLine(key);
        sendConnectState(key, 0);
    }
    if (!lines.empty()) {
        log(1, 0, QStringLiteral("REQU Command(1) for ") + QString::fromLocal8Bit(lines.c_str()));
        Write(lines);
    }
    // The block is closed even when no line was added, because REQU has been sent and would
    // otherwise stay open.
    write(".\r\n", AnswerOk);
    writeRefreshTail();
}

void RealTimeClient::OnConnect()
{
    if (!ConnectLogged("RealTimeClient"))
        return;
    // Entries left from an earlier link would be matched against the first answers of this one.
    m_answers.inicData();
    setServerState(0);
    updateConnectionInfo();
}

void RealTimeClient::OnDisconnect()
{
    if (!DisconnectLogged("RealTimeClient"))
        return;
    DeleleAllDropCommand();
    // Makes requAllInstrument request these instruments again after the next login.
    m_registry.changeSubscribeStatus(SubscribeWanted, true);
    m_jobs.OnDisconnect();
    log(1, 4, QStringLiteral("End job 3, <RealTimeClient::pushClients>"));
    // Sent without a key, unlike in sendConnectState: the message is not tied to one instrument,
    // as the whole link has gone.
    coreStateConnect state {};
    state.state = 1;
    m_subscriptions.Pe_SendMessageChangeConnect(state);
    updateConnectionInfo();
}

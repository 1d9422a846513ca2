/*
 * Serves quotes to one client over a line protocol with two separate states: a protocol state that
 * decides how a line is read, and a flow that STAR and STOP switch. After login the work state
 * runs single commands or hands over to a block state, which reads lines up to a dot and then
 * returns. Subscriptions are kept both by name in m_instruments and in m_ordered for output,
 * changed together under m_mutex. Quote updates are posted, not written directly, and go out only
 * while the flow runs; subscriptions and listings are served only while it is stopped.
 */
#include "modules/gameserver/server/rtserverconnection.h"

#include "modules/gameserver/server/rtserverconnection_p.h"
#include "modules/gameserver/store/gmsexceptions.h"
#include "modules/gameserver/store/rtcore.h"
#include "net/socket/socket.h"

#include <QMutexLocker>
#include <QString>

#include <exception>
#include <map>
#include <sstream>

namespace gms {

using GameServerModule::BeginsWith;

const char* const RtServerConnection::Greeting = "OK Forex game RT server v1.0.1\r\n";

RtServerConnection::RtServerConnection(Communication::JobManager& jobs, Communication::SocketManager& sockets,
    std::unique_ptr<Communication::Socket> socket, RtCore& store, const GameServerModule::Credentials& login)
    : LineServer(jobs, sockets, std::move(socket))
    , m_store(store)
    , m_login(login)
    , m_states(RtHandshake)
{
    m_states.AddState(std::make_shared<StateRtHandshake>(*this, m_states, RtHandshake));
    m_states.AddState(std::make_shared<StateREQU>(*this, m_states, RtRequ));
    m_states.AddState(std::make_shared<StateDROP>(*this, m_states, RtDrop));
    m_states.AddState(std::make_shared<StateHISN>(*this, m_states, RtHisn));
    m_states.AddState(std::make_shared<StateHIST>(*this, m_states, RtHist));
    m_states.AddState(std::make_shared<StateOpt>(*this, m_states, RtOpt));
    m_states.AddState(std::make_shared<StateRtWork>(*this, m_states, RtWork));
    m_states.SetState(RtHandshake);
}

RtServerConnection::~RtServerConnection()
{
    Detach();
}

// Gives the subscriptions back to the store, so that a finished client costs nothing there.
void RtServerConnection::Detach()
{
    QMutexLocker lock(&m_mutex);
    for (auto& entry : m_instruments) {
        // The listener goes first, so that the instrument no longer calls back into a connection
        // that is going away.
        entry.second->setListner(nullptr);
        try {
            m_store.removeInstrument(entry.second);
        } catch (const std::exception&) {
            // The store was cleared: the subscription went with it.
        }
    }
    // With both containers empty a second call does nothing, which matters because the destructor
    // runs this again after OnDisconnect.
    m_instruments.clear();
    m_ordered.clear();
}

void RtServerConnection::OnConnect()
{
    SetStateConnect(StateConnected);
    if (auto state = std::static_pointer_cast<CBaseStateRt>(m_states.GetCurrentState()))
        state->OnConnect();
}

void RtServerConnection::OnDisconnect()
{
    SetStateConnect(StateNotConnected);
    Detach();
    Release();
}

void RtServerConnection::OnStateConnect()
{
    Send(Greeting);
}

void RtServerConnection::OnLine(const std::string& line)
{
    if (auto state = std::static_pointer_cast<CBaseStateRt>(m_states.GetCurrentState()))
        state->OnRead(line);
}

void RtServerConnection::OnQuotesUpdated(
    const RtInstrument& instrument, const RtQuotes& quotes, const RtFields& fields)
{
    // Updates that come while the flow is stopped are dropped, not saved up for the next STAR.
    if (!IsStarted())
        return;
    std::string lines;
    for (char letter : { 'A', 'B', 'P', 'L', 'M' }) {
        // One line for each letter in the set, in this fixed order; %f writes six decimals, so
        // 1.25 goes out as 1.250000.
        if (fields.has_field(letter))
            lines += QString::asprintf(
                "%s %c %s %f\r\n", instrument.name().c_str(), letter, quotes.date().c_str(), quotes[letter])
                         .toStdString();
    }
    PostText(lines);
}

void RtServerConnection::CheckSubscribe(const std::vector<TextInstrument>& list) const
{
    for (const TextInstrument& item : list) {
        const RtFields wanted(item.letters);
        // Bits left after masking out the declared fields are fields the store does not declare:
        // with A and B wanted and only A declared, B remains and the block is refused.
        if ((wanted.bits() & ~m_store.declaredFields(item.name).bits()) != 0)
            throw BadFieldException("RtInstrument::subscribe()");
    }
}

void RtServerConnection::CheckUnsubscribe(const std::vector<TextInstrument>& list) const
{
    // Dry run of a DROP block: the map tracks, per name, the fields that would remain. emplace
    // keeps an existing entry, so a repeated name continues from there. With A and B subscribed, a
    // line dropping A leaves B, and a second line dropping A is refused.
    QMutexLocker lock(&m_mutex);
    std::map<std::string, unsigned> left;
    for (const TextInstrument& item : list) {
        const RtFields dropped(item.letters);
        auto it = m_instruments.find(item.name);
        // Names without a subscription are skipped, as Unsubscribe does nothing for them either.
        if (it == m_instruments.end())
            continue;
        auto remaining = left.emplace(item.name, it->second->fields().bits()).first;
        if ((dropped.bits() & ~remaining->second) != 0)
            throw BadFieldException("RtInstrument::subscribe()");
        remaining->second &= ~dropped.bits();
    }
}

void RtServerConnection::Subscribe(const std::string& name, const std::string& letters)
{
    if (IsStarted())
        return;
    QMutexLocker lock(&m_mutex);
    const RtFields fields(letters);
    auto it = m_instruments.find(name);
    if (it != m_instruments.end()) {
        it->second->subscribe(fields);
        return;
    }
    std::shared_ptr<RtInstrument> instrument = m_store.getBlankInstrument(name);
    try {
        instrument->subscribe(fields);
    } catch (...) {
        // The store has already handed the instrument out, so it is given back before the error
        // goes on.
        m_store.removeInstrument(instrument);
        throw;
    }
    m_instruments[name] = instrument;
    m_ordered.insert(instrument);
    // Set last, so that updates start only once the connection has recorded the instrument.
    instrument->setListner(this);
}

void RtServerConnection::Unsubscribe(const std::string& name, const std::string& letters)
{
    if (IsStarted())
        return;
    QMutexLocker lock(&m_mutex);
    auto it = m_instruments.find(name);
    if (it == m_instruments.end())
        return;
    std::shared_ptr<RtInstrument> instrument = it->second;
    instrument->unsubscribe(RtFields(letters));
    // The instrument stays while a field is left; when the last one is dropped, the steps of
    // Subscribe are undone with the listener first.
    if (!instrument->fields().empty())
        return;
    instrument->setListner(nullptr);
    m_store.removeInstrument(instrument);
    m_instruments.erase(it);
    m_ordered.erase(instrument);
}

void RtServerConnection::SendListInstruments()
{
    if (IsStarted())
        return;
    std::vector<std::string> lines;
    m_store.listInstruments(lines);
    std::string block = "OK\r\n";
    for (const std::string& line : lines)
        block += line + "\r\n";
    Send(block + ".\r\n");
}

// Lets the lister add lines for each subscribed instrument in the order of m_ordered, then sends
// them as one block closed by a dot. The lock covers only the gathering and is released before the
// send. While the flow runs, nothing is answered.
template <class Lister> void RtServerConnection::WriteLines(Lister lister)
{
    if (IsStarted())
        return;
    std::vector<std::string> lines;
    {
        QMutexLocker lock(&m_mutex);
        for (const std::shared_ptr<RtInstrument>& instrument : m_ordered)
            lister(*instrument, lines);
    }
    std::string block = "OK\r\n";
    for (const std::string& line : lines)
        block += line + "\r\n";
    Send(block + ".\r\n");
}

void RtServerConnection::WriteLastData()
{
    WriteLines(
        [](const RtInstrument& instrument, std::vector<std::string>& lines) { instrument.listLast(lines); });
}

void RtServerConnection::WriteElstData()
{
    WriteLines(
        [](const RtInstrument& instrument, std::vector<std::string>& lines) { instrument.listElst(lines); });
}

void RtServerConnection::SendOk()
{
    Send("OK\r\n");
}

void RtServerConnection::SendBad()
{
    Send("BAD\r\n");
}

void RtServerConnection::SendPoint()
{
    Send(".\r\n");
}

TextInstrument TextInstrument::Convert(const std::string& line)
{
    // Words are split at white space: "EURUSD ABP" gives the name EURUSD and the letters ABP. A
    // missing second word leaves the letters empty, and further words are ignored.
    std::istringstream words(line);
    TextInstrument instrument;
    words >> instrument.name >> instrument.letters;
    return instrument;
}

void StateRtHandshake::OnConnect()
{
    connection().OnStateConnect();
}

// The whole line must be the login: a longer name or password is not the configured one.
void StateRtHandshake::OnRead(const std::string& line)
{
    if (line == connection().login().loginLine()) {
        connection().SetAuthenticated();
        Ok();
        connection().SetMachineState(RtServerConnection::RtWork);
    } else if (!BeginsWith(line, "HELO")) {
        // A "HELO" before the login is let through without a reply; any other line gets BAD.
        Bad();
    }
}

void StateRtWork::OnRead(const std::string& line)
{
    // The block commands get no reply here; it comes with the dot that ends the block. An unknown
    // command is not answered at all.
    RtServerConnection& c = connection();
    if (BeginsWith(line, "LIST"))
        c.SendListInstruments();
    else if (BeginsWith(line, "OPT"))
        c.SetMachineState(RtServerConnection::RtOpt);
    else if (BeginsWith(line, "REQU"))
        c.SetMachineState(RtServerConnection::RtRequ);
    else if (BeginsWith(line, "DROP"))
        c.SetMachineState(RtServerConnection::RtDrop);
    else if (BeginsWith(line, "LAST"))
        c.WriteLastData();
    else if (BeginsWith(line, "ELST"))
        c.WriteElstData();
    else if (BeginsWith(line, "HISN"))
        c.SetMachineState(RtServerConnection::RtHisn);
    else if (BeginsWith(line, "HIST"))
        c.SetMachineState(RtServerConnection::RtHist);
    else if (BeginsWith(line, "STAR"))
        c.SetState(RtServerConnection::FlowStarted);
    else if (BeginsWith(line, "STOP")) {
        // The flow stops before the OK, but lines already posted can still go out after it.
        c.SetState(RtServerConnection::FlowStopped);
        Ok();
    }
}

// The block is checked as a whole before its "OK": a bad line answers "BAD" and changes
// nothing. Each block stands alone.
void StateBlockRt::OnRead(const std::string& line)
{
    if (!BeginsWith(line, ".")) {
        m_list.push_back(TextInstrument::Convert(line));
        return;
    }
    std::vector<TextInstrument> list;
    // Taken out before anything can raise, so a refused block leaves no lines behind for the next
    // one.
    list.swap(m_list);
    // Back to work before the check, so that a bad block ends the block state too.
    connection().SetMachineState(RtServerConnection::RtWork);
    // With the flow running the block is answered OK but neither checked nor applied.
    if (connection().IsStarted()) {
        Ok();
        return;
    }
    try {
        Check(list);
    } catch (const std::exception&) {
        Bad();
        throw;
    }
    Ok();
    for (const TextInstrument& instrument : list)
        Apply(instrument);
}

void StateREQU::Check(const std::vector<TextInstrument>& list) const
{
    connection().CheckSubscribe(list);
}

void StateREQU::Apply(const TextInstrument& instrument)
{
    connection().Subscribe(instrument.name, instrument.letters);
}

void StateDROP::Check(const std::vector<TextInstrument>& list) const
{
    connection().CheckUnsubscribe(list);
}

void StateDROP::Apply(const TextInstrument& instrument)
{
    connection().Unsubscribe(instrument.name, instrument.letters);
}

void StateHIST::OnRead(const std::string& line)
{
    // Lines before the dot are skipped, and the answer is an empty block: the OK with its closing
    // dot right after.
    if (!BeginsWith(line, "."))
        return;
    connection().SetMachineState(RtServerConnection::RtWork);
    Ok();
    Point();
}

void StateOpt::OnRead(const std::string& line)
{
    // Option lines are read and dropped; only the closing dot is answered.
    if (!BeginsWith(line, "."))
        return;
    connection().SetMachineState(RtServerConnection::RtWork);
    Ok();
}

} // namespace gms

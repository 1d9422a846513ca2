/*
 * Runs the news protocol for one client as a chain of states: login, language, charset,
 * keep-alive, history, then commands and live news. OnLine gives each line to the current state,
 * which calls back into the connection to change a setting or build a reply and then moves the
 * machine on. A refused line leaves the state as it was, so the client may try again. News from
 * the container take another path: they are encoded and posted, to be written later on the working
 * thread.
 */
#include "modules/gameserver/server/newsserver.h"

#include "modules/gameserver/news/newscore.h"
#include "modules/gameserver/server/newsserver_p.h"
#include "modules/gameserver/store/gmsexceptions.h"
#include "net/job/jobmanager.h"
#include "net/socket/socket.h"

#include <QMutexLocker>

#include <algorithm>
#include <vector>

namespace GameServerModule {

const char* const NewsServer::Greeting = "OK Forex game news server v0.0.1\r\n";

NewsServer::NewsServer(Communication::JobManager& jobs, Communication::SocketManager& sockets,
    std::unique_ptr<Communication::Socket> socket, gms::NewsCore& store, const Credentials& login)
    : LineServer(jobs, sockets, std::move(socket))
    , m_states(StateHandshake)
    , m_store(store)
    , m_login(login)
    , m_encoder(gms::Charset::WIN_1251)
{
    m_states.AddState(std::make_shared<NewsStateHandshake>(*this, m_states, StateHandshake));
    m_states.AddState(std::make_shared<NewsStateLanguage>(*this, m_states, StateLanguage));
    m_states.AddState(std::make_shared<NewsStateCharset>(*this, m_states, StateCharset));
    m_states.AddState(std::make_shared<NewsStateKeepAlive>(*this, m_states, StateKeepAlive));
    m_states.AddState(std::make_shared<NewsStateHistory>(*this, m_states, StateHistory));
    m_states.AddState(std::make_shared<NewsStateCommand>(*this, m_states, StateCommand));
    m_states.AddState(std::make_shared<NewsStateWork>(*this, m_states, StateWork));
    m_states.SetState(StateHandshake);
    SetKeepAlive(DefaultKeepAlive);
}

NewsServer::~NewsServer()
{
    Unsubscribe();
}

// Runs from the destructor, OnKill and OnDisconnect, so one connection can get here more than
// once, and also with a language chosen but no STAR sent. The container must therefore accept an
// unsubscribe from someone who is not subscribed.
void NewsServer::Unsubscribe()
{
    if (m_language.empty())
        return;
    try {
        m_store.getNewsContainer(m_language)->unsubscribe(this);
    } catch (const gms::BadLanguageException&) {
        // No container for the language: there is no subscription either.
    }
}

void NewsServer::OnKill()
{
    // The subscription goes first, so that the container stops calling a connection that is
    // closing.
    Unsubscribe();
    CloseConnection();
}

void NewsServer::OnConnect()
{
    SetStateConnect(StateConnected);
    if (auto state = std::static_pointer_cast<NewsState>(m_states.GetCurrentState()))
        state->OnConnect();
}

void NewsServer::OnDisconnect()
{
    SetStateConnect(StateNotConnected);
    Unsubscribe();
    Release();
}

void NewsServer::OnStateConnect()
{
    Send(Greeting);
}

void NewsServer::OnLine(const std::string& line)
{
    if (auto state = std::static_pointer_cast<NewsState>(m_states.GetCurrentState()))
        state->OnRead(line);
}

// Live news reach the connection whatever its state: "STOP" does not end the subscription.
void NewsServer::onNewsPosted(const gms::NewsHandle& news)
{
    // The work state is fetched by its id, not taken as the current one, since the other states
    // ignore news.
    if (auto state = std::static_pointer_cast<NewsState>(m_states.GetState(StateWork)))
        state->OnNews(news);
}

bool NewsServer::SetLanguage(const std::string& code)
{
    if (!m_store.isValidLanguage(code))
        return false;
    m_language = code;
    return true;
}

bool NewsServer::SetCharset(const std::string& name)
{
    if (!m_store.isValidCharset(name))
        return false;
    // News may be encoded on another thread, so the charset changes under the same lock that
    // Encode takes.
    QMutexLocker lock(&m_encoderMutex);
    m_encoder.setCharset(name);
    return true;
}

void NewsServer::SetKeepAlive(unsigned seconds)
{
    SetIdleLimit(std::chrono::seconds(KeepAliveLimit(seconds)));
}

void NewsServer::ApplyLimits(const Communication::ServerLimits& limits)
{
    // The base call would set the factory's idle limit, so the current one is read before it and
    // put back after it.
    const std::chrono::milliseconds keepAlive = IdleLimit();
    LineServer::ApplyLimits(limits);
    SetIdleLimit(keepAlive);
}

unsigned NewsServer::KeepAliveLimit(unsigned seconds)
{
    return std::clamp(seconds, 1u, 3600u);
}

std::shared_ptr<gms::NewsContainer> NewsServer::Container() const
{
    return m_store.getNewsContainer(m_language);
}

std::string NewsServer::Encode(const QString& text) const
{
    QMutexLocker lock(&m_encoderMutex);
    return m_encoder.encodeText(text).toStdString();
}

// Builds one encoded line per news and closes the block with a dot; with no news the block is the
// dot line alone. An encoding failure leaves by exception, and NewsStateHistory then answers BAD.
std::string NewsServer::OnHistoryRequest(unsigned n)
{
    std::vector<gms::NewsHandle> list;
    Container()->listHisn(list, n);
    std::string block;
    for (const gms::NewsHandle& news : list)
        block += Encode(news->toString()) + "\r\n";
    return block + ".\r\n";
}

std::string NewsServer::OnGetBody(unsigned id)
{
    const gms::NewsHandle news = (*Container())[id];
    return news->getStrId() + "\r\n" + Encode(news->text()) + "\r\n.\r\n";
}

void NewsServer::OnStart()
{
    Container()->subscribe(this);
}

// A text the connection's charset cannot carry is left out for this client only.
void NewsServer::OnNews(const gms::NewsHandle& news)
{
    try {
        PostText(Encode(news->toString()) + "\r\n");
    } catch (const gms::BadCodecException& e) {
        GetJobManager().OutLog(LogTypeError, LogLevel4, std::string("NewsServer::OnNews: ") + e.what());
    }
}

void NewsState::OnRead(const std::string& line)
{
    if (BeginsWith(line, "HELO"))
        Ok();
    else
        OnCommand(line);
}

// Splits at the first blank and compares the name by case. For the name "language", the line "OPT
// language=ru" gives the rest "language=ru", the key "language=" and the value "ru". Nothing after
// the equals sign gives an empty value and still true, so the caller has to judge it.
bool NewsState::OptionValue(const std::string& line, const char* name, std::string& value)
{
    if (!BeginsWith(line, "OPT"))
        return false;
    const size_t blank = line.find(' ');
    if (blank == std::string::npos)
        return false;
    const std::string rest = line.substr(blank + 1);
    const std::string key = std::string(name) + '=';
    if (!BeginsWith(rest, key.c_str()))
        return false;
    value = rest.substr(key.size());
    return true;
}

bool NewsState::Number(const std::string& text, unsigned& value)
{
    // Nine digits reach at most 999999999, which fits a 32-bit unsigned, so the loop cannot
    // overflow. "42" goes 0, 4, 42; a sign, a blank or an empty text gives false, and value is
    // written only on success.
    if (text.empty() || text.size() > 9)
        return false;
    unsigned result = 0;
    for (char c : text) {
        if (c < '0' || c > '9')
            return false;
        result = result * 10 + static_cast<unsigned>(c - '0');
    }
    value = result;
    return true;
}

void NewsStateHandshake::OnConnect()
{
    connection().OnStateConnect();
}

// The whole line must be the login: a longer name or password is not the configured one.
void NewsStateHandshake::OnCommand(const std::string& line)
{
    if (line != connection().login().loginLine()) {
        Bad();
        return;
    }
    connection().SetAuthenticated();
    Ok();
    connection().SetMachineState(NewsServer::StateLanguage);
}

void NewsStateLanguage::OnCommand(const std::string& line)
{
    std::string value;
    if (!OptionValue(line, "language", value) || !connection().SetLanguage(value)) {
        Bad();
        return;
    }
    Ok();
    connection().SetMachineState(NewsServer::StateCharset);
}

void NewsStateCharset::OnCommand(const std::string& line)
{
    std::string value;
    if (!OptionValue(line, "charset", value) || !connection().SetCharset(value)) {
        Bad();
        return;
    }
    Ok();
    connection().SetMachineState(NewsServer::StateKeepAlive);
}

void NewsStateKeepAlive::OnCommand(const std::string& line)
{
    std::string value;
    unsigned seconds = 0;
    // "OPT keepalive=60" passes and "OPT keepalive=60s" gets BAD, as Number takes digits only.
    // Zero or a very large number is accepted here and clamped by SetKeepAlive.
    if (!OptionValue(line, "keepalive", value) || !Number(value, seconds)) {
        Bad();
        return;
    }
    connection().SetKeepAlive(seconds);
    Ok();
    connection().SetMachineState(NewsServer::StateHistory);
}

// The reply is built before its "OK", so that a failure answers "BAD" and leaves the state.
void NewsStateHistory::OnCommand(const std::string& line)
{
    unsigned n = 0;
    // The prefix with its blank is five characters long, so "HISN 20" leaves "20" for Number.
    if (!BeginsWith(line, "HISN ") || !Number(line.substr(5), n)) {
        Bad();
        return;
    }
    std::string block;
    try {
        block = connection().OnHistoryRequest(n);
    } catch (const std::exception&) {
        Bad();
        // Thrown on so that LineServer::OnRead logs the reason; the state has not moved, so the
        // request can be repeated.
        throw;
    }
    connection().SendText("OK\r\n" + block);
    connection().SetMachineState(NewsServer::StateCommand);
}

void NewsStateCommand::OnCommand(const std::string& line)
{
    if (BeginsWith(line, "STAR")) {
        try {
            // Subscribing comes before the OK so that a failure can still answer BAD. News
            // arriving in between are only posted, so they go out after the OK.
            connection().OnStart();
        } catch (const std::exception&) {
            Bad();
            throw;
        }
        Ok();
        connection().SetMachineState(NewsServer::StateWork);
        return;
    }
    if (!BeginsWith(line, "GET")) {
        Bad();
        return;
    }
    // The id is what follows the first blank, so "GET 17" asks for 17. The state stays, and
    // further bodies can be asked for.
    const size_t blank = line.find(' ');
    unsigned id = 0;
    if (blank == std::string::npos || !Number(line.substr(blank + 1), id)) {
        Bad();
        return;
    }
    std::string block;
    try {
        block = connection().OnGetBody(id);
    } catch (const std::exception&) {
        Bad();
        throw;
    }
    connection().SendText("OK\r\n" + block);
}

void NewsStateWork::OnCommand(const std::string& line)
{
    if (!BeginsWith(line, "STOP")) {
        Bad();
        return;
    }
    Ok();
    connection().SetMachineState(NewsServer::StateCommand);
}

void NewsStateWork::OnNews(const gms::NewsHandle& news)
{
    connection().OnNews(news);
}

} // namespace GameServerModule

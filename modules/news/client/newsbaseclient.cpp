/*
 * Runs one language's session with the news server as a state machine over lines ending in CRLF.
 * ProcessBuffer() cuts the input into lines and gives them to the work m_workState names, and
 * FinishState() moves on when a work ends: login, a first history, then real time. From real time
 * StartHistory() leaves for a queued body or history, and FinishState() brings the link back.
 * Decoded news go to the owner under m_mutex, while starting and stopping hold the job manager's
 * mutex. Stopping, connecting and disconnecting all pass through ResetWorks().
 */
#include "modules/news/client/newsbaseclient.h"

#include "framework/log/loghelper.h"
#include "modules/news/context/newscontext.h"
#include "modules/news/store/csinglelanguagenewsmanager.h"
#include "modules/news/store/csinglenews.h"
#include "net/job/jobmanager.h"
#include "net/proxy/cproxysettings.h"
#include "net/proxy/czqclientproxysocket.h"
#include "net/socket/socket.h"
#include "net/thread/mutexlocker.h"

#include <QMutexLocker>

#include <algorithm>

namespace NewsfeedModule {

namespace {
std::unique_ptr<Communication::Socket> ProxySocket(const Communication::CProxySettings& proxy)
{
    using Communication::CZqSocket;
    return std::make_unique<Communication::Socket>(nullptr,
        std::make_unique<Communication::CZqClientProxySocket>(
            proxy, CZqSocket::FamilyInet, CZqSocket::TypeStream, CZqSocket::ProtocolTcp, false));
}

// May be null, when the library's module is no news module; this is why the uses of m_module test
// it first.
NewsContext* ClientModule()
{
    return NewsContext::Instance();
}
} // namespace

NewsBaseClient::NewsBaseClient(Communication::JobManager& jobs, Communication::SocketManager& sockets,
    CSingleLanguageNewsManager* owner, const QString& language, const Communication::CProxySettings& proxy)
    : ClientNews(jobs, sockets, ProxySocket(proxy))
    , m_packet(Communication::Buffer(std::string("\r\n")), Communication::Buffer('\0'))
    , m_initWork(*this)
    , m_getNews(*this)
    , m_getHist(*this)
    , m_getBody(*this)
    , m_handShake(*this)
    , m_login(*this)
    , m_options(*this)
    , m_readNews(*this)
    , m_readHistory(*this)
    , m_readBody(*this)
    , m_owner(owner)
    , m_module(ClientModule())
    , m_decoder(std::make_unique<Decoder>(language.toLatin1().constData()))
    , m_language(language)
{
    // Bounds what an unfinished line may collect; past it IsTooLong() sends ProcessBuffer() to
    // RefuseLine().
    m_packet.SetLimit(MaxLineBytes);
    LogHelper::ShowLogInfo(
        LogTypeInfo, LogLevel2, QStringLiteral("NewsfeedModule::NewsBaseClient::NewsBaseClient"));
    if (m_module)
        addServers(m_module->GetListNewsServers());
    m_options.SetLanguage(language);
    m_options.ChangeCharset();
    m_initWork.setHandShake(&m_handShake);
    m_initWork.setLogin(&m_login);
    m_initWork.setOptions(&m_options);
    m_getNews.setState(&m_readNews);
    m_getHist.setState(&m_readHistory);
    m_getBody.setState(&m_readBody);
}

NewsBaseClient::~NewsBaseClient()
{
    // The qualified call passes by this class's own SetStateConnect(), so the module is told once,
    // below, when the state is already StateNotConnected.
    SocketSubject::SetStateConnect(StateNotConnected);
    if (m_module)
        m_module->ChangeStatusConnect();
}

void NewsBaseClient::StartClient()
{
    LogHelper::ShowLogInfo(
        LogTypeInfo, LogLevel2, QStringLiteral("NewsfeedModule::NewsBaseClient::StartClient"));
    // StopClient() locks this same mutex again while it is held here, so the mutex has to be
    // recursive.
    Communication::MutexLocker lock(GetJobManager().GetMutex());
    if (GetStateWork() == StateWorking || IsConnected())
        StopClient();
    ClientNews::StartClient();
    SetStateWork(StateWorking);
}

void NewsBaseClient::StopClient()
{
    Communication::MutexLocker lock(GetJobManager().GetMutex());
    ClientNews::StopClient();
    SetStateWork(StateStopped);
    ResetWorks();
}

void NewsBaseClient::RestartClient()
{
    StopClient();
    StartClient();
}

// Requests are taken out of the works before these restart, so an unanswered history or body
// returns to its list and is sent in a later session. Clearing m_packet drops a half-collected
// line, which would otherwise run into the first line of the next link.
void NewsBaseClient::ResetWorks()
{
    m_histJobs.putBack(m_getHist.TakeOutstanding());
    m_bodyJobs.putBack(m_getBody.TakeOutstanding());
    m_initWork.Restart();
    m_getNews.Restart();
    m_getHist.Restart();
    m_getBody.Restart();
    m_login.InitWork();
    m_options.InitWork();
    m_readNews.InitWork();
    m_readHistory.InitWork();
    m_readBody.InitWork();
    m_packet.Clear();
}

// A link the watchdogs closed comes back here as well: what it left unanswered is queued again.
void NewsBaseClient::OnConnect()
{
    ResetWorks();
    m_workState = WorkLogin;
    m_initWork.Start(nullptr);
    ClientNews::OnConnect();
}

// The base arms its restart on the next address; the works begin again with the next login.
void NewsBaseClient::OnDisconnect()
{
    ClientNews::OnDisconnect();
    ResetWorks();
    m_workState = WorkLogin;
}

void NewsBaseClient::ErrorWork(int, const std::string&)
{
    LogHelper::ShowLogInfo(
        LogTypeInfo, LogLevel2, QStringLiteral("NewsfeedModule::NewsBaseClient::ErrorWork"));
    ClientNews::OnError();
}

void NewsBaseClient::SetStateConnect(StateConnect state)
{
    ClientNews::SetStateConnect(state);
    if (m_module)
        m_module->ChangeStatusConnect();
}

void NewsBaseClient::ProcessBuffer()
{
    bool failed = false;
    Communication::Buffer input;
    for (;;) {
        Read(input);
        if (input.GetSize() == 0)
            break;
        // Append() completes one line at most and leaves the rest in `input`, which is why `input`
        // lives outside the loop: "a\r\nb\r\n" takes two turns.
        m_packet.Append(input);
        if (m_packet.IsTooLong()) {
            // A line refused before is passed over where it stands.
            if (!RefuseLine()) {
                m_packet.SkipMessage();
                continue;
            }
            input.Clear();
            m_packet.Clear();
            LineRefused();
            return;
        }
        if (!m_packet.IsComplete())
            continue;
        const Communication::Buffer line = m_packet.AcceptBuffer();
        int result = 0;
        switch (m_workState) {
        case WorkLogin:
            result = m_initWork.DoWork(line);
            break;
        case WorkRealTime:
            result = m_getNews.DoWork(line);
            break;
        case WorkHistory:
            result = m_getHist.DoWork(line);
            break;
        case WorkBody:
            result = m_getBody.DoWork(line);
            break;
        default:
            break;
        }
        // Any failing line restarts the link, whatever follows it in the same read.
        if (result == 1)
            failed = true;
    }
    // The restart waits for the end of the loop, because StopClient() resets m_packet and the
    // works the loop is using.
    if (!failed)
        return;
    // A greeting, login or option the server refused: it is not to be asked again at once.
    if (m_workState == WorkLogin) {
        Refused();
        return;
    }
    StopClient();
    StartClient();
}

// Decides by state what an overlong line costs. True makes ProcessBuffer() drop the input and call
// LineRefused(); false makes it skip just this line and read on.
bool NewsBaseClient::RefuseLine()
{
    switch (m_workState) {
    case WorkBody:
        // The body is not asked for again on the next session.
        m_getBody.TakeOutstanding();
        return true;
    case WorkHistory:
    case WorkRealTime: {
        if (m_workState == WorkHistory)
            m_getHist.TakeOutstanding();
        const Communication::Buffer& head = m_packet.Collected();
        // Only the id is wanted from a line that is not kept, so at most its first 64 bytes are
        // parsed.
        const int id = m_readNews.AddNews(head.GetData(), std::min<unsigned long>(head.GetSize(), 64)).id;
        // A listed id has already cost one restart; restarting again would bring the same line
        // back with each new session.
        if (std::find(m_refusedNews.begin(), m_refusedNews.end(), id) != m_refusedNews.end())
            return false;
        const size_t kKeptIds = 256;
        // Keeps the list bounded: with 256 ids held, the next one pushes out the oldest at the
        // front.
        if (m_refusedNews.size() >= kKeptIds)
            m_refusedNews.erase(m_refusedNews.begin());
        m_refusedNews.push_back(id);
        return true;
    }
    default:
        return true;
    }
}

void NewsBaseClient::LogDropped(const QString& text) const
{
    LogHelper::ShowLogInfo(
        LogTypeError, LogLevel4, QStringLiteral("NewsfeedModule::NewsBaseClient: ") + text);
}

void NewsBaseClient::FinishState(CStateWork* finished, CStateWork* next)
{
    // Nothing follows real time, so its end changes no state.
    if (finished == &m_getNews)
        return;
    // End of login. The session opens with a history request for 30 news, made here and not taken
    // from m_histJobs, and m_getNews is named as the work to follow it.
    if (finished == &m_initWork && !next) {
        SessionUp();
        if (m_module)
            m_module->ChangeStatusConnect();
        m_workState = WorkHistory;
        m_getHist.SetStopFirst(false);
        m_getHist.SetJob(std::make_shared<CHistJob>(30), false);
        m_getHist.Start(&m_getNews);
        return;
    }
    // The state is set before the next work starts, so lines that come from then on go to
    // m_getNews.
    m_workState = WorkRealTime;
    if (next)
        next->Start(nullptr);
}

// Sends one waiting request per call, and only from real time, so two requests never share the
// link. Bodies go first: with a body and a history both queued, the first call sends the body, and
// the history waits for a call after FinishState() has restored WorkRealTime.
void NewsBaseClient::StartHistory()
{
    if (m_workState != WorkRealTime)
        return;
    if (std::shared_ptr<CItemJob> job = m_bodyJobs.getItem()) {
        m_workState = WorkBody;
        m_getBody.SetJob(job);
        m_getBody.Start(&m_getNews);
    } else if (std::shared_ptr<CItemJob> history = m_histJobs.getItem()) {
        m_workState = WorkHistory;
        m_getHist.SetJob(history);
        m_getHist.Start(&m_getNews);
    }
}

// The QString carries one raw byte per character; toLatin1() gives the bytes back, so U+00E0
// becomes byte 0xE0 before the decoder reads it in the language's charset.
QString NewsBaseClient::Decode(const QString& bytes) const
{
    return m_decoder->decodeText(bytes.toLatin1().toStdString());
}

void NewsBaseClient::AddNews(
    int id, long long time, const QString& title, bool important, bool hasBody, bool history)
{
    // Held through the calls to the owner, so once SetOwner(nullptr) returns, none is still
    // running. QMutex is not recursive here: the owner must not call SetOwner() on this thread
    // from inside them.
    QMutexLocker lock(&m_mutex);
    if (!m_owner)
        return;
    const QString decoded = Decode(title);
    std::vector<QString> symbols;
    // Symbols are looked for in the decoded title, since the raw bytes are not yet readable text.
    m_owner->GetTextSymbols(decoded, symbols);
    auto item = std::make_shared<CSingleNews>(
        id, long(int32_t(time)), decoded, important, std::move(symbols), hasBody, false, QString());
    m_owner->AddNews(item, history);
}

void NewsBaseClient::SetBody(int id, const QString& body)
{
    QMutexLocker lock(&m_mutex);
    if (m_owner)
        m_owner->SetNewsBody(id, Decode(body));
}

void NewsBaseClient::OnStartRealTime()
{
    QMutexLocker lock(&m_mutex);
    if (m_owner)
        m_owner->OnStartRealTime();
}

// Only queues the request; StartHistory() sends it later, so a call made during login or without a
// link is kept.
void NewsBaseClient::LoadNewsHistory(int count)
{
    LogHelper::ShowLogInfo(LogTypeInfo, LogLevel2,
        QString::asprintf("NewsfeedModule::NewsBaseClient::LoadNewsHistory %i", count));
    m_histJobs.addJob(CHistJob(count));
}

void NewsBaseClient::LoadNewsBody(int id)
{
    m_bodyJobs.addJob(CBodyJob(id));
}

// Null detaches the client: later news and bodies are dropped without being decoded.
void NewsBaseClient::SetOwner(CSingleLanguageNewsManager* owner)
{
    QMutexLocker lock(&m_mutex);
    m_owner = owner;
}

void NewsBaseClient::addServers(const std::shared_ptr<std::list<Communication::RemoteAddress>>& servers)
{
    if (!servers)
        return;
    for (const Communication::RemoteAddress& address : *servers)
        AddServer(address);
}

// Without a module the login is "anonymous" and GetPassword() answers with an empty string.
QString NewsBaseClient::GetLogin() const
{
    return m_module ? m_module->GetLogin() : QStringLiteral("anonymous");
}

QString NewsBaseClient::GetPassword() const
{
    return m_module ? m_module->GetPassword() : QString();
}

} // namespace NewsfeedModule

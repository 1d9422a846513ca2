/*
 * Turns the bytes of a server link into lines and hands them to the client built on this class.
 * ProcessBuffer() reads, pushDataFromSession() puts the bytes through the packet, which inflates
 * them if needed, and processPackage() cuts at each line feed and passes the line on; an
 * unfinished line waits in the packet for the next read. Connecting and disconnecting both return
 * the protocol to state 1 and clear the indicator. The remaining methods serve the clients: login,
 * progress in the main window's status bar, parsing of fields and numbers, and the start of
 * history jobs.
 */
#include "modules/transport/client/commontransportclient.h"
#include "common/utf16/fixedutf16.h"

#include "modules/transport/client/linefields_p.h"
#include "modules/transport/client/updatestatusbarevent.h"
#include "modules/transport/context/linkmodulestate.h"
#include "modules/transport/jobs/oneunithist.h"
#include "modules/transport/periods/candletime.h"
#include "modules/transport/registry/listnodes.h"

#include <QCoreApplication>
#include <algorithm>
#include <charconv>
#include <clocale>
#include <cstdlib>
#include <cstring>

CommonTransportClient::CommonTransportClient(
    Communication::JobManager& jobs, Communication::SocketManager& sockets)
    : Communication::ClientZqdRT(jobs, sockets)
{
}

CommonTransportClient::~CommonTransportClient()
{
    // The subclass is gone by now: the indicator is cleared without asking it for its jobs.
    m_jobs.ClearJobs();
    clearStatusBar();
}

void CommonTransportClient::ProcessBuffer()
{
    // A member, so that its room is kept from one read to the next.
    if (Read(m_received))
        pushDataFromSession(m_received);
}

void CommonTransportClient::pushDataFromSession(Communication::Buffer& buffer)
{
    // Noted now, because the buffer is already empty when the catch below reports the size.
    const auto received = buffer.GetSize();
    // Whatever is thrown on the way, by a line handler too, ends in the log and does not reach the
    // caller.
    try {
        const bool intact = m_packet.insertData(buffer.GetData(), static_cast<int>(buffer.GetSize()));
        buffer.Clear();
        if (!intact) {
            log(1, 4, QStringLiteral("Compressed answer - Bad"));
            OnError();
            return;
        }
        // Each round handles the lines at hand before more is inflated, so a small compressed
        // block that grows large is never held unpacked as a whole.
        for (;;) {
            if (m_packet.isPacketReady() && !processPackage())
                return;
            // What is left is the start of a line: past the bound it is dropped with its link.
            if (static_cast<unsigned long>(m_packet.length()) > MaxLineBytes) {
                // This bound is for a line whose end has not come; processPackage() has its own
                // for a finished line.
                refuseLine();
                return;
            }
            if (!m_packet.hasPending())
                break;
            if (!m_packet.decompressMore()) {
                log(1, 4, QStringLiteral("Compressed answer - Bad"));
                OnError();
                return;
            }
        }
    } catch (...) {
        log(1, 4, QStringLiteral("Compressed answer - dropped after %1 bytes").arg(received));
    }
}

// processPackage() asks this before each line and stops cutting on false. The base accepts every
// offset.
bool CommonTransportClient::atLineStart(int)
{
    return true;
}

// The packet is emptied before LineRefused() is told, and all offsets into it are void afterwards,
// so callers return at once.
void CommonTransportClient::refuseLine()
{
    m_packet.initData(CZLibPacket::Plain, true);
    m_packet.freeStorage();
    LineRefused();
}

bool CommonTransportClient::processPackage()
{
    unsigned consumed = 0;
    for (;;) {
        if (consumed >= static_cast<unsigned>(m_packet.length()) || !atLineStart(static_cast<int>(consumed)))
            break;
        // The length is read again, because atLineStart() may have changed the packet.
        const unsigned length = static_cast<unsigned>(m_packet.length());
        if (consumed >= length)
            break;
        unsigned next = 0;
        if (getLenOneString(m_packet.data() + consumed, length - consumed, &next, '\n') != 0)
            break;
        // A line end that came with the bytes past the bound.
        if (next > MaxLineBytes + 2) {
            // The two bytes on top of the bound leave room for the carriage return and line feed,
            // which next includes.
            refuseLine();
            return false;
        }
        // A line that is not accepted is not counted as consumed: it stays in the packet and is
        // offered again later.
        if (!handleLine(m_packet.data() + consumed, next))
            break;
        consumed += next;
    }
    // The handler may have shortened the packet, so no more is released than it still holds.
    m_packet.releaseData(
        static_cast<int>(std::min<unsigned>(consumed, static_cast<unsigned>(m_packet.length()))));
    return true;
}

bool CommonTransportClient::handShake(
    const char* line, unsigned length, int loginState, const QString& failure)
{
    if (!testOkRecive(line, length)) {
        log(1, 4, failure);
        Refused();
        return false;
    }
    // The state changes before the login line goes out, so the answer is read as the answer to a
    // login. Without a module state both login and password are empty.
    setProtocolState(loginState);
    LinkModuleState* state = LinkModuleState::Instance();
    const std::string login = state ? state->GetLogin() : std::string();
    const std::string password = state ? state->GetPassword() : std::string();
    // The login line carries the password: it is written, never logged.
    Write("USER " + login + ' ' + password + "\r\n");
    return true;
}

// The record is filled even when the result is false; the result tells whether the name may be put
// into a command. A missing precision gives 0 digits, told apart from a real 0 by hasPrecision.
bool CommonTransportClient::readListLine(const char* line, unsigned length, ListLine& out) const
{
    const LineFields fields(line, length);
    out.name = fields[0];
    out.sides = fields[1];
    out.info = fields[3];
    out.hasPrecision = fields.has(4);
    out.digits = out.hasPrecision ? precisionDigits(ConvertStringToDouble(fields[4])) : 0;
    return isCommandSafeName(fields[0]);
}

void CommonTransportClient::OnConnect()
{
    setProtocolState(1);
    clearStatusBar();
    Communication::ClientZqdRT::OnConnect();
}

void CommonTransportClient::OnDisconnect()
{
    // Half a line of the old link must not run into the first bytes of the next one. The swap with
    // a temporary also gives back the room of m_received, which clearing would keep.
    m_packet.initData(CZLibPacket::Plain, true);
    m_packet.freeStorage();
    Communication::Buffer().Swap(m_received);
    setProtocolState(1);
    clearStatusBar();
    Communication::ClientZqdRT::OnDisconnect();
}

bool CommonTransportClient::ConnectLogged(const char* client)
{
    // Read before the call, so that only a real change to connected is logged. The qualified call
    // runs this class's OnConnect() even when a subclass overrides it.
    const bool wasConnected = IsConnected();
    CommonTransportClient::OnConnect();
    if (wasConnected || !IsConnected())
        return false;
    log(0, 2,
        QString::fromLatin1(client) + QStringLiteral("::onConnected ")
            + QString::fromStdString(GetConnectedAddress()) + QLatin1Char(':')
            + QString::number(GetConnectedPort()));
    return true;
}

bool CommonTransportClient::DisconnectLogged(const char* client)
{
    const bool wasConnected = IsConnected();
    // Address and port are taken while the link still has them.
    const QString address = QString::fromStdString(GetConnectedAddress());
    const int port = GetConnectedPort();
    CommonTransportClient::OnDisconnect();
    if (!wasConnected)
        return false;
    log(0, 2,
        QString::fromLatin1(client) + QStringLiteral("::onDisconnected ") + address + QLatin1Char(':')
            + QString::number(port));
    return true;
}

int CommonTransportClient::GetConnectionStatus() const
{
    return IsSessionUp() ? 2 : 0;
}

int CommonTransportClient::getPercentLoad(const reportData* report) const
{
    return report ? percentOf(report->received, report->expected) : 0;
}

// The result stays within 0 to 100: 50 of 200 gives 25, and 999 of 1000 gives 99, as the division
// drops the rest. 100 appears only when everything has arrived. An unknown or zero total gives 0,
// which also avoids dividing by it.
int CommonTransportClient::percentOf(int64_t received, int64_t expected)
{
    if (expected <= 0 || received <= 0)
        return 0;
    if (received >= expected)
        return 100;
    return static_cast<int>(received * 100 / expected);
}

void CommonTransportClient::clearJobs()
{
    m_jobs.ClearJobs();
    refreshStatusBar();
}

void CommonTransportClient::clearStatusBar()
{
    mwiUpdateStatusBar record;
    // Zeroed as a whole, since UpdateMainWindowStatusBar() compares records byte by byte and stray
    // bytes would look like a change.
    std::memset(&record, 0, sizeof record);
    record.clear = 1;
    UpdateMainWindowStatusBar(record);
    FreeStatusBarResource();
}

void CommonTransportClient::fillReportData(reportData* report, bool, bool reset)
{
    if (!report)
        return;
    // Comes before the checks below, so the count restarts even when nothing can be shown.
    if (reset)
        report->received = 0;
    LinkModuleState* state = LinkModuleState::Instance();
    if (!state || !state->enableOutSideMessage.load())
        return;
    const LinkModuleState::StatusBarAnswer answer = state->CheckStatusBar(report);
    if (answer == LinkModuleState::StatusBarBusy)
        return;
    // Without a receiver nothing is shown and nobody reads the report: it is filled for the
    // first refresh that can show it.
    if (state->mainWindowClosing.load() || !state->GetStatusBarReceiver())
        return;
    // Counts the client's own history jobs together with those in the queue; zero clears the
    // indicator.
    report->pending = getCountHistJob() + m_jobs.FillReportData(report);
    // The record (two kilobytes of text) is cleared only when it is sent.
    mwiUpdateStatusBar record;
    if (report->pending == 0 || answer == LinkModuleState::StatusBarTaken) {
        std::memset(&record, 0, sizeof record);
        record.clear = 1;
        UpdateMainWindowStatusBar(record);
        return;
    }
    const int percent = getPercentLoad(report);
    // Every bar refreshes the indicator: the text is built again only when it can change.
    if (m_statusShown && !m_lastStatus.clear && m_lastStatus.percent == percent
        && m_lastPeriod == report->periodLetter && m_lastMinutes == report->minutes
        && std::memcmp(m_lastName, report->name, sizeof m_lastName) == 0)
        return;
    // The record holds only the finished text, so what the text is made from is kept beside it.
    // After a clearing record the check above never skips, and the same progress is shown again.
    m_lastPeriod = report->periodLetter;
    m_lastMinutes = report->minutes;
    std::memcpy(m_lastName, report->name, sizeof m_lastName);
    std::memset(&record, 0, sizeof record);
    const QString period = report->periodLetter == 'I'
        ? QStringLiteral("I") + QString::number(report->minutes)
        : QString(QLatin1Char(report->periodLetter ? report->periodLetter : ' ')).trimmed();
    const QString text = state->tr("Tra0017Message") + QLatin1Char(' ')
        + Common::FixedUtf16Text(report->name, 255) + QLatin1Char(' ') + period;
    Common::SetFixedUtf16Text(record.text, 1024, text, Common::FixedOverflow::Cut);
    record.percent = percent;
    UpdateMainWindowStatusBar(record);
}

void CommonTransportClient::UpdateMainWindowStatusBar(const mwiUpdateStatusBar& record)
{
    LinkModuleState* state = LinkModuleState::Instance();
    if (!state || state->mainWindowClosing.load() || !state->GetStatusBarReceiver())
        return;
    // Only a change of what the indicator shows is worth an event.
    if (m_statusShown && std::memcmp(&record, &m_lastStatus, sizeof record) == 0)
        return;
    m_lastStatus = record;
    m_statusShown = true;
    // The event belongs to Qt once posted and is delivered later in the receiver's own thread, so
    // this call does not wait for the window.
    QCoreApplication::postEvent(state->GetStatusBarReceiver(), new Transport::UpdateStatusBarEvent(record));
}

void CommonTransportClient::FreeStatusBarResource()
{
    if (LinkModuleState* state = LinkModuleState::Instance())
        state->FreeStatusBar(&m_report);
}

// Returns 0 when the delimiter is found and 1 when it is not. next then counts the delimiter too:
// for OK followed by carriage return and line feed it is 4, the offset where the next line starts.
int CommonTransportClient::getLenOneString(
    const char* data, unsigned length, unsigned* next, char delimiter) const
{
    const void* found = data ? std::memchr(data, delimiter, length) : nullptr;
    if (!found) {
        *next = 0;
        return 1;
    }
    *next = static_cast<unsigned>(static_cast<const char*>(found) - data) + 1;
    return 0;
}

bool CommonTransportClient::testOkRecive(const char* line, unsigned length) const
{
    // The length is tested first, so a line of one byte is not read past its end.
    return length > 1 && line[0] == 'O' && line[1] == 'K';
}

bool CommonTransportClient::testBADRecive(const char* line, unsigned length) const
{
    return length > 2 && std::memcmp(line, "BAD", 3) == 0;
}

bool CommonTransportClient::testEndCommand(const char* line, unsigned length) const
{
    return length > 2 && std::memcmp(line, ".\r\n", 3) == 0;
}

// Counts runs of characters between spaces, so two spaces in a row separate only once: "A  B" has
// 2 fields. Counting stops at a zero byte or after 255 bytes.
int CommonTransportClient::getCountFieldInCommand(const char* line, unsigned length) const
{
    const unsigned n = std::min(length, 255u);
    int fields = 0;
    bool inField = false;
    for (unsigned i = 0; i < n && line[i]; ++i) {
        const bool blank = line[i] == ' ';
        if (!blank && !inField)
            ++fields;
        inField = !blank;
    }
    return fields;
}

// Returns 0 on success and moves position only then. With "ab;cd" and ';' the first call gives
// "ab", position 3 and found; the second gives "cd", position 5 and not found. A call at the very
// end gives an empty text. out needs max + 1 bytes for the closing zero.
int CommonTransportClient::getCharForStr(
    const char* text, int* position, char* out, int max, char delimiter, bool* found) const
{
    if (found)
        *found = false;
    if (!text || !position || !out || *position < 0)
        return 1;
    const int size = static_cast<int>(std::strlen(text));
    if (*position > size)
        return 1;
    int i = *position;
    int n = 0;
    while (text[i] && text[i] != delimiter) {
        // The field is too long: position is unchanged and out has no closing zero, so it must not
        // be read.
        if (n >= max)
            return 1;
        out[n++] = text[i++];
    }
    out[n] = 0;
    // With a zero delimiter the end of the text would count as a match, and position would step
    // past it.
    if (text[i] == delimiter && delimiter) {
        if (found)
            *found = true;
        ++i;
    }
    *position = i;
    return 0;
}

void CommonTransportClient::SBcopyStrToBuf(const char* line, unsigned length, char* out, unsigned size) const
{
    if (!out || size == 0)
        return;
    // The result ends with a zero even when the line is cut: "ABCDEF" into 4 bytes gives "ABC".
    const unsigned n = std::min(length, size);
    std::memcpy(out, line, n);
    out[n < size ? n : size - 1] = 0;
}

namespace {

// strtod in the user's locale, the text's first ',' or '.' read as its decimal point.
double convertInLocale(const char* text)
{
    const char* point = std::localeconv()->decimal_point;
    if (!point || !point[0])
        return QString::fromLatin1(text).trimmed().replace(QLatin1Char(','), QLatin1Char('.')).toDouble();
    // The 8 spare bytes leave room for the closing zero, so a longer text is cut at 120
    // characters.
    char local[128];
    size_t n = 0;
    bool separated = false;
    for (const char* p = text; *p && n + 8 < sizeof local; ++p) {
        // Only the first separator becomes the decimal point. "1,234.5" is therefore read as
        // 1.234, as strtod stops at the second one.
        if (!separated && (*p == ',' || *p == '.')) {
            for (const char* d = point; *d && n + 8 < sizeof local; ++d)
                local[n++] = *d;
            separated = true;
        } else {
            local[n++] = *p;
        }
    }
    local[n] = 0;
    return std::strtod(local, nullptr);
}

// Tests ASCII digits only, whatever the locale, and takes negative char values, which
// std::isdigit() does not.
bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

} // namespace

double CommonTransportClient::ConvertStringToDouble(const char* text) const
{
    if (!text)
        return 0;
    // The server's plain decimal form is read from the bytes; everything else (blanks, '+',
    // hex, inf/nan, a comma, numbers out of range, long texts) goes the locale's way, which
    // gives the same value for the plain form too.
    const size_t size = strnlen(text, 100);
    double value = 0;
    // The short reader counts only if it reached the end of the text; anything left over goes on
    // to the next way.
    if (size < 100 && readShortDecimal(text, text + size, value) == text + size)
        return value;
    // std::from_chars would also take inf and nan, and would read 0x1F as 0, so a digit is
    // required after the optional sign or point and hex is kept out.
    const char* first = text[0] == '-' ? text + 1 : text;
    const bool plain = size < 100 && (isDigit(first[0]) || (first[0] == '.' && isDigit(first[1])))
        && !(first[0] == '0' && (first[1] == 'x' || first[1] == 'X'));
    if (plain) {
        const std::from_chars_result result = std::from_chars(text, text + size, value);
        // Other trailing characters are ignored as strtod does, but a comma may be the decimal
        // point: "1,5" stops after 1 here and becomes 1.5 below.
        if (result.ec == std::errc() && (result.ptr == text + size || *result.ptr != ','))
            return value;
    }
    return convertInLocale(text);
}

int64_t CommonTransportClient::getTimeFromStr(const char* time, const char* date) const
{
    // The scope operator picks the free function; without it the method would call itself.
    return ::getTimeFromStr(time, date);
}

const char* CommonTransportClient::getStrData(char letter) const
{
    switch (letter) {
    case 'A':
        return "Ask";
    case 'L':
        return "Last";
    case 'M':
        return "Middle";
    case 'P':
        return "Proc";
    // Any other letter means the bid price.
    default:
        return "Bid";
    }
}

void CommonTransportClient::log(int type, int level, const QString& text) const
{
    LinkModuleState::Log(type, level, text);
}

bool CommonTransportClient::startHistoryJob(
    oneUnitHist& job, const listNodes& registry, const char* client, char (&query)[1000]) const
{
    job.setState(JobRunning);
    // The name is checked before the query is built, because it becomes part of a command to the
    // server. Both failures set the job to done, so it is not left running with no answer to come;
    // query is to be used only after true.
    if (!job.hasSafeName() || !registry.hasName(job.name())) {
        log(1, 4, QLatin1String(client) + QStringLiteral(" : history for an unknown instrument - Bad"));
        job.setState(JobDone);
        return false;
    }
    // query is a reference to the array, so sizeof gives its full 1000 bytes and not the size of a
    // pointer.
    if (!job.createQuery(query, sizeof query)) {
        log(1, 4, QLatin1String(client) + QStringLiteral(" : history period without a server name - Bad"));
        job.setState(JobDone);
        return false;
    }
    return true;
}

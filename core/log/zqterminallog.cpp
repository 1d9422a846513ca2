#include "core/log/zqterminallog.h"

#include <QDir>
#include <QRegularExpression>
#include <QTextStream>

#include <algorithm>
#include <mutex>
#include <vector>

namespace {
// Lines kept until the log's folder is known.
constexpr int kHeldLines = 1000;
// Lines remembered for the repeat count; older ones are forgotten first.
constexpr int kRecentLines = 256;
} // namespace

std::shared_ptr<ZqTerminalLog> ZqTerminalLog::Create(CCore* core)
{
    static std::mutex guard;
    static std::shared_ptr<ZqTerminalLog> instance;
    std::lock_guard<std::mutex> lock(guard);
    if (!instance)
        instance = std::make_shared<ZqTerminalLog>(core);
    return instance;
}

ZqTerminalLog::ZqTerminalLog(CCore* core)
    : m_core(core)
{
    IncreaseTraceName();
}

ZqTerminalLog::~ZqTerminalLog()
{
    std::lock_guard<std::recursive_mutex> lock(m_lock);
    FlushRepeats(QDateTime::currentDateTimeUtc(), true);
    m_file.close();
}

void ZqTerminalLog::IncreaseTraceName() const
{
    m_file.close();
    // One run keeps a bounded number of files: after the last the first is written anew.
    m_fileNumber = m_fileNumber % RunFiles + 1;
    m_fileName = m_folder.isEmpty()
        ? QString()
        : m_folder + QLatin1Char('/') + m_baseName + QString::number(m_fileNumber) + m_extension;
    m_lines = 0;
}

// terminal<N>.log of the last run becomes terminal<N>.log.1, .log.1 becomes .log.2 and so on;
// the oldest run kept goes. A run killed before it closed its log keeps what it wrote.
void ZqTerminalLog::KeepPreviousRuns() const
{
    QDir folder(m_folder);
    const QRegularExpression name(
        QStringLiteral("^%1(\\d+)%2(?:\\.(\\d+))?$")
            .arg(QRegularExpression::escape(m_baseName), QRegularExpression::escape(m_extension)));
    QList<QStringList> runs(PreviousRuns + 1);
    for (const QString& file : folder.entryList(QDir::Files)) {
        const QRegularExpressionMatch match = name.match(file);
        if (!match.hasMatch())
            continue;
        const int run = match.captured(2).isEmpty() ? 0 : match.captured(2).toInt();
        if (run >= 0 && run <= PreviousRuns)
            runs[run] << match.captured(1);
    }
    for (const QString& number : runs[PreviousRuns])
        folder.remove(m_baseName + number + m_extension + QLatin1Char('.') + QString::number(PreviousRuns));
    for (int run = PreviousRuns - 1; run >= 0; --run) {
        for (const QString& number : runs[run]) {
            const QString from = m_baseName + number + m_extension
                + (run == 0 ? QString() : QLatin1Char('.') + QString::number(run));
            folder.rename(
                from, m_baseName + number + m_extension + QLatin1Char('.') + QString::number(run + 1));
        }
    }
}

QString ZqTerminalLog::fileName() const
{
    std::lock_guard<std::recursive_mutex> lock(m_lock);
    return m_fileName;
}

void ZqTerminalLog::SetFolder(const QString& folder)
{
    std::lock_guard<std::recursive_mutex> lock(m_lock);
    if (folder.isEmpty())
        return;
    m_file.close();
    QDir().mkpath(folder);
    m_folder = folder;
    KeepPreviousRuns();
    m_fileNumber = 0;
    IncreaseTraceName();
    const QStringList held = std::move(m_held);
    m_held.clear();
    for (const QString& line : held)
        printData(line);
}

int ZqTerminalLog::SetMessageLevel(coreLogMsgLevel level)
{
    std::lock_guard<std::recursive_mutex> lock(m_lock);
    m_threshold = level;
    return 1;
}

int ZqTerminalLog::AddMessage(
    const QString& text, const QString& source, coreLogMsgType type, coreLogMsgLevel level) const
{
    const std::u16string t = text.toStdU16String();
    const std::u16string s = source.toStdU16String();
    coreLogMsg message { s.c_str(), type, level, t.c_str() };
    return AddMessage(&message);
}

int ZqTerminalLog::AddMessage(const coreLogMsg* message) const
{
    std::lock_guard<std::recursive_mutex> lock(m_lock);
    if (!message || message->level < m_threshold)
        return 1;
    // The process zone is zero-offset, so local time is UTC.
    const QDateTime now = QDateTime::currentDateTimeUtc();
    const QString source = message->source ? QString::fromUtf16(message->source) : QString();
    const QString text = message->text ? QString::fromUtf16(message->text) : QString();
    FlushRepeats(now, false);
    const QString key
        = QString::number(message->level) + m_separator + source.left(m_sourceWidth) + m_separator + text;
    auto recent = m_recent.find(key);
    if (recent != m_recent.end()) {
        ++recent->repeats;
        return 1;
    }
    if (m_recent.size() >= kRecentLines)
        FlushRepeats(now, true);
    const QString line = Format(now, message->level, source, text);
    m_recent.insert(key, Recent { now, 0, line, ++m_order });
    printData(line);
    return 1;
}

QString ZqTerminalLog::Format(
    const QDateTime& now, int level, const QString& source, const QString& text) const
{
    const QDate d = now.date();
    const QTime t = now.time();
    const QString date = QString::asprintf("%02d/%02d/%04d", d.day(), d.month(), d.year());
    const QString time = QString::asprintf("%02d.%02d.%02d", t.hour(), t.minute(), t.second());
    return QString::number(level) + m_separator + date + m_separator + time + m_separator
        + source.left(m_sourceWidth) + m_separator + text;
}

void ZqTerminalLog::FlushRepeats(const QDateTime& now, bool all) const
{
    std::vector<Recent> over;
    for (auto it = m_recent.begin(); it != m_recent.end();) {
        if (!all && it->written.secsTo(now) < RepeatSeconds) {
            ++it;
            continue;
        }
        if (it->repeats > 0)
            over.push_back(*it);
        it = m_recent.erase(it);
    }
    // In the order the lines were first written.
    std::sort(over.begin(), over.end(), [](const Recent& a, const Recent& b) { return a.order < b.order; });
    for (const Recent& recent : over) {
        // The line as it was first written, at the time of the count.
        // Formatted by hand, as the line's own time is: at exit the locale a format string
        // needs may be gone already, and the time would come out empty.
        const QStringList fields = recent.line.split(m_separator);
        const QTime since = recent.written.time();
        printData(Format(now, fields.value(0).toInt(), fields.value(3), recent.line.section(m_separator, 4))
            + QStringLiteral(" (%1 more times since %2)")
                  .arg(recent.repeats)
                  .arg(QString::asprintf("%02d.%02d.%02d", since.hour(), since.minute(), since.second())));
    }
}

void ZqTerminalLog::printData(const QString& line) const
{
    if (m_folder.isEmpty()) {
        if (m_held.size() < kHeldLines)
            m_held << line;
        return;
    }
    if (m_lines == 0 || !m_file.isOpen()) {
        m_file.setFileName(m_fileName);
        // A folder removed meanwhile is not made again: the line is lost. Unbuffered, so that
        // a run that is killed leaves every line it wrote.
        if (!m_file.open(
                QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text | QIODevice::Unbuffered))
            return;
    }
    {
        QTextStream stream(&m_file);
        stream << line << '\n';
    }
    ++m_lines;
    if (m_file.pos() > m_maximumSize)
        IncreaseTraceName();
}

int ZqTerminalLog::GetColumns(coreLogColumns*) const
{
    return 1;
}

int ZqTerminalLog::GetPropertyPage(PROPERTY_PAGE*)
{
    return 1;
}

int ZqTerminalLog::SetPropertyPage(PROPERTY_PAGE*)
{
    return 1;
}

int ZqTerminalLog::ApplyProperty(PROPERTY_CHANGE*)
{
    return 1;
}

int ZqTerminalLog::SendMail() const
{
    return 1;
}

void ZqTerminalLog::ReloadProperties() { }

#include "core/log/zqterminallog.h"

#include <QDateTime>
#include <QDir>
#include <QTextStream>
#include <mutex>

namespace {
// Lines kept until the log's folder is known.
constexpr int kHeldLines = 1000;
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
    m_file.close();
}

void ZqTerminalLog::IncreaseTraceName() const
{
    m_file.close();
    ++m_fileNumber;
    m_fileName = m_folder.isEmpty()
        ? QString()
        : m_folder + QLatin1Char('/') + m_baseName + QString::number(m_fileNumber) + m_extension;
    m_lines = 0;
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
    QDir().mkpath(folder);
    m_folder = folder;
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
    const QDate d = now.date();
    const QTime t = now.time();
    const QString date = QString::asprintf("%02d/%02d/%04d", d.day(), d.month(), d.year());
    const QString time = QString::asprintf("%02d.%02d.%02d", t.hour(), t.minute(), t.second());
    const QString source = message->source ? QString::fromUtf16(message->source) : QString();
    const QString text = message->text ? QString::fromUtf16(message->text) : QString();
    const QString line = QString::number(message->level) + m_separator + date + m_separator + time
        + m_separator + source.left(m_sourceWidth) + m_separator + text;
    printData(line);
    return 1;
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
        // A folder removed meanwhile is not made again: the line is lost.
        if (!m_file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text))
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

/*
 * Turns the server's news lines into items and hands each one to the work that owns the reader.
 * DoWork sorts out refusals and "OK" lines first, then AddNews splits the line at single spaces
 * and CreateDateTime joins its clock and day fields into one number. The parsing keeps no state,
 * so no line depends on the one before it.
 */
#include "modules/news/protocol/creaditemnews.h"

#include "framework/log/loghelper.h"
#include "modules/news/protocol/cstatework.h"
#include "modules/news/protocol/replyclass.h"

#include <QList>

#include <cctype>
#include <cstring>
#include <ctime>

namespace NewsfeedModule {

namespace {
// Text that is not a whole number, or does not fit an int, gives 0, so a damaged field does not
// stop the parse.
int Number(const QByteArray& text)
{
    bool ok = false;
    const int value = text.toInt(&ok);
    return ok ? value : 0;
}

// Pads to three parts so that the caller can index 0 to 2: "10:30" gives "10", "30" and an empty
// part, which Number reads as 0.
QList<QByteArray> Parts(const QByteArray& text, char separator)
{
    QList<QByteArray> parts = text.split(separator);
    while (parts.size() < 3)
        parts << QByteArray();
    return parts;
}
} // namespace

int CReadItemNews::DoWork(const Communication::Buffer& line)
{
    if (isBad(line)) {
        LogHelper::ShowLogInfo(
            LogTypeError, LogLevel0, QStringLiteral("NewsfeedModule::CReadItemNews::DoWork error read news"));
        return 1;
    }
    if (isOk(line))
        return 0;
    const Item item = AddNews(line.GetData(), line.GetSize());
    if (m_work)
        m_work->AddNews(item.id, item.time, item.title, item.important, item.hasBody);
    return 0;
}

CReadItemNews::Item CReadItemNews::AddNews(const char* data, unsigned long size)
{
    Item item;
    if (!data)
        return item;
    // The whole line, a NUL byte inside the title too: only the packet's suffix is left off.
    if (size > 0 && data[size - 1] == '\0')
        --size;
    const QByteArray text(data, int(size));
    const QList<QByteArray> fields = text.split(' ');
    // A one-character first field is a marker such as "*"; a digit there is a one-digit id.
    int at = 0;
    // In "* 57 10:30:00 05/03/2024 1 0 Title" the fields start at 1 and the id is 57; in "7
    // 10:30:00 ..." they start at 0 and the id is 7.
    if (fields.value(0).size() == 1 && !std::isdigit(static_cast<unsigned char>(fields[0][0])))
        at = 1;
    item.id = Number(fields.value(at));
    item.time = CreateDateTime(fields.value(at + 1), fields.value(at + 2));
    item.important = Number(fields.value(at + 3)) == 1;
    item.hasBody = Number(fields.value(at + 4)) == 1;
    // The split also cut the title at its own spaces, so the rest is joined with them again.
    if (fields.size() > at + 5)
        item.title = QString::fromLatin1(fields.mid(at + 5).join(' '));
    return item;
}

int64_t CReadItemNews::CreateDateTime(const QByteArray& time, const QByteArray& date)
{
    const QList<QByteArray> clock = Parts(time, ':');
    const QList<QByteArray> day = Parts(date, '/');
    std::tm parts {};
    parts.tm_hour = Number(clock[0]);
    parts.tm_min = Number(clock[1]);
    parts.tm_sec = Number(clock[2]);
    parts.tm_mday = Number(day[0]);
    // tm counts months from 0 and years from 1900: "05/03/2024" gives tm_mon 2 and tm_year 124.
    parts.tm_mon = Number(day[1]) - 1;
    parts.tm_year = Number(day[2]) - 1900;
    // With 0 mktime takes the clock as standard time, in summer too.
    parts.tm_isdst = 0;
    return int64_t(int32_t(std::mktime(&parts)));
}

} // namespace NewsfeedModule

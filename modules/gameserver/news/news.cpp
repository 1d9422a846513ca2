/*
 * Turns a replayed item into its stored form: line breaks in the text become the two-character
 * sequences \r and \n, and the moment of storing is stamped in UTC. The id and date strings are
 * formatted on first request and kept, and the list line is joined from them.
 */
#include "modules/gameserver/news/news.h"

namespace gms {

const char* const News::STR_ID_FORMAT = "%010d";
const char* const News::DATE_FORMAT = "hh:mm:ss dd/MM/yyyy";

News::News(unsigned id, const RawNews& raw, const NewsContainer*)
    : m_id(id)
    , m_title(raw.title)
    , m_text(QString(raw.text)
                 .replace(QLatin1Char('\r'), QLatin1String("\\r"))
                 .replace(QLatin1Char('\n'), QLatin1String("\\n")))
    , m_hasText(raw.hasText)
    , m_flag(raw.flag)
    , m_date(QDateTime::currentDateTimeUtc())
{
}

// Pads the number with zeros to ten digits, so id 42 gives 0000000042.
const std::string& News::getStrId() const
{
    if (m_strId.empty())
        m_strId = QString::asprintf(STR_ID_FORMAT, static_cast<int>(m_id)).toStdString();
    return m_strId;
}

const std::string& News::date() const
{
    if (m_strDate.empty())
        m_strDate = m_date.toUTC().toString(QLatin1String(DATE_FORMAT)).toLatin1().toStdString();
    return m_strDate;
}

QString News::toString() const
{
    return QString::fromStdString(getStrId()) + QLatin1Char(' ') + QString::fromStdString(date())
        + QLatin1Char(' ') + QLatin1Char(m_flag ? '1' : '0') + QLatin1Char(' ')
        + QLatin1Char(m_hasText ? '1' : '0') + QLatin1Char(' ') + m_title;
}

std::string News::toStdString() const
{
    return toString().toStdString();
}

} // namespace gms

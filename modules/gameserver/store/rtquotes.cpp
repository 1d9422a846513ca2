#include "modules/gameserver/store/rtquotes.h"

#include "modules/gameserver/store/gmsexceptions.h"

#include <QDateTime>

#include <ctime>

namespace gms {

const char* const RtQuotes::DATE_FORMAT = "hh:mm:ss dd/MM/yyyy";

RtQuotes::RtQuotes()
    : m_time(std::time(nullptr))
{
}

RtQuotes::RtQuotes(const RtFields& fields)
    : m_time(std::time(nullptr))
    , m_fields(fields)
{
}

RtQuotes::RtQuotes(const RtFields& fields, int64_t time, double a, double b, double m, double l, double p)
    : m_a(a)
    , m_b(b)
    , m_m(m)
    , m_l(l)
    , m_p(p)
    , m_time(time)
    , m_fields(fields)
{
}

RtQuotes::RtQuotes(int64_t time, const std::vector<QuotePair>& pairs)
    : m_time(time)
{
    for (const QuotePair& pair : pairs) {
        m_fields.addField(pair.first);
        value(pair.first) = pair.second;
    }
}

RtQuotes::RtQuotes(const RtQuotes& other)
    : m_a(other.m_a)
    , m_b(other.m_b)
    , m_m(other.m_m)
    , m_l(other.m_l)
    , m_p(other.m_p)
    , m_time(other.m_time)
    , m_fields(other.m_fields)
{
}

RtQuotes& RtQuotes::operator=(const RtQuotes& other)
{
    m_a = other.m_a;
    m_b = other.m_b;
    m_m = other.m_m;
    m_l = other.m_l;
    m_p = other.m_p;
    m_time = other.m_time;
    m_fields = other.m_fields;
    m_date = other.m_date;
    return *this;
}

double& RtQuotes::value(char letter)
{
    switch (letter) {
    case 'A':
        return m_a;
    case 'B':
        return m_b;
    case 'M':
        return m_m;
    case 'L':
        return m_l;
    case 'P':
        return m_p;
    default:
        throw BadFieldException("RtQuotes::operator[]");
    }
}

double RtQuotes::operator[](char letter) const
{
    return const_cast<RtQuotes*>(this)->value(letter);
}

void RtQuotes::setQuote(const QuotePair& pair)
{
    value(pair.first) = pair.second;
}

void RtQuotes::update(const RtQuotes& other)
{
    for (char letter : { 'A', 'B', 'M', 'L', 'P' }) {
        if (m_fields.has_field(letter) && other.m_fields.has_field(letter))
            value(letter) = other[letter];
    }
    m_time = other.m_time;
    m_date = other.m_date;
}

void RtQuotes::update(const RtFields& fields, const RtQuotes& other)
{
    if ((fields.bits() & ~m_fields.bits()) != 0)
        m_fields = RtFields(m_fields.bits() | (fields.bits() & other.m_fields.bits()));
    update(other);
}

const std::string& RtQuotes::date() const
{
    if (m_date.empty())
        m_date = QDateTime::fromSecsSinceEpoch(m_time).toString(QLatin1String(DATE_FORMAT)).toStdString();
    return m_date;
}

} // namespace gms

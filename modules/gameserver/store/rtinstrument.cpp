#include "modules/gameserver/store/rtinstrument.h"

#include "modules/gameserver/store/gmsexceptions.h"
#include "modules/gameserver/store/rtcoreinstrument.h"

#include <QMutexLocker>

namespace gms {

RtInstrument::RtInstrument(RtCoreInstrument& instrument)
    : m_instrument(instrument)
{
}

RtInstrument::RtInstrument(RtCoreInstrument& instrument, const RtFields& fields)
    : m_instrument(instrument)
    , m_fields(fields.bits() & instrument.fields().bits())
{
}

RtInstrument::RtInstrument(const RtInstrument& other)
    : m_instrument(other.m_instrument)
    , m_fields(other.fields())
{
}

RtFields RtInstrument::fields() const
{
    QMutexLocker lock(&m_instrument.mutex());
    return m_fields;
}

const std::string& RtInstrument::name() const
{
    return m_instrument.name();
}

const std::string& RtInstrument::type() const
{
    return m_instrument.type();
}

const std::string& RtInstrument::description() const
{
    return m_instrument.description();
}

unsigned RtInstrument::GetPrecision() const
{
    return m_instrument.precision();
}

void RtInstrument::subscribe(const RtFields& fields)
{
    QMutexLocker lock(&m_instrument.mutex());
    if ((fields.bits() & ~m_instrument.fields().bits()) != 0)
        throw BadFieldException("RtInstrument::subscribe()");
    m_fields = RtFields(m_fields.bits() | fields.bits());
}

void RtInstrument::unsubscribe(const RtFields& fields)
{
    QMutexLocker lock(&m_instrument.mutex());
    if ((fields.bits() & ~m_fields.bits()) != 0)
        throw BadFieldException("RtInstrument::subscribe()");
    m_fields = RtFields(m_fields.bits() & ~fields.bits());
}

void RtInstrument::setListner(Listener* listener)
{
    QMutexLocker lock(&m_instrument.mutex());
    m_listner = listener;
}

void RtInstrument::onQuotesUpdated(const RtQuotes& quote)
{
    QMutexLocker lock(&m_instrument.mutex());
    const RtFields both(quote.fields().bits() & m_fields.bits());
    if (m_listner && !both.empty())
        m_listner->OnQuotesUpdated(*this, quote, both);
}

void RtInstrument::listLast(std::vector<std::string>& list) const
{
    m_instrument.listLast(fields(), list);
}

void RtInstrument::listElst(std::vector<std::string>& list) const
{
    m_instrument.listElst(fields(), list);
}

} // namespace gms

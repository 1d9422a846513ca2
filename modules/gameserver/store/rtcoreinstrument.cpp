#include "modules/gameserver/store/rtcoreinstrument.h"

#include "modules/gameserver/store/rtinstrument.h"

#include <QMutexLocker>
#include <QString>

namespace gms {

RtCoreInstrument::RtCoreInstrument(const std::string& name, const std::string& type,
    const std::string& description, unsigned precision, const RtFields& fields, const RtQuotes& initial)
    : m_name(name)
    , m_type(type)
    , m_description(description)
    , m_precision(precision)
    , m_fields(fields)
{
    updateQuotes(initial);
}

std::shared_ptr<RtInstrument> RtCoreInstrument::createInstrument()
{
    QMutexLocker lock(&m_mutex);
    auto subscription = std::make_shared<RtInstrument>(*this);
    m_subscriptions.insert(subscription);
    return subscription;
}

void RtCoreInstrument::removeInstrument(const std::shared_ptr<RtInstrument>& subscription)
{
    QMutexLocker lock(&m_mutex);
    m_subscriptions.erase(subscription);
}

void RtCoreInstrument::updateQuotes(const RtQuotes& quote)
{
    QMutexLocker lock(&m_mutex);
    m_current.update(m_fields, quote);
    for (const std::shared_ptr<RtInstrument>& subscription : m_subscriptions)
        subscription->onQuotesUpdated(quote);
}

std::string RtCoreInstrument::getFullDescription() const
{
    QMutexLocker lock(&m_mutex);
    return QString::asprintf("%s %s %s %s %d", m_name.c_str(), m_current.fields().toString(), m_type.c_str(),
        m_description.c_str(), static_cast<int>(m_precision))
        .toLocal8Bit()
        .toStdString();
}

template <class Format>
void RtCoreInstrument::listLines(const RtFields& fields, std::vector<std::string>& list, Format format) const
{
    QMutexLocker lock(&m_mutex);
    const RtFields both(fields.bits() & m_current.fields().bits());
    for (char letter : both)
        list.push_back(
            format(letter, m_current.date().c_str(), m_current[letter]).toLocal8Bit().toStdString());
}

void RtCoreInstrument::listLast(const RtFields& fields, std::vector<std::string>& list) const
{
    listLines(fields, list, [this](char letter, const char* date, double value) {
        return QString::asprintf("%s %c %s %f", m_name.c_str(), letter, date, value);
    });
}

void RtCoreInstrument::listElst(const RtFields& fields, std::vector<std::string>& list) const
{
    listLines(fields, list, [this](char letter, const char* date, double value) {
        return QString::asprintf("%s %c D %s %f %f %f %f %d %s %s", m_name.c_str(), letter, date, value,
            value, value, value, 1, date, date);
    });
}

} // namespace gms

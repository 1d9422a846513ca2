#include "modules/gameserver/store/rtcore.h"

#include "modules/gameserver/store/gmsexceptions.h"

#include <QMutexLocker>

#include <ctime>

namespace gms {

void RtCore::createCoreInstrument(const QString& name, const QString& type, const QString& description,
    unsigned precision, const QString& fields, const std::vector<QuotePair>& initial)
{
    QMutexLocker lock(&m_mutex);
    const RtFields declared(fields.toLatin1().toStdString());
    const RtQuotes quote(std::time(nullptr), initial);
    auto instrument = std::make_shared<RtCoreInstrument>(name.toLatin1().toStdString(),
        type.toLatin1().toStdString(), description.toLatin1().toStdString(), precision, declared, quote);
    m_byName[instrument->name()] = instrument;
    m_instruments.insert(instrument);
}

std::shared_ptr<RtCoreInstrument> RtCore::find(const std::string& name, const char* failure) const
{
    auto it = m_byName.find(name);
    if (it == m_byName.end())
        throw BadInstrumentException(failure);
    return it->second;
}

void RtCore::postQuotes(const std::string& name, const std::vector<QuotePair>& pairs)
{
    QMutexLocker lock(&m_mutex);
    std::shared_ptr<RtCoreInstrument> instrument = find(name, "RtCore::postQuotes()");
    instrument->updateQuotes(RtQuotes(std::time(nullptr), pairs));
}

std::shared_ptr<RtInstrument> RtCore::getBlankInstrument(const std::string& name) const
{
    QMutexLocker lock(&m_mutex);
    return find(name, "getBlankInstrument")->createInstrument();
}

void RtCore::removeInstrument(const std::shared_ptr<RtInstrument>& subscription)
{
    QMutexLocker lock(&m_mutex);
    find(subscription->name(), "getBlankInstrument")->removeInstrument(subscription);
}

RtFields RtCore::declaredFields(const std::string& name) const
{
    QMutexLocker lock(&m_mutex);
    return find(name, "getBlankInstrument")->fields();
}

void RtCore::listInstruments(std::vector<std::string>& list) const
{
    QMutexLocker lock(&m_mutex);
    for (const std::shared_ptr<RtCoreInstrument>& instrument : m_instruments)
        list.push_back(instrument->getFullDescription());
}

void RtCore::clear()
{
    QMutexLocker lock(&m_mutex);
    m_byName.clear();
    m_instruments.clear();
}

} // namespace gms

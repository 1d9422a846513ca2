#pragma once

#include "modules/gameserver/store/rtcoreinstrument.h"
#include "modules/gameserver/store/rtinstrument.h"

#include <QRecursiveMutex>
#include <QString>

#include <memory>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

namespace gms {

// The instruments of the game with their current quotes; the quote server's source.
class RtCore
{
public:
    void createCoreInstrument(const QString& name, const QString& type, const QString& description,
        unsigned precision, const QString& fields, const std::vector<QuotePair>& initial);
    void postQuotes(const std::string& name, const std::vector<QuotePair>& pairs);
    std::shared_ptr<RtInstrument> getBlankInstrument(const std::string& name) const;
    void removeInstrument(const std::shared_ptr<RtInstrument>& subscription);
    // The fields the instrument offers; BadInstrumentException "getBlankInstrument" when unknown.
    RtFields declaredFields(const std::string& name) const;
    void listInstruments(std::vector<std::string>& list) const;
    void clear();

private:
    std::shared_ptr<RtCoreInstrument> find(const std::string& name, const char* failure) const;

    std::unordered_map<std::string, std::shared_ptr<RtCoreInstrument>> m_byName;
    std::set<std::shared_ptr<RtCoreInstrument>> m_instruments;
    mutable QRecursiveMutex m_mutex;
};

} // namespace gms

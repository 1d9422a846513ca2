#pragma once

#include "modules/gameserver/store/rtquotes.h"

#include <QRecursiveMutex>

#include <memory>
#include <set>
#include <string>
#include <vector>

namespace gms {

class RtInstrument;

// One instrument of the game: its description, its current quote and its subscriptions.
class RtCoreInstrument
{
public:
    RtCoreInstrument(const std::string& name, const std::string& type, const std::string& description,
        unsigned precision, const RtFields& fields, const RtQuotes& initial);
    RtCoreInstrument(const RtCoreInstrument&) = delete;
    RtCoreInstrument& operator=(const RtCoreInstrument&) = delete;

    const std::string& name() const { return m_name; }
    const std::string& type() const { return m_type; }
    const std::string& description() const { return m_description; }
    unsigned precision() const { return m_precision; }
    const RtFields& fields() const { return m_fields; }

    std::shared_ptr<RtInstrument> createInstrument();
    void removeInstrument(const std::shared_ptr<RtInstrument>& subscription);
    void updateQuotes(const RtQuotes& quote);

    std::string getFullDescription() const;
    void listLast(const RtFields& fields, std::vector<std::string>& list) const;
    void listElst(const RtFields& fields, std::vector<std::string>& list) const;

    // Guards the current quote, the subscriptions and every subscription's own fields.
    QRecursiveMutex& mutex() const { return m_mutex; }

private:
    template <class Format>
    void listLines(const RtFields& fields, std::vector<std::string>& list, Format format) const;

    std::string m_name;
    std::string m_type;
    std::string m_description;
    unsigned m_precision;
    RtFields m_fields;
    RtQuotes m_current;
    std::set<std::shared_ptr<RtInstrument>> m_subscriptions;
    mutable QRecursiveMutex m_mutex;
};

} // namespace gms

#pragma once

#include "modules/gameserver/store/rtquotes.h"

#include <memory>
#include <string>
#include <vector>

namespace gms {

class RtCoreInstrument;

// One client's subscription to one instrument of the store.
class RtInstrument
{
public:
    // Told on the GUI thread, under the instrument's lock, about the subscribed fields of a quote.
    class Listener
    {
    public:
        virtual ~Listener() = default;
        virtual void OnQuotesUpdated(
            const RtInstrument& instrument, const RtQuotes& quotes, const RtFields& fields)
            = 0;
    };

    explicit RtInstrument(RtCoreInstrument& instrument);
    RtInstrument(RtCoreInstrument& instrument, const RtFields& fields);
    RtInstrument(const RtInstrument& other);

    RtFields fields() const;
    const std::string& name() const;
    const std::string& type() const;
    const std::string& description() const;
    unsigned GetPrecision() const;

    // Raise BadFieldException "RtInstrument::subscribe()" when the letters do not fit.
    void subscribe(const RtFields& fields);
    void unsubscribe(const RtFields& fields);
    void setListner(Listener* listener);
    void onQuotesUpdated(const RtQuotes& quote);

    void listLast(std::vector<std::string>& list) const;
    void listElst(std::vector<std::string>& list) const;

private:
    RtCoreInstrument& m_instrument;
    RtFields m_fields;
    Listener* m_listner = nullptr;
};

} // namespace gms

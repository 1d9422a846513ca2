#pragma once

#include "modules/gameserver/store/rtfields.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace gms {

typedef std::pair<char, double> QuotePair;

// One quote: five field values, the fields that are valid and the quote time.
class RtQuotes
{
public:
    static const char* const DATE_FORMAT;

    RtQuotes();
    explicit RtQuotes(const RtFields& fields);
    RtQuotes(const RtFields& fields, int64_t time, double a, double b, double m, double l, double p);
    RtQuotes(int64_t time, const std::vector<QuotePair>& pairs);
    // A copy builds its date text again.
    RtQuotes(const RtQuotes& other);
    RtQuotes& operator=(const RtQuotes& other);

    double operator[](char letter) const;
    void setQuote(const QuotePair& pair);
    void update(const RtQuotes& other);
    void update(const RtFields& fields, const RtQuotes& other);

    const std::string& date() const;
    int64_t time() const { return m_time; }
    const RtFields& fields() const { return m_fields; }

private:
    double& value(char letter);

    double m_a = 0;
    double m_b = 0;
    double m_m = 0;
    double m_l = 0;
    double m_p = 0;
    int64_t m_time = 0;
    RtFields m_fields;
    mutable std::string m_date;
};

} // namespace gms

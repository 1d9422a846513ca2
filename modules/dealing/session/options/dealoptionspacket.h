#pragma once

#include "modules/dealing/session/options/dealoptionsdata.h"

namespace dealOptions {

// Frame 215: scrambled flag, text length, then the XML text of a "File" element.
class Packet
{
public:
    struct DealInitControl
    {
    };

    void GetData(Data& out) const { out = Data(m_buttonCancelInstant, m_analyticsWebRefreshCode); }
    template <class Control> void fill(const void* body, int length) { Fill(body, length); }

private:
    void Fill(const void* body, int length);

    int m_buttonCancelInstant = -1;
    int m_analyticsWebRefreshCode = -1;
};

} // namespace dealOptions

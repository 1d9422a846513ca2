/*
 * Holds a journal row and writes it as packed little-endian bytes: the fixed entry, then the
 * UTF-16 text with a zero unit. The buffer given to Write must have room for Size() bytes.
 */
#include "modules/gamedealing/engine/report/conereportdata.h"

#include "modules/dealing/protocol/wirerecords.h"

#include <cstring>

namespace report {

using WireRecords::PutLe;

// Cutting the text here keeps TextBytes() within one byte: 126 units give 126 * 2 + 2 = 254.
COneReportData::COneReportData(int32_t instrumentId, const ReportEntry& entry, const QString& text)
    : m_instrumentId(instrumentId)
    , m_entry(entry)
    , m_text(text.left(kMaxTextUnits))
{
}

void COneReportData::Write(unsigned char* out) const
{
    const ReportEntry& e = m_entry;
    PutLe<uint8_t>(out + 0, e.category);
    PutLe<double>(out + 1, e.date);
    PutLe<int32_t>(out + 9, e.operation);
    PutLe<double>(out + 13, e.lot);
    std::memcpy(out + 21, e.baseVal, 3);
    std::memcpy(out + 24, e.quoteVal, 3);
    PutLe<double>(out + 27, e.price);
    PutLe<uint8_t>(out + 35, e.precision);
    PutLe<double>(out + 36, e.limitTP < 0 ? 0.0 : e.limitTP);
    PutLe<double>(out + 44, e.limitSL < 0 ? 0.0 : e.limitSL);
    PutLe<double>(out + 52, e.commission);
    PutLe<double>(out + 60, e.closedProfit);
    PutLe<double>(out + 68, e.deposit);
    PutLe<double>(out + 76, e.amount);
    // The length includes the terminating unit, so an empty text is written as 2.
    PutLe<uint8_t>(out + 84, uint8_t(TextBytes()));
    unsigned char* text = out + kEntrySize;
    for (qsizetype i = 0; i < m_text.size(); ++i)
        PutLe<uint16_t>(text + 2 * i, m_text.at(i).unicode());
    PutLe<uint16_t>(text + 2 * m_text.size(), 0);
}

} // namespace report

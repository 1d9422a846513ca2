#pragma once

#include <QString>

#include <cstddef>
#include <cstdint>

namespace report {

enum Rep_Operation {
    Trade = 1,
    ClosePosition = 2,
    LimitHit = 3,
    LimitsChange = 7,
    ChangeBalance = 8,
    TotalTrade = 12,
    MarginCall = 14,
    CommissionPayback = 26,
};

// The fixed part of a journal row as a statement packet carries it (85 bytes, little-endian).
struct ReportEntry
{
    uint8_t category = 0; // 0 trading, 1 account balance
    double date = 0;
    int32_t operation = 0;
    double lot = 0; // the balance change on account rows
    char baseVal[3] = { 0, 0, 0 };
    char quoteVal[3] = { 0, 0, 0 };
    double price = 0;
    uint8_t precision = 0;
    double limitTP = 0;
    double limitSL = 0;
    double commission = 0;
    double closedProfit = 0;
    double deposit = 0;
    double amount = 0;
};

// One row of an account's journal: the entry, the instrument (-1 for account rows) and a text of
// at most 126 UTF-16 units, so that its byte length fits the entry's last byte.
class COneReportData
{
public:
    static constexpr size_t kEntrySize = 85;
    static constexpr int kMaxTextUnits = 126;

    COneReportData() = default;
    COneReportData(int32_t instrumentId, const ReportEntry& entry, const QString& text);

    int32_t InstrumentId() const { return m_instrumentId; }
    const ReportEntry& Entry() const { return m_entry; }
    ReportEntry& Entry() { return m_entry; }
    QString Text() const { return m_text; }
    // Bytes of the text with its terminating unit.
    size_t TextBytes() const { return size_t(m_text.size()) * 2 + 2; }
    size_t Size() const { return kEntrySize + TextBytes(); }
    // Writes the entry and the text; negative limit amounts are written as 0.
    void Write(unsigned char* out) const;

private:
    int32_t m_instrumentId = -1;
    ReportEntry m_entry;
    QString m_text;
};

} // namespace report

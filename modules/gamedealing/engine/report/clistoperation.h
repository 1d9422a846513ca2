#pragma once

#include "modules/gamedealing/engine/report/conereportdata.h"

#include <set>
#include <vector>

namespace game_positions {
class CPositionNlf;
}
using game_positions::CPositionNlf;

namespace report {

// An account's journal in insertion order, and its packing into statement packets.
class CListOperation
{
public:
    // Room for rows in one statement packet after its 4-byte report id.
    static constexpr size_t kPacketBytes = 64996;

    // A row from the position's closing values.
    void addOperation(uint8_t category, Rep_Operation operation, const QString& text,
        const CPositionNlf& position, double date, double deposit, double amount);
    // A row with the given values.
    void addOperation(uint8_t category, Rep_Operation operation, const QString& text,
        const CPositionNlf& position, double date, double closedProfit, double commission, double deposit,
        double amount);
    // An account row.
    void addOperation(uint8_t category, Rep_Operation operation, const QString& text, double date,
        double lotField, double deposit, double amount);
    void addOperation(const COneReportData& row);

    // Trading rows by instrument in the worker's order, then balance rows.
    void CreateListForCategory(CListOperation& out) const;
    void FillIndexesByDateRange(double from, double to, std::set<int>& indexes) const;
    unsigned getCountPacketsEx(const std::set<int>* indexes) const;
    // Fills one packet (`destination` holds kPacketBytes) from row `index` on; the bytes written.
    int fillData(unsigned long& index, uint8_t* destination, const std::set<int>* indexes) const;

    const std::vector<COneReportData>& Rows() const { return m_rows; }

private:
    COneReportData PositionRow(uint8_t category, Rep_Operation operation, const QString& text,
        const CPositionNlf& position, double date) const;

    std::vector<COneReportData> m_rows;
};

} // namespace report

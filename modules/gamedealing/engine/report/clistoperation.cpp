/*
 * Builds the rows of an account's journal and packs them into statement packets. The overloads
 * that take a position start from PositionRow and then fill in price and money; the account
 * overload uses -1 as the instrument. For a statement, rows can be grouped with
 * CreateListForCategory and picked with FillIndexesByDateRange; getCountPacketsEx then counts the
 * packets and fillData writes them one by one along a running index. Count and packets agree as
 * long as both get the same rows and the same index set.
 */
#include "modules/gamedealing/engine/report/clistoperation.h"

#include "modules/gamedealing/engine/cworkerservices.h"
#include "modules/gamedealing/engine/dealingnumbers.h"
#include "modules/gamedealing/engine/positions/cpositionnlf.h"
#include "modules/gamedealing/engine/subscriptions/clistsubscruber.h"

#include <cmath>
#include <cstring>

namespace report {

namespace {

// Copies at most 3 Latin-1 bytes without a terminator; a shorter code keeps the zeros that
// ReportEntry starts with.
void PutCode(char* field, const QString& code)
{
    const QByteArray bytes = code.toLatin1();
    std::memcpy(field, bytes.constData(), size_t(std::min<qsizetype>(bytes.size(), 3)));
}

} // namespace

COneReportData CListOperation::PositionRow(uint8_t category, Rep_Operation operation, const QString& text,
    const CPositionNlf& position, double date) const
{
    ReportEntry e;
    e.category = category;
    e.date = date;
    e.operation = operation;
    e.lot = double(position.Lot);
    main_work::CWorkerServices* worker = main_work::CWorkerServices::Current();
    const auto instrument = worker ? worker->Subscriptions().GetInstrumentForId(position.InstrId) : nullptr;
    if (instrument) {
        PutCode(e.baseVal, instrument->GetBaseVal());
        PutCode(e.quoteVal, instrument->GetQuoteVal());
    }
    // Without a worker or a known id the position's own digit count is used and the currency codes
    // stay zero. Both position overloads get the digits back as precision - 2, so 4 digits travel
    // as 6.
    const int digits = instrument ? instrument->GetNumDig() : position.NumDigits;
    e.precision = uint8_t(digits + 2);
    const ntPositionConfirmComm confirmation = position;
    e.limitTP = confirmation.takeProfit;
    e.limitSL = confirmation.stopLoss;
    e.commission = confirmation.commission;
    return COneReportData(position.InstrId, e, text);
}

void CListOperation::addOperation(uint8_t category, Rep_Operation operation, const QString& text,
    const CPositionNlf& position, double date, double deposit, double amount)
{
    COneReportData row = PositionRow(category, operation, text, position, date);
    ReportEntry& e = row.Entry();
    const int digits = e.precision - 2;
    // The closing rate is in points: 12010 with 4 digits becomes 1.2010.
    e.price = Common::RoundDouble(position.ClosedRate * std::pow(10.0, -digits), digits);
    e.closedProfit = position.ClosedPL;
    e.deposit = deposit;
    e.amount = amount;
    // A hit or margin call shows the lot with its sign turned, 20000 as -20000, and no commission,
    // since a payback is booked as a row of its own.
    if (operation == LimitHit || operation == MarginCall) {
        e.commission = 0;
        e.lot = -e.lot;
    } else if (operation == TotalTrade) {
        e.commission = 0;
    } else if (operation == CommissionPayback) {
        e.commission = -e.commission;
        e.closedProfit = 0;
    }
    m_rows.push_back(row);
}

void CListOperation::addOperation(uint8_t category, Rep_Operation operation, const QString& text,
    const CPositionNlf& position, double date, double closedProfit, double commission, double deposit,
    double amount)
{
    COneReportData row = PositionRow(category, operation, text, position, date);
    ReportEntry& e = row.Entry();
    // Takes the position's own rate, where the overload above takes the closing rate.
    e.price = position.Rate * std::pow(10.0, -(e.precision - 2));
    e.commission = commission;
    e.closedProfit = closedProfit;
    e.deposit = deposit;
    e.amount = amount;
    m_rows.push_back(row);
}

void CListOperation::addOperation(uint8_t category, Rep_Operation operation, const QString& text, double date,
    double lotField, double deposit, double amount)
{
    ReportEntry e;
    e.category = category;
    e.date = date;
    e.operation = operation;
    e.lot = lotField;
    e.deposit = deposit;
    e.amount = amount;
    m_rows.push_back(COneReportData(-1, e, text));
}

void CListOperation::addOperation(const COneReportData& row)
{
    m_rows.push_back(row);
}

void CListOperation::CreateListForCategory(CListOperation& out) const
{
    // Without a worker there are no ids and trading rows are left out, as are rows of an
    // instrument missing from the list. `out` must be another list: appending to m_rows while
    // walking it would invalidate the iterators.
    std::vector<int> ids;
    if (main_work::CWorkerServices* worker = main_work::CWorkerServices::Current())
        ids = worker->Subscriptions().GetInstrIdList();
    for (int id : ids)
        for (const COneReportData& row : m_rows)
            if (row.Entry().category == 0 && row.InstrumentId() == id)
                out.addOperation(row);
    for (uint8_t category : { uint8_t(1), uint8_t(2) })
        for (const COneReportData& row : m_rows)
            if (row.Entry().category == category)
                out.addOperation(row);
}

void CListOperation::FillIndexesByDateRange(double from, double to, std::set<int>& indexes) const
{
    for (size_t i = 0; i < m_rows.size(); ++i) {
        const double d = m_rows[i].Entry().date;
        // Both ends belong to the range; indexes already in the set stay there.
        if (from <= d && d <= to)
            indexes.insert(int(i));
    }
}

unsigned CListOperation::getCountPacketsEx(const std::set<int>* indexes) const
{
    size_t t = 0;
    unsigned c = 0;
    for (size_t i = 0; i < m_rows.size(); ++i) {
        if (indexes && !indexes->count(int(i)))
            continue;
        const size_t s = m_rows[i].Size();
        // Rows are not split. With empty texts a row has 87 bytes, so 747 rows fill 64989 bytes
        // and the 748th opens the second packet.
        if (t + s > kPacketBytes) {
            ++c;
            t = s;
        } else {
            t += s;
        }
    }
    return t > 0 ? c + 1 : c;
}

int CListOperation::fillData(unsigned long& index, uint8_t* destination, const std::set<int>* indexes) const
{
    size_t t = 0;
    for (; index < m_rows.size(); ++index) {
        if (indexes && !indexes->count(int(index)))
            continue;
        const COneReportData& row = m_rows[index];
        // Must stay the same test as in getCountPacketsEx. The break leaves `index` on the row
        // that did not fit, so the next call begins with it; 0 is returned once no selected row is
        // left.
        if (t + row.Size() > kPacketBytes)
            break;
        row.Write(destination + t);
        t += row.Size();
    }
    return int(t);
}

} // namespace report

#pragma once

#include "modules/dealing/statements/data/coperationreport.h"

#include <vector>

namespace instruments {
class Item;
}

// A list of operations with its sums: an instrument's trades, the financial operations or the
// main list.
class CListOperationReport
{
public:
    explicit CListOperationReport(const instruments::Item* instrument = nullptr)
        : m_instrument(instrument)
    {
    }

    void Add(const COperationReport& operation) { m_operations.push_back(operation); }
    void Clear();
    const std::vector<COperationReport>& Operations() const { return m_operations; }
    bool IsEmpty() const { return m_operations.empty(); }
    const instruments::Item* GetInstrument() const { return m_instrument; }

    // The commission total and the completed-result total without code 6.
    void CalculateTrades();
    // Deposits (amounts of 0 and more) and withdrawals (the negative amounts' magnitudes).
    void CalculateFinance();

    double GetCommission() const { return m_commission; }
    double GetCompletedResult() const { return m_completed; }
    double GetDeposits() const { return m_deposits; }
    double GetWithdrawals() const { return m_withdrawals; }

private:
    std::vector<COperationReport> m_operations;
    const instruments::Item* m_instrument;
    double m_commission = 0;
    double m_completed = 0;
    double m_deposits = 0;
    double m_withdrawals = 0;
};

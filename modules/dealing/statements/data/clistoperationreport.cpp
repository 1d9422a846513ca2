/*
 * Sums a list's operations on request. Add leaves the sums alone, so the Calculate methods must
 * run after the last Add.
 */
#include "modules/dealing/statements/data/clistoperationreport.h"

#include <cmath>

void CListOperationReport::Clear()
{
    m_operations.clear();
    m_commission = m_completed = m_deposits = m_withdrawals = 0;
}

void CListOperationReport::CalculateTrades()
{
    // Restarting from zero keeps a repeated call from doubling the sums.
    m_commission = m_completed = 0;
    for (const COperationReport& operation : m_operations) {
        m_commission += operation.GetCommission();
        if (operation.GetCode() != 6)
            m_completed += operation.GetCompletedResult();
    }
}

void CListOperationReport::CalculateFinance()
{
    // Amounts 100, -30 and 50 give deposits 150 and withdrawals 30.
    m_deposits = m_withdrawals = 0;
    for (const COperationReport& operation : m_operations) {
        if (operation.GetAmount() >= 0)
            m_deposits += operation.GetAmount();
        else
            m_withdrawals += std::fabs(operation.GetAmount());
    }
}

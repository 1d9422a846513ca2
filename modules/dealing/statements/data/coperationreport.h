/*
 * Keeps one statement operation as plain values and can render it as an HTML table row. An object
 * is built from a wire record and its separately read comment, and its methods are all const.
 * CReportData reads the kind to choose the list an operation joins. CreateHTMLStr takes the kind
 * of the table being drawn as an argument, separate from the operation's own kind.
 */
#pragma once

#include "modules/dealing/statements/data/reportrecords.h"

#include <QString>

namespace instruments {
class List;
}

// One operation of a statement: a trade, a financial operation or another operation.
class COperationReport
{
public:
    enum Kind { Trade = 0, Financial = 1, Other = 2 };

    // A default operation has kind 0, which equals Trade, so the kind alone does not tell an
    // unfilled object from a trade.
    COperationReport() = default;
    COperationReport(const OperationCommReportCommission& record, const QString& comment);

    // Returned as the raw byte rather than as Kind, so a switch over it needs a default branch;
    // CReportData throws there.
    unsigned char GetKind() const { return m_kind; }
    double GetTime() const { return m_time; }
    int GetCode() const { return m_code; }
    double GetAmount() const { return m_amount; }
    QString GetFirstCurrency() const { return m_first; }
    QString GetSecondCurrency() const { return m_second; }
    double GetRate() const { return m_price; }
    unsigned char GetDigits() const { return m_digits; }
    double GetCommission() const { return m_commission; }
    double GetCompletedResult() const { return m_completed; }
    double GetBalance() const { return m_balance; }
    QString GetComment() const { return m_comment; }

    // The row of a table kind (0 trades, 1 financial, 2 other); nothing for another kind.
    void CreateHTMLStr(QString& row, const instruments::List& instruments, int kind, bool balanceColumn,
        bool fixedResult) const;
    QString GetRateString() const;

private:
    void CreateHTMLStrOpMoney(
        QString& row, const instruments::List& instruments, bool balanceColumn, bool fixedResult) const;
    void CreateHTMLAddDepo(QString& row) const;
    void CreateHTMLOtherOperation(QString& row) const;
    void CreateHTMLSumSDStr(QString& row, const instruments::List& instruments, bool balanceColumn) const;
    void CreateRepaymentMoney(QString& row, const instruments::List& instruments, bool balanceColumn) const;
    void CreateHTMLFinStr(QString& row) const;
    void CreateHTMLOtherStr(QString& row) const;
    QString TimeCell() const;
    QString CommentCell() const;
    QString DirectionCell() const;
    QString SizeCell() const;

    unsigned char m_kind = 0;
    double m_time = 0;
    int m_code = 0;
    double m_amount = 0;
    QString m_first;
    QString m_second;
    double m_price = 0;
    unsigned char m_digits = 4;
    // Like m_stopLoss and m_current, this value has no getter, so only the class's own code can
    // read it.
    double m_takeProfit = 0;
    double m_stopLoss = 0;
    double m_commission = 0;
    double m_completed = 0;
    double m_balance = 0;
    double m_current = 0;
    QString m_comment;
};

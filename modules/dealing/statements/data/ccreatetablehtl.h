/*
 * Function object that carries one table's settings, so that an algorithm can apply it to
 * operation after operation.
 */
#pragma once

#include <QString>

namespace instruments {
class List;
}

// Appends an operation's row of one table kind to the statement's text.
template <typename Operation> class CCreateTableHtl
{
public:
    // Both pointers are borrowed: they must not be null when the object is called, and must
    // outlive it.
    CCreateTableHtl(
        QString* out, const instruments::List* instruments, bool balanceColumn, int kind, bool fixedResult)
        : m_out(out)
        , m_instruments(instruments)
        , m_balanceColumn(balanceColumn)
        , m_kind(kind)
        , m_fixedResult(fixedResult)
    {
    }

    void operator()(const Operation& operation) const
    {
        QString row;
        // An operation that writes no row adds nothing.
        operation.CreateHTMLStr(row, *m_instruments, m_kind, m_balanceColumn, m_fixedResult);
        *m_out += row;
    }

private:
    QString* m_out;
    const instruments::List* m_instruments;
    bool m_balanceColumn;
    int m_kind;
    bool m_fixedResult;
};

/*
 * Renders one operation of a statement as an HTML table row. CreateHTMLStr chooses the layout by
 * table kind and, for trades, by operation code; the chosen method appends its cells to the
 * caller's text. Cells that do not apply are written empty, which keeps the later ones under their
 * columns. The layouts that name an instrument look it up by the two currencies first and append
 * nothing when it is not found.
 */
#include "modules/dealing/statements/data/coperationreport.h"

#include "common/numbers/numbers.h"
#include "common/text/encodings.h"
#include "common/time/dates.h"
#include "modules/dealing/core/instruments/list.h"
#include "modules/dealing/statements/data/reporttext.h"

#include <cmath>
#include <initializer_list>

namespace {

const QString kEmpty = Report::EmptyCells();

// Inserts the content as it is, so callers convert it to HTML first.
QString MoneyText(const QString& content)
{
    return QStringLiteral("<td class=\"money\">") + content + QStringLiteral("</td>");
}

bool OneOf(int code, std::initializer_list<int> codes)
{
    for (int c : codes)
        if (c == code)
            return true;
    return false;
}

} // namespace

// The currencies are read as exactly three characters and need no closing zero in the record.
COperationReport::COperationReport(const OperationCommReportCommission& record, const QString& comment)
    : m_kind(record.kind)
    , m_time(record.time)
    , m_code(record.code)
    , m_amount(record.amount)
    , m_first(QString::fromLatin1(record.firstCurrency, 3))
    , m_second(QString::fromLatin1(record.secondCurrency, 3))
    , m_price(record.price)
    , m_digits(record.digits)
    , m_takeProfit(record.takeProfit)
    , m_stopLoss(record.stopLoss)
    , m_commission(record.commission)
    , m_completed(record.completedResult)
    , m_balance(record.balance)
    , m_current(record.currentResult)
    , m_comment(comment)
{
}

QString COperationReport::GetRateString() const
{
    // Rounded and printed with the operation's own number of digits.
    return Common::GetDecimalValue(Common::RoundDouble(m_price, m_digits), m_digits);
}

QString COperationReport::TimeCell() const
{
    QString text;
    return Report::TextCell(GetLocalTimeFormat(text, long(Common::DateTimeToUnix(m_time))));
}

QString COperationReport::CommentCell() const
{
    return Report::TextCell(Common::ConverStringToHtmlString(m_comment));
}

QString COperationReport::DirectionCell() const
{
    // A zero amount gets the same text as a positive one.
    return Report::TextCell(Report::EscapedText(m_amount < 0 ? "EX0394" : "EX0393"));
}

QString COperationReport::SizeCell() const
{
    // The sign is dropped because DirectionCell tells it: -1500.4 becomes 1500.
    const QString size = Common::GetDecimalValue(Common::RoundDouble(std::fabs(m_amount), 0), 0);
    return MoneyText(Common::ConverStringToHtmlString(size));
}

void COperationReport::CreateHTMLStr(
    QString& row, const instruments::List& instruments, int kind, bool balanceColumn, bool fixedResult) const
{
    // The operation code matters for Trade only, and an unknown kind leaves the row untouched.
    switch (kind) {
    case Other:
        CreateHTMLOtherStr(row);
        return;
    case Financial:
        CreateHTMLFinStr(row);
        return;
    case Trade:
        break;
    default:
        return;
    }
    switch (m_code) {
    case 8:
        CreateHTMLAddDepo(row);
        break;
    case 10:
        CreateHTMLOtherOperation(row);
        break;
    case 12:
        CreateHTMLSumSDStr(row, instruments, balanceColumn);
        break;
    case 26:
        CreateRepaymentMoney(row, instruments, balanceColumn);
        break;
    default:
        // Codes without a layout of their own get the general trade row.
        CreateHTMLStrOpMoney(row, instruments, balanceColumn, fixedResult);
        break;
    }
}

void COperationReport::CreateHTMLStrOpMoney(
    QString& row, const instruments::List& instruments, bool balanceColumn, bool fixedResult) const
{
    const instruments::Item* item = instruments.getInstrForTwoNameForReport(m_first, m_second);
    // Leaves before the row is opened, so an unknown pair cannot produce half a row.
    if (!item)
        return;
    const bool noTrade = OneOf(m_code, { 13, 15, 16 });
    // Contains all the codes of noTrade, so a row without size, instrument and rate has no limits
    // either. Code 14 shows those three but no limits.
    const bool noLimits = OneOf(m_code, { 2, 6, 13, 14, 15, 16 });
    row += QStringLiteral("<tr>") + TimeCell() + CommentCell() + DirectionCell();
    // Both branches fill three columns, as both branches for the limits fill two; the whole row
    // has eleven cells, or twelve with the balance.
    if (noTrade)
        row += Report::EmptyCells(3);
    else
        row += SizeCell() + Report::TextCell(Report::InstrumentText(item))
            + MoneyText(Common::ConverStringToHtmlString(GetRateString()));
    if (noLimits) {
        row += Report::EmptyCells(2);
    } else {
        // A zero limit is shown as a text instead of an amount.
        row += m_takeProfit == 0 ? Report::TextCell(Report::EscapedText("EX0335"))
                                 : Report::MoneyCell(m_takeProfit);
        row += m_stopLoss == 0 ? Report::TextCell(Report::EscapedText("EX0337"))
                               : Report::MoneyCell(m_stopLoss);
    }
    // The sign is turned over for display: a stored commission of 2.5 is shown as -2.5.
    row += noTrade ? kEmpty : Report::MoneyCell(-m_commission);
    // Codes 5 and 11 show their result only when fixedResult is set; the first five codes leave it
    // empty in either case.
    const bool noResult = OneOf(m_code, { 1, 4, 6, 7, 13 }) || (!fixedResult && OneOf(m_code, { 5, 11 }));
    row += noResult ? kEmpty : Report::MoneyCell(m_completed);
    if (balanceColumn)
        row += Report::MoneyCell(m_balance);
    row += Report::MoneyCell(m_current) + QStringLiteral("</tr>");
}

void COperationReport::CreateHTMLAddDepo(QString& row) const
{
    // Seven empty cells put the amount in the tenth, where a trade has its completed result,
    // followed by the balance.
    row += QStringLiteral("<tr>") + TimeCell() + CommentCell() + Report::EmptyCells(7)
        + Report::MoneyCell(m_amount) + Report::MoneyCell(m_balance) + kEmpty + QStringLiteral("</tr>");
}

void COperationReport::CreateHTMLOtherOperation(QString& row) const
{
    // Two filled and ten empty cells match the width of a trade row with the balance column.
    row += QStringLiteral("<tr>") + TimeCell() + CommentCell() + Report::EmptyCells(10)
        + QStringLiteral("</tr>");
}

void COperationReport::CreateHTMLSumSDStr(
    QString& row, const instruments::List& instruments, bool balanceColumn) const
{
    const instruments::Item* item = instruments.getInstrForTwoNameForReport(m_first, m_second);
    if (!item)
        return;
    // The time stays empty. The four empty cells after the rate stand for take profit, stop loss,
    // commission and result.
    row += QStringLiteral("<tr>") + kEmpty + CommentCell() + DirectionCell() + SizeCell()
        + Report::TextCell(Report::InstrumentText(item))
        + MoneyText(Common::ConverStringToHtmlString(GetRateString())) + Report::EmptyCells(4)
        + (balanceColumn ? kEmpty : QString()) + kEmpty + QStringLiteral("</tr>");
}

void COperationReport::CreateRepaymentMoney(
    QString& row, const instruments::List& instruments, bool balanceColumn) const
{
    const instruments::Item* item = instruments.getInstrForTwoNameForReport(m_first, m_second);
    if (!item)
        return;
    // Direction and size are empty before the instrument, the rate and both limits after it, so
    // the commission lands in its usual ninth column.
    row += QStringLiteral("<tr>") + TimeCell() + CommentCell() + Report::EmptyCells(2)
        + Report::TextCell(Report::InstrumentText(item)) + Report::EmptyCells(3)
        + Report::MoneyCell(-m_commission) + kEmpty
        + (balanceColumn ? Report::MoneyCell(m_balance) : QString()) + kEmpty + QStringLiteral("</tr>");
}

void COperationReport::CreateHTMLFinStr(QString& row) const
{
    row += QStringLiteral("<tr>") + TimeCell() + CommentCell();
    // A negative amount goes to the second of two columns and keeps its sign. Zero goes to the
    // first, as CalculateFinance counts it among the deposits.
    if (m_amount < 0)
        row += kEmpty + Report::MoneyCell(m_amount);
    else
        row += Report::MoneyCell(std::fabs(m_amount)) + kEmpty;
    row += QStringLiteral("</tr>");
}

void COperationReport::CreateHTMLOtherStr(QString& row) const
{
    // Rows of this kind have two cells only.
    row += QStringLiteral("<tr>") + TimeCell() + CommentCell() + QStringLiteral("</tr>");
}

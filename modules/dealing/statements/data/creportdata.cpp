/*
 * Collects one account statement from binary frames or XML messages and turns it into HTML tables.
 * A head frame or XML header empties the lists and sets the report id and sort flag, so it must
 * come first. Later frames must carry that id, and the flag decides whether operations share one
 * list or are split by kind and instrument. Sums are computed as typed data arrives and again at
 * the end frame; CreateTableHtml then only reads the stored lists. A statement received as ready
 * HTML bypasses the lists and is cut out of the message text.
 */
#include "modules/dealing/statements/data/creportdata.h"

#include "api/logtypes.h"
#include "common/settings/csettings.h"
#include "common/text/encodings.h"
#include "framework/log/loghelper.h"
#include "modules/dealing/core/instruments/item.h"
#include "modules/dealing/core/instruments/list.h"
#include "modules/dealing/protocol/cidspacket.h"
#include "modules/dealing/protocol/xml/idsxml.h"
#include "modules/dealing/statements/data/ccreatetablehtl.h"
#include "modules/dealing/statements/data/idsreportexception.h"
#include "modules/dealing/statements/data/reporttext.h"
#include "modules/dealing/statements/data/reportutf16.h"

#include <algorithm>
#include <climits>
#include <cstring>

namespace {

// Bytes of a full head body: the id at 0 to 3, the sort flag at 5, the opening deposit at 6 to 13
// and the closing deposit at 14 to 21.
constexpr int kHeadSize = 22;

int32_t ReadInt32(const char* p)
{
    // The bytes must be unsigned before shifting: a plain char of 0x80 or more may be negative and
    // would set the upper bits as well. The bytes 01 02 00 00 give 1 + 2 * 256 = 513.
    const auto* u = reinterpret_cast<const unsigned char*>(p);
    return int32_t(uint32_t(u[0]) | uint32_t(u[1]) << 8 | uint32_t(u[2]) << 16 | uint32_t(u[3]) << 24);
}

double ReadDouble(const char* p)
{
    const auto* u = reinterpret_cast<const unsigned char*>(p);
    uint64_t v = 0;
    for (int i = 0; i < 8; ++i)
        v |= uint64_t(u[i]) << (8 * i);
    // The assembled bits are copied rather than cast from the body, which promises no alignment;
    // the opening deposit, for instance, starts at offset 6.
    double out;
    std::memcpy(&out, &v, sizeof out);
    return out;
}

// `start` goes out as raw markup and only the looked-up text is escaped, so callers must pass a
// literal that opens a th element.
QString Header(const char* start, const char* key)
{
    return QLatin1String(start) + Report::EscapedText(key) + QStringLiteral("</th>");
}

// The literal in `start` must leave a p, a b and a font element open, in that order, because the
// fixed tail closes those three.
QString SectionHeading(const char* start, const char* key)
{
    return QLatin1String(start) + Report::EscapedText(key) + QStringLiteral(": </font></b></p>");
}

} // namespace

CReportData::CReportData() = default;

// The instrument list must outlive the reading of typed data frames, which look up each trade in
// it. clearData keeps both pointers.
void CReportData::SetSession(CIdsObject* session, const instruments::List* instruments)
{
    m_session = session;
    m_instruments = instruments;
}

int CReportData::getNewReportId(VersionReport version)
{
    m_version = version;
    // The limit is tested before adding, so the increment cannot overflow: 7 becomes 8, while
    // INT_MAX or a negative id becomes 1.
    if (version == VersionReportFirst)
        m_reportId = 0;
    else
        m_reportId = m_reportId >= INT_MAX || m_reportId < 0 ? 1 : m_reportId + 1;
    return m_reportId;
}

void CReportData::clearData()
{
    m_reportType = m_reportPeriod = m_viewReportType = -1;
    m_reportId = 0;
    // Neither head reader sets 2; until one of them stores 0 or 1, CreateTableHtml treats it like
    // 1.
    m_tableChoice = 2;
    m_instrumentLists.clearData();
    m_financeList.Clear();
    m_mainList.Clear();
    m_commissionTotal = m_completedTotal = 0;
    // The index must be reset together with the lists, or the next trade would use it to reach
    // into the emptied m_instrumentLists.
    m_filling = -1;
    m_fio.InitData();
}

// A null body, fewer than 4 bytes or another id throws before the calling reader has stored
// anything, so callers can use the body without testing it for null. `reader` only completes the
// message.
void CReportData::CheckId(const CIdsPacket& frame, const char* reader) const
{
    if (!frame.GetBody() || frame.GetLenBody() < 4 || ReadInt32(frame.GetBody()) != m_reportId)
        throw IdsReportException(std::string("Mismatch Id CReportData::") + reader);
}

void CReportData::InitHeadPacket_TW(const CIdsPacket& frame, const CIdsObject* session)
{
    const char* body = frame.GetBody();
    const int length = frame.GetLenBody();
    // A short head throws before clearData runs, so the previous statement stays as it was.
    if (!body || length < kHeadSize)
        throw IdsReportException("Short head CReportData::InitHeadPacket_TW");
    int id = 0;
    unsigned char order = 0;
    double begin = 0;
    double end = 0;
    if (length == kHeadSize) {
        id = ReadInt32(body);
        order = static_cast<unsigned char>(body[5]);
        begin = ReadDouble(body + 6);
        end = ReadDouble(body + 14);
    } else {
        // A longer body takes this path: only the closing deposit is read, from bytes 8 to 15,
        // while the id, sort flag and opening deposit stay 0. The frames that follow must then
        // carry id 0.
        end = ReadDouble(body + 8);
    }
    // Clearing has to come before the assignments below, since it resets the report id and the
    // table choice.
    clearData();
    // A null session keeps the one set earlier.
    if (session)
        m_session = const_cast<CIdsObject*>(session);
    m_reportId = id;
    m_order = order;
    m_tableChoice = order != 0 ? 1 : 0;
    m_beginDeposit = begin;
    m_endDeposit = end;
}

void CReportData::InitFio_TW(const CIdsPacket& frame)
{
    CheckId(frame, "InitFio_TW");
    // The name record receives the whole body, with the 4 id bytes still in front.
    m_fio.InitPacket(frame.GetBody(), frame.GetLenBody());
}

// After the 4-byte id the body repeats an 84-byte record, one byte with the comment's length in
// bytes, and the comment. With a 10-byte comment the first record spans 4 to 87, its length byte
// is at 88, the text fills 89 to 98 and the next record begins at 99.
template <typename Take> void CReportData::ReadOperations(const char* body, int length, Take take)
{
    const auto* bytes = reinterpret_cast<const unsigned char*>(body);
    int offset = 4;
    while (offset - 4 < length - 4) {
        OperationCommReportCommission record;
        // A tail shorter than a record ends the reading quietly, and the operations already handed
        // to `take` stay. The loop condition keeps length - offset positive, so the cast cannot
        // wrap.
        if (!OperationCommReportCommission::Read(bytes + offset, size_t(length - offset), record))
            return;
        offset += OperationCommReportCommission::Size;
        QString comment;
        // The last record may end exactly where the body ends, without a length byte; its comment
        // is then empty.
        if (offset < length) {
            const int size = bytes[offset];
            ++offset;
            // A length that overstates the rest is cut to the bytes left: 40 announced with 12
            // remaining reads 12, and the offset reaches the end, which stops the loop.
            const int fits = size < length - offset ? size : length - offset;
            if (size != 0)
                comment = Report::ReadUtf16(body + offset, fits);
            offset += fits;
        }
        take(COperationReport(record, comment));
    }
}

void CReportData::InitDataPacket_TW(const CIdsPacket& frame)
{
    CheckId(frame, "InitPosition_TW");
    // The flag comes from the latest head frame or XML header and must match the layout
    // CreateTableHtml will choose; both readers derive m_tableChoice from it.
    if (m_order)
        InitPacketType_TW(frame.GetBody(), frame.GetLenBody());
    else
        InitPacketTime_TW(frame.GetBody(), frame.GetLenBody());
}

void CReportData::InitPacketTime_TW(const char* body, int length)
{
    ReadOperations(body, length, [this](const COperationReport& operation) { m_mainList.Add(operation); });
}

// Splits the operations by kind, and the trades further by instrument. When an unknown kind
// throws, the earlier operations of the frame remain stored and the totals below are not
// recalculated.
void CReportData::InitPacketType_TW(const char* body, int length)
{
    ReadOperations(body, length, [this](const COperationReport& operation) {
        switch (operation.GetKind()) {
        case COperationReport::Other:
            m_mainList.Add(operation);
            return;
        case COperationReport::Financial:
            m_financeList.Add(operation);
            return;
        case COperationReport::Trade:
            break;
        default:
            LogHelper::ShowLogInfo(LogTypeError, LogLevel5,
                QStringLiteral("Error type packets in <CReportData::InitPacketTime>"));
            throw IdsException("Error type packets in <CReportData::InitPacketTime>");
        }
        const instruments::Item* item = m_instruments ? m_instruments->getInstrForTwoNameForReport(
                                            operation.GetFirstCurrency(), operation.GetSecondCurrency())
                                                      : nullptr;
        // A trade whose currency pair is not found, or any trade while no instrument list is set,
        // is logged and dropped. The return leaves only the lambda, so reading goes on with the
        // next record.
        if (!item) {
            LogHelper::ShowLogInfo(
                LogTypeError, LogLevel5, QStringLiteral("Error find in <CReportData::InitPacketTime>"));
            return;
        }
        const auto idOf
            = [](const instruments::Item* instrument) { return instrument ? instrument->GetId() : -1; };
        // Only a change of instrument opens a list, so trades with instrument ids 5, 5, 7, 5 fill
        // three lists, the last being a second one for id 5. m_filling survives between frames,
        // which lets a group continue in the next one.
        if (m_filling < 0 || idOf(m_instrumentLists.at(m_filling).GetInstrument()) != item->GetId()) {
            m_instrumentLists.Append(item);
            m_filling = m_instrumentLists.Size() - 1;
        }
        m_instrumentLists.at(m_filling).Add(operation);
    });
    CalculateTypeTotals();
}

void CReportData::CalculateTypeTotals()
{
    // Starting from zero lets this run after each typed frame and once more at the end without
    // adding a list's sums twice.
    m_commissionTotal = m_completedTotal = 0;
    for (int i = 0; i < m_instrumentLists.Size(); ++i) {
        CListOperationReport& list = m_instrumentLists.at(i);
        // Each list is calculated before its commission and result are read, because trades may
        // have been added since the last run.
        list.CalculateTrades();
        m_commissionTotal += list.GetCommission();
        m_completedTotal += list.GetCompletedResult();
    }
    m_financeList.CalculateFinance();
}

void CReportData::InitEndPacket_TW(const CIdsPacket& frame)
{
    CheckId(frame, "InitPosition_TW");
    // This flag is read from the XML header and is not reset by clearData, so it can carry over to
    // a statement that starts with a head frame.
    if (m_operation)
        CalculateTypeTotals();
    m_mainList.CalculateTrades();
}

void CReportData::InitReportHeader(const Packet::IdsXml& message)
{
    InitReportHeader(message.GetParsedXml(), message.GetProcessId());
}

void CReportData::InitReportHeader(const Common::CSettings& root, int processId)
{
    clearData();
    m_reportId = processId;
    // The current value is passed as the fallback, so an absent attribute keeps what an earlier
    // statement left; clearData does not touch these flags, deposits and incentive sums.
    m_operation
        = static_cast<unsigned char>(root.GetAttribute<int>(QStringLiteral("Operation"), m_operation));
    m_order = static_cast<unsigned char>(root.GetAttribute<int>(QStringLiteral("Order"), m_order));
    m_tableChoice = m_order != 0 ? 1 : 0;
    m_beginDeposit = root.GetAttribute<double>(QStringLiteral("DepositBegin"), m_beginDeposit);
    m_endDeposit = root.GetAttribute<double>(QStringLiteral("DepositEnd"), m_endDeposit);
    m_beginIncentives = root.GetAttribute<double>(QStringLiteral("IncentivesBegin"), m_beginIncentives);
    m_endIncentives = root.GetAttribute<double>(QStringLiteral("IncentivesEnd"), m_endIncentives);
}

void CReportData::GetHtmlFromXmlPacket(const Packet::IdsXml& message)
{
    GetHtmlFromXmlPacket(message.GetParsedXml(), message.GetXml());
    // The reply names the request it answers.
    m_reportId = message.GetProcessId();
}

void CReportData::GetHtmlFromXmlPacket(const Common::CSettings& root, const QString& messageText)
{
    // Nothing is cleared first: the lists, sums and balances keep their state, and only the
    // request parameters and the HTML are replaced.
    const Common::CSettings parameters = root.GetChild(QStringLiteral("RequestParameters"));
    m_beginDate = parameters.GetAttribute<QString>(QStringLiteral("StartDateRequest"), QString());
    m_endDate = parameters.GetAttribute<QString>(QStringLiteral("EndDateRequest"), QString());
    m_timeStamp = parameters.GetAttribute<QString>(QStringLiteral("TimeStamp"), QString());
    m_reportType = parameters.GetAttribute<int>(QStringLiteral("ReportType"), 0);
    m_reportPeriod = parameters.GetAttribute<int>(QStringLiteral("ReportPeriod"), 0);
    m_viewReportType = parameters.GetAttribute<int>(QStringLiteral("ViewTypeReport"), 0);
    SaveReport(messageText);
}

void CReportData::SaveReport(const QString& messageText)
{
    // The old text goes first, so a message without both markers leaves an empty report instead of
    // the previous one.
    m_report.clear();
    const QString open = QStringLiteral("<Report>");
    const int start = messageText.indexOf(open);
    const int end = messageText.indexOf(QStringLiteral("</Report>"));
    if (start < 0 || end < 0)
        return;
    // With the 8-character opening marker at index 0 and the closing one at 11, three characters
    // from index 8 are taken. A closing marker that stands earlier, or directly after the opening
    // one, yields an empty report.
    const int from = start + int(open.size());
    if (end > from)
        m_report = messageText.mid(from, end - from);
}

// The statement's tables.

void CReportData::CreateTableHtml(QString& html, const instruments::List& instruments,
    const CListPositionNlf& positions, bool fixedResult) const
{
    if (m_tableChoice == 0)
        CreateTableHtmlSimple(html, m_mainList, instruments, positions, fixedResult);
    else
        CreateTableHtmlType(html, instruments, positions, fixedResult);
}

// The head makes 2 + 4 + 2 + 4 = 12 columns; its second row supplies the six cells under the two
// grouped headings. The placeholder row in CreateTableHtmlSimple spans the same 12, so both must
// change together.
void CReportData::CreateHeadTimeTableOperation(QString& html)
{
    html += QStringLiteral("<table class=\"report-table\" width='100%'><thead><tr class=\"header\">");
    html += Header("<th width='11%' rowspan='2'>", "EX0326")
        + Header("<th width='11%' rowspan='2'>", "EX0327") + Header("<th width='25%' colspan='4'>", "EX0328")
        + Header("<th width='21%' colspan='2'>", "EX0333") + Header("<th width='6%' rowspan='2'>", "EX0338")
        + Header("<th width='9%'  rowspan='2'>", "EX0339") + Header("<th width='7%'  rowspan='2'>", "EX0340")
        + Header("<th width='10%'  rowspan='2'>", "EX0449");
    html += QStringLiteral("</tr><tr>");
    html += Header("<th width='6%'>", "EX0329") + Header("<th width='6%'>", "EX0330")
        + Header("<th width='8%'>", "EX0331") + Header("<th width='5%'>", "EX0332")
        + Header("<th width='9%'>", "EX0334") + Header("<th width='12%'>", "EX0336");
    html += QStringLiteral("</tr></thead>");
}

// This head has eleven columns, as it lacks the EX0340 column of the time table. The summary,
// spacer and total rows in CreateTableHtmlType must keep to that count.
void CReportData::CreateHeadTypeTableOperation(QString& html)
{
    html += QStringLiteral("<table class=\"report-table\" width='100%'><thead><tr class=\"header\">");
    html += Header("<th width='12%' rowspan='2'>", "EX0326")
        + Header("<th width='12%' rowspan='2'>", "EX0327") + Header("<th width='29%' colspan='4'>", "EX0328")
        + Header("<th width='23%' colspan='2'>", "EX0333") + Header("<th width='7%' rowspan='2'>", "EX0338")
        + Header("<th width='10%' rowspan='2'>", "EX0339") + Header("<th width='8%' rowspan='2'>", "EX0449");
    html += QStringLiteral("</tr><tr>");
    html += Header("<th width='7%'>", "EX0329") + Header("<th width='7%'>", "EX0330")
        + Header("<th width='9%'>", "EX0331") + Header("<th width='6%'>", "EX0332")
        + Header("<th width='10%'>", "EX0334") + Header("<th width='13%'>", "EX0336");
    html += QStringLiteral("</tr></thead>");
}

// The four columns here are matched by the totals row that CreateTableHtmlType adds under the
// financial operations.
void CReportData::CreateHeadFinanceTableOperation(QString& html)
{
    html += QStringLiteral("<table class=\"report-table\" width='80%'><thead><tr class=\"header\">");
    html += Header("<th width='20%'>", "EX0326") + Header("<th width='40%'>", "EX0327")
        + Header("<th width='20%'>", "EX0344") + Header("<th width='20%'>", "EX0345");
    html += QStringLiteral("</tr></thead>");
}

void CReportData::CreateHeadOtherTableOperation(QString& html)
{
    html += QStringLiteral("<table class=\"report-table\" width='50%'><thead><tr class=\"header\">");
    html += Header("<th width='30%'>", "EX0326") + Header("<th width='70%'>", "EX0327");
    html += QStringLiteral("</tr></thead>");
}

void CReportData::CreateTableHtmlSimple(QString& html, const CListOperationReport& list,
    const instruments::List& instruments, const CListPositionNlf&, bool fixedResult) const
{
    CreateHeadTimeTableOperation(html);
    html += QStringLiteral("<tbody>");
    if (list.IsEmpty())
        html += QStringLiteral("<tr><td colspan=12>") + Report::EscapedText("id0514")
            + QStringLiteral("</td></tr>");
    // std::for_each takes its function object by value, so the rows are gathered through the
    // pointer to `html` and not inside the object.
    std::for_each(list.Operations().begin(), list.Operations().end(),
        CCreateTableHtl<COperationReport>(&html, &instruments, true, COperationReport::Trade, fixedResult));
    html += QStringLiteral("</tbody></table>");
}

void CReportData::CreateTableHtmlType(
    QString& html, const instruments::List& instruments, const CListPositionNlf&, bool fixedResult) const
{
    html += SectionHeading("<p align=\"left\"><b><font size=\"+1\">", "EX0320");
    CreateHeadTypeTableOperation(html);
    html += QStringLiteral("<tbody>");
    for (int i = 0; i < m_instrumentLists.Size(); ++i) {
        const CListOperationReport& list = m_instrumentLists.at(i);
        if (list.IsEmpty())
            continue;
        std::for_each(list.Operations().begin(), list.Operations().end(),
            CCreateTableHtl<COperationReport>(
                &html, &instruments, false, COperationReport::Trade, fixedResult));
        // Commission is negated for display while the result is printed as stored: a commission of
        // 3 and a result of 10 appear as -3 and 10.
        html += QStringLiteral("<tr class=\"summary\">") + Report::EmptyCells()
            + Report::TextCell(Report::EscapedText("EX0323") + QStringLiteral(": ")) + Report::EmptyCells(2)
            + Report::TextCell(Report::InstrumentText(list.GetInstrument())) + Report::EmptyCells(3)
            + Report::MoneyCell(-list.GetCommission()) + Report::MoneyCell(list.GetCompletedResult())
            + Report::EmptyCells() + QStringLiteral("</tr>");
        html += QStringLiteral("<tr>") + Report::EmptyCells(11) + QStringLiteral("</tr>");
    }
    // The grand total covers all instrument lists and is printed even when there are none.
    html += QStringLiteral("<tr>") + Report::EmptyCells()
        + Report::TextCell(Report::EscapedText("EX0324") + QStringLiteral(": ")) + Report::EmptyCells(6)
        + Report::MoneyCell(-m_commissionTotal) + Report::MoneyCell(m_completedTotal) + Report::EmptyCells()
        + QStringLiteral("</tr></tbody></table>");

    html += SectionHeading("<br><p align=\"left\"><b><font size=\"+1\">", "EX0321");
    CreateHeadFinanceTableOperation(html);
    html += QStringLiteral("<tbody>");
    std::for_each(m_financeList.Operations().begin(), m_financeList.Operations().end(),
        CCreateTableHtl<COperationReport>(
            &html, &instruments, false, COperationReport::Financial, fixedResult));
    // Withdrawals are negated like commissions, so a stored 50 is shown as -50, while deposits
    // keep their sign.
    html += QStringLiteral("<tr>") + Report::EmptyCells()
        + Report::TextCell(Report::EscapedText("EX0325") + QStringLiteral(": "))
        + Report::MoneyCell(m_financeList.GetDeposits()) + Report::MoneyCell(-m_financeList.GetWithdrawals())
        + QStringLiteral("</tr></tbody></table>");

    html += SectionHeading("<br><p align=\"left\"><b><font size=\"+1\">", "EX0322");
    CreateHeadOtherTableOperation(html);
    html += QStringLiteral("<tbody>");
    // When the sort flag was set during reading, the main list holds only operations of kind
    // Other, since InitPacketType_TW stores the rest elsewhere.
    std::for_each(m_mainList.Operations().begin(), m_mainList.Operations().end(),
        CCreateTableHtl<COperationReport>(&html, &instruments, false, COperationReport::Other, fixedResult));
    html += QStringLiteral("</tbody></table>");
}

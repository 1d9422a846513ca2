/*
 * Sends one statement request in the richest form the server takes: XML first, then frame 200,
 * then frame 157. The XML form takes its period either from the form values or from earlier report
 * data, depending on the purpose; the binary frames are filled from the form values alone.
 */
#include "modules/dealing/statements/request/reportrequest.h"

#include "common/settings/csettingsio.h"
#include "common/time/dates.h"
#include "modules/dealing/protocol/cidspacket.h"
#include "modules/dealing/session/object/cidsobject.h"
#include "modules/dealing/statements/request/reportconverters.h"

#include <QDateTime>
#include <QLocale>

#include <cstring>

namespace Ids {

namespace {

// Writes 8 bytes at p, lowest byte first whatever the host's byte order: 1.0 becomes 00 00 00 00
// 00 00 F0 3F. memcpy takes the bit pattern without converting the number.
void PutDouble(unsigned char* p, double value)
{
    uint64_t v = 0;
    std::memcpy(&v, &value, sizeof v);
    for (int i = 0; i < 8; ++i)
        p[i] = static_cast<unsigned char>(v >> (8 * i));
}

QString UtcDate(double day)
{
    return QDateTime::fromSecsSinceEpoch(Common::DateTimeToUnix(day), Qt::UTC)
        .date()
        .toString(QStringLiteral("yyyy-MM-dd"));
}

} // namespace

// Leaves m_data as constructed; FillReportForDisplay does not read it.
ReportRequest::ReportRequest(
    CIdsObject* session, double start, double end, unsigned char sortOrder, int periodKind, ReportType type)
    : m_session(session)
    , m_start(start)
    , m_end(end)
    , m_sortOrder(sortOrder)
    , m_periodKind(periodKind)
    , m_type(type)
{
}

ReportRequest::ReportRequest(CIdsObject* session, const CReportData& data, ReportType type)
    : m_session(session)
    , m_type(type)
    , m_data(data)
{
}

// -1 also stands for a missing session. After a binary request GetSentFrame tells the two apart,
// being 157 or 200 once a frame was sent.
int ReportRequest::Request()
{
    if (!m_session)
        return -1;
    if (m_session->IsServerSupportHtmlReportRequest())
        return GetHtmlReport();
    if (m_session->IsSupportFIOReport())
        GetReportFIO();
    else
        GetReport();
    return -1;
}

// Uses m_session unchecked, so a direct caller must have made sure there is one, as Request does.
int ReportRequest::GetHtmlReport()
{
    Common::CSettingsIO request(Common::CSettings::Create, QStringLiteral("P"));
    if (m_type == ReportShow)
        FillReportForDisplay(request);
    else
        FillReportNotForDisplay(request);
    const QLocale locale;
    request.SetAttribute(QStringLiteral("DecimalPoint"), QString(locale.decimalPoint()));
    request.SetAttribute(QStringLiteral("GroupSeparator"), QString(locale.groupSeparator()));
    request.SetAttribute<int>(QStringLiteral("OS"), OperatingSystemCode);
    request.SetAttribute(QStringLiteral("ShowLogin"), m_session->IsShowNumAccount() ? "1" : "0");
    request.SetAttribute(QStringLiteral("DateTimeFormat"), locale.dateTimeFormat(QLocale::ShortFormat));
    request.SetAttribute<int>(QStringLiteral("ViewTypeReport"), Private::ReportTypeToPacketFormat(m_type));
    // The same number goes out with the packet and back to the caller.
    const int processId = m_session->GetNextProcessId();
    m_session->GetDealingSession().SendXmlPacketToData(request, 25, processId);
    return processId;
}

void ReportRequest::FillReportForDisplay(Common::CSettingsIO& request) const
{
    // Dates are written for a custom period only; for the presets the period number stands alone.
    if (m_periodKind == 4) {
        request.SetAttribute(QStringLiteral("StartDateRequest"), UtcDate(m_start));
        request.SetAttribute(QStringLiteral("EndDateRequest"), UtcDate(m_end));
    }
    request.SetAttribute<int>(QStringLiteral("ReportType"), m_sortOrder);
    request.SetAttribute<int>(QStringLiteral("ReportPeriod"), m_periodKind);
    request.SetAttribute(QStringLiteral("TimeStamp"), QString());
}

void ReportRequest::FillReportNotForDisplay(Common::CSettingsIO& request) const
{
    if (m_data.ReportPeriod() == 4) {
        request.SetAttribute(QStringLiteral("StartDateRequest"), m_data.BeginDateRequest());
        request.SetAttribute(QStringLiteral("EndDateRequest"), m_data.EndDateRequest());
    }
    request.SetAttribute<int>(QStringLiteral("ReportType"), m_data.ReportType());
    request.SetAttribute<int>(QStringLiteral("ReportPeriod"), m_data.ReportPeriod());
    request.SetAttribute(QStringLiteral("TimeStamp"), m_data.TimeStamp());
}

void ReportRequest::GetReportFIO()
{
    // Layout: report id in bytes 0 to 3, start in 4 to 11, end in 12 to 19, sort order in 21. Byte
    // 20 is not set below and stays 0 through the initializer.
    unsigned char body[22] = {};
    m_sentReportId = m_session->GetReportId();
    const uint32_t id = static_cast<uint32_t>(m_sentReportId);
    for (int i = 0; i < 4; ++i)
        body[i] = static_cast<unsigned char>(id >> (8 * i));
    PutDouble(body + 4, m_start);
    PutDouble(body + 12, m_end);
    body[21] = m_sortOrder;
    m_sentFrame = 200;
    m_session->GetDealingSession().SendPacketToData(CIdsPacket(200, body, int(sizeof body)));
}

void ReportRequest::GetReport()
{
    // The layout of frame 200 without the id: start in bytes 0 to 7, end in 8 to 15, 16 left at 0,
    // sort order in 17.
    unsigned char body[18] = {};
    PutDouble(body, m_start);
    PutDouble(body + 8, m_end);
    body[17] = m_sortOrder;
    m_sentFrame = 157;
    m_session->GetDealingSession().SendPacketToData(CIdsPacket(157, body, int(sizeof body)));
}

} // namespace Ids

/*
 * Runs one report request at a time through two states, Wait and Process. CreateReportClicked
 * resolves the period to two days, checks them, sends the request and keeps the ids by which the
 * reply slots recognise their answer. An answer, a matching reject or a lost connection brings the
 * form back to Wait; after an answer the form also emits Reject, while after an error it stays
 * open for another try. The state changes only in setStatus, which also switches the trade table.
 */
#include "modules/dealing/statements/create/formcreatereport.h"

#include "common/time/dates.h"
#include "framework/module/cmodule.h"
#include "gui/qml/qmlformdialog.h"
#include "gui/quick/qmltypes.h"
#include "modules/dealing/forms/dialogs/dialogpresenter.h"
#include "modules/dealing/forms/messages/formmessage.h"
#include "modules/dealing/link/dealingsession.h"
#include "modules/dealing/session/object/cidsobject.h"
#include "modules/dealing/statements/create/basedateedit.h"
#include "modules/dealing/statements/data/reporttext.h"
#include "modules/dealing/statements/request/reportconverters.h"
#include "modules/dealing/statements/request/reportrequest.h"

#include <QQmlContext>
#include <QtEndian>

#include <ctime>

namespace Gui {

namespace {

const QString kFormat = QStringLiteral("dd.MM.yyyy");

// The day number of a local time of the day (the process runs at a zero offset).
double DayNumber(const QDate& date, int hour, int minute, int second)
{
    struct tm parts
    {
    };
    // struct tm counts years from 1900 and months from 0: 2 March 2024 is stored as 124, 2 and 2.
    parts.tm_year = date.year() - 1900;
    parts.tm_mon = date.month() - 1;
    parts.tm_mday = date.day();
    parts.tm_hour = hour;
    parts.tm_min = minute;
    parts.tm_sec = second;
    // A negative flag leaves it to mktime to find out whether summer time applies.
    parts.tm_isdst = -1;
    return Common::UnixToDateTime(int64_t(mktime(&parts)));
}

} // namespace

FormCreateReport::FormCreateReport(CIdsObject* session, Host* host)
    : BaseServerRequesterForm(session, nullptr)
    , m_session(session)
    , m_host(host)
    , m_periodStart(QDate::currentDate().addDays(-1).toString(kFormat))
    , m_periodStop(QDate::currentDate().toString(kFormat))
{
    // The meta type lets a report travel through queued signals. Types and context property are
    // set up before Init is given the QML, so that their names are known when it loads.
    qRegisterMetaType<CReportData>();
    QmlTypes::RegisterUncreatable<FormCreateReport>("ZqComponent", 1, 0, "FormCreateReport",
        QStringLiteral("Object of class 'FormCreateReport' can not be created."));
    qmlRegisterType<BaseDateEdit>("ZqComponent", 1, 0, "DateEdit2");
    const bool show = session && session->IsShowNumAccount();
    Context()->setContextProperty(QStringLiteral("currentUserAccount"),
        show ? session->GetNameAccount().toUpper() : QStringLiteral("*****"));
    Init(QStringLiteral("qrc:/FormCreateReport.qml"), QStringLiteral("createReportModel"));
    ConnectSession(SIGNAL(ReportCatch(int)), SLOT(ReportReceived(int)));
    ConnectSession(SIGNAL(HtmlReportReceived(CReportData)), SLOT(OnHtmlReportReceived(CReportData)));
    ConnectSession(SIGNAL(ServerRejectInstant(CReject)), SLOT(OnServerRejectInstant(CReject)));
    if (session)
        connect(&session->GetDealingSession(), &Ids::DealingSession::DataDisconnect, this,
            &FormCreateReport::OnDataDisconnected);
}

QPair<QDate, QDate> FormCreateReport::PeriodDates(
    ReportPeriodType type, const QDate& today, const QString& start, const QString& stop)
{
    switch (type) {
    case ReportForLastTwoDays:
        return { today.addDays(-1), today };
    case ReportForThisWeek:
        // dayOfWeek is 1 on Monday, so a Wednesday (3) goes back two days and a Monday stays where
        // it is.
        return { today.addDays(1 - today.dayOfWeek()), today };
    case ReportForThisMonth:
        // The 15th goes back 14 days, to the 1st.
        return { today.addDays(1 - today.day()), today };
    case ReportForCustomPeriod:
        // A text that does not parse becomes an invalid date, which PeriodRefusal then turns down.
        return { QDate::fromString(start, kFormat), QDate::fromString(stop, kFormat) };
    default:
        return { today, today };
    }
}

QString FormCreateReport::PeriodRefusal(const QDate& start, const QDate& stop)
{
    // Validity is tested first, since an invalid date has no day to compare or print. Equal days
    // pass both tests and make a period of one day.
    if (!start.isValid() || !stop.isValid())
        return QStringLiteral("Enter the period's first and last day as dd.mm.yyyy.");
    if (start > stop)
        return QStringLiteral("The period starts on %1, after its last day %2: choose a first day on or "
                              "before the last.")
            .arg(start.toString(kFormat), stop.toString(kFormat));
    return QString();
}

QString FormCreateReport::TypeText() const
{
    // Indexed by the value of ReportPeriodType, so the order must follow that enum; a value
    // outside it gets the custom period's text.
    static const char* const keys[] = { "EX0294", "EX0295", "EX0296", "EX0297", "EX0319" };
    const int index = int(m_periodType);
    return Report::Text(index >= 0 && index <= 4 ? keys[index] : "EX0319");
}

QString FormCreateReport::SortText() const
{
    return Report::Text(m_sortOrder == SortByCurrency ? "EX0302" : "EX0303");
}

QString FormCreateReport::TimeText() const
{
    return m_periodStart + QLatin1Char(' ') + Report::Text("EX0314") + QLatin1Char(' ') + m_periodStop;
}

void FormCreateReport::CreateReportClicked()
{
    // A second click during a running request is ignored, so the ids kept for that request are not
    // overwritten.
    if (m_status == Process || !m_session)
        return;
    const QPair<QDate, QDate> dates
        = PeriodDates(m_periodType, QDate::currentDate(), m_periodStart, m_periodStop);
    const QString refusal = PeriodRefusal(dates.first, dates.second);
    if (!refusal.isEmpty()) {
        // Nothing is asked: the form stays open for other dates.
        ShowErrorDialog(-1, refusal, QString());
        return;
    }
    // Must precede TimeText, which reads these two fields: for a preset period they may still hold
    // other days. "This month" on 15.03.2024 makes them 01.03.2024 and 15.03.2024.
    m_periodStart = dates.first.toString(kFormat);
    m_periodStop = dates.second.toString(kFormat);
    m_session->FillReportParameters(TypeText(), SortText(), TimeText());
    const double start = DayNumber(dates.first, 0, 0, 0);
    // The last day counts in full, up to its last second.
    const double stop = DayNumber(dates.second, 23, 59, 59);
    Ids::ReportRequest request(m_session, start, stop, Report::ConvertTransactionSortOrder(m_sortOrder),
        Report::ConvertReportPeriodType(m_periodType), ReportShow);
    // The frame and report id are read after Request, because they describe what it sent.
    m_requestId = request.Request();
    m_requestFrame = request.GetSentFrame();
    m_reportId = request.GetSentReportId();
    setStatus(Process);
}

void FormCreateReport::CancelClicked()
{
    // During a request the first click only stops the waiting and leaves the form open; a click in
    // Wait emits Reject.
    if (m_status == Process) {
        if (m_session) {
            // The server's cancel of the running operation names the user.
            unsigned char body[4];
            // Written byte by byte as little-endian, whatever the byte order of the machine.
            qToLittleEndian<qint32>(m_session->GetLoginData().userId, body);
            m_session->GetDealingSession().SendPacketToDealer(CIdsPacket(18, body, 4));
        }
        setStatus(Wait);
        return;
    }
    emit Reject();
}

void FormCreateReport::setStatus(Status status)
{
    if (m_status == status)
        return;
    m_status = status;
    emit statusChanged();
    // The trade table is disabled while a request runs, so each way out of Process has to come
    // through here to enable it again.
    if (m_session)
        m_session->GetTradeTable().SetEnabled(status == Wait);
}

void FormCreateReport::setTransactionSortOrder(TransactionSortOrder order)
{
    // As in the three setters below, an unchanged value emits nothing, so a two-way binding comes
    // to rest.
    if (m_sortOrder == order)
        return;
    m_sortOrder = order;
    emit transactionSortOrderChanged();
}

void FormCreateReport::setReportPeriodType(ReportPeriodType type)
{
    if (m_periodType == type)
        return;
    m_periodType = type;
    emit reportPeriodTypeChanged();
}

void FormCreateReport::setPeriodStartDate(const QString& date)
{
    // The text is not checked here; a half-typed date is allowed until CreateReportClicked reads
    // it.
    if (m_periodStart == date)
        return;
    m_periodStart = date;
    emit periodStartDateChanged();
}

void FormCreateReport::setPeriodStopDate(const QString& date)
{
    if (m_periodStop == date)
        return;
    m_periodStop = date;
    emit periodStopDateChanged();
}

void FormCreateReport::ReportReceived(int result)
{
    // Only the end of this form's own binary request: a frame 200 names its report id.
    if (m_status != Process || m_requestFrame < 0)
        return;
    if (m_requestFrame == 200 && m_session && m_session->GetReportData().GetReportId() != m_reportId)
        return;
    if (m_host)
        m_host->ShowReportMessage(result, TypeText(), SortText(), TimeText());
    // Wait has to be set first: in Process, CancelClicked would send the server a cancel and
    // return without emitting Reject.
    setStatus(Wait);
    CancelClicked();
}

void FormCreateReport::OnHtmlReportReceived(const CReportData& report)
{
    // The test for -1 keeps a report with that id from matching a form that has no request.
    if (m_status != Process || m_requestId == -1 || report.GetReportId() != m_requestId)
        return;
    if (m_host)
        m_host->ShowReportWindow(report);
    setStatus(Wait);
    CancelClicked();
}

void FormCreateReport::OnServerRejectInstant(const CReject& reject)
{
    if (m_requestId == -1 || reject.getProcessId() != m_requestId)
        return;
    // The trade table is enabled again before the error is shown.
    setStatus(Wait);
    ShowErrorDialog(reject.GetErrorCode(), reject.GetErrorStr(), QString());
}

void FormCreateReport::OnServerReject(int code, const QString& text, int subCode)
{
    // subCode is compared with the frame number of the request sent, so rejects of other frames
    // are ignored, as are those that come while the form is hidden.
    if (m_requestFrame < 0 || subCode != m_requestFrame || !isVisible())
        return;
    setStatus(Wait);
    ShowErrorDialog(code, text, QString());
}

void FormCreateReport::OnDataDisconnected()
{
    if (m_status != Process)
        return;
    // The state is reset in game mode too; only the message is left out there.
    setStatus(Wait);
    if (m_session && !m_session->IsInGameMode())
        ShowErrorDialog(-124, Report::Text("EX0392"), Report::Text("id1291"));
}

void FormCreateReport::ShowErrorDialog(int code, const QString& text, const QString& title)
{
    // Nothing is deleted here: the message is handed to the dialog, and the dialog to ExecOwned.
    auto* message = new FormMessage(m_session, Gui::Error, code, text, title);
    DialogPresenter::ExecOwned(new QmlFormDialog(this, message));
}

} // namespace Gui

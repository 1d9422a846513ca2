#pragma once

#include "modules/dealing/forms/bases/baseserverrequesterform.h"
#include "modules/dealing/session/rejects/creject.h"
#include "modules/dealing/statements/data/creportdata.h"

#include <QDate>
#include <QPair>

class CIdsObject;

namespace Gui {

// The form that asks the dealing server for a statement of the logged-in account over a period,
// sorted by time or by type, and hands the answer to the dealing window's report viewer.
class FormCreateReport : public BaseServerRequesterForm
{
    Q_OBJECT
    Q_PROPERTY(Status status READ status WRITE setStatus NOTIFY statusChanged)
    Q_PROPERTY(TransactionSortOrder transactionSortOrder READ transactionSortOrder WRITE
            setTransactionSortOrder NOTIFY transactionSortOrderChanged)
    Q_PROPERTY(ReportPeriodType reportPeriodType READ reportPeriodType WRITE setReportPeriodType NOTIFY
            reportPeriodTypeChanged)
    Q_PROPERTY(
        QString periodStartDate READ periodStartDate WRITE setPeriodStartDate NOTIFY periodStartDateChanged)
    Q_PROPERTY(
        QString periodStopDate READ periodStopDate WRITE setPeriodStopDate NOTIFY periodStopDateChanged)
public:
    enum Status { Wait = 0, Process = 1 };
    Q_ENUM(Status)
    enum TransactionSortOrder { SortByTime = 0, SortByCurrency = 1 };
    Q_ENUM(TransactionSortOrder)
    enum ReportPeriodType {
        ReportForToday = 0,
        ReportForLastTwoDays = 1,
        ReportForThisWeek = 2,
        ReportForThisMonth = 3,
        ReportForCustomPeriod = 4
    };
    Q_ENUM(ReportPeriodType)

    // What the dealing window does with an answer: the viewer of a statement the terminal
    // writes (status, type, sort and period texts) or of the server's own.
    class Host
    {
    public:
        virtual ~Host() = default;
        virtual void ShowReportMessage(
            int status, const QString& type, const QString& sort, const QString& time)
            = 0;
        virtual void ShowReportWindow(const CReportData& data) = 0;
    };

    FormCreateReport(CIdsObject* session, Host* host);

    bool IsCanBeClosed() const override { return m_status == Wait; }
    Status status() const { return m_status; }
    TransactionSortOrder transactionSortOrder() const { return m_sortOrder; }
    ReportPeriodType reportPeriodType() const { return m_periodType; }
    QString periodStartDate() const { return m_periodStart; }
    QString periodStopDate() const { return m_periodStop; }
    int GetRequestId() const { return m_requestId; }

    // The period's first and last day; the custom period reads its two texts ("dd.MM.yyyy").
    static QPair<QDate, QDate> PeriodDates(
        ReportPeriodType type, const QDate& today, const QString& start, const QString& stop);
    // Why a period is not asked for (a day that is not valid, a start after the end); empty when
    // it can be.
    static QString PeriodRefusal(const QDate& start, const QDate& stop);
    // The type, sort and period texts of the report header.
    QString TypeText() const;
    QString SortText() const;
    QString TimeText() const;

signals:
    void statusChanged();
    void transactionSortOrderChanged();
    void reportPeriodTypeChanged();
    void periodStartDateChanged();
    void periodStopDateChanged();

public slots:
    void CreateReportClicked();
    void CancelClicked();
    void setStatus(Status status);
    void setTransactionSortOrder(TransactionSortOrder order);
    void setReportPeriodType(ReportPeriodType type);
    void setPeriodStartDate(const QString& date);
    void setPeriodStopDate(const QString& date);

private slots:
    void OnHtmlReportReceived(const CReportData& report);
    void ReportReceived(int result);
    void OnServerRejectInstant(const CReject& reject);
    void OnDataDisconnected();

protected slots:
    void OnServerReject(int code, const QString& text, int subCode) override;

private:
    void ShowErrorDialog(int code, const QString& text, const QString& title);

    CIdsObject* m_session;
    Host* m_host;
    int m_requestId = -1;
    // The binary request sent (157 or 200) and the report id of a 200; -1 for none.
    int m_requestFrame = -1;
    int m_reportId = -1;
    Status m_status = Wait;
    TransactionSortOrder m_sortOrder = SortByTime;
    ReportPeriodType m_periodType = ReportForToday;
    QString m_periodStart;
    QString m_periodStop;
};

} // namespace Gui

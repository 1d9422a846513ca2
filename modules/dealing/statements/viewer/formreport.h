#pragma once

#include "modules/dealing/forms/bases/baseprocessform.h"
#include "modules/dealing/session/rejects/creject.h"
#include "modules/dealing/statements/data/creportdata.h"

class QPrinter;

namespace Gui {

class StatementView;

// The window of an account statement: the account header, a tool bar to print, save, export,
// open the statement in the system browser and reach the support chat, and the statement itself
// in the window's own view. The statement is also written into the reports folder, the file the
// browser opens.
class FormReport : public BaseProcessForm
{
    Q_OBJECT
public:
    // A statement the terminal writes from the session's report data (FillReport follows).
    explicit FormReport(ids::CIdsBase* session);
    // A statement the server wrote.
    FormReport(ids::CIdsBase* session, const CReportData& data);

    bool IsCanBeClosed() const override;
    void FillReport(int, const QString& typeText, const QString& sortText, const QString& timeText);
    void FillHtmlReport(const CReportData& data);
    void SetMainReportInformation(const QString& typeText, const QString& sortText, const QString& timeText);
    QString MakeReport(ReportType type) const;
    QString GetIncentivesMoneyValue() const;
    // The statement file written last; empty before one.
    QString GetReportFile() const { return m_reportFile; }
    // The view of the statement inside the window.
    StatementView* GetStatementView() const { return m_view; }

    // The folder of the written statements.
    static QString ReportsFolder();
    // Called with the configured printer before a statement prints; false cancels. The default
    // asks the user through the print dialog.
    using PrinterSetup = bool (*)(QPrinter& printer, QWidget* parent);
    static void SetPrinterSetup(PrinterSetup setup);

public slots:
    void CloseForm() override;
    void ExcelExportReport();
    void SaveHtmlReport();
    void PrintHtmlReport();
    void OnlineSupportClicked();
    // Opens the written statement in the system browser; where none starts, a notice says so.
    void OpenReport();

protected slots:
    void OnServerReject(int, const QString&, int) override { }

private slots:
    void UpdateIncentivesMoneyInfo();
    void OnHtmlReportReceived(const CReportData& data);
    void OnServerRejectInstant(const CReject& reject);
    void OnDataDisconnected();

private:
    void ConnectDataLink();
    void StartHtmlRequest(ReportType type);
    void GenerateReportWithoutRequest(ReportType type, const QString& html);
    void PrintRerportWithString(const QString& html);
    void SaveReportToFileWithString(const QString& html);
    void ExportExcelReportWithString(const QString& html);
    // Shows a statement in the window and writes the file for the browser.
    void ShowStatement(const QString& shown, const QString& file);
    // The view follows the page's statement area.
    void FollowStatementArea();
    void PlaceStatementView();
    // False if this form went under the wait (its message goes with it).
    bool ShowError(int code, const QString& text, const QString& title);

    bool m_export = false;
    CReportData m_data;
    int m_processId = -1;
    QString m_reportFile;
    StatementView* m_view = nullptr;
};

} // namespace Gui

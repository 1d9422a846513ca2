/*
 * Shows an account statement in a window and prints, saves or exports it on request. A form built
 * without data starts in Process until FillReport writes the statement from the session's report
 * data; a form built with data shows the server's statement at once. Both ways end in
 * ShowStatement, which fills the view and writes the file that OpenReport opens. The tool bar goes
 * through StartHtmlRequest, which either asks the server and matches the reply by m_processId, or
 * builds the document here. Dialogs wait in DialogPresenter::ExecOwned, and an empty result from
 * it means this form may be gone.
 */
#include "modules/dealing/statements/viewer/formreport.h"

#include "api/folderrecords.h"
#include "framework/module/cmodule.h"
#include "framework/wrappers/ccoremodulewrapper.h"
#include "gui/qml/resizableqmlformdialog.h"
#include "modules/dealing/forms/dialogs/dialogpresenter.h"
#include "modules/dealing/forms/messages/formmessage.h"
#include "modules/dealing/forms/models/conversionmodel.h"
#include "modules/dealing/link/dealingsession.h"
#include "modules/dealing/session/object/cidsobject.h"
#include "modules/dealing/session/texts/accounttexts.h"
#include "modules/dealing/statements/data/reporttext.h"
#include "modules/dealing/statements/document/statementdocument.h"
#include "modules/dealing/statements/request/reportconverters.h"
#include "modules/dealing/statements/request/reportrequest.h"
#include "modules/dealing/statements/viewer/export.h"
#include "modules/dealing/statements/viewer/statementview.h"
#include "services/files/desktop.h"
#include "services/files/linkopener.h"
#include "services/files/printer.h"

#include <QDir>
#include <QFileDialog>
#include <QPrinter>
#include <QQmlContext>
#include <QQuickItem>
#include <QTextDocument>

#include <memory>

namespace Gui {

namespace {

// An empty result of ExecOwned never equals Accepted, so a form that went under the wait counts as
// a cancelled print, as does a missing dialog.
bool AskPrinter(QPrinter& printer, QWidget* parent)
{
    QDialog* dialog = Common::NewPrintDialog(printer, parent);
    return dialog && DialogPresenter::ExecOwned(dialog) == QDialog::Accepted;
}

// Shared by all viewers of the process and never null, since SetPrinterSetup puts AskPrinter back
// for a null argument.
FormReport::PrinterSetup g_printerSetup = &AskPrinter;

} // namespace

FormReport::FormReport(ids::CIdsBase* session)
    : BaseProcessForm(session)
{
    qRegisterMetaType<CReportData>();
    ConnectSession(SIGNAL(TraderOptionsReceived()), SLOT(UpdateIncentivesMoneyInfo()));
    ConnectDataLink();
    QString type, sort, time;
    if (const CIdsObject* main = getIdsMain())
        main->GetReportInformation(type, sort, time);
    // Without a session the three texts are still empty, and the title shown is just the
    // separator.
    SetMainReportInformation(type, sort, time);
    Context()->setContextProperty(QStringLiteral("reportFile"), QString());
    Context()->setContextProperty(QStringLiteral("hasHeader"), true);
    SetBackgroundColor(QStringLiteral("transparent"));
    setWindowModified(true);
    Init(QStringLiteral("qrc:/FormReport.qml"), QStringLiteral("formReportModel"));
    // Searches the page's root object, so it has to come after Init.
    FollowStatementArea();
    setStatus(Process);
}

FormReport::FormReport(ids::CIdsBase* session, const CReportData& data)
    : BaseProcessForm(session)
    , m_data(data)
{
    // Registered before the session is connected: a queued delivery of HtmlReportReceived copies
    // its argument through Qt's meta-type system.
    qRegisterMetaType<CReportData>();
    Context()->setContextProperty(QStringLiteral("reportFile"), QString());
    Context()->setContextProperty(QStringLiteral("hasHeader"), false);
    SetBackgroundColor(QStringLiteral("transparent"));
    ConnectSession(SIGNAL(HtmlReportReceived(CReportData)), SLOT(OnHtmlReportReceived(CReportData)));
    ConnectSession(SIGNAL(ServerRejectInstant(CReject)), SLOT(OnServerRejectInstant(CReject)));
    ConnectDataLink();
    Init(QStringLiteral("qrc:/FormHtmlReport.qml"), QStringLiteral("formReportModel"));
    FollowStatementArea();
    // Comes after FollowStatementArea, which creates m_view; with no view ShowStatement would only
    // write the file.
    FillHtmlReport(m_data);
    // OnHtmlReportReceived takes a reply only in Process, so in Wait this form ignores replies
    // until its own tool bar sends a request.
    setStatus(Wait);
}

// Lets OnDataDisconnected end a pending request when the link is lost. Without a session there is
// nothing to connect.
void FormReport::ConnectDataLink()
{
    if (CIdsObject* main = getIdsMain())
        connect(&main->GetDealingSession(), &Ids::DealingSession::DataDisconnect, this,
            &FormReport::OnDataDisconnected);
}

bool FormReport::IsCanBeClosed() const
{
    // m_export is set while ExportExcelReportWithString works, its error notice included, and
    // keeps the form open for that time.
    return BaseProcessForm::IsCanBeClosed() && !m_export;
}

void FormReport::FillReport(int, const QString& typeText, const QString& sortText, const QString& timeText)
{
    SetMainReportInformation(typeText, sortText, timeText);
    setWindowTitle(Report::Text("id0501"));
    // The view and the file get the same text here, unlike a server statement, whose file copy
    // passes through GuardServerStatement.
    const QString html = MakeReport(ReportShow);
    ShowStatement(html, html);
    setStatus(Wait);
}

void FormReport::FillHtmlReport(const CReportData& data)
{
    // A reused viewer prints, saves and exports the statement it shows.
    m_data = data;
    // The window's view runs nothing and loads nothing; the browser's file starts with the policy.
    ShowStatement(data.Report(), Report::GuardServerStatement(data.Report()));
}

// Fills the page's header. The last argument, the time text, is not used.
void FormReport::SetMainReportInformation(const QString& typeText, const QString& sortText, const QString&)
{
    CIdsObject* main = getIdsMain();
    // An empty report takes the place of the session's data, so the getters below work without a
    // session and give the values of a default CReportData.
    const CReportData none;
    const CReportData& data = main ? main->GetReportData() : none;
    QQmlContext* context = Context();
    context->setContextProperty(
        QStringLiteral("accountDescription"), ShowNameAccount(main, QStringLiteral("*****")));
    context->setContextProperty(QStringLiteral("isRealAccount"), main && main->GetTypeAccount() == 0);
    context->setContextProperty(QStringLiteral("fullNameAccount"), data.GetFio().GetFullName());
    context->setContextProperty(QStringLiteral("eMailAccount"), data.GetFio().GetEMail());
    context->setContextProperty(QStringLiteral("beginDateDeposit"), data.GetBeginDateDeposit());
    context->setContextProperty(QStringLiteral("endDateDeposit"), data.GetEndDateDeposit());
    // The texts "Daily" and "by date" give "Daily, by date".
    context->setContextProperty(
        QStringLiteral("reportTypeTitle"), typeText + QStringLiteral(", ") + sortText);
    UpdateIncentivesMoneyInfo();
}

QString FormReport::MakeReport(ReportType type) const
{
    const CIdsObject* main = getIdsMain();
    return main ? Report::MakeStatementDocument(*main, main->GetReportData(), type) : QString();
}

// The line break is part of the value, so an account that cannot use incentives money gets an
// empty string with no break in it.
QString FormReport::GetIncentivesMoneyValue() const
{
    const CIdsObject* main = getIdsMain();
    if (!main || !main->IsAbleToUseIncentivesMoney())
        return QString();
    return QStringLiteral("<br>")
        + GetConversionModel()->ToString(main->GetReportData().GetEndDateIncentivesMoney(), 2, false);
}

void FormReport::UpdateIncentivesMoneyInfo()
{
    Context()->setContextProperty(QStringLiteral("incentivesMoney"), GetIncentivesMoneyValue());
}

// Creates the folder with its missing parents on each call. The result is empty when the terminal
// names no folder, which ShowStatement tests before it writes.
QString FormReport::ReportsFolder()
{
    const QString folder = CCoreModuleWrapper().GetTypeFolder(ZqFoldTradingTerminalReports);
    if (!folder.isEmpty())
        QDir().mkpath(folder);
    return folder;
}

void FormReport::SetPrinterSetup(PrinterSetup setup)
{
    g_printerSetup = setup ? setup : &AskPrinter;
}

// Creates the view once and ties it to the page's item named statementArea; a page without that
// item leaves the view hidden.
void FormReport::FollowStatementArea()
{
    if (!m_view) {
        m_view = new StatementView(this);
        m_view->setObjectName(QStringLiteral("statementText"));
    }
    QQuickItem* root = rootObject();
    QQuickItem* area = root ? root->findChild<QQuickItem*>(QStringLiteral("statementArea")) : nullptr;
    if (!area) {
        m_view->hide();
        return;
    }
    // The area moves with the window and the header above it.
    for (QQuickItem* item : { root, area }) {
        // An item's position is relative to its parent, so a move of the root shifts the area on
        // screen without any change signal from the area itself.
        connect(item, &QQuickItem::xChanged, this, &FormReport::PlaceStatementView);
        connect(item, &QQuickItem::yChanged, this, &FormReport::PlaceStatementView);
        connect(item, &QQuickItem::widthChanged, this, &FormReport::PlaceStatementView);
        connect(item, &QQuickItem::heightChanged, this, &FormReport::PlaceStatementView);
    }
    PlaceStatementView();
}

void FormReport::PlaceStatementView()
{
    QQuickItem* root = rootObject();
    QQuickItem* area = root ? root->findChild<QQuickItem*>(QStringLiteral("statementArea")) : nullptr;
    if (!area || !m_view)
        return;
    // The area's own rectangle starts at 0,0 and is mapped to the scene, whose coordinates serve
    // as this widget's. An area of 800 by 500 placed at 10,120 in a root at the origin gives the
    // geometry 10,120,800,500.
    m_view->setGeometry(area->mapRectToScene(QRectF(0, 0, area->width(), area->height())).toRect());
    m_view->show();
}

// The view is filled before the file is written, so the statement can be read even when the write
// fails. m_reportFile and the page's property change only after a successful write.
void FormReport::ShowStatement(const QString& shown, const QString& file)
{
    if (m_view)
        m_view->ShowStatement(shown);
    const QString folder = ReportsFolder();
    const QString path
        = folder + QLatin1Char('/') + excel::GenerateName(QStringLiteral("rep_"), QStringLiteral(".html"));
    // The folder is tested first: with an empty one the path would begin at the root of the file
    // system, and the write is skipped.
    if (folder.isEmpty() || !excel::Export::SaveDataToFile(path, file)) {
        ShowError(-127, Report::Text("EX0487"), QString());
        // ShowError may return after this form is gone, so no member is touched after it.
        return;
    }
    m_reportFile = path;
    Context()->setContextProperty(QStringLiteral("reportFile"), path);
}

void FormReport::OpenReport()
{
    // Only the statement this viewer wrote into the reports folder.
    if (!m_reportFile.isEmpty())
        OpenFileOrTell(m_reportFile, this);
}

// Only emits Reject and leaves the closing to whoever listens; during an export the call does
// nothing.
void FormReport::CloseForm()
{
    if (IsCanBeClosed())
        emit Reject();
}

void FormReport::PrintHtmlReport()
{
    StartHtmlRequest(ReportPrint);
}

void FormReport::ExcelExportReport()
{
    StartHtmlRequest(ReportExport);
}

void FormReport::SaveHtmlReport()
{
    StartHtmlRequest(ReportSave);
}

void FormReport::OnlineSupportClicked()
{
    if (CIdsObject* main = getIdsMain())
        Common::OpenBrowser(main->GetSiteSupportLink());
}

void FormReport::StartHtmlRequest(ReportType type)
{
    // -1 means no request is pending. It is set first, so on the local path a late reject of an
    // earlier request no longer matches.
    m_processId = -1;
    CIdsObject* main = getIdsMain();
    if (main && main->IsServerSupportHtmlReportRequest()) {
        // The type travels with the request, and OnHtmlReportReceived reads it back from the reply
        // to choose between print, save and export.
        m_processId = Ids::ReportRequest(main, m_data, type).Request();
        setStatus(Process);
        return;
    }
    GenerateReportWithoutRequest(type, MakeReport(type));
}

void FormReport::GenerateReportWithoutRequest(ReportType type, const QString& html)
{
    switch (type) {
    case ReportPrint:
        PrintRerportWithString(html);
        break;
    case ReportExport:
        ExportExcelReportWithString(html);
        break;
    case ReportSave:
        SaveReportToFileWithString(html);
        break;
    // ReportShow ends here too: FillReport shows that document itself.
    default:
        break;
    }
}

void FormReport::OnHtmlReportReceived(const CReportData& data)
{
    // Only the reply to this viewer's own repeat request.
    if (status() != Process || data.GetReportId() != m_processId)
        return;
    const QString html = Report::GuardServerStatement(data.Report());
    switch (Report::ConvertIntToReportType(data.ViewReportType())) {
    case ReportPrint:
        PrintRerportWithString(html);
        break;
    case ReportSave:
        SaveReportToFileWithString(html);
        break;
    case ReportExport:
        ExportExcelReportWithString(html);
        break;
    default:
        break;
    }
    setStatus(Wait);
}

void FormReport::PrintRerportWithString(const QString& html)
{
    const std::unique_ptr<QPrinter> printer = Common::NewPrinter();
    if (!printer || !g_printerSetup(*printer, this))
        return;
    // Set after the printer setup has run, so landscape and these margins replace whatever was
    // picked in the dialog. 20 points are 20/72 inch, about 7 mm.
    printer->setPageOrientation(QPageLayout::Landscape);
    printer->setPageMargins(QMarginsF(20, 20, 20, 20), QPageLayout::Point);
    // Laid out by Qt's rich text: the plug-in does not load the web engine to print.
    QTextDocument document;
    document.setHtml(html);
    document.print(printer.get());
}

void FormReport::SaveReportToFileWithString(const QString& html)
{
    // Suggested without an extension; it is added below once the user has confirmed a name.
    const QString suggested
        = ReportsFolder() + QLatin1Char('/') + excel::GenerateName(QStringLiteral("rep_"), QString());
    auto* dialog = new QFileDialog(this, Report::Text("EX0410"), suggested, QStringLiteral("HTML (*.html)"));
    dialog->setAcceptMode(QFileDialog::AcceptSave);
    dialog->setOption(QFileDialog::DontUseNativeDialog);
    dialog->selectFile(suggested);
    QString path;
    // Nothing more if this form went under the wait.
    const std::optional<int> result = DialogPresenter::ExecOwned(dialog,
        [&path](QDialog& shown) { path = static_cast<QFileDialog&>(shown).selectedFiles().value(0); });
    // An empty result differs from Accepted, so a cancelled dialog and a form that is gone leave
    // by the same way. The path is empty when no file was selected.
    if (result != QDialog::Accepted || path.isEmpty())
        return;
    // "report" becomes "report.html", while "report.html" stays as it is.
    if (!path.contains(QLatin1String(".html")))
        path += QStringLiteral(".html");
    if (!excel::Export::SaveDataToFile(path, html))
        ShowError(-127, Report::Text("EX0487"), QString());
}

void FormReport::ExportExcelReportWithString(const QString& html)
{
    m_export = true;
    excel::Export file(ReportsFolder(), excel::GenerateName(QStringLiteral("rep_"), QStringLiteral(".xls")));
    // The notice is shown only when the export failed. If ShowError then returns false, this form
    // is gone and m_export must not be written; in the other cases the flag is cleared and the
    // form can close again.
    if (!file.GenerateReport(html) && !ShowError(-127, Report::Text("EX0487"), QString()))
        return;
    m_export = false;
}

void FormReport::OnServerRejectInstant(const CReject& reject)
{
    // The test for -1 keeps a reject that itself carries -1 from matching a viewer with no request
    // pending.
    if (reject.getProcessId() != m_processId || m_processId == -1)
        return;
    // The status goes back before the notice, because the form may not outlive the wait in
    // ShowError.
    setStatus(Wait);
    ShowError(reject.GetErrorCode(), reject.GetErrorStr(), QString());
}

void FormReport::OnDataDisconnected()
{
    // A lost link is reported only while a request is pending; a statement already on show needs
    // no connection.
    if (status() != Process)
        return;
    setStatus(Wait);
    ShowError(-124, Report::Text("EX0392"), Report::Text("id1291"));
}

// True means that the notice ended with this form still there, whatever button closed it. A caller
// that touches members afterwards has to test the result or return at once.
bool FormReport::ShowError(int code, const QString& text, const QString& title)
{
    auto* message = new FormMessage(GetSession(), Gui::Error, code, text, title);
    return DialogPresenter::ExecOwned(new ResizableQmlFormDialog(this, message)).has_value();
}

} // namespace Gui

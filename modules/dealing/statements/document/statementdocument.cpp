#include "modules/dealing/statements/document/statementdocument.h"

#include "modules/dealing/session/object/cidsobject.h"
#include "modules/dealing/statements/data/creportdata.h"
#include "modules/dealing/statements/document/reportstyles.h"
#include "modules/dealing/statements/document/statementbounds.h"

namespace Report {

QString MakeStatementDocument(const CIdsObject& session, const CReportData& data, ReportType type)
{
    QString html = QStringLiteral("<!DOCTYPE html><html><head><meta charset=\"utf-8\"/>");
    html += type == ReportPrint ? Private::GetPrintReportStyles() : Private::GetReportStyles();
    html += QStringLiteral("</head><body leftmargin=\"0px\" topmargin=\"0px\" marginwidth=\"0px\" "
                           "marginheight=\"0px\">");
    if (type != ReportShow)
        session.CreateHeadInfo(html, 0);
    data.CreateTableHtml(html, session.GetInstruments(), session.getDataPos(), session.IsUseFixPL());
    html += QStringLiteral("</body></html>");
    return html;
}

QString GuardServerStatement(const QString& html)
{
    // The first bytes of the file, before anything the server sent: a browser reads the policy
    // before the page's own text can open a script or name another host, however that text is
    // written (a head inside a comment or an attribute, a script before the head).
    static const QString policy = QStringLiteral("<meta http-equiv=\"Content-Security-Policy\" "
                                                 "content=\"default-src 'none'; style-src 'unsafe-inline'; "
                                                 "img-src data:; form-action 'none'; base-uri 'none'\">");
    // The server's own header elements go (a refresh would take the browser to another page); the
    // file is written in UTF-8, which its first bytes say.
    return policy + QStringLiteral("<meta charset=\"utf-8\">") + WithoutHeaderElements(html);
}

} // namespace Report

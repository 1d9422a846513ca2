#include "modules/dealing/statements/document/statementdocument.h"

#include "modules/dealing/session/object/cidsobject.h"
#include "modules/dealing/statements/data/creportdata.h"
#include "modules/dealing/statements/document/reportstyles.h"

#include <QRegularExpression>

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
    static const QString policy = QStringLiteral("<meta http-equiv=\"Content-Security-Policy\" "
                                                 "content=\"default-src 'none'; style-src 'unsafe-inline'; "
                                                 "img-src data:\">");
    QString out = html;
    const QRegularExpression head(
        QStringLiteral("<head(\\s[^>]*)?>"), QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch found = head.match(out);
    if (found.hasMatch()) {
        out.insert(found.capturedEnd(), policy);
        return out;
    }
    const QRegularExpression root(
        QStringLiteral("<html(\\s[^>]*)?>"), QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch rootFound = root.match(out);
    const QString block = QStringLiteral("<head>") + policy + QStringLiteral("</head>");
    if (rootFound.hasMatch())
        out.insert(rootFound.capturedEnd(), block);
    else
        out.prepend(block);
    return out;
}

} // namespace Report

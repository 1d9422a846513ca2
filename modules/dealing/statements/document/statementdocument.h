#pragma once

#include "modules/dealing/statements/data/reportrecords.h"

#include <QString>

class CIdsObject;
class CReportData;

namespace Report {

// The statement document the terminal writes from the session's report data for a purpose:
// the print sheet for printing, the screen sheet otherwise, and the account header for every
// purpose but showing.
QString MakeStatementDocument(const CIdsObject& session, const CReportData& data, ReportType type);

// A statement the server wrote, with a policy in its head that allows no script and no
// remote load, since it opens in the user's browser.
QString GuardServerStatement(const QString& html);

} // namespace Report

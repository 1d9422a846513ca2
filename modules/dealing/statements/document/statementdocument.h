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

// A statement the server wrote, for a file a browser opens: a policy that allows no script and
// no remote load goes first, before any byte of the statement, and none of the statement's own
// header elements (a refresh to another page) is kept.
QString GuardServerStatement(const QString& html);

} // namespace Report

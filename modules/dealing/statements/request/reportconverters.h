#pragma once

#include "modules/dealing/statements/data/reportrecords.h"

namespace Report {

// The create-report form's choices as request values: the sort order 1 (by type) or 0, the
// period kind 0 to 4 or -1, the purpose unchanged.
unsigned char ConvertTransactionSortOrder(int order);
int ConvertReportPeriodType(int type);
ReportType ConvertIntToReportType(int value);

} // namespace Report

namespace Private {

// The purpose as the XML request writes it: 0 to 3, else -1.
int ReportTypeToPacketFormat(ReportType type);

} // namespace Private

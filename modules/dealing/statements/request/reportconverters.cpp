/*
 * Turns form numbers and the purpose into request values, with 0 or -1 for unlisted ones.
 */
#include "modules/dealing/statements/request/reportconverters.h"

namespace Report {

unsigned char ConvertTransactionSortOrder(int order)
{
    return order == 1 ? 1 : 0;
}

int ConvertReportPeriodType(int type)
{
    return type >= 0 && type <= 4 ? type : -1;
}

// No range check here; ReportTypeToPacketFormat gives -1 outside 0 to 3.
ReportType ConvertIntToReportType(int value)
{
    return static_cast<ReportType>(value);
}

} // namespace Report

namespace Private {

int ReportTypeToPacketFormat(ReportType type)
{
    const int value = static_cast<int>(type);
    return value >= 0 && value <= 3 ? value : -1;
}

} // namespace Private

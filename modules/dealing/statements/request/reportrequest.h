#pragma once

#include "modules/dealing/statements/data/creportdata.h"

class CIdsObject;
namespace Common {
class CSettingsIO;
}

namespace Ids {

// The request of one statement on the session's data link: the XML request for the server's
// own HTML when the server takes it, else the binary frame 200 (with the client's name) or 157.
class ReportRequest
{
public:
    // Period kind 4 is a custom period; 0 to 3 are the form's presets.
    ReportRequest(CIdsObject* session, double start, double end, unsigned char sortOrder, int periodKind,
        ReportType type);
    // A repeat of the statement the data describes, for printing, export or saving.
    ReportRequest(CIdsObject* session, const CReportData& data, ReportType type);

    // The XML request's process id; -1 for a binary request, which carries none.
    int Request();
    int GetHtmlReport();
    void GetReportFIO();
    void GetReport();
    void FillReportForDisplay(Common::CSettingsIO& request) const;
    void FillReportNotForDisplay(Common::CSettingsIO& request) const;
    // The binary frame sent (157 or 200) and the report id of a 200; -1 when none was.
    int GetSentFrame() const { return m_sentFrame; }
    int GetSentReportId() const { return m_sentReportId; }

    // The operating-system code of "OS": the server knows the one code of the desktop terminal.
    static constexpr int OperatingSystemCode = 1;

private:
    CIdsObject* m_session;
    double m_start = 0;
    double m_end = 0;
    unsigned char m_sortOrder = 0;
    int m_periodKind = 0;
    ReportType m_type;
    CReportData m_data;
    int m_sentFrame = -1;
    int m_sentReportId = -1;
};

} // namespace Ids

#pragma once

#include "modules/dealing/statements/data/carraylistsoperation.h"
#include "modules/dealing/statements/data/cfioreport.h"
#include "modules/dealing/statements/data/clistoperationreport.h"
#include "modules/dealing/statements/data/reportrecords.h"

#include <QMetaType>
#include <QString>

class CIdsObject;
class CIdsPacket;
class CListPositionNlf;
namespace Common {
class CSettings;
}
namespace instruments {
class List;
}
namespace Packet {
class IdsXml;
}

// One account statement: the parameters the server sent back with it, the balances and
// incentive money of its period, the client's name record, its operations grouped for display
// and, for a statement the server wrote itself, its HTML. Copies own their lists.
class CReportData
{
public:
    CReportData();

    // The session whose instruments group the trades; neither is owned.
    void SetSession(CIdsObject* session, const instruments::List* instruments);
    CIdsObject* GetSession() const { return m_session; }

    // The next report id: version 1 gives 0, any other the stored id plus 1 (1 after the largest).
    int getNewReportId(VersionReport version);
    int GetReportId() const { return m_reportId; }
    // Starts a new statement: the lists, sums, name record and the three ints; the HTML, the
    // request texts, balances, incentive money and flags stay.
    void clearData();

    // The binary answers. Every frame is read within its body; a frame of another statement
    // throws IdsReportException, an operation of an unknown kind IdsException.
    void InitHeadPacket_TW(const CIdsPacket& frame, const CIdsObject* session);
    void InitFio_TW(const CIdsPacket& frame);
    void InitDataPacket_TW(const CIdsPacket& frame);
    void InitEndPacket_TW(const CIdsPacket& frame);
    // The XML header (note 21), in place of a start frame.
    void InitReportHeader(const Packet::IdsXml& message);
    void InitReportHeader(const Common::CSettings& root, int processId);
    // The XML reply (note 26): its request parameters and the HTML between the report markers.
    void GetHtmlFromXmlPacket(const Packet::IdsXml& message);
    void GetHtmlFromXmlPacket(const Common::CSettings& root, const QString& messageText);
    void SaveReport(const QString& messageText);

    QString Report() const { return m_report; }
    QString BeginDateRequest() const { return m_beginDate; }
    QString EndDateRequest() const { return m_endDate; }
    QString TimeStamp() const { return m_timeStamp; }
    int ReportType() const { return m_reportType; }
    int ReportPeriod() const { return m_reportPeriod; }
    int ViewReportType() const { return m_viewReportType; }
    double GetBeginDateDeposit() const { return m_beginDeposit; }
    double GetEndDateDeposit() const { return m_endDeposit; }
    double GetBeginDateIncentivesMoney() const { return m_beginIncentives; }
    double GetEndDateIncentivesMoney() const { return m_endIncentives; }
    const fio::CFioReport& GetFio() const { return m_fio; }
    int GetTableChoice() const { return m_tableChoice; }
    unsigned char GetOperationFlag() const { return m_operation; }
    unsigned char GetSortFlag() const { return m_order; }
    const CArrayListsOperation& GetInstrumentLists() const { return m_instrumentLists; }
    const CListOperationReport& GetFinanceList() const { return m_financeList; }
    const CListOperationReport& GetMainList() const { return m_mainList; }
    double GetCommissionTotal() const { return m_commissionTotal; }
    double GetCompletedResultTotal() const { return m_completedTotal; }

    // The tables of the statement: the time table for table choice 0, else the type tables.
    // `fixedResult` is the account's fixed-result option.
    void CreateTableHtml(QString& html, const instruments::List& instruments,
        const CListPositionNlf& positions, bool fixedResult) const;
    void CreateTableHtmlSimple(QString& html, const CListOperationReport& list,
        const instruments::List& instruments, const CListPositionNlf& positions, bool fixedResult) const;
    void CreateTableHtmlType(QString& html, const instruments::List& instruments,
        const CListPositionNlf& positions, bool fixedResult) const;
    static void CreateHeadTimeTableOperation(QString& html);
    static void CreateHeadTypeTableOperation(QString& html);
    static void CreateHeadFinanceTableOperation(QString& html);
    static void CreateHeadOtherTableOperation(QString& html);

private:
    void CheckId(const CIdsPacket& frame, const char* reader) const;
    void InitPacketTime_TW(const char* body, int length);
    void InitPacketType_TW(const char* body, int length);
    // Calls `take` with each record and its comment while the records fit in the body.
    template <typename Take> void ReadOperations(const char* body, int length, Take take);
    void CalculateTypeTotals();

    QString m_report;
    QString m_beginDate;
    QString m_endDate;
    QString m_timeStamp;
    int m_reportType = -1;
    int m_reportPeriod = -1;
    int m_viewReportType = -1;
    VersionReport m_version = VersionReportFirst;
    int m_reportId = 0;
    CIdsObject* m_session = nullptr;
    const instruments::List* m_instruments = nullptr;
    CArrayListsOperation m_instrumentLists;
    double m_commissionTotal = 0;
    double m_completedTotal = 0;
    CListOperationReport m_financeList;
    CListOperationReport m_mainList;
    double m_beginDeposit = 0;
    double m_endDeposit = 0;
    int m_tableChoice = 2;
    // The instrument list being filled, an index into m_instrumentLists (-1 none), so that
    // copies stay independent.
    int m_filling = -1;
    fio::CFioReport m_fio;
    unsigned char m_operation = 0;
    unsigned char m_order = 0;
    double m_beginIncentives = 0;
    double m_endIncentives = 0;
};

Q_DECLARE_METATYPE(CReportData)

#pragma once

// The link module: the terminal's price source ("CANDLE", "QUORVEL", "CANDLE_QUORVEL"). It owns
// the server-link owner, follows the dealing login and the mode switches, answers the other
// modules' requests, tests the proxy and reports the links to the main window.

#include "framework/module/cmodule.h"
#include "framework/module/messagetable.h"
#include "modules/transport/context/linkmodulestate.h"
#include "modules/transport/linkmodule/linktranslations.h"
#include "modules/transport/linkmodule/names/cdescsymbols.h"
#include "modules/transport/linkmodule/names/cexnamelist.h"
#include "modules/transport/linkmodule/periods/periodtable.h"

#include <memory>

class CLinkSeries;
class CXMLWorkData;
class CTransportObject;
class DeliveryObject;
struct mwiConnectionStatus;
struct mwiUpdateStatusBar;
struct reportData;
namespace Transport {
class UpdateStatusBarReceiver;
}

class CLinkModule : public CModule
{
public:
    CLinkModule();
    ~CLinkModule() override;

    // The zone name is longer than the descriptor's field: it fills it with no terminator.
    static constexpr ModuleMetadata Metadata { "CLinkModule", "Ovmar.Link module", "Link module", 2, 4, 2, 86,
        "CTranslateZqTransport", ModuleMetadata::ZoneAtInitialize, kLinkTranslations,
        &kLinkTranslationCount };

    int OnStartModule() override;
    int OnCreateInterface(ZQ_WPARAM argc, ZQ_LPARAM argv) override;
    int OnMainWindowLoading() override;
    int OnMainWindowClosing() override;
    int OnStopModule() override;
    int DoReceiveMessageWrap(void* object, unsigned message, ZQ_WPARAM p1, ZQ_LPARAM p2) override;
    int DoInitialize(bool full) override;
    int DoCoreReciveEvent(const ZQEvent& event) override;

    bool EnableOutSideMessage() const;
    QString getTransportCfgPath() const;
    bool subscribeEvent(const char* name, void* object);
    CTransportObject* getTransportObject() const { return m_transport.get(); }
    QByteArray GetLogin() const;
    QByteArray GetPassword() const;

    void SendChangeConnectStatus(const mwiConnectionStatus& status) const;
    QObject* GetUpdateReceiver() const;
    int CheckStatus(const reportData* report) { return m_state.CheckStatusBar(report); }
    const reportData* Free(const reportData* report)
    {
        m_state.FreeStatusBar(report);
        return report;
    }
    int MWITestProxy(ZQ_WPARAM p1, ZQ_LPARAM p2);

    void SetDefaultCandleShowType(int type);
    void ReadDefaultCandleShowType();
    // The defaults document ("ParameterDpa" in the user folder's "/etc/trnpModule.qvd").
    std::unique_ptr<CXMLWorkData> getDefaultXml();
    void saveDefaultXml(std::unique_ptr<CXMLWorkData> document);
    int defaultCandleShowType() const { return m_defaultCandleShowType; }

    int serverMode() const { return m_state.serverMode.load(); }
    int educationMode() const { return m_state.educationMode.load(); }
    int systemLoading() const { return m_systemLoading; }
    int connectionAllowed() const { return m_connectionAllowed; }
    bool mainWindowClosing() const { return m_mainWindowClosing; }
    int multiUser() const { return m_multiUser; }
    const transport_exname::CExNameList& exNames() const { return m_exNames; }
    const transport::PeriodTable& periodTable() const { return m_periods; }

    static bool isServedPeriod(char kind, int minutes);
    void* dataStoreInterface() const { return m_dataStoreInterface; }

private:
    void StartTransport();
    void StartTransportObject();
    int getItemKind(ZQ_WPARAM p1, ZQ_LPARAM p2);
    int noExtraCount(ZQ_WPARAM p1, ZQ_LPARAM p2);
    int systemIsLoading(ZQ_WPARAM p1, ZQ_LPARAM p2);
    int checkPeriodForLoadServer(ZQ_WPARAM p1, ZQ_LPARAM p2);
    int sessionClose();
    int switchConnection(ZQ_WPARAM p1, ZQ_LPARAM p2);
    int setStateConnect(ZQ_WPARAM p1, ZQ_LPARAM p2);
    int modeSwitch(int mode, const ZQEvent& event);
    int dealingLogin(const ZQEvent& event);
    int dealingLogout();
    int proxySettings(const ZQEvent& event);
    void pushAliases();
    int getListInstrumentsCount(ZQ_WPARAM p1, ZQ_LPARAM p2);
    int getListInstrument(ZQ_WPARAM p1, ZQ_LPARAM p2);
    int getExListInstrument(ZQ_WPARAM p1, ZQ_LPARAM p2);
    int getCountInterval(ZQ_WPARAM p1, ZQ_LPARAM p2);
    int getInterval(ZQ_WPARAM p1, ZQ_LPARAM p2);
    int subscribeList(ZQ_WPARAM p1, ZQ_LPARAM p2);
    int unsubscribeList(ZQ_WPARAM p1, ZQ_LPARAM p2);
    int subscribeInstrument(ZQ_WPARAM p1, ZQ_LPARAM p2);
    int unsubscribeInstrument(ZQ_WPARAM p1, ZQ_LPARAM p2);
    int getElstData(ZQ_WPARAM p1, ZQ_LPARAM p2);
    int getHistData(ZQ_WPARAM p1, ZQ_LPARAM p2);
    int getExName(ZQ_WPARAM p1, ZQ_LPARAM p2);
    int getDescInstrument(ZQ_WPARAM p1, ZQ_LPARAM p2);
    int getDefaultCandleShowType(ZQ_WPARAM p1, ZQ_LPARAM p2);
    void updateStatusBar(const mwiUpdateStatusBar& record) const;
    void* lookup(const char* type, const char* name) const;
    int sendTo(void* handle, unsigned message, ZQ_WPARAM p1, ZQ_LPARAM p2) const;

    void* m_dataStoreInterface = nullptr;
    void* m_mainWindowInterface = nullptr;
    void* m_statusBarInterface = nullptr;
    int m_systemLoading = 0;
    bool m_mainWindowOpen = true;
    bool m_mainWindowClosing = false;
    int m_multiUser = 0;
    int m_defaultCandleShowType = 1;
    int m_competitionSubscriber = 0;
    int m_proxySubscriber = 0;
    int m_seriesSubscriber = 0;
    int m_connectionAllowed = 0;
    transport_exname::CExNameList m_exNames;
    transport_exname::CDescSymbols m_descriptions;
    transport::PeriodTable m_periods;
    LinkModuleState m_state;
    std::unique_ptr<Transport::UpdateStatusBarReceiver> m_statusBarReceiver;
    std::unique_ptr<DeliveryObject> m_delivery;
    std::unique_ptr<CTransportObject> m_transport;
    // Declared last: its series reach the link owner while they go.
    std::unique_ptr<CLinkSeries> m_series;
    // The module's and its series' messages; its rows reach both.
    MessageTable m_messages;
};

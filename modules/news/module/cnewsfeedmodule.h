#pragma once

#include "api/corerecords.h"
#include "api/mainwindowrecords.h"
#include "api/transportconfig.h"
#include "framework/module/cmodule.h"
#include "framework/module/messagetable.h"
#include "modules/news/context/newscontext.h"
#include "modules/news/context/newstranslations.h"

#include <QMutex>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <list>
#include <memory>
#include <set>

struct coreInfoCreateIndicator;
struct coreSzNode;
class CXMLWorkData;

namespace Communication {
class JobManager;
class RemoteAddress;
class SocketManager;
class WorkingThread;
} // namespace Communication

namespace NewsfeedModule {

class CNewsIndicator;
class CNewsManager;
class FormNews;
class NewsEventHandler;

enum FormOfSerialization { SerializationSave = 0, SerializationLoad = 1 };

// The indicator's state in a node of the core's serializer; 1 when there is nothing to work on.
int SerializeIndicator(
    void* coreHandle, const coreSzNode* node, CNewsIndicator* indicator, FormOfSerialization form);

bool OpenXML(void*& handle, CXMLWorkData*& xml, const QString& account);
void CloseXML(void*& handle, CXMLWorkData*& xml);

// The news module ("Windowcomponent", "QUORVEL", "zqNewsVantor"): its messages, the worker
// thread the news clients run on, the news manager, the servers, login, proxy and link state.
class CNewsfeedModule : public CModule, public NewsContext
{
public:
    static constexpr int DefaultFirstPort = 443;
    static constexpr int DefaultSecondPort = 110;
    static constexpr int ProxyTestFirstPort = 80;
    static constexpr int ProxyTestSecondPort = 443;

    CNewsfeedModule();
    ~CNewsfeedModule() override;

    static constexpr ModuleMetadata Metadata { "CNewsfeedModule", "Ovmar.News module", "News module", 2, 4, 2,
        89, "CTranslateNews", ModuleMetadata::ZoneAtInitialize, kNewsTranslations, &kNewsTranslationCount };

    ModuleServices Services() override;
    int OnPropertyContainerSet(int answer, const levels::PropertyContainer* previous) override;
    int OnPropertiesSerialized(int answer, ZQ_LPARAM kind) override;
    int OnStartModule() override;
    int DoReceiveMessageWrap(void* object, unsigned message, ZQ_WPARAM p1, ZQ_LPARAM p2) override;
    int DoInitialize(bool full) override;
    int DoCoreReciveEvent(const ZQEvent& event) override;
    int OnCreateInterface(ZQ_WPARAM p1, ZQ_LPARAM p2) override;
    int OnMainWindowLoading() override;
    int OnMainWindowClosing() override;
    int OnStopModule() override;

    // The news context, over the module's own state and the framework's.
    ZQ_SEND_MESSAGE GetSendFunction() const override { return CModule::GetSendFunction(); }
    void* GetCoreHandle() const override { return CModule::GetCoreHandle(); }
    void* GetEventInterface() const override { return CModule::GetEventInterface(); }
    int SendMessageCheckMain(void* object, unsigned message, ZQ_WPARAM p1, ZQ_LPARAM p2) const override
    {
        return CModule::SendMessageCheckMain(object, message, p1, p2);
    }
    Communication::JobManager* GetJobManager() const override { return m_jobs; }
    Communication::SocketManager* GetSocketManager() const override { return m_sockets; }
    Communication::WorkingThread* GetWorkingThread() const { return m_thread.get(); }
    CNewsManager* GetNewsManager() override { return m_newsManager.get(); }
    const CNewsManager* GetNewsManager() const override { return m_newsManager.get(); }
    NewsEventHandler* GetEventHandler() const { return m_eventHandler.get(); }
    void* GetShellModuleHandle() const override { return m_mainWindowInterface; }
    QWidget* GetMainWindowHandle() const override { return m_mainWindow; }
    QString GetCurrentLanguage() const override { return m_currentLanguage; }
    void SetCurrentLanguage(const QString& code) { m_currentLanguage = code; }
    bool GetAccountPath(QString& path) const override;
    const QString& GetAccountName() const { return m_accountName; }
    void EmitEventIndicator(coreInfoCreateIndicator* record, int code) override;
    void ShowNews(int id);
    void PostShowNews(int newsId) override;
    void AddObject(QObject* object) override;
    void DeleteObject(QObject* object) override;
    const std::set<FormNews*>& GetWindows() const { return m_windows; }
    // Whether the object is one of the open news windows; the result of the save or load then.
    bool SerializeWidget(void* object, const coreSzNode* node, FormOfSerialization form, int& result);

    QStringList GetInstrumentsAliases() const override;
    QStringList GetInstrumentsIdentifiers() const override;
    void GetNewsFilters(bool& important, bool& rateOfChange) const override;

    // Servers, login, proxy and link state.
    ServerList GetListNewsServers() override;
    QString GetLogin() const override;
    QString GetPassword() const override;
    void RefreshLoginData() override;
    void GetProxyData(mwiProxyState& state) override;
    void UpdateProxySettings();
    void setCurrentConfig(const TransportConfig* config);
    int EGameModeOn(const ZQEvent& event);
    int EGameModeOff(const ZQEvent& event);
    int MWITestProxy(ZQ_WPARAM p1, ZQ_LPARAM p2);
    void ChangeStatusConnect() override;

private:
    void GetInterfaces();
    void OnAppendInstruments();
    void OnRemoveInstruments();
    void GetHandleEventNewsIndicator();
    QString TransportCfgPath() const;
    QString QueryLogin() const;
    void ReportStatus();
    int SendToMain(unsigned message, void* record);

    int CoreUpdateDPA(ZQ_WPARAM p1, ZQ_LPARAM p2);
    int CoreLoadRequest(ZQ_WPARAM p1, ZQ_LPARAM p2);
    int CoreSaveRequest(ZQ_WPARAM p1, ZQ_LPARAM p2);
    int CoreCreateIndicatorObject(ZQ_WPARAM p1, ZQ_LPARAM p2);
    int CoreIsMainObject(ZQ_WPARAM p1, ZQ_LPARAM p2);
    CNewsIndicator* OurIndicator(ZQ_WPARAM p1) const;
    int CoreGetOutDatArray(ZQ_WPARAM p1, ZQ_LPARAM p2);
    int CoreGetCountDataArray(ZQ_WPARAM p1, ZQ_LPARAM p2);
    int CoreGetCountInDataPoint(ZQ_WPARAM p1, ZQ_LPARAM p2);
    int CoreAddOwnerDpa(ZQ_WPARAM p1, ZQ_LPARAM p2);
    int CoreDeleteIndicatorObject(ZQ_WPARAM p1, ZQ_LPARAM p2);
    int ShowModuleProperty(ZQ_WPARAM p1, ZQ_LPARAM p2);
    int CoreSaveDesktop(ZQ_WPARAM p1, ZQ_LPARAM p2);
    int CoreLoadDesktop(ZQ_WPARAM p1, ZQ_LPARAM p2);
    int CoreMWindowSessionClose(ZQ_WPARAM p1, ZQ_LPARAM p2);
    int CoreMWindowSessionCloseStep2();
    int ZqWindowComponentCreate(ZQ_WPARAM p1, ZQ_LPARAM p2);
    int ZqWindowComponentDelete(ZQ_WPARAM p1, ZQ_LPARAM p2);
    int ZqWindowComponentResize(ZQ_WPARAM p1, ZQ_LPARAM p2);
    int ZqWindowComponentShow(ZQ_WPARAM p1, ZQ_LPARAM p2);
    int ZqWindowComponentEnableHideCaption(ZQ_WPARAM p1, ZQ_LPARAM p2);
    int ZqWindowComponentGetUName(ZQ_WPARAM p1, ZQ_LPARAM p2);
    int NIListLanguages(ZQ_WPARAM p1, ZQ_LPARAM p2);
    int NIShowNews(ZQ_WPARAM p1, ZQ_LPARAM p2);
    int NewsfeedModuleChangeIndicatorInstrument(ZQ_WPARAM p1, ZQ_LPARAM p2);
    int NewsfeedModuleChangeIndicatorLanguage(ZQ_WPARAM p1, ZQ_LPARAM p2);
    int NewsfeedModuleChangeAllLanguage(ZQ_WPARAM p1, ZQ_LPARAM p2);
    int ZqDealingAddAccount(const ZQEvent& event);
    int ZqDealingDelAccount(const ZQEvent& event);
    FormNews* OurWindow(ZQ_WPARAM p1) const;
    int LoadRequest(ZQ_WPARAM p1, ZQ_LPARAM p2, FormOfSerialization form);

    QMutex m_statusMutex;
    QString m_accountName;
    std::shared_ptr<TransportConfig> m_gameConfig;
    // Between game mode on and its end; the configuration outlives it (game mode off brings one).
    bool m_gameMode = false;
    void* m_indicatorEvent = nullptr;
    unsigned m_proxyEventMarker = 0;
    QString m_currentLanguage = QStringLiteral("eng");
    bool m_closing = false;
    std::unique_ptr<Communication::WorkingThread> m_thread;
    Communication::JobManager* m_jobs = nullptr;
    Communication::SocketManager* m_sockets = nullptr;
    std::unique_ptr<CNewsManager> m_newsManager;
    std::unique_ptr<NewsEventHandler> m_eventHandler;
    std::set<QObject*> m_objects;
    std::set<FormNews*> m_windows;
    void* m_mainWindowInterface = nullptr;
    void* m_dealingInterface = nullptr;
    QPointer<QWidget> m_mainWindow;
    mutable QMutex m_loginMutex;
    QString m_login = QStringLiteral("anonymous");
    QString m_password = QStringLiteral("586");
    MessageTable m_messages;
};

} // namespace NewsfeedModule

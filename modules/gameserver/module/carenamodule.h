#pragma once

#include "api/corerecords.h"
#include "api/transportconfig.h"
#include "framework/module/cmodule.h"
#include "framework/module/messagetable.h"
#include "modules/gameserver/file/gamefilerecords.h"
#include "modules/gameserver/module/cmainwidget.h"
#include "modules/gameserver/module/minilog.h"
#include "modules/gameserver/news/newscore.h"
#include "modules/gameserver/replay/emitter.h"
#include "modules/gameserver/store/creatert.h"
#include "modules/gameserver/store/rtcore.h"

#include <QObject>
#include <QPointer>

#include <atomic>
#include <memory>
#include <vector>

#include <boost/intrusive_ptr.hpp>

struct zqwcCreateComponent;
struct zqwcNameCompUnicode;

namespace Communication {
class JobManager;
class SocketManager;
class WorkingThread;
} // namespace Communication

namespace GameServerModule {
class NewsServerFactory;
class RtServerFactory;
} // namespace GameServerModule

namespace gms {

// The game-mode quote and news server: replays the recorded game and serves it on the local
// quote, history and news ports while the terminal is in game mode.
class CArenaModule : public CModule
{
public:
    // Receives, on the GUI thread, what the replay and the server threads post to the module.
    class CArenaModuleCustomEventer : public QObject
    {
    public:
        explicit CArenaModuleCustomEventer(CArenaModule& module)
            : m_module(module)
        {
        }

    protected:
        void customEvent(QEvent* event) override;

    private:
        CArenaModule& m_module;
    };

    static constexpr const char* Zone = "CTranslateGMServer";

    CArenaModule();
    ~CArenaModule() override;

    void InitializeModuleInfo() override;
    int DoInitialize(bool first) override;
    int CoreStartModule(ZQ_WPARAM p1, ZQ_LPARAM p2) override;
    int OnCreateInterface(ZQ_WPARAM argc, ZQ_LPARAM argv) override;
    int OnMainWindowClosing() override;
    int OnStopModule() override;
    int DoReceiveMessageWrap(void* object, unsigned message, ZQ_WPARAM p1, ZQ_LPARAM p2) override;
    int DoCoreReciveEvent(const ZQEvent& event) override;

    bool IsExistGmFile() const;
    int TestGmFile(coreGameModeTestFile* record);
    int EGameModeOn(const ZQEvent& event);
    int startServers(const TransportConfig& config);
    void StopServer();

    // Any thread: a server factory could not listen on its port.
    void OnBusyListenPort(int port);
    void postQuotes(const QString& name, const std::vector<QuotePair>& values);
    void postNews(const std::string& language, const RawNews& news);
    void switchToGameOff(int port);
    void OnDataOver();

    // The text of a key of the module's zone; the English default while no translation is known.
    QString Text(const char* key) const;
    void LogError(const QString& text);

private:
    void createData(
        const FileProcess::HeaderList& list, const std::vector<FileProcess::TimeObject>& timeObjects);
    void TranslateData() const;
    void ShowError(const QString& message, QWidget* parent);
    void LeaveAfterFailedRead();
    QWidget* MainWindowWidget() const;
    void SetGameModeShown(bool on);

    int CreateComponent(zqwcCreateComponent* record);
    int DeleteComponent(void* component);
    int ResizeComponent(void* component);
    int ShowComponent(void* component);
    int GetComponentName(zqwcNameCompUnicode* record);
    CMainWidget* FindComponent(void* component) const;

    MessageTable m_messages;
    std::vector<CreateRt> m_createdInstruments;
    RtCore m_rtCore;
    NewsCore m_newsCore;
    std::unique_ptr<CArenaModuleCustomEventer> m_eventer;
    std::atomic<bool> m_serversActive { false };
    std::unique_ptr<Emitter> m_emitter;
    MiniLog m_log;
    std::unique_ptr<Communication::WorkingThread> m_workingThread;
    Communication::JobManager* m_jobManager = nullptr;
    Communication::SocketManager* m_socketManager = nullptr;
    boost::intrusive_ptr<GameServerModule::NewsServerFactory> m_newsFactory;
    boost::intrusive_ptr<GameServerModule::RtServerFactory> m_rtFactory;
    void* m_mainWindowInterface = nullptr;
    std::vector<QPointer<CMainWidget>> m_windows;
    bool m_gameModeShown = false;
};

} // namespace gms

#pragma once

#include "api/zqtypes.h"
#include "core/branding/ccorecustomization.h"
#include "core/config/clistallconfig.h"
#include "core/dataitems/ccoredatahost.h"
#include "core/dataitems/czqcoredatatable.h"
#include "core/dialogs/ccoreuiservices.h"
#include "core/events/clistsubscribeevent.h"
#include "core/folders/ccorefolders.h"
#include "core/instruments/instrumentsmanager.h"
#include "core/l10n/ccorelocalization.h"
#include "core/log/corelog.h"
#include "core/modes/cgamemode.h"
#include "core/modules/clistmodule.h"
#include "core/registry/interfacesystem.h"
#include "core/undo/clistundoaction.h"
#include "framework/module/messagetable.h"

#include <QString>
#include <memory>

class QWidget;
class CInterfaceModule;
struct coreAddInterface;
struct coreLogMessage;
struct ZQEvent;

// The one core object of the process: the host of the modules and the message switch.
class CCore
{
public:
    CCore();
    ~CCore();
    CCore(const CCore&) = delete;
    CCore& operator=(const CCore&) = delete;

    // Life cycle, in the order the program entry calls it.
    void ReadConfiguration();
    void LoadModules();
    int LoadModule(const QString& path, CConfigItem* item);
    void InicModuleFunction(ZQ_SEND_MESSAGE send);
    int CreateInterface(int argc, char** argv);
    int RunStartObjects(int argc, char** argv);
    int RunStartMainWindow(int argc, char** argv);
    // The start option --game-mode or the configuration's setting asks for game mode.
    bool IsGameModeStartRequested(int argc, char** argv) const;
    void RequestGameMode();
    int RunStopObjects();
    void UnloadModules();

    // The bus.
    int SendMessageCore(void* object, unsigned message, ZQ_WPARAM p1, ZQ_LPARAM p2);
    int SendMessage(void* object, unsigned message, ZQ_WPARAM p1, ZQ_LPARAM p2);
    int ReceiveMessageCore(void* object, unsigned message, ZQ_WPARAM p1, ZQ_LPARAM p2);
    // A send to a handle that may be the core itself.
    int SendToHandle(void* handle, unsigned message, ZQ_WPARAM p1, ZQ_LPARAM p2);

    // Registry and events.
    void addInterface(coreAddInterface* record);
    int getInterfaceData(coreNameInterface* record);
    // 3112 as a module sends it.
    void EventEmit(void* event, ZQEvent* record);

    // Log.
    static std::weak_ptr<CoreLog> CreateLog(CCore* core);
    int OutLogMessage(const coreLogMessage* record);
    int AddMessageFile(const QString& text, int type, int level);
    CoreLog* log() const { return m_log.get(); }
    // Sends the log to the user's temporary folder once the folders are known.
    void OpenLogFolder();

    void SetDeltaTime(int32_t seconds) { m_deltaTime = seconds; }
    int32_t deltaTime() const { return m_deltaTime; }
    bool isStopping() const { return m_stopping; }
    const bool* stoppingFlag() const { return &m_stopping; }
    bool isSystemLoading() const { return m_systemLoading; }

    CListModule& modules() { return m_modules; }
    interfaceSystem& interfaces() { return m_interfaces; }
    CListSubscribeEvent& events() { return m_events; }
    CListAllConfig& configurations() { return m_configurations; }
    CCoreFolders& folders() { return m_folders; }
    QString GetNameFolderForType(ZQ_FOLDERS kind) const { return m_folders.GetNameFolderForType(kind); }
    CZqCoreDataTable& dataItems() { return m_dataTable; }
    CCoreCustomization& customization() { return m_customization; }
    // Describes the branding as a module: name, brand version, interface version and build;
    // no other byte of the descriptor is written.
    void fillDataAboutCustomize(MODULE_INFO& info) const;
    CInterfaceModule* mainWindowInterface() const { return m_mainWindowInterface; }
    QWidget* mainWindow() const { return m_mainWindow; }
    CListUndoAction& undo() { return m_undo; }
    CGameMode& gameMode() { return m_gameMode; }

    // Languages, translations and the instruments manager.
    CCoreLocalization& localization() { return m_localization; }
    void ReadLocalization() { m_localization.ReadLocalization(); }
    void UpdateLocalization() { m_localization.UpdateLocalization(); }
    void FillTranslateInfo() { m_localization.FillTranslateInfo(); }
    QString getTranslateCore(const char* key) const { return m_localization.getTranslateCore(key); }
    void AddLanguageItemToConfig(const QString& folder, const QString& fileName, const MODULE_INFO& info);
    Core::InstrumentsManager& instruments() { return *m_instrumentsManager; }

private:
    // Gives every id the core answers to the subsystem that owns it.
    void BuildMessageTable();
    MessageTable ModuleMessages();
    MessageTable RegistryMessages();
    MessageTable LogMessages();
    MessageTable HostMessages();

    QWidget* m_mainWindow = nullptr;
    std::shared_ptr<CoreLog> m_log;
    interfaceSystem m_interfaces;
    CListModule m_modules;
    CInterfaceModule* m_mainWindowInterface = nullptr;
    CListSubscribeEvent m_events;
    CListAllConfig m_configurations;
    CCoreFolders m_folders;
    bool m_stopping = false;
    bool m_systemLoading = false;
    CCoreCustomization m_customization;
    int32_t m_deltaTime = 0;
    CCoreDataHost m_dataHost { this };
    CZqCoreDataTable m_dataTable { &m_dataHost };
    CListUndoAction m_undo { this };
    CGameMode m_gameMode { this };
    std::shared_ptr<Core::InstrumentsManager> m_instrumentsManager { Core::InstrumentsManager::Create(this) };
    CCoreUiServices m_uiServices { this };
    // Last, so the translator is the first to go.
    CCoreLocalization m_localization { this };
    // The core's switch: each id it answers belongs to one subsystem.
    MessageTable m_messages { "Core" };
};

// The core of the process; null before it is built and after it is gone.
extern CCore* lpDataCore;

// The send function handed to every module.
extern "C" int SendMessage(void* object, unsigned message, ZQ_WPARAM p1, ZQ_LPARAM p2);

// Local time minus UTC now, in seconds; measured before the process zone is changed.
int32_t MeasureDeltaTime();

#pragma once

#include "api/corerecords.h"
#include "api/moduleinfo.h"
#include "framework/log/log.h"
#include "framework/module/basemoduleprovider.h"
#include "framework/module/modulemetadata.h"
#include "framework/module/moduleservices.h"

#include <QMutex>
#include <QString>

#include <map>
#include <memory>

namespace levels {
class PropertyContainer;
}

// The one module object of a plug-in library: the module side of the plug-in interface. The
// framework answers the core's life-cycle, property and event messages itself and calls the
// module's hooks after its own part; every other message reaches DoReceiveMessageWrap.
class CModule
{
public:
    enum ProviderTypes {
        LevelsManagerType = 0,
        PropertyManagerType = 1,
        MainPropertyManagerType = 2,
        TranslateManagerType = 3,
        TranslateModelType = 4,
        FontManagerType = 5,
        FontModelType = 6,
        InstrumentsStorageType = 7,
    };

    CModule();
    CModule(const CModule&) = delete;
    CModule& operator=(const CModule&) = delete;
    virtual ~CModule();

    // What a module overrides.

    // A module without a record fills the descriptor itself.
    virtual void InitializeModuleInfo() { }
    // The service objects the framework installs before DoInitialize; none by default.
    virtual ModuleServices Services();
    // After the services: at the start (first) and at every reinitialisation.
    virtual int DoInitialize(bool first) = 0;
    // Every message the framework does not answer alone.
    virtual int DoReceiveMessageWrap(void* object, unsigned message, ZQ_WPARAM p1, ZQ_LPARAM p2) = 0;
    // A named event sent to the module's event interface.
    virtual int DoCoreReciveEvent(const ZQEvent& event);
    // 3xxx check: 0 accepts the container; the default accepts every one.
    virtual int CheckPropertyContainer(ZQ_WPARAM p1, ZQ_LPARAM p2) const;

    // Hooks, called by the framework once its own part of the core's message is done. A life-cycle
    // hook answers 0; a non-zero answer stands for the message, otherwise the module switch
    // answers it.
    virtual int OnCreateInterface(ZQ_WPARAM argc, ZQ_LPARAM argv);
    virtual int OnStartModule();
    virtual int OnMainWindowLoading();
    virtual int OnMainWindowClosing();
    virtual int OnStopModule();
    virtual int OnLanguageChanged();
    virtual int OnLevelChanged(ZQ_WPARAM p1, ZQ_LPARAM p2);
    // 3115, after a language change reached the translations: the record of the change. The
    // hook's answer stands for the message.
    virtual int OnGlobalParametersChanged(ZQ_WPARAM p1);
    // The property manager has taken the core's container: `answer` is its answer and
    // `previous` the container it replaced (null when it replaced none). The hook's answer stands
    // for the message; the default keeps the manager's.
    virtual int OnPropertyContainerSet(int answer, const levels::PropertyContainer* previous);
    // The property manager has saved or loaded its container for the record at `kind`; as above.
    virtual int OnPropertiesSerialized(int answer, ZQ_LPARAM kind);

    // What a module calls.

    // The built-in texts of the module's record, handed to the core's translations; the framework
    // does it as the interfaces are created, before OnCreateInterface.
    void InsertDefaultTranslations() const;
    QString tr(const char* key, const char* comment = nullptr) const;
    QString tr(const QString& key, const QString& comment = QString()) const;
    QString Translate(const char* key, const char* comment) const;
    QString Translate(const QString& key, const QString& comment) const;
    int InsertTranslate(const char* zone, const char* key, const char* text) const;

    void ShowLogInfo(coreLogMsgType type, coreLogMsgLevel level, const QString& text);
    BaseLog* GetLog() const { return m_log.get(); }
    int GetDeltaTime() const { return m_deltaTime; }

    void SetModuleName(const QString& name) { m_moduleName = name; }
    QString GetModuleName() const { return m_moduleName; }
    QString GetModuleNameForLog() const { return m_moduleName; }

    // The interface named events must be addressed to for the module to see them.
    void* GetEventInterface() const { return m_eventInterface; }
    void SetEventInterface(void* eventInterface) { m_eventInterface = eventInterface; }
    ZQ_SEND_MESSAGE GetSendFunction() const { return m_send; }
    void* GetCoreHandle() const { return m_coreHandle; }
    void* GetModuleHandle() const { return m_moduleHandle; }
    bool IsMainWindowLoaded() const { return m_mainWindow; }
    const MODULE_INFO& GetInfo() const { return m_info; }

    void* GetInterface(const QString& type, const QString& name, const QString& provider) const;
    int SendMessageCheckMain(void* object, unsigned message, ZQ_WPARAM p1, ZQ_LPARAM p2) const;

    std::shared_ptr<BaseModuleProvider> GetProvider(ProviderTypes kind) const;
    void SetProvider(ProviderTypes kind, std::shared_ptr<BaseModuleProvider> object);
    void ResetProvider(ProviderTypes kind);
    // The service object of a class naming its kind as `static constexpr ProviderTypes ProviderKind`.
    template <class Service> std::shared_ptr<Service> GetProvider() const
    {
        return std::dynamic_pointer_cast<Service>(GetProvider(Service::ProviderKind));
    }

    static void SetTimeTz();

    // What only the framework calls: the library's exports and its module creator.

    // Fills the descriptor and the module name from the module's record.
    void InitializeModuleInfo(const ModuleMetadata& metadata);
    int GetModuleInfoWrap(MODULE_INFO* info);
    int InitializeWrap(ZQ_SEND_MESSAGE send, void* coreHandle, void* moduleHandle);
    int ReceiveMessageWrap(void* object, unsigned message, ZQ_WPARAM p1, ZQ_LPARAM p2);
    void Check() const { }

protected:
    MODULE_INFO& Info() { return m_info; }

private:
    // A message the framework answers, and whether the module switch sees it as well.
    struct FrameworkRow
    {
        unsigned message;
        int (CModule::*handler)(ZQ_WPARAM p1, ZQ_LPARAM p2);
        bool moduleSeesIt;
    };
    static const FrameworkRow* FindFrameworkRow(unsigned message);

    // The rows' handlers.
    int CoreStartModule(ZQ_WPARAM p1, ZQ_LPARAM p2);
    int StopModuleMessage(ZQ_WPARAM p1, ZQ_LPARAM p2);
    int CreateInterfaceMessage(ZQ_WPARAM p1, ZQ_LPARAM p2);
    int MainWindowIsLoading(ZQ_WPARAM p1, ZQ_LPARAM p2);
    int MainWindowIsClose(ZQ_WPARAM p1, ZQ_LPARAM p2);
    int CoreReciveEvent(ZQ_WPARAM p1, ZQ_LPARAM p2);
    int CoreChangeGlobalParameters(ZQ_WPARAM p1, ZQ_LPARAM p2);
    int GetModuleProperty(ZQ_WPARAM p1, ZQ_LPARAM p2);
    int SetModuleProperty(ZQ_WPARAM p1, ZQ_LPARAM p2);
    int CorePropertySerialize(ZQ_WPARAM p1, ZQ_LPARAM p2);
    int GetPropertyContainer(ZQ_WPARAM p1, ZQ_LPARAM p2);
    int CheckPropertyContainerMessage(ZQ_WPARAM p1, ZQ_LPARAM p2);
    int SetPropertyContainer(ZQ_WPARAM p1, ZQ_LPARAM p2);
    int MwiLevelChanged(ZQ_WPARAM p1, ZQ_LPARAM p2);
    int MwiSetUserPropertyProviderFactory(ZQ_WPARAM p1, ZQ_LPARAM p2);
    int FeedInstruments(ZQ_WPARAM p1, ZQ_LPARAM p2);

    int PropertyManagerMessage(unsigned message, ZQ_WPARAM p1, ZQ_LPARAM p2);
    int ModulePropertyMessage(unsigned message, ZQ_WPARAM p1, ZQ_LPARAM p2);
    void InstallServices(bool first);
    void CopyZone();

    MODULE_INFO m_info;
    const ModuleMetadata* m_metadata = nullptr;
    ZQ_SEND_MESSAGE m_send = nullptr;
    void* m_coreHandle = nullptr;
    void* m_moduleHandle = nullptr;
    void* m_eventInterface = nullptr;
    bool m_mainWindow = false;
    mutable QMutex m_mutex;
    QString m_moduleName;
    std::unique_ptr<BaseLog> m_log;
    std::map<ProviderTypes, std::shared_ptr<BaseModuleProvider>> m_providers;
    int m_deltaTime = 0;
};

// The library's module object; every library defines it with ZQ_DECLARE_MODULE.
CModule* GetModule();

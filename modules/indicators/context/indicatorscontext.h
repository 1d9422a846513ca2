#pragma once

// What the indicators' calculation objects, their forms and the catalogue use of the indicators
// module. The module implements it; the rest reach it through Instance() and never include the
// module.

#include "framework/module/cmodule.h"

#include <QString>

#include <memory>

class CCoreModuleWrapper;
class CMainWindowModuleWrapper;
class CXMLWorkData;

class IndicatorsContext
{
public:
    virtual ~IndicatorsContext() = default;

    // The context of this library's module; null when the library's module is another.
    static IndicatorsContext* Instance();

    // The module's text for a key of its zone, the key itself without one.
    virtual QString tr(const char* key, const char* comment = nullptr) const = 0;
    // A line of the module's log, into the core's log file as well.
    virtual void LogError(const QString& text) = 0;
    // Sending to the core: the core's send function (null outside a core) and its handle.
    virtual ZQ_SEND_MESSAGE GetSendFunction() const = 0;
    virtual void* GetCoreHandle() const = 0;
    // The module's interface, the owner the core hands undo records and deletions back to.
    virtual void* GetEventInterface() const = 0;
    // The module's service objects (levels, properties, fonts, translations).
    virtual std::shared_ptr<BaseModuleProvider> GetProvider(CModule::ProviderTypes kind) const = 0;
    template <class Service> std::shared_ptr<Service> GetProvider() const
    {
        return std::dynamic_pointer_cast<Service>(GetProvider(Service::ProviderKind));
    }
    // The module's wrappers of the core's services and of the main window's interface.
    virtual CCoreModuleWrapper* GetCoreModuleWrapper() const = 0;
    virtual CMainWindowModuleWrapper* GetMainWindowModuleWrapper() const = 0;

    // The defaults file's root, or null; hand it back to saveDefaultXml, which writes and
    // deletes it.
    virtual CXMLWorkData* getDefaultXml() = 0;
    virtual void saveDefaultXml(CXMLWorkData* xml) = 0;
    // The price source's "CANDLE" interface, the owner of the series an indicator asks for.
    virtual void* GetTransportInterface() const = 0;
    // The loading state the core last broadcast (3062); 0 before it has.
    virtual int GetSystemLoadingState() const = 0;
    // Asks the core to drop the indicator item once control is back in the event loop, so the
    // form asking has closed before its indicator goes.
    virtual void PostDelete(void* item) = 0;

protected:
    IndicatorsContext() = default;
    IndicatorsContext(const IndicatorsContext&) = default;
    IndicatorsContext& operator=(const IndicatorsContext&) = default;
};

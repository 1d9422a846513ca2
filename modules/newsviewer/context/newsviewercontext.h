#pragma once

// What the news viewer's panels and news series use of the news viewer module. The module
// implements it; the rest reach it through Instance() and never include the module.

#include "framework/module/cmodule.h"
#include "framework/proxies/cnewsfeedmodulewrapper.h"
#include "framework/wrappers/ccoremodulewrapper.h"

#include <QString>

#include <memory>

namespace Common {
class CommonInstrument;
}

class NewsViewerContext
{
public:
    virtual ~NewsViewerContext() = default;

    // The context of this library's module; null when the library's module is another.
    static NewsViewerContext* Instance();

    // The module's text for a key of its zone, the key itself without one (named apart from
    // QObject::tr, which a Qt class implementing this has as well).
    virtual QString Translated(const char* key) const = 0;
    // Sending to the core: the core's send function (null outside a core) and its handle.
    virtual ZQ_SEND_MESSAGE GetSendFunction() const = 0;
    virtual void* GetCoreHandle() const = 0;
    // The module's service objects (levels, properties, fonts, translations, instruments).
    virtual std::shared_ptr<BaseModuleProvider> GetProvider(CModule::ProviderTypes kind) const = 0;
    template <class Service> std::shared_ptr<Service> GetProvider() const
    {
        return std::dynamic_pointer_cast<Service>(GetProvider(Service::ProviderKind));
    }
    // The module's wrappers of the core's services and of the news module's interface.
    virtual CCoreModuleWrapper* GetCoreModuleWrapper() = 0;
    virtual CNewsfeedModuleWrapper* GetNewsfeedModuleWrapper() = 0;
    // The named event "Quorvel Select News"; null before the module starts.
    virtual void* GetSelectNewsEvent() const = 0;
    // The user's level, 1 without a levels manager.
    virtual int CurrentLevel() const = 0;
    // The instrument of that identifier in the module's storage; null when it does not know it.
    virtual std::shared_ptr<Common::CommonInstrument> GetInstrumentByIdentifier(const QString& id) const = 0;

protected:
    NewsViewerContext() = default;
    NewsViewerContext(const NewsViewerContext&) = default;
    NewsViewerContext& operator=(const NewsViewerContext&) = default;
};

#pragma once

// What the drawing objects and their forms use of the line studies module. The module
// implements it and hands it to every object it makes; a form takes it from its object and
// never reaches the module itself.

#include "framework/module/cmodule.h"

#include <QString>

#include <memory>

class CXMLWorkData;
struct coreDelLsFromModule;
struct lsName;

class LineStudiesContext
{
public:
    virtual ~LineStudiesContext() = default;

    // Translations: the module's text for a key of its zone, the key itself without one.
    virtual QString tr(const char* key, const char* comment = nullptr) const = 0;
    virtual QString tr(const QString& key, const QString& comment = QString()) const = 0;
    // A line of the module's log.
    virtual void ShowLogInfo(coreLogMsgType type, coreLogMsgLevel level, const QString& text) = 0;
    // Sending to the core: the core's send function (null outside a core) and its handle.
    virtual ZQ_SEND_MESSAGE GetSendFunction() const = 0;
    virtual void* GetCoreHandle() const = 0;
    // The module's service objects (levels, properties, fonts, translations).
    virtual std::shared_ptr<BaseModuleProvider> GetProvider(CModule::ProviderTypes kind) const = 0;
    template <class Service> std::shared_ptr<Service> GetProvider() const
    {
        return std::dynamic_pointer_cast<Service>(GetProvider(Service::ProviderKind));
    }

    // The module's "LineStudies" interface, the owner the core knows the objects by.
    virtual void* interfaceHandle() const = 0;
    // The alert list's interface; null unless another module registered it.
    virtual void* alertInterface() const = 0;
    // Fills a kind's entry of the list the chart offers: its title, name, flag and picture.
    virtual void getPictureLS(lsName& entry, const QString& title, const QString& name,
        const QString& picture, bool flag) const = 0;
    // The defaults document, or null; saveDefaultXml writes, closes and deletes it.
    virtual CXMLWorkData* getDefaultXml() const = 0;
    virtual void saveDefaultXml(CXMLWorkData* work) const = 0;
    // Asks the core to drop the object once control is back in the event loop, so the form
    // asking has closed before its object goes.
    virtual void postDelete(const coreDelLsFromModule& record) = 0;

protected:
    LineStudiesContext() = default;
    LineStudiesContext(const LineStudiesContext&) = default;
    LineStudiesContext& operator=(const LineStudiesContext&) = default;
};

#pragma once

// What the trade table's tables, cards and default lot use of the trade table module. The
// module implements it and hands it to every table it makes; the cards and the default lot
// take it from their table's list and never reach the module itself.

#include "framework/module/cmodule.h"

#include <QString>
#include <QStringList>

#include <memory>

class QWidget;

namespace Common {
class CommonInstrument;
}
namespace accounts {
class Item;
}

class TradeTableContext
{
public:
    virtual ~TradeTableContext() = default;

    // The module's text for a key of its zone, the key itself without one.
    virtual QString tr(const char* key, const char* comment = nullptr) const = 0;
    // A line of the module's log.
    virtual void ShowLogInfo(coreLogMsgType type, coreLogMsgLevel level, const QString& text) = 0;
    // The module's service objects (levels, properties, fonts, translations, instruments).
    virtual std::shared_ptr<BaseModuleProvider> GetProvider(CModule::ProviderTypes kind) const = 0;
    template <class Service> std::shared_ptr<Service> GetProvider() const
    {
        return std::dynamic_pointer_cast<Service>(GetProvider(Service::ProviderKind));
    }
    // The main window, the parent of a card's warning; null before it loads.
    virtual QWidget* GetMainWindow() const = 0;

    // The first listed account: every deal of every table goes to it; null with none logged in.
    virtual std::shared_ptr<accounts::Item> ActiveAccount() const = 0;
    // True while a dealing account is logged in.
    virtual bool IsLogined() const = 0;
    // The aliases of the storage's instruments, the choice a table offers to add.
    virtual QStringList GetInstrumentsAliases() const = 0;
    // The instrument of an alias; null for one the storage does not know.
    virtual std::shared_ptr<Common::CommonInstrument> GetInstrument(const QString& alias) const = 0;

protected:
    TradeTableContext() = default;
    TradeTableContext(const TradeTableContext&) = default;
    TradeTableContext& operator=(const TradeTableContext&) = default;
};

#pragma once

// What the quotes tables, their rows and their model use of the quotes module. The module
// implements it; the rest reach it through Instance() and never include the module.

#include "framework/module/cmodule.h"

#include <QString>

#include <memory>

class QWidget;

namespace Common {
class CommonInstrument;
class ProcessMemoryInfo;
} // namespace Common
namespace accounts {
class Item;
}
namespace TableGui {
class HighlightManager;
}
namespace model {
class FeedDigits;
class LinkStates;
} // namespace model

class QuotesContext
{
public:
    virtual ~QuotesContext() = default;

    // The context of this library's module; null when the library's module is another.
    static QuotesContext* Instance();

    // The module's text for a key of its zone, the key itself without one.
    virtual QString tr(const char* key, const char* comment = nullptr) const = 0;
    // The core's send function; null outside a core.
    virtual ZQ_SEND_MESSAGE GetSendFunction() const = 0;
    // The main window, the parent of the rows' menus and warnings; null before it loads.
    virtual QWidget* GetMainWindow() const = 0;

    // The first working account, the one every deal goes to; null with none logged in.
    virtual accounts::Item* ActiveAccount() const = 0;
    // True while a dealing account is logged in: the tables offer deal entries.
    virtual bool IsTradingEnabled() const = 0;
    // True while the dealing desk runs a request of the active account.
    virtual bool IsDealingBusy() const = 0;
    // The dealing module's level settings (0, 0) and (0, 2); false and true without them.
    virtual bool IsSimpleDeal() const = 0;
    virtual bool IsSimpleChange() const = 0;
    // True when the active account holds a position in the instrument of that dealing name.
    virtual bool IsPositionExists(const char* name) const = 0;
    // Raises "HighlightActiveInstrumentEvent" for the instrument a table selected.
    virtual void EmitHighlightActiveInstrument(const Common::CommonInstrument* instrument) const = 0;

    // The module's memory report, which the tables and the model mark their steps in.
    virtual std::shared_ptr<Common::ProcessMemoryInfo> GetProcessMemoryInfo() const = 0;
    // The highlight every table takes part in; empty outside the module's start and stop.
    virtual std::shared_ptr<TableGui::HighlightManager> GetHighlightManager() const = 0;
    // The quote feed's digits of each instrument, which the rows show.
    virtual model::FeedDigits& GetFeedDigits() = 0;
    // Which instruments' price links are down.
    virtual model::LinkStates& GetLinkStates() = 0;

protected:
    QuotesContext() = default;
    QuotesContext(const QuotesContext&) = default;
    QuotesContext& operator=(const QuotesContext&) = default;
};

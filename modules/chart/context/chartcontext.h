#pragma once

// What the chart's windows, areas, lines, dialogs, undo records and trade objects use of the
// chart module. The module implements it and hands it to every window it makes; the rest take
// it from the object they already hold and never reach the module itself.

#include "framework/levels/autolevelswitchmanager.h"
#include "framework/module/cmodule.h"

#include <QString>

#include <memory>
#include <vector>

class CRGraphWidget;
class CSkin;
class CTextStatusBar;
class CTradeModule;
class CCoreModuleWrapper;
class QWidget;
struct coreInfoCreateIndicator;
struct zqwcShowNews;

namespace GraphGui {
class GraphToolBarWidget;
class HighlightManager;
} // namespace GraphGui
namespace GraphModule {
class CFindDateData;
}
namespace Graph {
class CTipsManager;
}
namespace Strategy {
class RenderHint;
}

class ChartContext
{
public:
    virtual ~ChartContext() = default;

    // Translations: the module's text for a key of its zone, the key itself without one.
    virtual QString tr(const char* key, const char* comment = nullptr) const = 0;
    virtual QString tr(const QString& key, const QString& comment = QString()) const = 0;

    // The log: a line of the module's log; LogError writes an error line to the core's log too.
    virtual void ShowLogInfo(coreLogMsgType type, coreLogMsgLevel level, const QString& text) = 0;
    virtual void LogError(const QString& text) = 0;

    // Sending to the core: the core's send function (null outside a core) and its handle.
    virtual ZQ_SEND_MESSAGE GetSendFunction() const = 0;
    virtual void* GetCoreHandle() const = 0;
    // An interface the core's registry lists under the type, name and provider; null without.
    virtual void* GetInterface(const QString& type, const QString& name, const QString& provider) const = 0;
    // The framework's module object, for the framework's helpers that take one (message and
    // tips clients, the highlight and tips managers, folder and money-format helpers); the
    // chart's own code asks this context instead.
    virtual CModule* FrameworkModule() = 0;
    virtual const CModule* FrameworkModule() const = 0;

    // Providers and ids: the module's service objects (levels, properties, fonts, translations).
    virtual std::shared_ptr<BaseModuleProvider> GetProvider(CModule::ProviderTypes kind) const = 0;
    template <class Service> std::shared_ptr<Service> GetProvider() const
    {
        return std::dynamic_pointer_cast<Service>(GetProvider(Service::ProviderKind));
    }
    // A number no other object of the module has had, for line studies and signs.
    virtual int NextId() = 0;
    // The module's "Windowcomponent" interface, the owner the core knows the windows by.
    virtual void* GetModuleInterface() const = 0;
    // The interface named events come back to.
    virtual void* GetEventInterface() const = 0;
    // The named event "Quorvel Select News"; null before the module starts.
    virtual void* GetSelectNewsEvent() const = 0;
    // The module's wrapper of the core's services (folders, properties, events).
    virtual CCoreModuleWrapper* GetCoreModuleWrapper() const = 0;

    // The main window: its widget for dialogs and its "MAINWINDOW" interface, which the first
    // window to find it records for the others.
    virtual QWidget* GetMainWindow() const = 0;
    virtual void* GetMainWindowInterface() const = 0;
    virtual void SetMainWindowInterface(void* handle) = 0;
    virtual bool IsMainWindowLoaded() const = 0;

    // The trade overlay; null once the module has stopped.
    virtual CTradeModule* GetTradeModule() const = 0;
    // True while the user is logged in to dealing: the chart offers and runs deal entries.
    virtual bool IsTradeDataAvailable() const = 0;
    // The dealing module's level settings (0, 0) and (0, 2); false and true without them.
    virtual bool IsSimpleDeal() const = 0;
    virtual bool IsSimpleChange() const = 0;
    // Every chart re-reads its trade objects and repaints.
    virtual void UpdateAllTradeData() = 0;
    // Every chart paints afresh.
    virtual void UpdateAllScreenBuffer() = 0;
    // The instrument pictures over every chart's lines; off when the module starts.
    virtual bool IsInstrumentPictureShown() const = 0;
    virtual void SetInstrumentPictureShown(bool shown) = 0;
    // Every chart repaints the trade objects it has.
    virtual void UpdateScreenFromTrade() = 0;

    // The chart windows of the module, and those showing the instrument when a symbol is given.
    virtual const std::vector<CRGraphWidget*>& GetWidgets() const = 0;
    virtual std::vector<QWidget*> GetWidgetList(const char* symbol) const = 0;
    // A window going away leaves the module's list.
    virtual void DeleteFromWidgetList(CRGraphWidget* widget) = 0;
    // The window becomes the one active chart, unless it is loading.
    virtual void TakeFocus(CRGraphWidget* widget) = 0;
    // The record's news series bound to the window; 1 when the window is unknown or a binding fails.
    virtual int ZqWindowComponentShowGraphNews(CRGraphWidget* widget, const zqwcShowNews* record) = 0;
    // Raises "NewsIndicatorEvent" with the code and the record; nothing for a null record.
    virtual void EmitEventIndicator(coreInfoCreateIndicator* record, int code) const = 0;

    // The chart-only state every window shares.
    // The jump-to-date choice every chart starts from.
    virtual const GraphModule::CFindDateData& GetFindDateData() const = 0;
    virtual void SetFindDateData(const GraphModule::CFindDateData& data) = 0;
    // The look every new chart window copies; null before the module starts and after it stops.
    virtual CSkin* GetSkin() const = 0;
    virtual bool IsCrossCursorMode() const = 0;
    virtual bool IsGameMode() const = 0;
    virtual bool IsCompetitionMode() const = 0;
    // Whether the windows offer the quotes history.
    virtual bool IsShowHistory() const = 0;
    // The price and time read-out, made when the main window loads; null before.
    virtual CTextStatusBar* GetStatusBar() const = 0;
    // The folder the user last saved a chart picture into; empty before the first picture.
    virtual QString GetChartPictureFolder() const = 0;
    virtual void SetChartPictureFolder(const QString& folder) = 0;
    // The one tool bar above the charts; null before it is made and after it goes.
    virtual GraphGui::GraphToolBarWidget* GetGraphToolBarWidget() const = 0;
    // Counts the user's drawing for the automatic level switch.
    virtual const common::AutoLevelSwitchManager& GetAutoLevelSwitchManager() const = 0;
    // Switched around the labels the chart draws over its lines.
    virtual Strategy::RenderHint& GetRenderHint() = 0;
    // The highlight and tips managers; null outside the module's start and stop.
    virtual GraphGui::HighlightManager* GetHighlightManager() const = 0;
    virtual Graph::CTipsManager* GetTipsManager() const = 0;

protected:
    ChartContext() = default;
    ChartContext(const ChartContext&) = default;
    ChartContext& operator=(const ChartContext&) = default;
};

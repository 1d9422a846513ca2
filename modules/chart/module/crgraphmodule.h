/*
 * Declares the object that joins the plugin framework to the chart windows. Through CModule it
 * takes the framework's callbacks, events and messages; through ChartContext it answers the
 * charts' questions, mostly straight from its own fields. The list of open charts, the next id,
 * the mode flags and the found date live here once, so the charts read the same values. Some
 * answers are forwarded to CModule instead, and the helper objects are handed out as plain
 * pointers while this object keeps ownership.
 */
#pragma once

#include "framework/levels/autolevelswitchmanager.h"
#include "framework/module/cmodule.h"
#include "framework/module/messagetable.h"
#include "modules/chart/context/chartcontext.h"
#include "modules/chart/module/chartdefaulttranslations.h"
#include "modules/chart/tester/norenderhint.h"
#include "modules/chart/widget/cfinddatedata.h"

#include <QPointer>
#include <QWidget>

#include <memory>
#include <vector>

// Pointers, references and smart pointer members need no more than a declaration. The fields held
// by value, such as m_findDate and m_levelSwitch, are the ones that need their headers included
// above.
class CCoreModuleWrapper;
class CRGraphWidget;
struct coreInfoCreateIndicator;
struct zqwcShowNews;
class CSkin;
class CTradeModule;
class CTextStatusBar;
class CXMLWorkData;
struct coreSzNode;
struct zqwcCreateComponent;
struct zqwcGetCaption;
struct zqwcGetOwnerForObj;
struct zqwcNameCompUnicode;

namespace GraphGui {
class GraphToolBarWidget;
class HighlightManager;
} // namespace GraphGui
namespace Graph {
class CTipsManager;
}
namespace Msg {
class TipsWindowClient;
}

// The chart module: the window component ("Windowcomponent", "QUORVEL", "Graphics Vantor") that
// owns every chart window and the state they share.
class CRGraphModule : public CModule, public ChartContext
{
public:
    CRGraphModule();
    // Has to be defined where CXMLWorkData, CSkin, CTradeModule and the other types held by
    // unique_ptr are complete. With only the declarations above, deleting them would not compile.
    ~CRGraphModule() override;

    // Being static and constexpr, this can be read without a module instance. The translation
    // count goes in by address, not by value, next to the table it belongs to.
    static constexpr ModuleMetadata Metadata { "CRGraphModule", "Ovmar.Chart module", "Chart analysis vantor",
        2, 4, 2, 95, "CTranslateGraphic", ModuleMetadata::ZoneAtInitialize, kChartTranslations,
        &kChartTranslationCount };

    ModuleServices Services() override;
    int OnPropertyContainerSet(int answer, const levels::PropertyContainer* previous) override;
    int DoReceiveMessageWrap(void* object, unsigned message, ZQ_WPARAM p1, ZQ_LPARAM p2) override;
    int DoInitialize(bool full) override;
    int DoCoreReciveEvent(const ZQEvent& event) override;
    int OnCreateInterface(ZQ_WPARAM argc, ZQ_LPARAM argv) override;
    int OnStartModule() override;
    int OnMainWindowLoading() override;
    int OnMainWindowClosing() override;
    int OnLevelChanged(ZQ_WPARAM p1, ZQ_LPARAM p2) override;
    int OnLanguageChanged() override;
    int OnStopModule() override;

    // The chart context, over the module's own state and the framework's.
    QString tr(const char* key, const char* comment = nullptr) const override
    {
        // The qualified name matters here and in the forwarders below: a plain tr(key, comment)
        // would pick this override again and recurse without end.
        return CModule::tr(key, comment);
    }
    QString tr(const QString& key, const QString& comment = QString()) const override
    {
        return CModule::tr(key, comment);
    }
    // The context's log is the module's own.
    void ShowLogInfo(coreLogMsgType type, coreLogMsgLevel level, const QString& text) override
    {
        CModule::ShowLogInfo(type, level, text);
    }
    void LogError(const QString& text) override;
    ZQ_SEND_MESSAGE GetSendFunction() const override { return CModule::GetSendFunction(); }
    void* GetCoreHandle() const override { return CModule::GetCoreHandle(); }
    void* GetInterface(const QString& type, const QString& name, const QString& provider) const override
    {
        return CModule::GetInterface(type, name, provider);
    }
    // Gives code that holds only a ChartContext the CModule side of the same object. The two bases
    // can sit at different addresses, so use this conversion and never a cast through a void
    // pointer.
    CModule* FrameworkModule() override { return this; }
    const CModule* FrameworkModule() const override { return this; }
    using CModule::GetProvider;
    // Without the using-declaration above, this override would hide any other GetProvider
    // overloads of CModule from callers of this class.
    std::shared_ptr<BaseModuleProvider> GetProvider(ProviderTypes kind) const override
    {
        return CModule::GetProvider(kind);
    }
    // Returns the value before the increment: the first call gives 1 and leaves 2 for the next.
    // Ids are not taken back when a chart goes, and the plain int has no guard against calls from
    // several threads.
    int NextId() override { return m_nextId++; }
    void* GetModuleInterface() const override { return m_interface; }
    void* GetEventInterface() const override { return CModule::GetEventInterface(); }
    void* GetSelectNewsEvent() const override { return m_selectNewsEvent; }
    // Lends the object out; m_core stays the owner. The result is null while nothing has been
    // created, and callers must not delete it. The same holds for the other getters that return
    // get().
    CCoreModuleWrapper* GetCoreModuleWrapper() const override { return m_core.get(); }

    // Null before the widget is set and again once Qt has destroyed it, because the field is a
    // QPointer. Check the result on each use instead of keeping it.
    QWidget* GetMainWindow() const override { return m_mainWindowWidget; }
    void* GetMainWindowInterface() const override { return m_mainWindowInterface; }
    void SetMainWindowInterface(void* handle) override { m_mainWindowInterface = handle; }
    // Any state other than 0 counts as loaded, so a new nonzero state would also answer true here.
    bool IsMainWindowLoaded() const override { return m_mainWindowState != 0; }

    CTradeModule* GetTradeModule() const override { return m_trade.get(); }
    bool IsTradeDataAvailable() const override { return m_tradeData; }
    bool IsSimpleDeal() const override;
    bool IsSimpleChange() const override;
    void UpdateAllTradeData() override;
    void UpdateScreenFromTrade() override;

    // This is the live list, not a copy. Adding or removing a chart during a loop over it
    // invalidates the iterators, so a loop that may close charts should run over a copy.
    const std::vector<CRGraphWidget*>& GetWidgets() const override { return m_widgets; }
    // Returned by value, so later changes to the chart list do not disturb the caller's vector.
    // The widgets in it are still only borrowed.
    std::vector<QWidget*> GetWidgetList(const char* symbol) const override;
    void DeleteFromWidgetList(CRGraphWidget* widget) override;
    // 5009: the window becomes the one active chart, unless it is loading.
    void TakeFocus(CRGraphWidget* widget) override;
    // Every chart paints afresh.
    void UpdateAllScreenBuffer() override;
    bool IsInstrumentPictureShown() const override { return m_instrumentPicture; }
    void SetInstrumentPictureShown(bool shown) override { m_instrumentPicture = shown; }
    // 5036: the record's first instrument and, for it, the news module's series of the second
    // key bound to the window; 1 when the window is unknown or a binding fails.
    int ZqWindowComponentShowGraphNews(CRGraphWidget* widget, const zqwcShowNews* record) override;
    void EmitEventIndicator(coreInfoCreateIndicator* record, int code) const override;

    // A reference into the module: SetFindDateData overwrites the same object, so a held reference
    // shows the new data. Copy it to keep the old.
    const GraphModule::CFindDateData& GetFindDateData() const override { return m_findDate; }
    void SetFindDateData(const GraphModule::CFindDateData& data) override { m_findDate = data; }
    CSkin* GetSkin() const override { return m_skin.get(); }
    bool IsCrossCursorMode() const override { return m_crossCursorMode != 0; }
    bool IsGameMode() const override { return m_gameMode; }
    bool IsCompetitionMode() const override { return m_competitionMode; }
    bool IsShowHistory() const override { return m_showHistory; }
    CTextStatusBar* GetStatusBar() const override { return m_statusBar.get(); }
    QString GetChartPictureFolder() const override { return m_chartPictureFolder; }
    void SetChartPictureFolder(const QString& folder) override { m_chartPictureFolder = folder; }
    // Made on 3597.
    GraphGui::GraphToolBarWidget* GetGraphToolBarWidget() const override;
    const common::AutoLevelSwitchManager& GetAutoLevelSwitchManager() const override { return m_levelSwitch; }
    // Anti-aliasing stays as it was.
    Strategy::RenderHint& GetRenderHint() override { return m_renderHint; }
    // Made at the start and gone at the stop (which saves the highlight store).
    GraphGui::HighlightManager* GetHighlightManager() const override { return m_highlightManager.get(); }
    Graph::CTipsManager* GetTipsManager() const override { return m_tipsManager.get(); }

    int GetGraphWidgetIndex(const QWidget* widget) const;

private:
    MessageTable BuildMessages();

    CRGraphWidget* Find(ZQ_WPARAM window) const;
    void SetupTransportCfg();
    CTradeModule& TradeModule();
    bool DealingProperty(int id, bool defaultValue) const;

    int CoreUpdateDpa(ZQ_WPARAM p1);
    int CoreRebuildDpa(ZQ_WPARAM p1, ZQ_LPARAM p2);
    int CoreStopWork(ZQ_WPARAM p1, ZQ_LPARAM p2);
    int CoreStartWork(ZQ_WPARAM p1, ZQ_LPARAM p2);
    int CoreLoadRequest(ZQ_WPARAM p1, ZQ_LPARAM p2);
    int CoreSaveRequest(ZQ_WPARAM p1, ZQ_LPARAM p2);
    int CoreSaveDesktop(ZQ_WPARAM p1, ZQ_LPARAM p2);
    int CoreLoadDesktop(ZQ_WPARAM p1, ZQ_LPARAM p2);
    // The step that differs between kinds of load comes in as a pointer to a CRGraphWidget method,
    // so the shared work is written once. That method takes the work data by reference, so a work
    // object must exist before it is called.
    int LoadData(
        ZQ_WPARAM p1, ZQ_LPARAM p2, void (CRGraphWidget::*load)(CXMLWorkData&), const char* notChart);
    int SaveData(ZQ_WPARAM p1, ZQ_LPARAM p2, void (CRGraphWidget::*save)(CXMLWorkData&), const char* notChart,
        const char* noWork);
    int CoreSystemIsLoading(ZQ_WPARAM p1);
    int CoreMwindowSessionClose();
    int MwiCheckItemLevel(ZQ_WPARAM p1);
    // 3546: whether the charts should change to bid or middle prices for the logged-in account.
    int MwiNeedToConvert(ZQ_WPARAM p1);
    void MwiDelaySwitchLevelReply(const ZQEvent& event);
    int UndoStart(ZQ_WPARAM p1);
    // 10054: the page's owner, a chart window or the trading overlay, applies or drops it.
    int PropertyChangeData(ZQ_WPARAM p1);
    int ChangePanelStatus(ZQ_WPARAM p1, ZQ_LPARAM p2);
    int AcceptDnd(ZQ_WPARAM p1, ZQ_LPARAM p2);
    void ReadCrossCursorMode();

    int Create(zqwcCreateComponent* record);
    int AddMdpa(ZQ_WPARAM p1, ZQ_LPARAM p2);
    int AddDpa(ZQ_WPARAM p1, ZQ_LPARAM p2);
    int Delete(ZQ_WPARAM p1);
    int Resize(ZQ_WPARAM p1);
    int TakeFocusMessage(ZQ_WPARAM p1);
    int Show(ZQ_WPARAM p1);
    int Print(ZQ_WPARAM p1);
    int GetUName(zqwcNameCompUnicode* record);
    int GetCaption(zqwcGetCaption* record, ZQ_LPARAM p2);
    int GetOwnerForObject(zqwcGetOwnerForObj* record);
    int SelectObject(ZQ_WPARAM p1, ZQ_LPARAM p2);
    int ShowNewsMode(ZQ_WPARAM p1, ZQ_LPARAM p2);
    int CreateModuleToolbar(ZQ_WPARAM p1);
    int DeleteModuleToolbar();
    int NeedShowNews(ZQ_WPARAM p1) const;

    // Untyped handles: destroying the module releases nothing behind these pointers, so any
    // release has to be done explicitly.
    void* m_mainWindowInterface = nullptr;
    void* m_newsIndicatorEvent = nullptr;
    void* m_templateEvent = nullptr;
    void* m_selectNewsEvent = nullptr;
    void* m_interface = nullptr;
    // Plain pointers that do not clear themselves. A chart must be taken out before it is
    // destroyed, or later walks over the list would touch freed memory.
    std::vector<CRGraphWidget*> m_widgets;
    bool m_tradeData = false;
    bool m_gameMode = false;
    bool m_competitionMode = false;
    int m_crossCursorMode = 0;
    int m_mainWindowState = 0;
    std::unique_ptr<CXMLWorkData> m_cachedWork;
    // The one flag here that starts as true.
    bool m_showHistory = true;
    // Fields are destroyed in reverse order of declaration, so m_trade goes first, then m_skin,
    // and m_core outlives both. Moving these lines changes that order.
    std::unique_ptr<CCoreModuleWrapper> m_core;
    std::unique_ptr<CSkin> m_skin;
    std::unique_ptr<CTradeModule> m_trade;
    GraphModule::CFindDateData m_findDate;
    std::unique_ptr<CTextStatusBar> m_statusBar;
    int m_nextId = 1;
    QString m_chartPictureFolder;
    bool m_instrumentPicture = false;
    QPointer<QWidget> m_mainWindowWidget;
    // Owned through its host; the pointer clears when the host takes it down first.
    QPointer<GraphGui::GraphToolBarWidget> m_toolbar;
    common::AutoLevelSwitchManager m_levelSwitch;
    Strategy::NoRenderHint m_renderHint { QPainter::Antialiasing };
    std::unique_ptr<GraphGui::HighlightManager> m_highlightManager;
    // Declared before m_tipsManager and therefore destroyed after it. A shared_ptr keeps the
    // deleter it was created with, so the class need not be complete at destruction.
    std::shared_ptr<Msg::TipsWindowClient> m_tipsClient;
    std::unique_ptr<Graph::CTipsManager> m_tipsManager;
    // Comes last, so the other fields are already initialised when this one is, and it is the
    // first to be destroyed.
    MessageTable m_messages;
};

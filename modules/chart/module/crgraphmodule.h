#pragma once

#include "framework/levels/autolevelswitchmanager.h"
#include "framework/module/cmodule.h"
#include "framework/module/messagetable.h"
#include "modules/chart/module/chartdefaulttranslations.h"
#include "modules/chart/tester/norenderhint.h"
#include "modules/chart/widget/cfinddatedata.h"

#include <QPointer>
#include <QWidget>

#include <memory>
#include <vector>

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
class CRGraphModule : public CModule
{
public:
    CRGraphModule();
    ~CRGraphModule() override;

    static constexpr ModuleMetadata Metadata { "CRGraphModule", "Ovmar.Chart module", "Chart analysis vantor",
        2, 4, 2, 95, "CTranslateGraphic", ModuleMetadata::ZoneAtInitialize, kChartTranslations,
        &kChartTranslationCount };

    ModuleServices Services() override;
    int SetPropertyContainer(ZQ_WPARAM p1, ZQ_LPARAM p2) override;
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

    QWidget* GetMainWindow() const { return m_mainWindowWidget; }
    // The jump-to-date choice every chart of the module starts from.
    const GraphModule::CFindDateData& GetFindDateData() const { return m_findDate; }
    void SetFindDateData(const GraphModule::CFindDateData& data) { m_findDate = data; }
    void* GetMainWindowInterface() const { return m_mainWindowInterface; }
    // The module log and the core's log file.
    void LogError(const QString& text);
    void SetMainWindowInterface(void* handle) { m_mainWindowInterface = handle; }
    void* GetModuleInterface() const { return m_interface; }
    CCoreModuleWrapper* GetCoreModuleWrapper() const { return m_core.get(); }
    // The named event "Quorvel Select News"; null before the module starts.
    void* GetSelectNewsEvent() const { return m_selectNewsEvent; }
    // The look every new chart window copies; null before the module starts and after it stops.
    CSkin* GetSkin() const { return m_skin.get(); }
    bool IsCrossCursorMode() const { return m_crossCursorMode != 0; }
    bool IsGameMode() const { return m_gameMode; }
    bool IsCompetitionMode() const { return m_competitionMode; }
    bool IsShowHistory() const { return m_showHistory; }
    bool IsMainWindowLoaded() const { return m_mainWindowState != 0; }
    // The price and time read-out, made when the main window loads; null before.
    CTextStatusBar* GetStatusBar() const { return m_statusBar.get(); }
    int NextId() { return m_nextId++; }
    // The folder the user last saved a chart picture into; empty before the first picture.
    QString GetChartPictureFolder() const { return m_chartPictureFolder; }
    void SetChartPictureFolder(const QString& folder) { m_chartPictureFolder = folder; }
    int GetGraphWidgetIndex(const QWidget* widget) const;
    void DeleteFromWidgetList(CRGraphWidget* widget);
    const std::vector<CRGraphWidget*>& GetWidgets() const { return m_widgets; }
    // The one tool bar above the charts, made on 3597; null before and after.
    GraphGui::GraphToolBarWidget* GetGraphToolBarWidget() const;
    const common::AutoLevelSwitchManager& GetAutoLevelSwitchManager() const { return m_levelSwitch; }
    // Switched around the labels the chart draws over its lines; anti-aliasing stays as it was.
    Strategy::RenderHint& GetRenderHint() { return m_renderHint; }
    // Made at the start and gone at the stop (which saves the highlight store); null outside.
    GraphGui::HighlightManager* GetHighlightManager() const { return m_highlightManager.get(); }
    Graph::CTipsManager* GetTipsManager() const { return m_tipsManager.get(); }
    // 5009: the window becomes the one active chart, unless it is loading.
    void TakeFocus(CRGraphWidget* widget);

    // The trade overlay; null once the module has stopped.
    CTradeModule* GetTradeModule() const { return m_trade.get(); }
    // True while the user is logged in to dealing: the chart offers and runs deal entries.
    bool IsTradeDataAvailable() const { return m_tradeData; }
    // The dealing module's level settings (0, 0) and (0, 2); false and true without them.
    bool IsSimpleDeal() const;
    bool IsSimpleChange() const;
    // The chart windows, only those showing the instrument when a symbol is given.
    std::vector<QWidget*> GetWidgetList(const char* symbol) const;
    // Every chart re-reads its trade objects and repaints.
    void UpdateAllTradeData();
    void UpdateScreenFromTrade();
    // Every chart paints afresh.
    void UpdateAllScreenBuffer();
    // The instrument pictures over every chart's lines; off when the module starts.
    bool IsInstrumentPictureShown() const { return m_instrumentPicture; }
    void SetInstrumentPictureShown(bool shown) { m_instrumentPicture = shown; }
    // 5036: the record's first instrument and, for it, the news module's series of the second
    // key bound to the window; 1 when the window is unknown or a binding fails.
    int ZqWindowComponentShowGraphNews(CRGraphWidget* widget, const zqwcShowNews* record);
    // Raises "NewsIndicatorEvent" with the code and the record; nothing for a null record.
    void EmitEventIndicator(coreInfoCreateIndicator* record, int code) const;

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

    void* m_mainWindowInterface = nullptr;
    void* m_newsIndicatorEvent = nullptr;
    void* m_templateEvent = nullptr;
    void* m_selectNewsEvent = nullptr;
    void* m_interface = nullptr;
    std::vector<CRGraphWidget*> m_widgets;
    bool m_tradeData = false;
    bool m_gameMode = false;
    bool m_competitionMode = false;
    int m_crossCursorMode = 0;
    int m_mainWindowState = 0;
    std::unique_ptr<CXMLWorkData> m_cachedWork;
    bool m_showHistory = true;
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
    std::shared_ptr<Msg::TipsWindowClient> m_tipsClient;
    std::unique_ptr<Graph::CTipsManager> m_tipsManager;
    MessageTable m_messages;
};

#pragma once

#include "api/instrumentrecords.h"
#include "modules/chart/dialogs/cselectprimitivewidget.h"
#include "modules/chart/menu/accvalstruct.h"
#include "modules/chart/timescale/czqautoscrollproperty.h"
#include "modules/chart/widget/csimpleguiwidget.h"
#include "modules/chart/widget/globalindicator.h"

#include <QColor>
#include <QFont>
#include <QHash>
#include <QPointer>
#include <QRect>
#include <QRegion>
#include <QString>
#include <QStringList>

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <vector>

class CDrawingToolArming;
class CPicButton;
class CRMenu;
class ChartClipboard;
class CRGraphArea;
class CRGraphLayer;
class ChartContext;
class CRIndicator;
class CRLineStudy;
class CPrimitiveLink;
class CRPrimitive;
class CRTimeScale;
class CTimeScrollBar;
class ChartInput;
class CXMLWorkData;
class LiveFrame;
class TextLayoutCache;
class QAction;
class QDragEnterEvent;
class QDragLeaveEvent;
class QDragMoveEvent;
class QFocusEvent;
class QDropEvent;
class QPrinter;
class QTimer;
struct coreCoreUpdateDpaData;
struct coreDelLsFromModule;
struct coreNameInstrument;
struct coreRebuildDpa;
struct coreStateConnect;
struct coreSzNode;
struct coreStCopyPasteData;
struct stDealLine;
struct stEventLine;
struct coreUndoData;
struct coreUndoStart;
struct namePeriod;
struct zqDataPointArray;

class CGraphLevelProperties;
class NativeTimeframeBar;

namespace GraphGui {
class GraphToolBarModel;
class GraphWidgetContextMenu;
class GraphToolBarStateManager;
} // namespace GraphGui
namespace GraphModule {
class CFindDateData;
}
namespace Msg {
class MessageListWindowClient;
class MessageProviderClient;
class MessageStorageClient;
} // namespace Msg

// One chart window: the window component that the chart module builds for a host. Its
// methods are grouped by concern: crgraphwidget.cpp (construction, areas, lines and groups,
// instruments, news lines), crgraphwidget_input.cpp, _painting.cpp, _desk.cpp (desk, undo,
// property page), _timeaxis.cpp (scroll, zoom, time frames), _menus.cpp and _clipboard.cpp.
class CRGraphWidget : public CSimpleGUIWidget
{
    Q_OBJECT
public:
    // The number of bars on screen saved with a chart: the child "CScaleStorage".
    class CScaleStorage
    {
    public:
        explicit CScaleStorage(CRGraphWidget* widget)
            : m_widget(widget)
        {
        }
        int GetScreenDataPoints() const { return m_screenDataPoints; }
        void SaveToXML(CXMLWorkData* xml);
        // Without the child nothing changes.
        void LoadFromXML(CXMLWorkData* node);

    private:
        CRGraphWidget* m_widget;
        int m_screenDataPoints = -1;
    };

    CRGraphWidget(ChartContext* context, void* moduleHandle, QWidget* host, QWidget* toolbarHost,
        const char* name = nullptr, Qt::WindowFlags flags = {});
    ~CRGraphWidget() override;
    CRGraphWidget(const CRGraphWidget&) = delete;
    CRGraphWidget& operator=(const CRGraphWidget&) = delete;

    // What the window and the objects it holds use of the chart module.
    ChartContext* Context() const { return m_context; }

    // Window state the module's messages read and set.
    bool IsLoading() const { return m_loading; }
    void SetLoading(bool loading) { m_loading = loading; }
    // Read from the desk only; the window never changes it.
    bool IsManualTestMode() const { return m_manualTestMode; }
    void SetManualTestMode(bool on) { m_manualTestMode = on; }
    bool IsHidden() const { return m_hidden; }
    void SetHidden(bool hidden) { m_hidden = hidden; }
    bool IsActiveChart() const { return m_activeChart; }
    void SetActiveChart(bool active) { m_activeChart = active; }
    bool IsReportChart() const { return m_reportChart; }
    void SetReportChart(bool report) { m_reportChart = report; }
    bool IsAutoScroll() const { return m_autoScroll; }
    // Enables the scroll bar's autoscroll button as well, once there is one.
    void SetAutoScroll(bool on);
    bool IsStopped() const { return m_stopped; }
    // 3010: only the first item stops the window; 3011: only that item starts it again.
    void StopWork(ZQ_LPARAM item);
    void StartWork(ZQ_LPARAM item);
    bool IsShowNewsMode() const { return m_showNewsMode; }
    // The "View Quotes" button below the first area's caption; shown while it is enabled.
    CPicButton* GetViewQuotesButton() const { return m_viewQuotesButton.get(); }
    bool SetShowNewsMode(int mode);
    bool IsInGameMode() const;
    GraphGui::GraphToolBarModel* GetToolbarModel() const { return m_toolbarModel.get(); }
    // The tool bar's drawing modes as this window follows them.
    CDrawingToolArming* GetArming() const { return m_arming.get(); }
    const std::shared_ptr<GraphGui::GraphToolBarModel>& GetSharedToolbarModel() const
    {
        return m_toolbarModel;
    }
    GraphGui::GraphToolBarStateManager* GetToolbarStateManager() const { return m_stateManager.get(); }
    // The bar of timeframe buttons that the time scroll bar places.
    NativeTimeframeBar* GetTimeframeBar() const { return m_timeframeBar; }
    void ShowTimeframeBar(bool show);
    bool IsTimeframeBarShown() const { return m_timeframeBarShown; }
    // Checks the time-frame bar's button of a type (0-8; others change nothing) without
    // switching; a scroll bar made later starts from it.
    void CheckTimeframeButton(int type);
    // The type of the checked button.
    int GetCheckedTimeframe() const;
    // The time-frame switches (codes 0-8 of the time-frame bar): every instrument takes the
    // code's period. They act on a visible chart, or on a hidden one during a level switch.
    // False when the chart cannot switch now (hidden outside a level switch, game mode, no area).
    bool SwitchTimeframe(int code);
    void OnSwitchToHour();
    // Level 1 goes to ticks; levels 2 and 3 leave the periods they offer no button for.
    void SwitchToCorrectTimeframe(int level);
    // Set by the level policies around their work.
    void SetLevelSwitch(bool on) { m_levelSwitch = on; }
    bool IsLevelSwitch() const { return m_levelSwitch; }
    // Kind 1: the preset period `value` for every instrument; kind 0: the view type `value`.
    void OnPaneleStatusChanged(int kind, int value);
    // Set while a toolbar drawing mode is on; the cursor follows it.
    bool IsLineDrawing() const { return m_lineDrawing; }
    void SetLineDrawing(bool on) { m_lineDrawing = on; }
    void ResetCursor();
    // What the chart offers at the current level; null outside levels 1 to 5.
    CGraphLevelProperties* GetLevelProperties() const { return m_levelProperties.get(); }
    int GetRepaintInterval() const;

    // Desktop and state nodes: the chart's own values, its areas with their layers and lines.
    void Serialize(CXMLWorkData& work, bool reading);
    void SaveDesktop(CXMLWorkData& work);
    void LoadDesktop(CXMLWorkData& work);
    // The chart's trade display settings in its child node "TradeData".
    void SaveTradeData(CXMLWorkData& work);
    void LoadTradeData(CXMLWorkData& work);
    // Whether an instrument line of the chart shows the symbol.
    bool ShowsInstrument(const char* symbol) const;
    // Every layer fetches its trade objects again.
    void UpdateTradeData();
    void LoadLevel(CXMLWorkData& work);
    // 3062: the view the load read, or autoscroll, once the window is read.
    void OnLoaded();
    void SetLoadedView(int screenDataPoints, int scrollValue);

    // Restores one undo record of this chart: every command of the factory picks its own nodes.
    // The answer names the record for 3141.
    void UndoPop(const coreUndoStart* record, coreUndoData* answer);
    // 3076: the lines of an item whose owner rebuilt its outputs.
    void ReBuildIndicator(coreRebuildDpa* record);
    // Deletion on request, recorded first so that it can be undone.
    void OnDeleteArea(int index);
    // A report chart keeps an area (or one layer of it) that shows system-tester lines: the
    // warning of `key` is shown and logged, and the answer is true.
    bool RefusesTesterDeletion(const CRGraphArea* area, const CRGraphLayer* layer, const char* key);
    // One undo command of the factory, run before the change it records.
    static void RunCommand(int kind, int value, void* target);
    // The deletion command records exactly these lines and studies, selected for it alone;
    // every selection is put back afterwards.
    void RecordDeletion(
        const std::vector<CRPrimitive*>& chosenLines, const std::vector<CRLineStudy*>& chosenStudies);

    // Set when an object of a document could not be made: its owner module is not loaded.
    bool IsMissingModule() const { return m_missingModule; }
    void SetMissingModule(bool missing) { m_missingModule = missing; }
    // 3184 and 3185: the price series with everything computed on it as exchange XML.
    bool StWriteToXml(const coreStCopyPasteData* record);
    bool StReadFromXml(const coreStCopyPasteData* record);
    // 5029, 5030 and 5031: the system tester's one event or deal line; 0 when it was drawn.
    int CreateStEventLine(const stEventLine* line);
    int CreateStDealLine(const stDealLine* line);
    void DeleteStLine();
    CRLineStudy* GetStLine() const;

    // 5033 with the title; the title.
    QString UpdateTitle();
    // A message to the core; -1 without a send function.
    int SendMessageCore(unsigned message, ZQ_WPARAM p1, ZQ_LPARAM p2) const;
    // The chart's own page when the main window says its page is open (10057).
    void ShowPropertyIfNeed();
    // The properties button: the form of the first selected object.
    void ShowProperties();
    // 5008 with the milestone's name, local 8-bit, at most 258 bytes.
    int UndoMilestone(const QString& name);
    int ChangeDesktop();
    void UpdateToolButtonState();
    // The module's tool bar shows this chart's state, and the chart draws the type it holds.
    void ActivateGraphModel();
    // Every price series takes the view word and the line type.
    void ChangeShowType(int view, int type);
    // Every layer that shows an instrument takes the automatic scale, or leaves it; nothing while
    // the window is loading.
    void UpdateAutoScaleAdjust(bool on);
    // 5012: the print dialog, then the page.
    void Print();
    // One landscape page: the window at the page size less 1 cm margins, and the stamp.
    bool PrintOn(QPrinter& printer);
    // 5032: the window with every bar on screen and no indicator lines as a new PNG file in the
    // buffer's folder; the buffer then holds the path. Zoom, scroll and pens come back after.
    bool SaveStToImgFile(char16_t* folderAndResult, int capacity);

    // The whole window from the model; paint, print and export pass full = true.
    void DrawAll(QPainter& painter, bool full);
    void Draw(QPainter& painter, bool full) { DrawAll(painter, full); }
    // What new data or a scroll changes: the window less the widgets of its scroll bar row, whose
    // look no data changes (they repaint themselves when their own state changes).
    QRegion DataRegion() const;
    // New data repaints the window's live rectangles when that is all it changes, else the data
    // region.
    void UpdateData();
    void RepaintData() { repaint(DataRegion()); }
    // Once per full paint, by the first layer that paints.
    void DrawTimeScale(QPainter& painter);
    // Whether the paint under way draws any pixel of the rectangle: a paint of the live
    // rectangles leaves what lies wholly outside them as the last paint drew it.
    bool PaintsOver(const QRect& rect) const { return !m_clippedPaint || m_paintRegion.intersects(rect); }
    // The bounds of a drawing no paint has drawn: any paint paints over them.
    static QRect WholePlane() { return QRect(QPoint(-(1 << 24), -(1 << 24)), QPoint(1 << 24, 1 << 24)); }
    // The laid-out texts of the window's labels, kept from paint to paint.
    TextLayoutCache& TextLayouts() const { return *m_textLayouts; }
    // The areas' share of the window: all of it less the time strip and the scroll bar row.
    QRect GetChartRect() const;
    int GetLayerPrimitiveLinks(const CRGraphLayer* layer, std::vector<CPrimitiveLink>& out) const;
    bool IsPictureValid() const { return m_pictureValid; }
    void InvalidatePicture() { m_pictureValid = false; }

    // Shows an error box unless the window is hidden, not visible or loading.
    void ShowMessageError(const QString& text, const QString& title);
    // The warning box titled "C0071Warn" with the text, which also goes to the module log.
    void ShowWarningAndLog(const QString& text);

    // The clipboard: the selection copied as the chart's tree (or as text), pasted back in the
    // current area, and the selected studies, indicator lines and trade objects deleted.
    void CopyObjects(bool asText);
    void CutObjects(bool asText);
    void PasteObjects(QPoint* point);
    void DeleteObjects();
    ChartClipboard* GetClipboard() const { return m_clipboard.get(); }

    // The default colours and font of a new area.
    QRgb GetBackgroundColor() const { return m_backgroundColor; }
    QRgb GetGridColor() const { return m_gridColor; }
    QRgb GetFontColor() const { return m_fontColor; }
    QFont GetAreaFont() const { return m_areaFont; }
    QFont GetAreaTitleFont() const { return m_areaTitleFont; }
    // The defaults a template gives; areas keep their own look.
    void SetAreasLook(QRgb background, QRgb grid, QRgb font, const QFont& areaFont, const QFont& titleFont);
    void SetAreaFonts(const QFont& font, const QFont& titleFont);
    // The value scales beside every area: 0 while a scale is hidden.
    int GetLeftScaleWidth() const { return m_leftScaleWidth; }
    int GetRightScaleWidth() const { return m_rightScaleWidth; }
    bool IsLeftScaleShown() const { return m_leftScaleShown; }
    bool IsRightScaleShown() const { return m_rightScaleShown; }
    void SetScalesShown(bool left, bool right);
    bool IsLastValueLabel() const { return m_lastValueLabel; }
    void SetLastValueLabel(bool on) { m_lastValueLabel = on; }
    void UpdateScaleWidth();
    // The module's skin gives the fonts and area colours; without one the built-in ones stay.
    void LoadSkinData();
    void ApplyPropertyPage(PROPERTY_CHANGE* change) override;

    // The shared time axis and the scroll bar that chooses its slots on screen.
    CRTimeScale* GetTimeScale() const { return m_timeScale.get(); }
    CTimeScrollBar* GetScrollBar() const { return m_scrollBar; }
    CTimeScrollBar* CreateScrollBar();
    // Empty slots after the last bar: the visible count / 5 at the last rebuild.
    int GetFutureSlotCount() const { return m_futureSlots; }
    // The axis slots of real bars at the last rebuild; the empty slots follow them.
    int GetBarSlotCount() const { return m_barSlots; }
    // The free positions autoscroll keeps after the last bar: the time scale's count while
    // autoscroll is on, at most a screen less the last bar; 0 otherwise.
    int GetFreeSlotCount() const;
    // The scroll value that shows the last bar with the free positions after it, within the
    // range; with fewer bars than the screen holds the view starts at the first slot.
    int GetAutoscrollValue() const;
    // The layer of the first visible line, the one the time scale measures the bars by.
    CRGraphLayer* GetAnyPrimitiveLayer() const;
    // The panes' region: the union of the areas' rectangles.
    QRect GetAreasRect() const;
    // The latest last-bar time of the visible lines; 0 without bars.
    long GetCandlesLastTime() const;
    bool IsAutoZoomOut() const { return m_autoZoomOut; }
    void SetAutoZoomOut(bool on) { m_autoZoomOut = on; }
    bool IsVerticalGrid() const { return m_verticalGrid; }
    // On from construction; nothing turns it off.
    bool IsHorizontalGrid() const { return true; }
    void UpdatePrimitivePositions();
    // After a data update: the axis is rebuilt only when a line gained, lost or replaced bars;
    // a tick that moves the last bar's prices only widens the value scales if it must.
    void UpdatePrimitivePositionsAfterData();
    void SetScrollbarValues(bool scrollToEnd);
    void ChangeZoom(int n);
    void ZoomIn(bool undoable);
    void ZoomOut(bool undoable);
    // Moves the view to the newest bars and the free positions after them while autoscroll is
    // on; an axis without room for them is rebuilt first.
    void MoveGraphics2Autopos();
    // Centres the axis slot of the date; on a tick chart only a news line moves.
    void JumpToDate(const GraphModule::CFindDateData& date, CRPrimitive* line, bool moveCursor, bool zoomIn);
    // "Quorvel Select News" from the news panel: each title's news marker is selected and shown.
    void SelectNews(const ZQEvent* event);
    // 10051 when the page is closed, 10052 while it is open; the autoscroll item joins it.
    void ShowPropertyPage() override;
    // The chart's state into its page: colours, fonts, the two switches.
    void UpdatePropertyPage();
    CZqAutoscrollProperty* GetAutoscrollProperty() const { return m_autoscrollProperty; }
    // Keeps the open property page's autoscroll check box in step.
    void SetAutoscrollPropertyChecked(bool on);

    // The area stack, top to bottom.
    static CRGraphArea* CreateFirstArea(CRGraphWidget* widget);
    int CreateArea(int index);
    int CreateLayer(int areaIndex);
    int GetAreaCount() const { return int(m_areas.size()); }
    CRGraphArea* GetArea(int index) const;
    int FindArea(const CRGraphArea* area) const;
    // Right after position index when 0 <= index < count - 1; otherwise at the bottom.
    void AddGraphArea(CRGraphArea* area, int index);
    // At position index (0 to the count).
    void InsertArea(int index, CRGraphArea* area);
    void SetAreasRects(const QRect& rect);
    void ResizeArea(CRGraphArea* area, float fraction);
    void OnResizeAreas();
    void StoreOnSwitchToTicks();
    void RestoreOnSwitchFromTicks();
    int GetStoredAreaCount() const { return int(m_storedAreas.size()); }
    // The tick view has set the indicators and the lower panes aside.
    bool IsTicksStored() const { return m_ticksStored; }
    void DeleteGraphArea(int index);
    void DeleteEmptyAreas();

    // Primitive queries: group order, then line order; `all` false counts visible lines only.
    int GetAllPrimitives(std::vector<CRPrimitive*>& out, bool all) const;
    int GetAreaPrimitives(const CRGraphArea* area, std::vector<CRPrimitive*>& out, bool all) const;
    int GetLayerPrimitives(const CRGraphLayer* layer, std::vector<CRPrimitive*>& out, bool all) const;
    int GetSelectedPrimitives(std::vector<CRPrimitive*>& out, bool all) const;
    int GetLayerPrimitivesCount(const CRGraphLayer* layer, bool all) const;
    int GetAreaPrimitivesCount(const CRGraphArea* area, bool all) const;
    CRPrimitive* GetAnyPrimitive() const;
    void UpdatePrimitiveCount();
    int GetPrimitiveCount() const { return m_primitiveCount; }
    bool HasHistory() const { return m_hasHistory; }
    int GetCurrentInstrumentList(std::vector<CRPrimitive*>& out) const;
    int GetCurrentArea() const { return m_currentArea; }
    void SetCurrentArea(int index) { m_currentArea = index; }
    bool IsPositionsDirty() const { return m_positionsDirty; }
    // The future slot count, then each visible line's bar count, first and last time.
    std::vector<long> AxisSignature() const;
    void SetPositionsDirty(bool dirty) { m_positionsDirty = dirty; }

    // The indicator groups, one per data item shown, in creation order.
    CRIndicator* AddIndicator(void* item);
    CRIndicator* FindIndicator(void* item) const;
    int FindIndicatorIndex(const CRIndicator* group) const;
    // Puts the group at that position of the list; a position past the end puts it last.
    void MoveIndicator(CRIndicator* group, int index);
    int GetIndicatorCount() const { return int(m_indicators.size()); }
    CRIndicator* GetIndicator(int index) const
    {
        return index >= 0 && index < GetIndicatorCount() ? m_indicators[size_t(index)] : nullptr;
    }
    void RemoveIndicator(CRIndicator* group);
    void RemoveIndicator(int index);
    void RemovePrimitive(CRPrimitive* primitive);
    void RemovePrimitive(zqDataPointArray* array);
    void DeleteLayerPrimitives(CRGraphLayer* layer);
    void DeleteUnusedLayers();
    void ClearAll();
    void UpdatePrimitiveCountState();
    bool SelectAllPrimitives(bool select);
    // Every line study hosted by a visible line.
    bool SelectAllLS(bool select);
    // Deselects every line outside the area and the drawing tools those lines host; with
    // `keepExtended` the tools shown in every area stay selected.
    void RemoveMultipleAreasSelect(const CRGraphArea* area, bool keepExtended = false);
    // The hosted drawing tools, over all areas, that are shown in every area.
    std::vector<CRLineStudy*> GetAllExtendLineStudies() const;
    int FindSimilarPrimitives(const CRPrimitive* primitive, std::vector<CRPrimitive*>* out) const;
    // 3013 and 3014 for this window; the core's answer, -1 without a core.
    int SubscribeIndicator(void* item);
    int UnsubscribeIndicator(void* item);

    // Loading bookkeeping.
    void SerialIndListInsert(void* savedHandle, CRIndicator* group);
    void SerialIndListClear() { m_serialIndicators.clear(); }
    // The level node's ids, and whether the desk had a node for the current level.
    void SetLevelList(bool present, std::set<int> ids);
    bool HasLevelList() const { return m_levelListPresent; }
    const std::set<int>& GetLevelIds() const { return m_levelIds; }
    CRIndicator* SerialIndListFind(void* savedHandle) const;
    void SetLimitedLoad(int limited, bool restoreAllowed, std::set<int> restore, std::set<int> exclude);
    bool NeedToRestore(int id) const;
    // Objects the core lists with a restored line come back unless a level restore runs
    // without a list for the level.
    bool NeedToRestoreStudies() const { return !m_limitedLoad || m_restoreAllowed; }
    // The first hosted study of the drawing object, searched group by group, line by line.
    CRLineStudy* FindLS(const void* object) const;
    // The module dropped the object (3229): its first host goes, the core already forgot it.
    void CoreStrongDelLS(const coreDelLsFromModule* record);
    // The core withdrew the item (3227): every area, the ones set aside for ticks too, deletes
    // its indicator.
    void CoreStrongDelObject(const void* item);
    // The core re-keyed the item (3130): its first line of the item reads its names again.
    void RenameIndicator(const void* item);
    // 5037: every group's item is re-keyed to the instrument (3130); false for no name.
    bool RenameIndicatorsToName(const coreNameInstrument* name);
    // A drawing tool changed (3073): every study of the object on a line of the array takes the
    // module's points and shapes.
    void UpdateLS(const zqDataPointArray* array, const void* object, int shapeCount, int pointCount);

    // Instruments: the item's handle, or null.
    void* CreateInstrument(void* owner, CRGraphLayer* layer, const char16_t* symbol, const char* priceType,
        namePeriod period, int viewType, const coreSzNode* node, void* handle);
    // Lines whose array's price type is `type`.
    int CountDpaByType(const char* type) const;
    void* AddPrimaryPrimitive(const char16_t* symbol, const char* priceType, namePeriod period,
        const char* provider, int viewType, void* handle);
    // The area of the item's first line takes the timeframe type of its period.
    void SetupTimeFrameType(void* item);
    static int TimeFrameType(const namePeriod& period, int current);
    // The start of the history the first area's type asks for, -1 for none.
    static int64_t HistoryStart(int type, int64_t now);
    QString GetComboboxItemTextByIndex(int index) const;
    // 3153 with the history window, then 3049, so that the item's owner reloads its limits.
    void UpdateDpaHistory(void* item);
    // A 3009 record for this window.
    void UpdateIndicatorPrimitives(const coreCoreUpdateDpaData* record);
    // A history load widens a view of a few bars to the first area's scale mode.
    void UpdateScale(const coreCoreUpdateDpaData* record);
    // Older bars came in front of a line: an undoable scale step, then the axis again.
    void ChangeXScale(int);

    // The boxes the chart asks; tests replace them. Question: 0 first button, 1 second.
    using QuestionPrompt = std::function<int(QWidget* parent, const QString& title, const QString& text,
        const QString& first, const QString& second)>;
    using WarningPrompt = std::function<void(QWidget* parent, const QString& title, const QString& text)>;
    static void SetPrompts(QuestionPrompt question, WarningPrompt warning);
    static void ShowWarning(QWidget* parent, const QString& title, const QString& text);
    // The Ok box of a refused deal; tests replace it.
    using InformationPrompt = std::function<void(QWidget* parent, const QString& title, const QString& text)>;
    static void SetInformationPrompt(InformationPrompt information);
    // The Ok box over the main window.
    void ShowInformation(const QString& title, const QString& text);

    // Dealing from the chart: the context menu, its deal entries and the double-click deal.
    GraphGui::GraphWidgetContextMenu* GetContextMenu() const { return m_contextMenu; }
    std::vector<AccValStruct>& GetDealMenuItems() { return m_dealMenuItems; }
    // Builds and pops up the menu at a window point; nothing while loading.
    void RightMouseMenu(const QPoint& position);
    // The distinct instruments of the active area: price series first, then the indicators' roots.
    QStringList GetInstrumentsNames() const;
    // The overlay has an open position in the chart's main instrument.
    bool IsPositionExists() const;
    // 3059: the groups of the record's item take its state (0 quotes flow, else stopped); false
    // when no group of the window shows the item.
    bool ChangeConnect(const coreStateConnect& record);
    // No group of the window that shows the instrument has its quotes stopped.
    bool IsInstrumentLive(const QString& instrument) const;
    // Opens a deal, or closes the position when there is one and no trade object is selected;
    // nothing on the right value scale.
    void ShowDealingWindow(QMouseEvent* event, CRIndicator* group);
    // The value at the menu point of the first layer under it that shows the instrument, rounded
    // to the instrument's digits; 0 when none.
    double GetMenuPointPrice(const QString& instrument) const;

    // Keys and mouse; the cross cursor's read-outs it writes.
    ChartInput* GetInput() const { return m_input.get(); }
    void SetInputRepaint(bool on) { m_inputRepaint = on; }
    bool IsInputRepaint() const { return m_inputRepaint; }
    void SetCrossReadout(int y, const QString& value, const QString& time, const QColor& color);
    QString GetCrossTimeText() const { return m_crossTimeText; }
    QString GetCrossValueText() const { return m_crossValueText; }

    // The select-object panel, one at a time, shown without blocking: on which line a data source
    // or (with `templateMode`, no data) the template at `source` goes.
    void SelectPrimitive(const QString& title, const QString& source, void* data,
        const coreNameInstrument* instrument, bool templateMode = false);
    CSelectPrimitiveWidget* GetSelectPanel() const { return m_selectPanel; }

    // Kept for the window's callers; they do nothing.
    void ClearAllLS() { }
    void ClearAllPrimitives() { }
    void ReCreatePrimitiveLinks() { }
    void ChangeIdsEnabled() { }
    void setTextDealMenuButton() { }
    void TuneUpGraphToolBar() { }
    void DropEvent() { }

    // The pop-up menus of the chart's buttons, shown without blocking; null until first shown.
    CRMenu* GetObjectMenu() const;
    // The request the quick-add slots build: the instrument, its period, view type, price type
    // and provider.
    struct QuickAddRequest
    {
        namePeriod period;
        int32_t viewType;
        char16_t instrument[1024];
        char priceType[1024];
        char provider[1024];
    };
    const QuickAddRequest& GetQuickAddRequest() const { return *m_quickAdd; }
    // Reset by the zoom slider's press.
    int GetSavedZoom() const { return m_savedZoom; }
    void SetSavedZoom(int value) { m_savedZoom = value; }
    int GetCopyCounter() const { return m_copyCounter; }
    int GetPositionsGeneration() const { return m_positionsGeneration; }
    Msg::MessageStorageClient* GetMessageStorageClient() const { return m_messageStorage.get(); }
    Msg::MessageProviderClient* GetMessageProviderClient() const { return m_messageProvider.get(); }
    Msg::MessageListWindowClient* GetMessageListWindowClient() const { return m_messageListWindow.get(); }
    // The system tester's lines on the chart: its one event or deal line.
    int GetTesterLineCount() const { return m_stLine.isNull() ? 0 : 1; }

    // The indicator catalogue of every "ZQINDICATORS" interface, in its order.
    void CreateGlobalIndicatorsList();
    const std::vector<GlobalIndicator>& GetGlobalIndicators() const { return m_globalIndicators; }

public slots:
    // The select-object panel's choice, template choice and cancel.
    void OnSelectPrimitive();
    void OnApplyTemplate();
    void OnCancelSelectPrimitive();
    // Selects the lines of the item, putting it on the chart first when no group shows it.
    void OnShowBaseData(void* itemHandle);
    // The chart's properties: the host is asked to show them, then the chart's own page and its
    // "Chart trading" page.
    void OnShowProperties();
    // The trading overlay's "Chart trading" page for this window.
    void OnShowTradeProperties();
    // Asks for a date and time and moves the chart there.
    void OnJumpToDate();
    // Ask for kinds of line studies (indicators) in parts of the chart and delete them undoably.
    void OnDeleteLsByType();
    void OnDeleteIndByType();
    // Runs deal entry [index]; the action form takes the index from the action's data.
    void activatedComponentMenu(int index);
    void activatedComponentMenu(QAction* action);
    // The zoom slider: shows `nScreenDataPoints` bars; every change but the first is undoable.
    void OnChangeZoom(int nScreenDataPoints);
    void OnBnClickedZoomIn();
    void OnBnClickedZoomOut();
    void OnBnClickedClipboard();
    void OnSaveImgToFile();
    void OnShowTypeChanged();
    // Called by a layer that holds an instrument line when its range mode changes.
    void OnAutoAdjustStateChanged(int state);
    void OnCreateHLineChanged(bool createHorizontalLine);
    void OnCreateLineChanged(bool createArbitraryLine);
    void OnAutoScaleChanged(bool isAutoScaleEnabled);
    void OnZoomIncrease();
    void OnZoomDecrease();
    void OnShowNewsLabelsChanged(bool showNewsOnChart);
    void OnShowNewsChanged(bool showNewsPanel);
    void OnBtnClickedAddIndicator(int index);
    // The catalogue's menus by kind: the action's data is the catalogue index.
    void OnMenuIndicatorAddUnk(QAction* action) { AddIndicatorFromMenu(action); }
    void OnMenuIndicatorAddTrend(QAction* action) { AddIndicatorFromMenu(action); }
    void OnMenuIndicatorAddOsci(QAction* action) { AddIndicatorFromMenu(action); }
    void OnMenuIndicatorAddVol(QAction* action) { AddIndicatorFromMenu(action); }
    void OnMenuIndicatorAddRul(QAction* action) { AddIndicatorFromMenu(action); }
    // Price alerts are set on a drawing object's own form: nothing to do here.
    void OnMenuAlertActivated(QAction* action);
    void OnBnClickedLastCandleIndicator();
    void OnZoomSliderPressed() { m_savedZoom = 0; }
    void OnBnClickedProperties() { ShowProperties(); }
    void OnBnClickedNewAreaButton();
    void OnBnClickedTradeTuning() { }
    void OnBnClickedTimeFrame() { update(); }
    // The deal entries alone, at the cursor.
    void OnBnClickedDealButtonMenu();
    // Instruments come from the quotes list and the desk: the chart has no menu that adds them.
    void OnBnClickedAddGraphMenu();
    // The action's text names the instrument, its data the period code (0-8 of the time-frame bar).
    void OnQuickAddGraphSelected(QAction* nMenuID);
    void OnQuickAddGraphSelectedPeriod(QAction* nMenuID);
    // Adds the request's instrument; the action, when given, names it first.
    void OnQuickAddGraphPressed(QAction* nMenuID);
    void OnVANTORQuickAddGraphPressed(int nMenuID);
    void OnVANTORAddGraphPressed(int nMenuID);
    // Each line by its name with its drawing tools after it: the chart's own page first.
    void OnBnClickedPropertiesMenu();
    void OnBnClickedTimeFrameMenu();
    void OnBnClickedSelectMenu();
    void OnBnClickedMenuUnselectAll();
    // 3146: the core undoes its newest record.
    void OnUndo();
    void OnSelectAllLS();
    void OnDummyEvent() { }
    // 10057, then 10051 unless the main window says the page is open.
    void OnTextTabProperty();
    // No module of the terminal provides the dealing history this test needs: nothing to do.
    void OnTestDealingHist();
    // The layers' automatic scale follows the game mode.
    void OnSwitchGameMode();
    void OnDateTimeFormat() { }
    void OnShowCandleError();
    void OnCreateLineError();
    void OnCreateIndicatorsError();
    void OnGameModeError();
    void OnLevelChanged(int previous, int level);
    // A new time frame ends both drawing modes.
    void OnTimeframeChanged();
    void OnCopyObjects() { CopyObjects(false); }
    void OnCutObjects();
    // Studies pasted on their own go to the menu point.
    void OnPasteObjects() { PasteObjects(nullptr); }

    // The other eight time-frame switches of the time-frame bar, codes 1 to 8.
    void OnSwitchToDay() { SwitchTimeframe(1); }
    void OnSwitch5Min() { SwitchTimeframe(2); }
    void OnSwitchToWeek() { SwitchTimeframe(3); }
    void OnSwitchToMonth() { SwitchTimeframe(4); }
    void OnSwitchToYear() { SwitchTimeframe(5); }
    void OnSwitchToWhole() { SwitchTimeframe(6); }
    void OnSwitch1Month() { SwitchTimeframe(7); }
    void OnSwithc1Year() { SwitchTimeframe(8); }

public:
    // Tells the main window the news-viewer switch (3575).
    void CreateNewsIndicatorIfButtonChecked();
    void UpdateNewsIndicatorState();
    void CreateNewsIndicators();
    // "NewsIndicatorEvent" with the code for a news line over the instrument line it is for.
    void CreateEmitData(int code, const CRPrimitive* first, const CRPrimitive* second);

private:
    // The first line of an instrument group that has its series.
    CRPrimitive* FirstInstrumentLine() const;
    void AddIndicatorFromMenu(QAction* action);
    // A fresh pop-up menu of the window at the cursor.
    CRMenu* NewObjectMenu();
    // The context menu emptied, with the deal entries when dealing is open to this chart.
    void StartContextMenu();

protected:
    void showEvent(QShowEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    // A drop is copied and posted to the widget itself, to be handled once the drag is over.
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    // Focus and a drag that leaves change nothing of the chart.
    void focusInEvent(QFocusEvent*) override { }
    void dragLeaveEvent(QDragLeaveEvent*) override { }
    void dropEvent(QDropEvent* event) override;
    // The scroll bar row and the areas follow the window's size.
    void resizeEvent(QResizeEvent* event) override;
    // Scrolls the view: a notch is 10 bars, or one with Alt.
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    bool event(QEvent* event) override;
    void customEvent(QEvent* event) override;

private:
    // The drawing-mode flag and the cursor after a tool bar drawing switch.
    void FollowDrawingModes();
    void ApplyVisibleCount(int count);
    // Autoscroll is on and the view stands where it puts it.
    bool FollowsLastBar() const;
    // The time scale's colours and height, the areas' look and the scale widths follow the window.
    void ApplyChartLook();
    bool IsPropertyPageOpen() const;
    void MoveCursorToBar(CRPrimitive* line, long t, int slot);
    void ShowErrorOrGameMode(const char* text, const char* title);
    // Closes the select-object panel (deleted later) and gives the line it chose while that is
    // still on the chart.
    CSelectPrimitiveWidget* CloseSelectPanel(CRPrimitive*& line);
    bool CanSwitchTimeframe() const;
    void DrawCrossCursor(QPainter& painter);
    // While a zoom drag is under way, a line at its start bar and at its end bar.
    void DrawZoomMarkers(QPainter& painter);
    // While a line study is dragged, every study of the window again, over the panels.
    void DrawMovingLineStudies(QPainter& painter);
    // Replaces the tool bar state manager over the window, its levels and its models.
    void CreateToolbarStateManager();

    ChartContext* m_context;
    bool m_activeChart = false;
    bool m_loading = false;
    bool m_manualTestMode = false;
    bool m_missingModule = false;
    bool m_levelListPresent = false;
    std::set<int> m_levelIds;
    bool m_hidden = false;
    bool m_reportChart = false;
    bool m_autoScroll = true;
    bool m_stopped = false;
    ZQ_LPARAM m_stopToken = 0;
    bool m_showNewsMode = false;
    int m_propertyPage = 0;
    int m_generalGroup = 0;
    int m_backgroundItem = 0;
    int m_gridItem = 0;
    int m_fontItem = 0;
    int m_fontColorItem = 0;
    int m_titleFontItem = 0;
    int m_lastCandleItem = 0;
    int m_manualTestItem = 0;
    int m_autoscrollItem = 0;
    QPointer<CZqAutoscrollProperty> m_autoscrollProperty;
    QPointer<CSelectPrimitiveWidget> m_selectPanel;
    QRgb m_backgroundColor = 0xF8F8F8;
    QRgb m_gridColor = 0xECE9D8;
    QRgb m_fontColor = 0x7C7B68;
    QFont m_areaFont;
    QFont m_areaTitleFont;
    std::unique_ptr<CPicButton> m_viewQuotesButton;
    std::shared_ptr<GraphGui::GraphToolBarModel> m_toolbarModel;
    NativeTimeframeBar* m_timeframeBar = nullptr;
    std::unique_ptr<GraphGui::GraphToolBarStateManager> m_stateManager;
    bool m_timeframeBarShown = false;
    bool m_levelSwitch = false;
    bool m_scaleSwitch = false;
    bool m_lineDrawing = false;
    bool m_ticksStored = false;
    std::shared_ptr<CGraphLevelProperties> m_levelProperties;
    QTimer* m_repaintTimer = nullptr;
    std::vector<CRGraphArea*> m_areas;
    std::vector<CRGraphArea*> m_storedAreas;
    std::vector<GlobalIndicator> m_globalIndicators;
    std::vector<CRIndicator*> m_indicators;
    std::map<void*, CRIndicator*> m_serialIndicators;
    int m_primitiveCount = 0;
    bool m_hasHistory = false;
    int m_currentArea = -1;
    bool m_positionsDirty = false;
    int m_limitedLoad = 0;
    bool m_restoreAllowed = false;
    std::set<int> m_restoreIds;
    std::set<int> m_excludeIds;
    std::unique_ptr<CRTimeScale> m_timeScale;
    std::unique_ptr<CDrawingToolArming> m_arming;
    CTimeScrollBar* m_scrollBar = nullptr;
    int m_futureSlots = 0;
    int m_barSlots = 0;
    // The empty slots the last rebuild appended room for: the future slots or the free positions.
    int m_slotRoom = 0;
    // What the axis was last built from: see AxisSignature.
    std::vector<long> m_axisSignature;
    bool m_autoZoomOut = false;
    // Set by the zoom slider's first change: the slider's start is not a change to undo.
    bool m_zoomChanged = false;
    bool m_verticalGrid = true;
    int m_leftScaleWidth = 0;
    int m_rightScaleWidth = 0;
    bool m_leftScaleShown = true;
    bool m_rightScaleShown = true;
    bool m_lastValueLabel = false;
    bool m_pictureValid = false;
    bool m_inputRepaint = false;
    bool m_timeScaleDirty = false;
    // The cross cursor's read-outs, written by the mouse handling.
    QString m_crossTimeText;
    QString m_crossValueText;
    int m_crossValueY = 0;
    QColor m_crossLabelColor;
    std::unique_ptr<ChartInput> m_input;
    std::unique_ptr<ChartClipboard> m_clipboard;
    GraphGui::GraphWidgetContextMenu* m_contextMenu = nullptr;
    std::vector<AccValStruct> m_dealMenuItems;
    int m_loadedScreenDataPoints = -1;
    // In game mode, the bars on screen the desk restored, kept while the replay has fewer bars,
    // and the count last shown for them.
    int m_restoredScreenDataPoints = 0;
    int m_restoredShown = -1;
    int m_loadedScrollValue = 0;
    QPointer<CRLineStudy> m_stLine;
    QPointer<CRMenu> m_objectMenu;
    // The message store as the chart's tips reach it.
    std::unique_ptr<Msg::MessageStorageClient> m_messageStorage;
    std::unique_ptr<Msg::MessageProviderClient> m_messageProvider;
    std::unique_ptr<Msg::MessageListWindowClient> m_messageListWindow;
    std::unique_ptr<QuickAddRequest> m_quickAdd;
    int m_savedZoom = 0;
    int m_copyCounter = 0;
    // Counts the rebuilds of the time axis and the lines' slots that changed them.
    int m_positionsGeneration = 0;
    std::unique_ptr<TextLayoutCache> m_textLayouts;
    // What the window's last whole paint drew from, for the repaints of its live rectangles.
    std::unique_ptr<LiveFrame> m_liveFrame;
    // A data update asked for the live rectangles alone.
    bool m_livePending = false;
    // The region a paint of the live rectangles draws, while it draws.
    bool m_clippedPaint = false;
    QRegion m_paintRegion;
    // The widths of the price texts the value strips are measured by, kept for one font.
    class ScaleTextWidths
    {
    public:
        int Width(const QFont& font, const QString& text);

    private:
        QFont m_font;
        QHash<QString, int> m_widths;
    };
    ScaleTextWidths m_boldScaleTexts;
    ScaleTextWidths m_scaleTexts;
};

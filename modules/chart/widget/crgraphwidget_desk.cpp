// The chart window's desk and level nodes, undo, property page and system tester lines.
#include "modules/chart/widget/crgraphwidget.h"

#include "api/coremessages.h"
#include "api/windowcomponentmessages.h"
#include "common/utf16/fixedutf16.h"
#include "framework/levels/levelsmanager.h"
#include "framework/wrappers/ccoremodulewrapper.h"
#include "modules/chart/areas/crgrapharea.h"
#include "modules/chart/context/chartcontext.h"
#include "modules/chart/desk/chartdesk.h"
#include "modules/chart/exchange/stserialize.h"
#include "modules/chart/groups/clinechanges.h"
#include "modules/chart/highlight/highlightmanager.h"
#include "modules/chart/levels/cgraphlevelproperties.h"
#include "modules/chart/linestudy/crlinestudy.h"
#include "modules/chart/templates/xmlworkdata.h"
#include "modules/chart/tester/cstline.h"
#include "modules/chart/timeframe/nativetimeframebar.h"
#include "modules/chart/timescale/crtimescale.h"
#include "modules/chart/timescale/ctimescrollbar.h"
#include "modules/chart/timescale/czqautoscrollproperty.h"
#include "modules/chart/toolbar/graphtoolbarstatemanager.h"
#include "modules/chart/toolbar/graphtoolbarwidget.h"
#include "modules/chart/trade/ctrademodule.h"
#include "modules/chart/undo/command.h"
#include "modules/chart/undo/commandfactory.h"
#include "modules/chart/visitors/chartvisitors.h"

#include <QLayout>
#include <QVBoxLayout>

#include <algorithm>
#include <cstring>
#include <memory>

namespace {
// A title of 255 or more characters is cut to its first 251 and gets three dots, 254 in all; one
// of 254 passes whole.
constexpr int kTitleLimit = 255;
constexpr int kTitleKept = 251;
// Counted in bytes of the local 8-bit encoding, not in characters, so a name with multi-byte
// characters reaches the limit sooner.
constexpr int kMilestoneLength = 258;
// The product's short name, asked once per process while the answer is empty.
QString& ProductName()
{
    // Returned by reference so that UpdateTitle can fill it; chart windows of the same process
    // then share the answer.
    static QString name;
    return name;
}
} // namespace

// The first stop wins: while work is stopped, further calls change nothing and their item is not
// remembered. After StopWork(5) and StopWork(7), StartWork(7) does nothing and StartWork(5)
// resumes, so stops do not nest.
void CRGraphWidget::StopWork(ZQ_LPARAM item)
{
    if (m_stopped)
        return;
    m_stopToken = item;
    m_stopped = true;
}

// Only the item that made the stop can end it; a start from another item, or with nothing stopped,
// is ignored.
void CRGraphWidget::StartWork(ZQ_LPARAM item)
{
    if (!m_stopped || item != m_stopToken)
        return;
    m_stopToken = 0;
    m_stopped = false;
}

void CRGraphWidget::Serialize(CXMLWorkData& work, bool reading)
{
    ChartDesk(*this).Serialize(work, reading);
}

// The trade module's data goes into the same work node after the desk's own, and LoadDesktop reads
// them in the same order.
void CRGraphWidget::SaveDesktop(CXMLWorkData& work)
{
    ChartDesk(*this).SaveDesktop(work);
    SaveTradeData(work);
}

void CRGraphWidget::LoadDesktop(CXMLWorkData& work)
{
    ChartDesk(*this).LoadDesktop(work);
    LoadTradeData(work);
}

void CRGraphWidget::LoadLevel(CXMLWorkData& work)
{
    ChartDesk(*this).LoadLevel(work);
}

// Replaces the former set as a whole; the ids are not merged with earlier ones.
void CRGraphWidget::SetLevelList(bool present, std::set<int> ids)
{
    m_levelListPresent = present;
    m_levelIds = std::move(ids);
}

// Without a trade module no node is made, so LoadTradeData later finds none and leaves the module
// as it is.
void CRGraphWidget::SaveTradeData(CXMLWorkData& work)
{
    CTradeModule* trade = m_context->GetTradeModule();
    if (!trade)
        return;
    std::unique_ptr<CXMLWorkData> child(work.createNode("TradeData", 0));
    if (!child)
        return;
    trade->SaveToXml(child.get(), static_cast<QWidget*>(this));
    // The parameters are written once the module has filled the node; the node object is released
    // on return.
    child->writeParameters();
}

void CRGraphWidget::LoadTradeData(CXMLWorkData& work)
{
    CTradeModule* trade = m_context->GetTradeModule();
    if (!trade)
        return;
    work.readParameters();
    std::unique_ptr<CXMLWorkData> child(work.getFirstNode("TradeData"));
    if (!child)
        return;
    child->readParameters();
    trade->LoadFromXml(child.get(), static_cast<QWidget*>(this));
}

// Looks only at the lines of root groups and skips those without a data description. The match is
// exact and case-sensitive, and a null symbol matches nothing.
bool CRGraphWidget::ShowsInstrument(const char* symbol) const
{
    if (!symbol)
        return false;
    const QString name = QString::fromLatin1(symbol);
    for (const CRIndicator* group : m_indicators) {
        if (!group->IsRoot())
            continue;
        for (int i = 0; i < group->GetCount(); ++i) {
            const CRPrimitive* line = (*group)[i];
            if (line->GetDpa() && Common::FixedUtf16Text(line->GetDpa()->name.name) == name)
                return true;
        }
    }
    return false;
}

void CRGraphWidget::UpdateTradeData()
{
    for (CRGraphArea* area : m_areas)
        for (CRGraphLayer* layer : area->GetLayers())
            layer->UpdateTradeData();
}

void CRGraphWidget::CScaleStorage::SaveToXML(CXMLWorkData* xml)
{
    if (!xml)
        return;
    std::unique_ptr<CXMLWorkData> child(xml->createNode("CScaleStorage", 0));
    if (!child)
        return;
    // The scroll bar holds the number of points on screen, so one is created here when the window
    // has none yet; if that fails, the node is still written, without the value.
    CTimeScrollBar* bar = m_widget->GetScrollBar() ? m_widget->GetScrollBar() : m_widget->CreateScrollBar();
    if (bar)
        child->writeInteger("m_screenDataPoints", bar->GetScreenDataPoints());
    child->writeParameters();
}

// With no saved node the member keeps its present value; a node that lacks the entry sets it to
// -1.
void CRGraphWidget::CScaleStorage::LoadFromXML(CXMLWorkData* node)
{
    if (!node)
        return;
    node->readParameters();
    std::unique_ptr<CXMLWorkData> child(node->getFirstNode("CScaleStorage"));
    if (!child)
        return;
    child->readParameters();
    m_screenDataPoints = child->readInteger("m_screenDataPoints", -1);
}

// Builds the product name followed by each shown group after a comma, sends the result to the main
// window as the caption and returns the same, possibly shortened, text.
QString CRGraphWidget::UpdateTitle()
{
    QString& product = ProductName();
    // An empty name is asked for again at the next title update, so a request that fails early
    // does not fix an empty name for good. A reply of 0 counts as success.
    if (product.isEmpty() && m_context->GetSendFunction()) {
        auto branding = std::make_unique<csmNameCompany>();
        std::memset(branding.get(), 0, sizeof(csmNameCompany));
        if (m_context->GetSendFunction()(m_context->GetCoreHandle(), CORE_GET_CUSTOMIZE_NAME,
                reinterpret_cast<ZQ_WPARAM>(branding.get()), 0)
            == 0)
            product = Common::FixedUtf16Text(branding->productName);
    }
    QString title = product;
    if (m_indicators.empty()) {
        title += QStringLiteral(", ") + m_context->tr("G0019");
    } else {
        // A copy is sorted, since the order of m_indicators itself must not change for the sake of
        // the title. The stable sort keeps groups that compare equal in their existing order.
        std::vector<CRIndicator*> groups = m_indicators;
        std::stable_sort(groups.begin(), groups.end(), Graph::InstrFirst());
        // Groups whose lines are all hidden (indicators kept for a higher level) show nothing.
        for (const CRIndicator* group : groups) {
            // A group that has no lines at all is still named; only one that has lines, all of
            // them hidden, is left out.
            if (group->GetCount() == 0 || !group->IsInvisible())
                title += QStringLiteral(", ") + group->GetTitle();
        }
    }
    if (title.size() >= kTitleLimit)
        title = title.left(kTitleKept) + QStringLiteral("...");
    // The caption and the component record live on this stack frame, so the receiver may use the
    // pointers only during the call.
    char16_t caption[kZqwcCaptionLength];
    Common::SetFixedUtf16Text(caption, title);
    CORE_OBJECT_SYSTEM component { m_context->GetModuleInterface(), this };
    SendToMainWindow(ZQ_WINDOW_COMPONENT_SET_CAPTION, reinterpret_cast<ZQ_WPARAM>(&component),
        reinterpret_cast<ZQ_LPARAM>(caption));
    return title;
}

// Returns the main window's reply, or 0 when there is no send function and nothing was sent.
int CRGraphWidget::UndoMilestone(const QString& name)
{
    if (!m_context->GetSendFunction())
        return 0;
    zqwcChangeShow change;
    // Zeroing first means that a name shorter than the limit is followed by zeros and needs no
    // terminator of its own.
    std::memset(&change, 0, sizeof change);
    const QByteArray text = name.toLocal8Bit();
    std::memcpy(change.text, text.constData(), size_t(std::min<int>(text.size(), kMilestoneLength)));
    return SendToMainWindow(ZQ_WINDOW_COMPONENT_CHANGE_SHOW, reinterpret_cast<ZQ_WPARAM>(&change), 0);
}

// Reports a change with an empty text, for changes that have no name to show.
int CRGraphWidget::ChangeDesktop()
{
    return UndoMilestone(QString());
}

void CRGraphWidget::UpdateToolButtonState()
{
    m_stateManager->UpdateButtonState();
}

// The button state is refreshed even when no toolbar exists; when there is one, it is switched to
// this window's model afterwards.
void CRGraphWidget::ActivateGraphModel()
{
    UpdateToolButtonState();
    if (GraphGui::GraphToolBarWidget* toolbar = m_context->GetGraphToolBarWidget())
        toolbar->SetToolbarModel(m_toolbarModel);
    OnShowTypeChanged();
}

// Offers the same record to each command kind in a fixed order and then to the line changes. The
// answer is cleared first because the commands receive it to fill in.
void CRGraphWidget::UndoPop(const coreUndoStart* record, coreUndoData* answer)
{
    std::memset(answer, 0, sizeof(coreUndoData));
    for (CRGraphArea* area : m_areas)
        area->DeleteUnusedLayers();
    // Lines made again scroll the chart to its end; the view stays where the user left it.
    const int scrolled = m_scrollBar ? m_scrollBar->value() : -1;
    // The order matters to whoever adds a kind: scale, area and layer are undone before the lines
    // and studies that are placed in them.
    for (int kind : { CommandFactory::Scale, CommandFactory::AreaDel, CommandFactory::LayerDel,
             CommandFactory::AnyLineDel, CommandFactory::LsMove }) {
        std::unique_ptr<Command> command(CommandFactory::Instance().Create(kind));
        if (command)
            command->UnExecute(0, this, const_cast<coreUndoStart*>(record), answer, nullptr);
    }
    CLineChanges::UndoPop(this, record);
    // The old position is put back only if it still fits the new range. With 400 saved and a
    // maximum now of 350, the bar stays where the undo left it; -1 stands for no scroll bar before
    // the undo.
    if (m_scrollBar && scrolled >= m_scrollBar->minimum() && scrolled <= m_scrollBar->maximum()
        && m_scrollBar->value() != scrolled) {
        m_scrollBar->SetScrollBarValue(scrolled);
        m_scrollBar->setValue(scrolled);
        // Lines must be placed again after the bar has moved, or they would be drawn for the
        // former position.
        UpdatePrimitivePositions();
        update();
    }
}

// Applies only to a report chart. A null layer means the whole area is checked, otherwise just
// that layer; the first tester line found shows the warning named by key and ends the search.
bool CRGraphWidget::RefusesTesterDeletion(const CRGraphArea* area, const CRGraphLayer* layer, const char* key)
{
    if (!m_reportChart || !area)
        return false;
    for (const CRGraphLayer* l : area->GetLayers()) {
        if (layer && l != layer)
            continue;
        for (const CRPrimitive* line : l->GetPrimitives()) {
            if (line->IsSysTester()) {
                ShowWarningAndLog(m_context->tr(key));
                return true;
            }
        }
    }
    return false;
}

// The deletion command is given no list, so the choice is passed through the selection flags: the
// present flags are saved, replaced by the chosen lines and studies, and put back after the
// command has run. The saved pointers are used again then, so the command must leave these objects
// alive.
void CRGraphWidget::RecordDeletion(
    const std::vector<CRPrimitive*>& chosenLines, const std::vector<CRLineStudy*>& chosenStudies)
{
    std::vector<CRPrimitive*> lines;
    GetAllPrimitives(lines, true);
    std::vector<std::pair<CRPrimitive*, bool>> lineSelection;
    std::vector<std::pair<CRLineStudy*, bool>> studySelection;
    for (CRPrimitive* line : lines) {
        lineSelection.emplace_back(line, line->IsSelected());
        line->SetSelected(std::find(chosenLines.begin(), chosenLines.end(), line) != chosenLines.end());
        for (CRLineStudy* study : CRLineStudy::OfPrimitive(line)) {
            studySelection.emplace_back(study, study->IsSelected());
            study->SetSelected(
                std::find(chosenStudies.begin(), chosenStudies.end(), study) != chosenStudies.end());
        }
    }
    RunCommand(CommandFactory::AnyLineDel, 0, this);
    for (const auto& [line, selected] : lineSelection)
        line->SetSelected(selected);
    for (const auto& [study, selected] : studySelection)
        study->SetSelected(selected);
}

void CRGraphWidget::OnDeleteArea(int index)
{
    if (!GetArea(index) || RefusesTesterDeletion(GetArea(index), nullptr, "G0145"))
        return;
    // Run while the area still exists at this index, since the next call removes it and the
    // command would have nothing to record.
    RunCommand(CommandFactory::AreaDel, index, this);
    DeleteGraphArea(index);
    // Deleting the last area makes a new first one, so the chart is not left without an area.
    if (m_areas.empty())
        CreateFirstArea(this);
    UpdatePrimitiveCount();
    UpdatePrimitivePositions();
}

bool CRGraphWidget::StWriteToXml(const coreStCopyPasteData* record)
{
    return StSerialize::WriteToXml(this, record);
}

bool CRGraphWidget::StReadFromXml(const coreStCopyPasteData* record)
{
    return StSerialize::ReadFromXml(this, record);
}

// Returns 0 on success and 1 for a null record or a failed creation. The event gives a single
// point with a time and no price.
int CRGraphWidget::CreateStEventLine(const stEventLine* line)
{
    return line && CStLine::Create(this, m_stLine, "Vertical Line", { { line->time, std::nullopt } }, false)
        ? 0
        : 1;
}

// Uses the same m_stLine holder as the event line, so GetStLine and DeleteStLine serve both; the
// two points are entry and exit, each with time and price. The result follows the same 0 and 1
// rule.
int CRGraphWidget::CreateStDealLine(const stDealLine* line)
{
    return line
            && CStLine::Create(this, m_stLine, "Line",
                { { line->entryTime, double(line->entryPrice) },
                    { line->exitTime, double(line->exitPrice) } },
                true)
        ? 0
        : 1;
}

void CRGraphWidget::DeleteStLine()
{
    CStLine::Delete(this, m_stLine);
}

CRLineStudy* CRGraphWidget::GetStLine() const
{
    return m_stLine.data();
}

// The command object lives only for this call, and a kind the factory does not know is silently
// skipped. The meaning of value and target depends on the kind: OnDeleteArea passes an area index,
// RecordDeletion passes 0.
void CRGraphWidget::RunCommand(int kind, int value, void* target)
{
    std::unique_ptr<Command> command(CommandFactory::Instance().Create(kind));
    if (command)
        command->Execute(value, target, nullptr, nullptr, nullptr);
}

// The main window writes its answer into the local variable, which stays 0, meaning closed, if
// nothing answers.
bool CRGraphWidget::IsPropertyPageOpen() const
{
    int32_t open = 0;
    SendToMainWindow(
        PROP_AUTOSCROLL_VALUE, reinterpret_cast<ZQ_WPARAM>(&page()), reinterpret_cast<ZQ_LPARAM>(&open));
    return open == 1;
}

void CRGraphWidget::SetAutoscrollPropertyChecked(bool on)
{
    if (IsPropertyPageOpen() && m_autoscrollProperty)
        m_autoscrollProperty->SetChecked(on);
}

// Copies the chart's current look into the page items without showing anything; ShowPropertyPage
// calls it first so that the page does not open with old values.
void CRGraphWidget::UpdatePropertyPage()
{
    // The areas show what was applied or read from the desk; the window's own colours are the
    // start of new areas.
    const CRGraphArea::Properties look
        = m_areas.empty() ? CRGraphArea::Properties(this) : m_areas.front()->GetProperties();
    // QColor ignores the alpha byte of a QRgb and makes the colour opaque, so 24-bit values
    // without alpha can be passed as they are.
    SetProperty(m_generalGroup, m_backgroundItem, QColor(QRgb(look.backgroundColor)));
    SetProperty(m_generalGroup, m_gridItem, QColor(QRgb(look.gridColor)));
    SetProperty(m_generalGroup, m_fontItem, look.font);
    SetProperty(m_generalGroup, m_fontColorItem, QColor(QRgb(look.textColor)));
    SetProperty(m_generalGroup, m_titleFontItem, m_areaTitleFont);
    SetProperty(m_generalGroup, m_lastCandleItem, m_lastValueLabel);
    SetProperty(m_generalGroup, m_manualTestItem, m_manualTestMode);
}

void CRGraphWidget::ShowPropertyPage()
{
    UpdatePropertyPage();
    SendToMainWindow(IsPropertyPageOpen() ? PROP_REFRESH_PROPERTY_PAGE : PROP_SHOW_PROPERTY_PAGE,
        reinterpret_cast<ZQ_WPARAM>(&page()), 0);
    // The host window is taken from the item after the show or refresh message; with no host there
    // is nowhere to put the autoscroll widget.
    PROPERTY* item = getPropertyItem(m_generalGroup, m_autoscrollItem);
    if (!item || item->kind != PropertyKindWidget || !item->value)
        return;
    QWidget* host = static_cast<const PROPERTY_WIDGET_VALUE*>(item->value)->window;
    if (!host)
        return;
    host->setMinimumHeight(0);
    // This is Qt's largest widget size and lifts any height limit, so that the host can grow to
    // fit the widget.
    host->setMaximumHeight(16777215);
    // A page shown again keeps its item: one layout and one item per page area.
    if (!m_autoscrollProperty || m_autoscrollProperty->parentWidget() != host) {
        QLayout* layout = host->layout();
        if (!layout) {
            layout = new QVBoxLayout(host);
            const QMargins margins = layout->contentsMargins();
            layout->setContentsMargins(0, margins.top(), 4, margins.bottom());
        }
        m_autoscrollProperty = new CZqAutoscrollProperty(m_context->tr("G0086"), m_context->tr("G0003"),
            m_context->tr("G0085"), m_context->tr("G0070Message"), 0, 1000, 0, host);
        layout->addWidget(m_autoscrollProperty);
    }
    // Set on each showing, also for a reused widget, because the time scale may have changed
    // since.
    m_autoscrollProperty->SetChecked(m_timeScale->IsAutoScroll());
    m_autoscrollProperty->SetValue(m_timeScale->GetAutoScrollPositions());
    m_autoscrollProperty->show();
}

// Ignores changes that arrive during loading and actions other than 1. The order counts: the page
// is copied in, the fields are read from it, the look and layout are applied, and the undo
// milestone comes last so that it covers the finished state.
void CRGraphWidget::ApplyPropertyPage(PROPERTY_CHANGE* change)
{
    if (m_loading || !change || !change->page || change->action != 1)
        return;
    CopyPage(*change->page);
    // QColor gives an opaque value such as 0xFFFFFFFF for white; the mask drops the alpha byte and
    // keeps 0xFFFFFF.
    m_backgroundColor = GetPropertyItem(m_generalGroup, m_backgroundItem).value<QColor>().rgb() & 0xFFFFFF;
    m_gridColor = GetPropertyItem(m_generalGroup, m_gridItem).value<QColor>().rgb() & 0xFFFFFF;
    m_areaFont = GetPropertyItem(m_generalGroup, m_fontItem).value<QFont>();
    m_fontColor = GetPropertyItem(m_generalGroup, m_fontColorItem).value<QColor>().rgb() & 0xFFFFFF;
    m_areaTitleFont = GetPropertyItem(m_generalGroup, m_titleFontItem).value<QFont>();
    m_lastValueLabel = GetPropertyItem(m_generalGroup, m_lastCandleItem).toBool();
    m_manualTestMode = GetPropertyItem(m_generalGroup, m_manualTestItem).toBool();
    // The autoscroll item is the chart's own widget on the page, read while it is there.
    if (m_autoscrollProperty) {
        m_timeScale->SetAutoScrollPositions(m_autoscrollProperty->Value());
        m_timeScale->SetAutoScrollFlag(m_autoscrollProperty->IsChecked());
    }
    ApplyChartLook();
    m_timeScale->ApplyPropertyPage();
    // The areas get the height left above the scroll bar and time scale: in a window 600 high,
    // with 17 and 25 for these, below is 42 and the areas take 558.
    const int below = (m_scrollBar ? m_scrollBar->height() : 0) + m_timeScale->height();
    SetAreasRects(QRect(0, 0, width(), height() - below));
    UpdatePrimitivePositions();
    update();
    UndoMilestone(m_context->tr("Apply property page"));
}

// The old level's policy finishes and the new one removes what its level does not support.
void CRGraphWidget::OnLevelChanged(int previous, int level)
{
    if (previous == level)
        return;
    // Must run before the policy object is replaced below; a negative previous level means there
    // is none to finish.
    if (previous >= 0 && m_levelProperties)
        m_levelProperties->FinishLevel(previous);
    m_levelProperties
        = CGraphLevelProperties::Create(m_context->GetProvider<levels::LevelsManager>().get(), this);
    if (m_levelProperties)
        m_levelProperties->StartLevel(level);
    // With a scroll bar the level policy's start told the highlight manager already.
    GraphGui::HighlightManager* highlight = m_context->GetHighlightManager();
    if (highlight && !(m_scrollBar && m_levelProperties))
        highlight->ChangeLevel(level, m_timeframeBar ? m_timeframeBar->GetModel() : nullptr);
    update();
}

void CRGraphWidget::showEvent(QShowEvent* event)
{
    m_hidden = false;
    CSimpleGUIWidget::showEvent(event);
    UpdateToolButtonState();
}

void CRGraphWidget::hideEvent(QHideEvent* event)
{
    m_hidden = true;
    CSimpleGUIWidget::hideEvent(event);
}

// An entry already stored under the same handle is not overwritten.
void CRGraphWidget::SerialIndListInsert(void* savedHandle, CRIndicator* group)
{
    m_serialIndicators.emplace(savedHandle, group);
}

// Turns a handle from saved data into the group registered for it, or null when none was.
CRIndicator* CRGraphWidget::SerialIndListFind(void* savedHandle) const
{
    auto it = m_serialIndicators.find(savedHandle);
    return it == m_serialIndicators.end() ? nullptr : it->second;
}

void CRGraphWidget::SetLimitedLoad(
    int limited, bool restoreAllowed, std::set<int> restore, std::set<int> exclude)
{
    m_limitedLoad = limited;
    m_restoreAllowed = restoreAllowed;
    m_restoreIds = std::move(restore);
    m_excludeIds = std::move(exclude);
}

// Without a limited load everything is restored. Otherwise restoring must be allowed, and the id
// must be in the restore set and not in the exclude set: with restore {1, 2} and exclude {2}, only
// 1 passes. An empty restore set lets nothing through.
bool CRGraphWidget::NeedToRestore(int id) const
{
    if (!m_limitedLoad)
        return true;
    if (!m_restoreAllowed)
        return false;
    return m_restoreIds.count(id) != 0 && m_excludeIds.count(id) == 0;
}

/*
 * Writes a chart's settings, areas and object ids to XML nodes and applies them again. Serialize
 * handles the full state, where a load rebuilds the areas from the node. SaveDesktop and the two
 * desk loads work on a node per user level: the loads first tell the widget which ids to restore,
 * then share LoadDesktopImp for the settings and the time frame. WriteGeneral and ReadGeneral
 * serve both forms, so their keys must stay in step. All state lives in the widget; this class
 * only holds a reference to it.
 */
#include "modules/chart/desk/chartdesk.h"

#include "api/logtypes.h"
#include "framework/levels/levelsmanager.h"
#include "framework/xml/cxmlworkdata.h"
#include "modules/chart/areas/crgrapharea.h"
#include "modules/chart/areas/crgraphlayer.h"
#include "modules/chart/context/chartcontext.h"
#include "modules/chart/groups/crindicator.h"
#include "modules/chart/lines/crprimitive.h"
#include "modules/chart/linestudy/crlinestudy.h"
#include "modules/chart/timescale/crtimescale.h"
#include "modules/chart/timescale/ctimescrollbar.h"
#include "modules/chart/toolbar/graphtoolbarmodel.h"
#include "modules/chart/widget/crgraphwidget.h"

#include <QStringList>

#include <algorithm>
#include <memory>

namespace {

const char kAreaFailed[] = "CRGraphWidget::Serialize: CXMLWorkData::createNode failed";
const char kGraphicFailed[] = "GraphWidget: creating CXMLWorkData node \"Graphic\" failed";

// Saving and reading both take the name from here, so they meet at the same node: level 2 gives
// "Level2", and a context without a levels manager gives "Level0".
QByteArray LevelNodeName(const CRGraphWidget& widget)
{
    auto levels = widget.Context()->GetProvider<levels::LevelsManager>();
    return "Level" + QByteArray::number(levels ? levels->CurrentLevel() : 0);
}

// Creates the bar when the widget has none; the result can still be null, and callers test for it.
CTimeScrollBar* ScrollBarOf(CRGraphWidget& widget)
{
    return widget.GetScrollBar() ? widget.GetScrollBar() : widget.CreateScrollBar();
}

// The tick view sets the indicators and lower panes aside: for the length of a save they are
// back in place, so that the desk keeps them.
class TicksUnstored
{
public:
    // The flag is read once, before the restore, so that the destructor undoes exactly what was
    // done here, whatever the widget reports in between.
    explicit TicksUnstored(CRGraphWidget& widget)
        : m_widget(widget)
        , m_stored(widget.IsTicksStored())
    {
        if (m_stored)
            m_widget.RestoreOnSwitchFromTicks();
    }
    // Runs on every way out of the saving method, the early returns after a failed node included.
    ~TicksUnstored()
    {
        if (m_stored)
            m_widget.StoreOnSwitchToTicks();
    }
    TicksUnstored(const TicksUnstored&) = delete;
    TicksUnstored& operator=(const TicksUnstored&) = delete;

private:
    CRGraphWidget& m_widget;
    bool m_stored;
};

} // namespace

void ChartDesk::Serialize(CXMLWorkData& node, bool reading)
{
    std::unique_ptr<CXMLWorkData> graphic;
    if (reading) {
        node.readParameters();
        graphic.reset(node.getFirstNode("Graphic"));
    } else {
        graphic.reset(node.createNode("Graphic", 0));
    }
    if (!graphic) {
        // A chart saved before it held anything has no node to read: that is no failure.
        if (!reading)
            m_widget.Context()->ShowLogInfo(LogTypeError, LogLevel5, QLatin1String(kGraphicFailed));
        // Leaves before the button update and the layer clean-up, since nothing was loaded or
        // saved.
        return;
    }
    if (reading)
        Load(*graphic);
    else
        Save(*graphic);
    m_widget.UpdateToolButtonState();
    m_widget.DeleteUnusedLayers();
}

void ChartDesk::WriteGeneral(CXMLWorkData& node)
{
    node.writeBool("AutoZoomOut", m_widget.IsAutoZoomOut());
    node.writeFont("Font", m_widget.GetAreaFont());
    node.writeFont("AreasTitleFont", m_widget.GetAreaTitleFont());
    node.writeBool("ManualTestMode", m_widget.IsManualTestMode());
    CTimeScrollBar* bar = ScrollBarOf(m_widget);
    // Without a bar this stores 0, which ReadGeneral takes as no setting for the bar.
    node.writeInteger("ScreenDataPoints", bar ? bar->GetScreenDataPoints() : 0);
    // Taken once, so that the bar and the node get the same number even if setting the bar changes
    // its position.
    const int value = bar ? bar->value() : 0;
    if (bar)
        bar->SetScrollBarValue(value);
    node.writeInteger("ScrollBarValue", value);
}

void ChartDesk::ReadGeneral(CXMLWorkData& node)
{
    // The chart's present value is the default, so a node that lacks the key leaves the setting as
    // it is. The fonts and the test mode follow the same rule.
    m_widget.SetAutoZoomOut(node.readBool("AutoZoomOut", m_widget.IsAutoZoomOut()));
    m_widget.SetAreaFonts(node.readFont("Font", m_widget.GetAreaFont()),
        node.readFont("AreasTitleFont", m_widget.GetAreaTitleFont()));
    m_widget.SetManualTestMode(node.readBool("ManualTestMode", m_widget.IsManualTestMode()));
    const int screenDataPoints = node.readInteger("ScreenDataPoints", 0);
    const int scrollValue = node.readInteger("ScrollBarValue", 0);
    // A count of 0, stored or defaulted, must not reach the bar; SetLoadedView below still
    // receives both numbers unchanged.
    if (CTimeScrollBar* bar = ScrollBarOf(m_widget); bar && screenDataPoints > 0)
        bar->SetScreenDataPoints(screenDataPoints);
    // The saved view is applied once the system reports that loading has finished.
    m_widget.SetLoadedView(screenDataPoints, scrollValue);
}

void ChartDesk::Save(CXMLWorkData& graphic)
{
    // Must come before the area count and the area loop, so that both see the panes that the tick
    // view had set aside.
    const TicksUnstored unstored(m_widget);
    graphic.clearNode();
    // Load empties the same list, so each pass starts without entries from an earlier one.
    m_widget.SerialIndListClear();
    m_widget.GetTimeScale()->Serialize(&graphic, false);
    m_widget.GetToolbarModel()->Serialize(&graphic, false);
    WriteGeneral(graphic);
    graphic.writeInteger("GraphAreaCount", m_widget.GetAreaCount());
    CRGraphWidget::CScaleStorage(&m_widget).SaveToXML(&graphic);
    for (int i = 0; i < m_widget.GetAreaCount(); ++i) {
        // The caller owns the node that createNode returns; the smart pointer frees the wrapper at
        // the end of each pass.
        std::unique_ptr<CXMLWorkData> child(graphic.createNode("GraphArea", 1));
        if (!child) {
            m_widget.Context()->ShowLogInfo(LogTypeError, LogLevel5, QLatin1String(kAreaFailed));
            return;
        }
        child->clearNode();
        m_widget.GetArea(i)->Serialize(child.get(), false);
    }
    m_widget.SaveTradeData(graphic);
    // Comes last, after the values and the trade data have been put on the node.
    graphic.writeParameters();
}

void ChartDesk::Load(CXMLWorkData& graphic)
{
    m_widget.SerialIndListClear();
    graphic.readParameters();
    m_widget.GetTimeScale()->Serialize(&graphic, true);
    // Stays set while areas, lines and trade data are built, and is cleared before the news series
    // is updated.
    m_widget.SetLoading(true);
    // A report chart keeps its areas: it takes the settings and trade data from the node, but
    // skips both the removal and the area loop.
    const bool report = m_widget.IsReportChart();
    if (!report) {
        // The node replaces what the chart shows: every area goes with its lines, and so do
        // the groups whose lines were all hidden there.
        while (m_widget.GetAreaCount() > 0)
            m_widget.DeleteGraphArea(m_widget.GetAreaCount() - 1);
        while (m_widget.GetIndicatorCount() > 0)
            m_widget.RemoveIndicator(0);
    }
    m_widget.GetToolbarModel()->Serialize(&graphic, true);
    ReadGeneral(graphic);
    if (!report) {
        int index = 0;
        // The position among the children is the area index. The next node is fetched before reset
        // frees the current one, and the loop ends when no node is left.
        for (std::unique_ptr<CXMLWorkData> child(graphic.getFirstNode("GraphArea")); child;
             child.reset(graphic.getNextNode()), ++index) {
            CRGraphArea* area = m_widget.GetArea(index);
            if (!area) {
                // Must be read before InsertArea, after which the count is no longer zero.
                const bool first = m_widget.GetAreaCount() == 0;
                // Built only where the chart has no area at this index. The title number starts at
                // 1, so index 0 gets the translated text followed by " 1".
                area = new CRGraphArea(
                    &m_widget, 1.0f, m_widget.Context()->tr("G0017") + QStringLiteral(" %1").arg(index + 1));
                area->SetProperties(CRGraphArea::Properties(&m_widget));
                m_widget.InsertArea(m_widget.GetAreaCount(), area);
                if (first)
                    m_widget.SetCurrentArea(0);
            }
            area->Serialize(child.get(), true);
        }
    }
    // Counts and layout come after the loop, when every area and its lines exist.
    m_widget.UpdatePrimitiveCount();
    LayOutAreas();
    m_widget.LoadTradeData(graphic);
    // No scroll bar is made while loading: the time-frame bar keeps the button for it.
    std::vector<CRPrimitive*> instruments;
    // The first instrument decides which button is checked; the count test guards front() on an
    // empty list.
    if (m_widget.GetCurrentInstrumentList(instruments) > 0 && instruments.front()->GetDpa())
        m_widget.CheckTimeframeButton(
            CTimeScrollBar::TimeframeTypeOf(instruments.front()->GetDpa()->name.period));
    m_widget.SetLoading(false);
    // The loaded news switches bring the news series, shown or hidden as they say.
    const GraphGui::GraphToolBarModel* toolbar = m_widget.GetToolbarModel();
    if (toolbar->GetShowNewsOnChart() || toolbar->GetShowNewsPanel())
        m_widget.UpdateNewsIndicatorState();
}

void ChartDesk::LayOutAreas()
{
    m_widget.SetAreasRects(m_widget.GetChartRect());
}

std::vector<int> ChartDesk::ObjectIds() const
{
    std::vector<int> ids;
    std::vector<int> tools;
    for (int i = 0; i < m_widget.GetAreaCount(); ++i) {
        for (const CRGraphLayer* layer : m_widget.GetArea(i)->GetLayers()) {
            for (const CRPrimitive* line : layer->GetPrimitives()) {
                ids.push_back(line->GetObjectId());
                for (const CRLineStudy* study : CRLineStudy::OfPrimitive(line))
                    tools.push_back(study->GetUniqueId());
            }
        }
    }
    ids.insert(ids.end(), tools.begin(), tools.end());
    return ids;
}

QString ChartDesk::IdListText(const std::vector<int>& ids)
{
    std::vector<int> sorted = ids;
    std::sort(sorted.begin(), sorted.end());
    // unique drops only equal neighbours, so the sort has to come first: 7, 3, 7 becomes 3, 7 and
    // the text "3 7 ".
    sorted.erase(std::unique(sorted.begin(), sorted.end()), sorted.end());
    QString text;
    for (int id : sorted)
        text += QString::number(id) + QLatin1Char(' ');
    return text;
}

std::set<int> ChartDesk::ParseIdList(const QString& text)
{
    std::set<int> ids;
    for (const QString& part : text.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        bool ok = false;
        const int id = part.toInt(&ok);
        // toInt gives 0 on failure, so without this test an unreadable part would add the id 0: "3
        // x 7" gives 3 and 7.
        if (ok)
            ids.insert(id);
    }
    return ids;
}

void ChartDesk::SaveDesktop(CXMLWorkData& node)
{
    const TicksUnstored unstored(m_widget);
    // Unlike the "Graphic" node in Save, this node is read and not cleared, so this method does
    // not wipe what other levels keep under it.
    node.readParameters();
    m_widget.GetToolbarModel()->Serialize(&node, false);
    m_widget.GetTimeScale()->Serialize(&node, false);
    WriteGeneral(node);

    std::unique_ptr<CXMLWorkData> level(node.createNode(LevelNodeName(m_widget).constData(), 0));
    if (!level) {
        m_widget.Context()->ShowLogInfo(LogTypeError, LogLevel5, QLatin1String(kAreaFailed));
        return;
    }
    level->writeString("IdList", IdListText(ObjectIds()));
    std::unique_ptr<CXMLWorkData> areas(level->createNode("GraphAreaList", 0));
    if (!areas) {
        m_widget.Context()->ShowLogInfo(LogTypeError, LogLevel5, QLatin1String(kAreaFailed));
        return;
    }
    // Emptied before the loop, so that the list holds just the areas of this save.
    areas->clearNode();
    for (int i = 0; i < m_widget.GetAreaCount(); ++i) {
        std::unique_ptr<CXMLWorkData> child(areas->createNode("GraphArea", 1));
        if (!child) {
            m_widget.Context()->ShowLogInfo(LogTypeError, LogLevel5, QLatin1String(kAreaFailed));
            return;
        }
        child->clearNode();
        m_widget.GetArea(i)->Serialize(child.get(), false);
    }
    level->writeInteger("TimeFrame", m_widget.GetCheckedTimeframe());
    std::unique_ptr<CXMLWorkData> studies(level->createNode("LineStudyList", 0));
    // A missing study list is tolerated: the level is still written, whereas a missing area list
    // ends the save.
    if (studies) {
        studies->clearNode();
        for (int i = 0; i < m_widget.GetAreaCount(); ++i) {
            for (const CRGraphLayer* layer : m_widget.GetArea(i)->GetLayers()) {
                for (const CRPrimitive* line : layer->GetPrimitives()) {
                    for (const CRLineStudy* study : CRLineStudy::OfPrimitive(line))
                        study->WriteDesk(*studies);
                }
            }
        }
        studies->writeParameters();
    }
    // The level is written before the node that contains it, once its lists are filled.
    level->writeParameters();
    node.writeParameters();
    // Still runs with the set-aside panes in place; the guard puts them away again only when the
    // method returns.
    m_widget.DeleteEmptyAreas();
    m_widget.UpdateToolButtonState();
}

// Tells two cases apart: a level node without a "TimeFrame" gives -1, and no level node gives -2.
// The widget learns in both cases whether the node existed, with an empty id set if it did not.
int ChartDesk::ReadLevelList(CXMLWorkData& node)
{
    node.readParameters();
    std::unique_ptr<CXMLWorkData> level(node.getFirstNode(LevelNodeName(m_widget).constData()));
    std::set<int> restore;
    int timeFrame = -1;
    if (level) {
        restore = ParseIdList(level->readString("IdList", QString()));
        timeFrame = level->readInteger("TimeFrame", -1);
    }
    m_widget.SetLevelList(level != nullptr, std::move(restore));
    return level ? timeFrame : kNoLevelNode;
}

void ChartDesk::LoadDesktop(CXMLWorkData& node)
{
    const int timeFrame = ReadLevelList(node);
    // Every line study the core lists comes back: the restore is not restricted.
    m_widget.SetLimitedLoad(0, true, {}, {});
    LoadDesktopImp(node, timeFrame);
}

void ChartDesk::LoadLevel(CXMLWorkData& node)
{
    // Gathered before anything is restored, so that the set describes the chart as it was on
    // entry.
    const std::vector<int> ids = ObjectIds();
    const std::set<int> present(ids.begin(), ids.end());
    // Must run before GetLevelIds is asked, as it hands the widget this level's ids.
    const int timeFrame = ReadLevelList(node);
    // Only what the level lists and the chart lacks comes back; nothing present is touched.
    m_widget.SetLimitedLoad(1, true, m_widget.GetLevelIds(), present);
    LoadDesktopImp(node, timeFrame);
}

void ChartDesk::LoadDesktopImp(CXMLWorkData& node, int timeFrame)
{
    m_widget.GetTimeScale()->Serialize(&node, true);
    m_widget.SetLoading(true);
    node.readParameters();
    m_widget.GetToolbarModel()->Serialize(&node, true);
    ReadGeneral(node);
    const int checked = m_widget.GetCheckedTimeframe();
    // Starting from the checked code means no switch by default. With code 2 checked, a stored 6
    // switches to 6; a stored 2 does nothing, and a stored -1 fails the range test below.
    int code = checked;
    if (!m_widget.IsReportChart() && timeFrame != kNoLevelNode)
        code = timeFrame;
    m_widget.UpdatePrimitiveCount();
    LayOutAreas();
    // A switch to the period already shown would only re-key every instrument, and the core
    // would drop the indicator items the chart has just restored on them.
    if (code >= 0 && code <= 8 && code != checked)
        m_widget.SwitchTimeframe(code);
    // As after a state load, the groups ask for the drawing tools the core keeps with their items;
    // a tool already hosted is not made twice.
    for (int i = 0; i < m_widget.GetIndicatorCount(); ++i)
        m_widget.GetIndicator(i)->RequestLS();
    m_widget.UpdateToolButtonState();
    m_widget.DeleteUnusedLayers();
}

/*
 * Keeps one caption panel for each indicator group of an area, places the panels in a column at
 * the right, and carries out their buttons. AddIndicatorPanel ties a panel to the line it was
 * called with and connects its signals; the slots then find the entry again from the panel the
 * signal carries. Deleting takes the panel out first, then the group's lines through the chart
 * widget, and last the areas left empty. Panels are children of the chart widget and are held by
 * QPointer, so an entry may outlive its panel and the pointer is tested before use.
 */
#include "modules/chart/panels/indicatorpanellist.h"

#include "api/dataitemrecords.h"
#include "api/mainwindowmessages.h"
#include "api/modulemessages.h"
#include "framework/levels/propertymanager.h"
#include "modules/chart/areas/crgrapharea.h"
#include "modules/chart/areas/crgraphlayer.h"
#include "modules/chart/context/chartcontext.h"
#include "modules/chart/groups/crindicator.h"
#include "modules/chart/lines/crprimitive.h"
#include "modules/chart/panels/indicatorpanelview.h"
#include "modules/chart/widget/crgraphwidget.h"
#include "modules/indicators/api/indicatormessages.h"

#include <algorithm>
#include <any>

namespace {
// The group and id under which PanelsShown looks up the setting that shows or hides the panels.
constexpr int kPanelsGroup = 6;
constexpr int kPanelsId = 0;
constexpr int kMargin = 20;
constexpr int kGap = 4;
} // namespace

IndicatorPanelList::IndicatorPanelList(CRGraphArea* area)
    : m_area(area)
{
}

IndicatorPanelList::~IndicatorPanelList()
{
    Clear();
}

void IndicatorPanelList::Clear()
{
    std::vector<Entry> panels;
    // The list is emptied before the first delete, so anything that reaches it while a panel is
    // being destroyed finds no half-deleted entries. A panel already gone reads as null, and
    // deleting null does nothing.
    panels.swap(m_panels);
    for (Entry& entry : panels)
        delete entry.panel.data();
}

IndicatorPanelView* IndicatorPanelList::GetPanel(int i) const
{
    // Null for an index out of range and also for an entry whose panel has been destroyed.
    return i >= 0 && i < GetCount() ? m_panels[size_t(i)].panel.data() : nullptr;
}

CRPrimitive* IndicatorPanelList::GetPrimitive(int i) const
{
    return i >= 0 && i < GetCount() ? m_panels[size_t(i)].primitive : nullptr;
}

IndicatorPanelView* IndicatorPanelList::FindPanel(const CRPrimitive* primitive) const
{
    for (const Entry& entry : m_panels) {
        if (entry.primitive == primitive)
            return entry.panel.data();
    }
    return nullptr;
}

int IndicatorPanelList::Find(const QObject* panel) const
{
    for (size_t i = 0; i < m_panels.size(); ++i) {
        if (m_panels[i].panel.data() == panel)
            return int(i);
    }
    return -1;
}

// Adds nothing for a line without a group, a root group, a news line, or a group that already has
// a panel, so it can be called for every line of a group.
void IndicatorPanelList::AddIndicatorPanel(CRPrimitive* primitive)
{
    const CRIndicator* group = primitive ? primitive->GetIndicator() : nullptr;
    if (!group || group->IsRoot() || primitive->GetType() == PRIMITIVE_NEWS)
        return;
    // Ends one past the highest index still present: with panels 0 and 2 left, the new one gets 3,
    // not the free 1.
    int index = 0;
    for (const Entry& entry : m_panels) {
        if (entry.primitive->GetIndicator() == group)
            return;
        if (entry.panel)
            index = std::max(index, entry.panel->GetIndex() + 1);
    }
    // Indices only grow, so appending keeps the list in index order.
    auto* panel = new IndicatorPanelView(index, m_area->GetWidget());
    panel->setName(group->GetName());
    m_panels.push_back({ panel, primitive });
    connect(
        panel, &IndicatorPanelView::propertyClicked, this, &IndicatorPanelList::OnPropertiesButtonClicked);
    connect(panel, &IndicatorPanelView::deleteClicked, this, &IndicatorPanelList::OnDeleteButtonClicked);
    m_area->GetWidget()->OnResizeAreas();
    // Runs after the areas have been laid out again, because the panels' places come from the
    // areas' rectangles.
    OnResize();
}

void IndicatorPanelList::RemoveIndicatorPanel(const CRPrimitive* primitive)
{
    for (auto it = m_panels.begin(); it != m_panels.end(); ++it) {
        if (it->primitive != primitive)
            continue;
        if (IndicatorPanelView* panel = it->panel.data()) {
            // Taking the parent away hides the panel at once. The deletion waits for the event
            // loop because this may run inside the panel's own deleteClicked signal, where a
            // direct delete would destroy the sender during its call.
            panel->setParent(nullptr);
            panel->deleteLater();
        }
        m_panels.erase(it);
        return;
    }
}

void IndicatorPanelList::DeleteIndicator(const void* item)
{
    for (const Entry& entry : m_panels) {
        const zqDataPointArray* array = entry.primitive->GetDpa();
        if (array && array->item == item) {
            OnDeleteButtonClicked(entry.panel.data());
            // The loop must end here: the call above erases from m_panels and may destroy this
            // list.
            return;
        }
    }
}

// The area, and this list with it, may go with the empty areas at the end.
void IndicatorPanelList::OnDeleteButtonClicked(QObject* panel)
{
    // Fetched first and kept in a local, since the members must not be touched once the areas have
    // been cleaned up.
    CRGraphWidget* widget = m_area->GetWidget();
    const int i = Find(panel);
    if (i >= 0) {
        CRPrimitive* primitive = m_panels[size_t(i)].primitive;
        // Read before any line is removed: the handle stays usable for looking the group up, while
        // the group and its lines do not.
        void* item = primitive->GetIndicator()->GetHandle();
        RemoveIndicatorPanel(primitive);
        // The group is deleted with its last line, so it is looked up again on every step.
        CRIndicator* group = widget->FindIndicator(item);
        while (group && group->GetCount() > 0) {
            const int before = group->GetCount();
            widget->RemovePrimitive((*group)[0]);
            group = widget->FindIndicator(item);
            // Stops when a removal did not shrink the group, which would otherwise loop forever on
            // the same first line.
            if (group && group->GetCount() >= before)
                break;
        }
    }
    widget->update();
    // Stays last, after the final use of anything that belongs to the list.
    widget->DeleteEmptyAreas();
}

void IndicatorPanelList::OnPropertiesButtonClicked(QObject* panel)
{
    const int i = Find(panel);
    ChartContext* module = m_area->Context();
    ZQ_SEND_MESSAGE send = module ? module->GetSendFunction() : nullptr;
    if (i < 0 || !send)
        return;
    QWidget* window = nullptr;
    // The address of the local goes out as the parameter, so the main window can write its handle
    // there; without a main window it stays null.
    if (void* mainWindow = module->GetMainWindowInterface())
        send(mainWindow, MWI_GET_WINDOW_HANDLE, reinterpret_cast<ZQ_WPARAM>(&window), 0);
    const zqDataPointArray* array = m_panels[size_t(i)].primitive->GetDpa();
    indShowPropertyDialog request { 0, array ? array->item : nullptr, window };
    void* indicators = module->GetInterface(
        QStringLiteral("ZQINDICATORS"), QStringLiteral("BinIndicators"), QStringLiteral("QUORVEL"));
    send(indicators, CORE_SHOW_PROPERTY_DIALOG, reinterpret_cast<ZQ_WPARAM>(&request), 0);
}

bool IndicatorPanelList::PanelsShown() const
{
    const ChartContext* module = m_area->Context();
    const auto manager = module ? module->GetProvider<levels::PropertyManager>() : nullptr;
    if (!manager)
        return true;
    const std::any value = manager->GetProperty(kPanelsGroup, kPanelsId).GetValue();
    // Only a stored bool of false hides the panels; a missing manager or a value of another type
    // leaves them shown.
    const bool* on = std::any_cast<bool>(&value);
    return !on || *on;
}

void IndicatorPanelList::UpdateIndicatorPanelsVisiblity()
{
    const bool shown = PanelsShown();
    for (const Entry& entry : m_panels) {
        if (entry.panel)
            entry.panel->setVisible(shown);
    }
}

void IndicatorPanelList::OnResize()
{
    if (m_panels.empty())
        return;
    const CRGraphWidget* widget = m_area->GetWidget();
    int y0 = kMargin;
    // Adds up the heights of the areas before this one: two areas 200 and 100 high above it start
    // the column at 20 + 300 = 320.
    for (int a = 0; a < widget->GetAreaCount() && widget->GetArea(a) != m_area; ++a) {
        const QRect rect = widget->GetArea(a)->GetRect();
        y0 += rect.bottom() - rect.top() + 1;
    }
    // Lines that the layers hold in store; a panel tied to one of them is hidden below.
    std::vector<CRPrimitive*> hidden;
    for (const CRGraphLayer* layer : m_area->GetLayers())
        hidden.insert(hidden.end(), layer->GetStoredPrimitives().begin(), layer->GetStoredPrimitives().end());
    const QRect area = m_area->GetRect();
    const bool shown = PanelsShown();
    for (size_t i = 0; i < m_panels.size(); ++i) {
        IndicatorPanelView* panel = m_panels[i].panel.data();
        if (!panel)
            continue;
        const QRect rect = panel->geometry();
        const int height = rect.bottom() - rect.top() + 1;
        // Right-aligns the panel, clear of the right value strip: an area from 0 to 799, a panel
        // 150 wide and a strip of 60 give 799 - 149 - 60 - 20 = 570.
        const int x = (area.right() - area.left()) - (rect.right() - rect.left())
            - widget->GetRightScaleWidth() - kMargin;
        // The row is the position in the list, not the panel's index, so removing a panel closes
        // the gap at the next resize. Hidden panels still take up their row.
        const int y = y0 + int(i) * (height + kGap);
        panel->move(x, y);
        const bool stored = std::find(hidden.begin(), hidden.end(), m_panels[i].primitive) != hidden.end();
        // The panel's last pixel row may lie on the area's bottom row but not below it: with a
        // bottom of 299 and a height of 24, the lowest y still shown is 276.
        panel->setVisible(!stored && y <= area.bottom() - (height - 1) && shown);
    }
}

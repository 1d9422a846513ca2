/*
 * Turns posted custom events into the removal of an area or a line. Handle sorts out the type and
 * passes on the index or the line pointer; a removal runs its undo command first, while the target
 * still exists, and then changes the window. A target that is gone by then ends the request
 * quietly.
 */
#include "modules/chart/widget/chartcustomevents.h"

#include "modules/chart/areas/crgrapharea.h"
#include "modules/chart/areas/crgraphlayer.h"
#include "modules/chart/context/chartcontext.h"
#include "modules/chart/lines/crprimitive.h"
#include "modules/chart/undo/commandfactory.h"
#include "modules/chart/widget/crgraphwidget.h"
#include "modules/chart/widget/customevent.h"

#include <algorithm>
#include <vector>

namespace {
bool HoldsTesterLine(const CRGraphArea* area)
{
    for (const CRGraphLayer* layer : area->GetLayers())
        for (const CRPrimitive* line : layer->GetPrimitives())
            if (line->IsSysTester())
                return true;
    return false;
}
} // namespace

ChartCustomEvents::ChartCustomEvents(CRGraphWidget* widget)
    : m_widget(widget)
{
}

void ChartCustomEvents::Handle(QEvent* event)
{
    const auto* custom = dynamic_cast<const CustomEvent*>(event);
    // An event of another class fails the cast and leaves the window untouched, as an Ignored one
    // does.
    if (!custom || custom->type() == QEvent::Type(Ignored))
        return;
    if (custom->type() == QEvent::Type(DeleteArea))
        RemoveArea(custom->GetValue());
    else if (custom->type() == QEvent::Type(DeleteLine))
        RemoveLine(custom->GetData());
    m_widget->UpdatePrimitivePositions();
    m_widget->update();
}

void ChartCustomEvents::RemoveArea(int index)
{
    const CRGraphArea* area = m_widget->GetArea(index);
    if (!area)
        return;
    // On a report chart an area with a tester line has to stay, and the user is told so.
    if (m_widget->IsReportChart() && HoldsTesterLine(area)) {
        m_widget->ShowWarningAndLog(m_widget->Context()->tr("G0145"));
        return;
    }
    CRGraphWidget::RunCommand(CommandFactory::AreaDel, index, m_widget);
    m_widget->DeleteGraphArea(index);
    if (m_widget->GetAreaCount() > 0)
        m_widget->UpdateScaleWidth();
}

// The pointer is only trusted when it still names a line of this chart.
void ChartCustomEvents::RemoveLine(void* line)
{
    std::vector<CRPrimitive*> lines;
    m_widget->GetAllPrimitives(lines, true);
    // Just addresses are compared, so a line deleted since the event was posted is not read.
    const auto found = std::find(lines.begin(), lines.end(), static_cast<CRPrimitive*>(line));
    if (found == lines.end())
        return;
    CRPrimitive* primitive = *found;
    m_widget->SelectAllPrimitives(false);
    // AnyLineDel gets index 0 and no line, so the selection singles this one out among the visible
    // lines.
    primitive->SetSelected(true);
    CRGraphWidget::RunCommand(CommandFactory::AnyLineDel, 0, m_widget);
    m_widget->RemovePrimitive(primitive);
    for (int i = 0; i < m_widget->GetAreaCount(); ++i)
        m_widget->GetArea(i)->DeleteUnusedLayers();
}

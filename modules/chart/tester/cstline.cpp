/*
 * Puts one drawing on a chart and takes it away again, with the caller's QPointer as the only
 * record of it. Create makes the study at a corner of the host's layer, then moves its points to
 * the wanted times and prices and scrolls to the last. Whatever can fail comes before the old mark
 * is deleted, so a failure leaves that mark in place.
 */
#include "modules/chart/tester/cstline.h"

#include "modules/chart/areas/crgrapharea.h"
#include "modules/chart/areas/crgraphlayer.h"
#include "modules/chart/context/chartcontext.h"
#include "modules/chart/lines/crprimitive.h"
#include "modules/chart/linestudy/crlinestudy.h"
#include "modules/chart/timescale/ctimescrollbar.h"
#include "modules/chart/visitors/chartvisitors.h"
#include "modules/chart/widget/crgraphwidget.h"
#include "modules/chart/wrappers/core.h"

#include <QMouseEvent>

#include <algorithm>

CRPrimitive* CStLine::FindHost(const CRGraphWidget* widget)
{
    const CRGraphArea* area = widget ? widget->GetArea(0) : nullptr;
    if (!area)
        return nullptr;
    for (CRGraphLayer* layer : area->GetLayers()) {
        for (CRPrimitive* line : layer->GetPrimitives()) {
            // A line without bars is passed over, and the search goes on to later lines and
            // layers.
            if (Graph::IsInstrument(line) && line->GetDataPointCount() > 0)
                return line;
        }
    }
    return nullptr;
}

bool CStLine::Create(CRGraphWidget* widget, QPointer<CRLineStudy>& current, const char* kind,
    const std::vector<Point>& points, bool press)
{
    CRPrimitive* host = FindHost(widget);
    if (!host || points.empty())
        return false;
    void* drawing
        = Interface::Core(widget->Context()).GetInterface("LineStudies", "QUORVEL", "zqLineStudies");
    const CRGraphLayer* layer = host->GetLayer();
    if (!drawing || !layer)
        return false;
    const QPoint at = layer->GetRect().topLeft();
    auto* study = new CRLineStudy(host, drawing, kind, at);
    if (study->IsCreationFailed()) {
        delete study;
        return false;
    }
    // The new study is the host's last one already: only the old mark goes.
    if (current)
        current->Delete();
    current = study;
    if (press) {
        // The click goes straight to the study, not through the chart's event handling. It comes
        // before GetPointCount is read, so a point it adds is counted and filled below.
        QMouseEvent click(QEvent::MouseButtonPress, at, widget->mapToGlobal(at), Qt::NoButton, Qt::NoButton,
            Qt::NoModifier);
        study->mousePressEvent(&click);
    }
    // Surplus entries on either side are left alone: three given points on a two-point study set
    // two.
    const int filled = std::min(int(points.size()), study->GetPointCount());
    for (int k = 0; k < filled; ++k) {
        const Point& point = points[size_t(k)];
        // The record is packed: its fields are read by value.
        const int state = study->GetPoint(k).state;
        const double value = study->GetPoint(k).value;
        study->RestorePoint(k, state, point.time, point.price.value_or(value));
    }
    study->SendUpdate();
    if (CTimeScrollBar* bar = widget->GetScrollBar(); bar && filled > 0) {
        // The offset is half a screen: with the last filled point at index 500 and 100 points on
        // screen, the bar goes to 550.
        const int value = host->GetTimeVirtualIndex(long(points[size_t(filled - 1)].time))
            + bar->GetScreenDataPoints() / 2;
        bar->SetScrollBarValue(value);
        bar->setValue(value);
    }
    widget->update();
    widget->UpdateTitle();
    widget->ChangeDesktop();
    return true;
}

void CStLine::Delete(CRGraphWidget* widget, QPointer<CRLineStudy>& current)
{
    // The pointer is already null if the study was destroyed elsewhere; the title and the desktop
    // are still refreshed.
    if (current)
        current->Delete();
    current = nullptr;
    widget->UpdateTitle();
    widget->ChangeDesktop();
}

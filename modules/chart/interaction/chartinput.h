#pragma once

#include "modules/chart/linestudy/crlinestudy.h"

#include <QByteArray>
#include <QPoint>
#include <QPointer>
#include <QString>

#include <vector>

class CRGraphArea;
class CRGraphLayer;
class CRGraphWidget;
class CRPrimitive;
class CTradeOrder;
class QHelpEvent;
class QKeyEvent;
class QMouseEvent;

// What a chart window does with the keys and the mouse, before and after its areas and layers
// see them: zoom and scroll keys, the zoom rectangle, pane borders, selection, Delete, double
// clicks, the cross-cursor read-out and tool tips.
class ChartInput
{
public:
    explicit ChartInput(CRGraphWidget* widget);

    void KeyPress(QKeyEvent* event);
    void MousePress(QMouseEvent* event);
    void MouseRelease(QMouseEvent* event);
    void MouseMove(QMouseEvent* event);
    void MouseDoubleClick(QMouseEvent* event);
    // True: the event is handled, whether or not a tip shows.
    bool ToolTip(QHelpEvent* event);

    // The newest title of each selected news line's chosen point goes out as "Quorvel Select
    // News"; with none nothing is sent.
    void SelectNewsIndicatorEvent();
    // The time and price under the cursor for the cross, in cross-cursor mode.
    void UpdateCrossCursor();
    // The tips of every area's layers, in order.
    QString GetToolTipInfo(const QPoint& point) const;
    // The bar under a widget x, from the layer of the first visible line.
    int BarIndexAt(int x) const;

    bool IsZoomRectActive() const { return m_zoomRect; }
    int GetZoomStart() const { return m_zoomStart; }
    int GetZoomEnd() const { return m_zoomEnd; }
    bool IsBorderDrag() const { return m_borderDrag != nullptr; }
    // Where the last right-button release or double click happened: orders and pastes go there.
    QPoint GetMenuPoint() const { return m_menuPoint; }
    // The drawing being placed, null when none; whether a study is being dragged.
    CRLineStudy* GetDrawing() const { return m_drawing; }
    bool IsStudyMoving() const;
    void CancelCreatingLS();
    // The property form of the selection, as the chart's properties button opens it.
    void ShowProperties();
    // Set by every double click before the areas see it; a study that takes the click clears it.
    bool GetPropertiesAfterDoubleClick() const { return m_propertiesAfterDoubleClick; }
    void SetPropertiesAfterDoubleClick(bool on) { m_propertiesAfterDoubleClick = on; }

private:
    void Scroll(int value);
    bool IsToolArmed(QByteArray* kind = nullptr) const;
    void DisarmTool();
    bool StartStudy(CRGraphArea* area, const QPoint& p);
    void ConfineCursor(QPoint& p) const;
    template <class F> void ForEachStudy(F f) const;
    bool InPlot(const QPoint& p) const;
    bool IsInPanel(const QPoint& p) const;
    void AreaPress(CRGraphArea* area, QMouseEvent* event);
    void NotifyOwners(const std::vector<CRPrimitive*>& selected) const;
    // The study the press made current in the area, null when none.
    CRLineStudy* PressStudies(CRGraphArea* area, QMouseEvent* event, bool& extended);
    void AreaMove(CRGraphArea* area, const QPoint& p, Qt::KeyboardModifiers modifiers);
    bool ScaleMove(CRGraphLayer* layer, const QPoint& p, Qt::KeyboardModifiers modifiers);
    void AreaDoubleClick(CRGraphArea* area, const QPoint& p, bool orderHandled);
    void LayerDoubleClick(CRGraphLayer* layer, const QPoint& p, bool orderHandled);
    // A press on a trade object selects it and deselects every line; true when one was hit.
    bool TradePress(CRGraphArea* area, const QPoint& p);
    void TradeDelete(CRGraphLayer* layer, std::vector<const CTradeOrder*>& handled);
    // A double click on a pending order opens its change form; true when one was hit.
    bool DoubleClickOrder(const QPoint& p);
    bool LayerDelete(CRGraphLayer* layer);
    void CrossReadout(CRGraphArea* area, const QPoint& p);

    CRGraphWidget* m_widget;
    bool m_zoomRect = false;
    int m_zoomStart = 0;
    int m_zoomEnd = 0;
    CRGraphArea* m_borderDrag = nullptr;
    bool m_borderHover = false;
    // The layer whose value strip the pointer was last over; compared, never dereferenced.
    const CRGraphLayer* m_scaleHover = nullptr;
    bool m_deleteMarked = false;
    bool m_propertiesAfterDoubleClick = false;
    QPoint m_menuPoint;
    QPointer<CRLineStudy> m_drawing;
};

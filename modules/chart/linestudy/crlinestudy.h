#pragma once

#include "modules/chart/geometry/barview.h"
#include "modules/linestudies/api/drawingrecords.h"

#include <QByteArray>
#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QSize>
#include <QString>

#include <memory>
#include <vector>

class CRGraphLayer;
class ChartContext;
class CRLineStudyData;
class CRGraphWidget;
class CRPrimitive;
class CXMLWorkData;
class LineStudyPanelView;
class QMouseEvent;
class QPainter;
struct coreUndoAtom;
struct coreUndoRefresh;

// The chart's host of one drawing-tool object on a line: the control points as the user placed
// them, the corrected points and shapes the drawing-tools module returns, selection and editing.
// The line owns its studies as QObject children, in the order they were added.
class CRLineStudy : public QObject
{
    Q_OBJECT
public:
    // A new drawing started by a click at `at`: every point there, the first one placed.
    CRLineStudy(CRPrimitive* primitive, void* drawingInterface, const char* kind, const QPoint& at);
    // A host for an object the module holds already (restored from the core's list): every
    // point placed, complete, bound to the line.
    CRLineStudy(CRPrimitive* primitive, void* drawingInterface, void* object);
    // A new object of the kind for an undo or a paste: every point placed, complete, registered
    // with the core and focused, not selected.
    CRLineStudy(CRPrimitive* primitive, void* drawingInterface, const char* kind);
    ~CRLineStudy() override;
    CRLineStudy(const CRLineStudy&) = delete;
    CRLineStudy& operator=(const CRLineStudy&) = delete;

    // The studies hosted by the line, in order, parked ones too.
    static std::vector<CRLineStudy*> OfPrimitive(const CRPrimitive* primitive);

    // Parked while the chart shows ticks: kept with its line, in the core and the desk, but
    // neither drawn, hit, shown in tips nor selected.
    bool IsParked() const { return m_parked; }
    void SetParked(bool parked);

    bool IsCreationFailed() const { return m_object == nullptr; }
    void* GetInterface() const { return m_interface; }
    int GetUniqueId() const { return m_uniqueId; }
    // The core no longer lists the study: the destructor leaves the core alone.
    void SetReleased() { m_released = true; }
    // Another line holds the study from now on; the core and the module are not told.
    void SetHost(CRPrimitive* primitive);
    // The module and the core forget the object, and the study is destroyed.
    void Delete();
    // The module's property form of the object, over the main window.
    void ShowProperties();
    // One "LineStudy" child of the desk's list: ids, kind and the control points.
    void WriteDesk(CXMLWorkData& list) const;
    // The study's snapshot node under `parent`; the caller deletes the accessor.
    CXMLWorkData* ToXml(CXMLWorkData* parent) const;
    // Re-creates the study a snapshot node describes on its line, with the owner's state from
    // the undo item's memo and the node's points; fills `refresh` with the old and new object
    // and marks the node "ObjectCreated". Null when the node names no line or owner, or was
    // restored already.
    static CRLineStudy* FromXml(
        CRGraphWidget* widget, CXMLWorkData* node, const coreUndoAtom* item, coreUndoRefresh& refresh);
    bool IsComplete() const { return m_complete; }
    bool IsSelected() const { return m_selected; }
    void SetSelected(bool selected);
    bool IsMoving() const { return m_moving; }
    int GetMovingPoint() const { return m_movingPoint; }
    void* GetObject() const { return m_object; }
    QByteArray GetKind() const { return m_kind; }
    QString GetTitle() const { return m_title; }
    CRPrimitive* GetPrimitive() const { return m_primitive; }
    CRGraphWidget* GetWidget() const;
    ChartContext* Context() const;
    int GetIndex() const;
    int GetPointCount() const { return int(m_points.size()); }
    const lsPointShape& GetPoint(int i) const { return m_points[size_t(i)]; }
    const lsPointShape& GetOutPoint(int i) const { return m_outPoints[size_t(i)]; }
    int GetShapeCount() const { return int(m_shapes.size()); }
    const lsShape& GetShape(int i) const { return m_shapes[size_t(i)]; }
    void SetShapePenStyle(int i, int32_t style) { m_shapes[size_t(i)].penStyle = style; }
    // Drags that changed the points.
    int GetChangedDrags() const { return m_changedDrags; }
    // The state when the last drag began, kept until the chart has recorded the move.
    const CRLineStudyData* GetSnapshot() const { return m_snapshot.get(); }
    void DropSnapshot();
    // The copy drawn at the old place while the study is dragged; null otherwise.
    const CRLineStudy* GetGhost() const { return m_ghost.get(); }
    // Control point k set from a stored time (its bar and side recomputed) and value.
    void RestorePoint(int k, int state, int64_t time, double value);
    // The module recomputes the object from the points as they stand (4514).
    void SendUpdate();

    // Indices past the last bar are kept as the distance from it.
    int GetLastCandleIndex() const;
    int CorrectCPIndex(int i) const;
    int CorrectCPIndex(int i, int position) const;
    int UncorrectCPIndex(int i, int position) const;
    int GetCPIndexType(int i) const;

    void UpdateCPCount(int n);
    // The module changed the object (3073): its points and shapes as the module holds them now.
    void Update(int shapeCount, int pointCount);
    // After the drawing module read a pasted object: its points and shapes as the module holds
    // them, complete and registered with the core.
    void FinishPaste();
    // Shape buffers for n shapes, filled by the module; answers the module's answer word (1: the
    // object cannot compute now, and the study stays as it is).
    int UpdateShapeCount(int n);
    bool IsHorizontalLine() const;
    // A vertical line shown in every area of the chart.
    bool IsExtendToAllAreas() const;
    // Over the output points: the smallest screen x, time and screen y, and the largest value;
    // nothing for no record or a hidden line.
    struct CRITICAL_POINT
    {
        double x;
        int time;
        double y;
        double value;
    };
    void GetCriticalPoints(CRITICAL_POINT* point) const;
    // The first slot past the line's bar positions, and the last of them.
    int GetFirstFreeSapceIndex() const;
    int GetLastScreenCandleIndex() const { return GetFirstFreeSapceIndex() - 1; }
    static int GetMouseIndexDifference(int a, int b) { return b - a; }
    // Moves the study onto the target line, its values mapped from the old layer's range onto
    // the target's; on its own line it keeps its place among the line's studies.
    void ReBind(CRPrimitive* target);

    // The shapes, then the control points unless the study is a horizontal line.
    void Draw(QPainter& painter);
    bool PtInCP(const QPoint& point) const;
    bool PtInLS(const QPoint& point) const;
    QString GetToolTipInfo(const QPoint& point) const;

    void mousePressEvent(QMouseEvent* event);
    void mouseMoveEvent(QMouseEvent* event);
    // True when the drag changed a point against the snapshot.
    bool mouseReleaseEvent();
    // Only a polyline: ends one being drawn at the click; on a complete one a double click on a
    // vertex removes it, elsewhere on a selected one inserts a vertex after the segment under
    // it, up to nine. True when the polyline took the click.
    bool mouseDblClickEvent(QMouseEvent* event);
    // The vertices shown: the output points up to the last.
    int GetShownVertices() const;

    // The floating panel with the properties and delete buttons, made on first need; its
    // top-left corner in the chart widget.
    void ShowPanel(bool show);
    bool IsPanelVisible() const;
    QPoint GetPanelPos() const;
    QSize GetPanelSize();
    void MovePanel(int x, int y);

    // Where a line's title goes by the title's placement code: 1 the right end, 2 the left end
    // (at the layer's edge when the line runs on past it, kept inside the layer's rows), 7 the
    // end with the larger x, 8 the one with the smaller x, 9 the middle. False for any other code.
    static bool ComputeTitlePosition(const CRGraphLayer* layer, const lsShapeLine* line, const lsTitle* title,
        double x1, double y1, double x2, double y2, int& x, int& y);

    // Screen x and y of a point, corrected index and position taken into account.
    QPoint ScreenPoint(const lsPointShape& point) const;
    Screen::BarView View() const;

public slots:
    // The select menu's entry: the study alone changes its selection, the lines lose theirs.
    void OnChangeSelected();
    // The panel's properties button: the module's form, and the study selected.
    void OnShowProperties();
    // The panel's delete button: the study's layer deletes it, undoably, once the click is over.
    void OnDeleteLineStudy();

private:
    void CreatePanel();
    // The ghost: a private copy of the source's points and shapes; it talks to nobody.
    explicit CRLineStudy(const CRLineStudy* source);
    // The module's new object of the study's kind, its points and name: the object's shape
    // count, or -1 when the module made none.
    int CreateObject();
    // The exchange record over the study's own arrays.
    lsControlPointsShapes Exchange();
    // The data item of the host line.
    void* Item() const;
    // 4510; answers the module's answer word. Word 1 says the object cannot compute now: the
    // study stays as it is.
    int Fetch();
    void DrawControlPoint(QPainter& painter);
    void Complete();
    // The core lists the study with its line's array.
    void Register();
    void Focus();
    void RemoveVertex(int i, int shown);
    void InsertVertex(const QPoint& at, int shown);
    void SetPoint(lsPointShape& point, long time, double value) const;
    bool OnLine(const lsShape& shape, const QPoint& point) const;

    bool m_selected = false;
    bool m_parked = false;
    CRPrimitive* m_primitive;
    // Null once the line is being destroyed: its studies then go without a word to the core.
    QPointer<QObject> m_alive;
    void* m_interface;
    void* m_object = nullptr;
    QByteArray m_kind;
    QString m_title;
    std::vector<int32_t> m_shapeSizes;
    std::vector<lsPointShape> m_points;
    std::vector<lsPointShape> m_outPoints;
    std::vector<lsShape> m_shapes;
    std::vector<std::vector<unsigned char>> m_shapeData;
    int m_dragIndex = 0;
    int m_dragY = 0;
    bool m_moving = false;
    int m_movingPoint = -1;
    bool m_complete = false;
    bool m_released = false;
    int m_uniqueId = 0;
    int m_placed = 0;
    bool m_ghostCopy = false;
    std::unique_ptr<CRLineStudyData> m_snapshot;
    std::unique_ptr<CRLineStudy> m_ghost;
    QPointer<LineStudyPanelView> m_panel;
    int m_changedDrags = 0;
};

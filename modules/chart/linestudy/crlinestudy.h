#pragma once

#include "modules/chart/geometry/barview.h"
#include "modules/linestudies/api/drawingrecords.h"

#include <QByteArray>
#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QString>

#include <vector>

class CRGraphLayer;
class CRGraphModule;
class CRGraphWidget;
class CRPrimitive;
class CXMLWorkData;
class QMouseEvent;
class QPainter;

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
    ~CRLineStudy() override;
    CRLineStudy(const CRLineStudy&) = delete;
    CRLineStudy& operator=(const CRLineStudy&) = delete;

    // The studies hosted by the line, in order.
    static std::vector<CRLineStudy*> OfPrimitive(const CRPrimitive* primitive);

    bool IsCreationFailed() const { return m_object == nullptr; }
    void* GetInterface() const { return m_interface; }
    int GetUniqueId() const { return m_uniqueId; }
    // The core no longer lists the study: the destructor leaves the core alone.
    void SetReleased() { m_released = true; }
    // The module and the core forget the object, and the study is destroyed.
    void Delete();
    // The module's property form of the object, over the main window.
    void ShowProperties();
    // One "LineStudy" child of the desk's list: ids, kind and the control points.
    void WriteDesk(CXMLWorkData& list) const;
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
    CRGraphModule* GetModule() const;
    int GetIndex() const;
    int GetPointCount() const { return int(m_points.size()); }
    const lsPointShape& GetPoint(int i) const { return m_points[size_t(i)]; }
    const lsPointShape& GetOutPoint(int i) const { return m_outPoints[size_t(i)]; }
    int GetShapeCount() const { return int(m_shapes.size()); }
    const lsShape& GetShape(int i) const { return m_shapes[size_t(i)]; }
    // Drags that changed the points; the move command itself comes with the chart's undo stack.
    int GetChangedDrags() const { return m_changedDrags; }

    // Indices past the last bar are kept as the distance from it.
    int GetLastCandleIndex() const;
    int CorrectCPIndex(int i) const;
    int CorrectCPIndex(int i, int position) const;
    int UncorrectCPIndex(int i, int position) const;
    int GetCPIndexType(int i) const;

    void UpdateCPCount(int n);
    // After the drawing module read a pasted object: its points and shapes as the module holds
    // them, complete and registered with the core.
    void FinishPaste();
    // True when the module asked for the study to go and it deleted itself.
    bool UpdateShapeCount(int n);
    bool IsHorizontalLine() const;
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
    void mouseReleaseEvent();

    // Screen x and y of a point, corrected index and position taken into account.
    QPoint ScreenPoint(const lsPointShape& point) const;
    Screen::BarView View() const;

private:
    // The data item of the host line.
    void* Item() const;
    void Fetch();
    void DrawControlPoint(QPainter& painter);
    void Complete();
    // The core lists the study with its line's array.
    void Register();
    void Focus();
    void SetPoint(lsPointShape& point, long time, double value) const;
    bool OnLine(const lsShape& shape, const QPoint& point) const;

    bool m_selected = false;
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
    std::vector<lsPointShape> m_snapshot;
    int m_changedDrags = 0;
};

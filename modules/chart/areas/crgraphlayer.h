#pragma once

#include <QObject>
#include <QPoint>
#include <QRect>
#include <QString>

#include <memory>
#include <vector>

class CRGraphArea;
class ChartContext;
class CRPrimitive;
class CTradeOrder;
class CTradePosition;
class CRGraphWidget;
class CXMLWorkData;
class QPainter;
struct LayerPaintState;

namespace Graph {
class AutoAdjustState;
class ValuesScales;
} // namespace Graph

// One set of lines of an area that share a value range and its value-to-pixel mapping.
class CRGraphLayer : public QObject
{
    Q_OBJECT
public:
    // Posted by a line study's delete button (a CustomEvent with -1 and the study).
    static constexpr int DeleteLineStudyEvent = 1004;

    CRGraphLayer(CRGraphArea* area, const QString& name);
    ~CRGraphLayer() override;

    CRGraphArea* GetArea() const { return m_area; }
    ChartContext* Context() const;
    CRGraphWidget* GetWidget() const;
    int GetIndex() const;
    // The layer's lines in drawing order; the indicator groups own them.
    int GetPrimitiveCount() const { return int(m_primitives.size()); }
    const std::vector<CRPrimitive*>& GetPrimitives() const { return m_primitives; }
    void AddPrimitive(CRPrimitive* primitive);
    void RemovePrimitive(const CRPrimitive* primitive);
    int FindPrimitive(const CRPrimitive* primitive) const;
    // Lines := the window's lines of this layer, hidden ones too, by their order in layer; not
    // while indicators are stored for a tick chart.
    void UpdatePrimitivesData();
    // A tick chart shows no indicators: they wait here, line studies included, until it ends.
    void StoreIndicators();
    void RestoreIndicators();
    int GetStoredPrimitiveCount() const { return int(m_storedPrimitives.size()); }
    const std::vector<CRPrimitive*>& GetStoredPrimitives() const { return m_storedPrimitives; }
    bool ContainInstrument(const char16_t* name) const;
    bool IsNeedUpdate() const { return m_needUpdate; }
    void SetNeedUpdate(bool need) { m_needUpdate = need; }
    int GetToken() const { return m_token; }

    QString GetName() const { return m_name; }
    void SetName(const QString& name) { m_name = name; }

    // The value range and the mapping the paint computes.
    double GetValueMin() const { return m_valueMin; }
    double GetValueMax() const { return m_valueMax; }
    void SetValueRange(double minimum, double maximum);
    double GetScale() const { return m_scale; }
    void SetScale(double scale) { m_scale = scale; }
    QRect GetRect() const { return m_rect; }
    void SetRect(const QRect& rect) { m_rect = rect; }

    int CalcY(double value) const;
    double CalcPrice(int y) const;
    double GetValueByPoint(const QPoint& point) const;
    void Translate(double fraction);
    void Scale(double fraction);

    // Painting: the geometry update, then every line by its type.
    void Draw(QPainter& painter, const QRect& rect, bool flag);
    void UpdatePaintProperties(const QRect& rect);
    void DrawGameModePanel(QPainter& painter);
    // The trade objects of the instruments the layer shows, fetched again from the overlay.
    void UpdateTradeData();
    const std::vector<CTradePosition*>& GetTradePositions() const { return m_tradePositions; }
    const std::vector<CTradeOrder*>& GetTradeOrders() const { return m_tradeOrders; }
    // Corridor bands under the prices; position lines and order zones over them.
    void DrawTradeBackground(QPainter& painter);
    void DrawTrade(QPainter& painter);
    LayerPaintState& PaintState() const { return *m_paintState; }

    // Hit testing and tool tips; descriptions of the bars hit collect in the tool-tip text.
    bool IsPrimitiveUnderMouse(CRPrimitive* primitive, const QPoint& point, bool select);
    static bool PtInLine(const QRect& rect, const QPoint& point, int tolerance);
    static bool PtInLine(
        const QPoint& topLeft, const QPoint& bottomRight, const QPoint& point, int tolerance);
    static bool PtInRect(const QRect& rect, const QPoint& point, int tolerance);
    QString GetToolTipInfo(const QPoint& point);
    QString& ToolTipText() { return m_toolTipText; }

    std::shared_ptr<Graph::AutoAdjustState> GetAutoAdjustState() const { return m_autoAdjust; }
    Graph::ValuesScales* GetValuesScales() const { return m_valuesScales.get(); }
    void ResetAutoScaleAdjust();
    void UpdateAutoAdjustState(bool autoScale);

    // The desktop node "GraphLayer", saved or read.
    void Serialize(CXMLWorkData* node, bool reading);
    // The clipboard and undo node of a layer (object type 3) under the parent.
    bool ToXml(CXMLWorkData* parent) const;
    // A layer inserted where the node says; null, with nothing inserted, when the node names
    // no area or a position outside the area's layers.
    static CRGraphLayer* FromXml(CRGraphWidget* widget, CXMLWorkData* node);

public slots:
    void OnAutoAdjustStateChanged(int mode);

protected:
    // The delete event of a line study of the layer: recorded for undo, then deleted.
    void customEvent(QEvent* event) override;

private:
    int SendToCore(unsigned message, const void* p1, const void* p2) const;
    void SavePrimitives(CXMLWorkData* node) const;
    void LoadPrimitives(CXMLWorkData* node);

    CRGraphArea* m_area;
    std::shared_ptr<Graph::AutoAdjustState> m_autoAdjust;
    QString m_name;
    int m_token;
    // Unset until the first paint computes the range.
    double m_valueMax;
    double m_valueMin;
    double m_scale = 0;
    QRect m_rect;
    std::vector<CRPrimitive*> m_primitives;
    std::vector<CRPrimitive*> m_storedPrimitives;
    bool m_needUpdate = false;
    std::unique_ptr<LayerPaintState> m_paintState;
    std::vector<CTradePosition*> m_tradePositions;
    std::vector<CTradeOrder*> m_tradeOrders;
    std::unique_ptr<Graph::ValuesScales> m_valuesScales;
    QString m_toolTipText;
};

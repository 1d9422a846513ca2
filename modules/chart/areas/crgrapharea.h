#pragma once

#include <QFont>
#include <QObject>
#include <QRect>
#include <QString>

#include <memory>
#include <vector>

class CRGraphLayer;
class IndicatorPanelList;
class InstrumentPanel;
class CRPrimitive;
class ChartContext;
class CRGraphWidget;
namespace Lvi {
class Painter;
}
class CXMLWorkData;
class QPainter;

// One pane of a chart window: a band of the widget with its ordered, owned layers.
class CRGraphArea : public QObject
{
    Q_OBJECT
public:
    // Colours and font of an area.
    struct Properties
    {
        explicit Properties(const ChartContext* module);
        explicit Properties(const CRGraphWidget* widget);
        void FromXml(CXMLWorkData* node);

        unsigned int backgroundColor;
        unsigned int gridColor;
        unsigned int textColor;
        QFont font;
    };

    CRGraphArea(CRGraphWidget* widget, float heightFraction, const QString& name);
    ~CRGraphArea() override;

    CRGraphWidget* GetWidget() const { return m_widget; }
    ChartContext* Context() const;
    int GetIndex() const;
    int GetToken() const { return m_token; }
    // The line new drawing tools and indicators attach to: selected lines first, then the
    // shortest period, then the line nearest a symbol's own series; ties go to the earlier.
    CRPrimitive* GetBasePrimitive() const;
    // The period class of the area's instrument (0 when never set); it picks the history window.
    int GetTimeFrameType() const { return m_timeFrameType; }
    void SetTimeFrameType(int type) { m_timeFrameType = type; }

    QString GetName() const { return m_name; }
    void SetName(const QString& name) { m_name = name; }
    float GetHeightFraction() const { return m_heightFraction; }
    void SetHeightFraction(float fraction) { m_heightFraction = fraction; }
    // The fraction kept while the window shows ticks; 0 when none was kept.
    float GetSavedHeightFraction() const { return m_savedHeightFraction; }
    void SetSavedHeightFraction(float fraction) { m_savedHeightFraction = fraction; }
    QRect GetRect() const { return m_rect; }
    void SetRect(const QRect& rect) { m_rect = rect; }
    const Properties& GetProperties() const { return m_properties; }
    void SetProperties(const Properties& properties) { m_properties = properties; }

    const std::vector<CRGraphLayer*>& GetLayers() const { return m_layers; }
    int GetLayerCount() const { return int(m_layers.size()); }
    int FindLayer(const CRGraphLayer* layer) const;
    void AddGraphLayer(CRGraphLayer* layer);
    void InsertGraphLayer(int index, CRGraphLayer* layer);
    void DeleteGraphLayer(int index, bool notify);
    void DeleteUnusedLayers();
    // Deletion on request, recorded first so that it can be undone; an area keeps one layer.
    void OnDeleteLayer(int index);
    // The layer that takes a new data source: the only, empty layer without asking, else the
    // one the user picks or a new one; null when the choice is cancelled.
    CRGraphLayer* GetLayer(int index, const QString& name);

    // One caption panel per indicator group drawn here (not instruments, not news).
    void AddIndicatorPanel(CRPrimitive* primitive);
    void RemoveIndicatorPanel(const CRPrimitive* primitive);
    void DeleteIndicator(const void* item);
    void UpdateIndicatorPanelsVisiblity();
    IndicatorPanelList* GetIndicatorPanels() const { return m_panels.get(); }
    // Places the indicator panels after the area's rectangle changed.
    void OnResize();
    // The caption of the first area: the instrument of the given line and the checked timeframe.
    void UpdateInstrumentPanelParameters(CRPrimitive* primitive);
    void DrawInstrumentPanel(QPainter& painter);
    // After painting: a study's panel stays up only while the study is selected and the panel
    // lies inside its layer.
    void PlaceLineStudyPanels();
    InstrumentPanel* GetInstrumentPanel() const { return m_instrumentPanel.get(); }

    // Names the instrument picture drawn over the lines while the module shows pictures.
    QString GetPictureName() const { return m_pictureName; }
    void SetPictureName(const QString& name) { m_pictureName = name; }

    void Draw(QPainter& painter, bool lastBarOnly);
    // The rows (top, bottom) of the right value strip that the lines' last values take: the
    // last-value labels and the scale labels left out beside them. As the last paint drew them,
    // and as a paint would draw them now, measured as the last paint measured; false before the
    // area's first paint.
    const std::vector<std::pair<int, int>>& PaintedLiveRows() const { return m_liveRows; }
    bool LiveRowsNow(std::vector<std::pair<int, int>>& rows) const;
    // The measures the rows were worked out with in the last paint.
    std::pair<int, int> LiveRowMeasures() const { return { m_lviItemHeight, m_labelHeight }; }
    // The family and size of the chart label font.
    QFont ChartFont() const;

    // The desktop node "GraphArea", saved or read, with a "GraphLayer" child per layer.
    void Serialize(CXMLWorkData* node, bool reading);
    // The clipboard and undo node of an area (object type 4) under the parent.
    bool ToXml(CXMLWorkData* parent) const;
    // A new area at the node's "nIndex", the heights shared equally; null, with nothing
    // changed, when "nIndex" is absent or outside 0 to the area count.
    static CRGraphArea* FromXml(CRGraphWidget* widget, CXMLWorkData* node);

private:
    void DrawInstrumentPicture(QPainter& painter) const;
    // The rows of the labels as laid out, and of the scale labels beside the last values.
    std::vector<std::pair<int, int>> LiveRows(const Lvi::Painter& labels, int labelHeight) const;
    // In the window's paint, after the last-value labels' layout: their measures and rows.
    void KeepLiveRows(QPainter& painter, const Lvi::Painter& labels);

    CRGraphWidget* m_widget;
    std::vector<CRGraphLayer*> m_layers;
    Properties m_properties;
    QRect m_rect;
    float m_heightFraction;
    float m_savedHeightFraction = 0;
    QString m_name;
    QString m_pictureName;
    int m_token;
    int m_timeFrameType = 0;
    std::unique_ptr<IndicatorPanelList> m_panels;
    std::unique_ptr<InstrumentPanel> m_instrumentPanel;
    std::vector<std::pair<int, int>> m_liveRows;
    // The last-value labels' row height as their layout measures it, and the value labels' text
    // height; 0 before the first paint.
    int m_lviItemHeight = 0;
    int m_labelHeight = 0;
};

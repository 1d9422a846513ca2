#pragma once

#include "api/exnamerecords.h"
#include "modules/chart/data/crmdataline.h"

#include <QColor>
#include <QObject>
#include <QString>

#include <vector>

class CRGraphArea;
class CRGraphLayer;
class ChartContext;
class CRGraphWidget;
class CRIndicator;
class CRLineStudy;
class CXMLWorkData;

// How a line is drawn.
enum PRIMITIVE_TYPES {
    PRIMITIVE_INDICATOR = 0,
    PRIMITIVE_DOTS = 1,
    PRIMITIVE_HISTOGRAM = 2,
    PRIMITIVE_CLOSE_LINE = 3,
    PRIMITIVE_TICK_LINE = 4,
    PRIMITIVE_CANDLES = 5,
    PRIMITIVE_OHLC = 6,
    PRIMITIVE_RANGE_BOXES = 7,
    PRIMITIVE_RANGE_ONLY = 8,
    PRIMITIVE_VALUE_DOTS = 9,
    PRIMITIVE_NOT_PAINTED = 10,
    PRIMITIVE_AREA = 11,
    PRIMITIVE_NEWS = 12
};

// The time unit of a period.
enum eDateType {
    DATE_NONE = 0,
    DATE_INTRADAY = 2,
    DATE_DAY = 3,
    DATE_WEEK = 4,
    DATE_MONTH = 5,
    DATE_YEAR = 6
};

// One drawn output line of a data item, in one layer and one indicator group.
class CRPrimitive : public QObject, public CRMDataLine
{
    Q_OBJECT
public:
    CRPrimitive(int sequence, CRGraphLayer* layer, int lineNumber);
    ~CRPrimitive() override;
    // Every field, on the same array; the copy hosts one new study per drawing object of the
    // source, in its order, and belongs to no QObject parent.
    CRPrimitive(const CRPrimitive& source);
    CRPrimitive& operator=(const CRPrimitive& source);

    // Bytes of one value of a data point type (0 to 6); 0 for others.
    static int GetViewSize(int type);

    void CreatePrimitive(zqDataPointArray* array);
    // The points the line has taken in: the array's count at its binding or last data update.
    int GetPointCount() const { return m_pointCount; }
    void TakePointCount() { m_pointCount = GetDpa() ? GetDpa()->count : 0; }
    void SyncInternalData();
    void SyncExNameData();
    // Before the name is shown: asks the owner again while the display name lacks its names
    // (empty, "/..." or the array's own name), and re-syncs once they are given.
    void RefreshExName();
    bool NameIs(const char16_t* name) const;

    PRIMITIVE_TYPES GetType() const { return m_type; }
    void SetType(PRIMITIVE_TYPES type) { m_type = type; }
    bool IsSelected() const { return m_selected; }
    void SetSelected(bool selected) { m_selected = selected; }
    bool IsVisible() const { return m_visible; }
    void SetVisible(bool visible) { m_visible = visible; }
    bool IsSysTester() const { return m_sysTester; }
    void SetSysTester(bool on) { m_sysTester = on; }
    bool IsTickTimeFrame() const;
    // On a news line: the point the last selecting hit test found, -1 when none.
    int GetSelectedNewsPos() const { return m_selectedNewsPos; }
    void SetSelectedNewsPos(int position) { m_selectedNewsPos = position; }

    int GetLineNumber() const { return m_lineNumber; }
    int GetUniqueId() const { return m_uniqueId; }
    // The id a desk names the line by: the number of the chart's lines when it was made.
    int GetObjectId() const { return m_objectId; }
    CRGraphLayer* GetLayer() const { return m_layer; }
    void SetLayer(CRGraphLayer* layer) { m_layer = layer; }
    CRIndicator* GetIndicator() const { return m_group; }
    void SetIndicator(CRIndicator* group) { m_group = group; }
    CRGraphArea* GetArea() const;
    CRGraphWidget* GetWidget() const;
    ChartContext* Context() const;
    int GetIndex() const;
    int GetIndicatorPos() const;
    void* GetHandle() const { return m_handle; }
    void SetHandle(void* handle) { m_handle = handle; }
    float GetPointValue() const { return m_pointValue; }
    void SetPointValue(float value) { m_pointValue = value; }
    QString GetDisplayName() const { return m_displayName; }
    QString GetDescription() const { return m_description; }
    coreQuestExData& GetExData() { return m_exData; }
    QColor GetColorUp() const { return m_colorUp; }
    QColor GetColorDown() const { return m_colorDown; }
    int GetWidth() const { return m_width; }
    int GetPenType() const { return m_penType; }
    void SetPenType(int type) { m_penType = type; }
    int GetOrderInLayer() const { return m_orderInLayer; }
    void SetOrderInLayer(int order) { m_orderInLayer = order; }

    // One entry per bar of the chart's time axis: the data index there, or -1.
    void ClearPos();
    void AddPos(int index) { m_positions.push_back(index); }
    int GetPos(int i) const;
    int GetPosSize() const { return int(m_positions.size()); }
    const std::vector<int>& GetPositions() const { return m_positions; }
    bool IsPosEmpty() const { return m_positions.empty(); }
    int GetLastSignedTimePos() const;

    int GetTimeStep() const;
    eDateType GetTimeInterval(int& length) const;
    int GetIndexDiffByTime(long t1, long t2) const;
    int GetIndexDiffByIndex(int i1, int i2) const;
    int GetTimeNearestIndex(long t) const;
    int GetTimeVirtualIndex(long t) const;
    int GetIndexVirtualTime(int i) const;
    void UpdateXScale();

    // The tick view parks the line's studies but horizontal lines, which need no time axis;
    // the restore brings them back in their places.
    void StoreLineStudies();
    void RestoreLineStudies();
    // Hosts the study before position pos (appended for a position out of range); nothing for
    // one it hosts already.
    void AddLineStudy(CRLineStudy* ls, int pos);
    // Study i (or the study, when the line hosts it) is deleted; a shown line is painted anew.
    void DeleteLineStudy(int i);
    void DeleteLineStudy(const CRLineStudy* ls);
    // Study i leaves the line without being deleted; the caller owns it then. Null out of range.
    CRLineStudy* DeleteLineStudyFromList(int i);
    // Deletes every study, last first, leaving the core's list alone.
    void SafeDeleteLS();

    void AddHLine(double level) { m_levels.push_back(level); }
    void ClearHLines() { m_levels.clear(); }
    const std::vector<double>& GetHLines() const { return m_levels; }
    QColor GetLevelColor() const { return m_levelColor; }
    void SetLevelColor(const QColor& color) { m_levelColor = color; }

    // The clipboard, undo and template node "Node" of the line under the parent; null when
    // no node could be made.
    CXMLWorkData* ToXml(CXMLWorkData* parent) const;

public slots:
    void OnSelectChange();

protected slots:
    // Selects only this line and asks its owner for its property form (10041, then 3092).
    void OnShowProperty();

private:
    int LowerBound(long t) const;
    void CopyFields(const CRPrimitive& source);
    void HostCopiesOf(const CRPrimitive& source);

    int m_lineNumber;
    CRGraphLayer* m_layer;
    QString m_displayName;
    float m_pointValue;
    coreQuestExData m_exData;
    QString m_description;
    // The owner named nothing: the array's own name stands in the display name.
    bool m_namedByArray = false;
    CRIndicator* m_group = nullptr;
    std::vector<int> m_positions;
    bool m_selected = false;
    bool m_visible = true;
    void* m_handle = nullptr;
    QColor m_colorDown;
    QColor m_colorUp;
    int m_width = 1;
    int m_penType = 1;
    QColor m_levelColor;
    PRIMITIVE_TYPES m_type = PRIMITIVE_INDICATOR;
    int m_uniqueId;
    int m_objectId;
    std::vector<double> m_levels;
    bool m_sysTester = false;
    int m_orderInLayer = 0;
    int m_firstBarTime = 0;
    int m_pointCount = 0;
    int m_selectedNewsPos = -1;
};

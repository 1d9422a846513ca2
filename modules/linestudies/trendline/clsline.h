#pragma once

#include "modules/linestudies/objects/cbaseclassls.h"

#include <QColor>

// The trend line "Line": two control points in bar index and price, rays past either end,
// bindings to bar fields and two labels (price distance, bar count).
class CLSLine : public CBaseClassLS
{
    Q_OBJECT
public:
    CLSLine(CDrawingModule* module, zqDataPointArray* series, long background);

    void FillPropertiesByCurrentValues() override;
    void ShowPropertyDialog(QWidget* parent) override;
    zqDataPointArray* getOwner() const override { return m_owner; }
    void getCountOutShape(lsSizeOutShape* out) override;
    int getCountCP() override { return 2; }
    int getCountShapes() override { return 1; }
    int getCPShape(lsControlPointsShapes* s) override;
    void reBined(lsReBined* r) override;
    void updateLS(lsControlPointsShapes* s) override { getCPShape(s); }
    void getNameLS(lsName* name) override;
    void serializeLS(CXMLWorkData* node, FormOfSerialization form) override;
    void calculat(unsigned type) override;
    void copyLS(CXMLWorkData* node) override;
    void pasteLS(CXMLWorkData* node, lsListControlPoints* target) override;
    void readUndo(void* undoData) override;
    void writeUndo(void* undoData, void* stop) override;
    void RecalculateAlerts() override;

    void recalculateCPData(unsigned mode);

    const lsPointShape& storedPoint(int i) const { return m_stored[i]; }
    Common::DataArray::eCandleField binding(int i) const { return m_bindings[i]; }
    QColor lineColor() const { return m_color; }
    // The palette offset of the line's colour; 0 when it is not in the palette.
    int getIndexColor() const;

private:
    void setStartParam();
    void InitProperty();
    bool buildBars(zqDataPointArray* series);
    void fillShape(lsShape& shape, lsPointShape* a, lsPointShape* b);
    void pushPageValues();
    void readParameters(CXMLWorkData* node);
    void writeParameters(CXMLWorkData* node) const;
    void writePoints(CXMLWorkData* node) const;
    void writeState(CXMLWorkData* node) const;
    void readState(CXMLWorkData* node);

    zqDataPointArray* m_owner;
    int m_precision = 4;
    lsPointShape m_stored[2] {};
    lsPointShape m_sent[2] {};
    Common::DataArray::eCandleField m_bindings[2] { Common::DataArray::eCandleField(8),
        Common::DataArray::eCandleField(8) };
    QColor m_color;
    int m_width = 2;
    int m_lineType = coreTypePenSolid;
    bool m_extendLeft = false;
    bool m_extendRight = false;
    bool m_pointCalculator = false;
    bool m_candleCalculator = false;
    bool m_recalculated = false;
    bool m_dialogChanged = false;
    bool m_resetChartPoints = false;
    bool m_skipTimePush = false;
};

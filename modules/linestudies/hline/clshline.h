#pragma once

#include "modules/linestudies/objects/cbaseclassls.h"

#include <QColor>

// The horizontal line "Horizontal Line": one price across the chart, set by a single control
// point; no bindings, no rays, no alerts. It also stands on tick charts.
class CLSHLine : public CBaseClassLS
{
    Q_OBJECT
public:
    CLSHLine(CDrawingModule* module, zqDataPointArray* series, long background);

    void FillPropertiesByCurrentValues() override;
    void ShowPropertyDialog(QWidget* parent) override;
    zqDataPointArray* getOwner() const override { return m_owner; }
    void getCountOutShape(lsSizeOutShape* out) override;
    int getCountCP() override { return 1; }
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

    const lsPointShape& storedPoint() const { return m_stored; }
    QColor lineColor() const { return m_color; }
    // The palette offset of the line's colour; 0 when it is not in the palette.
    int getIndexColor() const;
    int lineWidth() const { return m_width; }
    int lineType() const { return m_lineType; }

private:
    void InitProperty();
    bool buildBars(zqDataPointArray* series);
    void fillShape(lsShape& shape, const lsPointShape& b);
    void pushPageValues();
    void readParameters(CXMLWorkData* node);
    void writeParameters(CXMLWorkData* node) const;
    void writePoint(CXMLWorkData* node) const;
    void writeState(CXMLWorkData* node) const;
    void readState(CXMLWorkData* node);

    zqDataPointArray* m_owner;
    int m_precision = 4;
    lsPointShape m_stored {};
    double m_pendingValue = 0;
    bool m_pendingValueSet = false;
    bool m_restorePoint = false;
    bool m_resetChartPoints = false;
    QColor m_color;
    int m_width = 2;
    int m_lineType = coreTypePenSolid;
};

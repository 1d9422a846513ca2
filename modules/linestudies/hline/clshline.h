/*
 * Declares the price line whose geometry is one stored point, exchanged with the chart in
 * getCPShape and saved as a time and a price.
 */
#pragma once

#include "modules/linestudies/objects/clspriceline.h"

#include <QColor>

// The horizontal line "Horizontal Line": one price across the chart, set by a single control
// point; no bindings, no rays, no alerts. It also stands on tick charts.
class CLSHLine : public CLSPriceLine
{
    Q_OBJECT
public:
    CLSHLine(LineStudiesContext* module, zqDataPointArray* series, long background);

    void FillPropertiesByCurrentValues() override;
    void ShowPropertyDialog(QWidget* parent) override;
    void getCountOutShape(lsSizeOutShape* out) override;
    int getCountCP() override { return 1; }
    int getCPShape(lsControlPointsShapes* s) override;
    void reBined(lsReBined* r) override;
    void getNameLS(lsName* name) override;
    void calculat(unsigned type) override;
    void pasteLS(CXMLWorkData* node, lsListControlPoints* target) override;
    void readUndo(void* undoData) override;

    const lsPointShape& storedPoint() const { return m_stored; }
    int lineWidth() const { return m_width; }
    int lineType() const { return m_lineType; }

private:
    void InitProperty();
    void fillShape(lsShape& shape, const lsPointShape& b);
    void pushPageValues();
    void readParameters(CXMLWorkData* node);
    void writeParameters(CXMLWorkData* node) const override;
    void writePoints(CXMLWorkData* node) const override;
    void writeState(CXMLWorkData* node) const override;
    void readState(CXMLWorkData* node) override;

    lsPointShape m_stored {};
    // Overrides the chart's price at the next getCPShape with a placed point; meaningful only
    // while m_pendingValueSet is true.
    double m_pendingValue = 0;
    bool m_pendingValueSet = false;
    // Makes the next getCPShape that gets one point and has bars overwrite that point from
    // m_stored, instead of the other way round.
    bool m_restorePoint = false;
    // Remembers a type 1 calculat that found no bars.
    bool m_reloadPending = false;
};

#pragma once

#include "modules/linestudies/editors/ccombofield.h"
#include "modules/linestudies/objects/clspriceline.h"

#include <QColor>

#include <memory>

// The trend line "Line": two control points in bar index and price, rays past either end,
// bindings to bar fields and two labels (price distance, bar count).
class CLSLine : public CLSPriceLine
{
    Q_OBJECT
public:
    CLSLine(LineStudiesContext* module, zqDataPointArray* series, long background);

    // 10057: while the main window shows the page, the choosers take the bindings again.
    void RollbackPropertyChanges() override;
    void FillPropertiesByCurrentValues() override;
    void ShowPropertyDialog(QWidget* parent) override;
    void getCountOutShape(lsSizeOutShape* out) override;
    int getCountCP() override { return 2; }
    int getCPShape(lsControlPointsShapes* s) override;
    void reBined(lsReBined* r) override;
    void getNameLS(lsName* name) override;
    void calculat(unsigned type) override;
    void pasteLS(CXMLWorkData* node, lsListControlPoints* target) override;
    void readUndo(void* undoData) override;
    void RecalculateAlerts() override;

    void recalculateCPData(unsigned mode);

    const lsPointShape& storedPoint(int i) const { return m_stored[i]; }
    Common::DataArray::eCandleField binding(int i) const { return m_bindings[i]; }

    // The binding choosers of the two points; they build no controls.
    CComboField* bindingChooser(int i) const { return m_choosers[i].get(); }

private:
    void setStartParam() override;
    void InitProperty();
    void fillShape(lsShape& shape, lsPointShape* a, lsPointShape* b);
    void pushPageValues();
    void readParameters(CXMLWorkData* node);
    void writeParameters(CXMLWorkData* node) const override;
    void writePoints(CXMLWorkData* node) const override;
    void writeState(CXMLWorkData* node) const override;
    void readState(CXMLWorkData* node) override;

    lsPointShape m_stored[2] {};
    lsPointShape m_sent[2] {};
    Common::DataArray::eCandleField m_bindings[2] { Common::DataArray::eCandleField(8),
        Common::DataArray::eCandleField(8) };
    bool m_extendLeft = false;
    bool m_extendRight = false;
    bool m_pointCalculator = false;
    bool m_candleCalculator = false;
    bool m_recalculated = false;
    bool m_dialogChanged = false;
    bool m_skipTimePush = false;
    std::unique_ptr<CComboField> m_choosers[2];
};

#pragma once

#include "modules/linestudies/objects/cbaseclassls.h"

#include <QColor>

// The base of the horizontal and trend lines: the owner series viewed as bars, its precision,
// the pen, and the line's node, copy and undo records, written through the line's own state.
class CLSPriceLine : public CBaseClassLS
{
    Q_OBJECT
public:
    zqDataPointArray* getOwner() const override { return m_owner; }
    int getCountShapes() override { return 1; }
    void updateLS(lsControlPointsShapes* s) override { getCPShape(s); }
    void serializeLS(CXMLWorkData* node, FormOfSerialization form) override;
    void copyLS(CXMLWorkData* node) override;
    void writeUndo(void* undoData, void* stop) override;

    // The focus state and the selection colour, the background's inverse; nothing draws them.
    void setFocus(bool focused, long background) override;
    bool isFocused() const { return m_focused; }
    QColor selectionColor() const { return m_selectionColor; }

    QColor lineColor() const { return m_color; }
    // The palette offset of the line's colour; 0 when it is not in the palette.
    int getIndexColor() const;

protected:
    CLSPriceLine(LineStudiesContext* module, zqDataPointArray* series, long background);

    // The series viewed as bars; false, with the data error set, for a series of other points.
    bool buildBars(zqDataPointArray* series);
    virtual void writeParameters(CXMLWorkData* node) const = 0;
    virtual void writePoints(CXMLWorkData* node) const = 0;
    virtual void writeState(CXMLWorkData* node) const = 0;
    virtual void readState(CXMLWorkData* node) = 0;

    // The pen's attributes "Color", "Width" and "LineType"; written after "CountCP".
    void readPen(CXMLWorkData* node);
    void writePen(CXMLWorkData* node, int controlPoints) const;
    // The common page with the line's pen under `lineName`, as property `property` of group 4.
    void addPenPage(const QString& lineName, int property);
    // One output shape of `size` bytes.
    static void countOneShape(lsSizeOutShape* out, int size);
    // Time, index, value and beyondLast; the state stays.
    static void CopyPosition(lsPointShape& to, const lsPointShape& from);
    static bool SamePosition(const lsPointShape& a, const lsPointShape& b);
    static double PowerOfTen(int digits);
    // The checks a shape request starts with: -1 without points, 1 (error 1) after a data error,
    // else 0, with the points cleared once after a reset.
    int startShape(lsControlPointsShapes* s);

    zqDataPointArray* m_owner;
    int m_precision = 4;
    QColor m_color;
    int m_width = 2;
    int m_lineType = coreTypePenSolid;
    bool m_focused = false;
    QColor m_selectionColor;
    // The chart's points are cleared at the next shape request.
    bool m_resetChartPoints = false;
};

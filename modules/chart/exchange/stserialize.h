#pragma once

class CRGraphWidget;
class CRPrimitive;
class CXMLWorkData;
struct coreStCopyPasteData;

// A chart object with everything computed from it (indicators on a price series, indicators on
// those, at any depth) as nested "Primitive" elements, and their rebuilding on a chart. Handles
// are written as ids of the one document, never as addresses.
class StSerialize
{
public:
    // Empties `element` and writes `root` with all its dependants under it; 1.
    static int WriteToXml(CRGraphWidget* chart, CXMLWorkData* element, CRPrimitive* root);
    // The chart's one candle series as the root; false without exactly one (nothing written).
    static bool WriteToXml(CRGraphWidget* chart, const coreStCopyPasteData* record);
    // Rebuilds the tree under `element` attached to `target` (may be null), paste mode 2;
    // 1 when a root was read.
    static int ReadFromXml(CRGraphWidget* chart, CXMLWorkData* element, CRPrimitive* target);
    // On the chart's first instrument series with the record's paste mode.
    static bool ReadFromXml(CRGraphWidget* chart, const coreStCopyPasteData* record);

    // Nodes at these indexes or beyond are skipped: a file cannot make an unbounded chart.
    static constexpr int kMaxIndex = 16;
};

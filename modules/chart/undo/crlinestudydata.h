#pragma once

#include "modules/linestudies/api/drawingrecords.h"

#include <QString>

#include <cstdint>
#include <vector>

class CRLineStudy;
class CXMLWorkData;

// The state of one line study as an undo record keeps it: where it sits on the chart, who owns
// it and its control points.
class CRLineStudyData
{
public:
    CRLineStudyData() = default;
    explicit CRLineStudyData(const CRLineStudy* study);

    // A child "Node" under `parent` with every field and one "Node" per control point; the
    // caller deletes the accessor it answers (null when nothing could be written).
    CXMLWorkData* ToXml(CXMLWorkData* parent) const;

    double m_timeOffset = 0;
    int64_t m_baseTime = 0;
    double m_baseValue = 0;
    double m_valueOffset = 0;
    int m_objHandle = 0;
    int m_sourceArea = 0;
    int m_internalPointer = 0;
    int m_objectType = 2;
    QString m_objectName;
    int m_lineIndex = 0;
    QString m_interfaceName;
    QString m_providerName;
    QString m_interfaceObjectName;
    int m_area = 0;
    int m_layer = 0;
    int m_primCount = 0;
    int m_primitive = 0;
    std::vector<lsPointShape> m_points;
};

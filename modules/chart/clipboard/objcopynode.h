#pragma once

#include <QtGlobal>

#include <cstdint>
#include <memory>

class CRLineStudy;
class CRPrimitive;
class CXMLWorkData;

// One object of a copy, in collection order: an instrument line (0), the selected lines of one
// indicator (1) or a hosted line study (2).
struct objCopyNode
{
    int type = 0;
    // The line of types 0 and 1 (the indicator's first selected line), the host of type 2.
    CRPrimitive* line = nullptr;
    CRLineStudy* study = nullptr;
    // The line whose node holds this one; null at the root.
    CRPrimitive* parent = nullptr;
    int lineIndex = 0;
    uint32_t mask = 0;
    qint64 baseTime = 0;
    double baseTimeOffs = 0;
    double baseValue = 0;
    double baseValueOffs = 0;
    std::shared_ptr<CXMLWorkData> node;
    bool written = false;
};

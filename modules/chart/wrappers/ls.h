#pragma once

#include <QByteArray>
#include <QString>

class ChartContext;
class CRPrimitive;
struct lsControlPointsShapes;
struct lsCreateRecord;
struct lsSizeOutShape;

namespace Interface {

// The messages of the drawing tools interface ("LineStudies", "QUORVEL", "zqLineStudies"):
// each goes to the interface handle with the drawing object; nothing is sent without the
// module's send function.
class Ls
{
public:
    explicit Ls(const ChartContext* context)
        : m_context(context)
    {
    }

    // 4500 for a new object of the kind on the host line. The answer lives in one record the
    // next call overwrites; null, with nothing sent, for a kind that does not fit its 255-byte
    // field or without a send function.
    const lsCreateRecord* CreateObject(const char* kind, const CRPrimitive* host, void* iface) const;
    int DeleteObject(void* iface, void* object) const;
    int GetCountControlPoint(void* iface, void* object) const;
    int GetCountShape(void* iface, void* object) const;
    int GetCountOutShape(void* iface, void* object, lsSizeOutShape& sizes) const;
    int GetListControlPointer(void* iface, void* object, lsControlPointsShapes& shapes) const;
    // The kind name (when asked for) and the display title.
    int GetName(void* iface, void* object, QByteArray* kind, QString& title) const;
    int Focus(void* iface, void* object, bool selected, int value) const;
    // 4 unless the object answers another precision.
    int GetPrecision(void* iface, void* object) const;

private:
    int Send(void* iface, unsigned message, const void* p1, const void* p2) const;

    const ChartContext* m_context;
};

} // namespace Interface

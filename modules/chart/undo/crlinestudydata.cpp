/*
 * Reads the state of one line study from the live chart objects into plain fields, and writes
 * those fields as an XML node with a child for each control point. The constructor does all the
 * reading, while ToXml looks at nothing but the fields. An instance therefore keeps the values of
 * the moment it was built, which is what lets a snapshot taken before a move be written after it.
 */
#include "modules/chart/undo/crlinestudydata.h"

#include "api/corerecords.h"
#include "api/registrymessages.h"
#include "framework/xml/cxmlworkdata.h"
#include "modules/chart/areas/crgrapharea.h"
#include "modules/chart/areas/crgraphlayer.h"
#include "modules/chart/context/chartcontext.h"
#include "modules/chart/groups/crindicator.h"
#include "modules/chart/lines/crprimitive.h"
#include "modules/chart/linestudy/crlinestudy.h"
#include "modules/chart/undo/undoselection.h"
#include "modules/chart/widget/crgraphwidget.h"
#include "modules/chart/wrappers/core.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <memory>

namespace {

constexpr int kDigits = 8;

// strnlen bounds the read to the array, so a field filled to its last byte with no terminator is
// still read correctly.
QString Latin(const char* text, size_t size)
{
    return QString::fromLocal8Bit(text, int(strnlen(text, size)));
}

// The base point over the chart's selected studies: the earliest time, the lowest value and the
// leftmost and topmost point as fractions of the current area.
void BasePoint(const CRGraphWidget* widget, CRLineStudyData& data)
{
    bool any = false;
    // Starting from the largest value of each type lets the first point win every std::min.
    int64_t time = std::numeric_limits<int64_t>::max();
    double value = std::numeric_limits<double>::max();
    int left = std::numeric_limits<int>::max();
    int top = std::numeric_limits<int>::max();
    UndoSelection::ForEachLineStudy(widget, [&](CRLineStudy* study) {
        if (!study->IsSelected())
            return;
        for (int i = 0; i < study->GetPointCount(); ++i) {
            const lsPointShape& point = study->GetPoint(i);
            // The record is packed: its fields are read by value.
            const int64_t pointTime = point.time;
            const double pointValue = point.value;
            any = true;
            time = std::min(time, pointTime);
            value = std::min(value, pointValue);
            const QPoint at = study->ScreenPoint(point);
            left = std::min(left, at.x());
            top = std::min(top, at.y());
        }
    });
    // Without a selected point the four minima still hold their starting values, which must not
    // reach the record; the fields then keep their zeros.
    if (!any || widget->GetIndicatorCount() == 0)
        return;
    data.m_baseTime = time;
    data.m_baseValue = value;
    // A negative current area falls back to area 0.
    const CRGraphArea* area = widget->GetArea(std::max(widget->GetCurrentArea(), 0));
    if (area && area->GetRect().width() > 0 && area->GetRect().height() > 0) {
        // With the area's left edge at 100, a width of 400 and the leftmost point at 200, the
        // offset is 0.25. The cast to double comes before the division, which would otherwise drop
        // the fraction.
        data.m_timeOffset = double(left - area->GetRect().left()) / area->GetRect().width();
        data.m_valueOffset = double(top - area->GetRect().top()) / area->GetRect().height();
    }
}

} // namespace

// The study must have a line, as it is used without a check; the line's layer, area and indicator
// may each be missing.
CRLineStudyData::CRLineStudyData(const CRLineStudy* study)
{
    const CRPrimitive* primitive = study->GetPrimitive();
    const CRGraphWidget* widget = study->GetWidget();
    ChartContext* module = study->Context();
    BasePoint(widget, *this);
    const CRGraphLayer* layer = primitive->GetLayer();
    const CRGraphArea* area = layer ? layer->GetArea() : nullptr;
    m_sourceArea = area ? area->GetToken() : 0;
    // Line id 12 and study index 3 give 12003; the numbers stay distinct as long as a line's study
    // index is below 1000.
    m_internalPointer = primitive->GetUniqueId() * 1000 + study->GetIndex();
    m_objectName = QString::fromLatin1(study->GetKind());
    const CRIndicator* group = primitive->GetIndicator();
    // The stored index is one below what GetLineIndex answers, so 3 becomes 2; a line without an
    // indicator gets -1.
    m_lineIndex = group ? group->GetLineIndex(primitive->GetDpa()) - 1 : -1;

    // Every drawing object of the chart lives in the one drawing-tools interface.
    void* owner = Interface::Core(module).GetInterface("LineStudies", "QUORVEL", "zqLineStudies");
    auto triple = std::make_unique<coreInterfaceTriple>();
    // Zeroed first, so the three names come out empty when the request below is not sent.
    std::memset(triple.get(), 0, sizeof(coreInterfaceTriple));
    if (ZQ_SEND_MESSAGE send = module->GetSendFunction(); send && owner)
        send(module->GetCoreHandle(), CORE_GET_INFO_INTERFACE, reinterpret_cast<ZQ_WPARAM>(owner),
            reinterpret_cast<ZQ_LPARAM>(triple.get()));
    m_interfaceName = Latin(triple->type, sizeof triple->type);
    m_providerName = Latin(triple->provider, sizeof triple->provider);
    m_interfaceObjectName = Latin(triple->name, sizeof triple->name);

    m_area = area ? area->GetIndex() : -1;
    m_layer = layer ? layer->GetIndex() : -1;
    m_primCount = layer ? layer->GetPrimitiveCount() : 0;
    m_primitive = primitive->GetIndex();
    m_points.clear();
    for (int i = 0; i < study->GetPointCount(); ++i)
        m_points.push_back(study->GetPoint(i));
}

CXMLWorkData* CRLineStudyData::ToXml(CXMLWorkData* parent) const
{
    if (!parent)
        return nullptr;
    CXMLWorkData* node = parent->createNode("Node", 1);
    if (!node)
        return nullptr;
    // The constructor leaves m_objHandle at 0; CmdLsMoveUndo puts the record's index there before
    // it calls ToXml.
    node->writeInteger("ObjHandle", m_objHandle);
    node->writeInteger("SourceArea", m_sourceArea);
    node->writeInteger("ObjectInternalPointer", m_internalPointer);
    node->writeInteger("ObjectType", m_objectType);
    node->writeString("ObjectName", m_objectName);
    node->writeInteger("ObjectLineIndex", m_lineIndex);
    node->writeString("InterfaceName", m_interfaceName);
    node->writeString("ProviderName", m_providerName);
    node->writeString("InterfaceObjectName", m_interfaceObjectName);
    node->writeInt64("BasePointTime", m_baseTime);
    node->writeDouble("BasePointTimeOffs", m_timeOffset, kDigits);
    node->writeDouble("BasePointValue", m_baseValue, kDigits);
    node->writeDouble("BasePointValueOffs", m_valueOffset, kDigits);
    node->writeInteger("nArea", m_area);
    node->writeInteger("nLayer", m_layer);
    node->writeInteger("nPrimCount", m_primCount);
    node->writeInteger("nPrimitive", m_primitive);
    node->writeInteger("ctrlPointCount", int(m_points.size()));
    // A child carries no index of its own: its position among the children tells the reader which
    // point it is, so the order of m_points must be kept.
    for (const lsPointShape& point : m_points) {
        std::unique_ptr<CXMLWorkData> child(node->createNode("Node", 1));
        if (!child)
            break;
        child->writeInteger("m_typePoint", point.state);
        child->writeInt64("m_xTime", point.time);
        child->writeDouble("m_y", point.value, kDigits);
        child->writeParameters();
    }
    node->writeParameters();
    return node;
}

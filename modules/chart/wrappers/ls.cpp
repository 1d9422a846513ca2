/*
 * Sends drawing tool messages to an interface handle given by the caller, through the send
 * function of the chart context. Counts, names and precision come back in memory prepared here,
 * while the shape and size records belong to the caller. CreateObject differs: its answer stays in
 * a static record shared by all Ls objects.
 */
#include "modules/chart/wrappers/ls.h"

#include "api/linestudyrecords.h"
#include "common/utf16/fixedutf16.h"
#include "modules/chart/areas/crgrapharea.h"
#include "modules/chart/context/chartcontext.h"
#include "modules/chart/lines/crprimitive.h"
#include "modules/linestudies/api/drawingrecords.h"

#include <cstddef>
#include <cstring>
#include <memory>

namespace Interface {

int Ls::Send(void* iface, unsigned message, const void* p1, const void* p2) const
{
    if (!m_context || !m_context->GetSendFunction())
        return -1;
    return m_context->GetSendFunction()(
        iface, message, reinterpret_cast<ZQ_WPARAM>(p1), reinterpret_cast<ZQ_LPARAM>(p2));
}

const lsCreateRecord* Ls::CreateObject(const char* kind, const CRPrimitive* host, void* iface) const
{
    // One record serves every instance and thread, so callers must copy what they need before
    // anyone calls again, and calls must not overlap.
    static lsCreateRecord record;
    // Checked before the record is cleared: a refused call leaves the previous answer intact.
    if (!kind || std::strlen(kind) >= sizeof record.kind || !m_context || !m_context->GetSendFunction())
        return nullptr;
    std::memset(&record, 0, sizeof record);
    std::memcpy(record.kind, kind, std::strlen(kind));
    if (host) {
        record.array = host->GetDpa();
        if (const CRGraphArea* area = host->GetArea())
            record.areaColor = int32_t(area->GetProperties().backgroundColor);
    }
    Send(iface, LS_CREATE_OBJECT, &record, nullptr);
    // A non-null result says that the request was made, not that the object exists; the caller has
    // to judge by the record's fields.
    return &record;
}

int Ls::DeleteObject(void* iface, void* object) const
{
    return Send(iface, LS_DELETE_OBJECT, object, nullptr);
}

int Ls::GetCountControlPoint(void* iface, void* object) const
{
    int32_t count = 0;
    return Send(iface, LS_GET_COUNT_CONTROL_POINT, object, &count) < 0 ? 0 : count;
}

int Ls::GetCountShape(void* iface, void* object) const
{
    int32_t count = 0;
    return Send(iface, LS_GET_COUNT_SHAPE, object, &count) < 0 ? 0 : count;
}

int Ls::GetCountOutShape(void* iface, void* object, lsSizeOutShape& sizes) const
{
    return Send(iface, LS_GET_COUNT_OUT_SHAPE, object, &sizes);
}

int Ls::GetListControlPointer(void* iface, void* object, lsControlPointsShapes& shapes) const
{
    return Send(iface, LS_GET_LIST_CONTROL_POINTER, object, &shapes);
}

int Ls::GetName(void* iface, void* object, QByteArray* kind, QString& title) const
{
    // The outputs are cleared first, so a failed call leaves them empty instead of holding an
    // earlier object's name.
    title.clear();
    if (kind)
        kind->clear();
    auto name = std::make_unique<lsName>();
    std::memset(name.get(), 0, sizeof(lsName));
    const int answer = Send(iface, LS_GET_NAME, object, name.get());
    if (answer < 0)
        return answer;
    // The title is not aligned in the packed record: read it as bytes.
    title
        = Common::FixedUtf16Text(reinterpret_cast<const unsigned char*>(name.get()) + offsetof(lsName, title),
            sizeof name->title / sizeof(char16_t));
    // strnlen stops at the field's end, because a name that fills the field has no terminator.
    if (kind)
        *kind = QByteArray(name->name, int(strnlen(name->name, sizeof name->name)));
    return answer;
}

int Ls::Focus(void* iface, void* object, bool selected, int value) const
{
    lsFocus focus { object, char(selected ? 1 : 0), value };
    return Send(iface, LS_FOCUS, &focus, nullptr);
}

int Ls::GetPrecision(void* iface, void* object) const
{
    // Preset because the answer of Send is not looked at: an object that writes nothing leaves 4.
    int32_t precision = 4;
    Send(iface, LS_GET_PRECISION, object, &precision);
    return precision;
}

} // namespace Interface

/*
 * Turns questions about data point arrays and line studies into core messages. The asking methods
 * prepare a record or a number of their own, pass its address through Send and read the answer
 * from the same memory. A negative return means failure, which the counting methods report as 0
 * and GetListLs as an empty list.
 */
#include "modules/chart/wrappers/core.h"

#include "api/coremessages.h"
#include "api/corerecords.h"
#include "api/dataitemmessages.h"
#include "api/dataitemrecords.h"
#include "api/linestudyrecords.h"
#include "common/text/fixedcopy.h"
#include "modules/chart/context/chartcontext.h"
#include "modules/chart/groups/crindicator.h"
#include "modules/chart/lines/crprimitive.h"
#include "modules/chart/linestudy/crlinestudy.h"

#include <algorithm>
#include <cstring>
#include <memory>

namespace Interface {

namespace {
constexpr int kPathCapacity = 1024;
}

int Core::Send(unsigned message, const void* p1, const void* p2) const
{
    if (!m_context || !m_context->GetSendFunction())
        return -1;
    // The pointers travel as integers and often name local variables of the calling method, so the
    // answer has to be written before this call returns.
    return m_context->GetSendFunction()(m_context->GetCoreHandle(), message, reinterpret_cast<ZQ_WPARAM>(p1),
        reinterpret_cast<ZQ_LPARAM>(p2));
}

int Core::GetCountLs(const CRPrimitive* primitive) const
{
    if (!primitive || !primitive->GetIndicator())
        return 0;
    coreLsCountForDpa count { primitive->GetDpa(), 0, 0 };
    if (Send(CORE_GET_COUNT_LS, primitive->GetIndicator()->GetHandle(), &count) < 0)
        return 0;
    return std::max<int32_t>(count.count, 0);
}

std::vector<void*> Core::GetListLs(const CRPrimitive* primitive, int capacity) const
{
    std::vector<void*> objects;
    if (!primitive || !primitive->GetIndicator() || capacity <= 0)
        return objects;
    objects.assign(size_t(capacity), nullptr);
    coreLsListForDpa list { primitive->GetDpa(), 0, capacity, objects.data() };
    if (Send(CORE_GET_DATA_LS, primitive->GetIndicator()->GetHandle(), &list) < 0) {
        objects.clear();
        return objects;
    }
    // The core's count is held to the room offered: with a capacity of 8, an answer of 12 gives 8
    // entries and an answer of -1 gives none.
    objects.resize(size_t(std::clamp<int32_t>(list.count, 0, capacity)));
    return objects;
}

int Core::AddLs(const CRLineStudy* study) const
{
    const CRPrimitive* line = study ? study->GetPrimitive() : nullptr;
    if (!line)
        return -1;
    zqDataPointArray* array = line->GetDpa();
    coreLsAdd record { array, study->GetInterface(), study->GetObject() };
    // A line without an array is still sent, with a null item and a null array in the record.
    return Send(CORE_ADD_LS, array ? array->item : nullptr, &record);
}

int Core::DelLs(void* item, void* object) const
{
    return Send(CORE_DEL_LS, item, object);
}

int Core::DelSafeLs(void* item, void* object) const
{
    return Send(CORE_DEL_SAFE_LS, item, object);
}

int Core::GetNumberPointArray(zqDataPointArray* array) const
{
    // A result of 0 can mean a failed call as well as a real number 0.
    int32_t number = 0;
    return Send(CORE_GET_NUMBER_POINT_ARRAY, array, &number) < 0 ? 0 : number;
}

int Core::GetNumberOwnerLine(void* item) const
{
    int32_t number = 0;
    return Send(CORE_GET_NUMBER_LINE_FOR_OWNER, item, &number) < 0 ? 0 : number;
}

std::vector<void*> Core::GetFullPathHandleDpa(void* item) const
{
    // Send makes the same check, but without it here an unsent request would keep its initial
    // count of 1024 and return that many null handles.
    if (!m_context || !m_context->GetSendFunction())
        return {};
    std::vector<void*> handles(kPathCapacity, nullptr);
    coreFullPathHandleDpa path { handles.data(), kPathCapacity };
    Send(CORE_GET_FULL_PATH_HANDLE, item, &path);
    const int32_t written = path.count;
    handles.resize(size_t(std::clamp<int32_t>(written, 0, kPathCapacity)));
    return handles;
}

void* Core::GetInterface(const char* kind, const char* provider, const char* name) const
{
    // A name cut to its field would ask for another interface.
    for (const char* text : { kind, provider, name }) {
        if (text && std::strlen(text) >= sizeof(coreNameInterface::type))
            return nullptr;
    }
    auto query = std::make_unique<coreNameInterface>();
    std::memset(query.get(), 0, sizeof(coreNameInterface));
    Common::CopyFixed(query->type, kind ? kind : "");
    Common::CopyFixed(query->provider, provider ? provider : "");
    Common::CopyFixed(query->name, name ? name : "");
    void* handle = nullptr;
    // Room for one handle is offered, in the local variable above.
    query->count = 1;
    query->handles = &handle;
    // Only an answer of exactly 0 counts as success here, unlike the counting methods, which
    // accept any answer that is not negative.
    return Send(CORE_GET_INTERFACE, query.get(), nullptr) == 0 ? handle : nullptr;
}

int Core::InsertTranslate(const char* zone, const char* key, const char* text) const
{
    auto record = std::make_unique<coreInsertTranslate>();
    std::memset(record.get(), 0, sizeof(coreInsertTranslate));
    Common::CopyFixed(record->zone, zone ? zone : "");
    Common::CopyFixed(record->key, key ? key : "");
    Common::CopyFixed(record->text, text ? text : "");
    return Send(CORE_INSERT_TRANSLATE, record.get(), nullptr);
}

} // namespace Interface

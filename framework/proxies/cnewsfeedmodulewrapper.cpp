/*
 * Typed calls to the news component, plus requests to the core about indicator items and their
 * data arrays. Results of unknown length are fetched in two steps, first the count and then the
 * entries into a vector of that size. The subscribe calls fill one request record for the core and
 * return the item it leaves there.
 */
#include "framework/proxies/cnewsfeedmodulewrapper.h"

#include "api/coremessages.h"
#include "api/dataitemrecords.h"
#include "api/newsmessages.h"
#include "common/utf16/fixedutf16.h"
#include "framework/module/cmodule.h"

#include <cstring>

namespace {
template <class T> ZQ_WPARAM param(T* p)
{
    return reinterpret_cast<ZQ_WPARAM>(p);
}
} // namespace

void* CNewsfeedModuleWrapper::InitHandle() const
{
    CModule* module = GetModule();
    return module ? module->GetInterface("Windowcomponent", "zqNewsVantor", "QUORVEL") : nullptr;
}

bool CNewsfeedModuleWrapper::ShowNewsBody(void*, long newsId) const
{
    // The answer is not looked at, so true says only that the request was sent on.
    SendMessage(NI_SHOW_NEWS, ZQ_WPARAM(newsId), 0);
    return true;
}

bool CNewsfeedModuleWrapper::SetIndicatorInstrument(void* owner, int value) const
{
    return SendMessageWrap(NEWS_SET_INDICATOR_INSTRUMENT, param(owner), ZQ_LPARAM(value));
}

bool CNewsfeedModuleWrapper::SetIndicatorLanguage(void* owner, int index) const
{
    return SendMessageWrap(NEWS_SET_INDICATOR_LANGUAGE, param(owner), ZQ_LPARAM(index));
}

std::vector<std::shared_ptr<NewsLanguage>> CNewsfeedModuleWrapper::GetNewsLanguages() const
{
    // The component hands out a pointer to its own list. Names and codes are copied into QString
    // objects, so nothing returned points back into it; a null name or code becomes an empty
    // string.
    const newsLanguageList* list = nullptr;
    std::vector<std::shared_ptr<NewsLanguage>> languages;
    if (!SendMessageWrap(NI_LIST_LANGUAGES, param(&list), 0) || !list || !list->entries)
        return languages;
    for (int i = 0; i < list->count; ++i) {
        const newsLanguageEntry& entry = list->entries[i];
        auto language = std::make_shared<NewsLanguage>();
        language->name = entry.name ? QString::fromUtf16(entry.name) : QString();
        language->code = entry.code ? QString::fromLatin1(entry.code) : QString();
        languages.push_back(language);
    }
    return languages;
}

std::vector<zqDataPointArray*> CNewsfeedModuleWrapper::GetIndicatorsDataPointArrays(void* item) const
{
    int count = 0;
    if (SendCoreMessage(CORE_GET_COUNT_DATA_ARRAY, param(item), param(&count)) != 0 || count <= 0)
        return {};
    // The slots start as null and the second send's result is not checked, so callers must expect
    // null entries when the core fills fewer than it counted.
    std::vector<zqDataPointArray*> arrays(size_t(count), nullptr);
    coreListCreateData list { count, arrays.data() };
    SendCoreMessage(CORE_GET_OUT_DATA_ARRAY, param(item), param(&list));
    return arrays;
}

std::vector<zqDataPointArray*> CNewsfeedModuleWrapper::GetIndicatorsDataPointArrays(
    void* item, zqDataPointArray* input) const
{
    int need = 0;
    SendCoreMessage(CORE_GET_NEED_COUNT_IN_DATA_POINT, param(item), param(&need));
    zqDataPointArray* inputs[1] = { input };
    coreAddOwnerDpa owners { need, inputs };
    SendCoreMessage(CORE_ADD_OWNER_DPA, param(item), param(&owners));
    return GetIndicatorsDataPointArrays(item);
}

void* CNewsfeedModuleWrapper::SubscribeOnRealTimeNews(
    const QString& instrument, const namePeriod& period, int parameter) const
{
    auto request = std::make_unique<coreDemandsIndicator>();
    // Fields not set below go out as zero, and the item stays null unless the core writes it.
    std::memset(request.get(), 0, sizeof(coreDemandsIndicator));
    // The news component's own handle is the owner, which makes this an item of that component.
    request->owner = GetHandle();
    // The capacity is given in UTF-16 units, hence the division; an instrument name too long for
    // the field is shortened, not refused.
    Common::SetFixedUtf16Text(request->name.name, sizeof(request->name.name) / sizeof(char16_t), instrument,
        Common::FixedOverflow::Cut);
    std::memcpy(&request->name.period, &period, sizeof(namePeriod));
    request->parameter2 = parameter;
    if (!SendCoreMessageWrap(CORE_CREATE_DPA_ITEM, param(request.get()), 0))
        return nullptr;
    // Read out before the request record is freed on return.
    return request->item;
}

void* CNewsfeedModuleWrapper::SubscribeOnRealTimeNews(
    const QString& instrument, const zqDataPointArray* array, int parameter) const
{
    if (!array)
        return nullptr;
    namePeriod period;
    // The overload takes the period by reference, so it gets a local copy that does not depend on
    // how the field lies in the record.
    std::memcpy(&period, &array->name.period, sizeof(period));
    return SubscribeOnRealTimeNews(instrument, period, parameter);
}

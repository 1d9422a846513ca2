/*
 * Wraps core messages in typed calls: a method fills a record, sends its address and reads the
 * result from the same record or from a local the core wrote to. Nearly all the traffic goes
 * through SendMessageWrap, which gives a bool, or SendCoreMessage, which gives the raw answer;
 * both reach the core, since InitHandle returns the core handle. Lists are fetched in two steps,
 * first the count and then the entries into a vector of that size. Where an interface or object is
 * left null, the event methods put in those of the current module.
 */
#include "framework/wrappers/ccoremodulewrapper.h"

#include "api/coremessages.h"
#include "common/text/fixedcopy.h"
#include "common/utf16/fixedutf16.h"
#include "framework/api/frameworkmessages.h"
#include "framework/module/cmodule.h"

#include <algorithm>
#include <cstring>
#include <memory>

namespace {
// Messages carry plain integers, so a record travels as its address. It must therefore stay alive
// until the send returns, which holds for the locals used below.
template <class Record> ZQ_WPARAM param(Record* record)
{
    return reinterpret_cast<ZQ_WPARAM>(record);
}

// Overwrites the raw bytes, so it suits only plain records; one with a QString member or virtual
// functions would be corrupted.
template <class Record> void zero(Record& record)
{
    std::memset(static_cast<void*>(&record), 0, sizeof(Record));
}

// A text of the full field width fills the field without a terminator.
template <size_t N> void copyBounded(char (&field)[N], const char* text)
{
    // Only the copied bytes are written, so the field must be zeroed beforehand. With N = 4, "ab"
    // writes two bytes and relies on the zeros behind them, while "abcd" writes all four. A null
    // text leaves the field as it was.
    if (text)
        std::memcpy(field, text, strnlen(text, N));
}

template <size_t N> void copyBounded(char (&field)[N], const QString& text)
{
    const QByteArray local = text.toLocal8Bit();
    // The limit counts bytes of the local 8-bit encoding, not characters, so a text with
    // multi-byte characters can be cut inside one.
    std::memcpy(field, local.constData(), std::min<size_t>(local.size(), N));
}

// Always terminated: at most N - 1 characters.
template <size_t N> void copyTerminated(char (&field)[N], const QString& text)
{
    Common::CopyFixed(field, text.toLocal8Bit().constData());
}

void* moduleEventInterface()
{
    CModule* module = GetModule();
    return module ? module->GetEventInterface() : nullptr;
}
} // namespace

// The base class caches this as its own target, next to the core handle it fetches itself, so for
// this class SendMessage and SendCoreMessage address the same receiver.
void* CCoreModuleWrapper::InitHandle() const
{
    CModule* module = GetModule();
    return module ? module->GetCoreHandle() : nullptr;
}

// The count travels through an aligned local: the record's own field is packed.
bool CCoreModuleWrapper::CoreGetInterfaceCount(coreInterfaceData& query) const
{
    int32_t count = query.count;
    const bool done = SendMessageWrap(CORE_GET_INTERFACE_COUNT, param(&query), param(&count));
    // Written back whether or not the send succeeded, so the caller should go by the returned bool
    // before using the count.
    query.count = count;
    return done;
}

bool CCoreModuleWrapper::SubscribeOnInstrumentsManager(Common::InstrumentsManagerObserver* observer) const
{
    return SendMessageWrap(CORE_SUBSCRIBE_ON_INSTRUMENTS_MANAGER, param(observer), 0);
}

bool CCoreModuleWrapper::UnsubscribeFromInstrumentsManager(Common::InstrumentsManagerObserver* observer) const
{
    return SendMessageWrap(CORE_UNSUBSCRIBE_FROM_INSTRUMENTS_MANAGER, param(observer), 0);
}

bool CCoreModuleWrapper::CoreGetInterface(coreInterfaceData& query) const
{
    return SendMessageWrap(CORE_GET_INTERFACE, param(&query), 0);
}

void* CCoreModuleWrapper::CoreGetInterface(const coreNameInterface& query) const
{
    coreNameInterface record;
    zero(record);
    // Only the three name fields are taken over, at full width, so an unterminated name survives.
    // The caller's own count and handles are ignored and stay untouched.
    std::memcpy(record.type, query.type, sizeof(record.type));
    std::memcpy(record.provider, query.provider, sizeof(record.provider));
    std::memcpy(record.name, query.name, sizeof(record.name));
    void* handle = nullptr;
    // Asks for a single handle and gives the local as a one-entry array. The answer of the send is
    // not looked at: the handle is null unless the core has written one.
    record.count = 1;
    record.handles = &handle;
    SendMessageWrap(CORE_GET_INTERFACE, param(&record), 0);
    return handle;
}

void* CCoreModuleWrapper::CoreGetInterface(const char* type, const char* provider, const char* name) const
{
    coreNameInterface record;
    // Has to come before the copies, which write no terminator and skip null texts.
    zero(record);
    copyBounded(record.type, type);
    copyBounded(record.provider, provider);
    copyBounded(record.name, name);
    return CoreGetInterface(static_cast<const coreNameInterface&>(record));
}

void* CCoreModuleWrapper::CoreAddInterface(const coreAddInterface& record) const
{
    // The core gets a copy, so the caller's const record cannot change. On success the object is
    // read back from that copy, including any change the core made to it.
    coreAddInterface copy = record;
    return SendMessageWrap(CORE_ADD_INTERFACE, param(&copy), 0) ? copy.object : nullptr;
}

void* CCoreModuleWrapper::CoreAddInterface(
    const char* type, const char* provider, const char* name, void* module, void* object) const
{
    coreAddInterface record;
    zero(record);
    copyBounded(record.type, type);
    copyBounded(record.provider, provider);
    copyBounded(record.name, name);
    record.module = module;
    record.object = object;
    return CoreAddInterface(record);
}

bool CCoreModuleWrapper::CoreGetInfoInterface(void* handle, coreNameInterface& out) const
{
    // One call clears all three fields, which relies on their lying next to each other in this
    // order. The other members keep what the caller set.
    std::memset(out.type, 0, sizeof(out.type) + sizeof(out.provider) + sizeof(out.name));
    return SendMessageWrap(CORE_GET_INFO_INTERFACE, param(handle), param(&out));
}

std::vector<void*> CCoreModuleWrapper::GetInterfaces(const char* type) const
{
    coreNameInterface query;
    zero(query);
    Common::CopyFixed(query.type, type);
    if (!CoreGetInterfaceCount(query) || query.count <= 0)
        return {};
    // The count from the first request is both the size of this array and, still in query.count,
    // the capacity stated in the second request.
    std::vector<void*> handles(query.count, nullptr);
    query.handles = handles.data();
    if (!SendMessageWrap(CORE_GET_INTERFACE, param(&query), 0))
        return {};
    const int32_t found = query.count;
    // The core may report another number the second time, and the vector may only shrink. With 3
    // slots, a report of 2 leaves 2 handles, a report of 5 leaves 3, and a negative one leaves
    // none.
    handles.resize(std::min<size_t>(handles.size(), found > 0 ? found : 0));
    return handles;
}

bool CCoreModuleWrapper::SendBroadcastMessage(unsigned message, ZQ_WPARAM p1, ZQ_LPARAM p2) const
{
    // The current module's event interface goes along with the message as the first member of the
    // record.
    coreBroadcastMessage record { moduleEventInterface(), message, p1, p2 };
    return SendMessageWrap(CORE_BROADCAST_MESSAGE, param(&record), 0);
}

bool CCoreModuleWrapper::CoreBroadcastMessage(unsigned message, ZQ_WPARAM p1, ZQ_LPARAM p2) const
{
    return SendBroadcastMessage(message, p1, p2);
}

void* CCoreModuleWrapper::CoreEventGet(const QString& name) const
{
    coreGetEvents record;
    zero(record);
    // Cut to the field width less one, so the name is terminated whatever its length.
    copyTerminated(record.name, name);
    return SendMessageWrap(CORE_EVENT_GET, param(&record), 0) ? record.event : nullptr;
}

bool CCoreModuleWrapper::CoreEventSubscribe(const QString& name, void* interface, void* object) const
{
    coreSubscribeEvents record;
    zero(record);
    copyBounded(record.name, name);
    // A null argument means the current module's own value. Interface and object are replaced
    // independently, so a caller may pass just one of them.
    record.subscriberInterface = interface ? interface : moduleEventInterface();
    record.subscriberObject = object ? object : static_cast<void*>(GetModule());
    // Sets every bit of the mask.
    record.mask = -1;
    return SendMessageWrap(CORE_EVENT_SUBSCRIBE, param(&record), 0);
}

bool CCoreModuleWrapper::CoreEventUnSubscribe(const QString& name, void* interface, void* object) const
{
    void* event = CoreEventGet(name);
    // Applies the same defaults as CoreEventSubscribe, so a subscription made without a pair is
    // also removed without one. One made with an explicit pair needs that pair again.
    CORE_OBJECT_SYSTEM system { interface ? interface : moduleEventInterface(),
        object ? object : static_cast<void*>(GetModule()) };
    return SendMessageWrap(CORE_EVENT_UNSUBSCRIBE, param(event), param(&system));
}

bool CCoreModuleWrapper::CoreEmitEvent(void* event, const ZQEvent& record) const
{
    return SendMessageWrap(CORE_EMIT_EVENT, param(event), param(&record));
}

// Builds the event record from loose arguments and hands it to the overload above. The data is
// passed by pointer and not copied here, so the caller keeps ownership, and length has to match
// what data points to.
bool CCoreModuleWrapper::CoreEmitEvent(
    void* event, int code, const char* text, void* data, int length, void* interface, void* object) const
{
    ZQEvent record;
    zero(record);
    record.receiverInterface = interface ? interface : moduleEventInterface();
    record.receiverObject = object ? object : static_cast<void*>(GetModule());
    record.event = event;
    copyBounded(record.text, text);
    record.code = code;
    record.length = length;
    record.data = data;
    return CoreEmitEvent(event, record);
}

bool CCoreModuleWrapper::EmitHighlightActiveInstrument(void* event, const QString& instrument) const
{
    coreHighlightInstrument payload;
    zero(payload);
    Common::SetFixedUtf16Text(payload.instrument, 255, instrument, Common::FixedOverflow::Fill);
    // The payload lives in this stack frame, so the data pointer in the event is valid only until
    // CoreEmitEvent returns.
    payload.eventInterface = moduleEventInterface();
    return CoreEmitEvent(event, ZQ_EVENT_HIGHLIGHT_ACTIVE_INSTRUMENT, "HighlightActiveInstrumentEvent",
        &payload, sizeof(payload), moduleEventInterface(), GetModule());
}

int CCoreModuleWrapper::CoreGetCountEventSubscribers(const char* name) const
{
    coreEventsInfo record;
    zero(record);
    Common::CopyFixed(record.name, name);
    // The answer is not checked; the zeroed record makes the count 0 when nothing could be sent.
    SendCoreMessage(CORE_GET_COUNT_EVENT_SUBSCRIBERS, param(&record), 0);
    return record.count;
}

int CCoreModuleWrapper::CoreGetListEventSubscribers(
    const char* name, int capacity, CORE_OBJECT_SYSTEM* list) const
{
    // Without this exit SendCoreMessage would return -1, where callers get 0 for a missing send
    // function. Otherwise the core's raw answer is returned.
    if (!SendFunction())
        return 0;
    coreEventsInfo record;
    zero(record);
    Common::CopyFixed(record.name, name);
    // The capacity is the number of entries that list can hold; the array belongs to the caller.
    record.count = capacity;
    record.list = list;
    return SendCoreMessage(CORE_GET_LIST_EVENT_SUBSCRIBERS, param(&record), 0);
}

bool CCoreModuleWrapper::CoreCreateDpaItem(coreDemandsIndicator& request) const
{
    return SendMessageWrap(CORE_CREATE_DPA_ITEM, param(&request), 0);
}

void* CCoreModuleWrapper::CoreCreateDpaItem(void* owner, const coreNameInstrument& key) const
{
    coreDemandsIndicator request;
    zero(request);
    request.owner = owner;
    std::memcpy(request.name.name, key.name, sizeof(key.name));
    std::memcpy(request.name.type, key.type, sizeof(key.type));
    request.name.period = key.period;
    // Must follow the copy of the period, which would otherwise bring the key's start time back.
    // Two keys that differ only in that start time therefore give the same request.
    request.name.period.startTimePeriod = 0;
    return CoreCreateDpaItem(request) ? request.item : nullptr;
}

bool CCoreModuleWrapper::CoreUpdateDpa(void* item, coreTypeUpdateDpa& update) const
{
    return SendMessageWrap(CORE_UPDATE_DPA, param(item), param(&update));
}

bool CCoreModuleWrapper::CoreAddWindowComponent(void* object, void* item) const
{
    // The pair of module interface and object identifies the component; CoreDelWindowComponent
    // builds its pair the same way, so both need the same object and current module.
    CORE_OBJECT_SYSTEM system { moduleEventInterface(), object };
    return SendMessageWrap(CORE_ADD_WINDOW_COMPONENT, param(item), param(&system));
}

bool CCoreModuleWrapper::CoreDelWindowComponent(void* object, void* item) const
{
    CORE_OBJECT_SYSTEM system { moduleEventInterface(), object };
    return SendMessageWrap(CORE_DEL_WINDOW_COMPONENT, param(item), param(&system));
}

bool CCoreModuleWrapper::CoreDelIndicator(const CORE_OBJECT_SYSTEM& system) const
{
    return SendMessageWrap(CORE_DEL_INDICATOR, param(&system), 0);
}

bool CCoreModuleWrapper::CoreGetOutDataArray(void* item, coreListCreateData* list) const
{
    return SendMessageWrap(CORE_GET_OUT_DATA_ARRAY, param(item), param(list));
}

zqDataPointArray* CCoreModuleWrapper::CoreGetOutDataArray(void* item) const
{
    zqDataPointArray* slot = nullptr;
    // Describes a list of one entry whose storage is the local slot, so the core's write lands
    // there. On failure null is returned, whatever the slot holds.
    coreListCreateData list { 1, &slot };
    return CoreGetOutDataArray(item, &list) ? slot : nullptr;
}

bool CCoreModuleWrapper::CoreGetOutDatarrayByNumber(void* item, coreListCreateData& list) const
{
    return SendMessageWrap(CORE_GET_OUT_DATARRAY_BY_NUMBER, param(item), param(&list));
}

int CCoreModuleWrapper::CoreGetCountDataArray(void* item) const
{
    int32_t count = 0;
    // A failed send gives 0 even if the core had already written a number, so 0 means either no
    // arrays or no answer.
    return SendMessageWrap(CORE_GET_COUNT_DATA_ARRAY, param(item), param(&count)) ? count : 0;
}

int CCoreModuleWrapper::CoreGetNeedCountInDataPoint(void* item) const
{
    int32_t count = 0;
    return SendMessageWrap(CORE_GET_NEED_COUNT_IN_DATA_POINT, param(item), param(&count)) ? count : 0;
}

bool CCoreModuleWrapper::CoreAddOwnerDpa(void* item, coreAddOwnerDpa& record) const
{
    return SendMessageWrap(CORE_ADD_OWNER_DPA, param(item), param(&record));
}

bool CCoreModuleWrapper::CoreAddOwnerDpa(void* item, zqDataPointArray** arrays, int count) const
{
    // The record only borrows the array of pointers, which must hold at least count entries until
    // the send returns.
    coreAddOwnerDpa record { count, arrays };
    return CoreAddOwnerDpa(item, record);
}

bool CCoreModuleWrapper::CoreGetDpaDesc(void* item, coreFullNameDpa& description) const
{
    return SendMessageWrap(CORE_GET_DPA_DESC, param(item), param(&description));
}

bool CCoreModuleWrapper::CoreGetDpaSystemNumber(void* item, int& number) const
{
    // Nothing is preset here, so the caller should initialise number and rely on it only when the
    // result is true.
    return SendMessageWrap(CORE_GET_DPA_SYSTEM_NUMBER, param(item), param(&number));
}

bool CCoreModuleWrapper::CoreGetNumberPointArray(zqDataPointArray* array, int& number) const
{
    return SendMessageWrap(CORE_GET_NUMBER_POINT_ARRAY, param(array), param(&number));
}

// Sends the record as it stands, so the caller has to set its capacity first; the overload below
// does that itself.
bool CCoreModuleWrapper::CoreGetFullnameDpa(void* item, coreFullNamePathDpa& record) const
{
    return SendMessageWrap(CORE_GET_FULLNAME_DPA, param(item), param(&record));
}

bool CCoreModuleWrapper::CoreGetFullnameDpa(void* item, coreFullNamePathDpa& record, QString& out) const
{
    zero(record);
    // Set after the clearing, which would reset it to 0.
    record.capacity = ZQ_FULL_NAME_CAPACITY;
    if (!CoreGetFullnameDpa(item, record))
        return false;
    // Assigned only on success, so after a false result the caller's string is unchanged.
    out = Common::FixedUtf16Text(record.text);
    return true;
}

bool CCoreModuleWrapper::CoreRenameDpa(void* item, const coreCreateIndicator& record) const
{
    return SendMessageWrap(CORE_RENAME_DPA, param(item), param(&record));
}

bool CCoreModuleWrapper::CoreRenameDpa(void* item, const coreNameInstrument& key) const
{
    coreCreateIndicator record;
    // Apart from the name, the members go out as zeros.
    zero(record);
    record.name = key;
    return CoreRenameDpa(item, record);
}

bool CCoreModuleWrapper::CoreLoadRequest(void* item, coreSzNode& node) const
{
    return SendMessageWrap(CORE_LOAD_REQUEST, param(item), param(&node));
}

bool CCoreModuleWrapper::CoreSaveRequest(void* item, coreSzNode& node) const
{
    return SendMessageWrap(CORE_SAVE_REQUEST, param(item), param(&node));
}

bool CCoreModuleWrapper::CoreSaveRequestDpa(void* item, coreSzNode& node) const
{
    return SendMessageWrap(CORE_SAVE_REQUEST_DPA, param(item), param(&node));
}

void* CCoreModuleWrapper::CoreSzStart(const QString& path) const
{
    coreSzCreate record;
    zero(record);
    // A cut path would name another file: a path that does not fit is refused.
    if (path.isEmpty()
        || !Common::SetFixedUtf16Text(
            record.path, sizeof(record.path) / sizeof(char16_t), path, Common::FixedOverflow::Refuse))
        return nullptr;
    // Null covers three cases alike: an empty path, a path longer than the field, and a core that
    // did not accept the message.
    return SendMessageWrap(CORE_SZ_START, param(&record), 0) ? record.serializer : nullptr;
}

bool CCoreModuleWrapper::CoreSzStop(void* serializer) const
{
    return SendMessageWrap(CORE_SZ_STOP, param(serializer), 0);
}

bool CCoreModuleWrapper::CoreCreateUndoStop(void* record) const
{
    return SendMessageWrap(CORE_CREATE_UNDO_STOP, param(record), 0);
}

bool CCoreModuleWrapper::CoreUndoStop(void* record) const
{
    return SendMessageWrap(CORE_UNDO_STOP, param(record), 0);
}

bool CCoreModuleWrapper::CoreGameModeOn() const
{
    // The core keeps 1 in the state until the game file has passed its test.
    coreStateStartGameMode state { 1 };
    // Acceptance of the message alone is not enough: if the core answers 0 but the state is still
    // 1, the result is false.
    return SendMessageWrap(CORE_GAME_MODE_ON, param(&state), 0) && state.state == 0;
}

bool CCoreModuleWrapper::CoreGameModeOff() const
{
    return SendMessageWrap(CORE_GAME_MODE_OFF, 0, 0);
}

bool CCoreModuleWrapper::SetCoreGameMode(bool on) const
{
    return on ? CoreGameModeOn() : CoreGameModeOff();
}

bool CCoreModuleWrapper::CoreOutToLogfile(char* text, char* source) const
{
    coreLogMessage record { text, source };
    return SendMessageWrap(CORE_OUT_TO_LOGFILE, param(&record), 0);
}

int CCoreModuleWrapper::GetDeltaTime() const
{
    int32_t delta = 0;
    // A result of 0 can be a true zero or a failed request; the caller cannot tell them apart.
    return SendMessageWrap(CORE_GET_DELTA_TIME, param(&delta), 0) ? delta : 0;
}

// Asks for the number of languages, then for the entries, and returns the first one marked active.
// A failed request, an empty list and a list without an active entry all end in "English".
QString CCoreModuleWrapper::GetCurrentLanguage() const
{
    int32_t count = 0;
    if (SendCoreMessage(CORE_GET_COUNT_LANGUAGES, param(&count), 0) != 0 || count <= 0)
        return QStringLiteral("English");
    std::vector<coreLanguageItem> items(static_cast<size_t>(count));
    std::memset(items.data(), 0, items.size() * sizeof(coreLanguageItem));
    coreLanguageList list { count, items.data() };
    if (SendCoreMessage(CORE_GET_LIST_LANGUAGES, param(&list), 0) != 0)
        return QStringLiteral("English");
    // Keeps the loop inside the vector whatever the core reports: with 5 slots, a report of 3
    // looks at 3 entries, 9 at 5, and -1 at none.
    const int filled = std::clamp(int(list.count), 0, count);
    for (int i = 0; i < filled; ++i) {
        if (items[size_t(i)].active == 1)
            return QString::fromLocal8Bit(
                items[size_t(i)].name, int(qstrnlen(items[size_t(i)].name, sizeof items[0].name)));
    }
    return QStringLiteral("English");
}

bool CCoreModuleWrapper::CoreIsProgramFirstRun() const
{
    int32_t first = 0;
    // Only exactly 1 counts as a first run; a failed send or another value gives false.
    return SendMessageWrap(CORE_IS_PROGRAM_FIRST_RUN, param(&first), 0) && first == 1;
}

QString CCoreModuleWrapper::GetTypeFolder(ZQ_FOLDERS kind) const
{
    auto record = std::make_unique<coreGetTypeFolder>();
    zero(*record);
    // Set after the clearing, since zeroing the record afterwards would lose the requested kind.
    record->kind = kind;
    if (!SendMessageWrap(CORE_GET_TYPE_FOLDER, param(record.get()), 0))
        return QString();
    // Reading is limited to kZqPathUnits.
    return Common::FixedUtf16Text(record->path, kZqPathUnits);
}

bool CCoreModuleWrapper::CoreGetCustomizeSite(csmWWWData* site) const
{
    // The null check comes first, so nothing is sent without a record to fill.
    return site && SendMessageWrap(CORE_GET_CUSTOMIZE_SITE, param(site), 0);
}

bool CCoreModuleWrapper::GetProductShortName(QString& out) const
{
    auto record = std::make_unique<csmNameCompany>();
    zero(*record);
    if (!SendMessageWrap(CORE_GET_CUSTOMIZE_NAME, param(record.get()), 0))
        return false;
    // The same message serves CoreGetCustomizeName; the two methods differ only in the field they
    // read from the record.
    out = Common::FixedUtf16Text(record->productName);
    return true;
}

bool CCoreModuleWrapper::CoreGetCustomizeName(QString& out) const
{
    auto record = std::make_unique<csmNameCompany>();
    zero(*record);
    if (!SendMessageWrap(CORE_GET_CUSTOMIZE_NAME, param(record.get()), 0))
        return false;
    out = Common::FixedUtf16Text(record->companyName);
    return true;
}

QString CCoreModuleWrapper::CoreGetCustomizeName() const
{
    QString name;
    // The fallback applies only when the request fails; an empty name from a successful answer is
    // returned empty.
    return CoreGetCustomizeName(name) ? name : QStringLiteral("Quorvel");
}

QString CCoreModuleWrapper::GetChatSupportLink() const
{
    auto record = std::make_unique<csmWWWData>();
    zero(*record);
    // As with the company name, a successful answer with an empty link gives an empty string, not
    // the fallback.
    if (!CoreGetCustomizeSite(record.get()))
        return QStringLiteral("https://www.quorvel.com/");
    return Common::FixedUtf16Text(record->chatSupport);
}

int CCoreModuleWrapper::CoreGetConfigCount() const
{
    int32_t count = 0;
    // The answer is not checked; count starts at 0, so a request that cannot be sent looks like an
    // empty list.
    SendCoreMessage(CORE_GET_CONFIG_COUNT, param(&count), 0);
    return count;
}

bool CCoreModuleWrapper::CoreLoadRequestDpa(void* item, coreszNodeDpa& node) const
{
    return SendMessageWrap(CORE_LOAD_REQUEST_DPA, param(item), param(&node));
}

bool CCoreModuleWrapper::CoreCreateUndoStart(coreCreateUndo& record) const
{
    return SendMessageWrap(CORE_CREATE_UNDO_START, param(&record), 0);
}

std::vector<coreNameConfig> CCoreModuleWrapper::CoreGetConfigList() const
{
    const int count = CoreGetConfigCount();
    if (count <= 0)
        return {};
    std::vector<coreNameConfig> list(static_cast<size_t>(count));
    std::memset(list.data(), 0, list.size() * sizeof(coreNameConfig));
    coreGetAllConfig record { count, list.data() };
    if (SendCoreMessage(CORE_GET_CONFIG_LIST, param(&record), 0) != 0)
        return {};
    // Cuts the list to the entries the core says it filled, and never grows it: with 4 slots, a
    // report of 2 leaves 2 and a report of 6 leaves 4.
    list.resize(size_t(std::clamp(int(record.count), 0, count)));
    return list;
}

coreNameConfig CCoreModuleWrapper::GetCurrentConfiguration() const
{
    // Each call fetches the whole list anew. The temporary vector lives until the loop ends, and
    // the match is returned as a copy, so the result does not depend on it.
    for (const coreNameConfig& c : CoreGetConfigList()) {
        if (c.current == 1)
            return c;
    }
    coreNameConfig none;
    zero(none);
    return none;
}

std::vector<coreNameModuleConfig> CCoreModuleWrapper::CoreGetAllModulesConfig() const
{
    const coreNameConfig current = GetCurrentConfiguration();
    // With no current configuration the record is all zeros, so the count is 0 and the method ends
    // with an empty list before sending anything.
    const int count = current.itemCount;
    if (count <= 0)
        return {};
    std::vector<coreNameModuleConfig> items(static_cast<size_t>(count));
    std::memset(items.data(), 0, items.size() * sizeof(coreNameModuleConfig));
    // The position taken from the current configuration tells the core which one is meant, and
    // count states how many slots items has.
    coreListConfigModule record { current.position, count, items.data() };
    if (SendCoreMessage(CORE_GET_ALL_MODULES_CONFIG, param(&record), 0) != 0)
        return {};
    items.resize(size_t(std::clamp(int(record.count), 0, count)));
    return items;
}

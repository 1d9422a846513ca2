/*
 * Translates messages from the core into calls on indicator objects. The constructor builds a
 * table from message to handler, and DoReceiveMessageWrap looks messages up in it. A typical
 * handler finds its indicator through Ours or m_list.isMyOwner, which return just objects held in
 * m_list, calls a method on it and writes any result through a pointer parameter.
 * CoreCreateIndicatorObject hands the new object's pointer to the core, and later messages bring
 * that pointer back. Parameters travel through short-lived CXMLWorkData accessors that the
 * handlers delete themselves.
 */
#include "modules/indicators/module/cstudycalcmodule.h"

#include "api/dataitemmessages.h"
#include "api/folderrecords.h"
#include "api/mainwindowmessages.h"
#include "api/modulemessages.h"
#include "api/undomessages.h"
#include "api/undorecords.h"
#include "common/text/fixedcopy.h"
#include "framework/l10n/ctranslatemanager.h"
#include "framework/module/componentname.h"
#include "framework/proxies/cmainwindowmodulewrapper.h"
#include "framework/wrappers/ccoremodulewrapper.h"
#include "framework/xml/cxmlworkdata.h"
#include "gui/models/standardmodels.h"
#include "modules/indicators/api/indicatormessages.h"
#include "modules/indicators/base/cbaseindicator.h"
#include "modules/indicators/base/indicatorsexception.h"
#include "modules/indicators/module/eventdeleteindicator.h"

#include <QCoreApplication>
#include <QDir>

#include <cstring>
#include <new>
#include <vector>

namespace {

// Counted in char16_t: 6144 elements make a buffer of 12288 bytes.
constexpr int kUserDirUnits = 12288 / 2;
// What coreSzCreate holds: 254 units and a terminator.
constexpr int kPathUnits = 254;

// A zero parameter becomes a null pointer; nothing is checked here, so the handler or the method
// it passes the record to has to deal with null.
template <class T> T* record(ZQ_WPARAM p)
{
    return reinterpret_cast<T*>(p);
}

// Copies exactly sizeof(T) bytes, so callers spell out int32_t to fix the width at four bytes
// whatever type the value has. The address may be unaligned but must not be zero; handlers test it
// first.
template <class T> void writeInt(ZQ_LPARAM p, T value)
{
    std::memcpy(reinterpret_cast<void*>(p), &value, sizeof(value));
}

} // namespace

// Members are built in the order the header declares them: the receiver needs *m_core and the list
// needs m_catalogue, so both must exist by then. A new message needs an entry in this table as
// well as a handler.
CStudyCalcModule::CStudyCalcModule()
    : m_core(std::make_unique<CCoreModuleWrapper>())
    , m_receiver(std::make_unique<object_receiver::ReceiverForDelIndicator>(*m_core))
    , m_list(m_catalogue)
    , m_mainWindowWrapper(std::make_unique<CMainWindowModuleWrapper>())
    , m_messages({
          MessageTable::On(CORE_LOAD_REQUEST, this, &CStudyCalcModule::CoreLoadRequest),
          MessageTable::On(CORE_SAVE_REQUEST, this, &CStudyCalcModule::CoreSaveRequest),
          MessageTable::On(CORE_CREATE_INDICATOR_OBJECT, this, &CStudyCalcModule::CoreCreateIndicatorObject),
          MessageTable::On(CORE_GET_ITEM_KIND, this, &CStudyCalcModule::CoreGetItemKind),
          MessageTable::On(CORE_GET_OUT_DATA_ARRAY, this, &CStudyCalcModule::CoreGetOutDatArray),
          MessageTable::On(CORE_GET_COUNT_DATA_ARRAY, this, &CStudyCalcModule::CoreGetCountDatArray),
          MessageTable::On(
              CORE_GET_NEED_COUNT_IN_DATA_POINT, this, &CStudyCalcModule::CoreGetNeedCountInDataPoint),
          MessageTable::On(CORE_ADD_OWNER_DPA, this, &CStudyCalcModule::CoreAddOwnerDPA),
          MessageTable::On(CORE_DELETE_INDICATOR_OBJECT, this, &CStudyCalcModule::CoreDeleteIndicatorObject),
          MessageTable::On(CORE_GET_COUNT_TYPE_SHOW, this, &CStudyCalcModule::CoreGetIndicatorLinksCount),
          MessageTable::On(CORE_GET_LIST_TYPE_SHOW, this, &CStudyCalcModule::CoreGetIndicatorLinks),
          MessageTable::On(CORE_DPA_GET_HORIZONTAL_LINE, this, &CStudyCalcModule::CoreDPAGetHorizontalLine),
          MessageTable::On(CORE_SYSTEM_IS_LOADING, this, &CStudyCalcModule::CoreSystemIsLoading),
          MessageTable::On(CORE_INIC_INDICATOR_OBJECT, this, &CStudyCalcModule::CoreInicIndicatorObject),
          MessageTable::On(CORE_COPY_SYMBOL, this, &CStudyCalcModule::CoreCopySymbol),
          MessageTable::On(CORE_CP_COPY_OBJECT, this, &CStudyCalcModule::CoreCPCopyObject),
          MessageTable::On(CORE_UNDO_START, this, &CStudyCalcModule::CoreUndoStart),
          MessageTable::On(CORE_UNDO_COPY, this, &CStudyCalcModule::CoreCopyFromUndo),
          MessageTable::On(CORE_UNDO_PASTE, this, &CStudyCalcModule::CorePasteFromUndo),
          MessageTable::On(CORE_SHOW_DLG_PROPERTY_DATA, this, &CStudyCalcModule::CoreShowDlgPropertyData),
          MessageTable::On(CORE_GET_IND_PARAMS_STRING, this, &CStudyCalcModule::CoreGetIndParamsString),
          MessageTable::On(CORE_SHOW_PROPERTY_DIALOG, this, &CStudyCalcModule::ShowModuleProperty),
          MessageTable::On(CORE_SAVE_DESKTOP, this, &CStudyCalcModule::CoreSaveDesktop),
          MessageTable::On(CORE_LOAD_DESKTOP, this, &CStudyCalcModule::CoreLoadDesktop),
          MessageTable::On(IND_GET_COUNT_INDICATORS, this, &CStudyCalcModule::IndGetCountIndicators),
          MessageTable::On(IND_GET_LIST_INDICATORS, this, &CStudyCalcModule::IndGetListIndicators),
          MessageTable::On(IND_GET_COUNT_INLINE, this, &CStudyCalcModule::IndGetCountInline),
          MessageTable::On(IND_GET_ICON, this, &CStudyCalcModule::IndGetIcon),
          MessageTable::On(IND_GET_COUNT_USER_INDICATORS, this, &CStudyCalcModule::IndGetCountIndicators),
          MessageTable::On(IND_GET_LIST_USER_INDICATORS, this, &CStudyCalcModule::IndGetListUserIndicators),
      })
{
}

// Defaulted here and not in the header, because the unique_ptr members need the complete wrapper
// types to delete them and the header just forward-declares those types.
CStudyCalcModule::~CStudyCalcModule() = default;

ModuleServices CStudyCalcModule::Services()
{
    return Model::StandardServices(nullptr);
}

int CStudyCalcModule::DoInitialize(bool)
{
    return 0;
}

int CStudyCalcModule::OnCreateInterface(ZQ_WPARAM, ZQ_LPARAM)
{
    void* handle
        = m_core->CoreAddInterface("ZQINDICATORS", "QUORVEL", "BinIndicators", GetModuleHandle(), this);
    // The event interface is the first half of the pair that PostDelete sends, so it has to be set
    // before a property form can ask for a deletion.
    SetEventInterface(handle);
    return 0;
}

// Looks up the two interfaces the module talks to and fills the catalogue's names for the first
// time. Until this has run, m_mainWindow is null and getDefaultXml takes its folder from the core.
int CStudyCalcModule::OnStartModule()
{
    m_mainWindow = m_core->CoreGetInterface("MAINWINDOW", "QUORVEL", "");
    m_transport = m_core->CoreGetInterface("CANDLE", "QUORVEL", "CANDLE_QUORVEL");
    FillNames();
    return 0;
}

// Desktops and the chart's toolbar name kinds in the language of their time: names follow
// the language, and the keys and English names keep matching.
int CStudyCalcModule::OnLanguageChanged()
{
    FillNames();
    return 0;
}

void CStudyCalcModule::FillNames()
{
    m_catalogue.UpdateTranslates([this](const char* key) { return tr(key, ""); });
    m_catalogue.UpdateIndicatorTitles();
}

// The receiving object is ignored: handlers find their target in p1, p2 or a record one of them
// points to.
int CStudyCalcModule::DoReceiveMessageWrap(void*, unsigned message, ZQ_WPARAM p1, ZQ_LPARAM p2)
{
    return m_messages.Answer(message, p1, p2);
}

// Turns a raw handle into an indicator, or null if m_list does not hold it. The pointer is
// compared before it is ever dereferenced, so handles of other modules or of deleted items end as
// null. The cast is valid because CoreCreateIndicatorObject gave out a CBaseIndicator pointer.
CBaseIndicator* CStudyCalcModule::Ours(ZQ_WPARAM object) const
{
    void* pointer = reinterpret_cast<void*>(object);
    return m_list.isMyIndicator(pointer) ? static_cast<CBaseIndicator*>(pointer) : nullptr;
}

void CStudyCalcModule::LogError(const QString& text)
{
    // The line goes to the terminal's log under "Indicators", not the module's own name.
    QByteArray line = text.toLocal8Bit();
    // SendLogMessage takes a writable char pointer; data() supplies one that ends in a zero and
    // lives as long as the local array.
    SendLogMessage(line.data());
}

// Writes two log lines, first the place and then the exception text, which is read as UTF-8.
void CStudyCalcModule::LogMemo(const char* where, const char* what)
{
    LogError(QStringLiteral("Error Memo in <%1>").arg(QLatin1String(where)));
    LogError(QString::fromUtf8(what));
}

// Opens the file of default parameters and returns an accessor on its ParameterIndicators node, or
// null after any failure. The caller owns the result and must give it to saveDefaultXml, which
// also ends the serializer started here.
CXMLWorkData* CStudyCalcModule::getDefaultXml()
{
    try {
        QString folder;
        if (m_mainWindow && GetSendFunction()) {
            std::vector<char16_t> buffer(size_t(kUserDirUnits), 0);
            // The main window answers 0 on success; any other answer leaves folder empty and leads
            // to the fallback below.
            if (GetSendFunction()(m_mainWindow, MWI_GET_USER_DIR, ZQ_WPARAM(buffer.data()), 0) == 0) {
                // fromUtf16 without a length reads up to the first zero, so the last element is
                // forced to zero in case the answer filled the whole buffer.
                buffer.back() = 0;
                folder = QString::fromUtf16(buffer.data());
            }
        }
        if (folder.isEmpty())
            folder = m_core->GetTypeFolder(ZqFoldUserConf);
        const QString path = folder + QStringLiteral("/etc/indModule.qvd");
        // The folder is tested itself because path is never empty: with no folder it would be
        // "/etc/indModule.qvd", which is absolute on Unix. The suffix takes 18 units, so a folder
        // of 236 gives a path of 254 and passes, while 237 is rejected.
        if (folder.isEmpty() || QDir::isRelativePath(folder) || path.size() > kPathUnits) {
            LogError(QStringLiteral("No indicator defaults: no usable user folder for '%1'").arg(path));
            return nullptr;
        }
        // The folder may not exist yet on a first run; the file would then never be written.
        QDir().mkpath(folder + QStringLiteral("/etc"));
        void* serializer = m_core->CoreSzStart(path);
        if (!serializer)
            return nullptr;
        return new CXMLWorkData(GetCoreHandle(), serializer, "ParameterIndicators", GetSendFunction());
    } catch (const std::bad_alloc& e) {
        LogMemo("CStudyCalcModule::getDefaultXml", e.what());
    } catch (const IndicatorsException& e) {
        LogMemo("CStudyCalcModule::getDefaultXml", e.what());
    }
    return nullptr;
}

// Counterpart of getDefaultXml: ends the serializer and frees the accessor, so xml must not be
// used afterwards. Null is accepted, which lets a caller pass on a failed getDefaultXml.
void CStudyCalcModule::saveDefaultXml(CXMLWorkData* xml)
{
    if (!xml)
        return;
    coreSzNode node {};
    // The accessor reports its serializer through the node record, so this has to happen before
    // the accessor is deleted.
    xml->fillNodeData(node);
    m_core->CoreSzStop(node.serializer);
    delete xml;
}

// Queues the deletion instead of performing it, so the indicator still exists when this returns.
// Qt takes ownership of a posted event, which is why it is allocated with new and not deleted
// here.
void CStudyCalcModule::PostDelete(void* item)
{
    QCoreApplication::postEvent(m_receiver.get(),
        new events::EventDeleteindicator(
            events::EventDeleteindicator::EventType, CORE_OBJECT_SYSTEM { GetEventInterface(), item }));
}

// Answers 0 when the line was written and 1 when it was not, the reverse of the wrapper's own
// result.
int CStudyCalcModule::SendLogMessage(char* text)
{
    char source[] = "Indicators";
    return m_core->CoreOutToLogfile(text, source) ? 0 : 1;
}

// Creates the indicator, puts it in the list and fills the request's output fields. A null request
// or a failed creation answers 1 and leaves those fields untouched.
int CStudyCalcModule::CoreCreateIndicatorObject(ZQ_WPARAM p1, ZQ_LPARAM)
{
    auto* request = record<coreCreateIndicator>(p1);
    if (!request)
        return 1;
    CBaseIndicator* indicator = m_list.CreateIndicator(request);
    if (!indicator)
        return 1;
    // From here the list owns the indicator, and Ours will recognise the pointer placed in
    // ownerObject.
    m_list.addItem(indicator);
    request->coordinateRequest = indicator->getTypeCoor();
    request->ownerObject = indicator;
    // CalcFunction expects the ownerObject pointer as its first argument, so these two fields
    // belong together.
    request->callback = &CListIndicator::CalcFunction;
    const coreSzNode node = request->node;
    // Start parameters are written just when the request names a place for them. A failure here is
    // logged and the answer stays 0, since the indicator already exists and is listed.
    if (node.serializer && node.node) {
        CXMLWorkData* accessor = nullptr;
        try {
            accessor = new CXMLWorkData(GetCoreHandle(), node.serializer, node.node, GetSendFunction());
            indicator->WriteStartParam(accessor);
            accessor->writeParameters();
        } catch (const std::bad_alloc& e) {
            LogMemo("CStudyCalcModule::createIndicator", e.what());
        } catch (const IndicatorsException& e) {
            LogMemo("CStudyCalcModule::createIndicator", e.what());
        }
        // Declared outside the try block so that one delete serves success and failure; it is
        // still null if the allocation threw.
        delete accessor;
    }
    return 0;
}

// Shared by the item and desktop messages; load is 1 to read and 0 to write. An unknown object or
// a null node answers 1, while an exception during the transfer is logged and answers 0.
int CStudyCalcModule::saveLoadReQuest(ZQ_WPARAM object, ZQ_WPARAM nodeRecord, int load)
{
    CBaseIndicator* indicator = Ours(object);
    auto* node = record<coreSzNode>(nodeRecord);
    if (!indicator || !node)
        return 1;
    // An indicator is loaded once: a second load request, from either message, succeeds without
    // reading, so parameters changed since then are kept. Saving is not restricted.
    if (load && indicator->IsLoaded())
        return 0;
    CXMLWorkData* accessor = nullptr;
    try {
        accessor = new CXMLWorkData(GetCoreHandle(), node->serializer, node->node, GetSendFunction());
        indicator->Serialize(accessor, load);
        // Set after Serialize has returned, so a load that threw leaves the indicator open to
        // another attempt.
        if (load)
            indicator->SetLoaded(true);
    } catch (const std::bad_alloc& e) {
        LogMemo("CStudyCalcModule::saveLoadReQuest", e.what());
    } catch (const IndicatorsException& e) {
        LogMemo("CStudyCalcModule::saveLoadReQuest", e.what());
    }
    delete accessor;
    return 0;
}

int CStudyCalcModule::CoreLoadRequest(ZQ_WPARAM p1, ZQ_LPARAM p2)
{
    return saveLoadReQuest(p1, ZQ_WPARAM(p2), 1);
}

int CStudyCalcModule::CoreSaveRequest(ZQ_WPARAM p1, ZQ_LPARAM p2)
{
    return saveLoadReQuest(p1, ZQ_WPARAM(p2), 0);
}

// Desktop messages carry the node in p1 and the object in p2, the opposite of the load and save
// requests above, hence the swap.
int CStudyCalcModule::CoreSaveDesktop(ZQ_WPARAM p1, ZQ_LPARAM p2)
{
    return saveLoadReQuest(ZQ_WPARAM(p2), p1, 0);
}

int CStudyCalcModule::CoreLoadDesktop(ZQ_WPARAM p1, ZQ_LPARAM p2)
{
    return saveLoadReQuest(ZQ_WPARAM(p2), p1, 1);
}

// Here p1 is the address of the result and not an object; the kind written is 0 for any item.
int CStudyCalcModule::CoreGetItemKind(ZQ_WPARAM p1, ZQ_LPARAM)
{
    if (p1)
        writeInt<int32_t>(ZQ_LPARAM(p1), 0);
    return 0;
}

int CStudyCalcModule::CoreGetOutDatArray(ZQ_WPARAM p1, ZQ_LPARAM p2)
{
    CBaseIndicator* indicator = Ours(p1);
    return indicator ? indicator->getInfoAboutDpa(reinterpret_cast<coreListCreateData*>(p2)) : 0;
}

int CStudyCalcModule::CoreGetCountDatArray(ZQ_WPARAM p1, ZQ_LPARAM p2)
{
    if (!p2)
        return 1;
    CBaseIndicator* indicator = Ours(p1);
    // An unknown object still gets a count of 0, so the sender's variable is always set when p2 is
    // given.
    writeInt<int32_t>(p2, indicator ? indicator->getCountOutDpa() : 0);
    return 0;
}

int CStudyCalcModule::CoreGetNeedCountInDataPoint(ZQ_WPARAM p1, ZQ_LPARAM p2)
{
    if (!p1 || !p2)
        return 1;
    CBaseIndicator* indicator = Ours(p1);
    writeInt<int32_t>(p2, indicator ? indicator->getCountNeedData() : 0);
    return 0;
}

// The return value is the number of output arrays and not a status, so 0 also stands for an object
// that is not in the list.
int CStudyCalcModule::CoreAddOwnerDPA(ZQ_WPARAM p1, ZQ_LPARAM p2)
{
    CBaseIndicator* indicator = Ours(p1);
    if (!indicator)
        return 0;
    indicator->setBaseData(reinterpret_cast<coreAddOwnerDpa*>(p2));
    return indicator->getCountOutDpa();
}

// Frees the indicator at once, unlike PostDelete, which just asks the core. An unknown pointer is
// ignored and still answers 0.
int CStudyCalcModule::CoreDeleteIndicatorObject(ZQ_WPARAM p1, ZQ_LPARAM)
{
    if (CBaseIndicator* indicator = Ours(p1))
        m_list.deleteItem(indicator);
    return 0;
}

int CStudyCalcModule::CoreGetIndicatorLinksCount(ZQ_WPARAM p1, ZQ_LPARAM p2)
{
    CBaseIndicator* indicator = Ours(p1);
    if (indicator && p2)
        writeInt<int32_t>(p2, indicator->getCountTypeShow());
    return 0;
}

int CStudyCalcModule::CoreGetIndicatorLinks(ZQ_WPARAM p1, ZQ_LPARAM p2)
{
    CBaseIndicator* indicator = Ours(p1);
    return indicator ? indicator->getListTypeShow(reinterpret_cast<coreListIndicatorLinks*>(p2)) : 0;
}

int CStudyCalcModule::CoreDPAGetHorizontalLine(ZQ_WPARAM p1, ZQ_LPARAM p2)
{
    CBaseIndicator* indicator = Ours(p1);
    return indicator ? indicator->getInfoAboutHorizontalLine(reinterpret_cast<coreHorizontLine*>(p2)) : 0;
}

int CStudyCalcModule::CoreSystemIsLoading(ZQ_WPARAM p1, ZQ_LPARAM)
{
    if (p1) {
        int32_t state = 0;
        // The state is read through the pointer in p1, not from p1 itself; a null pointer keeps
        // the previous state.
        std::memcpy(&state, reinterpret_cast<const void*>(p1), sizeof(state));
        m_systemLoading = state;
    }
    return 0;
}

int CStudyCalcModule::CoreInicIndicatorObject(ZQ_WPARAM p1, ZQ_LPARAM)
{
    if (CBaseIndicator* indicator = Ours(p1))
        indicator->inicIndicator();
    return 0;
}

// Both ends have to be indicators of this module; the target pulls the data from the source, so
// the source is the argument.
int CStudyCalcModule::CoreCopySymbol(ZQ_WPARAM p1, ZQ_LPARAM)
{
    auto* copy = record<coreCopySymbol>(p1);
    if (!copy)
        return 1;
    CBaseIndicator* source = Ours(ZQ_WPARAM(copy->source));
    CBaseIndicator* target = Ours(ZQ_WPARAM(copy->target));
    if (!source || !target)
        return 1;
    target->exCopyData(source);
    return 0;
}

// Writes the item's parameters into the node supplied with the request. A missing record or item
// answers 1, an item of another module answers 0, and a failed write is logged and answers 1.
int CStudyCalcModule::CoreCPCopyObject(ZQ_WPARAM p1, ZQ_LPARAM)
{
    auto* copy = record<coreCopyObject>(p1);
    if (!copy || !copy->item)
        return 1;
    CBaseIndicator* indicator = Ours(ZQ_WPARAM(copy->item));
    if (!indicator)
        return 0;
    const coreSzNode node = copy->node;
    CXMLWorkData* accessor = nullptr;
    int answer = 0;
    try {
        accessor = new CXMLWorkData(GetCoreHandle(), node.serializer, node.node, GetSendFunction());
        indicator->SaveStartParam(accessor);
        // Comes after SaveStartParam, so that the accessor has its parameters before they are
        // written out.
        accessor->writeParameters();
    } catch (const std::bad_alloc& e) {
        LogMemo("CStudyCalcModule::copyCPObject", e.what());
        answer = 1;
    } catch (const IndicatorsException& e) {
        LogMemo("CStudyCalcModule::copyCPObject", e.what());
        answer = 1;
    }
    delete accessor;
    return answer;
}

// Lets the indicator fill the undo record. If the object is not in the list, nobody else here will
// take the record up, so it is stopped at once.
int CStudyCalcModule::CoreUndoStart(ZQ_WPARAM p1, ZQ_LPARAM)
{
    auto* start = record<coreUndoStart>(p1);
    if (!start)
        return 1;
    if (CBaseIndicator* indicator = Ours(ZQ_WPARAM(start->ownerObject)))
        indicator->coreCreateUndoRead(start);
    else
        m_core->CoreUndoStop(start->record);
    return 0;
}

int CStudyCalcModule::CoreCopyFromUndo(ZQ_WPARAM p1, ZQ_LPARAM)
{
    auto* item = record<coreUndoAtom>(p1);
    if (!item)
        return 1;
    // Undo atoms name the owner object and not the indicator, so the search goes through isMyOwner
    // instead of Ours; the same holds for pasting.
    if (CBaseIndicator* indicator = m_list.isMyOwner(item->m_object))
        indicator->coreCopyFromUndo(item);
    return 0;
}

int CStudyCalcModule::CorePasteFromUndo(ZQ_WPARAM p1, ZQ_LPARAM)
{
    auto* item = record<coreUndoAtom>(p1);
    if (!item)
        return 1;
    if (CBaseIndicator* indicator = m_list.isMyOwner(item->m_object))
        indicator->corePasteFromUndo(item);
    return 0;
}

int CStudyCalcModule::CoreShowDlgPropertyData(ZQ_WPARAM p1, ZQ_LPARAM p2)
{
    CBaseIndicator* indicator = Ours(p1);
    if (!indicator)
        return 1;
    // The dialog's result is written to p2; without that address no dialog is opened.
    if (p2)
        writeInt<int32_t>(p2, indicator->ShowPropertyDialog(m_mainWindowWrapper->GetWindow()));
    return 0;
}

int CStudyCalcModule::CoreGetIndParamsString(ZQ_WPARAM p1, ZQ_LPARAM p2)
{
    CBaseIndicator* indicator = Ours(p1);
    if (indicator && p2)
        indicator->GetParamsString(reinterpret_cast<char16_t*>(p2));
    return 0;
}

// Differs from CoreShowDlgPropertyData in that the indicator is found by its owner, the parent
// window comes from the request and the dialog's result is dropped.
int CStudyCalcModule::ShowModuleProperty(ZQ_WPARAM p1, ZQ_LPARAM)
{
    auto* request = record<indShowPropertyDialog>(p1);
    if (!request)
        return 1;
    CBaseIndicator* indicator = m_list.isMyOwner(request->owner);
    if (!indicator)
        return 1;
    indicator->ShowPropertyDialog(request->window);
    return 0;
}

int CStudyCalcModule::IndGetCountIndicators(ZQ_WPARAM p1, ZQ_LPARAM)
{
    if (!p1)
        return 1;
    writeInt<int32_t>(ZQ_LPARAM(p1), m_catalogue.Size());
    return 0;
}

int CStudyCalcModule::IndGetListIndicators(ZQ_WPARAM p1, ZQ_LPARAM)
{
    return m_catalogue.FillListIndicators(record<indListIndicators>(p1));
}

int CStudyCalcModule::IndGetListUserIndicators(ZQ_WPARAM p1, ZQ_LPARAM)
{
    return m_catalogue.FillListUserIndicators(record<indListUserIndicators>(p1));
}

// Takes the instrument record in p1 and writes the catalogue's answer for it to p2; both are
// required.
int CStudyCalcModule::IndGetCountInline(ZQ_WPARAM p1, ZQ_LPARAM p2)
{
    if (!p1 || !p2)
        return 1;
    writeInt<int32_t>(
        p2, m_catalogue.FindIndicatorInDataPointArrayByCoreStruct(record<const coreNameInstrument>(p1)));
    return 0;
}

int CStudyCalcModule::IndGetIcon(ZQ_WPARAM p1, ZQ_LPARAM)
{
    auto* icon = record<indIconData>(p1);
    if (!icon)
        return 0;
    const QByteArray bytes = Common::ResourcePng(QStringLiteral(":/indicators.png"));
    icon->status = 0;
    unsigned char* target = icon->buffer;
    // On input capacity is the room in the buffer, on output the number of bytes copied. With a
    // 900-byte picture, 4096 becomes 900; a capacity of 512 copies nothing and stays 512, and
    // status is 0 either way.
    if (target && icon->capacity >= bytes.size()) {
        std::memcpy(target, bytes.constData(), size_t(bytes.size()));
        icon->capacity = int32_t(bytes.size());
    }
    return 0;
}

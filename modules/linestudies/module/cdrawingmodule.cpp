/*
 * Answers messages about drawing objects and owns those objects. The constructor fills a message
 * table whose rows turn the two raw message words into records, and a row about an object looks it
 * up in m_objects before acting on it. CreateObject adds to that list, DeleteObject removes from
 * it, and OnStopModule deletes what is left. An object marked as calculating is not deleted at
 * once: the call that is still using it deletes it at its end. The defaults file is opened by
 * getDefaultXml and closed by saveDefaultXml, which belong together as a pair.
 */
#include "modules/linestudies/module/cdrawingmodule.h"

#include "api/alertrecords.h"
#include "api/dataitemmessages.h"
#include "api/dataitemrecords.h"
#include "api/folderrecords.h"
#include "api/mainwindowmessages.h"
#include "api/mainwindowrecords.h"
#include "api/propertymessages.h"
#include "api/propertyrecords.h"
#include "api/undomessages.h"
#include "api/undorecords.h"
#include "api/xmlrecords.h"
#include "common/text/fixedcopy.h"
#include "common/utf16/fixedutf16.h"
#include "framework/l10n/ctranslatemanager.h"
#include "framework/module/componentname.h"
#include "framework/wrappers/ccoremodulewrapper.h"
#include "framework/xml/cxmlworkdata.h"
#include "gui/models/standardmodels.h"
#include "modules/linestudies/api/drawingrecords.h"
#include "modules/linestudies/hline/clshline.h"
#include "modules/linestudies/module/eventdeletels.h"
#include "modules/linestudies/objects/cbaseclassls.h"
#include "modules/linestudies/pages/linestudiespropertyproviderfactory.h"
#include "modules/linestudies/trendline/clsline.h"

#include <QCoreApplication>
#include <QDir>
#include <QMessageBox>
#include <QWidget>

#include <algorithm>
#include <cstring>
#include <memory>

namespace {
// The largest picture getPictureLS copies into an entry; it must not exceed the size of the
// entry's picture field.
constexpr int kPictureBytes = 1000;

// The cast checks nothing: the message number alone decides which record type the word is taken
// for. A null word stays a null pointer.
template <class T> T* record(ZQ_WPARAM p)
{
    return reinterpret_cast<T*>(p);
}
} // namespace

CDrawingModule::CDrawingModule()
{
    using P1 = ZQ_WPARAM;
    using P2 = ZQ_LPARAM;
    // Each row finds its object first: a pointer that is not one of ours is never used.
    const auto object = [this](unsigned message, void (*act)(CBaseClassLS*, P2)) {
        // The action is a plain function pointer, so it works only with the object and the second
        // word. The answer is 0 whether or not the object was found.
        return MessageTable::Row { message, [this, act](P1 p1, P2 p2) {
                                      if (CBaseClassLS* found = find(p1))
                                          act(found, p2);
                                      return 0;
                                  } };
    };
    // The alert list names the object in its request's second word.
    const auto alert = [this](unsigned message, void (*act)(CBaseClassLS*, alertItem*)) {
        return MessageTable::Row { message,
            [this, act](P1 p1, P2) {
                auto* request = record<alertItem>(p1);
                if (CBaseClassLS* found = request ? find(reinterpret_cast<P1>(request->object)) : nullptr)
                    act(found, request);
                return 0;
            } };
    };
    const MessageTable::Row rows[] = {
        { CORE_LOAD_REQUEST, [this](P1 p1, P2 p2) { return Serialize(p1, record<coreSzNode>(p2), 1); } },
        { CORE_SAVE_REQUEST, [this](P1 p1, P2 p2) { return Serialize(p1, record<coreSzNode>(p2), 0); } },
        { CORE_CP_COPY_OBJECT, [this](P1 p1, P2) { return CopyObject(record<coreCopyObject>(p1)); } },
        { CORE_CP_PASTE_OBJECT,
            [this](P1 p1, P2 p2) {
                return PasteObject(record<coreCopyObject>(p1), record<lsListControlPoints>(p2));
            } },
        { CORE_UNDO_START, [this](P1 p1, P2) { return UndoStart(record<coreUndoStart>(p1)); } },
        { CORE_UNDO_COPY,
            [this](P1 p1, P2) {
                if (auto* item = record<coreUndoAtom>(p1))
                    if (CBaseClassLS* found = find(reinterpret_cast<P1>(item->m_object)))
                        found->writeUndo(item->serializer, nullptr);
                return 0;
            } },
        { CORE_UNDO_PASTE,
            [this](P1 p1, P2) {
                if (auto* item = record<coreUndoAtom>(p1))
                    if (CBaseClassLS* found = find(reinterpret_cast<P1>(item->m_object)))
                        found->readUndo(item->serializer);
                return 0;
            } },
        { CORE_SHOW_PROPERTY_DIALOG, [this](P1 p1, P2) { return ShowPropertyDialog(p1); } },
        { LS_CREATE_OBJECT, [this](P1 p1, P2) { return CreateObject(record<lsCreateRecord>(p1)); } },
        { LS_DELETE_OBJECT, [this](P1 p1, P2) { return DeleteObject(p1); } },
        object(LS_GET_COUNT_CONTROL_POINT,
            [](CBaseClassLS* o, P2 p2) {
                if (p2)
                    *record<int32_t>(p2) = o->getCountCP();
            }),
        object(LS_GET_COUNT_SHAPE,
            [](CBaseClassLS* o, P2 p2) {
                if (p2)
                    *record<int32_t>(p2) = o->getCountShapes();
            }),
        object(LS_GET_COUNT_OUT_SHAPE,
            [](CBaseClassLS* o, P2 p2) { o->getCountOutShape(record<lsSizeOutShape>(p2)); }),
        { LS_GET_COUNT_LINE_STUDIES, [this](P1 p1, P2) { return CountKinds(record<lsKindList>(p1)); } },
        { LS_GET_LIST_LINE_STUDIES, [this](P1 p1, P2) { return ListKinds(record<lsKindList>(p1)); } },
        object(LS_REBINED, [](CBaseClassLS* o, P2 p2) { o->reBined(record<lsReBined>(p2)); }),
        object(LS_GET_LIST_CONTROL_POINTER,
            [](CBaseClassLS* o, P2 p2) {
                o->getCPShape(record<lsControlPointsShapes>(p2));
                // Asked after getCPShape, so an object that becomes ready through that call has
                // its properties enabled in the same message.
                if (o->IsReady())
                    o->SetPropertyEnable(true);
            }),
        object(LS_UPDATE, [](CBaseClassLS* o, P2 p2) { o->updateLS(record<lsControlPointsShapes>(p2)); }),
        { LS_GET_CALC_FUNCTION,
            [this](P1 p1, P2 p2) {
                // The callback receives the object pointer anew at each call and looks it up
                // again, so it may still be called after the object has gone; the lookup then
                // fails and nothing happens.
                if (find(p1) && p2)
                    *record<lsCalcCallback>(p2) = &CDrawingModule::CalcFunction;
                return 0;
            } },
        object(LS_GET_NAME, [](CBaseClassLS* o, P2 p2) { o->getNameLS(record<lsName>(p2)); }),
        { LS_FOCUS,
            [this](P1 p1, P2) {
                auto* focus = record<lsFocus>(p1);
                if (CBaseClassLS* found = focus ? find(reinterpret_cast<P1>(focus->object)) : nullptr)
                    found->setFocus(focus->focus != 0, focus->background);
                return 0;
            } },
        object(LS_GET_PRECISION, [](CBaseClassLS* o, P2 p2) { o->getPrecLS(record<int>(p2)); }),
        alert(ALERT_GET_COUNT_ALERTS, [](CBaseClassLS* o, alertItem* r) { o->getCountAlerts(r); }),
        alert(ALERT_GET_LIST_ALERTS, [](CBaseClassLS* o, alertItem* r) { o->getListAlerts(r); }),
        alert(ALERT_RQ_DEL_ALERTS, [](CBaseClassLS* o, alertItem* r) { o->delListAlerts(r); }),
        alert(ALERT_RQ_CHNG_ALERTS, [](CBaseClassLS* o, alertItem* r) { o->changeAlertList(r); }),
        { RMGUI_APPLY_PROPERTY_PAGE, [this](P1 p1, P2) { return ApplyPage(find(p1)); } },
        { PROP_PROPERTY_CHANGE_DATA, [this](P1 p1, P2) { return PropertyChangeData(p1); } },
    };
    for (const MessageTable::Row& row : rows)
        m_messages.Add(row);
}

// Objects still listed were destroyed at stop.
CDrawingModule::~CDrawingModule() = default;

ModuleServices CDrawingModule::Services()
{
    // The colour forms read texts and fonts through these.
    return Model::StandardServices(std::make_shared<LineStudies::LineStudiesPropertyProviderFactory>());
}

int CDrawingModule::DoInitialize(bool)
{
    return 0;
}

int CDrawingModule::OnCreateInterface(ZQ_WPARAM, ZQ_LPARAM)
{
    m_interface = GetSendFunction() ? CCoreModuleWrapper().CoreAddInterface(
                      "LineStudies", "QUORVEL", "zqLineStudies", GetModuleHandle(), this)
                                    : nullptr;
    SetEventInterface(m_interface);
    return 0;
}

int CDrawingModule::OnStartModule()
{
    CCoreModuleWrapper core;
    // Both handles are null until the module starts, so getMainWindow gives null and defaultsPath
    // skips the main window before that.
    m_mainWindowInterface = core.CoreGetInterface("MAINWINDOW", "QUORVEL", "");
    m_alertInterface = core.CoreGetInterface("ZQALERTS", "QUORVEL", "List alerts");
    return 0;
}

int CDrawingModule::OnStopModule()
{
    // Destroying them withdraws their pages from the main window.
    std::vector<CBaseClassLS*> objects;
    // The member list is emptied before the first delete. Destructors send messages, and a message
    // that comes back during the loop then finds no object to use or to delete a second time.
    objects.swap(m_objects);
    for (CBaseClassLS* object : objects)
        delete object;
    return 0;
}

int CDrawingModule::DoReceiveMessageWrap(void*, unsigned message, ZQ_WPARAM p1, ZQ_LPARAM p2)
{
    return m_messages.Answer(message, p1, p2);
}

// Compares addresses and never reads through the given pointer, so a stale or foreign value simply
// gives null. The address has to be that of the CBaseClassLS part, which is what CreateObject
// hands out.
CBaseClassLS* CDrawingModule::find(ZQ_WPARAM object) const
{
    auto* pointer = reinterpret_cast<const void*>(object);
    if (!pointer)
        return nullptr;
    for (CBaseClassLS* listed : m_objects) {
        if (static_cast<const void*>(listed) == pointer)
            return listed;
    }
    return nullptr;
}

int CDrawingModule::CreateObject(lsCreateRecord* request)
{
    if (!request)
        return 1;
    // A kind that fills the whole array has no closing zero, so the length is bounded by the
    // array's size.
    const QByteArray kind(request->kind, int(qstrnlen(request->kind, sizeof request->kind)));
    CBaseClassLS* object = nullptr;
    if (kind == "Horizontal Line")
        object = new CLSHLine(this, request->array, request->areaColor);
    else if (kind == "Line")
        object = new CLSLine(this, request->array, request->areaColor);
    // The chart reads the object field, which stays null.
    if (!object)
        return 1;
    // This pointer is the handle by which later messages name the object.
    request->object = object;
    request->pointCount = object->getCountCP();
    request->shapeCount = object->getCountShapes();
    // From here on find accepts the pointer, and the module owns the object.
    m_objects.push_back(object);
    return 0;
}

int CDrawingModule::DeleteObject(ZQ_WPARAM pointer)
{
    CBaseClassLS* object = find(pointer);
    if (!object)
        return 0;
    // Taken off the list first, so that messages set off by the destructor, or sent while the
    // deletion is waiting, no longer find the object.
    m_objects.erase(std::find(m_objects.begin(), m_objects.end(), object));
    // A busy object is still in use further up the call stack, by CalcFunction or
    // ShowPropertyDialog. It is no longer listed, so that caller, which holds the pointer, has to
    // delete it.
    if (object->isCalculating())
        object->setDeletePending();
    else
        delete object;
    return 0;
}

void CDrawingModule::CalcFunction(void* pointer, unsigned code)
{
    // The callback is static and gets no module, so it takes the running one; a null or unknown
    // pointer ends the call here.
    auto* module = static_cast<CDrawingModule*>(GetModule());
    CBaseClassLS* object = module ? module->find(reinterpret_cast<ZQ_WPARAM>(pointer)) : nullptr;
    if (!object)
        return;
    // A DeleteObject call that comes from inside calculat then only marks the object, whose code
    // is still running.
    object->setCalculating(true);
    // Exceptions end here and are logged. The core that called does not see them, and the code
    // below still runs, so the busy mark is cleared or the waiting deletion is carried out.
    try {
        object->calculat(code);
    } catch (...) {
        module->ShowLogInfo(LogTypeError, LogLevel5, QStringLiteral("CDrawingModule::CalcFunction"));
    }
    if (object->isDeletePending())
        delete object;
    else
        object->setCalculating(false);
}

int CDrawingModule::Serialize(ZQ_WPARAM pointer, coreSzNode* node, int mode)
{
    CBaseClassLS* object = find(pointer);
    if (!object || !node)
        return 0;
    // The work data lives on the stack for this one call, so the object must not keep its address.
    CXMLWorkData work(GetCoreHandle(), node->serializer, node->node, GetSendFunction());
    // Mode 1, which the load request passes, reads; any other value writes.
    object->serializeLS(&work, mode == 1 ? FormLoad : FormSave);
    return 0;
}

int CDrawingModule::CopyObject(coreCopyObject* request)
{
    CBaseClassLS* object = request ? find(reinterpret_cast<ZQ_WPARAM>(request->item)) : nullptr;
    if (!object)
        return 0;
    // An unknown object is answered with 0 above, while -1 says that the object exists but there
    // is nothing to write it with.
    if (!GetSendFunction() || !request->node.serializer)
        return -1;
    CXMLWorkData work(GetCoreHandle(), request->node.serializer, request->node.node, GetSendFunction());
    object->copyLS(&work);
    return 0;
}

int CDrawingModule::PasteObject(coreCopyObject* request, lsListControlPoints* points)
{
    CBaseClassLS* object = request ? find(reinterpret_cast<ZQ_WPARAM>(request->item)) : nullptr;
    if (!object)
        return 0;
    if (!GetSendFunction() || !request->node.serializer)
        return -1;
    CXMLWorkData work(GetCoreHandle(), request->node.serializer, request->node.node, GetSendFunction());
    // The points come straight from the second message word and may be null.
    object->pasteLS(&work, points);
    return 0;
}

int CDrawingModule::UndoStart(coreUndoStart* request)
{
    if (!request)
        return 0;
    if (CBaseClassLS* object = find(reinterpret_cast<ZQ_WPARAM>(request->ownerObject)))
        object->readUndo(request->serializer);
    // Called even when the owner object is no longer listed, so the undo step is closed in that
    // case too.
    CCoreModuleWrapper().CoreUndoStop(request->record);
    return 0;
}

int CDrawingModule::ShowPropertyDialog(ZQ_WPARAM p1)
{
    auto* request = record<lsPropertyDialog>(p1);
    // A request is taken only when it names this module's own interface. If none was registered,
    // m_interface is null and no dialog opens.
    if (!request || !m_interface || request->drawingInterface != m_interface)
        return 0;
    CBaseClassLS* object = find(reinterpret_cast<ZQ_WPARAM>(request->object));
    if (!object)
        return 0;
    // A delete that arrives while the modal form is up waits until the form has closed, as one
    // during a calculation does.
    const bool busy = object->isCalculating();
    object->setCalculating(true);
    object->ShowPropertyDialog(request->window);
    // The object was already marked when the dialog opened, so an outer call is still using it.
    // That outer call clears the mark or deletes the object; doing it here would pull the object
    // away from under it.
    if (busy)
        return 0;
    if (object->isDeletePending())
        delete object;
    else
        object->setCalculating(false);
    return 0;
}

int CDrawingModule::ApplyPage(CBaseClassLS* object)
{
    if (!object)
        return 0;
    if (object->IsReady()) {
        object->ApplyPropertyPage();
        return 0;
    }
    // An object that is not ready does not take the page's values; its own current values are
    // filled in before the warning comes up.
    object->FillPropertiesByCurrentValues();
    // getMainWindow may give null, and the box then has no parent. The object must not be used
    // after exec, because the box runs its own event loop and a message that deletes the object
    // can arrive in it.
    QMessageBox box(QMessageBox::Warning, tr("C0071Warn"), tr("LS0200"), QMessageBox::Ok, getMainWindow());
    box.exec();
    return 0;
}

int CDrawingModule::PropertyChangeData(ZQ_WPARAM p1)
{
    auto* change = record<PROPERTY_CHANGE>(p1);
    CBaseClassLS* object = change ? find(reinterpret_cast<ZQ_WPARAM>(change->object)) : nullptr;
    if (!object)
        return 0;
    // Any action other than 1 means that the page is going: the object is told so and no values
    // are taken over.
    if (change->action != 1) {
        object->setPropertyPageOpen(false);
        object->isDelProperty();
        return 0;
    }
    // The page's values are copied only into a ready object. For one that is not ready, ApplyPage
    // refills the properties and shows the warning.
    if (object->IsReady() && change->page)
        object->CopyPage(*change->page);
    return ApplyPage(object);
}

// Only the horizontal line is offered.
int CDrawingModule::CountKinds(lsKindList* list)
{
    // Any other filter leaves the count as the caller set it.
    if (list && list->filter == 0)
        list->count = 1;
    return 0;
}

int CDrawingModule::ListKinds(lsKindList* list)
{
    if (!list || list->count < 1)
        return 0;
    // One entry is filled, matching the count from CountKinds, and further entries stay untouched.
    // The title is translated, but the name must stay as it is, because CreateObject compares the
    // kind with exactly this text.
    if (list->filter == 0 && list->entries)
        getPictureLS(list->entries[0], tr("C0020HLine"), QStringLiteral("Horizontal Line"),
            QStringLiteral("hLine.png"), false);
    return 1;
}

void CDrawingModule::getPictureLS(
    lsName& entry, const QString& title, const QString& name, const QString& picture, bool flag) const
{
    // The capacity is given in UTF-16 units, not in bytes, and a longer title is cut.
    Common::SetFixedUtf16Text(
        entry.title, sizeof(entry.title) / sizeof(char16_t), title, Common::FixedOverflow::Cut);
    // Cleared first, so that no bytes of an earlier, longer name remain behind the new one.
    std::memset(entry.name, 0, sizeof entry.name);
    Common::CopyFixed(entry.name, name.toLatin1().constData());
    entry.flag = flag ? 1 : 0;
    const QByteArray bytes = Common::ResourcePng(QStringLiteral(":/") + picture);
    std::memset(entry.picture, 0, sizeof entry.picture);
    // A picture is copied whole or not at all: 1000 bytes still fit, while 1001 bytes give size 0
    // and a zeroed field. Part of a PNG would be of no use to the reader.
    if (bytes.isEmpty() || bytes.size() > kPictureBytes) {
        entry.pictureSize = 0;
        return;
    }
    entry.pictureSize = int32_t(bytes.size());
    std::memcpy(entry.picture, bytes.constData(), size_t(bytes.size()));
}

// Tries the user folder of the main window first and the user configuration folder second. The
// layouts differ: a user folder /u gives /u/etc/LSModule.qvd, while a configuration folder /c
// gives /c/LSModule.qvd.
QString CDrawingModule::defaultsPath() const
{
    QString folder;
    if (m_mainWindowInterface && GetSendFunction()) {
        std::vector<char16_t> buffer(kMwiUserDirBytes / sizeof(char16_t), 0);
        // Any answer other than 0 leaves the folder empty, which leads on to the configuration
        // folder.
        if (GetSendFunction()(
                m_mainWindowInterface, MWI_GET_USER_DIR, reinterpret_cast<ZQ_WPARAM>(buffer.data()), 0)
            == 0) {
            // fromUtf16 reads up to a zero, so the last unit is set to zero in case the answer
            // filled the whole buffer.
            buffer.back() = 0;
            folder = QString::fromUtf16(buffer.data());
        }
    }
    if (folder.isEmpty() && GetSendFunction()) {
        const QString conf = CCoreModuleWrapper().GetTypeFolder(ZqFoldUserConf);
        if (!conf.isEmpty())
            return QDir::isRelativePath(conf) ? QString() : conf + QStringLiteral("/LSModule.qvd");
    }
    // An empty or relative folder would put the file at the root or in the working folder.
    if (folder.isEmpty() || QDir::isRelativePath(folder))
        return QString();
    return folder + QStringLiteral("/etc/LSModule.qvd");
}

// Opens the defaults file at its DefaultParameterLS node. The caller owns the result and has to
// pass it to saveDefaultXml, which stops the serializer started here; null means that there is no
// usable path or that the start failed.
CXMLWorkData* CDrawingModule::getDefaultXml() const
{
    const QString path = defaultsPath();
    if (path.isEmpty())
        return nullptr;
    // An over-long path is refused, never cut.
    void* serializer = CCoreModuleWrapper().CoreSzStart(path);
    if (!serializer)
        return nullptr;
    return new CXMLWorkData(GetCoreHandle(), serializer, "DefaultParameterLS", GetSendFunction());
}

void CDrawingModule::saveDefaultXml(CXMLWorkData* work) const
{
    if (!work)
        return;
    coreSzNode node {};
    // The serializer handle is held by the work data, so it is read out before the delete below.
    work->fillNodeData(node);
    CCoreModuleWrapper().CoreSzStop(node.serializer);
    // The call takes ownership, so the caller's pointer is dead afterwards. Null is ignored above,
    // which allows a failed getDefaultXml result to be passed on.
    delete work;
}

void CDrawingModule::postDelete(const coreDelLsFromModule& record)
{
    // postEvent returns at once and takes over the event, which holds its own copy of the record.
    // The caller's record may go before the event loop delivers the request.
    QCoreApplication::postEvent(
        &m_deleteReceiver, new events::EventDeleteLs(object_receiver::ReceiverForDelLs::kEventType, record));
}

QWidget* CDrawingModule::getMainWindow() const
{
    QWidget* window = nullptr;
    // The receiver writes the window pointer to the address given in the first word. With an
    // answer other than 0, whatever was written there is ignored.
    if (!m_mainWindowInterface || !GetSendFunction()
        || GetSendFunction()(
               m_mainWindowInterface, MWI_GET_WINDOW_HANDLE, reinterpret_cast<ZQ_WPARAM>(&window), 0)
            != 0)
        return nullptr;
    return window;
}

/*
 * Declares the module that connects the framework with the drawing objects. It is a CModule, which
 * receives the messages, and at the same time the LineStudiesContext through which objects reach
 * texts, log, core and defaults. Most of the context is answered by forwarding to the CModule
 * base. The list of objects is the shared state: lookups, deletions and the static recalculation
 * callback all depend on it.
 */
#pragma once

#include "framework/module/cmodule.h"
#include "framework/module/messagetable.h"
#include "modules/linestudies/context/linestudiescontext.h"
#include "modules/linestudies/module/drawingdefaulttranslations.h"
#include "modules/linestudies/module/receiverfordells.h"

#include <QString>

#include <vector>

class CBaseClassLS;
class CXMLWorkData;
class QWidget;
struct coreCopyObject;
struct coreSzNode;
struct coreUndoStart;
struct lsListControlPoints;
struct lsCreateRecord;
struct lsKindList;
struct lsName;

// The drawing tools module: creates drawing objects by kind name, keeps the live ones and
// routes every message about an object to it.
class CDrawingModule : public CModule, public LineStudiesContext
{
public:
    CDrawingModule();
    ~CDrawingModule() override;

    static constexpr ModuleMetadata Metadata { "CDrawingModule", "Ovmar.LineStudies module",
        "LineStudy Vantor module", 2, 4, 2, 85, "CTranslateLS", ModuleMetadata::ZoneAtInitialize,
        kDrawingTranslations, &kDrawingTranslationCount };

    ModuleServices Services() override;
    int DoInitialize(bool full) override;
    int OnCreateInterface(ZQ_WPARAM argc, ZQ_LPARAM argv) override;
    int OnStartModule() override;
    int OnStopModule() override;
    int DoReceiveMessageWrap(void* object, unsigned message, ZQ_WPARAM p1, ZQ_LPARAM p2) override;

    // The core's recalculation callback of every object registered on a series.
    static void CalcFunction(void* object, unsigned code);
    // Keeps a time positive: 0 and -5 both give 1, while 1700000000 is returned unchanged.
    static long long GetTimeT(long long t) { return t > 0 ? t : 1; }

    // The line studies context, over the module's own state and the framework's.
    QString tr(const char* key, const char* comment = nullptr) const override
    {
        // The base class has to be named here, because a plain tr would call this override again
        // without end.
        return CModule::tr(key, comment);
    }
    QString tr(const QString& key, const QString& comment = QString()) const override
    {
        return CModule::tr(key, comment);
    }
    // The context's log is the module's own.
    void ShowLogInfo(coreLogMsgType type, coreLogMsgLevel level, const QString& text) override
    {
        CModule::ShowLogInfo(type, level, text);
    }
    ZQ_SEND_MESSAGE GetSendFunction() const override { return CModule::GetSendFunction(); }
    void* GetCoreHandle() const override { return CModule::GetCoreHandle(); }
    using CModule::GetProvider;
    // Declaring this override hides the GetProvider of CModule, which the using declaration above
    // makes visible again.
    std::shared_ptr<BaseModuleProvider> GetProvider(ProviderTypes kind) const override
    {
        return CModule::GetProvider(kind);
    }
    void getPictureLS(lsName& entry, const QString& title, const QString& name, const QString& picture,
        bool flag) const override;
    CXMLWorkData* getDefaultXml() const override;
    void saveDefaultXml(CXMLWorkData* work) const override;
    void postDelete(const coreDelLsFromModule& record) override;
    // The path of the defaults file; empty when no safe one is known.
    QString defaultsPath() const;
    QWidget* getMainWindow() const;

    void* interfaceHandle() const override { return m_interface; }
    void* mainWindowInterface() const { return m_mainWindowInterface; }
    void* alertInterface() const override { return m_alertInterface; }
    object_receiver::ReceiverForDelLs& deleteReceiver() { return m_deleteReceiver; }
    // This is the live list, not a copy. Creating or deleting an object changes it, so a loop over
    // it must do neither.
    const std::vector<CBaseClassLS*>& objects() const { return m_objects; }
    CBaseClassLS* find(ZQ_WPARAM object) const;

private:
    int CreateObject(lsCreateRecord* record);
    int DeleteObject(ZQ_WPARAM object);
    int Serialize(ZQ_WPARAM object, coreSzNode* node, int mode);
    int CopyObject(coreCopyObject* request);
    int PasteObject(coreCopyObject* request, lsListControlPoints* points);
    int UndoStart(coreUndoStart* request);
    int ApplyPage(CBaseClassLS* object);
    int CountKinds(lsKindList* list);
    int ListKinds(lsKindList* list);
    int PropertyChangeData(ZQ_WPARAM p1);
    int ShowPropertyDialog(ZQ_WPARAM p1);

    // Stays null when there is no send function; property dialog requests are compared with it.
    void* m_interface = nullptr;
    // This handle and the next are looked up in OnStartModule.
    void* m_mainWindowInterface = nullptr;
    void* m_alertInterface = nullptr;
    // The pointers are raw but owned. A pointer leaves the list before its object is deleted,
    // which is what makes a successful find mean a living object.
    std::vector<CBaseClassLS*> m_objects;
    // Destroyed with the module, and Qt then drops the events still waiting for it.
    object_receiver::ReceiverForDelLs m_deleteReceiver;
    MessageTable m_messages;
};

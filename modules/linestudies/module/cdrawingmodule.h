#pragma once

#include "framework/module/cmodule.h"
#include "framework/module/messagetable.h"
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
class CDrawingModule : public CModule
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
    static long long GetTimeT(long long t) { return t > 0 ? t : 1; }

    void getPictureLS(
        lsName& entry, const QString& title, const QString& name, const QString& picture, bool flag) const;
    // The defaults document, or null; saveDefaultXml writes, closes and deletes it.
    CXMLWorkData* getDefaultXml() const;
    void saveDefaultXml(CXMLWorkData* work) const;
    // The path of the defaults file; empty when no safe one is known.
    QString defaultsPath() const;
    QWidget* getMainWindow() const;

    void* interfaceHandle() const { return m_interface; }
    void* mainWindowInterface() const { return m_mainWindowInterface; }
    // Null unless another module registered the alert list.
    void* alertInterface() const { return m_alertInterface; }
    object_receiver::ReceiverForDelLs& deleteReceiver() { return m_deleteReceiver; }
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

    void* m_interface = nullptr;
    void* m_mainWindowInterface = nullptr;
    void* m_alertInterface = nullptr;
    std::vector<CBaseClassLS*> m_objects;
    object_receiver::ReceiverForDelLs m_deleteReceiver;
    MessageTable m_messages;
};

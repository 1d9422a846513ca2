#pragma once

#include "api/brandingrecords.h"
#include "api/configrecords.h"
#include "api/corerecords.h"
#include "api/dataitemrecords.h"
#include "api/folderrecords.h"
#include "api/languagerecords.h"
#include "api/linestudyrecords.h"
#include "api/undorecords.h"
#include "framework/wrappers/cabstractmodulewrapper.h"

#include <QString>

#include <vector>

namespace Common {
class InstrumentsManagerObserver;
}

// The proxy whose target is the core: one method per core message a module uses.
class CCoreModuleWrapper : public CAbstractModuleWrapper
{
public:
    // Interface registry.
    bool CoreGetInterfaceCount(coreInterfaceData& query) const;
    bool CoreGetInterface(coreInterfaceData& query) const;
    void* CoreGetInterface(const coreNameInterface& query) const;
    void* CoreGetInterface(const char* type, const char* provider, const char* name) const;
    void* CoreAddInterface(const coreAddInterface& record) const;
    void* CoreAddInterface(
        const char* type, const char* provider, const char* name, void* module, void* object) const;
    bool CoreGetInfoInterface(void* handle, coreNameInterface& out) const;
    // Every interface of the type, in registration order.
    std::vector<void*> GetInterfaces(const char* type = "Windowcomponent") const;
    bool SendBroadcastMessage(unsigned message, ZQ_WPARAM p1, ZQ_LPARAM p2) const;
    bool CoreBroadcastMessage(unsigned message, ZQ_WPARAM p1, ZQ_LPARAM p2) const;

    // The core's instruments manager.
    bool SubscribeOnInstrumentsManager(Common::InstrumentsManagerObserver* observer) const;
    bool UnsubscribeFromInstrumentsManager(Common::InstrumentsManagerObserver* observer) const;

    // Named events.
    void* CoreEventGet(const QString& name) const;
    bool CoreEventSubscribe(const QString& name, void* interface = nullptr, void* object = nullptr) const;
    bool CoreEventUnSubscribe(const QString& name, void* interface = nullptr, void* object = nullptr) const;
    bool CoreEmitEvent(void* event, const ZQEvent& record) const;
    bool CoreEmitEvent(void* event, int code, const char* text, void* data, int length,
        void* interface = nullptr, void* object = nullptr) const;
    bool EmitHighlightActiveInstrument(void* event, const QString& instrument) const;
    int CoreGetCountEventSubscribers(const char* name) const;
    int CoreGetListEventSubscribers(const char* name, int capacity, CORE_OBJECT_SYSTEM* list) const;

    // Data items.
    bool CoreCreateDpaItem(coreDemandsIndicator& request) const;
    void* CoreCreateDpaItem(void* owner, const coreNameInstrument& key) const;
    bool CoreUpdateDpa(void* item, coreTypeUpdateDpa& update) const;
    bool CoreAddWindowComponent(void* object, void* item) const;
    bool CoreDelWindowComponent(void* object, void* item) const;
    bool CoreDelIndicator(const CORE_OBJECT_SYSTEM& system) const;
    bool CoreGetOutDataArray(void* item, coreListCreateData* list) const;
    zqDataPointArray* CoreGetOutDataArray(void* item) const;
    bool CoreGetOutDatarrayByNumber(void* item, coreListCreateData& list) const;
    int CoreGetCountDataArray(void* item) const;
    int CoreGetNeedCountInDataPoint(void* item) const;
    bool CoreAddOwnerDpa(void* item, coreAddOwnerDpa& record) const;
    bool CoreAddOwnerDpa(void* item, zqDataPointArray** arrays, int count) const;
    bool CoreGetDpaDesc(void* item, coreFullNameDpa& description) const;
    bool CoreGetDpaSystemNumber(void* item, int& number) const;
    bool CoreGetNumberPointArray(zqDataPointArray* array, int& number) const;
    bool CoreGetFullnameDpa(void* item, coreFullNamePathDpa& record) const;
    bool CoreGetFullnameDpa(void* item, coreFullNamePathDpa& record, QString& out) const;
    bool CoreRenameDpa(void* item, const coreCreateIndicator& record) const;
    bool CoreRenameDpa(void* item, const coreNameInstrument& key) const;
    bool CoreLoadRequest(void* item, coreSzNode& node) const;
    bool CoreSaveRequest(void* item, coreSzNode& node) const;
    bool CoreSaveRequestDpa(void* item, coreSzNode& node) const;

    // Serializer, undo and game mode.
    void* CoreSzStart(const QString& path) const;
    bool CoreSzStop(void* serializer) const;
    bool CoreCreateUndoStop(void* record) const;
    bool CoreUndoStop(void* record) const;
    bool CoreGameModeOn() const;
    bool CoreGameModeOff() const;
    bool SetCoreGameMode(bool on) const;
    // The input tree of an item and the opening of undo records.
    bool CoreLoadRequestDpa(void* item, coreszNodeDpa& node) const;
    bool CoreCreateUndoStart(coreCreateUndo& record) const;

    // Log, time and start-up facts.
    bool CoreOutToLogfile(char* text, char* source) const;
    int GetDeltaTime() const;
    // The name of the current interface language; "English" when none is marked current.
    QString GetCurrentLanguage() const;
    bool CoreIsProgramFirstRun() const;
    int CoreGetConfigCount() const;
    // The configurations in list order; empty when the core lists none.
    std::vector<coreNameConfig> CoreGetConfigList() const;
    // The current configuration's record; a zeroed record when there is none.
    coreNameConfig GetCurrentConfiguration() const;
    // The items of the current configuration, in load order.
    std::vector<coreNameModuleConfig> CoreGetAllModulesConfig() const;
    // The path of a folder kind; empty when the core does not answer.
    QString GetTypeFolder(ZQ_FOLDERS kind) const;

    // Branding: copies of the core's records of the current brand and language.
    bool CoreGetCustomizeSite(csmWWWData* site) const;
    bool GetProductShortName(QString& out) const;
    bool CoreGetCustomizeName(QString& out) const;
    // The company name; "Quorvel" when the core does not answer.
    QString CoreGetCustomizeName() const;
    // The live-chat link; the maker's site when the core does not answer.
    QString GetChatSupportLink() const;

protected:
    void* InitHandle() const override;
};

/*
 * Declares the class that joins two roles: a framework module that receives messages, and the
 * IndicatorsContext through which indicators reach logging, translation, default parameters and
 * the core. It owns the core wrapper, the catalogue and the list of live indicators. Messages
 * enter at DoReceiveMessageWrap and reach the private handlers through m_messages, while
 * indicators call back through the context overrides.
 */
#pragma once

#include "framework/module/cmodule.h"
#include "framework/module/messagetable.h"
#include "modules/indicators/context/indicatorscontext.h"
#include "modules/indicators/module/indicatortranslations.h"
#include "modules/indicators/module/receiverfordelindicator.h"
#include "modules/indicators/registry/clistindicator.h"
#include "modules/indicators/registry/modulelist.h"

#include <memory>

class CBaseIndicator;
class CCoreModuleWrapper;
class CMainWindowModuleWrapper;
class CXMLWorkData;

// The indicators module: the interface ("ZQINDICATORS", "QUORVEL", "BinIndicators"), the
// catalogue the chart builds its menu from and one calculation object per indicator item.
class CStudyCalcModule : public CModule, public IndicatorsContext
{
public:
    CStudyCalcModule();
    ~CStudyCalcModule() override;

    // The zone name is longer than the descriptor's field: it fills it with no terminator.
    static constexpr ModuleMetadata Metadata { "CStudyCalcModule", "Quorvel.Indicators module",
        "List of basic indicators", 2, 4, 2, 87, "CTranslateZqIndicators", ModuleMetadata::ZoneAtInitialize,
        kIndicatorTranslations, &kIndicatorTranslationCount };

    ModuleServices Services() override;
    int DoInitialize(bool first) override;
    int OnCreateInterface(ZQ_WPARAM p1, ZQ_LPARAM p2) override;
    int OnStartModule() override;
    int OnLanguageChanged() override;
    int DoReceiveMessageWrap(void* object, unsigned message, ZQ_WPARAM p1, ZQ_LPARAM p2) override;

    // The indicators context, over the module's own state and the framework's.
    QString tr(const char* key, const char* comment = nullptr) const override
    {
        return CModule::tr(key, comment);
    }
    using CModule::tr;
    // These overrides connect the context's interface to the CModule functions of the same name.
    // The CModule qualifier is required, as an unqualified call would find the override itself and
    // recurse without end.
    ZQ_SEND_MESSAGE GetSendFunction() const override { return CModule::GetSendFunction(); }
    void* GetCoreHandle() const override { return CModule::GetCoreHandle(); }
    void* GetEventInterface() const override { return CModule::GetEventInterface(); }
    using CModule::GetProvider;
    std::shared_ptr<BaseModuleProvider> GetProvider(ProviderTypes kind) const override
    {
        return CModule::GetProvider(kind);
    }
    // Has to be paired with saveDefaultXml, which ends the serializer and deletes the accessor.
    CXMLWorkData* getDefaultXml() override;
    void saveDefaultXml(CXMLWorkData* xml) override;
    int SendLogMessage(char* text);
    void LogError(const QString& text) override;
    void PostDelete(void* item) override;

    // The module keeps ownership; the pointer is valid as long as the module is.
    CCoreModuleWrapper* GetCoreModuleWrapper() const override { return m_core.get(); }
    CMainWindowModuleWrapper* GetMainWindowModuleWrapper() const override
    {
        return m_mainWindowWrapper.get();
    }
    // Null until OnStartModule has looked the interface up.
    void* GetTransportInterface() const override { return m_transport; }
    // The last value CoreSystemIsLoading received, or 0 before the first one.
    int GetSystemLoadingState() const override { return m_systemLoading; }
    object_receiver::ReceiverForDelIndicator& GetDeletionReceiver() { return *m_receiver; }
    Indicators::ModuleList& GetCatalogue() { return m_catalogue; }
    CListIndicator& GetIndicators() { return m_list; }

private:
    CBaseIndicator* Ours(ZQ_WPARAM object) const;
    void FillNames();

    // Handlers share one signature so that the table can hold them. What p1 and p2 mean, an
    // object, a record or the address of a result, differs by message, and so does the meaning of
    // the returned int.
    int CoreLoadRequest(ZQ_WPARAM p1, ZQ_LPARAM p2);
    int CoreSaveRequest(ZQ_WPARAM p1, ZQ_LPARAM p2);
    int CoreCreateIndicatorObject(ZQ_WPARAM p1, ZQ_LPARAM p2);
    int CoreGetItemKind(ZQ_WPARAM p1, ZQ_LPARAM p2);
    int CoreGetOutDatArray(ZQ_WPARAM p1, ZQ_LPARAM p2);
    int CoreGetCountDatArray(ZQ_WPARAM p1, ZQ_LPARAM p2);
    int CoreGetNeedCountInDataPoint(ZQ_WPARAM p1, ZQ_LPARAM p2);
    int CoreAddOwnerDPA(ZQ_WPARAM p1, ZQ_LPARAM p2);
    int CoreDeleteIndicatorObject(ZQ_WPARAM p1, ZQ_LPARAM p2);
    int CoreGetIndicatorLinksCount(ZQ_WPARAM p1, ZQ_LPARAM p2);
    int CoreGetIndicatorLinks(ZQ_WPARAM p1, ZQ_LPARAM p2);
    int CoreDPAGetHorizontalLine(ZQ_WPARAM p1, ZQ_LPARAM p2);
    int CoreSystemIsLoading(ZQ_WPARAM p1, ZQ_LPARAM p2);
    int CoreInicIndicatorObject(ZQ_WPARAM p1, ZQ_LPARAM p2);
    int CoreCopySymbol(ZQ_WPARAM p1, ZQ_LPARAM p2);
    int CoreCPCopyObject(ZQ_WPARAM p1, ZQ_LPARAM p2);
    int CoreUndoStart(ZQ_WPARAM p1, ZQ_LPARAM p2);
    int CoreCopyFromUndo(ZQ_WPARAM p1, ZQ_LPARAM p2);
    int CorePasteFromUndo(ZQ_WPARAM p1, ZQ_LPARAM p2);
    int CoreShowDlgPropertyData(ZQ_WPARAM p1, ZQ_LPARAM p2);
    int CoreGetIndParamsString(ZQ_WPARAM p1, ZQ_LPARAM p2);
    int ShowModuleProperty(ZQ_WPARAM p1, ZQ_LPARAM p2);
    int CoreSaveDesktop(ZQ_WPARAM p1, ZQ_LPARAM p2);
    int CoreLoadDesktop(ZQ_WPARAM p1, ZQ_LPARAM p2);
    int IndGetCountIndicators(ZQ_WPARAM p1, ZQ_LPARAM p2);
    int IndGetListIndicators(ZQ_WPARAM p1, ZQ_LPARAM p2);
    int IndGetCountInline(ZQ_WPARAM p1, ZQ_LPARAM p2);
    int IndGetIcon(ZQ_WPARAM p1, ZQ_LPARAM p2);
    int IndGetListUserIndicators(ZQ_WPARAM p1, ZQ_LPARAM p2);
    // Takes the object first and the node second, whichever order the message used.
    int saveLoadReQuest(ZQ_WPARAM object, ZQ_WPARAM node, int load);
    void LogMemo(const char* where, const char* what);

    // Looked up in OnStartModule; getDefaultXml asks this window for the user's folder and copes
    // with null.
    void* m_mainWindow = nullptr;
    void* m_transport = nullptr;
    int m_systemLoading = 0;
    // Declared before m_receiver, which keeps a reference to the wrapper and so has to be
    // destroyed first. Members are destroyed in reverse order of declaration.
    std::unique_ptr<CCoreModuleWrapper> m_core;
    std::unique_ptr<object_receiver::ReceiverForDelIndicator> m_receiver;
    // Must stay above m_list, which is constructed with a reference to it and uses it to find
    // types and names.
    Indicators::ModuleList m_catalogue;
    // Owns the indicators: destroying the list deletes those still in it, while the catalogue and
    // core wrapper declared above still exist.
    CListIndicator m_list;
    std::unique_ptr<CMainWindowModuleWrapper> m_mainWindowWrapper;
    MessageTable m_messages;
};

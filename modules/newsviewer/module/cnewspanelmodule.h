/*
 * Declares the object that stands between the host, the core and the news panels. Host messages
 * enter through DoReceiveMessageWrap and the message table, core events through DoCoreReciveEvent,
 * and both work on the two collections kept here, the panels and the indicators. The panels reach
 * back through the NewsViewerContext overrides for texts, providers, wrappers and the event
 * handle. OnStartModule has to run before that handle is usable.
 */
#pragma once

#include "framework/module/cmodule.h"
#include "framework/module/messagetable.h"
#include "framework/proxies/cnewsfeedmodulewrapper.h"
#include "framework/proxies/graphmodulewrapper.h"
#include "framework/wrappers/ccoremodulewrapper.h"
#include "modules/newsviewer/context/newsviewercontext.h"
#include "modules/newsviewer/module/newspaneltranslations.h"

#include <QObject>
#include <QPointer>
#include <QString>

#include <map>
#include <memory>
#include <vector>

namespace Common {
class CommonInstrument;
}
namespace Components {
class NewsFinanceIndicator;
class NewsPanel;
} // namespace Components
struct coreInfoCreateIndicator;
struct coreNameInstrument;
struct iconComponent;
struct zqwcCreateComponent;
struct zqwcNameCompUnicode;

// The news-on-chart viewer: the window component ("Windowcomponent", "QUORVEL", "NewsPanel") that
// lists beside a chart the titles of the chart's news series, and the news series it follows.
class CNewsPanelModule : public QObject, public CModule, public NewsViewerContext
{
    Q_OBJECT
public:
    // The translation count is passed by address because its value is defined in another source
    // file and is no constant expression here.
    static constexpr ModuleMetadata Metadata { "CNewsPanelModule", "Ovmar.NewsFinance module",
        "NewsFinance module", 2, 4, 2, 85, "CTranslateNewsPanel", ModuleMetadata::ZoneAtInitialize,
        kNewsPanelTranslations, &kNewsPanelTranslationCount };

    CNewsPanelModule();
    ~CNewsPanelModule() override;

    static CNewsPanelModule* Instance();

    ModuleServices Services() override;
    int DoInitialize(bool first) override;
    int OnCreateInterface(ZQ_WPARAM argc, ZQ_LPARAM argv) override;
    int OnStartModule() override;
    int DoReceiveMessageWrap(void* object, unsigned message, ZQ_WPARAM p1, ZQ_LPARAM p2) override;
    int DoCoreReciveEvent(const ZQEvent& event) override;

    // The news viewer context, over the module's own state and the framework's.
    QString Translated(const char* key) const override { return CModule::tr(key); }
    ZQ_SEND_MESSAGE GetSendFunction() const override { return CModule::GetSendFunction(); }
    void* GetCoreHandle() const override { return CModule::GetCoreHandle(); }
    using CModule::GetProvider;
    // Declaring this override would by itself hide the other GetProvider forms of CModule, among
    // them the template called as GetProvider<T>(); the using declaration keeps them visible.
    std::shared_ptr<BaseModuleProvider> GetProvider(ProviderTypes kind) const override
    {
        return CModule::GetProvider(kind);
    }
    // The wrappers are members of the module: callers borrow the pointer and must not delete it.
    CCoreModuleWrapper* GetCoreModuleWrapper() override { return &m_core; }
    CNewsfeedModuleWrapper* GetNewsfeedModuleWrapper() override { return &m_news; }
    void* GetSelectNewsEvent() const override { return m_selectNewsEvent; }
    int CurrentLevel() const override;
    std::shared_ptr<Common::CommonInstrument> GetInstrumentByIdentifier(const QString& id) const override;

    GraphModuleWrapper* GetGraphModule();
    Components::NewsPanel* FindViewer(const Components::NewsPanel* panel) const;
    std::shared_ptr<Components::NewsFinanceIndicator> FindIndicator(
        const coreNameInstrument& instrument, const coreNameInstrument& second) const;
    std::shared_ptr<Components::NewsFinanceIndicator> FindIndicator(const void* object) const;

    void AddNewsIndicator(const coreInfoCreateIndicator& info);
    void DeleteNewsIndicator(const coreInfoCreateIndicator& info);
    void ENewsSelectedOnGraph(const ZQEvent& event);
    void FillUnicodeNameComponent(zqwcNameCompUnicode& record) const;

    std::vector<Components::NewsPanel*> Panels() const;
    int IndicatorCount() const { return int(m_indicators.size()); }

public slots:
    void OnLevelChanged(int oldLevel, int newLevel);

private:
    MessageTable BuildMessages();
    // Gives null for a number that is not the address of a live panel.
    Components::NewsPanel* FindPanel(ZQ_WPARAM p1) const;
    void ForgetPanels();
    void ForgetIndicators();
    void DropPanels();
    void DetachPanels(const QString& key);

    int CoreUpdateDpa(ZQ_WPARAM p1);
    int CoreRebuildDpa(ZQ_WPARAM p1, ZQ_LPARAM p2);
    int CoreRenameDpa(ZQ_WPARAM p1);
    int CoreMWindowSessionClose();
    int MWILevelChanged();
    int ZqWindowComponentCreate(zqwcCreateComponent* record);
    int ZqWindowComponentDelete(ZQ_WPARAM p1);
    int ZqWindowComponentResize(ZQ_WPARAM p1);
    int ZqWindowComponentTakeFocus(ZQ_WPARAM p1);
    int ZqWindowComponentShow(ZQ_WPARAM p1);
    int ZqWindowComponentGetUName(zqwcNameCompUnicode* record);
    int ZqWindowComponentShowGraphNews(ZQ_WPARAM p1, ZQ_LPARAM p2);
    int ZqWindowComponentRenameDpa(ZQ_WPARAM p1, ZQ_LPARAM p2);

    // The host's widget tree owns a panel; a panel that goes leaves the list by itself.
    std::vector<QPointer<Components::NewsPanel>> m_panels;
    // Keyed by instrument name, with at most one indicator for a name. Panels share ownership, so
    // erasing an entry ends the indicator only when no panel or running call still holds it.
    std::map<QString, std::shared_ptr<Components::NewsFinanceIndicator>> m_indicators;
    CCoreModuleWrapper m_core;
    CNewsfeedModuleWrapper m_news;
    // Null until OnStartModule has asked the core for it.
    void* m_selectNewsEvent = nullptr;
    // Null until the first call of GetGraphModule.
    std::unique_ptr<GraphModuleWrapper> m_graph;
    // The handlers capture this. As the last member, the table is built after the state they use
    // and destroyed before it.
    MessageTable m_messages;
};

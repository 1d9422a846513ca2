/*
 * Declares the module object that stands between the core and the quote tables. It has two faces:
 * the CModule overrides are the framework's way in, and the QuotesContext overrides let the rows
 * ask about accounts, digits, link states and deals without knowing the module class. Both work on
 * the same private state, which is filled by the start and by events. Pointers and references
 * returned by the getters stay owned by the module.
 */
#pragma once

#include "api/corerecords.h"
#include "framework/module/cmodule.h"
#include "framework/module/messagetable.h"
#include "modules/quotes/context/quotescontext.h"
#include "modules/quotes/module/quotestranslations.h"
#include "modules/quotes/rows/feeddigits.h"
#include "modules/quotes/rows/linkstates.h"

#include <QPointer>
#include <QString>
#include <QWidget>

#include <memory>
#include <vector>

class CCoreModuleWrapper;
struct coreSzNode;
struct zqwcCreateComponent;
struct zqwcNameCompUnicode;

namespace Common {
class CommonInstrument;
class ProcessMemoryInfo;
} // namespace Common

namespace QuotesModule {
class TableComponentInterface;
}

namespace accounts {
class Item;
}

namespace TableGui {
class HighlightManager;
}

// The quotes table module ("Windowcomponent", "QUORVEL", "QuoteVantorTable"): its tables, the
// working dealing accounts and the instrument highlight shared with the other modules.
class CQuotesModule : public CModule, public QuotesContext
{
public:
    using Component = std::shared_ptr<QuotesModule::TableComponentInterface>;
    using Account = std::shared_ptr<accounts::Item>;

    CQuotesModule();
    // Defined in the source file, because destroying the unique pointer to CCoreModuleWrapper
    // needs the complete type and this header only declares it.
    ~CQuotesModule() override;

    static constexpr ModuleMetadata Metadata { "CQuotesModule", "Ovmar.Tables module", "Table module", 2, 4,
        2, 85, "CTranslateTable", ModuleMetadata::ZoneAtLoad, kQuotesTranslations, &kQuotesTranslationCount };

    // The storage service built here calls back into AppendToTables and RemoveFromTables.
    ModuleServices Services() override;
    int DoReceiveMessageWrap(void* object, unsigned message, ZQ_WPARAM p1, ZQ_LPARAM p2) override;
    int DoInitialize(bool full) override;
    int DoCoreReciveEvent(const ZQEvent& event) override;
    int OnCreateInterface(ZQ_WPARAM p1, ZQ_LPARAM p2) override;
    int OnStartModule() override;
    int OnMainWindowLoading() override;
    int OnStopModule() override;

    // The quotes context, over the module's own state and the framework's.
    QString tr(const char* key, const char* comment = nullptr) const override
    {
        // The qualified call reaches the base version; an unqualified one would call this override
        // again without end.
        return CModule::tr(key, comment);
    }
    using CModule::tr;
    ZQ_SEND_MESSAGE GetSendFunction() const override { return CModule::GetSendFunction(); }
    // Null until OnMainWindowLoading has run, and null again once the window is destroyed, because
    // the member is a QPointer. Callers have to test it.
    QWidget* GetMainWindow() const override { return m_mainWindowWidget; }
    accounts::Item* ActiveAccount() const override;
    // True exactly when ActiveAccount returns an account, as both look at the same list.
    bool IsTradingEnabled() const override { return !m_accounts.empty(); }
    bool IsDealingBusy() const override;
    bool IsSimpleDeal() const override;
    bool IsSimpleChange() const override;
    bool IsPositionExists(const char* name) const override;
    void EmitHighlightActiveInstrument(const Common::CommonInstrument* instrument) const override;
    std::shared_ptr<Common::ProcessMemoryInfo> GetProcessMemoryInfo() const override { return m_memory; }
    CCoreModuleWrapper* GetCoreModuleWrapper() const { return m_core.get(); }
    // Empty before the start and after a stop.
    std::shared_ptr<TableGui::HighlightManager> GetHighlightManager() const override
    {
        return m_highlightManager;
    }

    model::FeedDigits& GetFeedDigits() override { return m_feedDigits; }
    model::LinkStates& GetLinkStates() override { return m_linkStates; }

    // A reference to the live list: creating or deleting a table changes it, so a loop that may
    // cause either should take a copy, as the module's own loops do.
    const std::vector<Component>& GetComponents() const { return m_components; }
    const std::vector<Account>& GetAccounts() const { return m_accounts; }
    const std::vector<void*>& GetDealingInterfaces() const { return m_dealingInterfaces; }
    void* GetDealingInterface() const { return m_dealingInterface; }

    // The instrument storage's callbacks.
    void AppendToTables(int index, const std::shared_ptr<Common::CommonInstrument>& instrument);
    void RemoveFromTables(const std::shared_ptr<Common::CommonInstrument>& instrument);

private:
    // The handlers that take a component handle go through this lookup, so an unknown handle ends
    // in an answer of 1.
    Component Find(ZQ_WPARAM handle) const;
    MessageTable BuildMessages();
    void ListDealingInterfaces();
    void ListAccounts();

    // The save flag picks the direction; the load and save messages share this handler.
    int LoadRequest(ZQ_WPARAM p1, ZQ_LPARAM p2, bool save);
    int IsComponentExist(ZQ_WPARAM p1);
    int FillDefaultInstruments(ZQ_WPARAM p1);
    int Create(zqwcCreateComponent* record);
    int Delete(ZQ_WPARAM p1);
    int Resize(ZQ_WPARAM p1);
    int TakeFocus(ZQ_WPARAM p1);
    int Show(ZQ_WPARAM p1);
    int GetUName(zqwcNameCompUnicode* record);
    int OnHighlight(const ZQEvent& event);
    int OnLogin(const ZQEvent& event);
    int OnLogout(const ZQEvent& event);
    int OnLinkState(ZQ_WPARAM p1, ZQ_LPARAM p2);

    // Owns the tables. An entry leaves either through Delete or when the host destroys the view,
    // and the deleter set in Create covers both.
    std::vector<Component> m_components;
    // The order carries meaning: the front entry is the active account.
    std::vector<Account> m_accounts;
    std::unique_ptr<CCoreModuleWrapper> m_core;
    std::shared_ptr<Common::ProcessMemoryInfo> m_memory;
    std::vector<void*> m_dealingInterfaces;
    // Set once the dealing interfaces have been listed; login and logout events are refused before
    // that.
    bool m_dealingListed = false;
    void* m_dealingInterface = nullptr;
    void* m_mainWindowInterface = nullptr;
    // The module's own interface, returned by the core. It identifies the subscriber and also
    // marks the highlight events that this module sent itself.
    void* m_interface = nullptr;
    QPointer<QWidget> m_mainWindowWidget;
    void* m_highlightEvent = nullptr;
    std::shared_ptr<TableGui::HighlightManager> m_highlightManager;
    // Rows connect to the signals of these two objects, so they are held by value and keep one
    // address for the module's life.
    model::FeedDigits m_feedDigits;
    model::LinkStates m_linkStates;
    // True only while the link holds a subscription to its instrument list that the stop has to
    // withdraw.
    bool m_listSubscribed = false;
    // Declared last, so it is built after the state its handlers use and destroyed before it.
    MessageTable m_messages;
};

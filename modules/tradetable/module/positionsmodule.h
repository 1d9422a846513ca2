/*
 * Declares the module as both a framework module and the context that its tables work through. The
 * framework calls the overridden entry points, window messages and events are passed on to the
 * private handlers, and the tables ask back through the context for accounts, instruments and the
 * main window. Both sides share the lists of tables and accounts held here, so a change made by a
 * dealing event is what a table sees at its next query.
 */
#pragma once

#include "framework/module/cmodule.h"
#include "framework/module/messagetable.h"
#include "modules/tradetable/context/tradetablecontext.h"
#include "modules/tradetable/module/tradetabletranslations.h"

#include <QPointer>
#include <QStringList>
#include <QWidget>

#include <memory>
#include <vector>

namespace Common {
class CommonInstrument;
}
namespace accounts {
class Item;
}
namespace components {
class Table;
}
struct zqdDealAccount;
struct zqwcCreateComponent;
struct zqwcNameCompUnicode;

// The trade table module: the window component ("Windowcomponent", "QUORVEL", "TradeTable"),
// its tables, the logged-in dealing accounts and the dealing notices that drive the cards.
class PositionsModule : public CModule, public TradeTableContext
{
public:
    PositionsModule();
    ~PositionsModule() override;

    // The library's module object.
    static PositionsModule* Instance();

    // The zone fills the descriptor's field with no terminator.
    static constexpr ModuleMetadata Metadata { "CPositionsModule", "Ovmar.TradeTable module",
        "Trade Table module", 2, 4, 2, 89, "CTranslateTradeTable", ModuleMetadata::ZoneAtLoad,
        kTradeTableTranslations, &kTradeTableTranslationCount };

    ModuleServices Services() override;
    int DoReceiveMessageWrap(void* object, unsigned message, ZQ_WPARAM p1, ZQ_LPARAM p2) override;
    int DoInitialize(bool first) override;
    int DoCoreReciveEvent(const ZQEvent& event) override;
    int OnCreateInterface(ZQ_WPARAM argc, ZQ_LPARAM argv) override;
    int OnStartModule() override;
    int OnMainWindowLoading() override;
    int OnMainWindowClosing() override;
    int OnStopModule() override;

    // The trade table context, over the module's own state and the framework's.
    QString tr(const char* key, const char* comment = nullptr) const override
    {
        return CModule::tr(key, comment);
    }
    // The context's log is the module's own.
    void ShowLogInfo(coreLogMsgType type, coreLogMsgLevel level, const QString& text) override
    {
        CModule::ShowLogInfo(type, level, text);
    }
    using CModule::GetProvider;
    // Serves the context's lookup with the module's own. The using declaration above keeps the
    // template form callable, which this override would otherwise hide.
    std::shared_ptr<BaseModuleProvider> GetProvider(ProviderTypes kind) const override
    {
        return CModule::GetProvider(kind);
    }
    // Null before the main window is loaded and again once it has been destroyed.
    QWidget* GetMainWindow() const override { return m_mainWindow; }
    std::shared_ptr<accounts::Item> ActiveAccount() const override;
    // True exactly when ActiveAccount() is not null.
    bool IsLogined() const override { return !m_accounts.empty(); }
    QStringList GetInstrumentsAliases() const override;
    std::shared_ptr<Common::CommonInstrument> GetInstrument(const QString& alias) const override;

    void* GetModuleInterface() const { return m_interface; }
    // A reference to the live list: creating or dropping a table changes it, so copy it before
    // calls that may do so.
    const std::vector<std::shared_ptr<components::Table>>& Tables() const { return m_tables; }
    const std::vector<std::shared_ptr<accounts::Item>>& Accounts() const { return m_accounts; }

    void AppendToTables(int index, const std::shared_ptr<Common::CommonInstrument>& instrument);
    void RemoveFromTables(const std::shared_ptr<Common::CommonInstrument>& instrument);
    // A table whose host went first leaves the list without being deleted again.
    void ForgetTable(const components::Table* table);

private:
    void DropTables();
    MessageTable BuildMessages();
    void ReadAccounts();
    void ApplyActiveQuoteMode();
    std::shared_ptr<accounts::Item> FindAccount(void* session) const;
    components::Table* FindTable(ZQ_WPARAM p1) const;

    int ZqWindowComponentCreate(zqwcCreateComponent* record);
    int ZqWindowComponentDelete(ZQ_WPARAM p1);
    int ZqWindowComponentResize(ZQ_WPARAM p1);
    int ZqWindowComponentTakeFocus(ZQ_WPARAM p1);
    int ZqWindowComponentShow(ZQ_WPARAM p1);
    int ZqWindowComponentGetUName(zqwcNameCompUnicode* record);

    int ZqDealingAddAccount(const zqdDealAccount* account);
    int ZqDealingDelAccount(const zqdDealAccount* account);
    int ZqDealingChangeAccount(const zqdDealAccount* account);
    int ZqDealingNotifyTradeTable(const void* data);
    int ZqDealingNotify(const void* data);

    // Each pointer carries a custom deleter, set at creation, that skips the delete when the host
    // has already destroyed the table.
    std::vector<std::shared_ptr<components::Table>> m_tables;
    // Order matters: the front entry is the active account.
    std::vector<std::shared_ptr<accounts::Item>> m_accounts;
    void* m_priceSource = nullptr;
    std::vector<void*> m_dealings;
    // Set once the module starts; true means m_dealings is not empty, which the account handler
    // relies on when it takes the front interface.
    bool m_dealingsFound = false;
    // A guarded pointer: Qt clears it when the window is destroyed, and the module does not own
    // it.
    QPointer<QWidget> m_mainWindow;
    void* m_interface = nullptr;
    // Its rows capture this module; it is declared last, so the other members are ready when it is
    // built.
    MessageTable m_messages;
};

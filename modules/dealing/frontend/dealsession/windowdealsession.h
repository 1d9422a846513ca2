#pragma once

#include "modules/dealing/deal/session/dealsession.h"
#include "modules/dealing/session/deal/dealwire.h"

#include <memory>

class CIdsObject;
namespace ids {
class IdsModuleServices;
}

namespace Deal {

class DealWindow;

// A window's account session as deal execution sees it, and the forms its deals show. The
// session's side of the deals, what goes on the wire, is the session's own (ids::DealWire); this
// side forwards the session's deal answers to the clients, owns both clients and shows the
// messages and confirmations in the window.
class WindowDealSession : public DealSession
{
public:
    // `module` tells the other modules of the deals; it may be null.
    WindowDealSession(CIdsObject* session, DealWindow* window, ids::IdsModuleServices* module);
    ~WindowDealSession() override;

    SessionSignals* Signals() const override { return m_signals.get(); }
    bool SendPacketToDealer(const CIdsPacket& packet) override;
    bool SendXmlPacketToDealer(const Common::CSettingsIO& tree, unsigned subNoteType, int processId) override;
    bool IsInstant() const override;
    bool IsServerSupportFifthSign() const override;
    bool IsServerSupportXagXau() const override;
    bool IsNotInitialized() const override;
    bool IsIdsEnabled() const override;
    bool IsGameMode() const override;
    bool IsDataConnected() const override;
    int GetNextProcessId() override;
    short GetMarketRange() const override;
    int GetCancelDelay() const override;
    const instruments::Item* GetInstrumentForId(int id) const override;
    const instruments::Item* getInstrumentForName(const QByteArray& name) const override;
    bool IsExistPosition(int instrumentId) const override;
    bool GetPosition(int instrumentId, CPositionNlf& out) const override;
    WORK_DEAL_OPEARTION getTypeWorkOperation(const instruments::Item* instrument, double lots) const override;
    bool IsAvailableFundsEnoughForMinLot(const instruments::Item* instrument) const override;
    void SetDefaultLotMultiplier(long long multiplier) override;
    int GetAccountType() const override;
    bool IsTemporaryAccount() const override;
    QString GetFundingLink() const override;
    void RefreshDataServer() override;
    void InstantExecuteProcessed(int processId, int instrumentId) override;
    void CancelRequestInstant(int processId) override;
    void setCancelOperation() override;
    void EmitDealingNotify(DealingRequestTypes kind, const void* record, size_t size) override;
    void ShowMessage(const DealMessage& message) override;
    void ShowConfirmation(ConfirmationForm form, const CChangePosNlf& change, WORK_DEAL_OPEARTION operation,
        std::function<void()> closed = {}) override;
    void PostNotWorkingTime(const QString& text, int code) override;
    void ShowDealDialog(const Properties& properties, const instruments::Item* instrument) override;
    void CloseNotProcessedDealingForms() override;
    void AddLonWaitpriceEvent() override;
    void SetActivePosition(const QString& identifier) override;
    void TimeoutRegisterRequest() override;
    ExInstantClient* GetInstantClient() const override { return m_instant.get(); }
    ExQuoteRequestClient* GetQuoteRequestClient() const override { return m_quote.get(); }
    QString tr(const char* key) const override;

private:
    void ConnectSessionSignals();

    CIdsObject* m_session;
    ids::DealWire m_wire;
    DealWindow* m_window;
    ids::IdsModuleServices* m_module;
    std::unique_ptr<SessionSignals> m_signals;
    std::unique_ptr<ExInstantClient> m_instant;
    std::unique_ptr<ExQuoteRequestClient> m_quote;
};

} // namespace Deal

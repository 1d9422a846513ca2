/*
 * Declares the adapter that lets deal execution work against the DealSession interface while a
 * CIdsObject does the work behind it. Most calls pass straight to the session; the others send
 * packets, open windows or notify the module. The getters for signals and clients return plain
 * pointers that the bridge still owns.
 */
#pragma once

#include "modules/dealing/deal/session/dealsession.h"

#include <memory>

class CIdsModule;
class CIdsObject;
class ExInstantClient;
class ExQuoteRequestClient;

namespace Deal {

// A window's account session as deal execution sees it. The session library sits below deal
// execution, so the window joins the two: it answers for the session, forwards the session's
// deal answers to the clients and owns both clients.
class SessionBridge : public DealSession
{
public:
    SessionBridge(CIdsObject* session, CIdsModule* module);
    // Defined in the .cpp, since deleting the clients needs their full types and this header only
    // forward-declares them.
    ~SessionBridge() override;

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
    WORK_DEAL_OPEARTION getTypeWorkOperation(const instruments::Item* instrument, double lots) const override;
    bool IsAvailableFundsEnoughForMinLot(const instruments::Item* instrument) const override;
    void SetDefaultLotMultiplier(long long multiplier) override;
    int GetAccountType() const override;
    QString GetFundingLink() const override;
    void RefreshDataServer() override;
    void InstantExecuteProcessed(int processId, int instrumentId) override;
    void CancelRequestInstant(int processId) override;
    void setCancelOperation() override;
    // The size is not used; the record travels as a bare pointer.
    void EmitDealingNotify(DealingRequestTypes kind, const void* record, size_t size) override;
    void ShowMessage(const DealMessage& message) override;
    void ShowConfirmation(
        ConfirmationForm form, const CChangePosNlf& change, WORK_DEAL_OPEARTION operation) override;
    void PostNotWorkingTime(const QString& text, int code) override;
    void ShowDealDialog(const Properties& properties, const instruments::Item* instrument) override;
    void CloseNotProcessedDealingForms() override;
    void AddLonWaitpriceEvent() override;
    void SetActivePosition(const QString& identifier) override;
    // Null until the constructor has made the client, and null again once the destructor has
    // released it.
    ExInstantClient* GetInstantClient() const override { return m_instant.get(); }
    ExQuoteRequestClient* GetQuoteRequestClient() const override { return m_quote.get(); }
    QString tr(const char* key) const override;

private:
    // Wraps the body in a CIdsPacket and sends it if the dealer link is up; reports no result.
    void Send(int type, const void* body, int length);

    // Borrowed and used without a null test, so it must be valid at construction and outlive the
    // bridge.
    CIdsObject* m_session;
    // Borrowed, and may be null: notifications are then skipped and tr() returns its key.
    CIdsModule* m_module;
    // Declared ahead of the clients, so it is built before them and destroyed after them.
    std::unique_ptr<SessionSignals> m_signals;
    std::unique_ptr<ExInstantClient> m_instant;
    std::unique_ptr<ExQuoteRequestClient> m_quote;
};

} // namespace Deal

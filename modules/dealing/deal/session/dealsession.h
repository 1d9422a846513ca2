#pragma once

// What deal processing needs of an account session and its window. The account session
// implements it; the processors, clients and dealing requests never reach further.

#include "modules/dealing/api/dealingrecords.h"
#include "modules/dealing/deal/properties/workdealoperation.h"

#include <QString>

#include <cstddef>
#include <functional>

class CIdsPacket;
class CChangePosNlf;
class CPositionNlf;
class ExInstantClient;
class ExQuoteRequestClient;
namespace Common {
class CSettingsIO;
}
namespace instruments {
class Item;
}

namespace Deal {

class Properties;
class SessionSignals;

// A message box the window shows modally: text, code, status and title, as the form message.
struct DealMessage
{
    QString text;
    int code = 0;
    int status = 0;
    QString title;
};

// The confirmation form a deal answer opens.
enum class ConfirmationForm { Deal, Close, Limit };

class DealSession
{
public:
    virtual ~DealSession() = default;

    // The session's answers and link events, emitted on the GUI thread.
    virtual SessionSignals* Signals() const = 0;

    // True when the frame went out on the dealer link or waits there for the link to connect.
    virtual bool SendPacketToDealer(const CIdsPacket& packet) = 0;
    // The tree as an XML message of the sub-note type; true as above.
    virtual bool SendXmlPacketToDealer(const Common::CSettingsIO& tree, unsigned subNoteType, int processId)
        = 0;

    // The account deals by instant execution (market-range deal type 1).
    virtual bool IsInstant() const = 0;
    // Option bit 128 on either link.
    virtual bool IsServerSupportFifthSign() const = 0;
    // Option bit 256 on either link.
    virtual bool IsServerSupportXagXau() const = 0;
    virtual bool IsNotInitialized() const = 0;
    // Initialised and logged in.
    virtual bool IsIdsEnabled() const = 0;
    virtual bool IsGameMode() const = 0;
    virtual bool IsDataConnected() const = 0;
    virtual int GetNextProcessId() = 0;
    // The account's market range, -1 when it deals at the actual price.
    virtual short GetMarketRange() const = 0;
    // The first value of the account's deal options: ms before a deal may be cancelled, -1 never.
    virtual int GetCancelDelay() const = 0;

    virtual const instruments::Item* GetInstrumentForId(int id) const = 0;
    virtual const instruments::Item* getInstrumentForName(const QByteArray& name) const = 0;
    virtual bool IsExistPosition(int instrumentId) const = 0;
    // The account's position on the instrument; false without one.
    virtual bool GetPosition(int instrumentId, CPositionNlf& out) const = 0;
    // How a deal of `lots` (signed, in lots) relates to the open position.
    virtual WORK_DEAL_OPEARTION getTypeWorkOperation(
        const instruments::Item* instrument, double lots) const = 0;
    // True when there is no instrument, or no position is open on it and its minimum lot is
    // larger than the free margin allows.
    virtual bool IsAvailableFundsEnoughForMinLot(const instruments::Item* instrument) const = 0;
    virtual void SetDefaultLotMultiplier(long long multiplier) = 0;
    // 0 for a real-money account.
    virtual int GetAccountType() const = 0;
    // An unregistered practice account.
    virtual bool IsTemporaryAccount() const = 0;
    // The account's funding page, for the insufficient-funds text.
    virtual QString GetFundingLink() const = 0;

    // Frame 33 on the data link.
    virtual void RefreshDataServer() = 0;
    // Frame 193.
    virtual void InstantExecuteProcessed(int processId, int instrumentId) = 0;
    // Frame 197.
    virtual void CancelRequestInstant(int processId) = 0;
    // Frame 18.
    virtual void setCancelOperation() = 0;
    // Event 16052 with a record of `size` bytes, or none.
    virtual void EmitDealingNotify(DealingRequestTypes kind, const void* record, size_t size) = 0;

    // The window: modal messages and confirmations, the not-working-time event 64028, the
    // deal form, and closing the forms that are not processing a deal.
    virtual void ShowMessage(const DealMessage& message) = 0;
    // `closed` runs once the confirmation has been closed (not at all when the window went).
    virtual void ShowConfirmation(ConfirmationForm form, const CChangePosNlf& change,
        WORK_DEAL_OPEARTION operation, std::function<void()> closed = {})
        = 0;
    virtual void PostNotWorkingTime(const QString& text, int code) = 0;
    virtual void ShowDealDialog(const Properties& properties, const instruments::Item* instrument) = 0;
    virtual void CloseNotProcessedDealingForms() = 0;
    // Tells the sales prompts that a price took long to come.
    virtual void AddLonWaitpriceEvent() = 0;
    // The window's active position (not for an exact close).
    virtual void SetActivePosition(const QString& identifier) = 0;
    // The window asks a temporary account to register.
    virtual void TimeoutRegisterRequest() = 0;
    // The window's clients; null before its first completed login.
    virtual ExInstantClient* GetInstantClient() const = 0;
    virtual ExQuoteRequestClient* GetQuoteRequestClient() const = 0;
    // A text of the module's table.
    virtual QString tr(const char* key) const = 0;
};

} // namespace Deal

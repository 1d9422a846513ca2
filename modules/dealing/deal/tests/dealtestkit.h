/*
 * Provides instruments and a fake session for testing deal code without a window or a dealer link.
 * A test builds items with Instrument, moves them into the session's list, sets the public fields
 * that the session answers from, and runs the code under test. Requests, notices and dialogs then
 * sit in the session's lists and counters for checking, and a test can emit session events through
 * Signals.
 */
#pragma once

// What the deal tests share: instruments from their XML records, and a session of the deal
// interface that keeps what the processors send.

#include "common/settings/csettingsio.h"
#include "modules/dealing/core/deliverers/dummyinstrumentsubscriber.h"
#include "modules/dealing/core/instruments/item.h"
#include "modules/dealing/deal/session/dealsession.h"
#include "modules/dealing/deal/session/sessionsignals.h"
#include "modules/dealing/protocol/cidspacket.h"
#include "modules/dealing/protocol/cpositionnlf.h"
#include "modules/dealing/protocol/tests/dealingtestmodule.h"

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QPair>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QXmlStreamReader>

#include <functional>
#include <memory>
#include <vector>

namespace DealTest {

// Lot limits in millionths of a lot, the unit FillDeal divides by 1000000 to get lots: the minimum
// and step are 0.001 lots, the largest deal 5 lots. The two maxima differ so that a test can tell
// which one was applied.
struct Lots
{
    long long min = 1000;
    long long max = 10000000;
    long long maxDeal = 5000000;
    long long step = 1000;
};

// Builds the item from a settings record, so the attribute names here must match those that the
// item reads.
inline std::unique_ptr<instruments::Item> Instrument(
    const QString& identifier, int id, int divider, const Lots& lots = Lots())
{
    Common::CSettingsIO record(Common::CSettings::Create, QStringLiteral("Instr"));
    record.SetAttribute(QStringLiteral("Id"), identifier);
    record.SetAttribute(QStringLiteral("InstrId"), id);
    record.SetAttribute(QStringLiteral("Divider"), divider);
    record.SetAttribute(QStringLiteral("MinLot"), lots.min);
    record.SetAttribute(QStringLiteral("MaxLot"), lots.max);
    record.SetAttribute(QStringLiteral("MaxLotDeal"), lots.maxDeal);
    record.SetAttribute(QStringLiteral("StepLot"), lots.step);
    // The dummy subscriber stands where a live one would be passed.
    return std::make_unique<instruments::Item>(
        nullptr, record, std::make_shared<IdsModule::DummyInstrumentSubscriber>());
}

// One request as it left: a binary frame, or an XML tree with its sub-note and process id.
struct Sent
{
    // Set for binary frames only; an XML request leaves it 0 and the body empty, and fills the
    // sub-note, process id and attributes instead.
    int type = 0;
    QByteArray body;
    bool xml = false;
    unsigned subNote = 0;
    int processId = 0;
    QStringList attributes; // name=value in order
};

// Serializes the tree and parses the text again, so tests compare what would be written. Reading
// stops after the first start element, so only the root's attributes are listed and nested
// elements are left out.
inline QStringList Attributes(const Common::CSettingsIO& tree)
{
    QString text;
    tree.Serialize(text);
    QXmlStreamReader reader(text);
    QStringList out;
    // A parse error also ends the loop, which then gives an empty list.
    while (!reader.atEnd()) {
        if (reader.readNext() == QXmlStreamReader::StartElement) {
            for (const QXmlStreamAttribute& a : reader.attributes())
                out << a.name().toString() + QLatin1Char('=') + a.value().toString();
            break;
        }
    }
    return out;
}

// A session of the deal interface: it keeps every request, notice, acknowledgement and dialog,
// and the test sets its answers and emits its signals. Its dialogs are closed at once.
class RecordingSession : public Deal::DealSession
{
public:
    Deal::SessionSignals* Signals() const override { return &signals_; }
    bool SendPacketToDealer(const CIdsPacket& packet) override
    {
        Sent s;
        s.type = packet.GetType();
        // Built from pointer and length, so the body is copied, zero bytes included, and outlives
        // the packet.
        s.body = QByteArray(packet.GetBody(), packet.GetLenBody());
        sent.push_back(s);
        // The request is recorded even when sendsOk is false, so a test of a failed send can still
        // see what was tried.
        return sendsOk;
    }
    bool SendXmlPacketToDealer(const Common::CSettingsIO& tree, unsigned subNoteType, int processId) override
    {
        Sent s;
        s.xml = true;
        s.subNote = subNoteType;
        s.processId = processId;
        s.attributes = Attributes(tree);
        sent.push_back(s);
        return sendsOk;
    }
    bool IsInstant() const override { return instant; }
    bool IsServerSupportFifthSign() const override { return fifthSign; }
    bool IsServerSupportXagXau() const override { return xagXau; }
    bool IsNotInitialized() const override { return !initialized; }
    bool IsIdsEnabled() const override { return initialized && loggedIn; }
    bool IsGameMode() const override { return gameMode; }
    bool IsDataConnected() const override { return dataConnected; }
    // Increments first: with the initial 100, the first id handed out is 101.
    int GetNextProcessId() override { return ++processId; }
    short GetMarketRange() const override { return marketRange; }
    int GetCancelDelay() const override { return cancelDelay; }
    const instruments::Item* GetInstrumentForId(int id) const override
    {
        for (const auto& item : instruments)
            if (item->GetId() == id)
                return item.get();
        return nullptr;
    }
    const instruments::Item* getInstrumentForName(const QByteArray& name) const override
    {
        // Compares the whole identifier as Latin-1 bytes, case included; the first match wins.
        for (const auto& item : instruments)
            if (item->GetIdentifier().toLatin1() == name)
                return item.get();
        return nullptr;
    }
    bool IsExistPosition(int instrumentId) const override { return positions.contains(instrumentId); }
    bool GetPosition(int instrumentId, CPositionNlf& out) const override
    {
        if (!positions.contains(instrumentId))
            return false;
        out = positionRecords.value(instrumentId);
        return true;
    }
    // Gives only two answers: an open position always means an increase, whatever the sign of the
    // lots. Closing, partial closing and reversal cannot be produced here.
    WORK_DEAL_OPEARTION getTypeWorkOperation(const instruments::Item* instrument, double lots) const override
    {
        lastOperationLots = lots;
        return instrument && positions.contains(instrument->GetId()) ? WorkDealIncrease : WorkDealNewPosition;
    }
    bool IsAvailableFundsEnoughForMinLot(const instruments::Item* instrument) const override
    {
        // True means refusal, as in the interface: a missing instrument or noFunds makes the
        // account count as too small.
        return !instrument || noFunds;
    }
    void SetDefaultLotMultiplier(long long multiplier) override { defaultMultiplier = multiplier; }
    int GetAccountType() const override { return accountType; }
    bool IsTemporaryAccount() const override { return temporary; }
    QString GetFundingLink() const override { return QStringLiteral("https://funding.example/"); }
    ExInstantClient* GetInstantClient() const override { return instantClient; }
    ExQuoteRequestClient* GetQuoteRequestClient() const override { return quoteClient; }
    void RefreshDataServer() override { ++refreshes; }
    void InstantExecuteProcessed(int id, int instrumentId) override
    {
        processed << qMakePair(id, instrumentId);
    }
    void CancelRequestInstant(int id) override { cancels << id; }
    void setCancelOperation() override { ++cancelOperations; }
    void EmitDealingNotify(DealingRequestTypes kind, const void* record, size_t size) override
    {
        notices << int(kind);
        // Both lists grow by one for each notice, so the same index finds a kind and its record; a
        // null record is kept as an empty array.
        noticeRecords << (record ? QByteArray(static_cast<const char*>(record), int(size)) : QByteArray());
    }
    void ShowMessage(const Deal::DealMessage& message) override { messages.push_back(message); }
    void ShowConfirmation(Deal::ConfirmationForm form, const CChangePosNlf&, WORK_DEAL_OPEARTION,
        std::function<void()> closed) override
    {
        confirmations << int(form);
        // Only stored: the callback runs when the test calls CloseConfirmations, which lets it
        // check the state while the confirmation is still open.
        openConfirmations.push_back(std::move(closed));
    }
    // The user closes the confirmations shown so far, oldest first.
    void CloseConfirmations()
    {
        std::vector<std::function<void()>> open;
        // A callback may show another confirmation, which appends to openConfirmations. Swapping
        // the list out first keeps this loop's iterators valid and leaves the new confirmation for
        // the next call.
        open.swap(openConfirmations);
        for (const std::function<void()>& closed : open)
            if (closed)
                closed();
    }
    void PostNotWorkingTime(const QString& text, int code) override { notWorking << qMakePair(text, code); }
    void ShowDealDialog(const Deal::Properties&, const instruments::Item* instrument) override
    {
        dealDialogs << instrument;
    }
    void CloseNotProcessedDealingForms() override { ++formsClosed; }
    void AddLonWaitpriceEvent() override { ++longWaits; }
    void SetActivePosition(const QString& identifier) override { activePositions << identifier; }
    void TimeoutRegisterRequest() override { ++registrationRequests; }
    // The key itself, with the place of its argument where the text takes one.
    QString tr(const char* key) const override
    {
        const QString text = QString::fromLatin1(key);
        // These two texts are given an argument by the request handler, and arg needs a place
        // marker to put it in: "id0010 %1" with a step of 1000 becomes "id0010 1000".
        return text == QLatin1String("id0010") || text == QLatin1String("id1453")
            ? text + QStringLiteral(" %1")
            : text;
    }

    // Must be false for a price request or a deal by price to reach its client; instant deals need
    // it true.
    bool instant = true;
    bool fifthSign = false;
    bool xagXau = false;
    // False also makes IsIdsEnabled false, whatever loggedIn says.
    bool initialized = true;
    bool loggedIn = true;
    bool gameMode = false;
    bool dataConnected = true;
    bool sendsOk = true;
    bool noFunds = false;
    short marketRange = 5;
    // Nonzero selects the funds message without a link; 0 selects the one that takes the funding
    // link.
    int accountType = 1;
    bool temporary = false;
    // Both clients are plain pointers that the session does not delete. While the one needed is
    // null, a dealing request returns without making a deal.
    ExInstantClient* instantClient = nullptr;
    ExQuoteRequestClient* quoteClient = nullptr;
    int cancelDelay = -1;
    int processId = 100;
    // Decides alone whether a position exists; a record in positionRecords without its id here is
    // not reported.
    QSet<int> positions;
    // The records of the open positions; a position without one reads as a default record.
    QMap<int, CPositionNlf> positionRecords;
    // Mutable because the const getTypeWorkOperation records the signed lots it was asked about.
    mutable double lastOperationLots = 0;
    long long defaultMultiplier = -1;
    int refreshes = 0;
    int cancelOperations = 0;
    int formsClosed = 0;
    int longWaits = 0;
    int registrationRequests = 0;
    // What each confirmation shown and not yet closed runs when it closes.
    std::vector<std::function<void()>> openConfirmations;
    QList<QPair<int, int>> processed;
    QList<int> cancels;
    QList<int> notices;
    QList<QByteArray> noticeRecords;
    std::vector<Deal::DealMessage> messages;
    QList<int> confirmations;
    QList<QPair<QString, int>> notWorking;
    // Points into instruments without owning, so an entry is valid only while its item is kept
    // there.
    QList<const instruments::Item*> dealDialogs;
    QStringList activePositions;
    // Owns the items; since each sits behind its own pointer, addresses already handed out survive
    // growth of the vector.
    std::vector<std::unique_ptr<instruments::Item>> instruments;
    std::vector<Sent> sent;

private:
    // Mutable so that the const Signals can return a pointer through which signals are emitted.
    mutable Deal::SessionSignals signals_;
};

} // namespace DealTest

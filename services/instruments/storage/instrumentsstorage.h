/*
 * Mirrors the core's instrument list inside a module and reports changes through callbacks given
 * at construction. Start brings in the instruments already known, and later changes arrive as
 * further callbacks. Quote messages enter through DoReceiveMessage, where the instrument object's
 * own address says which instrument the quote belongs to.
 */
#pragma once

#include "common/instruments/instrumentscontainer.h"
#include "framework/module/basemoduleprovider.h"
#include "framework/module/cmodule.h"
#include "services/instruments/storage/commoninstrument.h"
#include "services/instruments/storage/instrumentsmanagersubscriber.h"

#include <functional>
#include <memory>
#include <vector>

namespace Common {

// A module's picture of the dealing instruments: follows the core's instruments manager, keeps
// one subscribed instrument object per instrument and turns quote messages into signals.
class InstrumentsStorage : public BaseModuleProvider
{
public:
    static constexpr CModule::ProviderTypes ProviderKind = CModule::InstrumentsStorageType;

    using Instrument = std::shared_ptr<CommonInstrument>;
    using Appended = std::function<void(int position, const Instrument&)>;
    using Removed = std::function<void(const Instrument&)>;
    using ListAppended = std::function<void(const std::vector<std::pair<int, Instrument>>&)>;
    using ListRemoved = std::function<void(const std::vector<Instrument>&)>;

    // Each added or removed instrument gets its own call, with its position in the ordered list
    // when added.
    InstrumentsStorage(Appended appended, Removed removed);
    // One change makes one call that carries all its instruments together.
    InstrumentsStorage(ListAppended appended, ListRemoved removed);

    // Starts following the manager; nothing is stored before.
    void Start();

    Instrument GetInstrument(const coreNameInstrument& name) const;
    Instrument GetInstrumentByIdentifier(const QString& identifier) const;
    Instrument GetInstrumentByAlias(const QString& alias) const;
    QStringList GetInstrumentsIdentifiers() const;
    QStringList GetInstrumentsAliases() const;
    // A reference to the live container, so its contents change as the manager's list does.
    const InstrumentsContainer<CommonInstrument>& GetInstruments() const { return m_instruments; }

    int DoReceiveMessage(void* object, unsigned message, ZQ_WPARAM p1, ZQ_LPARAM p2);
    int ProcessTheMessage(unsigned message, ZQ_WPARAM p1, ZQ_LPARAM p2) override;
    bool ChangeQuote(void* object, const zqtrUpdateQuote* quote);
    bool FxTrChangeQuote(void* object, const zqtrUpdateQuote* quote) { return ChangeQuote(object, quote); }
    // Leaves the container empty, so later lookups return null.
    void CoreMainWindowIsClosing();

private:
    void OnAppend(const InstrumentPositions& instruments);
    void OnRemove(const InstrumentPositions& instruments);

    InstrumentsContainer<CommonInstrument> m_instruments;
    std::shared_ptr<InstrumentsManagerSubscriber> m_subscriber;
    // A constructor receives only one of the two callback pairs, and calling an empty
    // std::function throws std::bad_function_call.
    Appended m_appended;
    Removed m_removed;
    ListAppended m_listAppended;
    ListRemoved m_listRemoved;
};

} // namespace Common

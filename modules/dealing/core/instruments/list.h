#pragma once

#include "modules/dealing/core/instruments/item.h"

#include <memory>
#include <vector>

class CIdsStreamPacket;
namespace Packet {
class IdsXml;
}
struct zqdListInstrument;

namespace instruments {

typedef std::vector<std::shared_ptr<Item>> Items;

// True when both are set and the first has the smaller sort weight.
bool compareInstr(const std::shared_ptr<Item>& a, const std::shared_ptr<Item>& b);

// The instruments of one session, filled from the binary packet (type 90) or the XML message.
class List
{
public:
    List(void* parent, const std::shared_ptr<IdsModule::InstrumentSubscriber>& subscriber);
    List(const List&) = delete;
    List& operator=(const List&) = delete;
    ~List();

    // A missing or empty body changes nothing.
    void InitPacket(const CIdsStreamPacket& packet, const IdsModule::SettingsOfDealByInstrument* settings);
    void fillArray(const void* data, int length, const IdsModule::SettingsOfDealByInstrument* settings);
    // The parsed message (root "File"); without "InstrList" nothing changes.
    void InitPacket(const Common::CSettings& message, const IdsModule::SettingsOfDealByInstrument* settings);
    void fillArray(const Common::CSettings& message, const IdsModule::SettingsOfDealByInstrument* settings);
    void InitPacket(const Packet::IdsXml& message, const IdsModule::SettingsOfDealByInstrument* settings);
    void fillArray(const Packet::IdsXml& message, const IdsModule::SettingsOfDealByInstrument* settings);

    void RemoveNotNeededInstruments(const std::vector<Instrum>& records);
    void RemoveNotNeededInstruments(const std::vector<Common::CSettings>& records);
    void AddNewNeededInstruments(
        const std::vector<Instrum>& records, const IdsModule::SettingsOfDealByInstrument* settings);
    void AddNewNeededInstruments(
        const std::vector<Common::CSettings>& records, const IdsModule::SettingsOfDealByInstrument* settings);
    template <class Record>
    void AddInstrument(const Record& record, const IdsModule::SettingsOfDealByInstrument* settings);
    // Drops every item whose id is one of theirs.
    void RemoveInstruments(const std::vector<Item*>& items);

    int Size() const { return int(m_items.size()); }
    int GetCountListInstrument() const { return Size(); }
    Item* at(int index);
    const Item* at(int index) const;
    Item* getInstrumentForId(int id) const;
    static Items::const_iterator FindInstrumentById(const Items& items, int id);
    // By identifier, or by full name ("EUR/USD") when fullName is set; the name is cut to 254.
    Item* getInstrumentForName(const char* name, bool fullName) const;
    static std::shared_ptr<Item> FindInstrumentForName(const Items& items, const char* name, bool fullName);
    Item* GetInstrumentForAlias(const QString& alias) const;
    Item* getInstrForTwoName(const QString& a, const QString& b) const;
    Item* getInstrForTwoNameForReport(const QString& a, const QString& b) const
    {
        return getInstrForTwoName(a, b);
    }
    // The price of one unit of the instrument's base currency in the account currency.
    double getBasePriceInstrument(int id, LastValueData value) const;
    // 1 for a null list, a capacity below 1 or a null array.
    int GetListInstrumentForInterface(zqdListInstrument* list) const;
    bool IsExistObject(const Item* item) const;

    void ReadDescSymbol();
    void Unsubsribe();
    void freeData();
    void Init() { freeData(); }
    void sortInstr();
    const Items& GetItems() const { return m_items; }

private:
    void Fill(const std::vector<Instrum>& records, const IdsModule::SettingsOfDealByInstrument* settings);
    void Fill(
        const std::vector<Common::CSettings>& records, const IdsModule::SettingsOfDealByInstrument* settings);
    static int RecordId(const Instrum& record) { return record.id; }
    static int RecordId(const Common::CSettings& record);

    void* m_parent;
    Items m_items;
    std::shared_ptr<IdsModule::InstrumentSubscriber> m_subscriber;
};

} // namespace instruments

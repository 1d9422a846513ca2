#pragma once

#include "api/dealingrecords.h"
#include "modules/dealing/api/dealingrecords.h"
#include "modules/tradetable/cards/item.h"

#include <QString>

#include <memory>

namespace accounts {
class Item;
}
namespace components {
class Table;
}

namespace TradeTable {

// One dealing notice (16052): what it does to the account's dealing state, to every table and to
// the card of its instrument.
class IDealingAnswer
{
public:
    explicit IDealingAnswer(void* session);
    IDealingAnswer(const IDealingAnswer&) = delete;
    IDealingAnswer& operator=(const IDealingAnswer&) = delete;
    virtual ~IDealingAnswer();

    virtual void ProcessNotice() { }
    virtual void ProcessNotice(const std::shared_ptr<accounts::Item>& account) = 0;
    // The table takes the account's dealing state first, then the notice's effect.
    void ProcessNotice(const std::shared_ptr<components::Table>& table);

    void* GetIdsObject() const { return m_session; }
    void SetIdsObject(void* session) { m_session = session; }

    // The answer of kinds 3 to 11; null for any other kind.
    static std::shared_ptr<IDealingAnswer> Create(const CommonDealingRequest& notice);

protected:
    virtual void ProcessTable(components::Table& table) = 0;
    // Copies `size` bytes of the notice's block, or leaves zeros without one.
    static void CopyBlock(void* target, size_t size, const void* data);
    static QString Identifier(const char (&field)[kDealingIdentifierSize]);
    static QString DirectionText(int32_t direction);

private:
    void* m_session;
};

} // namespace TradeTable

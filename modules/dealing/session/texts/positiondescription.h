#pragma once

// Texts and tests about one position or planned deal: its one-line description, how a deal
// meets the position it finds, and whether the free funds allow the instrument's smallest lot.

#include <QString>

class CIdsObject;
class CPositionNlf;
namespace instruments {
class Item;
}

// Direction, amount, alias, `at` and rate; empty without an instrument or a lot.
QString CreatePositionDescription(const instruments::Item* item, const CPositionNlf& position,
    const QString& bought, const QString& sold, const QString& at);

// What a deal of `lots` does to the position in the item's instrument.
enum TypeWorkOperation {
    WorkAddsToPosition = 0,
    WorkClosesPosition = 1,
    WorkClosesPart = 2,
    WorkReversesPosition = 3,
    WorkNoPosition = 4,
    WorkNoSessionOrInstrument = 5
};
int getTypeWorkOperation(const CIdsObject* session, const instruments::Item* item, double lots);

namespace IdsModule {

// With the module's words; empty for a null position or a session without a position there.
QString GetPositionDescription(const instruments::Item* item, const CPositionNlf* position);
QString GetPositionDescription(const instruments::Item* item, const CIdsObject* session);
QString GetPositionDescription(const CPositionNlf& position);

// True when the account is too small for the instrument: no position in it, and its minimum lot
// above what the available margin allows. A null item is too much.
bool IsAvailableFundsEnoughForMinLot(const CIdsObject* session, const instruments::Item* item);

} // namespace IdsModule

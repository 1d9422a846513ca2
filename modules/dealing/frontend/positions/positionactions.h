#pragma once

class CPositionNlf;
namespace instruments {
class Item;
}

namespace Gui {

// What the positions panel asks of its dealing window: the forms of a position, the report and
// the deposit dialog.
class PositionActions
{
public:
    virtual ~PositionActions() = default;
    virtual void ShowDealDialog(
        const CPositionNlf* position, const instruments::Item* instrument, bool wizard)
        = 0;
    virtual void ShowChangeDialog(const CPositionNlf* position) = 0;
    virtual void ShowCloseDialog(const CPositionNlf* position) = 0;
    virtual void ShowLimitDialog(const CPositionNlf* position) = 0;
    virtual void ShowStartReport() = 0;
    virtual void ShowReplenishMoneyDialog() = 0;
};

} // namespace Gui

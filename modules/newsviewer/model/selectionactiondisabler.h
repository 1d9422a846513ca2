#pragma once

#include "modules/newsviewer/model/iselectionaction.h"

#include <memory>

namespace FinanceViewer {

// While it lives, the slot holds an action that does nothing: a selection made by the program
// is not announced back.
class SelectionActionDisabler
{
public:
    explicit SelectionActionDisabler(std::unique_ptr<ISelectionAction>& slot);
    SelectionActionDisabler(const SelectionActionDisabler&) = delete;
    SelectionActionDisabler& operator=(const SelectionActionDisabler&) = delete;
    ~SelectionActionDisabler();

private:
    std::unique_ptr<ISelectionAction>& m_slot;
    std::unique_ptr<ISelectionAction> m_previous;
};

} // namespace FinanceViewer

#pragma once

namespace FinanceViewer {

// What the list does when a row becomes current.
class ISelectionAction
{
public:
    virtual ~ISelectionAction() = default;
    virtual void DoAction(int index) const = 0;
};

} // namespace FinanceViewer

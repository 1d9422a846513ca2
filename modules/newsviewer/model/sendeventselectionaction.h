#pragma once

#include "modules/newsviewer/model/iselectionaction.h"

#include <functional>

namespace FinanceViewer {

// Announces the user's choice of a row through the function it was given.
class SendEventSelectionAction : public ISelectionAction
{
public:
    explicit SendEventSelectionAction(std::function<void(int)> function);
    void DoAction(int index) const override;

private:
    std::function<void(int)> m_function;
};

} // namespace FinanceViewer

#pragma once

#include "modules/shell/levels/baselevelerrorform.h"

#include <memory>

namespace Levels {
class ProcessChecker;
}

namespace Gui {

// The errors of the delayed level check.
class FormLevelLazyErrorDialog : public BaseLevelErrorForm
{
public:
    explicit FormLevelLazyErrorDialog(std::weak_ptr<Levels::ProcessChecker> checker);

    // False when the checker was gone at construction: the form has nothing to show.
    bool HasChecker() const { return m_checker != nullptr; }

private:
    std::weak_ptr<Levels::ProcessChecker> m_weak;
    Levels::ProcessChecker* m_checker;
};

} // namespace Gui

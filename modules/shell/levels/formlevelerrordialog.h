#pragma once

#include "modules/shell/levels/baselevelerrorform.h"

#include <memory>

namespace Levels {
class Checker;
}

namespace Gui {

// The errors of the immediate level check.
class FormLevelErrorDialog : public BaseLevelErrorForm
{
public:
    explicit FormLevelErrorDialog(std::weak_ptr<Levels::Checker> checker);

    // False when the checker was gone at construction: the form has nothing to show.
    bool HasChecker() const { return m_checker != nullptr; }

private:
    std::weak_ptr<Levels::Checker> m_weak;
    Levels::Checker* m_checker;
};

} // namespace Gui

#include "modules/shell/levels/formlevellazyerrordialog.h"

#include "modules/shell/levels/processchecker.h"

namespace Gui {

FormLevelLazyErrorDialog::FormLevelLazyErrorDialog(std::weak_ptr<Levels::ProcessChecker> checker)
    : m_weak(std::move(checker))
    , m_checker(nullptr)
{
    const std::shared_ptr<Levels::ProcessChecker> held = m_weak.lock();
    m_checker = held.get();
    Load(held ? QStringList(held->begin(), held->end()) : QStringList());
}

} // namespace Gui

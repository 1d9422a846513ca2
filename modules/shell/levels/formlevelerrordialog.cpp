#include "modules/shell/levels/formlevelerrordialog.h"

#include "modules/shell/levels/checker.h"

namespace Gui {

FormLevelErrorDialog::FormLevelErrorDialog(std::weak_ptr<Levels::Checker> checker)
    : m_weak(std::move(checker))
    , m_checker(nullptr)
{
    const std::shared_ptr<Levels::Checker> held = m_weak.lock();
    m_checker = held.get();
    Load(held ? QStringList(held->begin(), held->end()) : QStringList());
}

} // namespace Gui
